// Schedule D, capital gains and losses.
#include <optional>

#include "taxdata/arithmetic.h"
#include "taxdata/compute.h"
#include "taxdata/filing_status.h"
#include "taxdata/form_1040_feeders.h"
#include "toolkit/text/field_text.h"

namespace taxdata {
namespace {

// The totals of columns (d), (f) and (g) over some sales. Losses are positive amounts.
struct SaleTotals {
    double price = 0;
    double loss = 0;
    double gain = 0;
};

// The short-term or the long-term half of the schedule.
struct Term {
    float net_gain;
    bool in_use;
};

float enter_unless_zero(Amount& line, float amount) {
    if (amount != 0) return enter(line, amount);
    line.clear();
    return 0;
}

// Enters the loss or gain of the sales from `first` up to `end`.
SaleTotals figure_sales(ScheduleDRecord& d, std::size_t first, std::size_t end) {
    SaleTotals totals;
    for (std::size_t row = first; row < end; ++row) {
        const double price = value(d.sales[row].price);
        const double cost = value(d.sales[row].cost);
        totals.price += price;
        totals.loss += enter_unless_zero(d.row_loss(row), not_below_zero(cost - price));
        totals.gain += enter_unless_zero(d.row_gain(row), not_below_zero(price - cost));
    }
    return totals;
}

// All sales of one term. Those on the back of the form have a line of totals, which is carried to the front.
SaleTotals figure_term_sales(ScheduleDRecord& d, std::size_t first, Amount& carried_price,
                             Amount& carried_loss, Amount& carried_gain) {
    const SaleTotals front = figure_sales(d, first, first + kSalesOnFront);
    const SaleTotals back = figure_sales(d, first + kSalesOnFront, first + kSalesPerTerm);
    return {.price = front.price + enter(carried_price, back.price),
            .loss = front.loss + enter(carried_loss, back.loss),
            .gain = front.gain + enter(carried_gain, back.gain)};
}

bool is_in_use(const SaleTotals& sales, float all_losses, float all_gains) {
    return sales.loss != 0 || sales.gain != 0 || all_losses != 0 || all_gains != 0;
}

// Part I, lines 1 to 8, with Part IV.
Term short_term(ScheduleDRecord& d) {
    const SaleTotals sales = figure_term_sales(d, 0, d.line2_price, d.line2_loss, d.line2_gain);
    enter(d.line3, sales.price);
    const float line4_loss =
        enter_unless_zero(d.line4_loss, sum(d.st_8824_loss, d.st_6781_loss, d.st_4684_loss));
    const float line4_gain = enter_unless_zero(
        d.line4_gain, sum(d.st_gain_2119, d.st_gain_6252, d.st_8824_gain, d.st_6781_gain, d.st_4684_gain));
    const float losses =
        enter(d.line7_loss, sum(sales.loss, line4_loss, d.st_partnership_loss, d.st_carryover));
    const float gains = enter(d.line7_gain, sum(sales.gain, line4_gain, d.st_partnership_gain));
    return {enter(d.line8, gains - losses), is_in_use(sales, losses, gains)};
}

// Part II, lines 9 to 17, with Part V.
Term long_term(ScheduleDRecord& d) {
    const SaleTotals sales =
        figure_term_sales(d, kSalesPerTerm, d.line10_price, d.line10_loss, d.line10_gain);
    enter(d.line11, sales.price);
    const float line12_loss =
        enter_unless_zero(d.line12_loss, sum(d.lt_4684_loss, d.lt_6781_loss, d.lt_8824_loss));
    const float line12_gain =
        enter_unless_zero(d.line12_gain, sum(d.form4797_gain, d.lt_gain_2119, d.lt_gain_2439, d.lt_gain_6252,
                                             d.lt_4684_gain, d.lt_6781_gain, d.lt_8824_gain));
    const float losses =
        enter(d.line16_loss, sum(sales.loss, line12_loss, d.lt_partnership_loss, d.lt_carryover));
    const float gains = enter(
        d.line16_gain, sum(sales.gain, line12_gain, d.lt_partnership_gain, d.capital_gain_distributions));
    return {enter(d.line17, gains - losses), is_in_use(sales, losses, gains)};
}

// Line 19: a net loss is deductible up to the limit of the filing status.
float deductible_loss(float line18, const Form1040Record& form) {
    return smaller(not_below_zero(-line18), figures_for(form, kSeparateLast).capital_loss_limit);
}

float line_13(float line18, float line19) {
    return line18 < 0 ? -line19 : line18;
}

// Schedule D's line 18 as the form carries it. Without a Schedule D in use there is none, whatever the slot
// holds: a file may hold anything in a slot that it has no use for.
std::optional<float> figured_line18(const Form1040Record& form) {
    if (!holds_schedule_d(form) || toolkit::is_unfilled(form.schd_net_gain)) return std::nullopt;
    return value(form.schd_net_gain);
}

}  // namespace

void compute_schedule_d(ScheduleDRecord& schedule, Form1040Record& form) {
    const Term part1 = short_term(schedule);
    const Term part2 = long_term(schedule);
    const float line18 = enter(schedule.line18, part1.net_gain + part2.net_gain);
    const float line19 = enter(schedule.deductible_loss, deductible_loss(line18, form));

    const bool in_use = part1.in_use || part2.in_use;
    form.forms_in_use.set(FormFlag::schedule_d, in_use);
    form.lt_capital_gain = schedule.line17;
    // A schedule emptied of its entries takes its line 18 away with it.
    form.schd_net_gain.clear();
    if (in_use) form.schd_net_gain = schedule.line18;
    enter(form.schd_capital_gain, line_13(line18, line19));
}

bool holds_schedule_d(const Form1040Record& form) {
    return form.forms_in_use.is_set(FormFlag::schedule_d);
}

float compute_capital_gain(Form1040Record& form) {
    const std::optional<float> line18 = figured_line18(form);
    if (!line18) return value(form.schd_capital_gain);
    return enter(form.schd_capital_gain, line_13(*line18, deductible_loss(*line18, form)));
}

void limit_capital_loss(ScheduleDRecord& schedule, const Form1040Record& form) {
    // Without its line 18 on the form, the schedule has not been figured; it stays as it is.
    if (!figured_line18(form)) return;
    enter(schedule.deductible_loss, deductible_loss(value(schedule.line18), form));
}

}  // namespace taxdata
