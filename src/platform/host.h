// Where every `main` begins: runs a program on the real machine.
#pragma once

#include <string_view>

#include "platform/machine.h"

namespace platform {

enum class Role {
    main_program,   // has a screen, and claims the working folder
    screen_child,   // has a screen
    console_child,  // leaves its parent's screen standing and writes console lines; needs no terminal
};

// Gives the program's exit status, with the terminal as it was before. When the program cannot run, one
// line on standard error says why under `program_name`, and the status is 1.
[[nodiscard]] int run_on_host(std::string_view program_name, Role role, int (*program)(Machine&));

}  // namespace platform
