/*
 * Runs whole print jobs on the test machine and checks the forms on the paper, the files left on
 * the disk and the messages on the console. A test changes the return, the disk, the printer or
 * the programs, queues its keys, and then prints. print_copy() writes prt.tmp afresh for each
 * copy, but the other files, the console text and the after_write hook last from one copy to the
 * next. So the order of the steps in a test counts, and print_pass has to be set to get a later
 * copy.
 */
#include "print_shop.h"

namespace lister {
namespace {

using platform::PrinterStatus;
using platform::RunResult;
using taxdata::FormFlag;
using testing_support::FakeDisk;

// In the order of the table in forms_printed(), which joins the names with one blank.
constexpr std::string_view kAllForms = "1040 A B C D E SE EIC report";
const std::string kPressAKey = "   ................Press any key to continue\n";
const std::string kTryAgain =
    " Press any key,\ncheck printer, and try again.\n<< Press ESCAPE to abort print >>\n";

std::string not_in_directory(const std::string& name) {
    return "   File " + name + " not in current directory\n" + kPressAKey;
}

struct PrintJob : PrintShop {
    // The forms that one copy at least begins.
    std::string forms_printed() {
        const std::string paper = print_copy();
        std::string forms;
        // The blank that ends a title matters: without it "SCHEDULE E" would also be found in
        // "SCHEDULE EIC". The result has the order of this table, not that of the paper.
        for (const auto& [name, title] : {std::pair{"1040", "Department of the Treasury"},
                                          {"A", "SCHEDULE A "},
                                          {"B", "SCHEDULE B "},
                                          {"C", "SCHEDULE C "},
                                          {"D", "SCHEDULE D "},
                                          {"E", "SCHEDULE E "},
                                          {"SE", "SCHEDULE SE "},
                                          {"EIC", "SCHEDULE EIC "},
                                          {"report", "DIAGNOSTICS REPORT"}}) {
            if (paper.find(title) != std::string::npos)
                forms += (forms.empty() ? "" : " ") + std::string(name);
        }
        return forms;
    }

