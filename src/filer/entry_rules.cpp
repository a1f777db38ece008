/*
 * Judges one entry of the return against the tax rules and answers with a single code for the
 * caller to act on. check_form_field puts the field to one rule after another, and the first
 * answer ends the search. Most rules first ask whether the field is one of theirs and stay silent
 * if not, then read whatever else they need from the record. The new entry must therefore be in
 * the record already when the rules are asked.
 */
#include "filer/entry_rules.h"

#include <algorithm>

#include "entry/contradiction.h"
#include "taxdata/filing_status.h"
#include "toolkit/text/field_text.h"

namespace filer {
namespace {

using taxdata::Form1040Record;
using toolkit::is_checked;
using toolkit::read_amount;
using toolkit::SlotRef;

// A rule without an answer lets the next one look.
using Answer = std::optional<RuleCode>;

// Inclusive: an income of exactly this amount still brings the notice.
constexpr double kEicIncomeLimit = 23'050;

Answer when(bool condition, RuleCode code) {
    return condition ? Answer(code) : std::nullopt;
}

// Counts marks as ones: marked, blank, marked gives 1 + 0 + 1 = 2, which is several.
template <typename... Boxes>
bool several_checked(const Boxes&... boxes) {
    return (int{is_checked(boxes)} + ...) > 1;
}

// Line 13 is figured within the limit, and cannot be changed on the page, so only line 14 can go past it.
Answer capital_loss(Filer& filer, SlotRef field) {
    const Form1040Record& form = filer.form();
    if (!field.is(form.capital_gain_distributions) || read_amount(field) >= 0) return {};
    const double limit = -taxdata::figures_for(form, taxdata::kSeparateLast).capital_loss_limit;
    // The limit was negated above, so both sides are negative for a loss. With a limit of 3,000, a
    // Schedule D figure of -2,000 and an entry of -1,500 make -3,500 and are answered; exactly
    // -3,000 passes.
    return when(read_amount(form.schd_capital_gain) + read_amount(form.capital_gain_distributions) < limit,
                RuleCode::capital_loss_over_limit);
}

Answer earned_income_credit(Filer& filer, SlotRef field) {
    const Form1040Record& form = filer.form();
    // Returning here on every path keeps the notice below from separate filers, whom the credit is
    // closed to.
    if (is_checked(form.status_separate)) {
        return when(field.is(form.eic_children[0].first_name), RuleCode::no_eic_when_separate);
    }
    // Line 56 is figured on Schedule EIC, which a user who has never heard of the credit may not open.
    return when(field.is(form.eic_total) && read_amount(field) == 0 &&
                    std::max(read_amount(form.total_income), read_amount(form.agi)) <= kEicIncomeLimit &&
                    (read_amount(form.children_lived_with) > 0 || read_amount(form.other_dependents) > 0),
                RuleCode::eic_may_apply);
}

Answer check_boxes(Filer& filer, SlotRef field) {
    const Form1040Record& form = filer.form();
    if (!field.is_one_of(form.campaign_yes, form.campaign_no, form.spouse_campaign_yes,
                         form.spouse_campaign_no, form.foreign_account_yes, form.foreign_account_no,
                         form.foreign_trust_yes, form.foreign_trust_no, form.preparer_self_employed,
                         form.eic_child_care_2441, form.payment_2439, form.payment_4136, form.exempt_self,
                         form.exempt_spouse)) {
        return {};
    }
    // The list above is wider than the four pairs. With both campaign boxes marked, an entry in
    // either is answered with yes_and_no, while one in exempt_self gets only the standing code.
    entry::Contradiction yes_and_no;
    yes_and_no.look_at_boxes(field, form.campaign_yes, form.campaign_no);
    yes_and_no.look_at_boxes(field, form.spouse_campaign_yes, form.spouse_campaign_no);
    yes_and_no.look_at_boxes(field, form.foreign_account_yes, form.foreign_account_no);
    yes_and_no.look_at_boxes(field, form.foreign_trust_yes, form.foreign_trust_no);
    if (yes_and_no.about_the_entry) return RuleCode::yes_and_no;
    return when(yes_and_no.found, RuleCode::yes_and_no_standing);
}

Answer filing_status(Filer& filer, SlotRef field) {
    const Form1040Record& form = filer.form();
    if (!field.is_one_of(form.status_single, form.status_joint, form.status_separate, form.status_head,
                         form.status_widow)) {
        return {};
    }
    // Only a mark can be answered, never a cleared box. With three statuses marked, the user can
    // so clear them one at a time.
    return when(
        is_checked(field) && several_checked(form.status_single, form.status_joint, form.status_separate,
                                             form.status_head, form.status_widow),
        RuleCode::two_statuses);
}

// Asked of both entries, so that neither order of typing them lets the spouse's exemption count.
Answer spouse_exemption(Filer& filer, SlotRef field) {
    const Form1040Record& form = filer.form();
    // Here too a cleared box passes, as clearing is how the user resolves the conflict.
    return when(field.is_one_of(form.exempt_spouse, form.status_single, form.status_separate) &&
                    is_checked(field) && is_checked(form.exempt_spouse) &&
                    (is_checked(form.status_single) || is_checked(form.status_separate)),
                RuleCode::no_spouse_exemption);
}

Answer social_security_numbers(Filer& filer, SlotRef field) {
    const Form1040Record& form = filer.form();
    const bool is_ssn =
        field.is_one_of(form.ssn, form.spouse_ssn) ||
        std::ranges::any_of(form.dependents, [&](const auto& row) { return field.is(row.ssn); });
    return when(is_ssn && toolkit::is_invalid_ssn(field), RuleCode::invalid_ssn);
}

Answer medical_expenses(Filer& filer, SlotRef field) {
    return when(field.is(filer.form().scha_medical) && read_amount(field) > 0, RuleCode::medical_notice);
}

Answer job_expenses(Filer& filer, SlotRef field) {
    Form1040Record& form = filer.form();
    // Asked at the last row only, when the whole list has been passed, so the notice does not come
    // up at each row.
    if (!field.is(form.scha_job_expenses.back().amount)) return {};
    double total = read_amount(form.scha_employee_expenses);
    for (const taxdata::JobExpense& expense : form.scha_job_expenses) total += read_amount(expense.amount);
    if (total <= 0) return {};

    // Unlike the other rules, this one writes to the record: the first amount is put into
    // whole-dollar form, and only when the total is above zero.
    toolkit::Amount& first = form.scha_job_expenses.front().amount;
    first.set(toolkit::dollar_text(static_cast<float>(read_amount(first))));
    return RuleCode::job_expense_notice;
}

Answer claimed_as_dependent(Filer& filer, SlotRef field) {
    const Form1040Record& form = filer.form();
    if (!field.is(form.claimed_as_dependent) || !is_checked(field)) return {};
    // The exemption comes before the worksheet, which has no say until that conflict is gone. The
    // worksheet is then asked for only while its mark is not set.
    if (is_checked(form.exempt_self)) return RuleCode::exemption_for_a_dependent;
    return when(!is_checked(filer.marks.dependent_worksheet_mark), RuleCode::dependent_worksheet);
}

Answer business_income(Filer& filer, SlotRef field) {
    return when(field.is(filer.form().business_income) && read_amount(field) > 0 &&
                    !is_checked(filer.marks.health_insurance_worksheet_mark),
                RuleCode::health_insurance_worksheet);
}

// Needs all of it at once: benefits above zero, separate status and a worksheet not yet marked.
Answer social_security_benefits(Filer& filer, SlotRef field) {
    const Form1040Record& form = filer.form();
    return when(field.is(form.social_security) && read_amount(field) > 0 &&
                    is_checked(form.status_separate) &&
                    !is_checked(filer.marks.social_security_worksheet_mark),
                RuleCode::social_security_worksheet);
}

// Whatever the field: a contradiction on Schedule C is pointed out until it is put right.
Answer schedule_c_answers(Filer& filer, SlotRef field) {
    const taxdata::ScheduleCRecord& c = filer.tax_return.schedule_c;
    entry::Contradiction yes_and_no;
    yes_and_no.look_at_boxes(field, c.valuation_change_yes, c.valuation_change_no);
    yes_and_no.look_at_boxes(field, c.participated_yes, c.participated_no);
    yes_and_no.look_at_boxes(field, c.other_vehicle_yes, c.other_vehicle_no);
    yes_and_no.look_at_boxes(field, c.off_duty_use_yes, c.off_duty_use_no);
    yes_and_no.look_at_boxes(field, c.evidence_yes, c.evidence_no);
    yes_and_no.look_at_boxes(field, c.evidence_written_yes, c.evidence_written_no);
    // method_other stands in both groups, so it excludes the cash and accrual boxes as well as the
    // inventory ones. Cash together with inventory_cost is no contradiction, as no group holds
    // both.
    entry::Contradiction methods;
    methods.look_at_boxes(field, c.method_cash, c.method_accrual, c.method_other);
    methods.look_at_boxes(field, c.inventory_cost, c.inventory_lcm, c.method_other, c.inventory_not_apply);

    // Both kinds are checked for the entry itself before either standing code. If an old yes and
    // no is still there and the user now marks a second method, the answer is two_methods, not the
    // old pair.
    if (yes_and_no.about_the_entry) return RuleCode::yes_and_no;
    if (methods.about_the_entry) return RuleCode::two_methods;
    if (yes_and_no.found) return RuleCode::yes_and_no_standing;
    return when(methods.found, RuleCode::two_methods_standing);
}

Answer schedule_se_number(Filer& filer, SlotRef field) {
    return when(field.is(filer.tax_return.schedule_se.ssn) && toolkit::is_invalid_ssn(field),
                RuleCode::invalid_ssn);
}

}  // namespace

RuleCode check_form_field(Filer& filer, SlotRef field) {
    // The order of this list is the order of precedence, and a later rule is not even called once
    // an earlier one has answered.
    for (const auto rule :
         {capital_loss, earned_income_credit, check_boxes, filing_status, spouse_exemption,
          social_security_numbers, medical_expenses, job_expenses, claimed_as_dependent, business_income,
          social_security_benefits, schedule_c_answers, schedule_se_number}) {
        if (const Answer answer = rule(filer, field)) return *answer;
    }
    return RuleCode::accepted;
}

}  // namespace filer
