/*
 * Checks polling for a key and renaming files against a scripted keyboard and an in-memory disk,
 * with the text written to the console compared exactly.
 */
#include "toolkit/console.h"

#include <gmock/gmock.h>

#include "support/test_machine.h"

namespace toolkit {
namespace {

// The scope refers to the keyboard and console of the TestMachine base, which are built before it
// and destroyed after it.
struct Console : testing::Test, testing_support::TestMachine {
    ConsoleScope scope{keyboard, console};
};

TEST_F(Console, PollingTakesOnlyAKeyThatIsWaiting) {
    // A key given to type() is not waiting yet, so polling misses it; one given to type_ahead()
    // is.
    keyboard.type("x");
    EXPECT_EQ(poll_key(), Key::none);
    keyboard.type_ahead("<F1>");
    EXPECT_EQ(poll_key(), Key::f1);
    EXPECT_EQ(poll_key(), Key::none);
}

TEST_F(Console, RenamingIsSilentUnlessTheNewNameIsTaken) {
    disk.files = {{"lister.chd", "program"}};
    EXPECT_FALSE(rename_file(disk, "bizinc.spn", "bizinc.exe"));
    EXPECT_TRUE(rename_file(disk, "lister.chd", "lister.exe"));
    EXPECT_EQ(console.written, "");

    // Now both names exist. The refused rename has to write its message and take one key, which
    // is_finished() confirms.
    disk.files["lister.chd"] = "another";
    keyboard.type("<Down>");
    EXPECT_FALSE(rename_file(disk, "lister.chd", "lister.exe"));
    EXPECT_EQ(console.written,
              "   File lister.chd not in current directory\n"
              "   ................Press any key to continue\n");
    EXPECT_TRUE(keyboard.is_finished());
}

}  // namespace
}  // namespace toolkit
