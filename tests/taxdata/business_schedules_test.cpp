// Schedules C and SE.
#include <tuple>

#include "lines.h"

namespace taxdata {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct ScheduleC : testing::Test {
    ScheduleCRecord c;
    Form1040Record form;

    Warnings compute() { return compute_schedule_c(c, form); }
    [[nodiscard]] std::string_view in_use() const { return form.forms_in_use[FormFlag::schedule_c]; }
};

TEST_F(ScheduleC, EveryExpenseCountsOnce) {
    const auto total = put_doubling({&c.depletion,
                                     &c.depreciation_179,
                                     &c.advertising,
                                     &c.bad_debts,
                                     &c.car_truck,
                                     &c.commissions,
                                     &c.employee_benefits,
                                     &c.insurance,
                                     &c.mortgage_interest,
                                     &c.other_interest,
                                     &c.legal_professional,
                                     &c.office_expense,
                                     &c.pension_plans,
                                     &c.rent_machinery,
                                     &c.rent_other_property,
                                     &c.repairs,
                                     &c.supplies,
                                     &c.taxes_licenses,
                                     &c.travel,
                                     &c.utilities,
                                     &c.wages,
                                     &c.other_expense[9]});
    put(c.inventory_end, 500);  // more than there ever was, which is no mistake to warn of
    EXPECT_THAT(compute(), IsEmpty());
    expect_lines({{c.total_expenses, total}, {c.expenses_less_depreciation, total - 3}});
    expect_lines({{c.cost_of_goods_sold, 0}, {form.schc_net_profit, -total}});
}

TEST_F(ScheduleC, EachNegativeTotalCountsAsZeroAndWarns) {
    put(c.gross_receipts, 900);
    put(c.repairs, -50);
    EXPECT_THAT(compute(), ElementsAre(Warning::negative_entry_on_schedule_c));
    put(c.purchases, -70);
    EXPECT_THAT(compute(),
                ElementsAre(Warning::negative_entry_on_schedule_c, Warning::negative_entry_on_schedule_c));
    expect_lines({{c.cogs_subtotal, 0}, {c.total_expenses, 0}, {c.net_profit, 900}});
}

TEST_F(ScheduleC, IsInUseWheneverItPutsAnAmountOnForm1040) {
    put(c.home_office, 250);
    EXPECT_THAT(compute(), IsEmpty());
    expect_lines({{form.schc_net_profit, -250}});
    EXPECT_EQ(in_use(), "1");

    put(c.gross_receipts, 250);  // breaking even is still a business
    EXPECT_THAT(compute(), IsEmpty());
    EXPECT_EQ(in_use(), "1");

    c = {};
    EXPECT_THAT(compute(), IsEmpty());
    EXPECT_EQ(in_use(), "0");
}

struct ScheduleSE : testing::Test {
    ScheduleSERecord se;
    Form1040Record form;
    Warnings warnings;

    void compute() { warnings = compute_schedule_se(se, form); }

