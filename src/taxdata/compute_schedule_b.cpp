// Schedule B, interest and dividend income.
#include "taxdata/arithmetic.h"
#include "taxdata/form_1040_feeders.h"

namespace taxdata {
namespace {

// Lines 1 to 4.
float taxable_interest(Form1040Record& form) {
    // The first payer has a field of its own, so the rows hold only those after it and both must
    // be added.
    const double later_payers = column_total(form.schb_interest_rows, &PayerRow::amount);
    const float total = enter(form.schb_interest_total, sum(form.schb_interest1, later_payers));
    return enter(form.schb_taxable_interest, not_below_zero(total - value(form.schb_excludable_interest)));
}

// Lines 5 to 10.
float taxable_dividends(Form1040Record& form) {
    const float total =
        enter(form.schb_dividends_total, column_total(form.schb_dividend_rows, &PayerRow::amount));
    const double distributions =
        sum(form.schb_capital_gain_distributions, form.schb_nontaxable_distributions);
    enter(form.schb_line9, distributions);
    return enter(form.schb_taxable_dividends, not_below_zero(total - distributions));
}

}  // namespace

void compute_schedule_b(Form1040Record& form) {
    // The tests make the calls, so the schedule's own lines are entered whatever they come to. A
    // result of zero leaves the form's line with the amount it already holds.
    if (taxable_interest(form) > 0) form.taxable_interest = form.schb_taxable_interest;
    if (taxable_dividends(form) > 0) form.dividends = form.schb_taxable_dividends;
}

}  // namespace taxdata
