/*
 * Puts the report together on one full-width window and holds it there until a key is pressed. The
 * fixed figures become a list of row, label and value, and print_lines walks that list and then
 * the two that the caller filled. The caller chooses its own rows, so its extra left-hand lines
 * have to fit into the gaps of the fixed list.
 */
#include "entry/report.h"

namespace entry {
namespace {

// A left label of 26 characters from column 2 ends in column 27, so its value at 29 follows after
// one blank.
struct Column {
    int label_col;
    int value_col;
};
constexpr Column kLeft{2, 29};
constexpr Column kRight{42, 68};

// The lines hold views, not copies, so the record must outlive them. Rows 11, 18 and 19 stay free
// between the groups.
std::vector<ReportLine> form_1040_lines(const taxdata::Form1040Record& form) {
    return {
        {3, "Total Income..............", form.total_income},
        {4, "Total Adjustments.........", form.total_adjustments},
        {5, "Adjusted Gross Income.....", form.agi},
        {6, "Deductions................", form.deduction},
        {7, "Exemption Amount..........", form.exemption_amount},
        {8, "Taxable Income............", form.taxable_income},
        {9, "Exempt Interest Income....", form.exempt_interest_total},
        {10, "Taxable Amount SS.........", form.taxable_social_security},
        {12, "INCOME TAX................", form.tax},
        {13, "Total Tax Before Credits..", form.tax_and_additional},
        {14, "Nonrefundable Credits.....", form.total_credits},
        {15, "TOTAL TAX.................", form.total_tax},
        {16, "Total Payments............", form.payments_except_eic},
        {17, "Earned Income Credit......", form.eic_credit},
        {20, "AMOUNT OWED...............", form.amount_owed},
        // Line 62: the overpayment less the part applied to next year's tax.
        {21, "REFUND DUE................", form.refund},
    };
}

void print_lines(Column column, const std::vector<ReportLine>& lines) {
    for (const auto& [row, label, value] : lines) {
        toolkit::print_at({column.label_col, row}, label);
        toolkit::print_at({column.value_col, row}, value);
    }
}

}  // namespace

void show_report(const taxdata::Form1040Record& form, const Report& report) {
    const toolkit::Window key_bar({1, 24, 80, 1}, toolkit::framed_style());
    key_bar.print_at({10, 1}, "<<                PRESS ANY KEY TO EXIT                >>");

    const toolkit::Window sheet({1, 2, 80, 21}, toolkit::plain_style());
    sheet.print_at({report.title_col, 1}, "1993 FEDERAL INCOME TAX REPORT");
    for (const auto& [position, text] : report.headings) sheet.print_at(position, text);
    print_lines(kLeft, form_1040_lines(form));
    print_lines(kLeft, report.more_on_left);
    print_lines(kRight, report.right);
    // Both windows are locals, so they last until this wait is over.
    toolkit::wait_for_key();
}

}  // namespace entry
