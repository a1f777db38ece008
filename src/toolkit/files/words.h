// The little-endian 16-bit words that the help, settings and selection files hold.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace toolkit {

// Bytes past the end count as 0.
[[nodiscard]] constexpr std::uint16_t word_at(std::string_view bytes, std::size_t offset) {
    const auto byte_at = [&](std::size_t at) {
        return at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : 0;
    };
    return static_cast<std::uint16_t>(byte_at(offset) | byte_at(offset + 1) << 8);
}

inline void append_word(std::string& bytes, std::uint16_t word) {
    bytes += static_cast<char>(word & 0xFF);
    bytes += static_cast<char>(word >> 8);
}

}  // namespace toolkit
