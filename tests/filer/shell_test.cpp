#include "filer/filer_test.h"
#include "support/sample_returns.h"
#include "toolkit/text/field_text.h"

namespace filer {
namespace {

using Shell = FilerTest;

// A help file whose pages each say which they are.
std::string numbered_help(const std::string& name) {
    std::string file("\x0c\0\1\0", 4);
    for (int topic = 1; topic <= 18; ++topic) {
        file += (name + " #" + std::to_string(topic) + ".").append(12, ' ').substr(0, 12);
    }
    return file;
}

TEST_F(Shell, PagesGoRoundForwardsAndStopAtTheFirstBackwards) {
    type("<Down><PgUp>");
    see_cursor_at("For year Jan1-Dec31");
    for (const char* first_stop :
         {"6a [", "7   Wages", "18  Rents", "DEDUCTIONS", "47  Self", "54  Federal", "For year"}) {
        type("<PgDn>");
        see_cursor_at(first_stop);
    }
    type("<PgDn*3><Up>");
    see_cursor_at("7   Wages");
    run();
}

TEST_F(Shell, TheExitQuestionComesBackToTheFieldAndTheFilesOfARunNeverOutliveIt) {
    // Schedules, and the whole return that a hand-off or a print left when it was killed.
    const std::map<std::string, std::string> kept = {
        {"KEPT.R93", ""}, {"PRT.R93", ""}, {"SUPPEDIT.R93", ""}, {"lpt1.prn", ""}, {"moxtel", ""}};
    disk.files = kept;
    for (const char* name : {"schd.x", "SCHE.X", "schf.x", "suppedit.tmp", "PRT.TMP", "Sv.Prt"}) {
        disk.files[name] = "";
    }
    type("<Down*3>Ann<Esc>");
    see("EXIT TO DOS<Y/N>?");
    type("n");
    see_cursor_at("First name & initial  Ann");
    then([&] {
        EXPECT_EQ(disk.files, kept);
        for (const char* name : {"SCHD.X", "SUPPEDIT.TMP", "prt.tmp", "sv.prt"}) disk.files[name] = "";
    });
    type("<Esc><Esc>");
    EXPECT_EQ(run_filer(machine), 27);
    EXPECT_EQ(disk.files, kept);
    EXPECT_EQ(video.picture(), "\n");
}

// A run killed during a hand-off or a print leaves its programs under their running names, and a write that
// it cut short leaves new bytes under a temporary name. The next start puts the programs back, and sweeps
// up what the run wrote and no more: a name that only looks like one of them belongs to someone else.
TEST_F(Shell, TheStartPutsBackTheProgramsOfAKilledRunAndTakesNoFileThatItDidNotWrite) {
    // clang-format off
    disk.files = {
        {"suppedit.exe", "old editor"}, {"suppedit.chd", "editor"},  // ./run put a new one beside it
        {"lister.exe", "lister"},
        {"BIZINC.EXE", "bizinc"},
        {"selfemp.exe", "old selfemp"}, {"SELFEMP.SPN", "selfemp"},
        {"LEE.R93.being-written", "new"}, {"MOXTEL.being-written", "new"}, {"SV.PRT.being-written", "new"},
        {"LEE.R93", "saved"}, {"moxtel", "settings"},
        {"notes.being-written", "mine"}, {"NOTES.being-written", "mine"}, {"lee.r93.being-written", "mine"},
        {"prt.tmp ", "mine"},
        {"LISTER.EXE ", "planted"}, {"selfemp.exe ", "planted"}, {"bizinc.spn ", "planted"},  // look-alikes
    };
    const std::map<std::string, std::string> after = {
        {"suppedit.chd", "editor"},
        {"lister.chd", "lister"},
        {"bizinc.spn", "bizinc"},
        {"SELFEMP.SPN", "selfemp"},
        {"LEE.R93", "saved"}, {"moxtel", "settings"},
        {"notes.being-written", "mine"}, {"NOTES.being-written", "mine"}, {"lee.r93.being-written", "mine"},
        {"prt.tmp ", "mine"},
        {"LISTER.EXE ", "planted"}, {"selfemp.exe ", "planted"}, {"bizinc.spn ", "planted"},
    };
    // clang-format on
    type("<Esc>");
    see("EXIT TO DOS<Y/N>?");
    then([&] { EXPECT_EQ(disk.files, after); });
    type("y");
    EXPECT_EQ(run_filer(machine), 27);
}

TEST_F(Shell, TheReportShowsTheTaxAtOnce) {
    type("<Down*15>x<PgDn>x<PgDn>30000<PgDn*4>4000<Enter>");
    see("YOU HAVE A REFUND DUE YOU FOR............        160");
    type("<F1>");
    then([&] {
        EXPECT_EQ(video.picture(), R"(PAYMENTS
        1993 FEDERAL INCOME TAX REPORT             SCHEDULE A DEDUCTIONS

 Total Income..............      30000   Allowable medical........          0
 Total Adjustments.........          0   Taxes paid...............          0
 Adjusted Gross Income.....      30000   Interest paid............          0
 Deductions................       3700   Charitable contributions.          0
 Exemption Amount..........       2350   Casualty, theft deduction          0
 Taxable Income............      23950   Moving expenses..........          0
 Exempt Interest Income....          0   Allowable job expenses...          0
 Taxable Amount SS.........          0   Misc itemized deductions.          0

 INCOME TAX................       3840   Total Itemized Deductions          0
 Total Tax Before Credits..       3840   Deductions reduced by....          0
 Nonrefundable Credits.....          0   Your Standard Deduction..       3700
 TOTAL TAX.................       3840   Exemption reduced by.....          0
 Total Payments............       4000
 Earned Income Credit......          0
 Capital gain amt at 28%...                        SCHEDULE B REPORT

 AMOUNT OWED...............          0   Taxable Interest Income..          0
 REFUND DUE................        160   Taxable Dividend Income..          0
┌──────────────────────────────────────────────────────────────────────────────┐
│         <<                PRESS ANY KEY TO EXIT                >>            │
└──────────────────────────────────────────────────────────────────────────────┘
)");
    });
    type("<Down>");
    see_cursor_at("(If any is from form 1099");
    run();
}

TEST_F(Shell, TheReportsScheduleBFiguresAreTheTaxableOnes) {
    taxdata::ReturnFile contents;
    taxdata::Form1040Record& form = contents.form;
    form.schb_interest_rows[0].amount.set("500");
    form.schb_interest_rows[1].amount.set("300");
    form.schb_excludable_interest.set("200");
    form.schb_dividend_rows[0].amount.set("700");
    form.schb_dividend_rows[1].amount.set("400");
    form.schb_capital_gain_distributions.set("150");
    form.schb_nontaxable_distributions.set("50");
    start_with(contents);
    type("<F1>");
    see("Taxable Interest Income..        600");  // line 4: 800 less 200 excluded
    see("Taxable Dividend Income..        900");  // line 10: 1,100 less 200 of distributions
    run(" ");
}

// Whatever key leaves a refused entry, the return, the report and the saved file hold what the field held
// before, and the page shows that. Esc takes an entry as Enter does.
TEST_F(Shell, ARefusedEntryNeverCounts) {
    type("<Down*15>x<PgDn>x<Down>x<PgDn>");
    see("Can't claim exemption for spouse");
    // A page there and back comes back to the refused line, which holds what it held.
    type(" <PgUp>");
    see_cursor_at(" b [");
    then([&] { EXPECT_EQ(video.line(4), " b [   ] Spouse"); });
    type("<PgDn>30000<Down*5>1,250<PgDn>");
    see("Not a valid number.");
    type(" <PgUp>");
    see_cursor_at("11  Alimony received");
    see_no("1,250");
    type("<F1>");
    see("Exemption Amount..........       2350");
    see("INCOME TAX................       3840");
    type(" <Up>100.5<Esc>");
    see("EXIT TO DOS<Y/N>?");
    see("10  Taxable refunds of state & local income taxes................?        101");
    type("n");
    save_as("REFUSED");
    run();
    const taxdata::Form1040Record form = saved("REFUSED").form;
    EXPECT_TRUE(toolkit::is_unfilled(form.exempt_spouse.text()));
    EXPECT_EQ(form.alimony_received.text(), "__________");
    EXPECT_EQ(form.state_refunds.text(), "       101");
}

TEST_F(Shell, LeavingLine56WithoutACreditPointsToScheduleEic) {
    // Head of household with a child and wages of 15,000.
    type("<Down*18>x<PgDn><Down*32>1<Enter><PgDn>15000<Enter><PgDn*4><Down*3><Enter>");
    see("The facts on your return indicate");
    type(" ");
    see_cursor_at("57  Amount paid");
    // Alt+F goes where the notice points, without it.
    type("<Up><Alt+F>");
    see("GENERAL INFORMATION");
    run("<Esc>");
}

TEST_F(Shell, TheReportsRefundIsWhatIsLeftAfterThePartAppliedToNextYear) {
    // 4,000 withheld on a tax of 3,840 overpays 160.
    for (auto [applied, refund] :
         {std::pair{"", "       160"}, {"50", "       110"}, {"500", "         0"}}) {
        type("<Down*15>x<PgDn>x<PgDn>30000<PgDn*4>4000<Enter><Down*10>");
        type(std::string(applied) + "<Enter><F1>");
        see(std::string("REFUND DUE................ ") + refund);
        type(" <Alt+M>n<PgDn>");  // a new return, from its first field
    }
    run();
}

TEST_F(Shell, AltFOpensTheFormOfTheLineAndComesBackToIt) {
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"<PgDn*2><Down>", "8a  Taxable", "PART I  INTEREST INCOME", "FORM: Sch B"},
        {"<Down*2>", "9   Dividend", "PART II DIVIDEND INCOME", "FORM: Sch B"},
        {"<Down*3>", "12  Business", "PROFIT (OR LOSS) FROM BUSINESS", "FORM: SCH-C"},
        {"<PgDn><Down*6>", "24a Your IRA", "Were you under 70 1/2", "FORM: 1040"},
        {"<PgDn>", "DEDUCTIONS", "ITEMIZED DEDUCTIONS", "FORM: Sch A"},
        {"<PgDn>", "47  Self", "SHORT SCHEDULE SE", "FORM: Sch SE"},
        {"<PgDn><Down*3>", "56  Earned", "GENERAL INFORMATION", "FORM: EIC"},
    };
    for (const auto& [keys, line, title, status] : cases) {
        type(keys);
        type("<Alt+F>");
        see(title);
        see(status);
        type("<Esc>");
        see_cursor_at(line);
        see("FORM: 1040");
    }
    run();
}

