// The signals that concern a program on a terminal.
#pragma once

#include <sys/types.h>

#include "platform/file_descriptor.h"

namespace platform {

// Runs `last_act`, which must be safe in a signal handler, before a signal or a crash ends the program.
// The keys that a terminal makes signals of, Ctrl-C and Ctrl-\, end nothing.
void on_fatal_signal(void (*last_act)());

// The process that started `process`, or 0 when the system does not say.
[[nodiscard]] pid_t parent_of(pid_t process);

// Holds back the signals for a stop, a resumption and a new window size until the program asks for them.
class JobSignals {
public:
    enum class Request { none, stop, repaint };

    JobSignals();

    // Readable while a request is waiting.
    [[nodiscard]] int descriptor() const { return queue_.get(); }
    [[nodiscard]] Request take_request();

    // Whether a stop would really happen, with a shell to resume us. The system throws away a stop that
    // whoever started us had us ignore, and one of a process group that no shell of its session looks after,
    // as when a window runs the program in place of a shell.
    [[nodiscard]] bool can_stop() const;

    // While it is allowed, a stop signal stops this program on the spot.
    static void allow_stop(bool is_allowed);

    // Stops this program and those that wait for it, and returns when the user resumes them.
    static void stop_job();

private:
    FileDescriptor queue_;
    bool is_stop_ignored_;
};

}  // namespace platform
