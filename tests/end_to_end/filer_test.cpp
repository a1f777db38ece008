/*
 * Runs the installed filer in a folder of each test's own, types keys as a user would and compares
 * the screen, the saved files and the exit status with what is expected. The program draws in its
 * own time, so a test first waits for a text that only the finished step shows, and then looks at
 * the rest of the screen with shows() or picture(). What must outlast a run is checked by leaving
 * filer and starting it again in the same folder.
 */
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "end_to_end/installed_test.h"

namespace end_to_end {
namespace {

using testing::HasSubstr;

struct Filer : InstalledTest {
    // Empty fields gain and lose their fill as the cursor passes.
    std::string saved_without_fill(std::string_view name) {
        // Fill counts as empty here, so two files compare equal if they differ only in where the
        // cursor has been.
        std::string bytes = folder.read(name);
        std::ranges::replace(bytes, '_', '\0');
        return bytes;
    }
};

// The pictures and the figures in the README are what these keys really give.
TEST_F(Filer, TheFirstReturnOfTheReadmeComesOutAsShown) {
    std::ostringstream readme;
    readme << std::ifstream(README).rdbuf();

    TestedProgram filer = folder.start();
    filer.type("<Enter*3>Ann<Enter>Lee<Enter>123-45-6789<Enter*10>x<PgDn>x<PgDn>30000<Enter>250<Enter>");
    filer.wait_for("       250");
    // The whole picture must occur in the README, line breaks included, so one changed character
    // on the screen fails the test.
    EXPECT_THAT(readme.str(), HasSubstr(filer.screen().picture()));

    filer.type("<PgDn*4>4000<Enter><F1>").wait_for("TAX REPORT");
    EXPECT_THAT(readme.str(), HasSubstr(filer.screen().picture()));
    // 30,250 - 3,700 - 2,350 = 24,200, and the table taxes 24,225: 3,315 + 28% of 2,125.
    EXPECT_TRUE(filer.screen().shows("TOTAL TAX.................       3910"));
    // 4,000 withheld less the tax of 3,910.
    EXPECT_TRUE(filer.screen().shows("REFUND DUE................         90"));

    filer.type(" <Alt+M>sLEE<Enter>").wait_for("FILE: LEE.R93");
    leave(filer);
}

// A new return keeps the page, PgDn on the last page goes to the first, and Enter on Schedule E runs along
// a line, as the README tells a new user.
TEST_F(Filer, ANewReturnKeepsThePageAndPagesGoRound) {
    TestedProgram filer = folder.start();
    filer.type("<PgDn*6>4000<Enter>").wait_for("      4000");
    // The amount typed on this page must vanish while the page stays, which tells a new return
    // from a mere change of page.
    filer.type("<Alt+M>n").wait_until_gone("      4000");
    EXPECT_TRUE(filer.screen().shows("54  Federal income tax withheld"));
    filer.type("<PgDn>").wait_for("For year Jan1-Dec31");
    // If Enter went down instead of along the line, 200 and 300 would land on other lines and the
    // wait would be in vain.
    filer.type("<Alt+M>fe<PgDn>100<Enter>200<Enter>300<Enter>")
        .wait_for("3.        100        200        300  3.");
    filer.type("<Esc>").wait_for(kOnForm1040);
    leave(filer);
}

TEST_F(Filer, AFamilysWholeReturnIsTheSameAfterSavingLeavingAndLoading) {
    TestedProgram filer = folder.start();
    filer.type("<Down*3>Ann<Enter>Lee<Enter>123-45-6789<Enter>Bob<Enter>Lee<Enter>987-65-4321<Down*8>x<PgDn>")
        .type("x<Enter>x<Down*31>2<PgDn>12000<Enter>")
        .type("<Alt+F><Down*2>Bank<Enter>450<PgDn>Fund<Enter>500<Enter><Esc>")  // Schedule B
        .type("<Alt+M>fc<PgDn>9000<PgDn>1000<Enter><Esc>")
        .type("<Down*6>1200<Enter>x<Enter>")  // passing line 12 opens the health insurance worksheet
        .type("<Alt+M>fs<Down*3>8000<Enter><Esc>")
        .type("<Alt+M>wiy<PgDn>n<Enter>12000<Enter>8000<Down*4>500<Enter><Esc>")
        .type("<Alt+M>wd100<Enter><Esc><Alt+M>ws<Down>x<Enter><Esc>")
        .type("<Alt+M>fa<Down>900<Enter>1500<Down*3>4800<PgDn>300<Enter><Esc>")
        .type(
            "<Alt+M>fi<PgDn>Tom<Enter>Lee<Enter>1988<Down*6>Eve<Enter>Lee<Enter>1993<PgDn*2><Down*3>7435<Enter><Esc>")
        .type("<PgDn*4>1500<F1>")
        .wait_for("TAX REPORT");

    // Kept for the second run, which must show the same report from the loaded file alone.
    const std::string report = filer.screen().picture();
    // The refund follows from the others: 1,500 withheld + 608 credit - 1,533 tax = 575.
    for (const char* line : {
             "Total Income..............      20950",  // 12,000 + 450 + 500 + 8,000
             "Total Adjustments.........       1365",  // IRA 500, half of 1,130 SE tax, a quarter of 1,200
             "Deductions................       7500",  // 900 + 1,500 + 4,800 + 300
             "Taxable Income............       2685",  // 19,585 - 7,500 - 4 x 2,350
             "TOTAL TAX.................       1533",  // 403 + 1,130
             "Earned Income Credit......        608",  // 484, and 124 for the baby
             "REFUND DUE................        575",
         }) {
        EXPECT_THAT(report, HasSubstr(line));
    }
    filer.type(" <Alt+H>").wait_for("Page 17 of 18");
    filer.type("<Esc><Alt+M>sLEE<Enter>").wait_for("FILE: LEE.R93");
    leave(filer);
    const std::string saved = saved_without_fill("LEE.R93");
    EXPECT_EQ(std::filesystem::status(folder.path() / "LEE.R93").permissions(), std::filesystem::perms(0600));

    TestedProgram again = folder.start();
    load(again);
    again.type("<PgDn*6><F1>").wait_for("TAX REPORT");
    EXPECT_EQ(again.screen().picture(), report);
    // The name exists by now, so saving asks first, and y agrees.
    again.type(" <Alt+M>sLEE<Enter>y");
    leave(again);
    EXPECT_EQ(saved_without_fill("LEE.R93"), saved);
}

TEST_F(Filer, EveryEntryOfTheHelpMenuHasItsFile) {
    TestedProgram filer = folder.start();
    filer.type("<Alt+H>");
    for (const char* hot_key : {"a", "p", "c", "w", "t", "f", "i", "e"}) {
        // Every entry opens with the same words. Without waiting for them to go, the next wait
        // could be met by the page before. Esc leads back to the menu, which therefore is opened
        // only once.
        filer.type(hot_key).wait_for("Page 1 of").type("<Esc>").wait_until_gone("Page 1 of");
    }
}

TEST_F(Filer, AKeyThatItDoesNotKnowAnswersPressAnyKeyAndTypingAfterItCounts) {
    TestedProgram filer = folder.start();
    filer.type("<F1>").wait_for("PRESS ANY KEY").type("<Unknown>").wait_until_gone("PRESS ANY KEY");
    // ESC ] opens an operating system command, whose text may be of any length. The name typed
    // after it must still arrive as typing and not be swallowed as part of that command.
    filer.type("<Enter*3>").send("\x1b]").type("Ann").wait_for("First name & initial  Ann");
}

TEST_F(Filer, ASecondOneInTheFolderTouchesNothingAndTheLockDiesWithTheFirst) {
    TestedProgram first = folder.start();
    // Opening and leaving Schedule D puts schd.x in the folder, and the file then shows whether
    // another start has tidied up.
    first.type("<Alt+M>fd<Esc><F1>").wait_for("TAX REPORT");

    TestedProgram second = folder.start();
    EXPECT_EQ(second.wait_for_exit(), 1);
    const std::string held = std::filesystem::canonical(folder.path()).string();
    // Taking the errors also keeps them from failing the test, as text on standard error otherwise
    // does.
    EXPECT_EQ(second.take_errors(), "filer: " + held + " is in use by another filer\n");
    EXPECT_EQ(second.output(), "");
    // A start that gets the folder deletes this file, as the end of the test shows. It is still
    // here, so the second filer gave up before it tidied anything.
    EXPECT_TRUE(folder.has("schd.x"));

    // SIGKILL leaves the first no chance to release its lock, so the next start succeeds only if
    // the lock ends with the process.
    first.signal(SIGKILL).wait_for_exit();
    folder.start().wait_for(kOnForm1040);
    EXPECT_FALSE(folder.has("schd.x"));
}

}  // namespace
}  // namespace end_to_end