TEST_F(Shell, AfterARefusalFormsHelpAndPastingAnswerForTheRefusedLine) {
    disk.files["ln1040.hlp"] = numbered_help("1040");
    type("<PgDn*2><Alt+C><Enter>250<Enter><Enter><Esc><Down>$5<Alt+F> ");
    see("PART I  INTEREST INCOME");
    type("<Esc><Alt+H> ");
    see("1040 #2.");
    type("<Esc><Alt+P> <Enter>");
    see("ALT F for Sch B)......?        250");
    run();
}

TEST_F(Shell, TheCalculatorComesBackToARefusedSumSoThatPastingSparesTheLineAbove) {
    type("<PgDn*2><Down*4>900<Enter>200+50<Alt+C> <Enter>250<Enter><Enter><Esc><Alt+P> <Enter>");
    see("local income taxes................?        900");
    see("Alimony received.............................................?        250");
    run();
}

// Lines 7 and 8b hold 30,000 and 500, for the tests of a refusal on line 8b.
taxdata::ReturnFile wages_and_exempt_interest() {
    taxdata::ReturnFile contents;
    contents.form.wages.set("     30000");
    contents.form.tax_exempt_interest.set("       500");
    return contents;
}

// After "1,250" is refused on line 8b, every way of leaving the line and coming back finds it holding 500,
// with the cursor on it, so that the 600 typed next lands there.
TEST_F(Shell, WhatIsTypedAfterARefusalLandsOnTheRefusedLine) {
    start_with(wages_and_exempt_interest());
    const std::pair<const char*, const char*> ways_back[] = {
        {"<F1>", " "},                // the report
        {"<Esc>", "n"},               // the exit question, answered No
        {"<Alt+M>", "<Esc>"},         // the menu
        {"<Alt+M>", "fb<Esc>"},       // Schedule B and back
        {"<Alt+M>", "wd<Esc>"},       // a worksheet
        {"<Alt+H>", "<Esc>"},         // the help menu
        {"<Alt+C>", "<Enter><Esc>"},  // the calculator, without a tape
        {"<Alt+F>", ""},              // no form for the line
        {"<Enter>", ""},              // the cursor stays
        {"<Down>", ""},
        {"<PgDn>", "<PgUp>"},  // a page there and back
        {"<PgUp>", "<PgDn>"},
    };
    type("<PgDn*2><Down*2>");
    for (const auto& [refused_at, back] : ways_back) {
        type(std::string("1,250") + refused_at);
        see("Not a valid number.");
        type(std::string(" ") + back);
        see_cursor_at(" b  Tax-exempt interest income");
        if (std::string_view(refused_at) == "<Enter>" || std::string_view(refused_at) == "<Down>") {
            see(" b  Tax-exempt interest income.......................? 1,250");
        } else {
            see(" b  Tax-exempt interest income.......................?        500");
        }
        type("<Del*10>600<Enter><F1>");
        see("Total Income..............      30000");
        see("Exempt Interest Income....        600");
        type(" <Up><Del*10>500<Enter><Up>");
    }
    run();
}

