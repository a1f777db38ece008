#include "lister/form_1040_pages.h"
#include "lister/printouts.h"

namespace lister {
namespace {

using namespace printer::layout;
using taxdata::Form1040Record;

// These lines are computed for every return, but a taxpayer whom they do not concern leaves them blank.
void blank_zero_lines(Form1040Record& form) {
    for (taxdata::Amount* amount :
         {&form.wages_total, &form.business_income, &form.farm_income_total, &form.half_se_tax,
          &form.se_health_deduction, &form.deduction, &form.additional_taxes, &form.se_tax_total,
          &form.recapture_taxes, &form.refund, &form.amount_owed}) {
        if (toolkit::read_amount(*amount) == 0) amount->clear();
    }
    // Beside benefits, a zero says that none of them is taxed.
    if (toolkit::read_amount(form.social_security) == 0 &&
        toolkit::read_amount(form.taxable_social_security) == 0) {
        form.taxable_social_security.clear();
    }
}

Layout page_foot() {
    return {send("      Q418"), send(kFormFeed)};
}

}  // namespace

Outcome print_form_1040(Printer& printer, Form1040Record& form) {
    blank_zero_lines(form);
    printer.begin_printout();
    return print(printer,
                 {form_1040_page_1(form), page_foot(), form_1040_page_2(form), page_foot(), send(kReset)});
}

}  // namespace lister
