/*
 * Compares and folds names byte by byte, changing only the letters a to z whatever the locale, so
 * two names match exactly when their folded spellings are equal.
 */
#include "platform/disk.h"

#include <algorithm>

namespace platform {
namespace {

char upper_case(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

bool is_same_file_name(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, upper_case, upper_case);
}

std::string folded_file_name(std::string_view name) {
    std::string folded(name);
    std::ranges::transform(folded, folded.begin(), upper_case);
    return folded;
}

}  // namespace platform
