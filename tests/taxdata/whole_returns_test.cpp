// The sample returns, line by line. Every figure here was worked on paper from the entries.
#include <tuple>

#include "lines.h"

namespace taxdata {
namespace {

// Each test gets its own freshly computed return. The order of the members matters: f refers into
// file, so file has to be initialized first.
struct Alvarez : testing::Test {
    const ReturnFile file = testing_support::every_schedule_return();
    const Form1040Record& f = file.form;
};

TEST_F(Alvarez, EveryScheduleIsDue) {
    for (const FormFlag flag : {FormFlag::schedule_c, FormFlag::schedule_d, FormFlag::schedule_e,
                                FormFlag::schedule_se, FormFlag::schedule_eic}) {
        EXPECT_EQ(f.forms_in_use[flag].text(), "1") << static_cast<int>(flag);
    }
    EXPECT_EQ(f.mark_itemized.text(), "X");
}

TEST_F(Alvarez, Bakery) {
    // If the schedule were absent, value_or would supply an empty record, and the test would fail
    // on its figures instead of reading an empty optional.
    const ScheduleCRecord c = file.schedule_c.value_or(ScheduleCRecord{});
    const ScheduleSERecord se = file.schedule_se.value_or(ScheduleSERecord{});
    // The chain runs from 24,640 - 8,850 = 15,790 through 225 of other income to 16,015, then less
    // 9,311 of expenses to 6,704, and less another 250 to the net profit. That 6,454 is the
    // starting figure of the self-employment tax and also an income line of Form 1040. Meals of
    // 101 split into 80% = 80.80 and 20% = 20.20, each rounded by itself.
    expect_lines({
        {c.cogs_subtotal, 9'900},
        {c.cost_of_goods_sold, 8'850},
        {c.net_receipts, 24'640},
        {c.gross_profit, 15'790},
        {c.gross_income, 16'015},
        {c.meals_disallowed, 20},
        {c.meals_deductible, 81},
        {c.other_expenses_total, 399},
        {c.total_expenses, 9'311},
        {c.expenses_less_depreciation, 8'111},
        {c.tentative_profit, 6'704},
        {c.net_profit, 6'454},
        {se.short_line3, 6'454},
        {se.short_line4, 5'960},  // x .9235 = 5,960.27
        {se.short_se_tax, 912},   // x .153 = 911.92
        {se.long_se_tax, 0},
    });
}

TEST_F(Alvarez, SalesAndRents) {
    const ScheduleDRecord d = file.schedule_d.value_or(ScheduleDRecord{});
    expect_lines(
        {{d.st_row_loss[0], 150}, {d.st_row_gain[3], 75}, {d.lt_row_gain[0], 550}, {d.lt_row_loss[3], 95}});
    expect_lines({{d.line2_price, 455}, {d.line2_loss, 0}, {d.line2_gain, 75}, {d.line3, 1'095}});
    expect_lines({{d.line7_loss, 190}, {d.line7_gain, 75}, {d.line8, -115}});
    expect_lines({{d.line10_price, 270}, {d.line10_loss, 95}, {d.line10_gain, 0}, {d.line11, 2'420}});
    // 614 - 95 = 519 long-term, and with the short-term -115 that leaves 404, the capital gain
    // that Form 1040 takes over.
    expect_lines({{d.line16_loss, 95}, {d.line16_gain, 614}, {d.line17, 519}, {d.line18, 404}});

    const ScheduleERecord e = file.schedule_e.value_or(ScheduleERecord{});
    expect_lines(
        {{e.line3_total, 4'800}, {e.line12_total, 1'460}, {e.line19_a, 3'025}, {e.line20_total, 1'090}});
    expect_lines(
        {{e.line21[0], 4'115}, {e.line22[0], 685}, {e.line26, 685}, {e.line31, 205}, {e.line40, 890}});
}

TEST_F(Alvarez, Form1040) {
    // The itemized 8,038 beat the standard 6,200. Four exemptions of 2,350 exceed the 9,050 that
    // remain, so taxable income stops at 0 instead of going negative. The self-employment tax of
    // 912 is still due, and payments of 2,313, which include the earned income credit, overpay it
    // by 1,401. The refund is 150 less than that.
    expect_lines({
        {f.wages_total, 9'200},
        {f.taxable_interest, 463},
        {f.schb_dividends_total, 526},
        {f.schb_line9, 86},
        {f.dividends, 440},
        {f.business_income, 6'454},
        {f.schd_capital_gain, 404},
        {f.sche_income, 890},
        {f.total_income, 18'648},  // with 112 of refunds, 640 of unemployment and 45 for jury duty
        {f.half_se_tax, 456},
        {f.se_health_deduction, 286},  // (1,400 - the credit of 258) / 4 = 285.50
        {f.total_adjustments, 1'560},
        {f.agi, 17'088},
        {f.standard_deduction, 6'200},
        {f.deduction, 8'038},
        {f.agi_less_deduction, 9'050},
        {f.exemption_amount, 9'400},
        {f.taxable_income, 0},
        {f.tax, 0},
        {f.se_tax_total, 912},
        {f.total_tax, 912},
        {f.eic_payment, 1'303},
        {f.total_payments, 2'313},
        {f.overpaid, 1'401},
        {f.refund, 1'251},
        {f.amount_owed, 0},
    });
    EXPECT_EQ(f.exempt_boxes_count.text(), "2");
    // The count is padded to two characters, so the leading blank is part of the expected text.
    EXPECT_EQ(f.exemptions_count.text(), " 4");
}

TEST_F(Alvarez, ScheduleA) {
    // The floors are 7.5% and 2% of the 17,088 of adjusted gross income: 1,281.60 and 341.76,
    // rounded to the dollar. The total is 1,425 + 1,715 + 4,130 + 650 + 118 = 8,038.
    expect_lines({
        {f.se_premiums_not_deducted, 857},  // 1,400 - 285.50 - 258
        {f.scha_medical_total, 2'707},
        {f.scha_medical_floor, 1'282},
        {f.scha_medical_deductible, 1'425},
        {f.scha_taxes_total, 1'715},
        {f.scha_interest_total, 4'130},
        {f.scha_gifts_total, 650},
        {f.scha_line20, 120},
        {f.scha_line21, 460},
        {f.scha_misc_floor, 342},
        {f.scha_misc_deductible, 118},
        {f.itemized_total, 8'038},
    });
}

TEST_F(Alvarez, EarnedIncomeCreditAndIraLimits) {
    expect_lines({
        {f.eic_earned_income, 15'458},
        {f.eic_line8, 1'055},  // 1,511.25 - 3,275 x .1393
        {f.eic_line10, 832},   // 1,511.25 - 4,875 x .1393
        {f.eic_basic_credit, 832},
        {f.eic_line12, 325},  // 465 - 3,275 x .04285
        {f.eic_line13, 258},  // on 17,088 + 286 - 350 = 17,024: 465 - 4,825 x .04285
        {f.eic_health_credit, 258},
        {f.eic_line17, 271},  // 387.50 - 3,275 x .0357
        {f.eic_line18, 213},  // 387.50 - 4,875 x .0357
        {f.eic_newborn_credit, 213},
        {f.eic_total, 1'303},
        {f.ira_compensation, 15'654},
        {f.ira_modified_agi, 17'888},
        {f.ira_agi_limit, 50'000},
        {f.ira_max_self, 2'000},
        {f.ira_max_spouse, 2'000},
        {f.ira_max_spousal, 0},
    });
}

TEST(WholeReturn, HighIncome) {
    const Form1040Record f = testing_support::high_income_return().form;
    // The gain is the smaller of 30,000 and 32,000. Excess income of 57,000 counts as 23 steps of
    // 2,500, since a part of a step counts as a whole one (57,000 / 2,500 = 22.8). After the tax,
    // 38,664 - 630 of credits = 38,034, and the recapture of 90 and 510 of other taxes bring it to
    // 38,634, of which 33,000 are paid.
    expect_lines({
        {f.schd_capital_gain, 30'000},
        {f.lt_capital_gain, 32'000},
        {f.total_income, 177'450},
        {f.agi, 165'450},               // 57,000 above both thresholds
        {f.itemized_reduction, 1'710},  // 3% of that
        {f.deduction, 24'690},
        {f.exemption_reduction, 1'081},  // 23 steps: 46% of 2,350
        {f.exemption_amount, 1'269},
        {f.taxable_income, 139'491},
        {f.gain_at_28, 30'000},
        {f.tax, 37'864},  // 12,107 + 31% of 55,991 = 29,464, and 8,400 on the gain; not 39,989
        {f.additional_taxes, 800},
        {f.tax_and_additional, 38'664},
        {f.other_credits_total, 510},
        {f.total_credits, 630},
        {f.tax_after_credits, 38'034},
        {f.recapture_taxes, 90},
        {f.total_tax, 38'634},
        {f.total_payments, 33'000},
        {f.overpaid, 0},
        {f.amount_owed, 5'634},  // without the penalty of line 65
    });
    for (const CheckBox& box :
         {f.mark_schedule_d_tax, f.mark_4972, f.mark_8801, f.mark_other_credit, f.mark_4255}) {
        EXPECT_EQ(box.text(), "X");
    }
    // The tax came from the capital gains computation, so the boxes for the tax table and the rate
    // schedule must both stay blank.
    for (const CheckBox& box : {f.mark_tax_table, f.mark_rate_schedule, f.mark_4970, f.mark_3800, f.mark_8396,
                                f.mark_8611, f.mark_8828}) {
        EXPECT_EQ(box.text(), "");
    }
}

TEST(WholeReturn, RetiredCouple) {
    const Form1040Record f = testing_support::retired_couple_return().form;
    // Half the benefits brings the income to 37,180, which is 5,180 above the base of 32,000. Half
    // of that excess, 2,590, is less than half the benefits, 7,200, so 2,590 is taxable. Adjusted
    // gross income is then 29,980 without the 1,500 of exempt interest, plus 2,590.
    expect_lines({
        {f.exempt_interest_total, 1'500},
        {f.ss_modified_agi, 29'980},
        {f.ss_half_benefits, 7'200},
        {f.ss_income_plus_half, 37'180},
        {f.ss_base_amount, 32'000},
        {f.ss_excess_half, 2'590},
        {f.taxable_social_security, 2'590},
        {f.agi, 31'070},
        {f.deduction, 8'300},  // 6,200 and three boxes of 700
        {f.exemption_amount, 4'700},
        {f.taxable_income, 18'070},
        {f.tax, 2'711},  // 15% of 18,075
        {f.total_payments, 2'900},
        {f.refund, 189},
    });
    EXPECT_EQ(f.age_blind_count.text(), "3");
    EXPECT_EQ(f.mark_tax_table.text(), "X");
    EXPECT_EQ(f.mark_itemized.text(), "");
}

// Without a profit there is nothing to deduct the premiums from, so all 3,000 join the 4,000 of
// medical costs. Of these 7,000 the part above 7.5% of 38,000 counts, 4,150, and with 2,500 of
// taxes that makes 6,650.
TEST(WholeReturn, ABusinessLossLeavesTheHealthInsurancePremiumsToScheduleA) {
    TaxReturn tax_return{.form = filing_as(kSingle), .schedule_c_present = true};
    Form1040Record& f = tax_return.form;
    // This one exemption is the 2,350 between 38,000 - 6,650 = 31,350 and the taxable 29,000.
    f.exempt_self.set("x");
    put(f.wages, 40'000);
    put(tax_return.schedule_c.supplies, 2'000);
    put(f.se_health_premiums, 3'000);
    put(f.scha_medical, 4'000);
    put(f.scha_state_local_taxes, 2'500);
    // The lines checked below are filled in here, so every entry has to be made before this call.
    // Its result is not needed.
    std::ignore = recalculate_return(tax_return);
    expect_lines({
        {f.agi, 38'000},
        {f.se_health_deduction, 0},
        {f.se_premiums_not_deducted, 3'000},
        {f.scha_medical_total, 7'000},
        {f.scha_medical_floor, 2'850},
        {f.scha_medical_deductible, 4'150},
        {f.deduction, 6'650},
        {f.taxable_income, 29'000},
        {f.tax, 5'254},  // 15% of 22,100 and 28% of 6,925
    });
}

}  // namespace
}  // namespace taxdata
