// The terminal on standard input and output: its modes, its size, and bytes to it.
#pragma once

#include <termios.h>

#include <string_view>

#include "platform/terminal_style.h"

namespace platform {

[[nodiscard]] bool has_terminal();

// Whether keys and job-control signals from the terminal come to this program.
[[nodiscard]] bool is_foreground_job();

struct WindowSize {
    int cols;
    int rows;
};

// A terminal that does not tell is taken to have the size of our screen.
[[nodiscard]] WindowSize window_size();

// Reports no failure: the next wait for a key finds out that the terminal has gone.
void send_to_terminal(std::string_view bytes);

// Throws away what has been typed and not yet read.
void discard_typed_ahead();

// Takes the terminal from the shell, and gives it back as it was.
class TerminalModes {
public:
    // Without a screen only the keyboard is taken, and output scrolls by as usual.
    TerminalModes(TerminalStyle style, bool has_screen) : style_(style), has_screen_(has_screen) {}

    [[nodiscard]] TerminalStyle style() const { return style_; }
    [[nodiscard]] bool has_screen() const { return has_screen_; }

    // When the terminal is ours already, this undoes what others may have done to its modes.
    void take();
    // Safe in a signal handler, and when there is nothing to give back.
    void give_back();

private:
    TerminalStyle style_;
    bool has_screen_;
    bool is_taken_ = false;
    termios original_{};
};

}  // namespace platform
