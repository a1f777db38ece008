/*
 * Empties schedules along with the Form 1040 lines they feed. The functions for a single schedule
 * change the return in place. clear_return runs them on a copy and assigns it back only once both
 * schedule files are deleted.
 */
#include "taxdata/reset.h"

#include "taxdata/schedule_files.h"

namespace taxdata {

void clear_form_1040(TaxReturn& tax_return) {
    tax_return.form = {};
}

// schedule_c_present keeps its value here; clear_return lowers it separately.
void clear_schedule_c(TaxReturn& tax_return) {
    Form1040Record& form = tax_return.form;
    form.schc_net_profit.clear();
    form.schc_sect179.clear();
    form.forms_in_use[FormFlag::schedule_c].clear();
    form.forms_in_use[FormFlag::schedule_c_spare1].clear();
    form.forms_in_use[FormFlag::schedule_c_spare2].clear();
    tax_return.schedule_c = {};
}

void clear_schedule_se(TaxReturn& tax_return) {
    tax_return.form.se_tax.clear();
    tax_return.form.forms_in_use[FormFlag::schedule_se].clear();
    tax_return.schedule_se = {};
}

// The lines are already empty when the deletion fails, so a caller that may need them back works
// on a copy.
bool clear_schedule_d_lines(toolkit::Disk& disk, TaxReturn& tax_return) {
    Form1040Record& form = tax_return.form;
    form.schd_capital_gain.clear();
    form.schd_net_gain.clear();
    form.gain_at_28.clear();
    form.lt_capital_gain.clear();
    form.forms_in_use[FormFlag::schedule_d].clear();
    return toolkit::delete_file(disk, kScheduleDFile);
}

bool clear_schedule_e_lines(toolkit::Disk& disk, TaxReturn& tax_return) {
    Form1040Record& form = tax_return.form;
    form.sche_income.clear();
    form.forms_in_use[FormFlag::schedule_e].clear();
    form.forms_in_use[FormFlag::schedule_e_spare1].clear();
    return toolkit::delete_file(disk, kScheduleEFile);
}

bool clear_return(toolkit::Disk& disk, TaxReturn& tax_return) {
    ScheduleFilesChange change(disk, tax_return);
    if (change.readiness() != toolkit::WriteResult::written) return false;
    TaxReturn emptied = tax_return;
    // Schedule E's deletion can fail when Schedule D's file is already gone; the caller's form
    // still has its lines then, and `change` is not yet kept.
    if (!clear_schedule_d_lines(disk, emptied) || !clear_schedule_e_lines(disk, emptied)) return false;
    // No step after this one returns false, so the deletions can stand.
    change.keep();
    clear_form_1040(emptied);
    clear_schedule_c(emptied);
    clear_schedule_se(emptied);
    emptied.schedule_c_present = false;
    emptied.schedule_se_present = false;
    emptied.given_names = {};
    tax_return = emptied;
    return true;
}

}  // namespace taxdata
