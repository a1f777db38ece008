// Schedule SE. The figures in the labels are for reading; the computation has its own.

#include "filer/pages/pages.h"

namespace filer {
namespace {

using namespace entry;
using namespace entry::table;
using taxdata::ScheduleSERecord;

// clang-format off

Page short_profits(ScheduleSERecord& schedule) {
    return {
        note(1, 1, "   SCHEDULE SE    SOCIAL SECURITY SELF-EMPLOYMENT TAX               1993 * 17"),
        note(1, 3, "  (Form 1040)                                                  OMB 1545-0074"),
        note(1, 5, "  Name of person with self-employment income (as on 1040)"),
        text(2, 7, "  ", schedule.name),
        text(62, 7, "SSN:", schedule.ssn),
        note(1, 9, "  ==========================================================================="),
        note(1, 12, "  SECTION A - SHORT SCHEDULE SE (*)"),
        amount(1, 14, "  1  Net farm profit or loss.................................... 1.", schedule.short_farm_profit),
        note(1, 15, "     (Enter Sch F(1040), line 37 and/or Sch K-1(1065), line 15a)"),
        amount(1, 17, "  2  Net profit or loss (other than farming).................... 2.", schedule.short_nonfarm_profit),
        note(1, 18, "     (Enter Sch C(1040), line 31 and/or Sch K-1(1065), line 15a)"),
        computed(1, 20, "  3  Add lines 1 and 2.......................................... 3.", schedule.short_line3),
    };
}

Page short_tax(ScheduleSERecord& schedule) {
    return {
        computed(1, 5, "  4  Line 3 X .9235.  Less than 400, do not file................ 4.", schedule.short_line4),
        note(1, 7, "  5  Self-employment tax.  If the amount on line 4 is:"),
        note(1, 8, "     * 57,600 or less,        line 4 x .153....................."),
        note(1, 10, "     * More than 57,600, less than 135,000,"),
        note(1, 11, "       [ (line 4 - 57,600) x .029 ] + 8812.80..................."),
        computed(1, 13, "     * 135,000 or more, Enter: 11,057.40........................ 5.", schedule.short_se_tax),
        note(1, 14, "       (Also enter this amount on 1040, line 47)."),
        note(1, 16, "  ==========================================================================="),
    };
}

Page long_profits(ScheduleSERecord& schedule) {
    return {
        note(1, 1, "  SCHEDULE SE (FORM 1040)    PAGE 2                               1993 * 17"),
        note(3, 2, "  Name of person with self-employment income (as on 1040):"),
        text(4, 3, "  ", schedule.name),
        text(62, 3, "SSN", schedule.ssn),
        note(1, 5, "  =========================================================================="),
        note(1, 6, "  SECTION B - LONG SCHEDULE SE (Before using, see if you can use short form)"),
        note(1, 7, "  A  If minister,member religious order,Christian Science practitioner"),
        check_box(1, 8, "     AND you filed 4361, but had $400 or more of other earnings, check [", schedule.minister_4361),
        note(75, 8, "]"),
        note(1, 9, "  B  If only income subject to SE tax is church employee income and you are"),
        note(1, 10, "     not minister or member of religious order, skip lines 1-4b.-0- line 4c."),
        note(1, 11, "  ==========================================================================="),
        note(1, 13, "  1  Net farm profit or loss (Enter Sch F,ln 36, and/or Sch K-1,"),
        amount(1, 14, "     line 15a. (Skip if electing farm optional method).......... 1.", schedule.long_farm_profit),
        amount(1, 16, "  2  Net profit or loss (other than farming)                     2.", schedule.long_nonfarm_profit),
        note(1, 17, "     (Sch C,ln 31,or Sch K-1,ln 15a.(Skip if farm opt method)"),
        computed(1, 19, "  3  Add lines 1 and 2.......................................... 3.", schedule.long_line3),
    };
}

Page long_earnings(ScheduleSERecord& schedule) {
    return {
        computed(1, 1, "  4a If ln 3 is > 0, line 3 X .9235. Otherwise, enter ln 3 here 4a.", schedule.line4a),
        computed(1, 3, "   b If one or both optional methods, total lines 17 & 19...... 4b.", schedule.line4b),
        computed(1, 5, "   c Line 4a + 4b. If less than $400, do not file.............. 4c.", schedule.line4c),
        note(1, 6, "     (Exception: If church employee income, continue)"),
        amount(1, 8, "  5a Enter your church employee income from W-2.. 5a.", schedule.church_income),
        computed(1, 10, "   b Line 5a x .9235. Less than 100, enter 0..... 5b.", schedule.line5b),
        computed(1, 12, "  6  Add lines 4c and 5b.......................................  6.", schedule.line6),
        note(1, 14, "  7  Max amt of combined wages and SE earnings subject to social"),
        note(1, 15, "     security tax or the 6.2% portion of the 7.65% RRTA (tier 1) 7.     57600"),
        note(1, 17, "  8a Total SS wages and tips from forms W2"),
        amount(1, 18, "     and RRTA(tier1) compensation................ 8a.", schedule.ss_wages),
        note(1, 19, "   b Unreported tips subject to SS(4137,ln9)"),
        amount(1, 20, "     or RRTA(tier 1) tax......................... 8b.", schedule.ss_tips),
        computed(1, 21, "   c Total lines 8a and 8b..................................... 8c.", schedule.line8c),
    };
}

Page long_tax(ScheduleSERecord& schedule) {
    return {
        computed(1, 2, "  9  Line 8c from line 7. If 0 or less, enter -0- here & ln 10.. 9.", schedule.line9),
        computed(1, 4, "  10 Multiply the smaller of line 6 or line 9 by .124...........10.", schedule.line10),
        note(1, 6, "  11 Max amt of combined wages and SE earnings subject to"),
        note(1, 7, "     Medicare tax or the 1.45% portion of the 7.65% RRTA(tier1).11.    135000"),
        note(1, 9, "  12a Total Medicare wages and tips from Forms W2"),
        amount(1, 10, "      and RRTA(tier1) compensation.............. 12a.", schedule.medicare_wages),
        note(1, 11, "    b Unreported tips subject to Medicare"),
        amount(1, 12, "      (4137,ln14) or RRTA(tier 1) tax........... 12b.", schedule.medicare_tips),
        computed(1, 13, "    c Add lines 12a through 12b............................... 12c.", schedule.line12c),
        computed(1, 15, "  13 Line 12c from line 11. Zero or less, -0- here and line 14  13.", schedule.line13),
        computed(1, 17, "  14 Multiply smaller of line 6 or line 13 by .029............  14.", schedule.line14),
        computed(1, 19, "  15 SELF-EMPLOYMENT TAX. Ln 10 +ln 14. To form 1040, ln 47.... 15.", schedule.long_se_tax),
        note(1, 20, "  ==========================================================================="),
    };
}

Page optional_methods(ScheduleSERecord& schedule) {
    return {
        note(1, 1, "  PART II - OPTIONAL METHOD TO FIGURE NET EARNINGS"),
        note(1, 2, " (Will not calculate if corresponding amounts are entered on lines 1 or 2 above)"),
        note(1, 3, "  Farm Optional Method.  You may use this method only if:"),
        note(1, 4, "  A Your gross farm income was not more than $2400; or"),
        note(1, 5, "  B Your gross farm income was more than $2400 and your net farm profits were"),
        note(1, 6, "    less than $1733."),
        note(1, 7, "  16 Maximum income for optional methods....................... 16.      1600"),
        amount(1, 8, "     Enter your gross farm income", schedule.gross_farm_income),
        computed(1, 9, "  17 Smaller of 2/3 of gross farm income or 1600.    To line 4b 17.", schedule.line17),
        note(1, 10, "  ---------------------------------------------------------------------------"),
        note(1, 12, "  Nonfarm Optional Method. You may use this method only if:"),
        note(1, 13, "  A Your net nonfarm profits were less than 1733 and also less"),
        note(1, 14, "    than 72.189% of your gross nonfarm income, and"),
        note(1, 15, "  B You had net SE earnings of at least $400 in 2 of the prior"),
        note(1, 16, "    years. Caution: You may use this method five times only."),
        computed(1, 17, "  18 Subtract the amount on line 17, if any, from line 16...... 18.", schedule.line18),
        amount(1, 18, "     Enter your gross nonfarm income", schedule.gross_nonfarm_income),
        note(1, 19, "  19 Smaller of: 2/3 of gross nonfarm income or the amount on"),
        computed(1, 20, "     line 18. Include this amount on line 4b above............. 19.", schedule.line19),
        note(1, 21, "  ==========================================================================="),
    };
}

// clang-format on

}  // namespace

// Returns the pages of both sections whatever has been entered; nothing here chooses between the
// short and the long form. The first two pages are Section A and the other four Section B, in the
// order of their line numbers.
Pages schedule_se_pages(ScheduleSERecord& schedule) {
    return {short_profits(schedule), short_tax(schedule), long_profits(schedule),
            long_earnings(schedule), long_tax(schedule),  optional_methods(schedule)};
}

}  // namespace filer
