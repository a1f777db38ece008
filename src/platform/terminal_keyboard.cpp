#include "platform/terminal_keyboard.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <utility>

#include "platform/terminal_device.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Key kCtrlZ = character_key('\x1a');
constexpr int kForever = -1;

int milliseconds_until(std::optional<Clock::time_point> deadline) {
    if (!deadline) return kForever;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now());
    return std::max(0, static_cast<int>(left.count()));
}

struct Waiting {
    bool input;  // or the end of it
    bool signal;
};

Waiting watch(const JobSignals& signals, int milliseconds) {
    std::array<pollfd, 2> sources{{{STDIN_FILENO, POLLIN, 0}, {signals.descriptor(), POLLIN, 0}}};
    ::poll(sources.data(), sources.size(), milliseconds);
    return {sources[0].revents != 0, sources[1].revents != 0};
}

}  // namespace

Key TerminalKeyboard::read() {
    Key key = poll();
    while (key == Key::none) {
        wait_for_more();
        key = poll();
    }
    return key;
}

Key TerminalKeyboard::poll() {
    for (;;) {
        const Key key = next_waiting_key();
        if (key == kCtrlZ) {
            answer(JobSignals::Request::stop);
        } else if (key == Key::none) {
            screen_.update();
            if (!state_.decoder.holds_escape()) return Key::none;
            wait_for_more();
        } else if (!screen_.is_too_small()) {
            screen_.clear_console_lines();
            return key;
        }
    }
}

// A key that the child was reading when it died must not close the box that tells of its death before the
// user has seen it. What a child that ended left unread is still typed ahead, as it would have been for the
// child. A killed child may have left a good deal unread, stopped or busy, and all of it was meant for it.
void TerminalKeyboard::take_back(bool was_child_killed) {
    if (was_child_killed) {
        discard_typed_ahead();
        state_.decoder.reader_killed();
    } else {
        state_.decoder.reader_ended();
    }
}

// What is waiting comes before the Esc timer: on a busy machine it is we who are late.
Key TerminalKeyboard::next_waiting_key() {
    for (;;) {
        const Clock::time_point now = Clock::now();
        const Waiting waiting = std::exchange(input_seen_, false) ? Waiting{true, false} : watch(signals_, 0);
        if (waiting.signal) {
            answer(signals_.take_request());
        } else if (!waiting.input) {
            return state_.decoder.expire(now);
        } else if (const Key key = read_byte(); key != Key::none) {
            return key;
        }
    }
}

Key TerminalKeyboard::read_byte() {
    char byte = 0;
    const ssize_t count = ::read(STDIN_FILENO, &byte, 1);
    if (count == 1) return state_.decoder.feed(byte, Clock::now());
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) return Key::none;
    std::_Exit(EXIT_FAILURE);  // the terminal has gone, and the user with it
}

void TerminalKeyboard::wait_for_more() {
    const Waiting waiting = watch(signals_, milliseconds_until(state_.decoder.deadline()));
    input_seen_ = waiting.input && !waiting.signal;
}

void TerminalKeyboard::answer(JobSignals::Request request) {
    if (request == JobSignals::Request::stop) {
        if (!signals_.can_stop()) return;  // nobody could resume us, so Ctrl-Z does nothing
        state_.modes.give_back();
        JobSignals::stop_job();
    }
    state_.modes.take();
    screen_.start_afresh();
}

}  // namespace platform
