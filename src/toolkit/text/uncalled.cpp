/*
 * Fills, justifies, trims and searches short texts with the help of strings.h. The routines share
 * no state: those that take a std::string& change the caller's text, and the others return a new
 * value.
 */
#include "toolkit/text/uncalled.h"

#include <algorithm>
#include <cmath>

#include "toolkit/text/field_text.h"
#include "toolkit/text/strings.h"

namespace toolkit {

std::string zero_fill_right5(std::string_view text) {
    if (text.empty()) return "1.";
    // "12" becomes "12000". From five characters on the count is zero or negative, and fill_text
    // adds nothing.
    return std::string(text).append(fill_text('0', 5 - static_cast<int>(text.size())));
}

std::string zero_fill_left2(std::string_view text) {
    return fill_text('0', 2 - static_cast<int>(text.size())).append(text);
}

std::string right_justify7(std::string_view text) {
    return pad_left(text, 7);
}

std::string right_justify8(std::string_view text) {
    return pad_left(text, 8);
}

std::string right_justify9(std::string_view text) {
    return pad_left(text, 9);
}

std::string right_justify12(std::string_view text) {
    return pad_left(text, 12);
}

float round_up(float value) {
    constexpr double kIgnoredFraction = 0.01;
    // std::trunc cuts toward zero, so 2.5 gives 3 and 2.005 gives 2. A negative value leaves no
    // positive fraction, and -2.5 gives -2.
    const float whole = std::trunc(value);
    return value - whole > kIgnoredFraction ? whole + 1 : whole;
}

FormattedNumber reformat_amount_text(std::string_view text) {
    return format_amount(static_cast<float>(read_amount(text)));
}

FormattedNumber format_amount9(float value) {
    return format_fixed(value, 9, 2, 999'999.99);
}

FormattedNumber format_ratio9(float value) {
    return format_fixed(value, 9, 4, 9'999.9999);
}

bool is_numeric_text(std::string_view text) {
    // The order of the characters does not matter, so "1-/." passes, and so does an empty text.
    return text.find_first_not_of(" -./0123456789") == std::string_view::npos;
}

bool is_blank_entry(std::string_view text) {
    return is_unfilled(text) || copy_without_blanks(text).empty();
}

void trim_left(std::string& text) {
    text.erase(0, text.find_first_not_of(' '));
}

void trim_both(std::string& text) {
    trim_left(text);
    trim_right(text);
}

void upper_case(std::string& text) {
    std::ranges::transform(text, text.begin(), to_upper);
}

std::string fill_text(char character, int count) {
    return std::string(static_cast<std::size_t>(std::max(count, 0)), character);
}

std::string copy_without_blanks(std::string_view text) {
    std::string copy(text);
    std::erase(copy, ' ');
    return copy;
}

std::optional<int> find_nocase(std::string_view text, std::string_view part) {
    // The sum, unlike a subtraction of the sizes, cannot wrap below zero when the part is the
    // longer one. An empty part is found at 0.
    for (std::size_t start = 0; start + part.size() <= text.size(); ++start) {
        if (equal_nocase(text.substr(start, part.size()), part)) return static_cast<int>(start);
    }
    return std::nullopt;
}

bool contains_nocase(std::string_view part, std::string_view text) {
    // For the part "abc" and the text "abxbc" this goes 1, 2, 1, 2, 3, so the part counts as
    // contained although it is not there in one piece. An empty part is contained in any text.
    std::size_t matched = 0;
    for (const char c : text) {
        if (matched == part.size()) break;
        if (to_upper(c) == to_upper(part[matched])) {
            ++matched;
        } else if (matched > 0) {
            --matched;
        }
    }
    return matched == part.size();
}

std::string take_code_prefix(std::string& text) {
    // A text shorter than two characters stays whole. "ABCDEFGH" is left as "ABCDEF", and "ABCDE"
    // is returned.
    drop_last_chars(text, 2);
    return text.substr(0, 5);
}

std::string join_code_parts(std::string_view first, std::string_view second) {
    return std::string(first.substr(0, 4)).append(second.substr(0, 4));
}

}  // namespace toolkit
