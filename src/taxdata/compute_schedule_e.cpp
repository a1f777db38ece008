// Schedule E, supplemental income and loss.
#include <cmath>

#include "taxdata/compute.h"
#include "taxdata/guarded_total.h"

namespace taxdata {
namespace {

// What a total of this schedule that only a mistaken entry can make negative warns of.
constexpr Warning kNegative = Warning::negative_entry_on_schedule_e;

// What one property, or all three, contribute to the totals of Part I.
struct PropertyResult {
    double cash_expenses = 0;   // line 19
    double total_expenses = 0;  // line 21
    double income = 0;          // line 24
    double losses = 0;          // line 25
};

// `in_use` is kept apart from the net, which can be zero for a property that has both rents and
// expenses.
struct RentalsAndRoyalties {
    float net_income;
    bool in_use;
};

// Lines 5 to 18.
double cash_expenses(const ScheduleERecord& e, std::size_t property) {
    double total =
        column_total(e.other_expense_amounts, [&](const auto& row) { return value(row[property]); });
    for (std::size_t line = PropertyLines::kFirstExpense; line <= PropertyLines::kLastExpense; ++line) {
        total += value(e.property_amounts.line(line)[property]);
    }
    return total;
}

// Lines 19 to 23 of one property.
PropertyResult figure_property(ScheduleERecord& e, std::size_t property, Warnings& warnings) {
    const PerProperty<Amount*> line19_column = {&e.line19_a, &e.line19_b, &e.line19_c};
    const float line19 =
        enter_guarded(*line19_column[property], cash_expenses(e, property), kNegative, warnings);
    const float line21 = enter(e.line21[property], sum(line19, e.depreciation[property]));

    const double rents = value(e.property_amounts.line(PropertyLines::kRents)[property]);
    const double royalties = value(e.property_amounts.line(PropertyLines::kRoyalties)[property]);
    const double received = royalties > 0 ? royalties : rents;
    // Rents of 6,000 against expenses of 7,500 give -1,500; with nothing received the line is 0
    // whatever the expenses.
    const float line22 = enter(e.line22[property], received > 0 ? received - line21 : 0);

    // A rental loss counts only as far as line 23 allows it; a royalty loss counts in full.
    const double royalty_loss = royalties > 0 ? not_below_zero(-line22) : 0;
    const double rental_loss = std::abs(value(e.deductible_rental_loss[property]));
    return {line19, line21, not_below_zero(line22), royalty_loss + rental_loss};
}

// Part I, lines 3 to 26.
RentalsAndRoyalties rentals_and_royalties(ScheduleERecord& e, Warnings& warnings) {
    const auto total_of = [&](std::size_t line) { return column_total(e.property_amounts.line(line)); };
    const float rents = enter_guarded(e.line3_total, total_of(PropertyLines::kRents), kNegative, warnings);
    const float royalties =
        enter_guarded(e.line4_total, total_of(PropertyLines::kRoyalties), kNegative, warnings);
    enter_guarded(e.line12_total, total_of(PropertyLines::kMortgageInterest), kNegative, warnings);
    enter_guarded(e.line20_total, column_total(e.depreciation), kNegative, warnings);

    PerProperty<PropertyResult> results;
    for (std::size_t property = 0; property < kProperties; ++property) {
        results[property] = figure_property(e, property, warnings);
    }
    enter(e.line19_total, column_total(results, &PropertyResult::cash_expenses));
    e.cash_expenditures = e.line19_total;
    const float expenses = enter(e.expenses_total, column_total(results, &PropertyResult::total_expenses));
    const float line24 = enter(e.line24, column_total(results, &PropertyResult::income));
    const float line25 = enter(e.line25, column_total(results, &PropertyResult::losses));
    return {enter(e.line26, line24 - line25), rents != 0 || royalties != 0 || expenses != 0};
}

// Part II, lines 27 to 31.
float partnerships(ScheduleERecord& e, Warnings& warnings) {
    // The column is passed as a pointer to member, so one helper enters the total of whichever
    // column it is given. Each column is checked apart, so a negative one is warned of even when
    // another outweighs it.
    const auto total = [&](Amount& line, Amount PartnershipAmounts::*column) {
        return enter_guarded(line, column_total(e.partnership_amounts, column), kNegative, warnings);
    };
    const float line29 = enter(e.line29, total(e.line28a_h, &PartnershipAmounts::passive_income) +
                                             total(e.line28a_k, &PartnershipAmounts::nonpassive_income));
    const float line30 = enter(e.line30, sum(total(e.line28b_g, &PartnershipAmounts::passive_loss),
                                             total(e.line28b_i, &PartnershipAmounts::nonpassive_loss),
                                             total(e.line28b_j, &PartnershipAmounts::sect179)));
    return enter(e.line31, line29 - line30);
}

// Part III, lines 32 to 36.
float estates_and_trusts(ScheduleERecord& e, Warnings& warnings) {
    const auto total = [&](Amount& line, Amount EstateAmounts::*column) {
        return enter_guarded(line, column_total(e.estate_amounts, column), kNegative, warnings);
    };
    const float line34 = enter(e.line34, total(e.line33a_d, &EstateAmounts::passive_income) +
                                             total(e.line33a_f, &EstateAmounts::nonpassive_income));
    const float line35 = enter(e.line35, total(e.line33b_c, &EstateAmounts::passive_loss) +
                                             total(e.line33b_e, &EstateAmounts::nonpassive_loss));
    return enter(e.line36, line34 - line35);
}

// Part IV, lines 37 and 38.
float remics(ScheduleERecord& e, Warnings& warnings) {
    return enter_guarded(e.line38, sum(e.remic_taxable_income, e.remic_income), kNegative, warnings);
}

}  // namespace

Warnings compute_schedule_e(ScheduleERecord& schedule, Form1040Record& form) {
    Warnings warnings;
    const RentalsAndRoyalties part1 = rentals_and_royalties(schedule, warnings);
    const float line31 = partnerships(schedule, warnings);
    const float line36 = estates_and_trusts(schedule, warnings);
    const float line38 = remics(schedule, warnings);
    const float line40 =
        enter(schedule.line40, sum(part1.net_income, line31, line36, line38, schedule.farm_rental));

    form.forms_in_use.set(FormFlag::schedule_e, part1.in_use || rounded(line40) != 0);
    form.forms_in_use.set(FormFlag::schedule_e_spare2, false);
    // Both amounts are copied whether or not the schedule is in use, so that after entries are
    // removed the new figures replace the earlier ones on the form.
    form.sche_income = schedule.line40;
    form.sche_rents_total = schedule.line3_total;
    return warnings;
}

}  // namespace taxdata