    void when_printing(std::string_view text, const std::function<void()>& action) {
        // The text must lie within one write to be found, and the action runs again at each write
        // that has it. The hook keeps only a view of the text, so pass a literal or something else
        // that outlives the printing.
        printers.after_write = [text, action](std::string_view bytes) {
            if (bytes.find(text) != std::string_view::npos) action();
        };
    }
};

TEST_F(PrintJob, TheFirstCopyWritesTheSelectionAndTheLaterOnesKeepIt) {
    for (std::size_t slot = 0; slot < form.forms_in_use.slots.size(); ++slot) {
        form.forms_in_use.slots.at(slot).set(std::to_string(slot % 9));  // print_pass, slot 9, gets "0"
    }
    form.taxable_income.set("     40000");
    form.agi_less_deduction.set("-2.5");
    form.other_income.set("__________");
    // The first copy must replace this whole; a rest of it would spoil the comparison below.
    disk.files["sv.prt"] = "an earlier job's";
    print_copy();

    std::string expected;
    // Each digit is a two-byte number, low byte first. They do not simply follow the slots: after
    // 5 comes a 0, and only then 6.
    for (const char digit : std::string_view("01234506781234678012345678567801023040500")) {
        expected += {static_cast<char>(digit - '0'), '\0'};
    }
    // Three four-byte floating-point numbers, low byte first: 40000, -2.5, and 0 for the field
    // that holds only underscores. The length is given because the text has zero bytes in it.
    expected.append(
        "\0\x40\x1C\x47"
        "\0\0\x20\xC0"
        "\0\0\0\0",
        12);
    EXPECT_EQ(disk.files["sv.prt"], expected);

    form.forms_in_use.set(FormFlag::print_pass, true);
    // A later copy that wrote the selection again would now store 1 in place of 40000.
    form.taxable_income.set("1");
    print_copy();
    EXPECT_EQ(disk.files["sv.prt"], expected);
}

TEST_F(PrintJob, AScheduleProgramNeedsBothItsFlagAndItsRecord) {
    form.forms_in_use.set(FormFlag::schedule_c, false);
    // C has lost its flag but not its record, and E its record but not its flag, so neither bizinc
    // nor rentinc may start.
    file.schedule_e.reset();
    EXPECT_EQ(forms_printed(), "1040 A B D SE EIC report");
    EXPECT_THAT(programs.started, testing::ElementsAre("capgain.exe", "selfemp.exe"));
}

TEST_F(PrintJob, EveryProgramHasItsOwnNameAfterwardsEvenOneLeftRunning) {
    // The state that a job leaves when it stops while rentinc runs: the program still has the name
    // it is started under.
    ASSERT_EQ(disk.rename("rentinc.spn", "rentinc.exe"), platform::FileStatus::ok);
    EXPECT_EQ(forms_printed(), kAllForms);
    EXPECT_THAT(disk.list(), testing::UnorderedElementsAre("bizinc.spn", "capgain.spn", "rentinc.spn",
                                                           "selfemp.spn", "prt.tmp", "sv.prt"));
}

TEST_F(PrintJob, EscEndsThatCopyOrThatScheduleAndTheNextCopyIsWhole) {
    struct Case {
        std::string_view line, forms;
        bool keeps_print_file, keeps_selection;
    };
    // Esc in Form 1040 ends the copy and removes prt.tmp too. In Schedule C, which a program
    // prints, it ends that schedule alone, so all forms are still begun and sv.prt stays.
    for (const Case& c : {Case{"Alimony received", "1040", false, false},
                          {"PART II DIVIDEND", "1040 A B", true, false},
                          {"PART II  EXPENSES", kAllForms, true, true},
                          {"General Information", "1040 A B C D E SE EIC", true, false},
                          {"( Personal Record )", kAllForms, true, false}}) {
        SCOPED_TRACE(c.line);
        form.forms_in_use.set(FormFlag::print_pass, false);
        when_printing(c.line, [&] { keyboard.type_ahead("<Esc>"); });
        EXPECT_EQ(forms_printed(), c.forms);
        EXPECT_EQ(disk.exists("prt.tmp"), c.keeps_print_file);
        EXPECT_EQ(disk.exists("sv.prt"), c.keeps_selection);

        // A later copy must come out whole even after the rows that left no sv.prt. The hook has
        // to go first, or the same line would bring another Esc.
        form.forms_in_use.set(FormFlag::print_pass, true);
        printers.after_write = nullptr;
        EXPECT_EQ(forms_printed(), kAllForms);
    }
}

TEST_F(PrintJob, TheStopMarkerCountsOnlyAfterAScheduleProgram) {
    disk.files["killprt"] = "";
    EXPECT_EQ(forms_printed(), "1040 A B C");
    EXPECT_FALSE(disk.exists("killprt") || disk.exists("sv.prt"));

    disk.files["killprt"] = "";
    // Keeps the form but drops the records of the schedules, so no schedule program runs and
    // nothing takes the marker away.
    file = {form};
    EXPECT_EQ(forms_printed(), "1040 A B EIC report");
    EXPECT_TRUE(disk.exists("killprt"));
}

TEST_F(PrintJob, EscAtAPrinterPromptSkipsOnlyThatStep) {
    for (const char* letter : {"F", "I"}) {  // the IBM start code must not bring a prompt of its own
        form.printer_letter.set(letter);
        console.written.clear();
        printers.state = PrinterStatus::out_of_paper;
        // The first prompt gets Esc, which gives up Form 1040; the next step then finds the
        // printer not responding, and "x" lets it go on once the printer is ready.
        keyboard.then([&] { printers.state = PrinterStatus::not_responding; }).type("<Esc>");
        keyboard.then([&] { printers.state = PrinterStatus::ready; }).type("x");
        EXPECT_EQ(forms_printed(), "A B C D E SE EIC report");
        EXPECT_EQ(console.written, std::string("Printer out of paper.")
                                       .append(kTryAgain)
                                       .append("Printer not responding.")
                                       .append(kTryAgain));
    }
}

TEST_F(PrintJob, PaperThatRunsOutInMidPageCostsNoByteOrEndsTheCopy) {
    const std::string whole = print_copy();
    when_printing("Real estate taxes", [&] { printers.state = PrinterStatus::out_of_paper; });
    keyboard.then([&] { printers.state = PrinterStatus::ready; }).type("x");
    EXPECT_EQ(print_copy(), whole);

    console.written.clear();
    // The hook still stands, so the paper runs out again at the same line of Schedule A; this time
    // the copy ends there.
    keyboard.type("<Esc>");
    EXPECT_EQ(forms_printed(), "1040 A");
    EXPECT_EQ(console.written, "Printer out of paper." + kTryAgain);
}

// A program that is there, but crashed or would not start, names the schedule that the copy lacks.
TEST_F(PrintJob, ReportsAProgramThatIsMissingDiesOrWillNotStartAndGoesOn) {
    disk.files.erase("bizinc.spn");
    programs.install("rentinc.spn", [] { return RunResult::killed; });
    programs.install("selfemp.spn", [] { return RunResult::bad_format; });
    // One key for each of the three messages; print_copy() fails the test if one is left over.
    keyboard.type("xxx");
    EXPECT_EQ(forms_printed(), "1040 A B D EIC report");
    EXPECT_EQ(console.written,
              not_in_directory("bizinc.spn") +
                  "   rentinc ended abnormally: Schedule E is not in this copy\n" + kPressAKey +
                  "   selfemp could not be started: Schedule SE is not in this copy\n" + kPressAKey);
}

TEST_F(PrintJob, ReportsEachScheduleThatHasNoSelectionOnEveryCopy) {
    file.schedule_d.reset();
    file.schedule_e.reset();
    disk.files["sv.prt"] = "an earlier job's";
    // Only writes through the disk fail. print_copy() puts prt.tmp straight into `files`, so the
    // return itself is still there to print.
    disk.should_fail = [](FakeDisk::Operation operation, std::string_view) {
        return operation == FakeDisk::Operation::write;
    };
    for (const bool later_copy : {false, true}) {
        form.forms_in_use.set(FormFlag::print_pass, later_copy);
        console.written.clear();
        keyboard.type("xx");
        EXPECT_EQ(forms_printed(), "1040 A B EIC report");
        // Once for Schedule C and once for SE, whose records remain. The earlier job's file must
        // not be used in place of the selection.
        EXPECT_EQ(console.written, not_in_directory("sv.prt") + not_in_directory("sv.prt"));
    }
}

TEST_F(PrintJob, AMissingOrShortPrintFileIsAnErrorThatWaitsToBeRead) {
    const std::string whole = taxdata::encode_return_file(file);
    // Length 0 means no file at all, and has to come first, before a round puts prt.tmp on the
    // disk. The last length lacks a single byte.
    for (const std::size_t length : {std::size_t{0}, std::size_t{4'767}, whole.size() - 1}) {
        if (length > 0) disk.files["prt.tmp"] = whole.substr(0, length);
        console.written.clear();
        keyboard.type("x");
        // Not print_copy(), which would put a whole prt.tmp in place of the short one.
        run_lister(machine);
        EXPECT_EQ(console.written, "ERROR: PROBLEM OPENING PRINT FILE\n" + kPressAKey);
        EXPECT_TRUE(keyboard.is_finished());
    }
    EXPECT_EQ(printers.lpt1, "");
    EXPECT_FALSE(disk.exists("sv.prt"));
}

}  // namespace
}  // namespace lister
