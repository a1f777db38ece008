/*
 * Cuts, pads and compares texts. A signed count or width passes through at_least_zero before it
 * becomes a std::size_t, since a negative one would turn into a huge number there. The cutting
 * routines change the caller's text in place; the padding ones build a new text.
 */
#include "toolkit/text/strings.h"

#include <algorithm>

namespace toolkit {
namespace {

std::size_t at_least_zero(std::ptrdiff_t count) {
    return count > 0 ? static_cast<std::size_t>(count) : 0;
}

std::string blanks_to_reach(std::string_view text, int width) {
    return std::string(at_least_zero(width - std::ssize(text)), ' ');
}

}  // namespace

std::string take_head(std::string& text, int count) {
    std::string head = text.substr(0, at_least_zero(count));
    text.erase(0, head.size());
    return head;
}

std::string take_tail(std::string& text, int count) {
    if (count > std::ssize(text)) return {};
    std::string tail = text.substr(text.size() - at_least_zero(count));
    text.resize(text.size() - tail.size());
    return tail;
}

bool drop_last_chars(std::string& text, int count) {
    // A text that was too short comes back as an empty tail, whose size differs from `count`.
    return std::ssize(take_tail(text, count)) == count;
}

std::string_view substring(std::string_view text, int start, int length) {
    // A start equal to the length is allowed and gives an empty piece; beyond that, substr would
    // throw.
    if (start < 0 || start > std::ssize(text)) return {};
    return text.substr(at_least_zero(start), at_least_zero(length));
}

void trim_right(std::string& text) {
    // For a text of blanks alone npos + 1 wraps to 0, which empties it.
    text.resize(text.find_last_not_of(' ') + 1);
}

std::string pad_left(std::string_view text, int width) {
    return blanks_to_reach(text, width).append(text);
}

std::string pad_right(std::string_view text, int width) {
    return std::string(text).append(blanks_to_reach(text, width));
}

bool equal_nocase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, to_upper, to_upper);
}

}  // namespace toolkit
