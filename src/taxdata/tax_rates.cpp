/*
 * Computes the 1993 tax by walking an income through a schedule of rates, from the highest bracket
 * down to zero. An income below kEndOfTaxTable is first moved to the point at which its table
 * bracket is taxed, and that result is rounded to whole dollars. The capital gain worksheet splits
 * an income in two, taxes one part at a flat 28%, and sends the other through compute_tax.
 */
#include "taxdata/tax_rates.h"

#include <cmath>

#include "taxdata/arithmetic.h"

namespace taxdata {
namespace {

constexpr double kCapitalGainRate = 0.28;

// The table's brackets are 25 dollars wide above the first of these incomes, and 50 above the second.
constexpr float kLastBelow25Brackets = 24;
constexpr float kLastBelow50Brackets = 2'999;

float bracket_midpoint(float income, double width) {
    // For an income of 3,049 and a width of 50, floor(60.98) is 60, so the result is 3,000 + 25 =
    // 3,025.
    return std::floor(rounded(income) / width) * width + width / 2;
}

float point_taxed(float income) {
    if (income >= kEndOfTaxTable) return income;
    if (income > kLastBelow50Brackets) return bracket_midpoint_50(income);
    if (income > kLastBelow25Brackets) return bracket_midpoint_25(income);
    return bracket_value_under_25(income);
}

}  // namespace

std::int32_t compute_tax(float income, FilingStatus status) {
    return toolkit::round_to_dollar(rate_schedule_tax(point_taxed(income), status));
}

float rate_schedule_tax(float income, FilingStatus status) {
    struct Bracket {
        float above;
        double rate;
    };
    const StatusFigures& figures = figures_for(status);
    const std::array<Bracket, 5> from_the_top = {{
        {figures.top_of_36, 0.396},
        {figures.top_of_31, 0.36},
        {figures.top_of_28, 0.31},
        {figures.top_of_15, 0.28},
        {0, 0.15},
    }};

    double untaxed = income;
    double tax = 0;
    for (const Bracket& bracket : from_the_top) {
        // The slice taxed here leaves the untaxed rest, so the brackets must run from high to low.
        // If top_of_15 were 20,000 and top_of_28 above 30,000, an income of 30,000 would give
        // 10,000 × 0.28 + 20,000 × 0.15 = 5,800.
        const float slice = not_below_zero(untaxed - bracket.above);
        tax += slice * bracket.rate;
        untaxed -= slice;
    }
    return tax;
}

float bracket_value_under_25(float income) {
    if (income > 14) return 20;
    if (income > 4) return 13;
    return 1;
}

float bracket_midpoint_25(float income) {
    return bracket_midpoint(income, 25);
}

float bracket_midpoint_50(float income) {
    return bracket_midpoint(income, 50);
}

float compute_capital_gain_tax(float income, Form1040Record& form) {
    const FilingStatus status = filing_status(form, kHeadLast);
    const StatusFigures& figures = figures_for(status);
    const float net_capital_gain = smaller(value(form.schd_capital_gain), value(form.lt_capital_gain));
    // On this early return gain_at_28 is not entered, so the form keeps what it held.
    if (income <= figures.top_of_28 || net_capital_gain <= 0) return 0;

    // A gain that would be taxed at 15% anyway stays with the ordinary income.
    const float at_regular_rates = larger(income - net_capital_gain, figures.top_of_15);
    const float at_28 = enter(form.gain_at_28, income - at_regular_rates);
    return at_28 * kCapitalGainRate + compute_tax(at_regular_rates, status);
}

}  // namespace taxdata
