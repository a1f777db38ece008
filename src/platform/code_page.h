// Code page 437, the character set of the screen's cells.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Every one of the 256 characters is something to look at; none comes out as a control code.
[[nodiscard]] std::string utf8_glyph(char character);
// The same, added to the end of `out`, which a whole screen of cells does without a string per cell.
void append_utf8_glyph(std::string& out, char character);

// The same for a terminal without UTF-8: frames come out as "+", "-" and "|".
[[nodiscard]] char ascii_glyph(char character);

// The other way, so that a drawing can stand in the source as it looks.
[[nodiscard]] std::string cp437_text(std::string_view utf8);

}  // namespace platform
