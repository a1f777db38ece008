/*
 * Checks which rule code check_form_field answers for a field, given what the rest of the return
 * holds. Each row of the table pairs a list of entries with the code expected. The fixture's check
 * clears the return and the marks, writes the entries straight into their fields without any keys,
 * and asks about the last one only. All rows share one filer, so that clearing is what keeps them
 * independent.
 */
#include "filer/entry_rules.h"

#include "filer/filer_test.h"

namespace filer {
namespace {

using enum RuleCode;
using toolkit::SlotRef;

struct EntryRules : FilerTest {
    // Declared before filer, so it is constructed first and destroyed last.
    toolkit::ScreenScope screen{machine};
    Filer filer{machine};
    taxdata::Form1040Record& form = filer.form();
    // Bound once for the whole test. check assigns a new value to tax_return in place, so this
    // reference and the next one stay good from row to row.
    taxdata::ScheduleCRecord& c = filer.tax_return.schedule_c;
    taxdata::ScheduleSERecord& se = filer.tax_return.schedule_se;

    // Types the entries into an empty return and leaves the last of them.
    using Entries = std::vector<std::pair<SlotRef, std::string_view>>;
    // The list must not be empty, since its last element names the field to judge. Order matters:
    // campaign_no after campaign_yes gives yes_and_no, but with exempt_self after both the same
    // conflict gives yes_and_no_standing.
    RuleCode check(const Entries& entries) {
        filer.tax_return = {};
        // Marks live outside tax_return. Without this, a dependent_worksheet_mark set by one row
        // would still be there for the rows after it.
        filer.marks = {};
        // Earlier entries are set without being judged, so a row can begin from a conflict that is
        // already there.
        for (const auto& [field, text] : entries) field.set(text);
        return check_form_field(filer, entries.back().first);
    }
};

// Several rows sit on either side of a limit: a loss of 3,000 is accepted and 3,001 is not, or
// 1,501 when filing separately; a zero credit is questioned at 23,050 but not at 23,051.
TEST_F(EntryRules, JudgeAnEntryAgainstTheRestOfTheReturn) {
    WorksheetMarks& marks = filer.marks;
    // clang-format off
    const std::pair<Entries, RuleCode> cases[] = {
        {{{form.schd_capital_gain, "-3000"}}, accepted},
        {{{form.schd_capital_gain, "-3000"}, {form.capital_gain_distributions, "-1"}}, capital_loss_over_limit},
        {{{form.status_separate, "x"}, {form.schd_capital_gain, "-1500"}, {form.capital_gain_distributions, "-1"}}, capital_loss_over_limit},
        {{{form.status_separate, "x"}, {form.capital_gain_distributions, "-600"}, {form.schd_capital_gain, "-2000"}}, accepted},  // line 13 cannot be changed
        {{{form.status_separate, "x"}, {form.eic_children[0].first_name, "Tom"}}, no_eic_when_separate},
        {{{form.children_lived_with, "1"}, {form.eic_total, "0"}}, eic_may_apply},
        {{{form.other_dependents, "1"}, {form.agi, "23050"}, {form.eic_total, "0"}}, eic_may_apply},
        {{{form.other_dependents, "1"}, {form.total_income, "23051"}, {form.eic_total, "0"}}, accepted},
        {{{form.children_lived_with, "1"}, {form.eic_total, "1"}}, accepted},
        {{{form.children_lived_with, "1"}, {form.status_separate, "x"}, {form.eic_total, "0"}}, accepted},
        {{{form.exempt_self, " "}}, accepted},
        {{{form.campaign_yes, "x"}, {form.campaign_no, "X"}}, yes_and_no},
        {{{form.campaign_yes, "x"}, {form.campaign_no, "X"}, {form.exempt_self, ""}}, yes_and_no_standing},
        {{{form.status_single, "x"}, {form.status_widow, "x"}}, two_statuses},
        {{{form.status_single, "x"}, {form.status_joint, "x"}, {form.status_widow, ""}}, accepted},
        {{{form.status_single, "x"}, {form.exempt_spouse, "x"}}, no_spouse_exemption},
        {{{form.exempt_spouse, "x"}, {form.status_separate, "x"}}, no_spouse_exemption},
        {{{form.exempt_spouse, "x"}, {form.status_joint, "x"}}, accepted},
        {{{form.exempt_spouse, "x"}, {form.status_single, ""}}, accepted},
        {{{form.status_single, "x"}, {form.exempt_spouse, "x"}, {form.status_separate, ""}}, accepted},  // as a saved return may bring them
        {{{form.dependents[5].ssn, "123-45-678"}}, invalid_ssn},
        {{{se.ssn, "1"}}, invalid_ssn},
        {{{form.scha_medical, "1"}}, medical_notice},
        {{{form.scha_employee_expenses, "50"}, {form.scha_job_expenses[2].amount, ""}}, job_expense_notice},
        {{{form.exempt_self, "x"}, {form.claimed_as_dependent, "x"}}, exemption_for_a_dependent},
        {{{form.claimed_as_dependent, "x"}}, dependent_worksheet},
        {{{marks.dependent_worksheet_mark, "x"}, {form.claimed_as_dependent, "x"}}, accepted},
        {{{form.business_income, "1"}}, health_insurance_worksheet},
        {{{marks.health_insurance_worksheet_mark, "x"}, {form.business_income, "1"}}, accepted},
        {{{form.status_joint, "x"}, {form.social_security, "8000"}}, accepted},
        {{{form.status_separate, "x"}, {form.social_security, "8000"}}, social_security_worksheet},
        {{{c.evidence_yes, "x"}, {c.evidence_no, "x"}}, yes_and_no},
        {{{c.evidence_yes, "x"}, {c.evidence_no, "x"}, {form.wages, "1"}}, yes_and_no_standing},
        {{{c.method_cash, "x"}, {c.method_accrual, "x"}}, two_methods},
        {{{c.method_cash, "x"}, {c.method_accrual, "x"}, {c.evidence_no, "x"}}, two_methods_standing},
        {{{c.evidence_yes, "x"}, {c.evidence_no, "x"}, {c.method_cash, "x"}, {c.method_other, "x"}}, two_methods},
        {{{c.inventory_lcm, "x"}, {c.method_other, "x"}}, two_methods},
    };
    // clang-format on
    for (int number = 1; const auto& [entries, code] : cases) {
        // A failed expectation does not stop the loop, so one run reports every wrong row, by its
        // place in the table counted from 1.
        EXPECT_EQ(check(entries), code) << "case " << number;
        ++number;
    }
}

}  // namespace
}  // namespace filer
