// The last page of a copy: the main results, and a note on each limit or phase-out that applied.
#include "lister/printlib/printlib.h"
#include "lister/printouts.h"
#include "printer/layout.h"
#include "taxdata/filing_status.h"
#include "toolkit/text/strings.h"

namespace lister {
namespace {

using namespace printer::layout;
using taxdata::Form1040Record;
using toolkit::read_amount;

// All three tests must hold. The second adds distributions to the Schedule D result, so a loss can
// cancel them: distributions of 500 with a Schedule D loss of 500 give 0, and there is no note.
// The long-term gain must also be above zero by itself, and a taxable income equal to the
// threshold does not pass.
bool has_gain_at_maximum_rate(const Form1040Record& form) {
    return read_amount(form.taxable_income) > read_amount(form.rate28_threshold) &&
           read_amount(form.capital_gain_distributions) + read_amount(form.schd_capital_gain) > 0 &&
           read_amount(form.lt_capital_gain) > 0;
}

bool is_covered_by_plan(const Form1040Record& form) {
    // Takes "y" as well as "Y". Any other entry, a blank included, counts as not covered, which
    // drops both notes that depend on a plan.
    return toolkit::equal_nocase(form.ira_covered_by_plan, "Y");
}

bool is_past_ira_limit(const Form1040Record& form) {
    // Reaching the limit is not passing it: with a limit of 35,000, an income of 35,000 gives
    // false. Without a plan the limit is not looked at.
    return is_covered_by_plan(form) && read_amount(form.ira_modified_agi) > read_amount(form.ira_agi_limit);
}

// clang-format off
Layout personal_record(Form1040Record& form) {
    // The one section without a condition; the notes below each return an empty layout when they
    // do not apply. The amounts are printed as the record holds them, so the return must have been
    // calculated before.
    return {
        send(kCarriageReturn),
        bold_line("                          1993 1040 DIAGNOSTICS REPORT"),
        line("                              ( Personal Record )"),
        blank_line(),
        line("        For:  ", field(form.first_name), " ", field(form.last_name)),
        line("  Total Income........................................ ", field(form.total_income)),
        line("  Total Adjustments................................... ", field(form.total_adjustments)),
        line("  Deductions Allowable................................ ", field(form.deduction)),
        line("  Taxable Income...................................... ", field(form.taxable_income)),
        line("  Income Tax.......................................... ", field(form.tax)),
        line("  Total Tax........................................... ", field(form.total_tax)),
        line("  Amount You OWE...................................... ", field(form.amount_owed)),
        line("  Amount of REFUND DUE................................ ", field(form.refund)),
        blank_line(),
    };
}

Layout itemized_deductions_note(Form1040Record& form) {
    // An AGI equal to the limit gets no note. A return with the standard deduction gets none
    // either, however high its AGI, because it has no itemized deductions to reduce.
    if (read_amount(form.agi) <= read_amount(form.itemized_limit) || !itemizes(form)) return {};
    return {
        line(">>>Your itemized deductions have been reduced by", field(form.itemized_reduction), " to comply"),
        line("   with new regulations affecting persons with AGI over specified amounts."),
        line("   See your IRS instruction booklet for more details."),
        blank_line(),
    };
}

// Unlike the note on itemized deductions, this one does not ask whether the return itemizes, since
// exemptions are claimed either way. A high AGI can therefore bring both notes.
Layout exemption_note(Form1040Record& form) {
    if (read_amount(form.agi) <= read_amount(form.exemption_limit)) return {};
    return {
        line(">>>Your exemption amount has been reduced by", field(form.exemption_reduction), " to comply"),
        line("   with new regulations affecting persons with AGI over specified limits"),
        line("   See your IRS instruction booklet for more details."),
        blank_line(),
    };
}

// The wording explains the tax already printed in personal_record(), hence "above"; this note has
// to stay below that section.
Layout capital_gain_note(Form1040Record& form) {
    if (!has_gain_at_maximum_rate(form)) return {};
    return {
        line(">>>Part or all of your capital gain is subject to a maximum rate of 28%."),
        line("   That maximum rate is reflected in the calculated tax above."),
        blank_line(),
    };
}

// The last part lists just those worksheet amounts that are above zero. Meals and lodging and the
// military allowances have captions of two lines, so each pair shares one condition and appears or
// vanishes together. If none of the four applies, the sentence ending "if listed below:" is
// followed by the blank line.
Layout dependent_note(Form1040Record& form) {
    // For a return that itemizes, the limited standard deduction explained here is not the one in
    // use, so the note is dropped even with the box checked.
    if (!printlib::contains_check_mark(form.claimed_as_dependent) || itemizes(form)) return {};
    return {
        line(">>>Since you can be claimed as a dependent by someone else,your standard"),
        line("   deduction is limited to the greater of your earned income up to "),
        line("   the amount of your regular standard deduction or ", printer::printable(form.dependent_minimum_text)),
        line("  >Your calculated standard deduction is ", field(form.standard_deduction)),
        blank_line(),
        line("  >Your earned income is ", field(form.dependent_earned_income)),
        line("  This includes wages and self-employment income in addition to amounts you"),
        line("  entered on the dependent worksheet, if listed below:"),
        when(read_amount(form.disability_income) > 0,
             line("     >Disability income received..................... ", field(form.disability_income))),
        when(read_amount(form.parsonage_value) > 0,
             line("     >Rental value of a parsonage.................... ", field(form.parsonage_value))),
        when(read_amount(form.employer_meals_lodging) > 0, {
             line("     >Value of meals and lodging furnished to you.... "),
             line("      for the convenience of your employer........... ", field(form.employer_meals_lodging))}),
        when(read_amount(form.military_allowances) > 0, {
             line("     >Nontaxable quarters,allowances, and subsistence "),
             line("      allowances for military personnel.............. ", field(form.military_allowances))}),
        blank_line(),
    };
}

// The 25% is fixed text, while the amount comes from the record. A change of the rate in the
// calculation must be carried into this wording by hand.
Layout health_insurance_note(Form1040Record& form) {
    if (read_amount(form.se_health_deduction) <= 0) return {};
    return {
        line(">>>You are allowed a deduction for self-employed health insurance premiums you"),
        line("   paid for you and your family.  The deduction is 25% of the amount paid up"),
        line("   to the amount of your self-employed net income.  Your calculated health"),
        line("   insurance deduction is ", field(form.se_health_deduction)),
        blank_line(),
    };
}

// Pairs with taxed_benefits_note(). With benefits of 8,000, a taxable amount of 0 prints this note
// and one of 1,200 prints the other; without benefits neither appears.
Layout untaxed_benefits_note(Form1040Record& form) {
    if (read_amount(form.social_security) == 0 || read_amount(form.taxable_social_security) > 0) return {};
    return {
        line(">>>None of your social security benefits are taxable."),
        blank_line(),
    };
}

// Sets out the working from stored figures and computes nothing. With a modified AGI of 30,000,
// benefits of 10,000 and a base of 25,000, the first line should read 30,000 + 5,000 - 25,000,
// divided by 2 = 5,000, and the second 10,000 divided by 2 = 5,000. Half the benefits is one field
// shown in both places, so the two lines agree on it.
Layout taxed_benefits_note(Form1040Record& form) {
    if (read_amount(form.social_security) == 0 || read_amount(form.taxable_social_security) == 0) return {};
    return {
        line(">>>The calculation to determine the amount of taxable social security"),
        line("   is listed below for your information:"),
        blank_line(),
        line("        Modified AGI used for the calculation is AGI without SS benefits +"),
        line("                         any exempt interest income + any excluded income."),
        line("       >Your Modified AGI is ", field(form.ss_modified_agi)),
        line("  >The taxable amount of your Social Security is the SMALLER OF:"),
        blank_line(),
        line("   MODIFIED AGI + 1/2 SS BENEFITS - BASE AMOUNT DIVIDED BY 2"),
        line("     ", field(form.ss_modified_agi), " +  ", field(form.ss_half_benefits), "     - ", field(form.ss_base_amount), "  divided by 2 =  ", field(form.ss_excess_half)),
        blank_line(),
        line("            OR:"),
        line("                 TOTAL SOCIAL SECURITY RECEIVED DIVIDED BY 2"),
        line("               ", field(form.social_security), "                       divided by 2 =  ", field(form.ss_half_benefits)),
    };
}

// Depends on what is allowed, not on what was paid in: someone allowed 2,000 who contributed
// nothing still gets both lines. There is no closing blank line, so the IRA notes that follow join
// on as one block.
Layout ira_note(Form1040Record& form) {
    if (read_amount(form.ira_max_self) <= 0) return {};
    return {
        line("You are allowed as an IRA deduction  ", field(form.ira_max_self)),
        line("You chose to contribute to your IRA  ", field(form.ira_deduction)),
    };
}

Layout spouse_ira_note(Form1040Record& form) {
    // Tested apart from the taxpayer's own allowance, so this note can appear without ira_note().
    if (read_amount(form.ira_max_spouse) <= 0) return {};
    return {
        line("Spouse is allowed an IRA deduction of", field(form.ira_max_spouse)),
        line("You chose to contribute to spouse IRA", field(form.spouse_ira_deduction)),
    };
}

// Married filing separately, the limit is lower, unless the spouses lived apart all year.
Layout ira_lived_apart_note(Form1040Record& form) {
    // The $25,000 is fixed text and the upper figure comes from the record; the two must describe
    // the same range if the limits change.
    if (!is_covered_by_plan(form) || !taxdata::lived_apart_all_year(form)) return {};
    return {
        line("As you and your spouse lived apart all year, your IRA deduction is limited"),
        line("as for a single person, from a modified AGI of $25,000 up to ", field(form.ira_agi_limit)),
    };
}

// Prints the same two figures that is_past_ira_limit() compares, so the reader can see why the
// deduction is gone. The closing blank line ends the IRA block.
Layout ira_limit_note(Form1040Record& form) {
    if (!is_past_ira_limit(form)) return {};
    return {
        line("Your Modified Gross Income for purposes of calculating the IRA deduction is ", field(form.ira_modified_agi)),
        line("Your IRA deduction is eliminated for amounts over ", field(form.ira_agi_limit)),
        blank_line(),
    };
}
// clang-format on

}  // namespace

// Puts the whole page together before anything goes to the printer, then prints it in one call and
// hands the outcome to the caller.
Outcome print_diagnostics_report(Printer& printer, Form1040Record& form) {
    // The order here is the order on paper. Notes that do not apply add nothing, not even a blank
    // line, and the form feed comes last so that the page is ejected whichever notes were printed.
    const Layout report = {
        personal_record(form),
        itemized_deductions_note(form),
        exemption_note(form),
        capital_gain_note(form),
        dependent_note(form),
        health_insurance_note(form),
        untaxed_benefits_note(form),
        taxed_benefits_note(form),
        ira_note(form),
        spouse_ira_note(form),
        ira_lived_apart_note(form),
        ira_limit_note(form),
        send(kFormFeed),
    };
    return print(printer, report);
}

}  // namespace lister
