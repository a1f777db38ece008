// Schedule EIC, the earned income credit.
#include "lister/printouts.h"
#include "printer/layout.h"

namespace lister {
namespace {

using namespace printer::layout;
using taxdata::Form1040Record;

// A qualifying child takes two lines: the first name alone on the upper one, and the remaining
// fields on the lower one. The order on the lower line follows the printed headings (a) to (g) in
// page_1: last name, year of birth, the student and disabled marks, SSN, relationship, months.
// Moving a field here means moving its heading there too, because nothing else ties the two
// together.
Layout child_lines(taxdata::EicChild& child) {
    // The runs of blanks between the fields are the column gaps, chosen by hand to bring each
    // value under its heading. There is no test for an empty child, so the layout holds both lines
    // even when the record names only one child.
    return {
        line("  ", field(child.first_name)),
        line("  ", field(child.last_name), "  ", field(child.birth_year), "       ", field(child.student),
             "       ", field(child.disabled), "   ", field(child.ssn), " ", field(child.relationship),
             "     ", field(child.months_in_home)),
    };
}

// clang-format off
Layout page_1(Form1040Record& form) {
    // The page only places values that the record already holds; no line is worked out here. The
    // setup codes come first, so that the heading starts at the left margin in bold, and bold has
    // to be switched off again before the name line or the instructions would be bold too. Both
    // entries of eic_children are laid out by fixed index, so the record must have two. The form
    // feed at the end is what puts page 2 on a fresh sheet, so it has to stay the last piece of
    // this layout.
    return {
        send(kCarriageReturn),
        send(kBoldOn),
        line("   SCHEDULE EIC                EARNED INCOME CREDIT                  1993 * 43"),
        line("   (FORM 1040A or 1040)                                     OMB NO.  1545-0074"),
        line("   ==========================================================================="),
        send(kBoldOff),
        line("   Name as on 1040  ", field(form.eic_name), "      SSN ", field(form.eic_ssn)),
        line("   ==========================================================================="),
        bold_line("   General Information"),
        line("     To take this credit:"),
        line("   * You MUST have worked and earned LESS than $23,050,AND"),
        line("   * Your adjusted gross income MUST be LESS than $23,050, AND"),
        line("   * Your filing can be any status EXCEPT married filing a separate return,AND"),
        line("   * You MUST have at least one qualifying child (see below), AND"),
        line("   * You cannot be a qualifying child yourself"),
        line("  ----------------------------------------------------------------------------"),
        line("  A QUALIFYING CHILD is a child who meets meets ALL the following:"),
        line("   * is your son,daughter,adopted child,grandchild,stepchild, or foster child"),
        line("   * was (at end of 1993): under age 19 OR under age 24 and a full-time student"),
        line("     OR any age and permanently  and totally disabled"),
        line("   * who (in 1993): lived with you in the U.S. for more than 6 months (or all"),
        line("     year if a foster child). [ If the child didn't live with you for the"),
        line("     required time (for example, was born in 1993), see the EXCEPTION on page"),
        line("     64 of 1040A booklet (or page EIC-2 of 1040 booklet)."),
        line("  IF YOU HAVE NO QUALIFYING CHILDREN, STOP HERE.  YOU CANNOT TAKE THIS CREDIT."),
        line("  IF YOU HAVE AT LEAST ONE QUALIFYING CHILD, GO TO LINE 1. (But if the child"),
        line("  was married or is also a qualifying child of another person, see page 64 of"),
        line("  1040A booklet (or page EIC-2 of 1040 booklet)."),
        line("  ==========================================================================="),
        bold_line("   Information About Your Two Youngest Qualifying Children"),
        line("   If more than two qualifying children, see page 65 of 1040A booklet"),
        line("   (or page EIC-2 of 1040 booklet)."),
        line("   ---------------------------------------------------------------------------"),
        line("      1(a)             (b)      If born           (e)      (f)        (g)"),
        line("                                BEFORE 1975,    If born   Child's   No. months"),
        line("                       Year     check if-       BEFORE    relation  child lived"),
        line("  Child's first,        of  (c)student|(d)      1993,     to you    with you in"),
        line("  I,& last name        birth   under24|disabled SSN                 U.S. in '93"),
        child_lines(form.eic_children[0]),
        child_lines(form.eic_children[1]),
        line("  ----------------------------------------------------------------------------"),
        line("   If a child listed above was born in 1993 AND you chose to claim the credit"),
        line("   for child care expenses for this child on Schedule 2(Form 1040A) or Form"),
        line("   2441 (Form 1040), check here..........................................  [", field(form.eic_child_care_2441), "]"),
        line("   ==========================================================================="),
        bold_line("   Other Information"),
        line("   2  If you received any nontaxable earned income such as military"),
        line("      housing/subsistence, or cont to a 401(k) plan,enter the total"),
        line("      of that income. Also list type and amount here:"),
        line("      ", field(form.eic_nontaxable_type), "    2.", field(form.eic_nontaxable_income)),
        line("   3  If you paid for health insurance that covered at least one"),
        line("      Enter total amount you paid in 1993 for health insurance"),
        line("      that covered at least one qualifying child................ 3.", field(form.eic_health_premiums)),
        line("  ==========================================================================="),
        line("   SCHEDULE EIC CONTINUED                                              PAGE 1"),
        line("           FOR PAPERWORK REDUCTION ACT NOTICE, SEE FORM 1040 INSTRUCTIONS"),
        send(kFormFeed),
    };
}

Layout page_2(Form1040Record& form) {
    return {
        bold_line("   SCHEDULE EIC (CON'T) PG 2                                         1993 * 43"),
        line("   (FORM 1040A or 1040)"),
        line("   Name as on 1040  ", field(form.eic_name), "      SSN ", field(form.eic_ssn)),
        line("   ==========================================================================="),
        bold_line("   FIGURE YOUR BASIC CREDIT"),
        line("   4  Enter the amount from line 7 of 1040A or 1040 (wages,etc)."),
        line("      (If received taxable scholarship/fellowship grant, see"),
        line("       instructions............................................. 4.", field(form.eic_wages)),
        line("   5  Enter any nontaxable earned income (see page 65(1040A) or"),
        line("      page EIC-2(1040)) such as military housing and subsistence"),
        line("      or contributions to a 401(k) plan. List type and amount:"),
        line("      ", field(form.eic_nontaxable_type), "    5.", field(form.eic_nontaxable_income)),
        line("   6  If you were self-employed or reported income and expenses"),
        line("      on Sch C as a statutory employee, enter the amount from"),
        line("      the worksheet on page EIC-3 of 1040 booklet............... 6.", field(form.eic_se_income)),
        line("   7  Add lines 4,5,&6. EARNED INCOME........................... 7.", field(form.eic_earned_income)),
        line("      (If $23,050 or more, can't take the earned income credit.)"),
        line("   8  Use the amount on line 7 to look up your credit in TABLE A"),
        line("      Enter the credit here....................... 8.", field(form.eic_line8)),
        line("   9  Enter your adjusted gross income (1040A,ln 16;1040,ln31).. 9.", field(form.agi)),
        line("   10 Is line 9 $12,200 or more?"),
        line("      *YES. Use the amount on line 9 to look up your credit in"),
        line("       TABLE A. Enter the credit here............ 10.", field(form.eic_line10)),
        line("      *NO. Go to line 11."),
        line("   11 Basic credit:"),
        line(R"(      If "YES" to line 10, enter smaller of line 8 or line 10.)"),
        line(R"(      If "NO" to line 10, enter the amount from line 8......... 11.)", field(form.eic_basic_credit)),
        bold_line("   ___FIGURE YOUR HEALTH INSURANCE CREDIT____________________________________"),
        line("   12 Use the amount on line 7 to look up up your"),
        line("      credit in TABLE B. Enter the credit here... 12.", field(form.eic_line12)),
        line("   13 Is line 9 $12,200 or more?"),
        line("      *YES. Use the amount on line 9 to look up"),
        line("       your credit in TABLE B. Enter credit here. 13.", field(form.eic_line13)),
        line("      *NO. Go to line 14."),
        line(R"(   14 If "YES" to line 13, smaller of 12 or 13..)"),
        line(R"(      If  "NO" to line 13, amount from line 12... 14.)", field(form.eic_line14)),
        line("   15 Total amount you paid in 1993 for health insurance that"),
        line("      covered at least one qualifying child...... 15.", field(form.eic_health_premiums)),
        line("   16 Enter the smaller of lines 14 or line 15.HI CREDIT....... 16.", field(form.eic_health_credit)),
        bold_line("   ___FIGURE YOUR CREDIT FOR CHILD BORN IN 1993______________________________"),
        line("   17 Use the amount from line 7 to look up your"),
        line("      credit in TABLE C. Enter the credit here... 17.", field(form.eic_line17)),
        line("   18 Is line 9 $12,200 or more?"),
        line("      * YES. Use the amount on line 9 to look up"),
        line("        the credit in TABLE C. Enter credit here. 18.", field(form.eic_line18)),
        line("      * NO. Go to line 19."),
        line("   19 Extra credit for child born in 1993:"),
        line(R"(      If "YES" to line 18, smaller of line 17 or line 18.......)"),
        line(R"(      If  "NO" to line 18, enter the amount from line 17....... 19.)", field(form.eic_newborn_credit)),
        line("   --------------------------------------------------------------------------"),
        bold_line("   FIGURE YOUR TOTAL EARNED INCOME CREDIT"),
        line("   20 Add lines 11,16,and 19. TOTAL EARNED INCOME CREDIT....... 20.", field(form.eic_total)),
        last_line("   =========================================================================="),
    };
}
// clang-format on

}  // namespace

// The two pages go out as one print job under one condition, so there is no way to get page 1
// without page 2 being asked for as well. The outcome of print goes straight back to the caller,
// who has to look at it, since the declaration is nodiscard.
Outcome print_schedule_eic(Printer& printer, Form1040Record& form) {
    // Both tests must hold. A return with the flag set but a total of 0 prints nothing, and so
    // does one with a credit left in eic_total after the schedule was taken out of use; with the
    // flag set and a total of 1, both pages are due. The flag is tested first, so the total isn't
    // even read for a return without the schedule.
    const bool is_due =
        form.forms_in_use.is_set(taxdata::FormFlag::schedule_eic) && toolkit::read_amount(form.eic_total) > 0;
    // The pages are arguments, so both layouts are built before when decides, even if nothing is
    // due; page_1 and page_2 must therefore cope with a record whose EIC fields were never filled
    // in. The braces also fix the order: page_1 is built first and stands first, which its closing
    // form feed relies on.
    return print(printer, when(is_due, {page_1(form), page_2(form)}));
}

}  // namespace lister
