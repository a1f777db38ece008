// The front of Form 1040: from the label to the adjusted gross income.
#include "lister/form_1040_pages.h"

#include "toolkit/text/strings.h"

namespace lister {
namespace {

using namespace printer::layout;
using taxdata::Form1040Record;

// A number of exemptions, without leading blanks or zeros. None is a blank.
Pieces count(std::string_view text) {
    // Going through a number drops the padding: " 3" and "03" both come out as "3". A text that
    // reads as 0 becomes an empty string.
    const int number = toolkit::read_integer(text);
    // A count of none still yields a TextField with the same 2, not an empty list of pieces, so
    // the box keeps its place on the line.
    return TextField{number == 0 ? "" : std::to_string(number), 2};
}

// A row of line 6c, between the notes that run down both margins.
Layout dependent(std::string_view left_note, taxdata::Dependent& row, const Pieces& right_note) {
    // Must stay in step with the blanks before the underlined column headings in exemptions(), or
    // the rows no longer stand below them. The longest note in use has 23 characters, so it fits.
    constexpr int kMarginWidth = 29;
    // The left note is filled up to the margin width so that the name starts in the same column on
    // every row: "       dependents," has 18 characters and gets 11 blanks, and an empty note
    // becomes 29 blanks. Just the table part is underlined; the margin notes stay outside it. The
    // right note is a list of pieces because some rows carry a count after their text.
    return line(toolkit::pad_right(left_note, kMarginWidth),
                underlined(field(row.name), "  |   ", field(row.under_one), "    | ", field(row.ssn), " |   ",
                           field(row.relationship), "   |     ", field(row.months_in_home), "     "),
                right_note);
}

// clang-format off
Layout label(Form1040Record& form) {
    // Condensed type is switched on here for the whole page, whose lines are far too wide for
    // normal type, and no later section switches it off; this section must therefore come first.
    // The two title lines are set at 8 lines per inch, the rest at 6. The year field follows a
    // printed "19", so it has to hold the last two digits: "94" gives 1994. Where kUnderlineOn
    // follows a field, the text after it belongs to the same underlined stretch.
    return {
        send(kCondensedOn),
        send(kLpi8),
        line("      Department of the Treasury -- Internal Revenue Service"),
        line("      ", underlined("FORM  1040      U.S. Individual Income Tax Return 1993                                                                     ")),
        send(kLpi6),
        line("                      ", underlined("For year Jan 1-Dec 31,1993 or other tax year,beginning", field(form.tax_year_begin), ",1993,ending", field(form.tax_year_end), " 19", field(form.tax_year_end_year), "      OMB No. 1545-0074")),
        line("       LABEL          |   | Your first name and initial                Last name                    | Your social security no."),
        line("       (See           |   | ", underlined(field(form.first_name), "                         ", field(form.last_name), "           |       ", field(form.ssn), "        ")),
        line("       instructions   | L | If joint, spouse's first name & init       Last name                    | Spouse social security no."),
        line("       on page 12.)   | A | ", underlined(field(form.spouse_first_name), "                         ", field(form.spouse_last_name), "           |       ", field(form.spouse_ssn), "        ")),
        line("       Use IRS label. | B | Home Address (no. & street). (If PO Box, see page 12.)         Apt. no. |     For Privacy Act and"),
        line("       Otherwise,     | E | ", underlined(field(form.home_address), kUnderlineOn, "               "), "           |     Paperwork Reduction"),
        line("       please print   | L | City, town, or post office, state, & ZIP code.                          |     Act Notice, see"),
        line("       or type.       |", underlined("   | ", field(form.city_state_zip), kUnderlineOn, "                          |     instructions           ")),
        line("       Presidential        Do you want $3 to go to this fund?.......................", underlined("| ", field(form.campaign_yes), kUnderlineOn, "|Yes|//| ", field(form.campaign_no), kUnderlineOn, "|No|"), " Note: Checking  Yes  won't"),
        line("      ", underlined(" Election Campaign   If joint, does your spouse want $3 to go to this fund?...| ", field(form.spouse_campaign_yes), kUnderlineOn, "|Yes|//| ", field(form.spouse_campaign_no), kUnderlineOn, "|No| change your tax or refund. ")),
    };
}

// Each of the five boxes prints its own field. Nothing here checks that exactly one is marked, so
// that must be settled in the record. The year the spouse died follows a printed "19" and is
// expected as two digits, for instance "92".
Layout filing_status(Form1040Record& form) {
    // At 8 lines per inch these six lines take 0.75 inch instead of the 1 inch they would need at
    // 6. The spacing is not put back at the end, because exemptions() starts with it.
    return {
        spacing(kLpi8),
        line("       FILING STATUS      1  | ", field(form.status_single), " | Single"),
        line("       (See page 12)      2  | ", field(form.status_joint), " | Married filing joint return (even if only one had income)"),
        line("                          3  | ", field(form.status_separate), " | Married,filing separate. Enter spouse's SSN above & full name here -> ", underlined(field(form.separate_spouse_name), "         ")),
        line("       Check only         4  | ", field(form.status_head), " | Head of household(with qualifying person.(See page 11) If the qualifying person is a child but"),
        line("       one box.              |///| not your dependent, enter this child's name here -> ", underlined(field(form.head_child_name), "                    ")),
        line("      ", underlined("                    5  | ", field(form.status_widow), kUnderlineOn, " | Qualifying widow(er) with dependent child(year spouse died -> 19", field(form.widow_year), kUnderlineOn, "). (See page 13)            ")),
    };
}

Layout exemptions(Form1040Record& form) {
    return {
        line("       EXEMPTIONS         6a [", field(form.exempt_self), "] Yourself.    If your parent (or someone else) can claim you as a         No. of boxes"),
        line("                                              dependent on his/her tax return, do not check box 6a.       checked on 6a"),
        line("       (See page 13)                          But be sure to check the box on line 33b on page 2.         and 6b.......    ", underlined("  ", count(form.exempt_boxes_count))),
        line("                           b [", field(form.exempt_spouse), "] Spouse"),
        line("                           c Dependents:        |(2)Check|(3) If age 1 |(4) Dependent's|(5) No. of       No. of your"),
        line("                            (1)Name (first,init.|if under|    or older |   relationship|mos lived in     children on 6c"),
        line("                             ", underlined("     and last name)| age 1  |depndnt's SSN|      to you   |home in 1993"), "     who:"),
        spacing(kLpi6),
        dependent("", form.dependents[0], {"    * lived with you   ", underlined("  ", count(form.children_lived_with))}),
        dependent("", form.dependents[1], "    * didn't live"),
        dependent("       If more than six", form.dependents[2], "      with you due to"),
        dependent("       dependents,", form.dependents[3], {"      divorce or sep.  ", underlined("  ", count(form.children_not_with))}),
        dependent("       see page 15.", form.dependents[4], "   Dependents on 6c"),
        dependent("", form.dependents[5], {"    not entered above  ", underlined("  ", count(form.other_dependents))}),
        spacing(kLpi8),
        line("                           d  If your child didn't live with you but is claimed as your dependent"),
        line("                              under a pre-1985 agreement, check here........................... -> [", field(form.pre1985_agreement), "]  Add numbers on     ", underlined("    ")),
        spacing(kLpi6),
        line("      ", underlined("                     e  Total number of exemptions claimed......................................  lines above    -> |  ", count(form.exemptions_count), "| ")),
    };
}

Layout income(Form1040Record& form) {
    // The filing instructions at the left run down over the numbered lines and have nothing to do
    // with the amounts beside them. Inserting or removing a line breaks their sentences, so the
    // left texts must be moved along with it. By this point print_form_1040() has cleared wages,
    // business income and farm income that are zero, so those boxes print blank.
    return {
        line("       INCOME             7   Wages, salaries, tips, etc (attach Form(s) W-2).............................. ", underlined("|  7  |  ", field(form.wages_total))),
        line("                          8a  Taxable interest income (see p16)  Attach Schedule B if over $400............ ", underlined("|  8a |  ", field(form.taxable_interest))),
        line("       Attach              b  Tax-exempt interest income(see p17). Don't include on 8a.  ", underlined("| 8b  |  ", field(form.tax_exempt_interest)), "|/////|"),
        line("       Copy B of your     9   Dividend Income.  Attach Schedule B if over $400............................. ", underlined("|  9  |  ", field(form.dividends))),
        line("       Forms W-2,        10   Taxable refunds, credits, or offsets of state and local income taxes (see p17)", underlined("| 10  |  ", field(form.state_refunds))),
        line("       W-2G, and         11   Alimony received............................................................. ", underlined("| 11  |  ", field(form.alimony_received))),
        line("       1099-R here       12   Business income or (loss) (attach Schedule C or Sch C-EZ).................... ", underlined("| 12  |  ", field(form.business_income))),
        line("                         13   Capital gain or (loss).  Attach Schedule D................................... ", underlined("| 13  |  ", field(form.schd_capital_gain))),
        line("       If you did not    14   Capital gain distributions not reported line 13 (see p17).................... ", underlined("| 14  |  ", field(form.capital_gain_distributions))),
        line("       get a W-2, see    15   Other gains or (losses).  Attach Form 4797................................... ", underlined("| 15  |  ", field(form.other_gains))),
        line("       page 10.          16a  Total IRA distributions   ", underlined("| 16a |  ", field(form.ira_distributions)), " 16b   Taxable amount (see p18). ", underlined("| 16b |  ", field(form.ira_taxable))),
        line("       If you are        17a  Total pensions annuities  ", underlined("| 17a |  ", field(form.pensions)), " 17b   Taxable amount (see p18). ", underlined("| 17b |  ", field(form.pensions_taxable))),
        line("       attaching a       18   Rents, royalties, S-corps, partnerships, estates, trusts, etc. Attach Sch E.. ", underlined("| 18  |  ", field(form.sche_income))),
        line("       check or money    19   Farm income or (loss).  Attach Schedule F.................................... ", underlined("| 19  |  ", field(form.farm_income_total))),
        line("       order, put it on  20   Unemployment compensation (insurance) (see page 19).......................... ", underlined("| 20  |  ", field(form.unemployment))),
        line("       top of any        21a  Social security benefits  ", underlined("| 21a |  ", field(form.social_security)), " 21b   Taxable amount(see p19).. ", underlined("| 21b |  ", field(form.taxable_social_security))),
        line("       Forms W-2,        22   Other income.  List type and amount - see page 20............................ ", underlined("| 22  |  ", field(form.other_income))),
        line("      ", underlined(" W-2G, or 1099-R   23   Add amounts far right col for lines 7 through 22. This is your total income ->| 23  |  ", field(form.total_income))),
    };
}

Layout adjustments(Form1040Record& form) {
    return {
        line("       ADJUSTMENTS       24a  Your IRA deduction (see page 21).......................... ", underlined("| 24a |  ", field(form.ira_deduction)), "|/////|"),
        line("       TO INCOME           b  Spouse's IRA deduction (see page 21)...................... ", underlined("| 24b |  ", field(form.spouse_ira_deduction)), "|/////|"),
        line("                         25   One-half of self-employment tax(see page 22).............. ", underlined("| 25  |  ", field(form.half_se_tax)), "|/////|"),
        line("       (See page 20.)    26   Self-employed health insurance deduction (see p22)........ ", underlined("| 26  |  ", field(form.se_health_deduction)), "|/////|"),
        line("                         27   Keogh retirement plan & self-employed SEP deduction....... ", underlined("| 27  |  ", field(form.keogh_sep)), "|/////|"),
        line("                         28   Penalty on early withdrawal of savings.................... ", underlined("| 28  |  ", field(form.early_withdrawal_penalty)), "|/////|"),
        line("                         29   Alimony paid.  Recipient's SSN: ", field(form.alimony_recipient_ssn), " .............. ", underlined("| 29  |  ", field(form.alimony_paid)), "|/////|"),
        line("      ", underlined("                   30   Add lines 24a through 29. These are your Total Adjustments................ -> | 30  |  ", field(form.total_adjustments))),
    };
}

Layout adjusted_gross_income(Form1040Record& form) {
    // The two lines are set closer together, and 6 lines per inch is restored for whatever is
    // printed next, which is the foot of the page.
    return {
        spacing(kLpi8),
        line("       ADJUSTED          31   Line 30 from line 23. This is your AGI. If this amt is less than $23,050 and  |     |"),
        line("      ", underlined(" GROSS INCOME           a child lived with you, see pg EIC-1 to see if you can claim  EIC  on ln 56 ->| 31  |  ", field(form.agi))),
        spacing(kLpi6),
    };
}
// clang-format on

}  // namespace

// Builds the page without printing it; print_form_1040() adds the foot with its form feed and then
// the second page.
Layout form_1040_page_1(Form1040Record& form) {
    // The sections follow the paper form from top to bottom, and each prints with the type and
    // spacing the one before it left behind, so reordering them also alters the height of the
    // page. The last line of each section is underlined across the form to close it off; a line
    // added to a section belongs above that one.
    return {label(form),  filing_status(form), exemptions(form),
            income(form), adjustments(form),   adjusted_gross_income(form)};
}

}  // namespace lister