// On every schedule and worksheet that filer shows, a refused entry keeps the cursor for a key that means
// nothing there, which otherwise starts the page afresh (Alt+M, Alt+F without a form, Alt+H without a help),
// and for one that shows a help and closes it: what is typed next lands on the refused line.
TEST_F(Shell, AfterARefusalEveryKeyOfEveryScreenComesBackToTheRefusedLine) {
    disk.files["scha.hlp"] = numbered_help("A");
    constexpr bool kBox = true;  // "7" is refused there, and x corrects it; elsewhere "1,250" and 77
    const struct {
        const char* to_the_line;  // from Form 1040's first page
        bool box;
        const char* key;  // that leaves the refused entry
        const char* after_the_box;
        int row;
        const char* landed;  // what the row shows once the correction is typed
    } cases[] = {
        // clang-format off
        {"<Alt+M>fa<Down*2>", !kBox, "<Alt+M>", "", 10, "6  Real estate taxes ...........................................?         77"},
        {"<Alt+M>fa<Down*2>", !kBox, "<Alt+F>", "", 10, "6  Real estate taxes ...........................................?         77"},
        {"<Alt+M>fa<Down*2>", !kBox, "<Alt+H>", "<Esc>", 10, "6  Real estate taxes ...........................................?         77"},
        {"<Alt+M>fa<PgDn><Down>", !kBox, "<Alt+M>", "", 3, "14 Other than cash or check (file form 8283 if over $500) ......?         77"},
        {"<Alt+M>fb<Down*5>", !kBox, "<Alt+H>", "", 14, "Amt         77"},
        {"<Alt+M>fb<Down*5>", !kBox, "<Alt+M>", "", 14, "Amt         77"},
        {"<Alt+M>fb<PgDn><Down*3>", !kBox, "<Alt+F>", "", 12, "Amt         77"},
        {"<Alt+M>fb<PgDn*2><Down>", kBox, "<Alt+M>", "", 9, "account)?...............................[  ] [ x]"},
        {"<Alt+M>wd<Down>", !kBox, "<Alt+M>", "", 11, "Rental value of a parsonage...........................          77"},
        {"<Alt+M>wd<Down>", !kBox, "<Alt+H>", "", 11, "Rental value of a parsonage...........................          77"},
        {"<Alt+M>wd<Down*2>", !kBox, "<Alt+M>", "", 14, "convenience of your employer..........................          77"},
        {"<Alt+M>wd<Down*2>", !kBox, "<Alt+H>", "", 14, "convenience of your employer..........................          77"},
        {"<Alt+M>ws<Down>", kBox, "<Alt+F>", "", 15, "]  NO [ x"},
        {"<Alt+M>wh<Down>", kBox, "<Alt+H>", "", 21, "put an X here x"},
        {"<Alt+M>wi<Down*2>", !kBox, "<Alt+M>", "", 8, "enter that amount here.         77"},
        {"<Alt+M>wi<PgDn><Down*2>", !kBox, "<Alt+H>", "", 8, "Enter your spouse's earned income..............         77"},
        // These screens kept the cursor where it was already.
        {"<Alt+M>fc<PgDn><Down*2>", !kBox, "<Alt+M>", "", 10, " 2  Returns and allowances ..................... 2.         77"},
        {"<Alt+M>fs<Down*3>", !kBox, "<Alt+F>", "", 17, "(other than farming).................... 2.         77"},
        {"<Alt+M>fi<PgDn*2><Down*2>", !kBox, "<Alt+H>", "q", 14, "qualifying child................ 3         77"},
        // clang-format on
    };
    for (const auto& [to_the_line, box, key, after_the_box, row, landed] : cases) {
        const std::string keys = std::string(to_the_line) + key;
        type(std::string(to_the_line) + (box ? "7" : "1,250") + key);
        see(box ? "Please enter  X (or x) only." : "Not a valid number.");
        type(std::string(" ") + after_the_box);
        then([&, row = row, keys] { EXPECT_EQ(video.cursor().row, row) << keys; });
        type(box ? "x<Up>" : "77<Up>");
        then([&, row = row, landed = landed, keys] {
            EXPECT_THAT(video.line(row), testing::HasSubstr(landed)) << keys;
        });
        run("<Esc>");
    }
}

