// The user's terminal, for as long as one program runs: taken from the shell or received from a parent,
// lent to children, and handed back however the program ends.
#pragma once

#include <memory>

#include "platform/host.h"
#include "platform/terminal_keyboard.h"

namespace platform {

class Terminal {
public:
    Terminal(Role role, TerminalStyle style);
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;
    ~Terminal();

    [[nodiscard]] Frame& frame() { return screen_.frame(); }
    [[nodiscard]] Keyboard& keyboard() { return keyboard_; }
    [[nodiscard]] Console& console();

    // Around the run of a child.
    void lend();
    void take_back(bool was_child_killed);

private:
    [[nodiscard]] TerminalState& find_state(Role role, TerminalStyle style);

    JobSignals signals_;  // first, so that no change of size slips by unnoticed
    std::unique_ptr<TerminalState> unshared_state_;
    TerminalState& state_;
    TerminalScreen screen_{state_};
    PlainConsole plain_console_{state_.modes.style()};
    TerminalKeyboard keyboard_{state_, screen_, signals_};
};

}  // namespace platform
