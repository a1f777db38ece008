// Schedule EIC, the earned income credit. Its three tables are not stored but figured from their rates.
#include "taxdata/arithmetic.h"
#include "taxdata/compute.h"
#include "taxdata/form_1040_feeders.h"
#include "taxdata/tax_rates.h"
#include "toolkit/text/field_text.h"

namespace taxdata {
namespace {

struct CreditTable {
    double credit_rate;
    double phase_out_rate;
};
constexpr CreditTable kOneChild = {0.185, 0.1321};
constexpr CreditTable kTwoChildren = {0.195, 0.1393};
constexpr CreditTable kHealthInsurance = {0.06, 0.04285};
constexpr CreditTable kNewborn = {0.05, 0.0357};

// A credit grows with income up to kFullCreditIncome; the table's row that ends there already gives it all.
constexpr double kFullCreditIncome = 7'750;
constexpr double kFirstFullCreditRow = 7'700;
constexpr double kPhaseOutStart = 12'200;

constexpr std::string_view kTaxYear = "1993";

std::int32_t look_up(const CreditTable& table, float income) {
    if (income <= 0) return 0;
    const double midpoint = bracket_midpoint_50(income);
    const float credit = (midpoint < kFirstFullCreditRow ? midpoint : kFullCreditIncome) * table.credit_rate;
    const float reduction = not_below_zero((midpoint - kPhaseOutStart) * table.phase_out_rate);
    return toolkit::round_to_dollar(not_below_zero(credit - reduction));
}

// Married filing separately cannot take the credit.
int qualifying_children(const Form1040Record& form) {
    if (toolkit::is_checked(form.status_separate)) return 0;
    return std::ranges::count_if(form.eic_children, &EicChild::is_entered);
}

// Lines 8 to 11.
float basic_credit(Form1040Record& form, float earned_income, float agi, int children) {
    const bool phasing_out = agi >= kPhaseOutStart;
    const float line8 = enter(form.eic_line8, eic_basic_credit(earned_income, children));
    const float line10 = enter(form.eic_line10, phasing_out ? eic_basic_credit(agi, children) : 0);
    return enter(form.eic_basic_credit, phasing_out ? smaller(line8, line10) : line8);
}

// The health insurance deduction depends on this credit, so line 13 goes by an AGI with a deduction that
// does not.
float agi_for_health_credit(const Form1040Record& form, float agi) {
    const float deduction = rounded(deductible_health_insurance(form, 0));
    return sum(agi, form.se_health_deduction, -deduction);
}

// Lines 12 to 16.
float health_insurance_credit(Form1040Record& form, float earned_income, float agi) {
    const float modified_agi = agi_for_health_credit(form, agi);
    const bool phasing_out = agi >= kPhaseOutStart && modified_agi >= kPhaseOutStart;
    const float line12 = enter(form.eic_line12, eic_health_credit(earned_income));
    const float line13 = enter(form.eic_line13, phasing_out ? eic_health_credit(modified_agi) : 0);
    const float line14 = enter(form.eic_line14, phasing_out ? smaller(line12, line13) : line12);
    // Premiums mistyped as negative give no credit; a negative one would lower the earned income credit
    // and raise the health insurance deduction of line 26 beyond its quarter of the premiums.
    return enter(form.eic_health_credit, not_below_zero(smaller(line14, value(form.eic_health_premiums))));
}

// Lines 17 to 19. A child for whom the child care credit is claimed earns no extra credit.
float newborn_credit(Form1040Record& form, float earned_income, float agi) {
    const bool has_newborn = std::ranges::any_of(
        form.eic_children, [](const EicChild& child) { return child.birth_year.text() == kTaxYear; });
    if (!has_newborn || toolkit::is_checked(form.eic_child_care_2441)) return 0;

    const bool phasing_out = agi >= kPhaseOutStart;
    const float line17 = enter(form.eic_line17, eic_newborn_credit(earned_income));
    const float line18 = enter(form.eic_line18, phasing_out ? eic_newborn_credit(agi) : 0);
    return enter(form.eic_newborn_credit, phasing_out ? smaller(line17, line18) : line17);
}

// Lines 4 to 20.
float total_credit(Form1040Record& form, int children, HealthCredit health_credit) {
    const float agi = value(form.agi);
    const float line7 =
        enter(form.eic_earned_income, sum(form.eic_wages, form.eic_nontaxable_income, form.eic_se_income));
    const float line11 = basic_credit(form, line7, agi, children);
    const float line16 = health_credit == HealthCredit::keep ? value(form.eic_health_credit)
                                                             : health_insurance_credit(form, line7, agi);
    const float line19 = newborn_credit(form, line7, agi);
    return enter(form.eic_total, sum(line11, line16, line19));
}

}  // namespace

std::int32_t eic_basic_credit(float income, int children) {
    if (children < 1) return 0;
    return look_up(children == 1 ? kOneChild : kTwoChildren, income);
}

std::int32_t eic_health_credit(float income) {
    return look_up(kHealthInsurance, income);
}

std::int32_t eic_newborn_credit(float income) {
    return look_up(kNewborn, income);
}

void compute_schedule_eic(Form1040Record& form, HealthCredit health_credit) {
    const int children = qualifying_children(form);
    const bool keep = health_credit == HealthCredit::keep && children > 0;
    for (Amount* line : {&form.eic_earned_income, &form.eic_line8, &form.eic_line10, &form.eic_basic_credit,
                         &form.eic_line17, &form.eic_line18, &form.eic_newborn_credit, &form.eic_total}) {
        enter(*line, 0);
    }
    if (!keep) {
        for (Amount* line : {&form.eic_line12, &form.eic_line13, &form.eic_line14, &form.eic_health_credit})
            enter(*line, 0);
    }
    const float credit = children > 0 ? total_credit(form, children, health_credit) : 0;

    form.forms_in_use.set(FormFlag::schedule_eic, credit > 0);
    form.eic_payment = form.eic_total;
}

}  // namespace taxdata
