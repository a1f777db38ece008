// What the forms print, or leave out, for entries that the expected copy does not have.
#include "print_shop.h"

namespace lister {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing_support::put;

// Starts from a blank return, so that a text on the paper comes from the entries of the test. The
// assignment changes `file` in place, and `form` goes on referring to it.
struct Printouts : PrintShop {
    Printouts() { file = {}; }

    // Refers to a field of `form` itself, so an entry can be built once and set again for many
    // copies.
    struct Entry {
        toolkit::SlotRef field;
        std::string_view text;
    };

    // The copy of a return that has just these entries.
    std::string copy_with(const std::vector<Entry>& entries) {
        // Takes back the entries of the copy before, flags included. It must come before the loop,
        // and it leaves the field references good because the record stays where it is.
        form = {};
        for (const Entry& entry : entries) entry.field.set(entry.text);
        return print_copy();
    }

    // `enough` must bring the text onto the paper by itself. With no spoilers, only that is
    // checked.
    struct Condition {
        std::string_view text;
        std::vector<Entry> enough;
        std::vector<Entry> spoilers;  // each of which, on top of `enough`, keeps the text off the paper
    };

    // Prints one copy with `enough`, then one for each spoiler: a condition with three spoilers
    // takes four copies.
    void check(const std::vector<Condition>& conditions) {
        for (const Condition& condition : conditions) {
            EXPECT_THAT(copy_with(condition.enough), HasSubstr(condition.text));
            for (const Entry& spoiler : condition.spoilers) {
                // A fresh list each time, so that spoilers do not add up. The spoiler is set last
                // and so replaces an entry for the same field: 3701 and then 3700 leaves 3700.
                std::vector<Entry> entries = condition.enough;
                entries.push_back(spoiler);
                EXPECT_THAT(copy_with(entries), Not(HasSubstr(condition.text))) << spoiler.text;
            }
        }
    }
};

TEST_F(Printouts, SchedulesPrintOnlyWhenTheyAreDue) {
    auto& eic_in_use = form.forms_in_use[taxdata::FormFlag::schedule_eic];
    // The entries sit on both sides of each limit: itemized deductions of 3701 beat a standard
    // deduction of 3700, but 3700 does not. For Schedule B, 400 of interest or of dividends is
    // enough alone, and 399 is not.
    check({
        {"SCHEDULE A ",
         {{form.itemized_total, "3701"}, {form.standard_deduction, "3700"}},
         {{form.itemized_total, "3700"}}},
        {"SCHEDULE B ", {{form.schb_interest_total, "400"}}, {{form.schb_interest_total, "399"}}},
        {"SCHEDULE B ", {{form.schb_dividends_total, "400"}}, {{form.schb_dividends_total, "399"}}},
        {"SCHEDULE EIC ",
         {{eic_in_use, "1"}, {form.eic_total, "1"}},
         {{eic_in_use, "0"}, {form.eic_total, "0"}}},
    });
}

TEST_F(Printouts, EachNoteOfTheReportHasItsCondition) {
    const Entry dependent{form.claimed_as_dependent, "X"};
    const Entry benefits{form.social_security, "9"};
    // A limit that is left empty counts as passed by an AGI of 9, while a limit of 9 does not. The
    // form feed in "6\f0" must print as a blank, since a real one would end the line. A "_" in a
    // box to mark means that it is not marked.
    check({
        {"deductions have been reduced by_________7 to comply",
         {{form.agi, "9"}, {form.itemized_total, "1"}, {form.itemized_reduction, "7"}},
         {{form.itemized_limit, "9"}, {form.standard_deduction, "1"}}},
        {"amount has been reduced by_________7 to comply",
         {{form.agi, "9"}, {form.exemption_reduction, "7"}},
         {{form.exemption_limit, "9"}}},
        {"maximum rate of 28%",
         {{form.taxable_income, "9"}, {form.capital_gain_distributions, "5"}, {form.lt_capital_gain, "1"}},
         {{form.rate28_threshold, "9"}, {form.schd_capital_gain, "-5"}, {form.lt_capital_gain, "0"}}},
        {"regular standard deduction or 6 0\n",
         {dependent, {form.dependent_minimum_text, "6\f0"}},
         {{form.claimed_as_dependent, "_"}, {form.itemized_total, "1"}}},
        {"if listed below:\n\n",
         {dependent},
         {{form.disability_income, "1"},
          {form.parsonage_value, "1"},
          {form.employer_meals_lodging, "1"},
          {form.military_allowances, "1"}}},
        {"furnished to you.... \n      for the convenience of your employer........... _________7\n",
         {dependent, {form.employer_meals_lodging, "7"}}},
        {"and subsistence \n      allowances for military personnel.............. _________7\n",
         {dependent, {form.military_allowances, "7"}}},
        {"self-employed health insurance premiums",
         {{form.se_health_deduction, "1"}},
         {{form.se_health_deduction, "0"}}},
        {"None of your social security",
         {benefits},
         {{form.social_security, "0"}, {form.taxable_social_security, "1"}}},
        {"amount of taxable social security",
         {benefits, {form.taxable_social_security, "-1"}},
         {{form.social_security, "0"}, {form.taxable_social_security, "0"}}},
        {"You are allowed as an IRA", {{form.ira_max_self, "1"}}, {{form.ira_max_self, "0"}}},
        {"Spouse is allowed an IRA", {{form.ira_max_spouse, "1"}}, {{form.ira_max_spouse, "0"}}},
        {"lived apart all year, your IRA deduction is limited\nas for a single person, from a modified AGI of "
         "$25,000 up to _____35000\n",
         {{form.status_separate, "X"},
          {form.lived_with_spouse_no, "x"},
          {form.ira_covered_by_plan, "y"},
          {form.ira_agi_limit, "35000"}},
         {{form.status_separate, ""}, {form.lived_with_spouse_no, ""}, {form.ira_covered_by_plan, "N"}}},
        {"IRA deduction is eliminated",
         {{form.ira_modified_agi, "9"}, {form.ira_covered_by_plan, "y"}},
         {{form.ira_agi_limit, "9"}, {form.ira_covered_by_plan, "N"}}},
    });
}

TEST_F(Printouts, Form1040BlanksSomeZerosAndTheReportFollowsIt) {
    const Entry none_taxable{form.taxable_social_security, "0"};
    check({
        {"|__7__|____________\n", {{form.wages_total, "0"}}},
        {"|_8b__|___________0|", {{form.tax_exempt_interest, "0"}}},
        {"|_21b_|____________\n", {none_taxable, {form.social_security, "0"}}},
        {"|_21b_|___________0\n", {none_taxable, {form.social_security, "9"}}},
        {"You OWE...................................... __________\n", {{form.amount_owed, "0"}}},
        {"lived with you   __3_", {{form.children_lived_with, "03"}}},
        {"lived with you   ____", {{form.children_lived_with, "0"}}},
    });

    // Esc at the prompt skips Form 1040, and the report then shows the amount owed as 0. After a
    // printed Form 1040 the same zero is blank in the report, as in the table above.
    printers.state = platform::PrinterStatus::out_of_paper;
    keyboard.then([&] { printers.state = platform::PrinterStatus::ready; }).type("<Esc>");  // no Form 1040
    EXPECT_THAT(copy_with({{form.amount_owed, "0"}}),
                HasSubstr("You OWE...................................... _________0\n"));
}

TEST_F(Printouts, AJobExpensePrintsWithItsAmountUnlessThatIsZero) {
    // More than the empty standard deduction, which Schedule A needs in order to print.
    put(form.itemized_total, 1);
    for (taxdata::JobExpense& row : form.scha_job_expenses) row.type.set("Dues");
    put(form.scha_job_expenses[1].amount, 25);
    // The first line stays blank without an amount although its type is set, while further down a
    // type prints with nothing beside it.
    EXPECT_THAT(print_copy(), HasSubstr("      ______________________________________________\n"
                                        "         Dues_>________25____________________\n"
                                        "         Dues________________________________\n"));
    // The entries made above are still there, as print_copy() does not blank the form.
    put(form.scha_job_expenses[0].amount, 75);
    EXPECT_THAT(print_copy(), HasSubstr("      Dues________75________________________________\n"));
}

TEST_F(Printouts, EicLine4IsTheAmountThatLine7AddsUp) {
    form.forms_in_use.set(taxdata::FormFlag::schedule_eic, true);
    put(form.eic_total, 1);
    put(form.wages_total, 9'000);
    put(form.eic_wages, 8'500);
    EXPECT_THAT(print_copy(),
                HasSubstr("instructions............................................. 4.______8500\n"));
}

}  // namespace
}  // namespace lister
