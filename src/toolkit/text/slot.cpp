/*
 * Reads and writes text in fixed byte arrays, keeping the last byte out of the text for the
 * terminating zero.
 */
#include "toolkit/text/slot.h"

#include <algorithm>
#include <string>

namespace toolkit::detail {

std::string_view read_slot(std::span<const char> bytes) {
    if (bytes.empty()) return {};
    const std::string_view room(bytes.data(), bytes.size() - 1);
    // Without a zero, find gives npos and the text is the whole room.
    return room.substr(0, room.find('\0'));
}

void write_slot(std::span<char> bytes, std::string_view text) {
    if (bytes.empty()) return;
    const std::size_t length = std::min(text.size(), bytes.size() - 1);
    std::char_traits<char>::move(bytes.data(), text.data(), length);  // the text may lie in this very slot
    std::ranges::fill(bytes.subspan(length), '\0');
}

}  // namespace toolkit::detail
