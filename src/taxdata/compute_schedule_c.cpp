// Schedule C, profit or loss from business.
#include "taxdata/compute.h"
#include "taxdata/guarded_total.h"

namespace taxdata {
namespace {

// What a total of this schedule that only a mistaken entry can make negative warns of.
constexpr Warning kNegative = Warning::negative_entry_on_schedule_c;

constexpr double kMealsDisallowed = 0.2;

// Part III, lines 33 to 40.
float cost_of_goods_sold(ScheduleCRecord& c, Warnings& warnings) {
    const float goods = sum(c.inventory_begin, c.purchases, c.labor, c.materials, c.other_costs);
    const float line38 = enter_guarded(c.cogs_subtotal, goods, kNegative, warnings);
    // Closing inventory worth more than the goods gives a cost of zero, since a negative cost
    // would raise the gross profit: 5,000 of goods with 6,000 left over costs 0, not -1,000.
    return enter(c.cost_of_goods_sold, not_below_zero(line38 - value(c.inventory_end)));
}

// Part I, lines 1 to 7.
float gross_income(ScheduleCRecord& c, float cost_of_goods) {
    const float line3 = enter(c.net_receipts, value(c.gross_receipts) - value(c.returns_allowances));
    const float line5 = enter(c.gross_profit, line3 - cost_of_goods);
    return enter(c.gross_income, line5 + value(c.other_income));
}

// Lines 24b to 24d.
float deductible_meals(ScheduleCRecord& c) {
    const double meals = value(c.meals_entertainment);
    const float disallowed = enter(c.meals_disallowed, rounded(meals * kMealsDisallowed));
    // Subtracting the rounded part, rather than figuring 80 percent separately, keeps the two
    // lines adding up to the meals: 500 splits into 100 and 400.
    return enter(c.meals_deductible, meals - disallowed);
}

// Part II, lines 8 to 28.
float total_expenses(ScheduleCRecord& c, Warnings& warnings) {
    const float meals = deductible_meals(c);
    const float other = enter(c.other_expenses_total, column_total(c.other_expense));
    const float expenses =
        sum(c.advertising, c.bad_debts, c.car_truck, c.commissions, c.depletion, c.depreciation_179,
            c.employee_benefits, c.insurance, c.mortgage_interest, c.other_interest, c.legal_professional,
            c.office_expense, c.pension_plans, c.rent_machinery, c.rent_other_property, c.repairs, c.supplies,
            c.taxes_licenses, c.travel, meals, c.utilities, c.wages, other);
    const float line28 = enter_guarded(c.total_expenses, expenses, kNegative, warnings);
    enter(c.expenses_less_depreciation, not_below_zero(line28 - sum(c.depreciation_179, c.depletion)));
    return line28;
}

}  // namespace

Warnings compute_schedule_c(ScheduleCRecord& schedule, Form1040Record& form) {
    Warnings warnings;
    const float line40 = cost_of_goods_sold(schedule, warnings);
    const float line7 = gross_income(schedule, line40);
    const float line28 = total_expenses(schedule, warnings);
    const float line29 = enter(schedule.tentative_profit, line7 - line28);
    const float line31 = enter(schedule.net_profit, line29 - value(schedule.home_office));

    const bool has_income = value(schedule.gross_receipts) > 0 || value(schedule.other_income) > 0;
    form.forms_in_use.set(FormFlag::schedule_c,
                          has_income || line28 > 0 || line40 > 0 || rounded(line31) != 0);
    // Copied even when the schedule is not in use, so that a profit from an earlier run does not
    // stay on the form.
    form.schc_net_profit = schedule.net_profit;
    return warnings;
}

}  // namespace taxdata
