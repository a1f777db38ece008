// Form 1040, from line 7 to line 64.
#include "taxdata/arithmetic.h"
#include "taxdata/compute.h"
#include "taxdata/form_1040_feeders.h"
#include "taxdata/tax_rates.h"

namespace taxdata {
namespace {

// Clears the box as well as marking it, so a mark from an earlier run does not outlast its reason.
void mark_if(bool condition, CheckBox& box) {
    box.set(condition ? "X" : "");
}

// Lines 7 to 22, without the social security benefits, whose taxable part depends on all the rest.
float income_before_benefits(Form1040Record& form) {
    // The sum goes on with its cents while the form shows whole dollars: 10.40 three times shows
    // as 31 and counts as 31.20. Tax-exempt interest is written on its line but left out of the
    // income returned.
    const double wages = sum(form.wages, form.wages_from_2441, form.wages_from_2106);
    enter(form.wages_total, wages);
    enter(form.exempt_interest_total, not_below_zero(value(form.tax_exempt_interest)));
    const float business = enter(form.business_income, value(form.schc_net_profit));
    const float farm = enter(form.farm_income_total, value(form.farm_income));
    const float capital_gain = compute_capital_gain(form);
    return sum(wages, form.taxable_interest, form.dividends, form.state_refunds, form.alimony_received,
               business, capital_gain, form.capital_gain_distributions, form.other_gains, form.ira_taxable,
               form.pensions_taxable, form.sche_income, farm, form.unemployment, form.other_income);
}

// Line 25. The limit of line 26 goes by it, so it is figured first.
float half_se_tax(Form1040Record& form) {
    // Unlike most lines, this one is rounded before it is handed on: a tax of 1,000.60 gives
    // 500.30, and 500 enters the adjustments.
    return enter(form.half_se_tax, rounded(value(form.se_tax) / 2));
}

// Lines 24 to 30.
float total_adjustments(Form1040Record& form, float half_se_tax, float health_insurance) {
    return enter(form.total_adjustments,
                 sum(form.ira_deduction, form.spouse_ira_deduction, half_se_tax, health_insurance,
                     form.keogh_sep, form.early_withdrawal_penalty, form.alimony_paid));
}

// Lines 7 to 31.
float adjusted_gross_income(Form1040Record& form, float half_se_tax, float health_insurance) {
    // The benefits need both the other income and the adjustments, so they are figured third and
    // join the total only then.
    const float income = income_before_benefits(form);
    const float adjustments = total_adjustments(form, half_se_tax, health_insurance);
    const float benefits = compute_taxable_social_security(form, income, adjustments);
    const float total_income = enter(form.total_income, income + benefits);
    return enter(form.agi, total_income - adjustments);
}

// Lines 33 to 37.
float taxable_income(Form1040Record& form, float agi, float itemized) {
    const float standard = compute_standard_deduction(form);
    if (itemized > standard) form.mark_itemized.set("X");
    const float deduction = enter(form.deduction, larger(standard, itemized));
    // The deduction is subtracted in whole dollars: 30,000.40 less 6,200.60 leaves 23,799.40. The
    // result may fall below zero here; only the taxable income stops at 0, after the exemptions.
    const float agi_less_deduction = enter(form.agi_less_deduction, agi - rounded(deduction));
    const float exemptions = compute_exemptions(form, agi);
    return enter(form.taxable_income, not_below_zero(agi_less_deduction - exemptions));
}

// Line 38, and the box that says how it was figured.
float income_tax(Form1040Record& form, float income) {
    const FilingStatus status = filing_status(form, kHeadLast);
    enter(form.rate28_threshold, figures_for(status).top_of_28);
    // Cleared ahead of compute_capital_gain_tax, so that no figure of an earlier run is left
    // standing.
    form.gain_at_28.clear();

    const float regular = compute_tax(income, status);
    const float with_28_percent_cap = compute_capital_gain_tax(income, form);
    // A result of 0 means that the cap does not apply, so it must not win as the lower tax. With a
    // regular tax of 20,000, a capped one of 19,400 is taken, but 0 or 20,000 leaves the regular
    // tax.
    const bool capped = with_28_percent_cap > 0 && with_28_percent_cap < regular;
    // The three conditions exclude each other and cover every case, so exactly one box is marked.
    mark_if(!capped && income < kEndOfTaxTable, form.mark_tax_table);
    mark_if(!capped && income >= kEndOfTaxTable, form.mark_rate_schedule);
    mark_if(capped, form.mark_schedule_d_tax);
    return enter(form.tax, capped ? with_28_percent_cap : regular);
}

// An amount from another form, whose box is marked when there is one.
double from_form(const Amount& amount, CheckBox& box) {
    mark_if(value(amount) > 0, box);
    return value(amount);
}

// Lines 39 and 40.
float tax_and_additional(Form1040Record& form, float tax) {
    const double additional =
        from_form(form.tax_4970, form.mark_4970) + from_form(form.tax_4972, form.mark_4972);
    enter(form.additional_taxes, additional);
    return enter(form.tax_and_additional, tax + additional);
}

// Lines 41 to 46.
float tax_after_credits(Form1040Record& form, float tax) {
    // These credits can bring the tax down to 0 but not below: 800 of credits against a tax of 500
    // leaves 0, while the credit total still shows 800.
    const float other_credits =
        from_form(form.credit_8396, form.mark_8396) + from_form(form.credit_3800, form.mark_3800) +
        from_form(form.credit_8801, form.mark_8801) + from_form(form.credit_other, form.mark_other_credit);
    enter(form.other_credits_total, other_credits);
    const float credits = enter(form.total_credits, sum(form.elderly_credit, form.foreign_tax_credit,
                                                        form.child_care_credit, other_credits));
    return enter(form.tax_after_credits, not_below_zero(tax - credits));
}

// Lines 47 to 53.
float total_tax(Form1040Record& form, float tax) {
    // Self-employment tax joins after the credits have been taken off, so they cannot reduce it.
    const float se_tax = enter(form.se_tax_total, value(form.se_tax));
    const double recapture = from_form(form.recapture_4255, form.mark_4255) +
                             from_form(form.recapture_8611, form.mark_8611) +
                             from_form(form.recapture_8828, form.mark_8828);
    enter(form.recapture_taxes, recapture);
    return enter(form.total_tax, sum(tax, se_tax, form.alternative_minimum_tax, recapture, form.tip_tax,
                                     form.ira_tax, form.advance_eic));
}

// Lines 54 to 64. The penalty of line 65 is not part of the amount owed.
void refund_or_amount_owed(Form1040Record& form, float tax) {
    const float credit = enter(form.eic_credit, value(form.eic_payment));
    const float paid = enter(form.payments_except_eic,
                             sum(form.tax_withheld, form.estimated_payments, form.extension_payment,
                                 form.excess_ss_withheld, form.deferral_8841, form.other_payments));
    const double payments = sum(paid, credit);
    enter(form.total_payments, payments);
    // At most one of overpaid and owed is above 0. Payments of 3,400 against a tax of 3,000 give
    // 400 overpaid and 0 owed; with 150 applied to next year the refund is 250, and with 500
    // applied it is 0.
    const float overpaid = enter(form.overpaid, not_below_zero(payments - tax));
    enter(form.refund, not_below_zero(overpaid - value(form.applied_to_next_year)));
    enter(form.amount_owed, not_below_zero(tax - payments));
}

}  // namespace

// The order follows the dependencies, not the form. The deduction for half the self-employment tax
// and the health insurance come before the AGI, which they lower; Schedule A needs that AGI and
// the insurance cost left over. From there each step takes the amount the one before returned,
// cents included, instead of reading the rounded text back.
Warnings compute_return(Form1040Record& form) {
    const float line25 = half_se_tax(form);
    const HealthInsurance health_insurance = compute_health_insurance(form);
    const float line31 = adjusted_gross_income(form, line25, health_insurance.deduction);
    const float itemized = compute_schedule_a(form, line31, health_insurance.left_for_schedule_a);
    const float line37 = taxable_income(form, line31, itemized);
    const float line38 = income_tax(form, line37);
    const float line40 = tax_and_additional(form, line38);
    const float line46 = tax_after_credits(form, line40);
    const float line53 = total_tax(form, line46);
    refund_or_amount_owed(form, line53);
    compute_schedule_b(form);

    if (sum(form.schc_sect179, form.schf_sect179) > line37) return {Warning::sect179};
    return {};
}

}  // namespace taxdata
