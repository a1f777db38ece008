// Text routines that the toolkit offers and none of the seven programs needs at present.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "toolkit/text/amount.h"

namespace toolkit {

[[nodiscard]] std::string zero_fill_right5(std::string_view text);  // an empty text gives "1."
[[nodiscard]] std::string zero_fill_left2(std::string_view text);

// Unlike right_justify10, these pad an empty text too.
[[nodiscard]] std::string right_justify7(std::string_view text);
[[nodiscard]] std::string right_justify8(std::string_view text);
[[nodiscard]] std::string right_justify9(std::string_view text);
[[nodiscard]] std::string right_justify12(std::string_view text);

// The next whole number when the fraction is above 0.01; otherwise the value without its fraction.
[[nodiscard]] float round_up(float value);

[[nodiscard]] FormattedNumber reformat_amount_text(std::string_view text);
[[nodiscard]] FormattedNumber format_amount9(float value);
[[nodiscard]] FormattedNumber format_ratio9(float value);

// Whether the text holds only blanks, digits, "-", "." and "/".
[[nodiscard]] bool is_numeric_text(std::string_view text);
[[nodiscard]] bool is_blank_entry(std::string_view text);

void trim_left(std::string& text);
void trim_both(std::string& text);
void upper_case(std::string& text);

[[nodiscard]] std::string fill_text(char character, int count);
[[nodiscard]] std::string copy_without_blanks(std::string_view text);

[[nodiscard]] std::optional<int> find_nocase(std::string_view text, std::string_view part);

// A forgiving search: a mismatch takes back one matched character instead of starting over.
[[nodiscard]] bool contains_nocase(std::string_view part, std::string_view text);

// Cuts two characters off the end of the text and returns up to five from its front.
[[nodiscard]] std::string take_code_prefix(std::string& text);

// Up to four characters of each.
[[nodiscard]] std::string join_code_parts(std::string_view first, std::string_view second);

}  // namespace toolkit
