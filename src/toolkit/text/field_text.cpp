/*
 * Tests and filters the raw text of form fields, where a fill character in front marks a field as
 * unfilled.
 */
#include "toolkit/text/field_text.h"

#include "toolkit/text/strings.h"

namespace toolkit {

bool is_unfilled(std::string_view text) {
    // Only the first character counts, and the empty test must precede front().
    return text.empty() || text.front() == kFieldFill;
}

std::string without_fill(std::string_view text) {
    std::string kept(text);
    std::erase(kept, kFieldFill);
    return kept;
}

bool is_checked(std::string_view check_box) {
    return check_box.starts_with('x') || check_box.starts_with('X');
}

std::string keep_digits(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return !is_digit(c); });
    return digits;
}

bool is_invalid_ssn(std::string_view text) {
    constexpr std::size_t kSsnDigits = 9;
    // Dashes and other characters are ignored: 123-45-6789 has nine digits and passes.
    return !is_unfilled(text) && keep_digits(text).size() != kSsnDigits;
}

}  // namespace toolkit
