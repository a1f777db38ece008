// Whatever the user has just typed, every figure on the page is already the return's own: the report
// would change none of them.
#include "filer/filer_test.h"
#include "support/sample_returns.h"

namespace filer {
namespace {

using testing_support::put;

constexpr std::string_view kRefund = "  YOU HAVE A REFUND DUE YOU FOR............";
constexpr std::string_view kOwed = "  YOU OWE ADDITIONAL TAXES OF..............";

std::string line(std::string_view label, long long dollars) {
    return std::string(label) + " " + toolkit::right_justify10(std::to_string(dollars));
}

struct CurrentFigures : FilerTest {
    void see_nothing_left_to_figure(const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        FilerTest::see_nothing_left_to_figure("1993 FEDERAL INCOME TAX REPORT", file, line);
    }
};

// Ann Lee of the README: single, wages 30,000, interest 250 and 4,000 withheld, for a refund of 90.
taxdata::ReturnFile ann_lee() {
    taxdata::ReturnFile file;
    taxdata::Form1040Record& form = file.form;
    form.status_single.set("x");
    form.exempt_self.set("x");
    put(form.wages, 30'000);
    put(form.taxable_interest, 250);
    put(form.tax_withheld, 4'000);
    return file;
}

// The full return with more wages, interest, medical expenses and business receipts, and the figures of
// before: only a recalculation brings them level with the entries.
taxdata::ReturnFile out_of_date_return() {
    taxdata::ReturnFile file = testing_support::every_schedule_return();
    const auto add = [](toolkit::Amount& line, int dollars) {
        put(line, static_cast<long long>(toolkit::read_amount(line)) + dollars);
    };
    add(file.form.wages, 1'000);
    add(file.form.schb_interest1, 100);
    add(file.form.scha_medical, 100);
    add(file.schedule_c.value().gross_receipts, 1'000);
    return file;
}

TEST_F(CurrentFigures, EveryPageOfAFullReturnIsUpToDateAsItOpens) {
    // Loaded before each page, whose place it keeps, so that the page opens on figures out of date.
    const taxdata::ReturnFile loaded = out_of_date_return();
    for (int page = 0; page < 7; ++page) {
        start_with(loaded);
        see_nothing_left_to_figure();
        type("<PgDn>");
    }
    // The forms and worksheets menus, by hot key, and how many pages each screen has. Schedule A opens on
    // line 1, whose notices come first whatever key leaves it.
    for (const auto& [keys, pages] : {std::pair{"fa<Down>  ", 2},
                                      {"fb", 3},
                                      {"fc", 5},
                                      {"fs", 6},
                                      {"fi", 6},
                                      {"wd", 1},
                                      {"ws", 1},
                                      {"wh", 1},
                                      {"wi", 2}}) {
        start_with(loaded);
        type(std::string("<Alt+M>") + keys);
        for (int page = 0; page < pages; ++page) {
            see_nothing_left_to_figure();
            if (page + 1 < pages) type("<PgDn>");
        }
        type("<Esc>");
        see("FORM: 1040");
    }
    run();
}

TEST_F(CurrentFigures, AnEntryOnAnyPageReachesTheRefundOnTheLast) {
    // Each from the first field of the first page. The tax table taxes the middle of each $50 bracket:
    // 15% up to 22,100, then 3,315 and 28% of the rest.
    const std::tuple<const char*, std::string_view, int> cases[] = {
        {"<PgDn*2><Del*10>40000<Enter><PgDn*4>", kOwed, 2'710},  // 34,200: 6,710
        {"<PgDn><Down*32>1<Enter><PgDn*5>", kRefund, 719},       // 21,850: 3,281
        {"<PgDn*2><Down*5>1000<Enter><PgDn*4>", kOwed, 190},     // 25,200: 4,190
        {"<PgDn*3><Down*11>1000<Enter><PgDn*2>", kRefund, 370},  // 23,200: 3,630
        {"<PgDn*3><Down*6>2000<Enter><PgDn*3>", kRefund, 650},   // 22,200: 3,350
        {"<PgDn*4><Down>x<Enter><PgDn*2>", kRefund, 342},        // 23,300: 3,658
        {"<PgDn*4><Down*9>500<Enter><PgDn*2>", kRefund, 590},    // a credit of 500 on 3,910
        {"<PgDn*5><Down>100<Enter><PgDn>", kOwed, 10},           // a minimum tax of 100 on it
        {"<PgDn*6><Down*6>100<Enter>", kRefund, 190},            // 100 more paid
        {"<PgDn*6><Down*11>50<Enter>", kRefund, 40},             // 50 of the 90 kept for 1994
    };
    disk.files["START.R93"] = taxdata::encode_return_file(ann_lee());
    for (const auto& [keys, label, dollars] : cases) {
        type("<Alt+M>ls<Enter><PgUp*6>");
        type(keys);
        see(line(label, dollars));
        see_nothing_left_to_figure();
    }
    run();
}

// The notice comes before the recalculation after the entry, and shows the allowance with the entry in it.
TEST_F(CurrentFigures, TheJobExpenseNoticeCountsTheEntryThatBroughtItUp) {
    type("<PgDn*2>30000<Enter><Alt+M>fa<PgDn><Down*5>1000<Enter*6>500<Enter>");
    // 1,500 of expenses less 2% of 30,000; without the last entry, 400.
    see("ALLOWABLE DEDUCTION for most job");
    then([&] { EXPECT_EQ(video.text_at(32, 6, 10), "       900"); });
    type(" <F1>");
    see("Allowable job expenses...        900");
    run(" <Esc>");
}

TEST_F(CurrentFigures, TheIraWorksheetFollowsEachAnswer) {
    type("<Down*16>x<PgDn*2>45600<Enter><PgDn><Down*6><Alt+F>");
    see("Your compensation from your 1040 entries is....      45600");
    see_nothing_left_to_figure();
    // Covered by a plan at an AGI of 45,600: 2,000 and 2,250 shrink to 880 and 990.
    type("y<Enter><Enter><PgDn>y<Enter>45600<Enter>100<Enter>");
    see("YOUR MAXIMUM DEDUCTIBLE IRA CONTRIBUTION.................        880");
    see("SPOUSE'S MAXIMUM DEDUCTIBLE IRA CONTRIBUTION.............        100");
    see("YOUR SPOUSAL MAXIMUM DEDUCTIBLE IRA CONTRIBUTION.........        990");
    see_nothing_left_to_figure();
    run("<Esc>");
}

TEST_F(CurrentFigures, ScheduleCFiguresEachLineAsTheCursorLeavesTheOneBefore) {
    type("<PgDn*2><Down*6><Alt+F><PgDn>50000<Enter><Enter>500<Enter>");
    see("3  Subtract line 2 from line 1............................... 3.      49500");
    see("4  Cost of goods sold and/or operations (from line 40,p2).... 4.          0");
    see("7  GROSS INCOME (Add lines 5 and 6).......................... 7.      49500");
    see_nothing_left_to_figure();
    run("<Esc>");
}

TEST_F(CurrentFigures, ScheduleSEShareOutTheOptionalMethodsAtOnce) {
    // 2/3 of 1,500 takes 1,000 of the 1,600; the nonfarm method has the other 600.
    type("<PgDn*5><Alt+F><PgDn*5>1500<Enter><Down*2>1200<Enter>");
    see("  18 Subtract the amount on line 17, if any, from line 16...... 18.        600");
    see("     line 18. Include this amount on line 4b above............. 19.        600");
    see_nothing_left_to_figure();
    type("<PgUp>");
    // 1,600 of earnings: 198 of social security tax and 46 of Medicare tax.
    see("  15 SELF-EMPLOYMENT TAX. Ln 10 +ln 14. To form 1040, ln 47.... 15.        244");
    run("<Esc>");
}

TEST_F(CurrentFigures, AProfitOfSectionAShowsWhereItWentOnSectionB) {
    constexpr std::string_view kMoved = "Section A, line 2, has moved to Section B, line 2.";
    constexpr std::string_view kAdded = "Section A, line 1, was added to Section B, line 1, as one sum.";
    type("<PgDn*5><Alt+F><Down*3>10000<Enter><PgDn*2><Down*3>5000<Enter>");
    // The box tells over the page as it now is.
    see(std::string(kMoved));
    see("  2  Net profit or loss (other than farming)                     2.      10000");
    type(" <PgDn*2>");
    // 15,000 of profits: 13,853 of earnings, taxed 1,718 and 402.
    see("  15 SELF-EMPLOYMENT TAX. Ln 10 +ln 14. To form 1040, ln 47.... 15.       2120");
    type("<PgUp*4><Up*2>3000<Enter>");
    see(std::string(kAdded));
    type(" <PgDn*2>");
    see("     line 15a. (Skip if electing farm optional method).......... 1.       8000");
    see("  3  Add lines 1 and 2.......................................... 3.      18000");
    // 18,000 of profits: 16,623 of earnings, taxed 2,061 and 482.
    type("<PgDn*2>");
    see("  15 SELF-EMPLOYMENT TAX. Ln 10 +ln 14. To form 1040, ln 47.... 15.       2543");
    // Told once: the sum is what Section B holds now, so neither the report, nor leaving the schedule,
    // nor loading the return tells it again.
    type("<F1>");
    see("1993 FEDERAL INCOME TAX REPORT");
    see_no(std::string(kAdded));
    type(" <Esc>");
    see("47  Self-employment tax...........................................       2543");
    save_as("ADDED");
    type("<Alt+M>la<Enter>");
    see_no(std::string(kAdded));
    see("47  Self-employment tax...........................................       2543");
    run();
    const taxdata::ScheduleSERecord schedule = saved("ADDED").schedule_se.value();
    EXPECT_EQ(schedule.long_farm_profit.text(), toolkit::right_justify10("8000"));
    EXPECT_TRUE(toolkit::is_unfilled(schedule.short_farm_profit));
    EXPECT_EQ(schedule.long_se_tax.text(), toolkit::right_justify10("2543"));
}

TEST_F(CurrentFigures, AReturnSavedWithBothSectionsOnOneLineIsTaxedOnTheirSumAsItLoads) {
    taxdata::ReturnFile file;
    taxdata::ScheduleSERecord& schedule = file.schedule_se.emplace();
    put(schedule.short_nonfarm_profit, 10'000);
    put(schedule.long_nonfarm_profit, 300);
    start_with(file);
    see("Section A, line 2, was added to Section B, line 2, as one sum.");
    type(" <F1>");
    // 10,300 x .9235 = 9,512: 1,179 and 276.
    see("TOTAL TAX.................       1455");
    run(" ");
}

// Wages typed on Section B file it: Section A's profit joins it there, and the wages use up the ceilings
// first. Line 47 and line 25 worked by hand for a single filer.
TEST_F(CurrentFigures, WagesTypedOnSectionBTakeSectionAsProfitAlong) {
    struct Case {
        const char* name;
        int wages, profit;
        const char* section_b;  // keys from Section B's first page of earnings
        int line_47, line_25;
    };
    const Case cases[] = {
        // 9,235 of earnings: 7,600 x 12.4% and 9,235 x 2.9%.
        {"WAGES", 50'000, 10'000, "<Down*6>50000<Enter> ", 1'210, 605},
        {"TIPS", 50'000, 10'000, "<Down*7>50000<Enter> ", 1'210, 605},
        // 18,470 of earnings: 7,600 x 12.4% and 18,470 x 2.9%.
        {"BOTH", 50'000, 20'000, "<Down*6>50000<Enter> <PgDn><Down*2>50000<Enter>", 1'478, 739},
        // 55,410 of earnings, all above the social security ceiling: 35,000 x 2.9%.
        {"ABOVE", 100'000, 60'000, "<Down*6>100000<Enter> <PgDn><Down*2>100000<Enter>", 1'015, 508},
    };
    for (const Case& c : cases) {
        taxdata::ReturnFile file;
        put(file.form.wages, c.wages);
        disk.files[std::string(c.name) + "0.R93"] = taxdata::encode_return_file(file);
        type("<Alt+M>l" + std::string(c.name) + "0<Enter>");
        type("<PgUp*6><PgDn*5><Alt+F><Down*3>" + std::to_string(c.profit) + "<Enter><PgDn*3>" + c.section_b);
        type("<Esc><F1>");
        see(line("Total Adjustments.........", c.line_25));
        type(" ");
        see(line("47  Self-employment tax...........................................", c.line_47));
        save_as(c.name);
    }
    run();
    for (const Case& c : cases) {
        const taxdata::ReturnFile file = saved(c.name);
        const taxdata::ScheduleSERecord& schedule = file.schedule_se.value();
        EXPECT_EQ(schedule.long_nonfarm_profit.text(), toolkit::right_justify10(std::to_string(c.profit)));
        EXPECT_TRUE(toolkit::is_unfilled(schedule.short_nonfarm_profit)) << c.name;
        EXPECT_EQ(schedule.long_se_tax.text(), toolkit::right_justify10(std::to_string(c.line_47)));
        EXPECT_EQ(file.form.se_tax_total.text(), toolkit::right_justify10(std::to_string(c.line_47)));
        EXPECT_EQ(file.form.half_se_tax.text(), toolkit::right_justify10(std::to_string(c.line_25)));
    }
}

// A sum that the program wrote on a line is no entry of the user's, so it never holds the cursor there,
// however large: Enter and Down go on from it.
TEST_F(CurrentFigures, ASumThatTheProgramWroteDoesNotHoldTheCursor) {
    taxdata::ReturnFile file;
    taxdata::ScheduleSERecord& schedule = file.schedule_se.emplace();
    put(schedule.short_nonfarm_profit, 16'000'000);
    put(schedule.long_nonfarm_profit, 16'000'000);
    start_with(file);
    type(" <PgDn*5><Alt+F><PgDn*2><Down*4>");
    see("  2  Net profit or loss (other than farming)                     2.   32000000");
    type("<Enter>");
    see_cursor_at("  3  Add lines 1 and 2");
    type("<Up><Down>");
    see_cursor_at("  3  Add lines 1 and 2");
    see_no("Not a valid number.");
    run("<Esc>");
}

TEST_F(CurrentFigures, ScheduleEicCountsAChildOnceNamed) {
    type("<Down*18>x<PgDn><Down*32>1<Enter><PgDn>9000<Enter><PgDn*4><Down*3><Alt+F>");
    type("<PgDn>Tom<Enter><Enter>1988<Enter><PgDn*2>");
    see(" 7  Add lines 4,5,&6. EARNED INCOME........................... 7       9000");
    see("    The credit will be entered here........... 8       1434");
    see("     TABLE A. Credit will be entered here.... 10          0");
    see(" 11 Enter the smaller of lines 8 or 10. BASIC CREDIT......... 11       1434");
    see_nothing_left_to_figure();
    run("<Esc>");
}

// Head of household with one child, a small business and health insurance, near the AGI at which two
// health insurance credits take turns. The return claims the smaller, 449, for a credit of 1,883.
// A credit of 370 leaves an AGI whose benefits allow 372, and 372 one that allows 370; 370 is claimed.
taxdata::ReturnFile health_credit_at_the_turn() {
    taxdata::ReturnFile file;
    taxdata::Form1040Record& form = file.form;
    form.status_head.set("x");
    form.exempt_self.set("x");
    form.children_lived_with.set("1");
    put(form.wages, 11'564);
    put(form.social_security, 33'912);
    put(form.se_health_premiums, 1'856);
    form.eic_children[0].first_name.set("Tom");
    form.eic_children[0].birth_year.set("1988");
    put(form.eic_health_premiums, 1'856);
    put(form.eic_wages, 11'564);
    file.schedule_c.emplace();
    put(file.schedule_c->gross_receipts, 1'150);
    return file;
}

TEST_F(CurrentFigures, ScheduleEicShowsTheHealthCreditThatTheReturnClaims) {
    start_with(health_credit_at_the_turn());
    type("<Alt+M>fi");
    see_nothing_left_to_figure();
    for (int page = 1; page < 6; ++page) {
        type("<PgDn>");
        see_nothing_left_to_figure();
    }
    see(" 20 Add lines 11,16,and 19. TOTAL EARNED INCOME CREDIT....... 20       1503");
    type("<PgUp>");
    see(" 16 Enter the smaller of lines 14 or line 15.HI CREDIT....... 16        370");
    type("<Esc><PgUp*6><PgDn*6>");
    see("56  Earned income credit.........................................?       1503");
    see_nothing_left_to_figure();
    run();
}

}  // namespace
}  // namespace filer
