/*
 * Recalculates the return, tells the warnings that stand on the new figures, and then shows the
 * Form 1040 record with extra rows for Schedules A and B. The rows are taken from the record and
 * not computed here, so a wrong amount has to be traced to the recalculation. The shell and the
 * schedule screens both come here for the report action and go on with their page afterwards.
 */
#include "filer/tax_report.h"

#include "entry/report.h"

namespace filer {

void show_tax_report(Filer& filer) {
    // The warnings are told before the report opens, from the result of the same recalculation
    // that fills its rows.
    filer.warnings.tell_standing(filer.recalculate());
    const taxdata::Form1040Record& form = filer.form();
    // clang-format off
    entry::show_report(form, {
        .headings = {{{52, 1}, "SCHEDULE A DEDUCTIONS"}, {{52, 18}, "SCHEDULE B REPORT"}},
        .more_on_left = {{18, "Capital gain amt at 28%...", form.gain_at_28}},
        .right = {
            {3, "Allowable medical........", form.scha_medical_deductible},
            {4, "Taxes paid...............", form.scha_taxes_total},
            {5, "Interest paid............", form.scha_interest_total},
            {6, "Charitable contributions.", form.scha_gifts_total},
            {7, "Casualty, theft deduction", form.scha_casualty_total},
            {8, "Moving expenses..........", form.scha_moving_total},
            {9, "Allowable job expenses...", form.scha_misc_deductible},
            {10, "Misc itemized deductions.", form.scha_other_total},
            {12, "Total Itemized Deductions", form.itemized_total},
            {13, "Deductions reduced by....", form.itemized_reduction},
            {14, "Your Standard Deduction..", form.standard_deduction},
            {15, "Exemption reduced by.....", form.exemption_reduction},
            {20, "Taxable Interest Income..", form.schb_taxable_interest},
            {21, "Taxable Dividend Income..", form.schb_taxable_dividends},
        },
    });
    // clang-format on
}

}  // namespace filer
