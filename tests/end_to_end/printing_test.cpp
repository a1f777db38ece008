/*
 * Prints returns to a file that stands for the printer, lpt1.prn or lpt2.prn, and compares the
 * paper with the expected copy. start_job() asks for a set of copies and may send keys ahead,
 * which printing reads one by one. finish_job() waits for the form, takes the paper and deletes
 * the file, so that every job starts on an empty printer. Faults are staged in the folder itself,
 * by replacing a schedule program or the printer's file. The last test follows one sum through the
 * report, the saved return and the paper.
 */
#include <sys/stat.h>

#include <sstream>

#include "end_to_end/installed_test.h"
#include "lister/paper.h"
#include "support/sample_returns.h"

namespace end_to_end {
namespace {

namespace fs = std::filesystem;
using lister::Family;
using testing::HasSubstr;

int count(std::string_view text, std::string_view part) {
    int found = 0;
    for (auto at = text.find(part); at != text.npos; at = text.find(part, at + 1)) ++found;
    return found;
}

// A line of a report or a form: the label and the amount in the 10 columns after a blank.
std::string line(std::string_view label, int dollars) {
    // For 565 the label is followed by the blank, seven more blanks and the number.
    return std::string(label) + " " + toolkit::right_justify10(std::to_string(dollars));
}

// An amount as a printed form shows it, in 10 underlined columns; 0 is a blank line.
std::string on_paper(int dollars) {
    // 728 becomes seven underscores and the number, and 0 becomes ten underscores.
    const std::string text = dollars == 0 ? "" : std::to_string(dollars);
    return std::string(10 - text.size(), '_') + text;
}

// Without the names of the control strings, in which the copies and the printers differ.
std::string words_of(const std::string& paper) {
    std::string words;
    std::istringstream lines(paper);
    // Each line is cut at its first " {", and a line without one is kept whole.
    for (std::string line; std::getline(lines, line);) words += line.substr(0, line.find(" {")) + '\n';
    return words.erase(words.find_last_not_of('\n'));
}

struct Printing : InstalledTest {
    // The members are built before this body runs, so filer is already up when the return is
    // written. load() then opens it from the list, and the last keys choose the Epson family on
    // the first port, which finish_job() takes as its defaults.
    Printing() {
        put_return("ALVAREZ.R93", testing_support::every_schedule_return());
        load(filer);
        filer.type("<Alt+M>tf<Enter>1<Enter>");
    }

    // Printing takes one waiting key after each string, so keys given here reach it at known places.
    void start_job(const std::string& set, const std::string& keys_ahead = "") {
        // The keys go out together with the Enter that starts the printing, so they are waiting
        // before the first string is sent.
        filer.type("<Alt+M>p" + set + "<Enter>").wait_for("TURN ON PRINTER").type("<Enter>" + keys_ahead);
    }

    std::string finish_job(Family family = Family::epson, const char* port = "lpt1.prn") {
        filer.wait_for(kOnForm1040);
        expect_programs_put_away();
        std::string paper = lister::on_paper(folder.read(port), family);
        fs::remove(folder.path() / port);
        return paper;
    }

