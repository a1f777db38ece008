// Schedule A. Alt+H knows these entries by their numbers: see line_keys.cpp before adding one.

#include "filer/pages/pages.h"

namespace filer {
namespace {

using namespace entry;
using namespace entry::table;
using taxdata::Form1040Record;

// clang-format off

Page medical_taxes_and_interest(Form1040Record& form) {
    return {
        heading(16, 1, "SCHEDULE A (FORM 1040)        ITEMIZED DEDUCTIONS"),
        note(1, 3, "   MEDICAL AND DENTAL EXPENSES"),
        amount(1, 5, "1  Medical and dental expenses .................................?", form.scha_medical),
        note(1, 7, "   TAXES"),
        amount(1, 9, "5  State and local income taxes ................................?", form.scha_state_local_taxes),
        amount(1, 10, "6  Real estate taxes ...........................................?", form.scha_real_estate_taxes),
        note(1, 11, "7  Other taxes (List):"),
        text(19, 12, "Name", form.scha_other_taxes_name),
        amount(63, 12, "Amt", form.scha_other_taxes),
        note(1, 14, "   INTEREST PAID"),
        amount(1, 16, "9a Home mortgage interest (from 1098) ...........................", form.scha_mortgage_interest),
        note(1, 17, " b Other deductible home mortgage interest......................?"),
        note(1, 18, " If paid to individual,name,address, & IDN:"),
        text(1, 19, "", form.scha_mortgage_payee),
        amount(63, 19, "Amt", form.scha_mortgage_other),
        amount(1, 20, "10 Deductible points not reported on 1098.......................?", form.scha_points),
        amount(1, 21, "11 Deductible investment interest (attach 4952 if required).....?", form.scha_investment_interest),
    };
}

Page gifts_losses_and_expenses(Form1040Record& form) {
    Page page{
        note(1, 1, "   GIFTS TO CHARITY"),
        amount(1, 2, "13 Contributions by cash or check ..............................?", form.scha_gifts_cash),
        amount(1, 3, "14 Other than cash or check (file form 8283 if over $500) ......?", form.scha_gifts_other),
        amount(1, 4, "15 Carryover from prior year ...................................?", form.scha_gifts_carryover),
        note(1, 6, "   CASUALTY AND THEFT LOSSES"),
        amount(1, 7, "17 Casualty or theft loss(es) (Attach form 4684).................", form.scha_casualty),
        spare(1, 8),
        note(1, 9, "   MOVING EXPENSES"),
        note(1, 10, "18 Moving expenses"),
        amount(66, 10, "", form.scha_moving, kHeading),
        note(1, 12, "   JOB EXPENSES AND MOST OTHER MISCELLANEOUS DEDUCTIONS"),
        amount(1, 13, "19 Unreimbursed employee exp from 2106 ..........................", form.scha_employee_expenses),
        spare(1, 14),
        note(1, 15, "20 Other misc expenses subject to 2% AGI limit..................?"),
        note(1, 16, "   List Type and Amount:"),
    };
    // Taken by reference, so that the entries point into the form's own list and not at a copy
    // that ends with each turn.
    for (int row = 17; auto& expense : form.scha_job_expenses) {
        add(page, {
            text(1, row, "   Type", expense.type),
            amount(63, row, "Amt", expense.amount),
        });
        // One row for each expense, from 17. Rows 17 to 20 hold four; a fifth would be drawn over
        // the heading on row 21.
        ++row;
    }
    // These come after the loop in the table as well as on the screen. Their places follow the 15
    // fixed entries and two for each expense, so the number of expenses moves them.
    add(page, {
        note(1, 21, "   OTHER MISC DEDUCTIONS   (not subject to AGI limit)"),
        amount(1, 22, "   Gambling losses...............................................", form.scha_gambling_losses),
        note(1, 23, "25 Other.  List type & amount:"),
        text(1, 24, "   Type", form.scha_other_misc_type),
        amount(63, 24, "Amt", form.scha_other_misc),
    });
    return page;
}

// clang-format on

}  // namespace

// The record must already hold the form's data, since the pages show its fields directly.
Pages schedule_a_pages(Form1040Record& form) {
    // Page 0 ends with interest and page 1 starts with gifts, in the order of the schedule's
    // lines.
    return {medical_taxes_and_interest(form), gifts_losses_and_expenses(form)};
}

}  // namespace filer
