// A process on a pseudo-terminal of its own, and the bytes that go to and from it.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_descriptor.h"
#include "platform/video.h"

namespace end_to_end {

struct Launch {
    std::filesystem::path folder;
    std::vector<std::string> command;  // {"./filer"}; a name without a slash is looked for on the PATH
    // Added to ours, in which the terminal is an xterm with 256 colours and UTF-8.
    std::map<std::string, std::string> environment;
    int cols = platform::kScreenCols;
    int rows = platform::kScreenRows;
};

class PseudoTerminal {
public:
    explicit PseudoTerminal(const Launch& launch);
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;
    // Kills what is still running.
    ~PseudoTerminal();

    // What does not fit into the terminal now follows with the next exchanges.
    void send(std::string_view bytes);
    // Gives the output that has come. When none has, it waits for some, but no longer than `longest`.
    [[nodiscard]] std::string exchange(std::chrono::milliseconds longest);
    [[nodiscard]] bool has_unread_input() const;

    void resize(int cols, int rows);
    // As when the user closes the window.
    void hang_up();
    [[nodiscard]] termios modes() const;

    [[nodiscard]] pid_t pid() const { return pid_; }
    // There is one when the process and all that it started have ended and their output has been given.
    // As in the shell, it is 128 plus the number of a signal that ended the process.
    [[nodiscard]] std::optional<int> exit_status() const { return exit_status_; }
    // Standard error does not go to the terminal, but here. Each byte of it is given once.
    [[nodiscard]] std::string take_errors();

private:
    void write_unsent();
    void notice_exit();

    platform::FileDescriptor our_side_;
    platform::FileDescriptor program_side_;
    platform::FileDescriptor error_pipe_;
    pid_t pid_ = 0;
    std::string unsent_;
    std::string errors_;
    std::optional<int> exit_status_;
};

// The program that `parent` has started and waits for, or 0.
[[nodiscard]] pid_t child_of(pid_t parent);

}  // namespace end_to_end