    void expect_tax(int tax) {
        compute();
        expect_lines({{form.se_tax, tax}});
        EXPECT_EQ(form.forms_in_use[FormFlag::schedule_se].text(), tax > 0 ? "1" : "0");
    }
};

TEST_F(ScheduleSE, BothSectionsTaxAProfitAlike) {
    for (const auto& [profit, tax] : {std::pair{-500, 0},
                                      {432, 0},
                                      {435, 61},
                                      {10'000, 1'413},
                                      {62'371, 8'813},
                                      {108'284, 10'042},
                                      {200'000, 11'057}}) {
        se = {};
        put(se.short_farm_profit, profit);
        expect_tax(tax);

        // The long schedule rounds its two taxes one by one.
        se = {};
        put(se.long_nonfarm_profit, profit);
        compute();
        EXPECT_NEAR(toolkit::read_amount(form.se_tax), tax, tax > 0 ? 1 : 0);
    }
}

TEST_F(ScheduleSE, WagesUseUpTheCeilingsAndTheLongScheduleReplacesTheShort) {
    put(se.short_nonfarm_profit, 7'000);
    put(se.long_farm_profit, 10'000);
    put(se.ss_wages, 56'000);
    put(se.ss_tips, 600);
    // 17,000 of profits earn 15,700: 124 of social security tax on the 1,000 left below its ceiling.
    expect_tax(124 + 455);
    expect_lines({{se.line8c, 56'600}, {se.line9, 1'000}, {se.short_line3, 0}, {se.short_se_tax, 0}});
    expect_lines({{se.long_nonfarm_profit, 7'000}});
    EXPECT_TRUE(se.short_nonfarm_profit.empty());

    put(se.ss_wages, 130'000);
    put(se.medicare_wages, 130'000);
    put(se.medicare_tips, 1'000);
    expect_tax(116);
    expect_lines({{se.line9, 0}, {se.line10, 0}, {se.line12c, 131'000}, {se.line13, 4'000}});
}

TEST_F(ScheduleSE, SectionBTaxesTheProfitsOfBothSectionsOnTheirSum) {
    using enum Warning;
    struct Case {
        int short_farm, short_nonfarm, long_farm, long_nonfarm, tax;
        Warnings warnings;
    };
    for (const Case& c : {
             // Each moves to the empty line of its own kind: 15,000 and 11,000 are taxed.
             Case{0, 10'000, 5'000, 0, 2'120, {nonfarm_profit_moved}},
             {3'000, 0, 0, 8'000, 1'555, {farm_profit_moved}},
             // Beside an amount of its own kind on Section B, it is added to it: 12,000 and 15,000.
             {0, 4'000, 0, 8'000, 1'695, {nonfarm_profit_added}},
             {3'000, 4'000, 0, 8'000, 2'120, {farm_profit_moved, nonfarm_profit_added}},
             {0, 10'000, 0, 5'000, 2'120, {nonfarm_profit_added}},
             {0, -2'000, 0, 10'000, 1'130, {nonfarm_profit_added}},
             // Section B too small to be taxed alone is filed all the same: the $400 floor is for the sum.
             {0, 10'000, 300, 0, 1'455, {nonfarm_profit_moved}},
             {0, 10'000, -2'000, 0, 1'130, {nonfarm_profit_moved}},
             {300, 0, 0, 200, 70, {farm_profit_moved}},
             {0, 10'000, 0, 300, 1'455, {nonfarm_profit_added}},
             {10'000, 0, 300, 0, 1'455, {farm_profit_added}},
             {0, 10'000, 0, -2'000, 1'130, {nonfarm_profit_added}},
             // A sum below the floor is not taxed on either section.
             {0, 300, 0, -2'000, 0, {nonfarm_profit_added}},
         }) {
        se = {};
        put(se.short_farm_profit, c.short_farm);
        put(se.short_nonfarm_profit, c.short_nonfarm);
        put(se.long_farm_profit, c.long_farm);
        put(se.long_nonfarm_profit, c.long_nonfarm);
        expect_tax(c.tax);
        EXPECT_EQ(warnings, c.warnings);
        expect_lines({{se.long_farm_profit, c.long_farm + c.short_farm},
                      {se.long_nonfarm_profit, c.long_nonfarm + c.short_nonfarm},
                      {se.long_line3, c.long_farm + c.short_farm + c.long_nonfarm + c.short_nonfarm}});
        EXPECT_EQ(toolkit::read_amount(se.short_farm_profit), 0);
        EXPECT_EQ(toolkit::read_amount(se.short_nonfarm_profit), 0);
        expect_lines({{se.short_line3, 0}, {se.short_line4, 0}, {se.short_se_tax, 0}});

        // Figured again, the return stays as it is: nothing joins twice, and nothing is told again.
        const ScheduleSERecord once = se;
        expect_tax(c.tax);
        EXPECT_EQ(bytes_of(se), bytes_of(once));
        EXPECT_THAT(warnings, IsEmpty());
    }
}

TEST_F(ScheduleSE, AnyEntryOfSectionBFilesIt) {
    // A profit of 10,000 on Section A alone is taxed 1,413. Beside any entry of Section B, however small,
    // it moves there and is taxed with it: the wages and tips use up the ceilings first.
    struct Case {
        Amount ScheduleSERecord::*entry;
        int amount, tax;
    };
    for (const auto& [entry, amount, tax] : {
             // 7,600 left below the social security ceiling: 942 and 268.
             Case{&ScheduleSERecord::ss_wages, 50'000, 1'210},
             {&ScheduleSERecord::ss_tips, 50'000, 1'210},
             // 5,000 left below the Medicare ceiling: 1,145 and 145.
             {&ScheduleSERecord::medicare_wages, 130'000, 1'290},
             {&ScheduleSERecord::medicare_tips, 130'000, 1'290},
             {&ScheduleSERecord::long_farm_profit, 300, 1'455},
             {&ScheduleSERecord::long_farm_profit, 0, 1'413},
             // Church income of 50 earns too little to be taxed, an optional method yields to the profit.
             {&ScheduleSERecord::church_income, 50, 1'413},
             {&ScheduleSERecord::gross_nonfarm_income, 300, 1'413},
             // The farm method's 200 is taxed with the profit: 9,435 of earnings, 1,170 and 274.
             {&ScheduleSERecord::gross_farm_income, 300, 1'444},
         }) {
        se = {};
        put(se.short_nonfarm_profit, 10'000);
        put(se.*entry, amount);
        expect_tax(tax);
        EXPECT_THAT(warnings, ElementsAre(Warning::nonfarm_profit_moved));
        expect_lines({{se.long_nonfarm_profit, 10'000}, {se.short_se_tax, 0}, {se.long_se_tax, tax}});
        EXPECT_TRUE(se.short_nonfarm_profit.empty());
    }

    // The wages of both parts, as a user above both ceilings' reach fills them in.
    for (const auto& [profit, wages, tax] :
         {std::tuple{20'000, 50'000, 942 + 536}, {60'000, 100'000, 1'015}}) {
        se = {};
        put(se.short_nonfarm_profit, profit);
        put(se.ss_wages, wages);
        put(se.medicare_wages, wages);
        expect_tax(tax);
        expect_lines({{se.long_nonfarm_profit, profit}});
    }
}

TEST_F(ScheduleSE, SectionBFiledButUntaxedStillTakesSectionAsProfits) {
    // The wages have paid both taxes in full, so Section B owes nothing; Section A's profits are not taxed
    // on their own beside it, whether Section B is due for church income or holds a profit of its own.
    using enum Warning;
    struct Case {
        int church, long_farm;
        Warnings warnings;
    };
    for (const Case& c : {Case{10'000, 0, {farm_profit_moved, nonfarm_profit_moved}},
                          {0, 5'000, {farm_profit_added, nonfarm_profit_moved}}}) {
        se = {};
        put(se.church_income, c.church);
        put(se.long_farm_profit, c.long_farm);
        put(se.ss_wages, 57'600);
        put(se.medicare_wages, 135'000);
        put(se.short_farm_profit, 2'000);
        put(se.short_nonfarm_profit, 10'000);
        compute();
        expect_lines({{form.se_tax, 0}, {se.long_se_tax, 0}, {se.short_se_tax, 0}});
        expect_lines({{se.long_nonfarm_profit, 10'000}, {se.long_farm_profit, c.long_farm + 2'000}});
        EXPECT_EQ(warnings, c.warnings);
        EXPECT_TRUE(se.short_farm_profit.empty());
        EXPECT_EQ(form.forms_in_use[FormFlag::schedule_se].text(), "1");
    }
}

TEST(ScheduleSeDue, WhenTheProfitsOfLines12And19EarnFourHundred) {
    for (const auto& [business, farm, due] : {std::tuple{434, 0, true},
                                              {433, 0, false},
                                              {0, 434, true},
                                              {1'000, -566, true},
                                              {1'000, -567, false}}) {
        Form1040Record form;
        put(form.business_income, business);
        put(form.farm_income_total, farm);
        EXPECT_EQ(schedule_se_due(form), due) << business << " " << farm;
    }
}

TEST_F(ScheduleSE, ChurchIncomeIsTaxedEvenWithoutOtherEarnings) {
    put(se.church_income, 100);
    expect_tax(0);
    put(se.church_income, 10'000);
    expect_tax(1'413);
    for (const int too_small : {400, -3'000}) {
        put(se.long_nonfarm_profit, too_small);
        expect_tax(1'413);
        expect_lines({{se.line4c, 0}, {se.line6, 9'235}});
    }
}

TEST_F(ScheduleSE, ChurchIncomeTakesTheShortSchedulesProfitsAlong) {
    put(se.church_income, 10'000);
    put(se.short_farm_profit, 4'000);
    put(se.short_nonfarm_profit, 6'000);
    expect_tax(2'290 + 536);
    expect_lines({{se.long_farm_profit, 4'000}, {se.long_nonfarm_profit, 6'000}, {se.line6, 18'470}});
    EXPECT_TRUE(se.short_farm_profit.empty() && se.short_nonfarm_profit.empty());
}

TEST_F(ScheduleSE, AnOptionalMethodTakesTheShortSchedulesProfitsAlongAndYieldsToThem) {
    struct Case {
        int short_farm, short_nonfarm, gross_farm, gross_nonfarm, tax;
    };
    for (const Case& c : {
             Case{0, 10'000, 0, 1'200, 1'413},  // not 122 on the optional 800 alone
             {10'000, 0, 3'000, 0, 1'413},      // not 244 on the optional 1,600 alone
             {4'000, 6'000, 3'000, 1'200, 1'413},
         }) {
        se = {};
        put(se.short_farm_profit, c.short_farm);
        put(se.short_nonfarm_profit, c.short_nonfarm);
        put(se.gross_farm_income, c.gross_farm);
        put(se.gross_nonfarm_income, c.gross_nonfarm);
        expect_tax(c.tax);
        EXPECT_EQ(toolkit::read_amount(se.long_farm_profit), c.short_farm);
        EXPECT_EQ(toolkit::read_amount(se.long_nonfarm_profit), c.short_nonfarm);
        expect_lines({{se.line4a, 9'235}, {se.line4b, 0}, {se.short_se_tax, 0}});
        EXPECT_EQ(toolkit::read_amount(se.short_farm_profit) + toolkit::read_amount(se.short_nonfarm_profit),
                  0);

        // Figured again, as every recalculation does, the return stays as it is.
        const ScheduleSERecord once = se;
        expect_tax(c.tax);
        EXPECT_EQ(bytes_of(se), bytes_of(once));
    }
}

TEST_F(ScheduleSE, OptionalMethodsShare1600AndYieldToActualProfits) {
    struct Case {
        int gross_farm, gross_nonfarm, line1, line2, line17, line18, line19;
    };
    for (const Case& c : {
             Case{3'000, 1'200, 0, 0, 1'600, 0, 0},
             {0, 1'200, 0, 0, 0, 1'600, 800},
             {1'500, 1'200, 0, 0, 1'000, 600, 600},
             {1'500, 1'200, 900, 0, 0, 1'600, 800},
             {1'500, 1'200, 0, -200, 1'000, 0, 0},
         }) {
        put(se.gross_farm_income, c.gross_farm);
        put(se.gross_nonfarm_income, c.gross_nonfarm);
        put(se.long_farm_profit, c.line1);
        put(se.long_nonfarm_profit, c.line2);
        compute();
        expect_lines({{se.line17, c.line17}, {se.line18, c.line18}, {se.line19, c.line19}});
        expect_lines({{se.line4b, c.line17 + c.line19}});
    }
}

}  // namespace
}  // namespace taxdata
