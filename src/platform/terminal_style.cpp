/*
 * Judges colours and character set by the environment alone, without asking the terminal.
 * terminal_style fetches the variables through the caller's function, and colours_of looks for
 * known parts in the terminal's name.
 */
#include "platform/terminal_style.h"

#include <initializer_list>

namespace platform {
namespace {

bool contains_any(std::string_view text, std::initializer_list<std::string_view> parts) {
    for (const std::string_view part : parts) {
        if (text.find(part) != std::string_view::npos) return true;
    }
    return false;
}

// The order matters: xterm-256color also contains "color" and would be themed if "256" were not
// tried first. So xterm-color is themed, vt220 has none, and plain xterm or an empty name is
// fixed.
Colours colours_of(std::string_view terminal) {
    if (contains_any(terminal, {"256"})) return Colours::fixed;
    if (terminal.ends_with("-m") ||
        contains_any(terminal, {"dumb", "mono", "vt1", "vt2", "vt3", "vt4", "vt5"})) {
        return Colours::none;
    }
    // Most terminals have 256 colours without saying so; these have not.
    return contains_any(terminal, {"linux", "ansi", "cons", "rxvt", "color"}) ? Colours::themed
                                                                              : Colours::fixed;
}

}  // namespace

TerminalStyle terminal_style(const std::function<std::string_view(const char*)>& variable) {
    // The first that is not empty decides alone: with LC_ALL=C, a LANG of en_US.UTF-8 counts for
    // nothing.
    std::string_view locale = variable("LC_ALL");
    if (locale.empty()) locale = variable("LC_CTYPE");
    if (locale.empty()) locale = variable("LANG");

    const std::string_view terminal = variable("TERM");
    // Any value turns colours off, even NO_COLOR=0.
    return {.colours = variable("NO_COLOR").empty() ? colours_of(terminal) : Colours::none,
            .is_utf8 = contains_any(locale, {"UTF-8", "utf-8", "UTF8", "utf8"}),
            .is_linux_console = terminal.starts_with("linux")};
}

}  // namespace platform
