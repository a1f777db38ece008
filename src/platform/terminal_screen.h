// Keeps the terminal showing a program's frame, with the console's lines over it and its beeps.
#pragma once

#include <string>

#include "platform/console.h"
#include "platform/terminal_state.h"

namespace platform {

class TerminalScreen final : public Console {
public:
    // The frame starts as the parent left it.
    explicit TerminalScreen(TerminalState& state);

    [[nodiscard]] Frame& frame() { return frame_; }

    void beep() override;
    void write(std::string_view text) override;

    // Sends all that has changed, in one write.
    void update();
    // The window may have another size by now, and show anything.
    void start_afresh();

    // A window that is too small shows a notice in the place of the frame.
    [[nodiscard]] bool is_too_small() const;
    void clear_console_lines();

private:
    [[nodiscard]] std::string changes();

    TerminalState& state_;
    Frame frame_;
    WindowSize size_;
    bool shows_notice_ = false;
    std::string beeps_;
};

// The console of a program that was started by hand, where there is no screen: standard output.
class PlainConsole final : public Console {
public:
    explicit PlainConsole(TerminalStyle style) : style_(style) {}

    void beep() override;
    void write(std::string_view text) override;

private:
    TerminalStyle style_;
};

}  // namespace platform
