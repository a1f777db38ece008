#include "filer/filer_test.h"
#include "support/sample_returns.h"
#include "taxdata/compute.h"

namespace filer {
namespace {

using FileDialogs = FilerTest;
using Operation = testing_support::FakeDisk::Operation;

// A single taxpayer with wages of 28,000 and a gain on Schedule D, and a Schedule E without income when
// `with_schedule_e`.
taxdata::ReturnFile return_with_gain(std::string_view first_name, int gain, bool with_schedule_e) {
    taxdata::ReturnFile contents{.schedule_d = taxdata::ScheduleDRecord{}};
    taxdata::Form1040Record& form = contents.form;
    form.first_name.set(first_name);
    form.last_name.set("Lee");
    form.status_single.set("X");
    form.exempt_self.set("X");
    testing_support::put(form.wages, 28'000);
    const std::string name = std::string(first_name) + " Lee";
    contents.schedule_d->name.set(name);
    testing_support::put(contents.schedule_d->sales[0].price, 1'000 + gain);
    testing_support::put(contents.schedule_d->sales[0].cost, 1'000);
    taxdata::compute_schedule_d(*contents.schedule_d, form);
    if (with_schedule_e) contents.schedule_e.emplace().name.set(name);
    return contents;
}

// Fails the first operation of that kind on that file and every one after it, as a disk does that has
// gone bad, until the test clears it.
std::function<bool(Operation, std::string_view)> dies_from(Operation first, std::string_view file) {
    return [first, file, dead = false](Operation operation, std::string_view name) mutable {
        dead = dead || (operation == first && name == file);
        return dead;
    };
}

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

// Ann's return has a gain of 3,000 on Schedule D; Bob's, 9,999, and a Schedule E. A load of Bob's or New
// that dies before it is done leaves Ann's return open, and her Schedule D in memory only. While the disk
// refuses it, each step that uses the schedule files says so and does nothing else. Once the disk works, a
// save holds her Schedule D, and that file loaded again gives her figures.
TEST_F(FileDialogs, AScheduleThatCouldNotBePutBackWaitsForTheDiskAndNoStepGoesOnWithoutIt) {
    struct Case {
        const char* keys;
        const char* after_box;
        Operation first_failure;
    };
    const Case failures[] = {
        {"<Alt+M>lb<Enter>", " q", Operation::replace},  // from the rename of the staged sche.x on
        {"<Alt+M>n", " ", Operation::remove},            // from the deletion of sche.x on
    };
    struct Step {
        const char* keys;
        const char* after_box;
        const char* not_begun;
    };
    const Step steps[] = {
        {"<Alt+M>s", " ", "Name of file to save:"},
        {"<Alt+M>p", " ", "Print Options"},
        {"<Alt+M>fd", " ", "SWITCHING"},
        {"<Alt+M>l", " q", "No Files Available"},
        {"<Alt+M>n", " ", "FILE:      NEW.R93"},
        {"<Esc>y", " ", "EXIT TO DOS"},
    };
    for (const auto& [keys, after_box, first_failure] : failures) {
        disk.files = {{"ANN.R93", taxdata::encode_return_file(return_with_gain("Ann", 3'000, false))},
                      {"BOB.R93", taxdata::encode_return_file(return_with_gain("Bob", 9'999, true))}};
        type("<Alt+M>la<Enter>");
        save_as("ANN2");
        then([this, first = first_failure] { disk.should_fail = dies_from(first, "sche.x"); });
        type(keys);
        see("Disk error.");
        type(after_box);
        see("FILE: ANN2.R93");
        for (const auto& [step_keys, step_after_box, not_begun] : steps) {
            type(step_keys);
            see("Disk error.");
            see_no(not_begun);
            type(step_after_box);
            see("FILE: ANN2.R93");
            see("First name & initial  Ann");
        }
        then([&] { disk.should_fail = nullptr; });
        save_as("A2");
        type("<Alt+M>la<Enter>");
        see("FILE: A2.R93");
        save_as("A3");
        run();

        EXPECT_TRUE(disk.files["A2.R93"].substr(4'768) == disk.files["ANN2.R93"].substr(4'768)) << keys;
        EXPECT_EQ(toolkit::read_amount(saved("A3").form.total_income), 31'000) << keys;
        EXPECT_EQ(saved("A3").form.tax, saved("ANN2").form.tax) << keys;
    }
}

}  // namespace
}  // namespace filer
