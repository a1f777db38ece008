// The real keyboard. A program waits nowhere else, so this is also where the screen is brought up to date
// and where Ctrl-Z and a new window size are dealt with.
//
// It reads byte by byte and stops at the end of a key: what was typed ahead stays in the terminal for
// whichever program asks next, unless a signal ends the program that it was typed for.
#pragma once

#include "platform/keyboard.h"
#include "platform/signals.h"
#include "platform/terminal_screen.h"

namespace platform {

class TerminalKeyboard final : public Keyboard {
public:
    TerminalKeyboard(TerminalState& state, TerminalScreen& screen, JobSignals& signals)
        : state_(state), screen_(screen), signals_(signals) {}

    Key read() override;
    Key poll() override;

    // After a child has read the keyboard in our place. When a signal ended it, nothing typed for it is left.
    void take_back(bool was_child_killed);

private:
    [[nodiscard]] Key next_waiting_key();
    [[nodiscard]] Key read_byte();
    void wait_for_more();
    void answer(JobSignals::Request request);

    TerminalState& state_;
    TerminalScreen& screen_;
    JobSignals& signals_;
    // The last wait ended on typing and nothing else, so there is no need to look again.
    bool input_seen_ = false;
};

}  // namespace platform
