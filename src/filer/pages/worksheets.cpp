// The four worksheets.

#include "filer/pages/pages.h"

namespace filer {

using namespace entry;
using namespace entry::table;
using taxdata::Form1040Record;

// clang-format off

Page dependent_deduction_page(Form1040Record& form, WorksheetMarks& marks) {
    // Asks for income that is normally left off the 1040, in four separate fields, and adds
    // nothing up here. The last check box is stored in marks, not in the form, so the wish to hide
    // the screen is kept apart from the figures of the return. The page only offers the box:
    // whether to show the screen again has to be decided by whoever uses the mark.
    return {
        note(10, 1, "You  checked the box  indicating you can be claimed as", kWorksheet),
        note(10, 2, "a  dependent by another individual.  To  calculate your", kWorksheet),
        note(10, 3, "standard deduction, we need some additional information.", kWorksheet),
        note(10, 5, "Ordinarily  excluded from  the  1040, please  enter the ", kWorksheet),
        note(10, 6, "following information if it applies to you:", kWorksheet),
        amount(10, 9, "Disability income received............................ ", form.disability_income, kWorksheet),
        amount(10, 11, "Rental value of a parsonage........................... ", form.parsonage_value, kWorksheet),
        note(10, 13, "Value of meals and lodging furnished to you for the ", kWorksheet),
        amount(10, 14, "convenience of your employer.......................... ", form.employer_meals_lodging, kWorksheet),
        note(10, 16, "For military personnel:           Nontaxable quarters,", kWorksheet),
        amount(10, 17, "allowances and subsistence allowances................. ", form.military_allowances, kWorksheet),
        check_box(10, 20, "If you don't need this screen to reappear, put an X here...... ", marks.dependent_worksheet_mark, kWorksheet),
        note(15, 21, "(If you mark this box, this screen will not appear again)", kWorksheet),
    };
}

// YES and NO are two separate fields, so a question left blank can be told apart from an answer of
// no.
Page social_security_page(Form1040Record& form, WorksheetMarks& marks) {
    // Row 15 is pieced together from three entries. The label of the NO box begins with the
    // bracket that closes the YES box, and the note at column 53 closes the NO box, so changing
    // the length of one label means checking the columns of the others.
    return {
        note(3, 10, "We'll calculate the taxable portion of your social security benefits.", kWorksheet),
        note(3, 12, "To do so, we need the following information, if it applies:", kWorksheet),
        note(5, 14, "If married filing separately, did you live with your spouse", kWorksheet),
        check_box(5, 15, "at any time during the year?  YES [", form.lived_with_spouse_yes, kWorksheet),
        check_box(43, 15, "]  NO [", form.lived_with_spouse_no, kWorksheet),
        note(53, 15, "]", kWorksheet),
        check_box(5, 23, "If you don't need this screen to appear again, place an X here ", marks.social_security_worksheet_mark, kWorksheet),
    };
}

// Takes the full premium, not the deductible share. By the text, premiums of 1,000 give a
// deduction of 250 on the 1040, provided the earnings are at least that much, and the other 750
// goes to medical expenses on Schedule A. Entering 250 here would cause the percentage to be
// applied twice.
Page health_insurance_page(Form1040Record& form, WorksheetMarks& marks) {
    return {
        note(5, 3, "Since you were self-employed in 1993, you are allowed", kWorksheet),
        note(5, 5, "a deduction for any health insurance premiums you paid for", kWorksheet),
        note(5, 7, "you and your family arising from these earnings.  25% of", kWorksheet),
        note(5, 9, "the amount of the premium up to the amount of your earnings", kWorksheet),
        note(5, 11, "is allowed as a deduction on the 1040.  Any remaining amount", kWorksheet),
        note(5, 13, "is allowed as a medical expense on SchA.  Enter here the amount", kWorksheet),
        note(5, 15, "of premiums you paid in for insurance coverage.  We'll make the ", kWorksheet),
        note(5, 17, "calculations for you.", kWorksheet),
        amount(5, 19, "SELF-EMPLOYED HEALTH INSURANCE PREMIUMS.............", form.se_health_premiums, kWorksheet),
        check_box(5, 21, "If you don't need this screen to appear again, put an X here", marks.health_insurance_worksheet_mark, kWorksheet),
    };
}

// First of two screens for one worksheet. Its last row promises a continuation, so ira_limits_page
// has to come directly after it; the two are separate functions, and the caller keeps that order.
// Neither takes WorksheetMarks, so this worksheet has no box for hiding it.
Page ira_compensation_page(Form1040Record& form) {
    // The compensation on row 6 is shown as computed, and what it leaves out goes into a field of
    // its own on row 8. The user should enter the extra part there and not a new total: with
    // 12,000 shown and 500 more to count, the entry is 500.
    return {
        note(2, 1, "You can set up and make contributions to an IRA if you received taxable", kWorksheet),
        note(2, 2, "compensation during the year and have not reached 70 1/2 by the end of", kWorksheet),
        note(2, 3, "the year.", kWorksheet),
        text(2, 5, "Were you under 70 1/2 on December 31(y/n)?", form.ira_under_70_half, kWorksheet),
        computed(2, 6, "Your compensation from your 1040 entries is....", form.ira_compensation),
        note(2, 7, "(This includes wages, Sch C net income and Sch F net income.)", kWorksheet),
        amount(2, 8, "If other compensation should be added, enter that amount here.", form.ira_other_compensation, kWorksheet),
        note(2, 9, "If you were married and your spouse was under age 70 1/2 on Dec 31,", kWorksheet),
        note(2, 10, "you may be able to set up a spousal IRA, and claim a larger deduction.", kWorksheet),
        note(2, 11, "To contribute to a spousal IRA:", kWorksheet),
        note(2, 12, "  1. You must file a joint return.", kWorksheet),
        note(2, 13, "  2. You must have taxable compensation.", kWorksheet),
        note(2, 14, "  3. Your spouse must either have no compensation or choose to be treated", kWorksheet),
        note(2, 15, "     as having no compensation for the tax year.", kWorksheet),
        note(2, 16, "If you meet these requirements and choose to, you may use the SPOUSAL IRA", kWorksheet),
        note(2, 17, "calculation.", kWorksheet),
        note(2, 19, "You are allowed to contribute to your IRA and deduct on your tax return a", kWorksheet),
        note(2, 20, "maximum of $2,000 ($2250 if spousal IRA). This must be contributed to your", kWorksheet),
        note(2, 21, "IRA account by April 15 of this year.", kWorksheet),
        note(2, 23, "             <<WORKSHEET CONTINUED ON NEXT SCREEN>>", kWorksheet),
    };
}

// Shows three computed maximums and then asks for the deductions actually wanted. These are
// separate fields: a maximum is not copied into a deduction here, so the user has to type the
// amount.
Page ira_limits_page(Form1040Record& form) {
    // The spousal maximum is one total for two accounts. By the text, 2,250 may be split as 2,000
    // and 250 or as 1,125 each, but not as 2,250 and 0, because neither account may receive more
    // than 2,000.
    return {
        note(2, 1, "If you are covered by a retirement plan at work, your deductible IRA", kWorksheet),
        note(2, 2, "contribution may be limited based on your AGI.", kWorksheet),
        text(2, 4, "Are you or your spouse covered by a retirement plan at work(y/n)?", form.ira_covered_by_plan, kWorksheet),
        amount(2, 6, "Enter your earned income.......................", form.ira_earned_income, kWorksheet),
        amount(2, 8, "Enter your spouse's earned income..............", form.ira_spouse_earned_income, kWorksheet),
        note(2, 9, "(NOTE:  Do not reduce earned income by any self-employment loss).", kWorksheet),
        computed(2, 11, " YOUR MAXIMUM DEDUCTIBLE IRA CONTRIBUTION.................", form.ira_max_self),
        computed(2, 13, " SPOUSE'S MAXIMUM DEDUCTIBLE IRA CONTRIBUTION.............", form.ira_max_spouse),
        computed(2, 15, " YOUR SPOUSAL MAXIMUM DEDUCTIBLE IRA CONTRIBUTION.........", form.ira_max_spousal),
        note(2, 16, "(If married filing jointly, you may allocate this total to the two IRA", kWorksheet),
        note(2, 17, " accounts in any proportion you wish, as long as you do not contribute", kWorksheet),
        note(2, 18, " more than $2000 to either IRA.) Will not calculate unless mfj checked.", kWorksheet),
        note(2, 20, "Enter the amount of your IRA deduction you wish to be carried to your", kWorksheet),
        amount(2, 21, "1040 return:  Your IRA deduction...............", form.ira_deduction, kWorksheet),
        amount(2, 23, "              Spouse's IRA deduction...........", form.spouse_ira_deduction, kWorksheet),
    };
}

// clang-format on

}  // namespace filer
