// Schedule EIC.

#include "filer/pages/pages.h"

namespace filer {
namespace {

using namespace entry;
using namespace entry::table;
using taxdata::Form1040Record;

// clang-format off

Page general_information(Form1040Record& form) {
    return {
        heading(1, 1, " SCHEDULE EIC                EARNED INCOME CREDIT                  1993 * 43"),
        text(1, 2, " Name as on 1040", form.eic_name),
        text(59, 2, "SSN", form.eic_ssn),
        note(1, 3, " GENERAL INFORMATION"),
        note(1, 4, "   To take this credit:"),
        note(1, 5, " * You MUST have worked and earned LESS than $23,050,AND"),
        note(1, 6, " * Your adjusted gross income MUST be LESS than $23,050, AND"),
        note(1, 7, " * Your filing can be any status EXCEPT married filing a separate return,AND"),
        note(1, 8, " * You MUST have at least one qualifying child (see below), AND"),
        note(1, 9, " * You cannot be a qualifying child yourself"),
        note(1, 11, "A QUALIFYING CHILD is a child who MEETS ALL THE FOLLOWING:"),
        note(1, 12, " * is your son,daughter,adopted child,grandchild,stepchild, or foster child"),
        note(1, 13, " * was (at end of 1993): under age 19 OR under age 24 and a full-time student"),
        note(1, 14, "   OR any age and totally disabled"),
        note(1, 15, " * who (in 1993): lived with you in the U.S. for more than 6 months (or all"),
        note(1, 16, "   year if a foster child). [ If the child didn't live with you for the"),
        note(1, 17, "   required time (for example, was born in 1993), see the EXCEPTION on page"),
        note(1, 18, "   64 of 1040A booklet (or page EIC-2 of 1040 booklet)."),
        note(1, 19, "IF your qualifying child was married or is also a qualifying child of another"),
        note(1, 20, "person, see page 64 of 1040A booklet (or page EIC-2 of 1040 booklet)."),
        heading(1, 21, " PROGRAM NOTE: Calculations are not performed if filing status is married"),
        heading(1, 22, " filing separately; also, first name of at least one child must be entered."),
        heading(1, 23, " The extra credit for child born will be calculated only if 1993 is entered"),
        heading(1, 24, " as birth year of at least one child and 2441 option, Prt II is not checked."),
    };
}

// Builds the page in three steps because the middle part depends on eic_children: fixed headings,
// a block of fields per child, then the child care check box. The other pages have a fixed layout
// and are returned as one list.
Page children(Form1040Record& form) {
    // Rows 5 to 9 caption the fields that the loop adds with empty labels, so the columns have to
    // agree: birth year at 22, student at 33, disabled at 41, SSN at 44, relationship at 58,
    // months at 71.
    Page page{
        note(1, 1, " INFORMATION ABOUT YOUR TWO YOUNGEST QUALIFYING CHILDREN"),
        note(1, 2, "         If more than two qualifying children, see page 65 of 1040A booklet"),
        note(1, 3, "         (or page EIC-2 of 1040 booklet)."),
        note(1, 5, "    1(a)             (b)      If born           (e)      (f)        (g)"),
        note(1, 6, "                              BEFORE 1975,    If born   Child's   No. months"),
        note(1, 7, "                     Year     check if-       BEFORE    relation  child lived"),
        note(1, 8, "Child's first,       of   (c)student (d)dis  1993,     to you    with you in"),
        note(1, 9, "I,& last name       birth    under 24   abled SSN                U.S. in '93"),
    };
    // The first block starts just under the headings. Two children take rows 10-11 and 13-14. A
    // third would fit on 16-17, but a fourth would land on 19-20, over the text added after the
    // loop. The reference binds to the record's own child, not to a copy made by the loop.
    for (int row = 10; auto& child : form.eic_children) {
        // The first name has a row to itself. The last name shares the next one with the other
        // fields and must end before the birth year at column 22.
        add(page, {
            text(1, row, "", child.first_name),
            text(1, row + 1, "", child.last_name),
            text(22, row + 1, "", child.birth_year),
            check_box(33, row + 1, "", child.student),
            check_box(41, row + 1, "", child.disabled),
            text(44, row + 1, "", child.ssn),
            text(58, row + 1, "", child.relationship),
            text(71, row + 1, "", child.months_in_home),
        });
        // Two rows for the child and one left blank.
        row += 3;
    }
    // These rows do not follow on from the loop's row, so the check box stays on row 20 however
    // many children were listed. The closing bracket is a separate note at column 76, which leaves
    // room for the mark.
    add(page, {
        note(1, 18, " If a child listed above was born in 1993 AND you chose to claim the credit"),
        note(1, 19, " for child care expenses for this child on Schedule 2(Form 1040A) or Form"),
        check_box(1, 20, " 2441 (Form 1040), check here.........................................  [", form.eic_child_care_2441),
        note(76, 20, "]"),
    });
    return page;
}

Page other_information(Form1040Record& form) {
    return {
        note(1, 5, " OTHER INFORMATION"),
        note(1, 6, " 2  If you received any nontaxable earned income such as combat"),
        note(1, 7, "    pay and military housing and subsistence, enter the total"),
        note(1, 8, "    of that income. Also list type and amount here:"),
        text(1, 9, "    ", form.eic_nontaxable_type),
        amount(63, 9, "2", form.eic_nontaxable_income),
        note(1, 13, " 3  Enter total amount you paid in 1993 for health insurance"),
        amount(1, 14, "    that covered at least one qualifying child................ 3", form.eic_health_premiums),
    };
}

Page basic_credit(Form1040Record& form) {
    return {
        note(1, 1, "         You can take ALL THREE parts of the credit if you qualify"),
        note(1, 2, " FIGURE YOUR BASIC CREDIT"),
        amount(1, 4, " 4  Enter the amount from line 7 of 1040A or 1040 (wages,etc). 4", form.eic_wages),
        note(1, 5, " 5  If you received nontaxable earned income, such as military"),
        note(1, 6, "    housing/subsistence, or cont to 401(k) plan, type & amount:"),
        note(1, 7, "    (See page 65 of 1040A booklet or page EIC-2 of 1040 inst)"),
        text(1, 8, "    ", form.eic_nontaxable_type),
        amount(64, 8, "5", form.eic_nontaxable_income),
        note(1, 10, " 6  If you were self-employed or reported income and expenses"),
        note(1, 11, "    on Sch C as a statutory employee, enter the amount from"),
        amount(1, 12, "    the 1040 worksheet on page EIC-3.......................... 6", form.eic_se_income),
        computed(1, 14, " 7  Add lines 4,5,&6. EARNED INCOME........................... 7", form.eic_earned_income),
        note(1, 15, "    (If $23,050 or more, can't take the earned income credit.)"),
        note(1, 16, " 8  Use the amount on line 7 to look up your credit in TABLE A"),
        computed(1, 17, "    The credit will be entered here........... 8", form.eic_line8),
        computed(1, 18, " 9  Enter your adjusted gross income (1040A,ln 16;1040,ln31).. 9", form.agi),
        note(1, 19, " 10 Is line 9 $12,200 or more?"),
        note(1, 20, "    *YES. Use the amount on line 9 to look up your credit in"),
        computed(1, 21, "     TABLE A. Credit will be entered here.... 10", form.eic_line10),
        note(1, 22, "    *NO. Line 8 will be entered on line 11"),
        computed(1, 23, " 11 Enter the smaller of lines 8 or 10. BASIC CREDIT......... 11", form.eic_basic_credit),
    };
}

Page health_insurance_credit(Form1040Record& form) {
    return {
        note(1, 1, " HEALTH INSURANCE CREDIT - Take this credit only if you paid for health"),
        note(1, 2, " insurance that covered at least one qualifying child."),
        note(1, 4, " 12  Use the amount on line 7 to look up your"),
        computed(1, 5, "     credit in TABLE B. Credit entered here... 12", form.eic_line12),
        note(1, 7, " 13  Is line 9 $12,200 or more?"),
        note(1, 8, "    *YES. Use the amount on line 9 to look up"),
        computed(1, 9, "     credit in TABLE B.  Credit entered here.. 13", form.eic_line13),
        note(1, 10, "    *NO. Line 12 will be entered on line 14."),
        computed(1, 12, " 14 Enter the smaller of lines 12 or 13....... 14", form.eic_line14),
        note(1, 14, " 15 Enter total amt you paid in 1993 for health insurance"),
        amount(1, 15, "    that covered at least one qualifying child............... 15", form.eic_health_premiums),
        computed(1, 16, " 16 Enter the smaller of lines 14 or line 15.HI CREDIT....... 16", form.eic_health_credit),
    };
}

Page newborn_credit(Form1040Record& form) {
    return {
        note(1, 1, " EXTRA CREDIT FOR CHILD BORN IN 1993 - Take this credit only if:"),
        note(1, 2, "   * You didn't take the credit for child care expenses on Sch 2 or Form 2441"),
        note(1, 3, "     for the same child."),
        note(1, 5, " 17 Use the amount from line 7 to look up your"),
        computed(1, 6, "    credit in TABLE C. Credit entered here.... 17", form.eic_line17),
        note(1, 8, " 18 Is line 9 $12,200 or more?"),
        note(1, 10, "    * YES. Use the amount on line 9 to look up"),
        computed(1, 11, "      the credit in TABLE C. Credit amount.... 18", form.eic_line18),
        note(1, 12, "    * NO. Enter amount from line 17 on line 19."),
        computed(1, 14, " 19 Enter the smaller of lines 17 or 18. CB CREDIT........... 19", form.eic_newborn_credit),
        note(1, 17, " TOTAL EARNED INCOME CREDIT"),
        computed(1, 18, " 20 Add lines 11,16,and 19. TOTAL EARNED INCOME CREDIT....... 20", form.eic_total),
    };
}

// clang-format on

}  // namespace

Pages schedule_eic_pages(Form1040Record& form) {
    return {general_information(form),     children(form),      other_information(form), basic_credit(form),
            health_insurance_credit(form), newborn_credit(form)};
}

}  // namespace filer
