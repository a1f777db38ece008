// The other end-to-end tests are worth only as much as the harness's power to fail them.
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "end_to_end/installed_folder.h"

namespace end_to_end {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

Launch shell(const std::string& script) {
    return {".", {"sh", "-c", script}};
}

TEST(Harness, AWaitInVainFailsWithThePictureOfTheScreen) {
    TestedProgram program(shell("echo hello; read line; exit 3"));
    // With no patience left, the next wait fails at once.
    program.wait_for("hello").patience = {};
    EXPECT_THAT(
        [&] { program.wait_for("goodbye"); },
        ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("in vain for \"goodbye\""), HasSubstr("hello"))));

    // Now there is ample time, so a quick failure can only come from noticing that the program has
    // ended.
    program.patience = std::chrono::minutes(1);
    EXPECT_THAT([&] { program.type("<Enter>").wait_for("goodbye"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("ended with status 3")));
}

TEST(Harness, AReportOnStandardErrorFailsTheTestEvenFromAChild) {
    // The shell itself succeeds, so the words written by its child are the only ground for the
    // failure expected here.
    EXPECT_NONFATAL_FAILURE(TestedProgram(shell("(echo runtime error >&2); true")).wait_for_exit(),
                            "runtime error");
}

TEST(Harness, NeverShowsHalfAnUpdate) {
    // The two sequences begin and end a synchronized update. The raw output holds "first" before
    // the end arrives, but the screen must not.
    TestedProgram program(shell(R"(printf '\033[?2026hfirst'; read line; printf 'second\033[?2026l')"));
    program.wait_until("the first half", [&] { return program.output().ends_with("first"); });
    EXPECT_FALSE(program.screen().shows("first"));
    program.type("<Enter>").wait_for("first\nsecond");
}

TEST(Harness, EachTestHasAnInstalledFolderOfItsOwn) {
    // This folder is gone at the end of the statement, and the next line makes a fresh copy.
    InstalledFolder().write("keys.hlp", "spoilt");
    EXPECT_THAT(InstalledFolder().read("keys.hlp"), HasSubstr("Esc"));
}

}  // namespace
}  // namespace end_to_end
