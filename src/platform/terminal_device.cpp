#include "platform/terminal_device.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_descriptor.h"
#include "platform/video.h"

namespace platform {
namespace {

constexpr std::string_view kEnterScreen = "\x1b[?1049h";
// What an earlier program may have asked the terminal to report and left on, which would type keys that
// nobody pressed. The shell wants none of them either, so they stay off.
constexpr std::string_view kNoReports =
    "\x1b[?1000l\x1b[?1002l\x1b[?1003l"  // clicks, drags and moves of the mouse
    "\x1b[?1006l\x1b[?1015l"             // the mouse in other encodings
    "\x1b[?1004l"                        // the window gaining and losing focus
    "\x1b[?2004l";                       // marks around a paste
constexpr std::string_view kUsualCursorShape = "\x1b[0 q";
constexpr std::string_view kUsualLinuxCursorShape = "\x1b[?0c";
constexpr std::string_view kLeaveScreen =
    "\x1b[?2026l"   // end an update that a signal cut short
    "\x1b[0m"       // the user's colours
    "\x1b[H\x1b[J"  // leave no figures behind on a terminal that has only one screen
    "\x1b[?7h"      // wrap long lines
    "\x1b[?25h"     // show the cursor
    "\x1b[?1049l";  // back to the shell's screen

// Every byte comes at once and as it is: Ctrl-C, Ctrl-S and Ctrl-Z too.
termios raw(termios modes) {
    modes.c_iflag &= ~(BRKINT | ICRNL | IGNCR | INLCR | ISTRIP | IXON | PARMRK);
    modes.c_lflag &= ~(ECHO | ECHONL | ICANON | IEXTEN | ISIG);
    modes.c_cc[VMIN] = 1;
    modes.c_cc[VTIME] = 0;
    return modes;
}

}  // namespace

bool has_terminal() {
    return ::isatty(STDIN_FILENO) == 1 && ::isatty(STDOUT_FILENO) == 1;
}

bool is_foreground_job() {
    return ::tcgetpgrp(STDIN_FILENO) == ::getpgrp();
}

WindowSize window_size() {
    winsize size{};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) {
        return {kScreenCols, kScreenRows};
    }
    return {size.ws_col, size.ws_row};
}

void send_to_terminal(std::string_view bytes) {
    // An earlier program may have left the terminal non-blocking.
    while (!write_all(STDOUT_FILENO, bytes) && errno == EAGAIN) {
        pollfd output{STDOUT_FILENO, POLLOUT, 0};
        ::poll(&output, 1, -1);
    }
}

void discard_typed_ahead() {
    ::tcflush(STDIN_FILENO, TCIFLUSH);
}

void TerminalModes::take() {
    const bool was_taken = is_taken_;
    if (!was_taken) {
        // A job in the background stops here, before it can mistake the modes of the shell's line editor
        // for the user's.
        ::tcdrain(STDIN_FILENO);
        if (::tcgetattr(STDIN_FILENO, &original_) != 0) return;
        is_taken_ = true;
    }
    const termios modes = raw(original_);
    ::tcsetattr(STDIN_FILENO, TCSANOW, &modes);
    if (was_taken) return;
    send_to_terminal(kNoReports);
    if (has_screen_) send_to_terminal(kEnterScreen);
}

void TerminalModes::give_back() {
    if (!is_taken_) return;
    if (has_screen_) {
        send_to_terminal(style_.is_linux_console ? kUsualLinuxCursorShape : kUsualCursorShape);
        send_to_terminal(kLeaveScreen);
    }
    // A shell that has taken the terminal back by itself has set the modes it wants.
    const bool has_job_control = ::tcgetpgrp(STDIN_FILENO) > 0;
    if (!has_job_control || is_foreground_job()) ::tcsetattr(STDIN_FILENO, TCSANOW, &original_);
    is_taken_ = false;
}

}  // namespace platform