// A page turn comes back to a refused line only from the next page, and only while it stands refused;
// otherwise the page opens at its top, as always.
TEST_F(Shell, OnlyAPageThereAndBackComesBackToARefusedLine) {
    start_with(wages_and_exempt_interest());
    type("<PgDn*2><Down*2>1,250<PgDn>");
    see("Not a valid number.");
    type(" <PgDn><PgUp*2>");
    see_cursor_at("7   Wages");
    type("<Down*2>1,250<F1>");
    see("Not a valid number.");
    type("  ");
    see_cursor_at(" b  Tax-exempt interest income");
    type("<Del*10>600<Enter><PgDn><PgUp>");
    see_cursor_at("7   Wages");
    run();
}

// Up leaves a refused line for the line above it, which then takes what is typed.
TEST_F(Shell, UpFromARefusedLineGoesToTheLineAboveIt) {
    start_with(wages_and_exempt_interest());
    type("<PgDn*2><Down*2>1,250<Enter>");
    see("Not a valid number.");
    type(" <Up>");
    see("Not a valid number.");  // as the refused entry leaves
    type(" ");
    see_cursor_at("8a  Taxable interest income");
    type("400<Enter><F1>");
    see("Total Income..............      30400");
    see("Exempt Interest Income....        500");
    run(" ");
}

