// What the fields of a form hold besides amounts and dates: fill, check marks, social security numbers.
#pragma once

#include <string>
#include <string_view>

namespace toolkit {

// An empty field that the cursor can reach is shown, and stored, as a row of these.
inline constexpr char kFieldFill = '_';

// Whether the field is empty or holds its fill.
[[nodiscard]] bool is_unfilled(std::string_view text);

// The text without any fill character.
[[nodiscard]] std::string without_fill(std::string_view text);

[[nodiscard]] bool is_checked(std::string_view check_box);

[[nodiscard]] std::string keep_digits(std::string_view text);

// Whether something was entered that has not exactly nine digits.
[[nodiscard]] bool is_invalid_ssn(std::string_view text);

}  // namespace toolkit
