// A real program on a pseudo-terminal, driven as a user would: type, and wait until the screen answers.
//
//     program.type("Ann<Enter><F1>").wait_for("TAX REPORT");
//
// The screen changes only during a wait, and never shows half an update. A wait for something that is on
// the screen already ends at once, so wait for what the keys will change. A wait that cannot succeed
// throws, with a picture of the screen.
#pragma once

#include <functional>

#include "end_to_end/emulated_screen.h"
#include "end_to_end/pseudo_terminal.h"

namespace end_to_end {

class TerminalProgram {
public:
    explicit TerminalProgram(const Launch& launch) : terminal_(launch), screen_(launch.cols, launch.rows) {}

    // Keys in the notation of support/key_script.h. "<Esc>m" is two keys here, never Alt+M.
    TerminalProgram& type(std::string_view script);
    TerminalProgram& send(std::string_view bytes);
    // What the terminal sends for them, as its modes are.
    TerminalProgram& click(platform::Position cell) { return send(screen_.click(cell)); }
    TerminalProgram& leave_and_return() { return send(screen_.leave_and_return()); }
    TerminalProgram& paste(std::string_view text) { return send(screen_.paste(text)); }
    TerminalProgram& resize(int cols, int rows);
    // To the program that was started, not to its children.
    TerminalProgram& signal(int number);

    TerminalProgram& wait_for(std::string_view text);
    TerminalProgram& wait_until_gone(std::string_view text);
    TerminalProgram& wait_for_cursor(int col, int row);
    // The condition may look at anything, the files too. `what` names it in a failure.
    TerminalProgram& wait_until(std::string_view what, const std::function<bool()>& condition);
    // The program has taken every key, though it may not have answered the last one yet.
    TerminalProgram& wait_until_keys_are_read();
    // For the end of its children too. After a signal the status is 128 plus its number.
    int wait_for_exit();

    // Long, because it only ever runs out in a test that fails, and the machine may be very busy.
    std::chrono::milliseconds patience = std::chrono::seconds(60);

    [[nodiscard]] const EmulatedScreen& screen() const { return screen_; }
    // Every byte that the program has sent to the terminal.
    [[nodiscard]] const std::string& output() const { return output_; }
    // What has come on standard error since this was last asked.
    [[nodiscard]] std::string take_errors() { return terminal_.take_errors(); }
    [[nodiscard]] PseudoTerminal& terminal() { return terminal_; }

private:
    void exchange();
    [[noreturn]] void give_up(const std::string& reason);

    PseudoTerminal terminal_;
    EmulatedScreen screen_;
    std::string output_;
    std::size_t shown_ = 0;  // how much of the output has reached the screen
};

}  // namespace end_to_end