// A total too large for an entry is still a total: the cursor goes on from it.
TEST_F(Shell, TheCursorGoesOnFromALargeTotal) {
    type("<Alt+M>fc<PgDn>16000000<Enter*6>16000000<Enter>");
    see(" 7  GROSS INCOME (Add lines 5 and 6).......................... 7.   32000000");
    see_cursor_at(" 7  GROSS INCOME");
    type("<Enter>");
    see_cursor_at("  8 Advertising");
    type("<PgUp><Down>");
    see_cursor_at("  8 Advertising");
    type("<Esc><PgDn*2><Down*6>");
    see_cursor_at("12  Business income");
    see("32000000");
    for (const char* going_on : {"<Enter>", "<Up><Down>"}) {
        type(going_on);
        see("SELF-EMPLOYED HEALTH INSURANCE PREMIUMS");  // what a business income calls for
        type("<Esc>");
        see_cursor_at("13  Capital gain");
    }
    run();
    EXPECT_THAT(alerts, testing::Each(testing::Not(testing::HasSubstr("Not a valid number."))));
}

// Every check box of filer takes a mark and nothing else: among them the box of line 54 and box 33b, which
// took anything before, and so printed "[7]".
TEST_F(Shell, EveryCheckBoxTakesOnlyAMark) {
    const std::pair<const char*, const char*> boxes[] = {
        {"<PgDn><Down>", " b ["},  // 6b, which had the box before
        {"<PgDn*6><Down>", "(If any is from form 1099, check here"},
        {"<PgDn*4><Down*5>", "b If someone can claim you as a dependent, check here......."},
        {"<Alt+M>fc<PgDn*4><PgUp>", "32b["},
        {"<Alt+M>wd<Down*4>", "put an X here...... "},
    };
    for (const auto& [keys, label] : boxes) {
        type(std::string(keys) + "7<Enter>");
        see("Please enter  X (or x) only.");
        type(" ");
        see(std::string(label) + " 7");
        type("<Up>");
        see("Please enter  X (or x) only.");
        type(" ");
        see(std::string(label) + " _");
        run(std::string_view(keys).starts_with("<Alt+M>") ? "<Esc>" : "");
    }
}

