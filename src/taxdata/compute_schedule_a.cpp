// Schedule A, itemized deductions.
#include "taxdata/arithmetic.h"
#include "taxdata/filing_status.h"
#include "taxdata/form_1040_feeders.h"

namespace taxdata {
namespace {

// Only what exceeds these shares of AGI is deductible.
constexpr double kMedicalFloor = 0.075;
constexpr double kMiscellaneousFloor = 0.02;

// A high income loses this share of its excess over the threshold, but no more than that of the deductions.
constexpr double kShareOfExcessAgi = 0.03;
constexpr double kShareOfDeductions = 0.8;

// Lines 1 to 4.
float medical_expenses(Form1040Record& form, float agi, float premiums) {
    const float expenses = enter(form.scha_medical_total, sum(premiums, form.scha_medical));
    // AGI below zero counts as zero here, since a negative floor would raise the deduction above
    // the expenses. An AGI of 40,000 gives a floor of 3,000, so expenses of 3,500 leave 500.
    const float floor = enter(form.scha_medical_floor, rounded(not_below_zero(agi) * kMedicalFloor));
    return enter(form.scha_medical_deductible, not_below_zero(expenses - floor));
}

// Lines 5 to 8.
float taxes_paid(Form1040Record& form) {
    return enter(form.scha_taxes_total,
                 sum(form.scha_state_local_taxes, form.scha_real_estate_taxes, form.scha_other_taxes));
}

// Lines 9 to 12.
float interest_paid(Form1040Record& form) {
    return enter(form.scha_interest_total, sum(form.scha_mortgage_interest, form.scha_mortgage_other,
                                               form.scha_points, form.scha_investment_interest));
}

// Lines 13 to 16.
float gifts_to_charity(Form1040Record& form) {
    return enter(form.scha_gifts_total,
                 sum(form.scha_gifts_cash, form.scha_gifts_other, form.scha_gifts_carryover));
}

// Lines 19 to 24.
float job_expenses(Form1040Record& form, float agi) {
    const float listed = enter(form.scha_line20, column_total(form.scha_job_expenses, &JobExpense::amount));
    const float expenses = enter(form.scha_line21, sum(form.scha_employee_expenses, rounded(listed)));
    const float floor = enter(form.scha_misc_floor, rounded(not_below_zero(agi) * kMiscellaneousFloor));
    return enter(form.scha_misc_deductible, not_below_zero(expenses - floor));
}

// Line 26's worksheet. `exempt` is the part of the total that is never reduced.
float high_income_reduction(Form1040Record& form, float agi, float total, float exempt) {
    // The threshold is entered before the test below, so the form has it even when nothing is
    // reduced.
    const float threshold = enter(form.itemized_limit, figures_for(form, kSeparateLast).itemized_threshold);
    const float limited = total - exempt;
    // An AGI exactly at the threshold costs nothing. With no reducible part the 80 percent cap
    // would be zero or negative, and a negative reduction would raise the total.
    if (agi <= threshold || limited <= 0) return 0;
    // Of a total of 20,000 with 5,000 exempt, at an AGI 50,000 over the threshold, the cap is
    // 12,000 and the share of the excess 1,500, so 1,500 is lost. The outer limit matters when a
    // negative `exempt` makes the reducible part larger than the total.
    return smaller(smaller(limited * kShareOfDeductions, sum(agi, -threshold) * kShareOfExcessAgi), total);
}

}  // namespace

float compute_schedule_a(Form1040Record& form, float agi, float premiums) {
    const float medical = medical_expenses(form, agi, premiums);
    const float taxes = taxes_paid(form);
    const float interest = interest_paid(form);
    const float gifts = gifts_to_charity(form);
    const float casualty = enter(form.scha_casualty_total, value(form.scha_casualty));
    const float moving = enter(form.scha_moving_total, value(form.scha_moving));
    const float job = job_expenses(form, agi);
    const float other = enter(form.scha_other_total, sum(form.scha_other_misc, form.scha_gambling_losses));

    const float total = sum(medical, taxes, interest, gifts, moving, job, other, casualty);
    // Investment interest and gambling losses are taken from their own fields because the section
    // totals mix them with amounts that can be reduced. Each term here must also be in `total`, or
    // the reducible part comes out too small.
    const float exempt = sum(medical, form.scha_investment_interest, casualty, form.scha_gambling_losses);
    const float reduction = enter(form.itemized_reduction, high_income_reduction(form, agi, total, exempt));
    return enter(form.itemized_total, total - rounded(reduction));
}

}  // namespace taxdata
