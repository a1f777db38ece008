// Output that bypasses the windows: the bell, and the plain lines of programs that have no screen.
#pragma once

#include <string_view>

namespace platform {

class Console {
public:
    virtual ~Console() = default;

    virtual void beep() = 0;

    // "\n" ends a line. The text stays legible until the next key is pressed.
    virtual void write(std::string_view text) = 0;
};

}  // namespace platform
