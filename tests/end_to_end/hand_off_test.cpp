/*
 * Follows filer as it starts the schedule editor, a child process on the same terminal, and takes
 * the schedule back through a file such as schd.x. Some tests use the real editor and trace
 * amounts from the schedule to Form 1040, the report and the saved return. Others upset a step:
 * the editor is killed or replaced by a script, a copy of it lies in the way, or the folder cannot
 * be written. After a failure filer must still answer keys, and a schedule that was not finished
 * must not change the return.
 */
#include <unistd.h>

#include <csignal>
#include <string>

#include "end_to_end/installed_test.h"

namespace end_to_end {
namespace {

namespace fs = std::filesystem;

using HandOffToEditor = InstalledTest;

// From the first page to the line of Form 1040 that takes the result of Schedule D. Alt+F there
// opens that schedule, and the cursor must be back on the same row afterwards.
constexpr std::string_view kToLine13 = "<PgDn*2><Down*7>";
constexpr int kLine13Row = 16;

TEST_F(HandOffToEditor, SchedulesDAndEReachForm1040AndSurviveSavingAndLoading) {
    TestedProgram filer = folder.start();
    filer.type("<Down*15>x<PgDn>x<PgDn>100000<Down*7><Alt+F>").wait_for("FORM: SCH-D");
    // The bonds, held for five months, gain 2,000 and the shares, held for five years, 20,000.
    // Only the second gain gets the 28% rate.
    filer.type("<Down*2>Bonds<Enter>1/4/93<Enter>6/1/93<Enter>5000<Enter>3000<PgDn*2>")
        .type("Shares<Enter>2/3/88<Enter>6/1/93<Enter>50000<Enter>30000<F1>")
        .wait_for("NET GAIN OR LOSS..........     22000");
    // Of 116,232 taxable, 20,000 is taxed at 28%; the table's tax on the other 96,232 is 25,352.
    constexpr std::string_view kTax = "INCOME TAX................      30952";
    // 25,352 + 28% of 20,000, which is 5,600.
    EXPECT_TRUE(filer.screen().shows(kTax));

    filer.type(" <Esc>").wait_for("Sch D).........?      22000");
    EXPECT_EQ(filer.screen().cursor_position().row, kLine13Row);
    filer.type("<F1>").wait_for("Capital gain amt at 28%...      20000");
    // The editor showed this tax on its own page, and filer must arrive at the same one from the
    // schedule it took back.
    EXPECT_TRUE(filer.screen().shows(kTax));

    filer.type(" <PgDn><Alt+F>").wait_for("FORM: SCH-E");
    // 12,000 of rent - 3,000 + 700 = 9,700.
    filer.type("<PgDn>12000<Enter*8>3000<PgDn*4><Down>700<Enter><Esc>")
        .wait_for("estates income...............?       9700");
    filer.type("<Alt+M>sBOTH<Enter>");
    leave(filer);

    TestedProgram again = folder.start();
    load(again);
    again.type("<Alt+M>fd").wait_for("1 Bonds       1/4/93   6/1/93         5000       3000");
    again.type("<Esc><Alt+M>fe<PgDn>").wait_for("Rents received....... 3.      12000");
    again.type("<Esc>");
    leave(again);
    expect_programs_put_away();
}

TEST_F(HandOffToEditor, CanBeRepeatedMoreOftenThanThereAreWindows) {
    TestedProgram filer = folder.start();
    filer.type(kToLine13);
    for (int gain = 1; gain <= 25; ++gain) {
        // Ten Del clear the price of the round before. With no cost typed, the price is the gain,
        // and as it differs in each round, an old amount on the screen cannot satisfy the wait.
        filer.type("<Alt+F><Down*5><Del*10>" + std::to_string(gain) + "<Enter><Esc>");
        filer.wait_for("Sch D).........? " + toolkit::dollar_text(gain));
    }
    filer.type("<Alt+M>").wait_for("Print return");
}

TEST_F(HandOffToEditor, ACopyThatAKilledRunLeftIsPutAwayAtTheStartAndOneMadeLaterOrNoEditorIsReported) {
    // A killed run left them out, and ./run has since put a newer editor beside the old.
    folder.write("suppedit.exe", "#!/bin/sh\n");
    fs::rename(folder.path() / "lister.chd", folder.path() / "lister.exe");
    TestedProgram filer = folder.start();
    filer.type("<Alt+M>fd").wait_for("FORM: SCH-D").type("<Esc>").wait_for(kOnForm1040);
    expect_programs_put_away();
    EXPECT_FALSE(folder.has("suppedit.exe"));
    EXPECT_FALSE(folder.has("lister.exe"));

    // The copy appears while filer runs, so the tidying at the start cannot catch it. It is
    // reported on the way to the editor and again on the way back, each time until a key is
    // pressed, and the schedule still opens in between.
    fs::copy(folder.path() / "suppedit.chd", folder.path() / "suppedit.exe");
    filer.type("<Alt+M>fe").wait_for("File suppedit.chd not in current directory");
    filer.type(" ")
        .wait_for("FORM: SCH-E")
        .type("<Esc>")
        .wait_for("File suppedit.exe not in current directory");
    filer.type(" ").wait_for(kOnForm1040);

    fs::remove(folder.path() / "suppedit.chd");
    fs::remove(folder.path() / "suppedit.exe");
    filer.type("<Alt+M>fd").wait_for("File suppedit not found.").type(" ");
    leave(filer);
}

TEST_F(HandOffToEditor, AnEditorKilledOnItsPageLeavesAWorkingScreenAndTheReturnAsItWas) {
    TestedProgram filer = folder.start();
    filer.type(std::string(kToLine13) + "<Alt+F><Down*5>5000<Enter>3000<Enter><Esc>");
    filer.wait_for("Sch D).........?       2000");
    // Written by the completed hand-off. The editor killed below must not touch it.
    const std::string schedule = folder.read("schd.x");

    filer.type("<Alt+F><Down*5><Del*10>9000<Enter>").wait_for("      9000");
    const pid_t editor = child_of(filer.terminal().pid());
    // kill() takes 0 and negative numbers as whole groups of processes, so a failed search must
    // stop the test here.
    ASSERT_GT(editor, 0);
    ASSERT_EQ(::kill(editor, SIGKILL), 0);
    filer.wait_for("Unknown Error").type(" ").wait_until_gone("Unknown Error");

    EXPECT_FALSE(filer.screen().shows("SCH-D"));
    EXPECT_EQ(filer.screen().cursor_position().row, kLine13Row);
    // 5,000 - 3,000. The unfinished 9,000 would have made it 6,000.
    filer.type("<F1>").wait_for("Total Income..............       2000");
    filer.type(" ").wait_for("Sch D).........?       2000");
    EXPECT_EQ(folder.read("schd.x"), schedule);
    leave(filer);
    expect_programs_put_away();
}

// Runs the command where the folder is read-only to it alone, as on a write-protected disk.
std::vector<std::string> on_read_only_folder(const std::string& command) {
    // In a mount namespace of its own the change is seen by this command and its children alone,
    // and it goes away with them.
    std::vector<std::string> line = {"unshare", "--mount"};
    // Only root may mount, so another user becomes root inside a new user namespace.
    if (::geteuid() != 0) line.emplace_back("--map-root-user");
    // Binding the folder to itself makes it a mount point that can be made read-only alone. The
    // shell still stands in the folder beneath that mount, where writing works, until cd enters it
    // anew.
    constexpr std::string_view kProtect =
        R"(mount --bind "$PWD" "$PWD" && mount -o remount,bind,ro "$PWD" && cd "$PWD" && )";
    line.insert(line.end(), {"sh", "-c", std::string(kProtect) + command});
    return line;
}

// Deleting the hand-off file that could not be written is no second failure.
TEST_F(HandOffToEditor, AFolderThatCannotBeWrittenGivesOneDiskError) {
    // The probe ends with 0 only if touch fails. A machine that forbids the namespace or the mount
    // gives another status, and the test is skipped.
    TestedProgram probe({folder.path(), on_read_only_folder("! touch probe 2>/dev/null")});
    if (probe.wait_for_exit() != 0) {
        static_cast<void>(probe.take_errors());
        GTEST_SKIP() << "this machine lets no test make a folder read-only";
    }
    TestedProgram filer({folder.path(), on_read_only_folder("exec ./filer")});
    filer.wait_for(kOnForm1040).type("<Alt+M>fd").wait_for("Disk error. Error opening file.");
    filer.type(" ").wait_until_gone("Disk error. Error opening file.");
    leave(filer);
}

TEST_F(HandOffToEditor, AnEditorThatDiesBetweenItsWritesLeavesTheReturnAsItWas) {
    // The script leaves a broken schd.x and then kills itself, so that a file is there but the
    // editor has not ended normally.
    folder.write("suppedit.chd", "#!/bin/sh\necho half >schd.x\nkill -KILL $$\n");
    TestedProgram filer = folder.start();
    filer.type("<Down*3>Ann<Alt+M>fd").wait_for("Unknown Error");
    filer.type(" <Alt+M>sANN<Enter>").wait_for("FILE: ANN.R93");
    const taxdata::ReturnFile saved = taxdata::read_return_file(disk, "ANN.R93").value();
    EXPECT_EQ(saved.form.first_name.text(), "Ann");
    // Half a file must not count as a schedule, although the name typed before the hand-off is
    // kept.
    EXPECT_FALSE(saved.schedule_d);
}

}  // namespace
}  // namespace end_to_end
