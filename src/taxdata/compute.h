// The 1993 tax computation. Each routine reads the entries of its records as texts and writes its
// results back as whole-dollar texts; nothing else is kept from one run to the next.
#pragma once

#include <cstdint>
#include <vector>

#include "taxdata/records.h"

namespace taxdata {

// What the user should be told about a computation, which has run to its end all the same.
enum class Warning {
    // A total that cannot be negative was, and counts as 0.
    negative_entry_on_schedule_c,
    negative_entry_on_schedule_e,

    sect179,  // the Section 179 expense exceeds the taxable income

    // Section B of Schedule SE holds entries too, and the profit or loss of this kind entered on Section A
    // has joined the same line of Section B: moved to it where it was empty, or added to what it held.
    farm_profit_moved,
    nonfarm_profit_moved,
    farm_profit_added,
    nonfarm_profit_added,
};

// The form whose entries a warning is about. Leaving the screen of a schedule tells again those of its
// own that stand. A new kind of warning names its form here, or the build warns of the switch.
enum class WarnedForm { form_1040, schedule_c, schedule_d, schedule_e, schedule_se };

[[nodiscard]] constexpr WarnedForm form_of(Warning warning) {
    switch (warning) {
        case Warning::negative_entry_on_schedule_c: return WarnedForm::schedule_c;
        case Warning::negative_entry_on_schedule_e: return WarnedForm::schedule_e;
        case Warning::sect179: return WarnedForm::form_1040;
        case Warning::farm_profit_moved:
        case Warning::nonfarm_profit_moved:
        case Warning::farm_profit_added:
        case Warning::nonfarm_profit_added: return WarnedForm::schedule_se;
    }
    return WarnedForm::form_1040;
}

using Warnings = std::vector<Warning>;

// Brings every form in use level with every other, and with the name and number of Form 1040.
// Recalculating again changes nothing.
[[nodiscard]] Warnings recalculate_return(TaxReturn& tax_return);

// The same for suppedit, which has only the Form 1040 record.
[[nodiscard]] Warnings compute_return_in_editor(Form1040Record& form);

// One pass over Form 1040, Schedules A and B, and the worksheets that feed them. Schedule B comes
// last, so what it puts on lines 8a and 9 is counted by the next pass.
[[nodiscard]] Warnings compute_return(Form1040Record& form);

// These two go by the AGI that stands on the form.
void compute_ira_deduction(Form1040Record& form);

// Whether Schedule EIC figures its health insurance credit, lines 12 to 16, or keeps the one on the form.
enum class HealthCredit { figure, keep };
void compute_schedule_eic(Form1040Record& form, HealthCredit health_credit = HealthCredit::figure);

// Tables A, B and C of Schedule EIC.
[[nodiscard]] std::int32_t eic_basic_credit(float income, int children);
[[nodiscard]] std::int32_t eic_health_credit(float income);
[[nodiscard]] std::int32_t eic_newborn_credit(float income);

// Each of these also puts its result, and whether it is in use, into the Form 1040 record.
[[nodiscard]] Warnings compute_schedule_c(ScheduleCRecord& schedule, Form1040Record& form);
void compute_schedule_d(ScheduleDRecord& schedule, Form1040Record& form);
[[nodiscard]] Warnings compute_schedule_e(ScheduleERecord& schedule, Form1040Record& form);
[[nodiscard]] Warnings compute_schedule_se(ScheduleSERecord& schedule, Form1040Record& form);

// Whether Form 1040 says that the return holds a Schedule D in use. Only such a return takes line 13 from
// Schedule D's line 18; any other keeps the line 13 that it holds.
[[nodiscard]] bool holds_schedule_d(const Form1040Record& form);

// Line 19 of Schedule D by the filing status of the form, which may have changed since it was figured.
void limit_capital_loss(ScheduleDRecord& schedule, const Form1040Record& form);

// Whether the profits of lines 12 and 19 earn enough to call for a Schedule SE.
[[nodiscard]] bool schedule_se_due(const Form1040Record& form);

}  // namespace taxdata