constexpr std::string_view kNegativeEntry = "A negative number has been entered";

// A standing mistake is told when an entry brings it about, at the report and on leaving its schedule: not
// before a notice, a menu or a worksheet that has nothing to do with it.
TEST_F(Shell, AStandingMistakeIsToldWhereItComesAboutAtTheReportAndOnLeavingItsSchedule) {
    type("<Alt+M>fc<PgDn*2>-5<Enter>");
    see(std::string(kNegativeEntry));
    type(" <Enter><Alt+H>");
    see("Active keys         (program help)");
    see_no(std::string(kNegativeEntry));
    type("q<Esc>");
    see(std::string(kNegativeEntry));
    type(" <Alt+M>");
    see("Load a file");
    see_no(std::string(kNegativeEntry));
    type("fa1000<Enter>");
    see("ALLOWABLE DEDUCTION for medical");
    see_no(std::string(kNegativeEntry));
    type(" <Esc><Alt+M>wd");
    see("Disability income received");
    see_no(std::string(kNegativeEntry));
    type("<Esc>");
    see("FORM: 1040");
    see_no(std::string(kNegativeEntry));
    type("<F1>");
    see(std::string(kNegativeEntry));
    type(" ");
    see("1993 FEDERAL INCOME TAX REPORT");
    run(" ");
}

// A loaded return tells its mistakes over its own first page. With one standing and another brought about,
// the report tells the standing one only, and leaving the schedule tells both.
TEST_F(Shell, ALoadedReturnTellsOverItsOwnPageAndOneKeyTellsEachMistakeOnce) {
    taxdata::ReturnFile contents{.schedule_c = taxdata::ScheduleCRecord{}};
    contents.schedule_c->inventory_begin.set("-5");
    type("<Down*3>Ann<Enter>");
    start_with(contents);
    see(std::string(kNegativeEntry));
    see("FORM: 1040   FILE: START.R93");
    see_no("Ann");
    std::size_t told_before = 0;
    type(" <Alt+M>fc<PgDn*2>");
    then([&] { told_before = alerts.size(); });
    type("-5<F1>");
    see(std::string(kNegativeEntry));
    type(" ");
    see(std::string(kNegativeEntry));
    type(" ");
    see("1993 FEDERAL INCOME TAX REPORT");
    type(" <Esc>");
    see(std::string(kNegativeEntry));
    type(" ");
    see(std::string(kNegativeEntry));
    type(" ");
    see("FORM: 1040");
    then([&] {
        const std::vector told(alerts.begin() + static_cast<std::ptrdiff_t>(told_before), alerts.end());
        // two at the report and two on leaving the schedule, and no other box
        EXPECT_THAT(told, testing::ElementsAreArray(std::vector(4, testing::HasSubstr(kNegativeEntry))));
    });
    run();
}

