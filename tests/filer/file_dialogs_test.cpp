#include "filer/filer_test.h"
#include "support/sample_returns.h"

namespace filer {
namespace {

using FileDialogs = FilerTest;
using Operation = testing_support::FakeDisk::Operation;

TEST_F(FileDialogs, SavingNamesTheReturnAndAsksBeforeOverwriting) {
    type("<Down*3>Ann");
    save_as("SMITH");
    see("FILE: SMITH.R93");
    type("Bob");
    save_as("smith");
    see("File Exists. Overwrite?<Y/N>");
    type("n");
    then([&] { EXPECT_EQ(saved("SMITH").form.first_name.text(), "Ann"); });
    save_as("SMITH");
    run("y");
    EXPECT_EQ(saved("SMITH").form.first_name.text(), "Bob");
}

// "R9.R93 " is not in the Load list, so it is not the user's R9: the save creates the file that Load finds.
TEST_F(FileDialogs, ASaveGoesOnlyIntoAFileThatLoadLists) {
    disk.files["R9.R93 "] = "a look-alike";
    type("<Down*3>Ann");
    save_as("R9");
    see("FILE: R9.R93");
    type("<Del*3>Bob");
    save_as("r9");  // a listed name is found in any case
    see("File Exists. Overwrite?<Y/N>");
    type("y<Del*3>Cy<Alt+M>l");
    see("│R9.R93      │");
    type("<Enter>");
    see("First name & initial  Bob");
    run();
    EXPECT_THAT(disk.list(), testing::UnorderedElementsAre("R9.R93", "R9.R93 "));
    EXPECT_EQ(disk.files["R9.R93 "], "a look-alike");
}

TEST_F(FileDialogs, ASaveThatDoesNotHappenSaysSoAndKeepsTheName) {
    for (const char* name : {"", "A B", "A*", "../A", "A.B"}) {
        save_as(name);
        see("Not a valid file name.  Please rename.");
        type(" ");
    }
    type("<Alt+M>sA<Esc>");
    then([&] { disk.free_space = 4'338; });
    save_as("A");
    see("Insufficient disk space.  Data may be lost.");
    then([&] {
        disk.free_space = 4'339;
        disk.should_fail = [](Operation operation, std::string_view) {
            return operation == Operation::write;
        };
    });
    type(" ");
    save_as("A");
    see("Disk error. Error opening file.");
    type(" ");
    see("FILE:      NEW.R93");
    run();
    EXPECT_TRUE(disk.files.empty());
}

TEST_F(FileDialogs, SavingRemindsOfAScheduleSeThatIsDue) {
    type("<PgDn*3><Down>433<Alt+M>s");
    see("Name of file to save:");
    type("<Esc><Del*10>434<Alt+M>s");
    see("A schedule SE is required to be filed if");
    type(" <Esc><Alt+M>fs<Down*2>434<Esc><Alt+M>s");
    see("Name of file to save:");
    run("<Esc>");
}

TEST_F(FileDialogs, ALoadThatFailsLeavesTheOpenReturn) {
    type("<Alt+M>l");
    see("No Files Available");
    type(" <Esc>");
    then([&] {
        disk.files["START.R93"] = taxdata::encode_return_file(testing_support::every_schedule_return());
        disk.files["CUT.R93"] = disk.files["START.R93"].substr(0, 9'000);
    });
    type("<Alt+M>ls<Enter><Alt+M>lc<Enter>");
    see("Disk error. Error opening file.");
    type(" ");
    see("Load a file");
    type("q");
    see("FILE: START.R93");
    save_as("AFTER");
    run();

    EXPECT_EQ(saved("AFTER").form.total_tax, saved("START").form.total_tax);
    EXPECT_EQ(disk.files["AFTER.R93"].substr(4'768), disk.files["START.R93"].substr(4'768));
}

TEST_F(FileDialogs, ALoadWithoutRoomForItsSchedulesSaysThatTheDiskIsFull) {
    disk.files["START.R93"] = taxdata::encode_return_file(testing_support::every_schedule_return());
    disk.free_space = 2'000;
    type("<Alt+M>ls<Enter>");
    see("Insufficient disk space.  Data may be lost.");
    type(" ");
    see("Load a file");
    type("q");
    see("FILE:      NEW.R93");
    run();
}

TEST_F(FileDialogs, ANewReturnHoldsNothingOfTheLastOne) {
    // The IRA worksheet, once opened, shows a compensation even on an empty return.
    type("<Alt+M>wi<Esc><Alt+M>n");
    save_as("FIRST");
    type("<Alt+M>ls<Enter><Alt+M>n");
    see("FILE:      NEW.R93");
    save_as("AFTER");
    disk.files["START.R93"] = taxdata::encode_return_file(testing_support::every_schedule_return());
    run();

    constexpr int kPastTheName = 429 + 13;
    EXPECT_EQ(disk.files["AFTER.R93"].substr(kPastTheName), disk.files["FIRST.R93"].substr(kPastTheName));
}

TEST_F(FileDialogs, AScheduleThatCannotBeDeletedStaysWithItsOwnReturn) {
    for (const std::string stuck : {"schd.x", "sche.x"}) {
        start_with(testing_support::every_schedule_return());
        then([this, stuck] {
            disk.should_fail = [stuck](Operation operation, std::string_view name) {
                return operation == Operation::remove && name == stuck;
            };
        });
        type("<Alt+M>n");
        see("Disk error.");
        then([&] { disk.should_fail = nullptr; });
        type(" ");
        see("FILE: START.R93");
        save_as("AFTER");
        run();

        EXPECT_TRUE(disk.files["AFTER.R93"].substr(4'768) == disk.files["START.R93"].substr(4'768)) << stuck;
        disk.files.clear();
    }
}

}  // namespace
}  // namespace filer
