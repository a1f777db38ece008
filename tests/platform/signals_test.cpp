#include "platform/signals.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>

namespace platform {
namespace {

void say(const char* words, std::size_t length) {
    static_cast<void>(::write(STDERR_FILENO, words, length));
}

void give_the_terminal_back() {
    say("gave it back", 12);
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

}  // namespace
}  // namespace platform
