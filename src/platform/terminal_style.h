// What the user's terminal can show, judged from the environment.
#pragma once

#include <functional>
#include <string_view>

namespace platform {

enum class Colours {
    none,
    themed,  // the terminal's own sixteen
    fixed,   // those of the 256-colour table, which no theme changes
};

struct TerminalStyle {
    Colours colours = Colours::fixed;
    bool is_utf8 = true;
    bool is_linux_console = false;  // it has codes of its own for the cursor's shape
};

// `variable` gives the value of an environment variable, empty when it is not set.
[[nodiscard]] TerminalStyle terminal_style(const std::function<std::string_view(const char*)>& variable);

}  // namespace platform
