/*
 * Shows the message box that belongs to a rule code. show_rule_box is the way in: most codes lead
 * to a fixed box or to one of the shared entry messages, while the medical and job expense notices
 * first recalculate the return, so that the figure they quote includes the latest entry. Those
 * boxes are built by functions, since their amount is known only at run time.
 */
#include "filer/rule_boxes.h"

#include <tuple>

namespace filer {
namespace {

using toolkit::MessageBox;

// clang-format off

constexpr MessageBox kExemptionForADependent{.area = {15, 7, 41, 7}, .lines = {
    {{2, 2}, "If someone else can claim you as a"},
    {{2, 3}, "dependent, you aren't allowed an"},
    {{2, 4}, "exemption for yourself.  Change this"},
    {{2, 5}, "box or change the EXEMPTIONS box at 6a"},
    {{2, 7}, "       < PRESS ANY KEY >"},
}};

constexpr MessageBox kEicMayApply{.area = {18, 1, 38, 7}, .lines = {
    {{2, 2}, "The facts on your return indicate"},
    {{2, 3}, "you may be eligible for the earned"},
    {{2, 4}, "income credit. This is calculated "},
    {{2, 5}, "on Sch EIC from field above. "},
    {{13, 7}, "< PRESS ANY KEY >"},
}};

constexpr MessageBox kNoEicWhenSeparate{.area = {18, 1, 42, 7}, .lines = {
    {{2, 2}, "You cannot claim the earned income"},
    {{2, 3}, "credit because you are filing as "},
    {{2, 4}, "married filing separately.  Check to"},
    {{2, 5}, "see if you qualify as head of household."},
    {{13, 7}, "< PRESS ANY KEY >"},
}};

constexpr MessageBox kCapitalLossOverLimit{.area = {18, 20, 48, 11}, .lines = {
    {{2, 2}, "Your capital loss exceeds the maximum allowed."},
    {{2, 3}, "If you are married filing separately, your loss"},
    {{2, 4}, " deduction is limited to 1500."},
    {{2, 6}, "Otherwise, you are allowed to deduct 3,000."},
    {{2, 8}, "Any excess may be carried over to 1993."},
    {{2, 9}, "Please adjust your entry."},
    {{16, 11}, "< PRESS ANY KEY >"},
}};

constexpr MessageBox kNoSpouseExemption{.area = {18, 4, 36, 6}, .lines = {
    {{2, 2}, "Can't claim exemption for spouse"},
    {{2, 3}, "if your filing status is single or"},
    {{2, 4}, "married filing separately."},
    {{2, 6}, "    < PRESS ANY KEY >"},
}};

constexpr MessageBox kTwoStatuses{.area = {15, 16, 33, 4}, .lines = {
    {{2, 2}, "You entered TWO filing statuses"},
    {{2, 3}, "      < PRESS ANY KEY >"},
}};

// The amount is the text of a form field and is shown as it stands. By the rule quoted, an AGI of
// 20,000 takes 1,500 off the expense, so 2,000 spent leaves 500.
constexpr MessageBox medical_box(std::string_view amount) {
    return {.area = {18, 2, 33, 6}, .lines = {
        {{2, 2}, "ALLOWABLE DEDUCTION for medical"},
        {{2, 3}, "expense is your actual expense"},
        {{2, 4}, "less 7 1/2% of your AGI, or"},
        {{12, 5}, amount},
        {{8, 6}, "< PRESS ANY KEY >"},
    }};
}

// Shown while the medical notice is still on the screen; that notice is the window above which the
// text mentions.
constexpr MessageBox added_premiums_box(std::string_view amount) {
    return {.area = {9, 9, 53, 13}, .lines = {
        {{2, 2}, "You have self-employed health insurance premiums"},
        {{2, 3}, "allowable here.  We are adding them to medical"},
        {{2, 4}, "expenses.  If you have added them here, please"},
        {{2, 5}, "take them out; else they will be doubled on your"},
        {{2, 6}, "return. The amount we are adding is the amount not"},
        {{2, 7}, "allowed as a deduction on the 1040.  The amount is:"},
        {{12, 9}, amount},
        {{2, 10}, "This is reflected in the window above and in the "},
        {{2, 11}, "report and tax return calculations."},
    }};
}

// Same arrangement with 2%: an AGI of 20,000 takes off 400.
constexpr MessageBox job_expense_box(std::string_view amount) {
    return {.area = {18, 1, 38, 7}, .lines = {
        {{2, 2}, "ALLOWABLE DEDUCTION for most job"},
        {{2, 3}, "expenses is your actual expense "},
        {{2, 4}, "less 2% of your AGI, or"},
        {{15, 5}, amount},
        {{13, 7}, "< PRESS ANY KEY >"},
    }};
}

// clang-format on

// Each notice shows a figure that the entry has just changed. Its warnings are told after the notice, as
// for any entry.
void show_medical_notice(Filer& filer) {
    // Has to come before the form is read, or the notice would quote the figure from before the
    // entry.
    std::ignore = filer.recalculate();
    const taxdata::Form1040Record& form = filer.form();
    // The window object lives until the function returns, so the notice stays up behind the second
    // box.
    const toolkit::MessageWindow notice(medical_box(form.scha_medical_deductible));
    toolkit::wait_for_key();
    // With no premiums left over, the second box is skipped.
    if (toolkit::read_amount(form.se_premiums_not_deducted) > 0) {
        toolkit::show_alert(added_premiums_box(form.se_premiums_not_deducted));
    }
}

void show_job_expense_notice(Filer& filer) {
    std::ignore = filer.recalculate();
    toolkit::show_message_box(job_expense_box(filer.form().scha_misc_deductible));
}

}  // namespace

// field_colours matters just for the invalid SSN message; the other cases ignore it.
void show_rule_box(Filer& filer, RuleCode code, toolkit::Attribute field_colours) {
    switch (code) {
        case RuleCode::medical_notice: show_medical_notice(filer); break;
        case RuleCode::job_expense_notice: show_job_expense_notice(filer); break;
        case RuleCode::eic_may_apply: toolkit::show_alert(kEicMayApply); break;
        case RuleCode::no_eic_when_separate: toolkit::show_alert(kNoEicWhenSeparate); break;
        case RuleCode::exemption_for_a_dependent: toolkit::show_alert(kExemptionForADependent); break;
        case RuleCode::capital_loss_over_limit: toolkit::show_alert(kCapitalLossOverLimit); break;
        case RuleCode::no_spouse_exemption: toolkit::show_alert(kNoSpouseExemption); break;
        case RuleCode::two_statuses: toolkit::show_alert(kTwoStatuses); break;
        // The standing variants show the same message as the plain codes, so this function makes
        // no difference between them.
        case RuleCode::yes_and_no:
        case RuleCode::yes_and_no_standing: entry::show_yes_and_no(); break;
        case RuleCode::invalid_ssn: entry::show_invalid_ssn(field_colours); break;
        case RuleCode::two_methods:
        case RuleCode::two_methods_standing: entry::show_two_methods(); break;
        // A code without a case shows nothing and reports nothing, so a new rule that needs a box
        // has to be added above.
        default: break;
    }
}

}  // namespace filer
