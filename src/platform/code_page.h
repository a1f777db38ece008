// Code page 437, the character set of the screen's cells.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Every one of the 256 characters is something to look at; none comes out as a control code.
[[nodiscard]] std::string utf8_glyph(char character);

// The same for a terminal without UTF-8: frames come out as "+", "-" and "|".
[[nodiscard]] char ascii_glyph(char character);

inline constexpr std::size_t kCharacterCount = 256;
inline constexpr std::size_t kLongestGlyph = 3;

// The bytes of either of the above, from a table: a screen looks up two thousand of them.
struct Glyph {
    std::array<char, kLongestGlyph> bytes;
    std::uint8_t size;
};
using GlyphTable = std::array<Glyph, kCharacterCount>;
[[nodiscard]] const GlyphTable& glyph_table(bool utf8);
[[nodiscard]] const Glyph& glyph_of(char character, bool utf8);

// The other way, so that a drawing can stand in the source as it looks.
[[nodiscard]] std::string cp437_text(std::string_view utf8);

}  // namespace platform
