// The schedules and worksheets that are figured in the course of Form 1040. Each enters its own lines,
// and returns what Form 1040 goes on with.
#pragma once

#include "taxdata/form_1040_record.h"

namespace taxdata {

// Line 13, from Schedule D's line 18 with the loss limit of the filing status as it stands now. Without a
// Schedule D it is left as it is.
[[nodiscard]] float compute_capital_gain(Form1040Record& form);

// The itemized deductions. `premiums` are the health insurance premiums that line 26 left over.
[[nodiscard]] float compute_schedule_a(Form1040Record& form, float agi, float premiums);

// Puts its results on lines 8a and 9; a result of 0 leaves the line as it was entered.
void compute_schedule_b(Form1040Record& form);

struct HealthInsurance {
    float deduction = 0;  // line 26
    float left_for_schedule_a = 0;
};
[[nodiscard]] HealthInsurance compute_health_insurance(Form1040Record& form);

// Line 26, for the premiums that Schedule EIC's health insurance credit leaves. It goes by line 25 as the
// form holds it. Schedule EIC's line 13 goes by it too, without the credit.
[[nodiscard]] float deductible_health_insurance(const Form1040Record& form, double credit);

// Line 21b. `other_income` is all income but the benefits.
[[nodiscard]] float compute_taxable_social_security(Form1040Record& form, float other_income,
                                                    float adjustments);

// What line 21b would be for another modified income: the AGI without the benefits, with the tax-exempt
// interest.
[[nodiscard]] float taxable_social_security(const Form1040Record& form, float modified_income);

// For a dependent this goes by lines 12, 19 and 25, which must be on the form by now.
[[nodiscard]] float compute_standard_deduction(Form1040Record& form);

// Line 36, with the counts of line 6.
[[nodiscard]] float compute_exemptions(Form1040Record& form, float agi);

}  // namespace taxdata
