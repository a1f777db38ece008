#include "platform/terminal.h"

#include <unistd.h>

#include "platform/child_programs.h"

namespace platform {
namespace {

// For the signal handler.
TerminalState* g_state = nullptr;
bool g_is_owners_child = false;

// The owner gives the terminal back. When it was killed outright, that falls to its child.
bool must_give_back() {
    return ::getpid() == g_state->owner || (g_is_owners_child && ::getppid() != g_state->owner);
}

void clean_up_before_dying() {
    ChildPrograms::kill_running_child();
    if (g_state != nullptr && must_give_back()) g_state->modes.give_back();
}

}  // namespace

Terminal::Terminal(Role role, TerminalStyle style) : state_(find_state(role, style)) {
    g_state = &state_;
    g_is_owners_child = ::getppid() == state_.owner;
    on_fatal_signal(clean_up_before_dying);
    state_.modes.take();
}

Terminal::~Terminal() {
    if (must_give_back()) {
        state_.modes.give_back();
        plain_console_.write(state_.console_lines.text());  // no key has answered them
    } else {
        screen_.update();
    }
    g_state = nullptr;
}

Console& Terminal::console() {
    if (state_.modes.has_screen()) return screen_;
    return plain_console_;
}

void Terminal::lend() {
    screen_.update();
    state_.parents_frame = frame();
    // A child that cannot share our state takes the terminal for itself.
    if (unshared_state_) state_.modes.give_back();
    // On Ctrl-Z the child gives the terminal back, and then stops us along with itself.
    JobSignals::allow_stop(true);
}

void Terminal::take_back(bool was_child_killed) {
    JobSignals::allow_stop(false);
    state_.modes.take();
    screen_.start_afresh();
    keyboard_.take_back(was_child_killed);
}

TerminalState& Terminal::find_state(Role role, TerminalStyle style) {
    if (role != Role::main_program) {
        if (TerminalState* inherited = inherited_terminal_state()) return *inherited;
    }
    const bool has_screen = role != Role::console_child;
    if (TerminalState* shared = share_terminal_state(style, has_screen)) return *shared;
    unshared_state_ = std::make_unique<TerminalState>(initial_terminal_state(style, has_screen));
    return *unshared_state_;
}

}  // namespace platform
