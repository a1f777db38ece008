// What a program and its children know together about their one terminal.
//
// It lies in memory that they share, which the environment variable FILER_TERMINAL leads a child to. So a
// child finds the terminal taken and painted, can give it back for Ctrl-Z and repaint its parent's screen,
// and an Esc that one program has read ahead is finished by the next. Only one of them runs at a time.
#pragma once

#include <sys/types.h>

#include <type_traits>

#include "platform/console_lines.h"
#include "platform/key_decoder.h"
#include "platform/painter.h"
#include "platform/terminal_device.h"

namespace platform {

struct TerminalState {
    pid_t owner;  // the program that the user started
    TerminalModes modes;
    Painter painter;
    KeyDecoder decoder;
    ConsoleLines console_lines;
    Frame parents_frame;
};
static_assert(std::is_trivially_copyable_v<TerminalState>, "a pointer would mean nothing to another program");

// These states last as long as the program does.

// That of the program which started this one, or null.
[[nodiscard]] TerminalState* inherited_terminal_state();

// The state of a program that the user has started.
[[nodiscard]] TerminalState initial_terminal_state(TerminalStyle style, bool has_screen);

// Such a state that children will inherit, or null when the system has no memory to share.
[[nodiscard]] TerminalState* share_terminal_state(TerminalStyle style, bool has_screen);

}  // namespace platform
