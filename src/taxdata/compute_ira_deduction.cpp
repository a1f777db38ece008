// The IRA worksheet. It figures the most that may be deducted; the user enters lines 24a and 24b.
#include <cmath>

#include "taxdata/arithmetic.h"
#include "taxdata/compute.h"
#include "taxdata/filing_status.h"
#include "taxdata/form_1040_feeders.h"
#include "toolkit/text/field_text.h"

namespace taxdata {
namespace {

constexpr double kFullDeduction = 2'000;
// A couple with a spousal IRA deducts this much between them, at most what the spouse who works earned.
constexpr double kFullSpousalDeduction = 2'250;
// Below this much pay a spouse counts as not working.
constexpr double kLeastCompensation = 250;

// Under a retirement plan the deduction shrinks over this much income, in steps, down to a minimum.
constexpr double kPhaseOutRange = 10'000;
constexpr double kPhaseOutStep = 10;
constexpr double kLeastPartialDeduction = 200;

bool is_yes(std::string_view answer) {
    return answer == "Y" || answer == "y";
}

bool is_no(std::string_view answer) {
    return answer == "N" || answer == "n";
}

double if_positive(const Amount& line) {
    return not_below_zero(value(line));
}

float compensation(const Form1040Record& form) {
    return sum(form.wages, if_positive(form.business_income), if_positive(form.farm_income_total),
               if_positive(form.ira_other_compensation));
}

struct Allowances {
    float each;     // for either spouse alone
    float spousal;  // for a couple of whom only one works
};

// Each spouse may deduct an allowance or, if less, what he or she earned.
void enter_maximums(Form1040Record& form, Allowances allowances) {
    const double own_earnings = value(form.ira_earned_income);
    const double spouse_earnings = value(form.ira_spouse_earned_income);
    const float own = enter(form.ira_max_self, smaller(own_earnings, allowances.each));
    const float spouse = enter(form.ira_max_spouse, smaller(spouse_earnings, allowances.each));

    if (!toolkit::is_checked(form.status_joint)) return;
    if (spouse_earnings < kLeastCompensation && own > 0)
        enter(form.ira_max_spousal, smaller(own_earnings, allowances.spousal));
    if (own_earnings < kLeastCompensation && spouse > 0)
        enter(form.ira_max_spousal, smaller(spouse_earnings, allowances.spousal));
}

// The share is raised to the next step from its cents: $611.40 becomes $620.
float phased_out(float full, float room_below_limit) {
    const double share = smaller(room_below_limit, kPhaseOutRange) * full / kPhaseOutRange;
    return larger(std::ceil(share / kPhaseOutStep) * kPhaseOutStep, kLeastPartialDeduction);
}

// Spouses who lived apart all year have the limit of an unmarried person.
float agi_limit(const Form1040Record& form) {
    if (lived_apart_all_year(form)) return figures_for(FilingStatus::single).ira_agi_limit;
    return figures_for(form, kSeparateLast).ira_agi_limit;
}

// The modified AGI is that before the IRA deductions, so that claiming one does not move its own limit.
// The social security benefits in it are taxed as they would be without those deductions.
float agi_for_ira_limit(const Form1040Record& form) {
    const double deductions = sum(if_positive(form.ira_deduction), if_positive(form.spouse_ira_deduction));
    const float benefits = taxable_social_security(form, sum(form.ss_modified_agi, deductions));
    return sum(form.agi, deductions, -value(form.taxable_social_security), benefits);
}

void enter_maximums_under_a_plan(Form1040Record& form) {
    const float limit = enter(form.ira_agi_limit, agi_limit(form));
    const float modified_agi = enter(form.ira_modified_agi, agi_for_ira_limit(form));
    if (modified_agi >= limit) return;
    const float room = limit - modified_agi;
    enter_maximums(form, {phased_out(kFullDeduction, room), phased_out(kFullSpousalDeduction, room)});
}

}  // namespace

void compute_ira_deduction(Form1040Record& form) {
    const std::array results = {&form.ira_agi_limit, &form.ira_modified_agi, &form.ira_max_self,
                                &form.ira_max_spouse, &form.ira_max_spousal};
    // The compensation comes from the entries on Form 1040, and is shown before the first question is
    // answered. Past 70 1/2 there is nothing to deduct, and so nothing to show.
    if (is_no(form.ira_under_70_half)) {
        form.ira_compensation.clear();
    } else {
        enter(form.ira_compensation, compensation(form));
    }
    if (!is_yes(form.ira_under_70_half)) {
        for (Amount* line : results) line->clear();
        return;
    }

    for (Amount* line : results) enter(*line, 0);
    if (is_no(form.ira_covered_by_plan)) enter_maximums(form, {kFullDeduction, kFullSpousalDeduction});
    if (is_yes(form.ira_covered_by_plan)) enter_maximums_under_a_plan(form);
}

}  // namespace taxdata
