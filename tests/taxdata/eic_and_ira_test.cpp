// Schedule EIC and the IRA worksheet, each on a given AGI.
#include "lines.h"
#include "taxdata/filing_status.h"

namespace taxdata {
namespace {

// The incomes come in pairs around each bend: the credit reaches its top between 7,699 and 7,700,
// starts to fall between 12,199 and 12,200, and is gone at 23,050. Without a child the basic
// credit is 0 at each of them.
TEST(EicTables, RiseLevelOffAndPhaseOut) {
    struct Row {
        float income;
        int one_child, two_children, health, newborn;
    };
    for (const Row& row : {
             Row{0, 0, 0, 0, 0},
             {5'000, 930, 980, 302, 251},
             {7'699, 1'420, 1'497, 461, 384},
             {7'700, 1'434, 1'511, 465, 388},
             {12'199, 1'434, 1'511, 465, 388},
             {12'200, 1'430, 1'508, 464, 387},
             {15'000, 1'061, 1'118, 344, 287},
             {20'000, 400, 421, 130, 108},
             {23'049, 4, 3, 1, 1},
             {23'050, 0, 0, 0, 0},
         }) {
        EXPECT_EQ(eic_basic_credit(row.income, 0), 0);
        EXPECT_EQ(eic_basic_credit(row.income, 1), row.one_child);
        EXPECT_EQ(eic_basic_credit(row.income, 2), row.two_children);
        EXPECT_EQ(eic_health_credit(row.income), row.health);
        EXPECT_EQ(eic_newborn_credit(row.income), row.newborn);
    }
}

// A return that earns all three credits: 10,000 of wages lies on the level part of the tables, the
// premiums of 900 exceed the health credit of 465, and the birth year 1993 brings the newborn
// credit. Only one child counts, since the tests expect 1,434 and not the 1,511 for two.
struct ScheduleEic : testing::Test {
    Form1040Record f = filing_as(kHead);

    void SetUp() override {
        f.eic_children[0].first_name.set("___________________");
        f.eic_children[1].first_name.set("Ada");
        f.eic_children[1].birth_year.set("1993");
        put(f.eic_wages, 10'000);
        put(f.eic_health_premiums, 900);
    }

    // The form keeps its entries and results between calls, so a test can change one answer,
    // compute again and see whether old results give way.
    void compute_with_agi(int agi) {
        put(f.agi, agi);
        compute_schedule_eic(f);
    }
};

TEST_F(ScheduleEic, TheAgiMattersOnlyFrom12200) {
    // An AGI of 6,000 would give a smaller credit than the wages do, yet its lines stay 0 and the
    // wages alone decide.
    compute_with_agi(6'000);
    expect_lines({{f.eic_line10, 0}, {f.eic_line13, 0}, {f.eic_line18, 0}, {f.eic_basic_credit, 1'434}});
    expect_lines({{f.eic_payment, 1'434 + 465 + 388}});
    compute_with_agi(12'200);
    expect_lines({{f.eic_line10, 1'430}, {f.eic_line13, 464}, {f.eic_line18, 387}});
    expect_lines({{f.eic_payment, 1'430 + 464 + 387}});
    compute_with_agi(23'050);
    expect_lines({{f.eic_line8, 1'434}, {f.eic_line14, 0}, {f.eic_payment, 0}});
    EXPECT_EQ(f.forms_in_use[FormFlag::schedule_eic].text(), "0");
}

TEST_F(ScheduleEic, EachPartHasItsOwnCondition) {
    // This first run fills every part, so that the zeros expected below must replace real amounts.
    compute_with_agi(10'000);
    put(f.eic_health_premiums, 100);
    f.eic_child_care_2441.set("X");
    compute_with_agi(10'000);
    // The health credit is cut to the 100 of premiums paid, and the child care mark rules out the
    // newborn credit: 1,434 + 100 = 1,534.
    expect_lines(
        {{f.eic_line14, 465}, {f.eic_health_credit, 100}, {f.eic_line17, 0}, {f.eic_payment, 1'534}});

    put(f.eic_health_premiums, -100);
    compute_with_agi(10'000);
    expect_lines({{f.eic_health_credit, 0}, {f.eic_payment, 1'434}});

    // With the child care mark gone, the birth year 1992 alone must keep the newborn credit away.
    f.eic_health_premiums.clear();
    f.eic_child_care_2441.clear();
    f.eic_children[1].birth_year.set("1992");
    compute_with_agi(10'000);
    expect_lines({{f.eic_payment, 1'434}});

    f.status_separate.set("X");
    compute_with_agi(10'000);
    expect_lines({{f.eic_earned_income, 0}, {f.eic_line8, 0}, {f.eic_payment, 0}});
}

TEST_F(ScheduleEic, ABusinessLossDoesNotLowerTheHealthCredit) {
    put(f.schc_net_profit, -8'000);
    put(f.se_health_premiums, 900);
    compute_with_agi(15'000);
    // 344 is the table's health credit at the AGI of 15,000, although wages less the loss come to
    // only 2,000.
    expect_lines({{f.eic_line13, 344}});
}

// Fills in the answers and earnings that the worksheet needs, and leaves the AGI to the caller.
// The small "y" counts as a yes just as "Y" does.
Form1040Record ira_worksheet(StatusBox status, std::string_view covered, int own_pay, int spouse_pay) {
    Form1040Record form = filing_as(status);
    form.ira_under_70_half.set("y");
    form.ira_covered_by_plan.set(covered);
    put(form.ira_earned_income, own_pay);
    put(form.ira_spouse_earned_income, spouse_pay);
    return form;
}

// The limit is 20% of the distance to the upper AGI bound, raised to a multiple of 10 and held
// between 200 and 2,000 until the bound is reached. For a single person at 30,000, that is 20% of
// 35,000 - 30,000, or 1,000; at 34,950 the 10 that results becomes 200.
TEST(IraWorksheet, APlanPhasesTheDeductionOutInStepsOfTen) {
    struct Case {
        StatusBox status;
        int agi, most;
    };
    for (const auto [status, agi, most] : {
             Case{kSingle, 20'000, 2'000},
             {kSingle, 30'000, 1'000},
             {kHead, 31'234, 760},
             {kSingle, 28'848, 1'240},  // 1,230.40 is raised to 1,240
             {kSingle, 34'950, 200},
             {kSingle, 35'000, 0},
             {kWidow, 45'000, 1'000},
             {kSeparate, 2'500, 1'500},
         }) {
        Form1040Record f = ira_worksheet(status, "Y", 9'000, 0);
        put(f.agi, agi);
        compute_ira_deduction(f);
        expect_lines({{f.ira_max_self, most}, {f.ira_max_spousal, 0}});
    }
}

// The spousal limit falls by the same method at 22.5% from a top of 2,250: at 45,000, 5,000 below
// the joint bound, 1,125 becomes 1,130. Earnings of 1,100 then cap it at 1,100, while the own
// limit of 1,000 is low enough to stand.
TEST(IraWorksheet, ASpousalIraPhasesOutFrom2250) {
    struct Case {
        int agi, own_pay, own, spousal;
    };
    for (const auto [agi, own_pay, own, spousal] : {
             Case{39'000, 30'000, 2'000, 2'250},
             {45'000, 30'000, 1'000, 1'130},  // 1,125 raised to a step of 10
             {44'622, 30'000, 1'080, 1'220},  // 1,210.05 too
             {49'000, 30'000, 200, 230},
             {49'950, 30'000, 200, 200},
             {45'000, 1'100, 1'000, 1'100},  // no more than was earned
             {50'000, 30'000, 0, 0},
         }) {
        Form1040Record f = ira_worksheet(kJoint, "Y", own_pay, 0);
        put(f.agi, agi);
        compute_ira_deduction(f);
        expect_lines({{f.ira_max_self, own}, {f.ira_max_spouse, 0}, {f.ira_max_spousal, spousal}});
    }
}

TEST(IraWorksheet, ClaimingTheDeductionDoesNotMoveItsLimit) {
    Form1040Record f = ira_worksheet(kJoint, "Y", 9'000, 9'000);
    // The AGI is already reduced by both deductions, so the worksheet must add them back: 43,300 +
    // 1,700 = 45,000. Figured on 43,300, each limit would come out as 1,340 instead of 1,000.
    put(f.agi, 45'000 - 1'000 - 700);
    put(f.ira_deduction, 1'000);
    put(f.spouse_ira_deduction, 700);
    compute_ira_deduction(f);
    expect_lines({{f.ira_modified_agi, 45'000}, {f.ira_max_self, 1'000}, {f.ira_max_spouse, 1'000}});
}

TEST(IraWorksheet, SpousesWhoLivedApartHaveTheLimitOfASinglePerson) {
    struct Case {
        const char *together, *apart;
        int limit, most;
    };
    // With neither box marked, the low bound of 10,000 applies, as for spouses who lived together.
    for (const Case& c : {Case{"", "X", 35'000, 1'000}, {"X", "", 10'000, 0}, {"", "", 10'000, 0}}) {
        Form1040Record f = ira_worksheet(kSeparate, "Y", 9'000, 0);
        f.lived_with_spouse_yes.set(c.together);
        f.lived_with_spouse_no.set(c.apart);
        put(f.agi, 30'000);
        compute_ira_deduction(f);
        expect_lines({{f.ira_agi_limit, c.limit}, {f.ira_max_self, c.most}});
    }
}

TEST(IraWorksheet, WithoutAPlanOnlyEarningsLimitTheDeduction) {
    struct Case {
        int own_pay, spouse_pay, own, spouse, spousal;
    };
    // The spousal limit opens only when one of the two earned less than 250, hence the rows with
    // 249 and 250. It works in either direction, as the row with 0 and 900 shows.
    for (const Case& c : {Case{1'500, 3'000, 1'500, 2'000, 0},
                          {5'000, 249, 2'000, 249, 2'250},
                          {5'000, 250, 2'000, 250, 0},
                          {0, 900, 0, 900, 900},  // no more than the spouse who works earned
                          {1'000, 0, 1'000, 0, 1'000},
                          {2'100, 0, 2'000, 0, 2'100},
                          {30'000, 0, 2'000, 0, 2'250}}) {
        Form1040Record f = ira_worksheet(kJoint, "n", c.own_pay, c.spouse_pay);
        // This AGI is far above the joint bound of 50,000, so any phase-out would show as a zero
        // limit.
        put(f.agi, 90'000);
        compute_ira_deduction(f);
        expect_lines({{f.ira_max_self, c.own}, {f.ira_max_spouse, c.spouse}, {f.ira_max_spousal, c.spousal}});
        expect_lines({{f.ira_modified_agi, 0}, {f.ira_agi_limit, 0}});
    }
}

// One form goes through a full answer, a blank plan answer, a "N" on age and a blank age, and each
// run must remove what no longer applies.
TEST(IraWorksheet, ChangedAnswersLeaveNoEarlierResult) {
    Form1040Record f = ira_worksheet(kJoint, "Y", 9'000, 0);
    // The three amounts add up to the 7 expected below, so the business loss of 500 is left out
    // and not subtracted.
    put_doubling({&f.wages, &f.farm_income_total, &f.ira_other_compensation});
    put(f.business_income, -500);
    compute_ira_deduction(f);
    f.ira_covered_by_plan.set("_");
    compute_ira_deduction(f);
    expect_lines({{f.ira_compensation, 7}, {f.ira_max_self, 0}, {f.ira_max_spousal, 0}});

    f.ira_under_70_half.set("N");
    compute_ira_deduction(f);
    for (const Amount& line : {f.ira_compensation, f.ira_agi_limit, f.ira_modified_agi, f.ira_max_self,
                               f.ira_max_spouse, f.ira_max_spousal}) {
        // The text itself is compared because these lines must be blank, not show a zero.
        EXPECT_EQ(line.text(), "");
    }

    // Before the first answer the worksheet already shows the compensation from Form 1040.
    f.ira_under_70_half.set("_");
    compute_ira_deduction(f);
    expect_lines({{f.ira_compensation, 7}});
    for (const Amount& line :
         {f.ira_agi_limit, f.ira_modified_agi, f.ira_max_self, f.ira_max_spouse, f.ira_max_spousal}) {
        EXPECT_EQ(line.text(), "");
    }
}

}  // namespace
}  // namespace taxdata
