// Code page 437, the character set of the screen's cells.
#pragma once

#include <string>

namespace platform {

// Every one of the 256 characters is something to look at; none comes out as a control code.
[[nodiscard]] std::string utf8_glyph(char character);

// The same for a terminal without UTF-8: frames come out as "+", "-" and "|".
[[nodiscard]] char ascii_glyph(char character);

}  // namespace platform
