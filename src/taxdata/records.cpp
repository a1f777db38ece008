#include "taxdata/records.h"

#include <algorithm>

#include "toolkit/text/field_text.h"

namespace taxdata {

void note_forms_with_entries(TaxReturn& tax_return) {
    const Form1040Record& form = tax_return.form;
    tax_return.schedule_eic_present |= std::ranges::any_of(
        form.eic_children, [](const EicChild& child) { return !toolkit::is_unfilled(child.first_name); });
    tax_return.ira_worksheet_used |= !toolkit::is_unfilled(form.ira_under_70_half);
}

}  // namespace taxdata