// Leaving a schedule tells again only the mistakes of its own entries: Form 1040's wait for the report.
TEST_F(Shell, LeavingAScheduleDoesNotTellAMistakeOfForm1040Again) {
    constexpr std::string_view kSect179 = "now exceeds";
    taxdata::ReturnFile contents{.schedule_c = taxdata::ScheduleCRecord{}};
    testing_support::put(contents.form.schf_sect179, 20'000);
    start_with(contents);
    see(std::string(kSect179));
    type(" <Alt+M>fc<Esc>");
    see("FORM: 1040");
    see_no(std::string(kSect179));
    type("<Alt+M>fs<Esc>");
    see("FORM: 1040");
    see_no(std::string(kSect179));
    type("<F1>");
    see(std::string(kSect179));
    type(" ");
    see("1993 FEDERAL INCOME TAX REPORT");
    run(" ");
}

TEST_F(Shell, AWarningOfAnEntryLeftForTheReportIsNotRepeatedAtOnce) {
    type("<Alt+M>fc<PgDn*2>-5<F1>");
    see("A negative number has been entered");
    type(" ");
    see("1993 FEDERAL INCOME TAX REPORT");
    type(" <F1>");
    see("A negative number has been entered");
    type(" ");
    see("1993 FEDERAL INCOME TAX REPORT");
    run(" <Esc> ");
}

TEST_F(Shell, PastingNeverWipesAnEntryOrAComputedLine) {
    type("<PgDn*2>900<Alt+P>");
    see("etc...................................?        900");
    type("<Alt+C><Enter>250<Enter><Enter><Esc><Down*6><Alt+P>");
    see_cursor_at("12  Business");
    see_no("250");
    run();
}

TEST_F(Shell, HelpOpensAtTheLineOrOffersTheMenu) {
    disk.files = {{"scha.hlp", numbered_help("A")},
                  {"income.hlp", numbered_help("income")},
                  {"keys.hlp", numbered_help("keys")}};
    type("<Alt+H>i");
    see("income #1.");
    type("<Esc>");
    see("dEpendents          (general tax help)");
    type("q<Alt+M>fa<Down><Alt+H>");
    see("A #3.");
    type("<Esc><Down*4><Alt+H>");
    see("A #10.");
    type("<Esc><PgDn><Alt+H>");
    see("A #5.");
    // Gone round to the first page again, each line has the help that it had there before.
    type("<Esc><PgDn><Down*5><Alt+H>");
    see("A #10.");
    type("<Esc><Up*3><Alt+H>");
    see("A #4.");

    type("<Esc><Esc><Alt+M>fc<Down*3><Alt+H>a");
    see("keys #1.");
    type("<Esc><Alt+H>i");
    see_cursor_at("Main Business Activity");
    run("<Esc>");
}

TEST_F(Shell, AnEntryOpensItsWorksheetUntilThatIsMarked) {
    type("<PgDn*4><Down*5>x<Enter>");
    see("FORM: wrksht");
    type("<Down*4>x<Enter>");
    see_cursor_at("dual status alien");
    see("FORM: 1040");
    type("<Up><Enter>");
    see_cursor_at("dual status alien");
    type("<Alt+M>wd");
    see("Disability income received");
    run("<PgUp>");
}

// Esc is on the way out, so an entry left by it opens no worksheet before the exit question; the entry still
// calls for its worksheet when the user goes on from it.
TEST_F(Shell, AnEntryLeftByEscOpensNoWorksheet) {
    taxdata::ReturnFile separate;
    separate.form.status_separate.set("x");
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"<PgDn*4><Down*5>x", "b If someone can claim you", "Disability income received"},
        {"<PgDn*3><Down*3>8000", "21a Social security benefits", "did you live with your spouse"},
    };
    for (const auto& [keys, line, worksheet] : cases) {
        start_with(separate);
        type(std::string(keys) + "<Esc>");
        see("EXIT TO DOS<Y/N>?");
        type("n");
        see_cursor_at(line);
        see_no(worksheet);
        type("<Enter>");
        see(worksheet);
        run("<Esc>");
    }
}

