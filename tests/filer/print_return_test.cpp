/*
 * Runs print jobs with a fake lister.chd in place of the printing program. For each copy the fake
 * reads the return from prt.tmp, adds one entry to the fixture's log, leaves sv.prt behind and
 * reports a normal end. The tests type the answers to the prompts, then compare that log and the
 * files left on the disk.
 */
#include "filer/filer_test.h"

namespace filer {
namespace {

using Operation = testing_support::FakeDisk::Operation;

struct PrintReturn : FilerTest {
    std::string copies;  // for each: the printer, N or d for its quality, and its print pass

    PrintReturn() {
        // The length is passed because a string built from the literal alone would stop at the
        // first zero byte.
        disk.files["moxtel"] = std::string("\1\0\0\0\0\0\0\0", 8);
        programs.install("lister.chd", [this] {
            const taxdata::Form1040Record form = taxdata::read_return_file(disk, "prt.tmp").value().form;
            copies.append(form.printer_letter).append(form.letter_quality.text() == "1" ? "N" : "d");
            copies.append(form.forms_in_use[taxdata::FormFlag::print_pass]).append(" ");
            disk.files["sv.prt"] = "";
            // Each copy overwrites the picture, so after a run it shows the last copy's screen.
            box = video.picture();
            return platform::RunResult::ended;
        });
    }

    // The match is exact: a leftover prt.tmp or sv.prt fails it, and so does a lister.chd left
    // under another name.
    void expect_tidy_folder() { EXPECT_THAT(disk.list(), testing::ElementsAre("lister.chd", "moxtel")); }

    std::string box;
};

TEST_F(PrintReturn, EachSetPrintsItsCopiesLetterQualityFirst) {
    // Set 12 reads as three N copies and then one d; the first copy has pass 0 and the later ones
    // pass 1.
    const std::pair<std::string, const char*> cases[] = {
        {"", "IN0 Id1 Id1 "},
        {"1", "Id0 "},
        {"2", "Id0 Id1 "},
        {"3", "Id0 Id1 Id1 "},
        {"4", "IN0 "},
        {"5", "IN0 IN1 "},
        {"6", "IN0 IN1 IN1 "},
        {"7", "Id0 Id1 Id1 Id1 "},
        {"8", "IN0 IN1 IN1 IN1 "},
        {"10", "IN0 IN1 Id1 "},
        {"11", "IN0 Id1 Id1 Id1 "},
        {"12", "IN0 IN1 IN1 Id1 "},
    };
    for (const auto& [set, expected] : cases) {
        copies.clear();
        run("<Alt+M>p" + set + "<Enter><Enter>");
        EXPECT_EQ(copies, expected) << set;
        expect_tidy_folder();
    }
    EXPECT_THAT(box, testing::HasSubstr("║            PRINTING File      NEW.R93         ║"));
    EXPECT_THAT(box, testing::HasSubstr("║              Copy number 4  of 4              ║"));
}

TEST_F(PrintReturn, AsksAgainForAnythingButTheNumberOfASetAndForAPrinterThatIsNotSetUp) {
    disk.files.erase("moxtel");
    type("<Alt+M>p");
    see("Enter the letter indicated for your printer type:");
    type("h<Enter>1<Enter>");
    const std::string_view refused[] = {"13", "0", "x", "", "+5", "-1", "5.", " 5", "5 ", "1x"};
    for (const std::string_view answer : refused) type(std::string(answer) + "<Enter>");
    see_no("Draft doesn't apply");
    run("1<Enter><Enter>");
    EXPECT_EQ(copies, "Ld0 ");
    // Ten refused answers and one more beep make 11, so the accepted answers must add none.
    EXPECT_EQ(console.beeps, std::size(refused) + 1);  // and the exit question
}

TEST_F(PrintReturn, EscAtAnyPromptPrintsNothing) {
    printers.state = platform::PrinterStatus::not_responding;
    // Three jobs: Esc at the first prompt, Esc at the second, and a third that gets past both and
    // meets the printer that does not respond.
    type("<Alt+M>p<Esc><Alt+M>p<Enter><Esc><Alt+M>p<Enter><Enter>");
    see("Printer not responding.");
    run("<Esc>");
    EXPECT_EQ(copies, "");
    expect_tidy_folder();
}

TEST_F(PrintReturn, APrintFileThatCannotBeWrittenEndsTheJobAndAStaleOneIsNotUsed) {
    taxdata::ReturnFile stale;
    stale.form.first_name.set("Somebody");
    disk.files["prt.tmp"] = taxdata::encode_return_file(stale);
    // Writes alone fail, so the stale prt.tmp could still be read, and files can still be removed
    // for the folder check at the end.
    disk.should_fail = [](Operation operation, std::string_view) { return operation == Operation::write; };
    type("<Alt+M>p<Enter><Enter>");
    see("Disk error.");
    type(" ");
    see_no("Somebody");

    type("<Alt+M>ti<Enter><Enter>");
    see("Disk error.");
    run(" ");
    EXPECT_EQ(copies, "");
    expect_tidy_folder();
}

}  // namespace
}  // namespace filer
