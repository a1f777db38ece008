// The lines of the schedules themselves are in tests/lister/expected_copy.txt.
#include "schedprint/schedprint.h"

#include <gmock/gmock.h>

#include "lister/printlib/print_selection.h"
#include "support/sample_returns.h"
#include "support/test_machine.h"

namespace schedprint {
namespace {

using platform::PrinterStatus;
using taxdata::FormFlag;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing_support::put;

// Stands in for the program that starts the schedule printers. A test changes file, calls
// write_files() to put it on the fake disk and then runs one program with printed_by().
struct SchedulePrograms : testing::Test, testing_support::TestMachine {
    taxdata::ReturnFile file = testing_support::every_schedule_return();

    // The programs see the disk and not the file member, so this has to follow every change to it.
    // The selection goes into a file of its own beside prt.tmp.
    void write_files() {
        ASSERT_TRUE(printlib::write_print_selection(disk, file.form));
        disk.files["prt.tmp"] = taxdata::encode_return_file(file);
    }

    // Gives the output of this run alone. The exit status is expected to be 0 even where nothing
    // is printed or an error is shown.
    std::string printed_by(int (*program)(platform::Machine&)) {
        printers.lpt1.clear();
        EXPECT_EQ(program(machine), 0);
        return printers.lpt1;
    }
};

TEST_F(SchedulePrograms, EachLeavesThePrinterAloneUnlessItIsSelectedAndHasARecord) {
    // Three ways to have nothing to print, for each program: the schedule is not selected, the
    // selection file is gone, or the return holds the selection but no record.
    for (const auto& [program, flag] : {std::pair{&run_bizinc, FormFlag::schedule_c},
                                        {run_capgain, FormFlag::schedule_d},
                                        {run_rentinc, FormFlag::schedule_e},
                                        {run_selfemp, FormFlag::schedule_se}}) {
        file = testing_support::every_schedule_return();
        file.form.forms_in_use.set(flag, false);
        write_files();
        EXPECT_EQ(printed_by(program), "");

        file.form.forms_in_use.set(flag, true);
        write_files();
        disk.files.erase("sv.prt");
        EXPECT_EQ(printed_by(program), "");

        // Keeps the form, and with it the selection, and empties all the schedules.
        file = {file.form};
        write_files();
        EXPECT_EQ(printed_by(program), "");
    }
    // Having nothing to print is no error, so there is no message either.
    EXPECT_EQ(console.written, "");
}

TEST_F(SchedulePrograms, AShortPrintFileIsAnErrorAndNotABlankForm) {
    write_files();
    // One byte short is enough. The x answers the error message.
    disk.files["prt.tmp"].pop_back();
    keyboard.type("x");
    EXPECT_EQ(printed_by(run_selfemp), "");
    EXPECT_THAT(console.written, HasSubstr("ERROR: PROBLEM OPENING PRINT FILE"));
    EXPECT_TRUE(keyboard.is_finished());
}

TEST_F(SchedulePrograms, EscEndsThemAtThePromptOrInMidPage) {
    write_files();
    printers.state = PrinterStatus::not_responding;
    // The printer recovers before the key is read, but Esc at the prompt must still end the
    // program.
    keyboard.then([&] { printers.state = PrinterStatus::ready; }).type("<Esc>");
    EXPECT_EQ(printed_by(run_capgain), "");

    printers.after_write = [&](std::string_view bytes) {
        // Esc arrives just after this piece of a line, and the output has to end right there,
        // without a line end or form feed.
        if (bytes == "     20") keyboard.type_ahead("<Esc>");
    };
    EXPECT_THAT(printed_by(run_capgain), EndsWith("\r\n     20"));
}

TEST_F(SchedulePrograms, ScheduleSeIsTheShortFormOrElseTheLongOneOrElseNothing) {
    // A record with all its amounts empty: it exists, but neither form of the schedule has a tax
    // to show.
    taxdata::ScheduleSERecord& schedule = file.schedule_se.emplace();
    write_files();
    EXPECT_THAT(printed_by(run_selfemp), EndsWith("\33-0\r\r"));  // the reset, and no page

    put(schedule.long_se_tax, 2'000);
    write_files();
    const std::string long_form = printed_by(run_selfemp);
    EXPECT_THAT(long_form, HasSubstr("To form 1040, ln 47.... 15.\33-1      2000\33-0\r\n"));
    EXPECT_THAT(long_form, EndsWith("SEE FORM 1040 INSTRUCTIONS\f"));
    EXPECT_EQ(std::ranges::count(long_form, '\n'), 59);

    // The long form's 2000 is still there, so this also shows that the short form goes first. An
    // amount below zero counts as filled in.
    put(schedule.short_se_tax, -1);
    write_files();
    EXPECT_THAT(printed_by(run_selfemp), testing::AllOf(HasSubstr("SECTION A"), Not(HasSubstr("SECTION B"))));
}

}  // namespace
}  // namespace schedprint
