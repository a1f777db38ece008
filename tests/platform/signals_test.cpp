#include "platform/signals.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <thread>

namespace platform {
namespace {

void say(const char* words, std::size_t length) {
    static_cast<void>(::write(STDERR_FILENO, words, length));
}

void give_the_terminal_back() {
    say("gave it back", 12);
}

// Types on a terminal that has the modes of a shell, as when it is handed back for a stop, and that is the
// controlling one of a new session. Returns when the signals of the keys have been delivered.
void type_on_a_handed_back_terminal(std::string_view keys) {
    ::setsid();
    const int ours = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (ours < 0 || ::grantpt(ours) != 0 || ::unlockpt(ours) != 0) say("no terminal", 11);
    [[maybe_unused]] const int theirs = ::open(::ptsname(ours), O_RDWR);  // and so the controlling one

    sigset_t signals;
    ::sigemptyset(&signals);
    for (const int number : {SIGINT, SIGQUIT}) ::sigaddset(&signals, number);
    ::sigprocmask(SIG_BLOCK, &signals, nullptr);
    static_cast<void>(::write(ours, keys.data(), keys.size()));
    sigset_t pending;
    for (int tries = 0; tries < 10'000; ++tries) {
        ::sigpending(&pending);
        if (::sigismember(&pending, SIGINT) == 1 && ::sigismember(&pending, SIGQUIT) == 1) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (::sigismember(&pending, SIGQUIT) != 1) say("no signal, ", 11);
    ::sigprocmask(SIG_UNBLOCK, &signals, nullptr);
}

// A program started with a signal ignored, as under nohup, must go on ignoring it.
TEST(FatalSignals, EndTheProgramAfterItsLastActButLeaveAnIgnoredOneIgnored) {
    EXPECT_EXIT(
        {
            ::signal(SIGHUP, SIG_IGN);
            on_fatal_signal(give_the_terminal_back);
            ::raise(SIGHUP);
            say("went on, ", 9);
            ::raise(SIGTERM);
        },
        testing::KilledBySignal(SIGTERM), "^went on, gave it back$");
}

// Ctrl-C and Ctrl-\ are keys like any other, even on their way to a program that has handed back its
// terminal; the same signals from a program still end it.
TEST(FatalSignals, AreNeverSentByTheKeyboard) {
    EXPECT_EXIT(
        {
            on_fatal_signal(give_the_terminal_back);
            type_on_a_handed_back_terminal("\x03\x1c");
            say("went on, ", 9);
            ::raise(SIGINT);
        },
        testing::KilledBySignal(SIGINT), "^went on, gave it back$");
}

// Gives the exit status of `body`, run in a process of its own.
int in_a_new_process(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) std::_Exit(body());
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// In a process group of its own, as a shell starts each job.
int as_a_job(int (*body)()) {
    return in_a_new_process([body] { return ::setpgid(0, 0) == 0 ? body() : -1; });
}

int can_stop_here() {
    return JobSignals().can_stop() ? 1 : 0;
}

int can_stop_here_ignoring_stops() {
    return ::signal(SIGTSTP, SIG_IGN) == SIG_ERR ? -1 : can_stop_here();
}

// Each case makes a session of its own, whose first process stands for the window or the shell.
TEST(JobSignals, StopOnlyWhereAShellOfTheSessionCouldResumeTheProgram) {
    struct Case {
        const char* where;
        int (*start)();
        int can_stop;
    };
    for (const auto& [where, start, can_stop] : {
             Case{"the first process", can_stop_here, 0},
             {"beneath it, in its group", [] { return in_a_new_process(can_stop_here); }, 0},
             {"a job", [] { return as_a_job(can_stop_here); }, 1},
             {"beneath a script that is a job",
              [] { return as_a_job([] { return in_a_new_process(can_stop_here); }); }, 1},
             {"a job told to ignore stops", [] { return as_a_job(can_stop_here_ignoring_stops); }, 0},
         }) {
        EXPECT_EQ(in_a_new_process([body = start] { return ::setsid() < 0 ? -1 : body(); }), can_stop)
            << where;
    }
}

}  // namespace
}  // namespace platform
