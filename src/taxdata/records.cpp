/*
 * Joins the parts of a name and derives two computation flags from entries on Form 1040.
 */
#include "taxdata/records.h"

#include <algorithm>

#include "toolkit/text/field_text.h"

namespace taxdata {

std::string TaxpayerNames::full_name() const {
    if (first_name.empty() || last_name.empty()) return first_name + last_name;
    return first_name + " " + last_name;
}

void note_forms_with_entries(TaxReturn& tax_return) {
    const Form1040Record& form = tax_return.form;
    // `|=` can only raise a flag, so one already set outlives its entries.
    tax_return.schedule_eic_present |= std::ranges::any_of(form.eic_children, &EicChild::is_entered);
    tax_return.ira_worksheet_used |= !toolkit::is_unfilled(form.ira_under_70_half);
}

}  // namespace taxdata
