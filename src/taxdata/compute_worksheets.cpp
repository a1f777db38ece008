// The worksheets behind lines 21b, 26, 34 and 36 of Form 1040.
#include <cmath>
#include <cstdio>

#include "taxdata/arithmetic.h"
#include "taxdata/filing_status.h"
#include "taxdata/form_1040_feeders.h"
#include "toolkit/text/field_text.h"

namespace taxdata {
namespace {

using toolkit::is_checked;

constexpr int kDependentMinimumDeduction = 600;
constexpr double kPerExemption = 2'350;
constexpr double kExemptionLossPerStep = 0.02;

// The part of a self-employed person's health insurance premiums that line 26 allows.
constexpr double kDeductiblePremiumShare = 0.25;

int count_checked(const auto&... boxes) {
    return (... + static_cast<int>(is_checked(boxes)));
}

HealthInsurance health_insurance(const Form1040Record& form) {
    const double premiums = value(form.se_health_premiums);
    const double credit = value(form.eic_health_credit);
    const float deduction = deductible_health_insurance(form, credit);
    const float left_over = not_below_zero(rounded(premiums) - deduction - credit);
    return {.deduction = static_cast<float>(rounded(deduction)), .left_for_schedule_a = left_over};
}

// Married filing separately has a base amount only after saying that the spouses lived apart.
float social_security_base(const Form1040Record& form) {
    if (lived_apart_all_year(form)) return figures_for(FilingStatus::separate).social_security_base;
    if (is_checked(form.status_separate) && is_checked(form.lived_with_spouse_yes)) return 0;
    constexpr StatusOrder kAllButSeparate = {FilingStatus::single, FilingStatus::head, FilingStatus::widow,
                                             FilingStatus::joint};
    return figures_for(form, kAllButSeparate).social_security_base;
}

// The worksheet for line 21b, from the modified income on.
struct BenefitsWorksheet {
    float half_benefits;
    float income_plus_half;
    float base;
    float half_excess;
    float taxable;
};

BenefitsWorksheet benefits_worksheet(const Form1040Record& form, float modified_income) {
    BenefitsWorksheet worksheet{};
    worksheet.half_benefits = value(form.social_security) / 2;
    worksheet.income_plus_half = modified_income + worksheet.half_benefits;
    worksheet.base = social_security_base(form);
    worksheet.half_excess = (worksheet.income_plus_half - worksheet.base) / 2;
    worksheet.taxable =
        worksheet.half_excess > 0 ? rounded(smaller(worksheet.half_excess, worksheet.half_benefits)) : 0;
    return worksheet;
}

float dependent_earned_income(const Form1040Record& form) {
    const auto dollars = [](const Amount& line) { return rounded(value(line)); };
    return dollars(form.wages) + dollars(form.business_income) - dollars(form.half_se_tax) +
           dollars(form.farm_income_total) + dollars(form.disability_income) + dollars(form.parsonage_value) +
           dollars(form.employer_meals_lodging) + dollars(form.military_allowances);
}

float regular_standard_deduction(const Form1040Record& form, int boxes) {
    const StatusFigures& figures = figures_for(form, kHeadLast);
    return figures.standard_deduction + boxes * figures.per_age_or_blind_box;
}

// A dependent deducts what was earned, between the minimum and the regular amount.
float dependent_standard_deduction(const Form1040Record& form, int boxes, float earned_income) {
    const float regular = figures_for(form, kHeadLast).standard_deduction;
    const float per_box = figures_for(form, kSeparateLast).per_age_or_blind_box;
    return smaller(larger(earned_income, kDependentMinimumDeduction), regular) + boxes * per_box;
}

// Lines 6a to 6e.
float count_exemptions(Form1040Record& form) {
    const int boxes = count_checked(form.exempt_self, form.exempt_spouse);
    form.exempt_boxes_count.set(std::to_string(boxes));

    const float count = sum(form.children_lived_with, form.children_not_with, form.other_dependents, boxes);
    std::array<char, sizeof form.exemptions_count> text{};
    std::snprintf(text.data(), text.size(), "%2.0f", count);
    form.exemptions_count.set(text.data());
    return count;
}

// Each step of AGI above the threshold, and each fraction of one, takes away 2% of the exemptions. The
// steps are counted on the dollars of the AGI that the form shows.
float exemption_reduction(float exemptions, float agi, const StatusFigures& figures) {
    if (agi <= figures.exemption_threshold) return 0;
    const double excess = rounded(agi) - figures.exemption_threshold;
    const float steps = std::ceil(excess / figures.exemption_step);
    return smaller(exemptions, exemptions * (steps * kExemptionLossPerStep));
}

}  // namespace

// The 1993 worksheet for line 26: a quarter of the premiums, and at most what the business earned, its
// profit less the deductions of lines 25 and 27, and never below 0. A farm is a business too. Without a
// profit the premiums are all medical expenses on Schedule A. Premiums that Schedule EIC already gives a
// credit for are deducted nowhere.
float deductible_health_insurance(const Form1040Record& form, double credit) {
    const double premiums = value(form.se_health_premiums);
    const double share = credit == 0 ? rounded(premiums * kDeductiblePremiumShare)
                                     : rounded(premiums - rounded(credit)) * kDeductiblePremiumShare;
    const double profit = sum(form.schc_net_profit, form.farm_income);
    if (profit <= 0) return 0;
    const double limit = rounded(profit) - value(form.half_se_tax) - rounded(value(form.keogh_sep));
    return not_below_zero(smaller(share, limit));
}

HealthInsurance compute_health_insurance(Form1040Record& form) {
    const HealthInsurance result = health_insurance(form);
    enter(form.se_health_deduction, result.deduction);
    enter(form.se_premiums_not_deducted, result.left_for_schedule_a);
    return result;
}

float compute_taxable_social_security(Form1040Record& form, float other_income, float adjustments) {
    const float modified_income = enter(
        form.ss_modified_agi, sum(other_income, -adjustments, rounded(value(form.tax_exempt_interest))));
    const BenefitsWorksheet worksheet = benefits_worksheet(form, modified_income);
    enter(form.ss_half_benefits, worksheet.half_benefits);
    enter(form.ss_income_plus_half, worksheet.income_plus_half);
    enter(form.ss_base_amount, worksheet.base);
    enter(form.ss_excess_half, worksheet.half_excess);
    return enter(form.taxable_social_security, worksheet.taxable);
}

float taxable_social_security(const Form1040Record& form, float modified_income) {
    return benefits_worksheet(form, modified_income).taxable;
}

float compute_standard_deduction(Form1040Record& form) {
    const int boxes = count_checked(form.age65, form.blind, form.spouse_age65, form.spouse_blind);
    form.age_blind_count.set(std::to_string(boxes));
    form.dependent_minimum_text.set(std::to_string(kDependentMinimumDeduction));

    const bool dependent = is_checked(form.claimed_as_dependent);
    const float earned_income =
        enter(form.dependent_earned_income, dependent ? dependent_earned_income(form) : 0);
    const float deduction = dependent ? dependent_standard_deduction(form, boxes, earned_income)
                                      : regular_standard_deduction(form, boxes);
    return enter(form.standard_deduction, is_checked(form.separate_itemizer) ? 0 : deduction);
}

float compute_exemptions(Form1040Record& form, float agi) {
    const StatusFigures& figures = figures_for(form, kJointLast);
    enter(form.exemption_limit, figures.exemption_threshold);
    const float exemptions = count_exemptions(form) * kPerExemption;
    const float reduction = enter(form.exemption_reduction, exemption_reduction(exemptions, agi, figures));
    return enter(form.exemption_amount, exemptions - reduction);
}

}  // namespace taxdata
