// Brings the forms of a return level with one another.
//
//     Schedules B, C and SE --> Form 1040 --> IRA worksheet
//                                 ^   |
//         health insurance credit |   | AGI
//                                 |   v
//                              Schedule EIC
//
// The forms run in this order, and the one loop always starts from the same point, so that the figures
// depend on the entries and not on what an earlier recalculation left.
#include <tuple>

#include "taxdata/arithmetic.h"
#include "taxdata/compute.h"
#include "taxdata/form_1040_feeders.h"
#include "taxdata/schedule_names.h"
#include "toolkit/text/field_text.h"

namespace taxdata {
namespace {

// A loop that comes to rest at all does so in three or four rounds.
constexpr int kMostRounds = 8;

// A pass over Form 1040 whose figures are not final: it warns of nothing and leaves no lasting mark.
void compute_trial_return(Form1040Record& form) {
    const CheckBox mark_itemized = form.mark_itemized;
    std::ignore = compute_return(form);
    form.mark_itemized = mark_itemized;
}

// The health insurance credit lowers the deduction of line 26, which raises the AGI, which can lower the
// credit. Near an AGI of 12,200 two credits may take turns for ever; the smaller of the two is then
// claimed, and the rest of the schedule goes by the AGI that comes with it. Which of the two the last round
// gives depends on where the turns began, so the choice, and not the count of rounds, decides. Stopping as
// soon as a credit comes back only saves rounds: the loop would end on the same two credits.
void settle_schedule_eic(Form1040Record& form) {
    form.eic_health_credit.clear();
    Form1040Record before;
    Amount two_rounds_back;
    for (int round = 0; round < kMostRounds; ++round) {
        if (round > 0) two_rounds_back = before.eic_health_credit;
        before = form;
        compute_trial_return(form);
        compute_schedule_eic(form);
        if (form.eic_health_credit == before.eic_health_credit) return;
        if (round > 0 && form.eic_health_credit == two_rounds_back) break;
    }
    if (value(before.eic_health_credit) < value(form.eic_health_credit)) form = before;
    compute_trial_return(form);
    compute_schedule_eic(form, HealthCredit::keep);
}

Warnings recalculate_figures(TaxReturn& tax_return) {
    Form1040Record& form = tax_return.form;
    Warnings warnings;
    compute_schedule_b(form);
    if (tax_return.schedule_c_present) warnings = compute_schedule_c(tax_return.schedule_c, form);
    if (tax_return.schedule_se_present) {
        for (const Warning warning : compute_schedule_se(tax_return.schedule_se, form))
            warnings.push_back(warning);
    }
    if (tax_return.schedule_eic_present) settle_schedule_eic(form);
    for (const Warning warning : compute_return(form)) warnings.push_back(warning);
    if (tax_return.ira_worksheet_used) compute_ira_deduction(form);
    return warnings;
}

}  // namespace

Warnings recalculate_return(TaxReturn& tax_return) {
    follow_form_1040(tax_return);
    return recalculate_figures(tax_return);
}

Warnings compute_return_in_editor(Form1040Record& form) {
    // The results of Schedules C and SE are already on the form.
    TaxReturn tax_return{.form = form};
    note_forms_with_entries(tax_return);
    // Results whose entries have been removed are refreshed too, as they are in filer.
    tax_return.schedule_eic_present |= !toolkit::is_unfilled(form.eic_payment);
    tax_return.ira_worksheet_used |= !toolkit::is_unfilled(form.ira_compensation);

    // Only filer changes the name of Form 1040, so only filer brings the schedules' copies of it level.
    Warnings warnings = recalculate_figures(tax_return);
    form = tax_return.form;
    return warnings;
}

}  // namespace taxdata