TEST_F(Shell, SchedulesTurnTheirPagesEachInItsOwnWay) {
    type("<Alt+M>fc<PgDn*2><PgUp>");
    see_cursor_at("7  GROSS INCOME");
    type("<Alt+M>");
    see_cursor_at("7  GROSS INCOME");
    type("<Esc><Alt+M>fb<PgDn*2><PgUp>");
    then([&] { EXPECT_EQ(video.cursor().row, 11); });
    type("<Down*2><F1> ");
    then([&] { EXPECT_EQ(video.cursor().row, 12); });
    type("<Alt+M>");
    then([&] { EXPECT_EQ(video.cursor().row, 11); });
    run("<Esc>");
}

TEST_F(Shell, SchedulesTakeTheNameFromForm1040UnlessTheyHaveOne) {
    // Schedule EIC, opened before there was a name to take, takes it once there is one.
    type("<Alt+M>fi<Esc>");
    type("<Down*3>Ann<Enter>Lee<Enter>123456789<Alt+M>fs");
    see("Ann Lee");
    type("Bob<Esc><Alt+M>fs");
    see("Bob Lee");
    type("<Esc><Alt+M>fi");
    see("Name as on 1040 Ann Lee");
    see("SSN 123456789");
    type("<Esc><Alt+M>fc");
    see("SSN 123456789");
    run("<Esc>");
}

TEST_F(Shell, AnAmountThatTheReturnCannotCountToTheDollarIsNotAValidNumber) {
    // "12345" typed over 30,000 without Del, and two that a single real would round.
    type("<PgDn*2>30000<Enter><Up>12345<Enter>");
    see("1234530000");
    see("Not a valid number.");
    for (const char* typed : {"20000001", "-16777217"}) {
        type(std::string(" <Del*10>") + typed + "<Enter>");
        see("Not a valid number.");
    }
    type(" <Del*10>16777216<Enter>");
    see("7   Wages, salaries, tips, etc...................................?   16777216");
    see_no("Not a valid number.");
    run();
}

TEST_F(Shell, MedicalExpensesTellWhatIsAllowedAndWhatWasAdded) {
    taxdata::ReturnFile contents{.schedule_c = taxdata::ScheduleCRecord{}};
    contents.schedule_c->gross_receipts.set("20000");
    contents.form.se_health_premiums.set("2000");
    start_with(contents);
    type("<Alt+M>fa1000<Enter>");
    see("      1037");  // 1,000 + 1,500 - 7.5% of 19,500
    type(" ");
    see("      1500");
    run(" <Esc>");
}

TEST_F(Shell, TheEarnedIncomeCreditFollowsAChangeOfWages) {
    taxdata::ReturnFile contents;
    contents.form.status_head.set("x");
    contents.form.eic_children[0].first_name.set("Tom");
    contents.form.wages.set("      5000");
    contents.form.eic_wages.set("      4000");
    start_with(contents);
    type("<PgDn*2><F1>");
    see("Earned Income Credit......        745");  // passing line 7 leaves the user's own line 4
    type(" <Del*10>15000<F1>");
    see("Earned Income Credit......       1061");
    type(" <Del*10>20000<Esc>n<F1>");
    see("Earned Income Credit......        400");
    run(" ");
}

}  // namespace
}  // namespace filer