    TestedProgram filer = folder.start();
    const std::string whole_copy = words_of(lister::expected_copy());
};

TEST_F(Printing, TheOfferedSetGivesThreeWholeCopiesOnEveryPrinter) {
    // Compared again after the last job, since printing must not leave the schedules' files
    // changed.
    const std::string schedules = folder.read("schd.x") + folder.read("sche.x");
    const std::tuple<std::string, Family, const char*> printers[] = {
        {"i<Enter>1", Family::ibm, "lpt1.prn"},
        {"f<Enter>1", Family::epson, "lpt1.prn"},
        {"h<Enter>2", Family::hp, "lpt2.prn"},
    };
    for (const auto& [answers, family, port] : printers) {
        filer.type("<Alt+M>t" + answers + "<Enter>");
        // No number is typed, so Enter accepts the set that the program offers.
        start_job("");
        const std::string paper = finish_job(family, port);
        EXPECT_EQ(count(words_of(paper) + '\n', whole_copy), 3) << answers;
        // The IBM copies each begin with this string, hence 3, and the other families do without
        // it.
        EXPECT_EQ(count(paper, "{start}"), family == Family::ibm ? 3 : 0);
        EXPECT_EQ(count(paper, "{letter quality} {CR} {condensed}"), family == Family::hp ? 0 : 1);
    }
    EXPECT_EQ(folder.read("schd.x") + folder.read("sche.x"), schedules);
}

TEST_F(Printing, OtherSetsGiveTheirCopiesInTheirQuality) {
    // The set, the copies it gives, and how many of them are in letter quality: set 12 gives four
    // copies, three of them so.
    for (const auto& [set, copies, letter_quality] : {std::tuple{"1", 1, 0}, {"5", 2, 2}, {"12", 4, 3}}) {
        start_job(set);
        const std::string paper = finish_job();
        EXPECT_EQ(count(paper, "DIAGNOSTICS REPORT"), copies) << set;
        EXPECT_EQ(count(paper, "{letter quality} {CR} {condensed}"), letter_quality) << set;
    }
}

TEST_F(Printing, EscStopsOneCopyAndTheNextIsWhole) {
    // The first Esc comes after fourteen strings and stops the first copy. The keys after it fall
    // into the second copy, where an Esc too many would show as a missing part.
    start_job("2", "<Down*14><Esc><Down*2><Esc>");  // one of the two follows a line rather than its end
    const std::string words = words_of(finish_job());
    // Both copies began, but only the second got as far as the diagnostics.
    EXPECT_EQ(count(words, "Department of the Treasury"), 2);
    EXPECT_EQ(count(words, "DIAGNOSTICS REPORT"), 1);
    EXPECT_THAT(words, testing::EndsWith(whole_copy));
}

TEST_F(Printing, ASpacePausesUntilTheNextKeyEvenIfThatIsEsc) {
    start_job("1", "<Down*14> ");
    // Once the keys are read, the blank has taken effect, and the file can be examined while
    // printing stands still.
    filer.wait_until_keys_are_read().wait_for("PRINTING File");
    // Without a form feed the first page is not finished, so the job did pause early.
    EXPECT_EQ(count(folder.read("lpt1.prn"), "\f"), 0);
    // Each Esc ends a pause and each blank starts another. Had one Esc been taken as a stop, the
    // copy would not be whole.
    filer.type("<Esc> <Esc> <Esc>");
    EXPECT_EQ(words_of(finish_job()), whole_copy);
}

TEST_F(Printing, TheStopMarkerEndsTheCopyAfterAScheduleProgram) {
    folder.write("killprt", "");
    start_job("1");
    const std::string paper = finish_job();
    EXPECT_THAT(paper, HasSubstr("SCHEDULE C"));
    EXPECT_EQ(count(paper, "SCHEDULE D"), 0);
    // The marker is used up, or it would stop the next job too.
    EXPECT_FALSE(folder.has("killprt"));
}

TEST_F(Printing, AScheduleProgramThatCrashesIsToldAsACrashAndTheCopyGoesOn) {
    // Ends by a signal instead of an exit status, as a program that crashes does.
    folder.write("capgain.spn", "#!/bin/sh\nkill -SEGV $$\n");
    start_job("1");
    filer.wait_for("capgain ended abnormally: Schedule D is not in this copy").type(" ");
    const std::string paper = finish_job();
    EXPECT_EQ(count(paper, "SCHEDULE D"), 0);
    EXPECT_THAT(paper, HasSubstr("SCHEDULE E"));
}

// Names that differ from the programs' own only by a trailing blank belong to someone else.
TEST_F(Printing, ALookAlikeOfAProgramsFileIsNeitherRunNorWritten) {
    // The script prints nothing. If it ran in place of the real program, the copy would lack a
    // schedule and differ from the whole one.
    folder.write("selfemp.exe ", "#!/bin/sh\n");
    fs::permissions(folder.path() / "selfemp.exe ", fs::perms::owner_all);
    folder.write("prt.tmp ", "mine");
    start_job("1");
    EXPECT_EQ(words_of(finish_job()), whole_copy);
    EXPECT_EQ(folder.read("selfemp.exe "), "#!/bin/sh\n");
    EXPECT_EQ(folder.read("prt.tmp "), "mine");
}

TEST_F(Printing, AFullOrMissingPrinterIsReportedUntilItIsPutRight) {
    const fs::path port = folder.path() / "lpt1.prn";
    // Every write to /dev/full fails as if the disk had no space left.
    fs::create_symlink("/dev/full", port);
    start_job("1");
    filer.wait_for("Printer out of paper.");

    fs::remove(port);
    // Nobody reads from this FIFO, so simply opening it for writing would hang. The program has to
    // report it instead.
    ASSERT_EQ(::mkfifo(port.c_str(), 0600), 0);
    filer.type(" ").wait_for("Printer not responding.");

    // With the name free again, the job makes an ordinary file, and the failed attempts must have
    // cost the copy nothing.
    fs::remove(port);
    filer.type(" ");
    EXPECT_EQ(words_of(finish_job()), whole_copy);
}

TEST_F(Printing, APrinterThatFailsInMidCopyIsReportedOverThePrintingBox) {
    const fs::path port = folder.path() / "lpt1.prn";
    // The blank holds the job after some strings, so the printer can be exchanged while nothing is
    // being written.
    start_job("1", "<Down*14> ");
    filer.wait_until_keys_are_read();
    // The part printed so far is kept aside. Filer notices the exchange only if it opens the port
    // by name again, as a file kept open would still lead to the old paper.
    fs::rename(port, folder.path() / "paper");
    fs::create_symlink("/dev/full", port);
    filer.type("<Down>").wait_for("Printer out of paper. Press any key,");

    // Replaces the link, and printing goes on at the end of the same paper. A string lost or sent
    // twice at the break would show in the comparison.
    fs::rename(folder.path() / "paper", port);
    filer.type("<Down>");
    EXPECT_EQ(words_of(finish_job()), whole_copy);
}

TEST_F(Printing, TheCalculatorPrintsItsTapeAndItsResultCanBePasted) {
    filer.type("<Alt+M>n<PgDn*2><Alt+C>y<Enter>Pay<Enter*3>").wait_for("TURN ON YOUR PRINTER");
    filer.type(" ").wait_for("Precision").type("1250.25<Enter><Enter>").wait_for("TOTAL     1250.25");
    // 1,250.25 x 12 = 15,003.00, which the form takes as whole dollars.
    filer.type("12<Enter>*<Enter>").wait_for("TOTAL    15003.00").type("<Esc>").wait_until_gone("Precision");
    filer.type("<Alt+P><Enter>").wait_for("etc...................................?      15003");
    EXPECT_THAT(folder.read("lpt1.prn"), testing::EndsWith("     15003.00   subtotal\r\n\r\n\r\n\f"));

    filer.type("<Alt+M>fe<Alt+C><Enter>6<Enter><Enter>7<Enter>*<Enter>").wait_for("TOTAL       42.00");
}

// One person's self-employment earnings are taxed on their sum, whichever lines of Sections A and B of
// Schedule SE they are typed on: on the report, in the saved file and on paper, where Section B's line
// shows the sum. There is no other income.
TEST_F(Printing, SectionBOfScheduleSETaxesTheSumOfBothSectionsEverywhere) {
    // The lines are those of Section B, except line25, which is half the tax on Form 1040. A 0
    // stands for a blank line.
    struct Case {
        const char* section_a;  // keys from the name to the line of the profit, and the profit
        const char* section_b;  // the same from the name on Section B
        int line1, line2, line3, line15, line25;
    };
    // In the third case a loss on Section B lowers the sum: 10,000 - 2,000 = 8,000, taxed at 916 +
    // 214 = 1,130, and half of that is 565. Half of 1,455 is rounded up to 728.
    for (const auto& [a_keys, b_keys, line1, line2, line3, line15, line25] : {
             // 10,300 x .9235 = 9,512; 1,179 + 276. 8,000: 916 + 214. 15,000 x .9235 = 13,853; 1,718 + 402.
             Case{"<Down*3>10000", "<Down*4>300", 0, 10'300, 10'300, 1'455, 728},
             {"<Down*2>10000", "<Down*3>300", 10'300, 0, 10'300, 1'455, 728},
             {"<Down*3>10000", "<Down*4>-2000", 0, 8'000, 8'000, 1'130, 565},
             {"<Down*3>10000", "<Down*4>5000", 0, 15'000, 15'000, 2'120, 1'060},
         }) {
        // A new return for each case, so that no amount is carried over from the one before.
        filer.type("<Alt+M>n").wait_for("NEW.R93");
        filer.type(std::string("<Alt+M>fs") + a_keys + "<Enter><PgDn*2>" + b_keys + "<Enter>");
        filer.wait_for("was added to Section B").type(" <Esc>").wait_for(kOnForm1040);
        filer.type("<F1>").wait_for("TAX REPORT");
        // With no other income the self-employment tax is the whole tax, and half of it the only
        // adjustment.
        EXPECT_TRUE(filer.screen().shows(line("TOTAL TAX.................", line15))) << line15;
        EXPECT_TRUE(filer.screen().shows(line("Total Adjustments.........", line25))) << line25;
        filer.type(" <Alt+M>sSUM<Enter>").wait_for("SUM.R93");

        const taxdata::ReturnFile saved = taxdata::read_return_file(disk, "SUM.R93").value();
        const taxdata::ScheduleSERecord& se = saved.schedule_se.value();
        EXPECT_EQ(toolkit::read_amount(se.long_farm_profit), line1);
        EXPECT_EQ(toolkit::read_amount(se.long_nonfarm_profit), line2);
        EXPECT_EQ(toolkit::read_amount(se.long_line3), line3);
        EXPECT_EQ(toolkit::read_amount(se.long_se_tax), line15);
        EXPECT_EQ(toolkit::read_amount(saved.form.half_se_tax), line25);
        EXPECT_EQ(toolkit::read_amount(saved.form.se_tax_total), line15);

        start_job("1");
        const std::string paper = finish_job();
        EXPECT_THAT(paper,
                    HasSubstr("(Skip if electing farm optional method).......... 1." + on_paper(line1)));
        EXPECT_THAT(paper, HasSubstr("(other than farming)                     2." + on_paper(line2)));
        EXPECT_THAT(paper, HasSubstr("Add lines 1 and 2.......................................... 3." +
                                     on_paper(line3)));
        EXPECT_THAT(paper, HasSubstr("To form 1040, ln 47.... 15." + on_paper(line15)));
        EXPECT_THAT(paper, HasSubstr("|_25__|__" + on_paper(line25) + "|/////|"));
        EXPECT_THAT(paper, HasSubstr("Also see line 25.................. |_47__|__" + on_paper(line15)));
        // The next case saves under the same name, and an existing file would bring up a question
        // that these keys do not answer.
        fs::remove(folder.path() / "SUM.R93");
    }
}

}  // namespace
}  // namespace end_to_end
