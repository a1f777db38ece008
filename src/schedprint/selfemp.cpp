// Schedule SE, self-employment tax: the short schedule or the long one, whichever has a tax.
#include "printer/layout.h"
#include "schedprint/frame.h"
#include "schedprint/schedprint.h"

namespace schedprint {
namespace {

using namespace printer::layout;
using taxdata::ScheduleSERecord;

// clang-format off
Layout short_schedule(ScheduleSERecord& schedule) {
    return {
        bold_line("   SCHEDULE SE    SOCIAL SECURITY SELF-EMPLOYMENT TAX               1993 * 17"),
        line("  (Form 1040)                                                  OMB 1545-0074"),
        blank_line(),
        line("  Name of person with self-employment income (as on 1040)"),
        line("  ", field(schedule.name), "                      SSN: ", field(schedule.ssn)),
        line("  ==========================================================================="),
        send(kBoldOn),
        line("  SECTION A - SHORT SCHEDULE SE (*)"),
        blank_line(),
        send(kBoldOff),
        line("  1  Net farm profit or loss.................................... 1.", field(schedule.short_farm_profit)),
        line("     (Enter Sch F(1040), line 37 and/or Sch K-1(1065), line 15a)"),
        blank_line(),
        line("  2  Net profit or loss (other than farming).................... 2.", field(schedule.short_nonfarm_profit)),
        line("     (Enter Sch C(1040), line 31 and/or Sch K-1(1065), line 15a)"),
        blank_line(),
        line("  3  Add lines 1 and 2.......................................... 3.", field(schedule.short_line3)),
        blank_line(),
        line("  4  Line 3 X .9235.  Less than 400, do not file................ 4.", field(schedule.short_line4)),
        blank_line(),
        line("  5  Self-employment tax.  If the amount on line 4 is:"),
        line("     * 57,600 or less, Enter: line 4 x .153....................."),
        line("     * More than 57,600, less than 135,000, Enter:"),
        line("       [ (line 4 - 57,600) x .029 ] + 8812.80..................."),
        line("     * 135,000 or more, Enter: 11,057.40........................ 5.", field(schedule.short_se_tax)),
        line("       (Also enter this amount on 1040, line 47)."),
        line("  ==========================================================================="),
        blank_lines(30),
        line("  SCHEDULE SE CONTINUED                                                PAGE 1"),
        line("          FOR PAPERWORK REDUCTION ACT NOTICE, SEE FORM 1040 INSTRUCTIONS"),
        send(kFormFeed),
    };
}

// Lays out Section B, the upper 42 lines of a sheet that optional_methods completes with 18 more.
// It therefore ends without a form feed, unlike short_schedule; one added here would put Part II
// on a sheet of its own.
Layout long_schedule(ScheduleSERecord& schedule) {
    return {
        line("  SCHEDULE SE (FORM 1040)    PAGE 2                               1993 * 17"),
        line("  Name of person with self-employment income (as on 1040):"),
        line("  ", field(schedule.name), "                     SSN: ", field(schedule.ssn)),
        line("  =========================================================================="),
        bold_line("  SECTION B - LONG SCHEDULE SE (Before using, see if you can use short form)"),
        line("  A  If minister,member religious order,Christian Science practitioner"),
        line("     AND you filed 4361, but had $400 or more of other earnings, check [", field(schedule.minister_4361, 1), "]"),
        line("  B  If only income subject to SE tax is church employee income and you are"),
        line("     not minister or member of religious order, skip lines 1-4b.-0- line 4c."),
        line("  ==========================================================================="),
        line("  1  Net farm profit or loss (Enter Sch F,ln 37, and/or Sch K-1,"),
        line("     line 15a. (Skip if electing farm optional method).......... 1.", field(schedule.long_farm_profit)),
        line("  2  Net profit or loss (other than farming)                     2.", field(schedule.long_nonfarm_profit)),
        line("     (Sch C or C-EZ(1040),K-1(1065) (Skip if farm opt method)"),
        line("  3  Add lines 1 and 2.......................................... 3.", field(schedule.long_line3)),
        line("  4a If ln 3 is > 0, line 3 X .9235. Otherwise, enter ln 3 here 4a.", field(schedule.line4a)),
        line("   b If one or both optional methods, total lines 17 & 19...... 4b.", field(schedule.line4b)),
        line("   c Line 4a + 4b. If less than $400, do not file.............. 4c.", field(schedule.line4c)),
        line("     (Exception: If church employee income,enter -0- & continue)"),
        line("  5a Enter your church employee income from W-2.. 5a.", field(schedule.church_income)),
        line("   b Line 5a x .9235. Less than 100, enter 0..... 5b.", field(schedule.line5b)),
        line("  6  Add lines 4c and 5b.......................................  6.", field(schedule.line6)),
        line("  7  Max amt of combined wages and SE earnings subject to social"),
        line("     security tax or the 6.2% portion of the 7.65% RRTA (tier 1) 7.     57600"),
        line("  8a Total SS wages and tips from forms W2"),
        line("     and RRTA(tier1) compensation................ 8a.", field(schedule.ss_wages)),
        line("   b Unreported tips subject to SS(4137,ln9)"),
        line("     or RRTA(tier 1) tax......................... 8b.", field(schedule.ss_tips)),
        line("   c Total lines 8a and 8b..................................... 8c.", field(schedule.line8c)),
        line("  9  Line 8c from line 7. If 0 or less, enter here and line 10.. 9.", field(schedule.line9)),
        line("  10 Multiply the smaller of line 6 or line 9 by .124...........10.", field(schedule.line10)),
        line("  11 Max amt of combined wages and SE earnings subject to"),
        line("     Medicare tax or the 1.45% portion of the 7.65% RRTA(tier1).11.    135000"),
        line("  12a Total Medicare wages and tips from Forms W2"),
        line("      and RRTA(tier1) compensation.............. 12a.", field(schedule.medicare_wages)),
        line("    b Unreported tips subject to Medicare"),
        line("      (4137,ln14) or RRTA(tier 1) tax........... 12b.", field(schedule.medicare_tips)),
        line("    c Add lines 12a through 12b............................... 12c.", field(schedule.line12c)),
        line("  13 Line 12c from line 11. Zero or less, -0- here and line 14  13.", field(schedule.line13)),
        line("  14 Multiply smaller of line 6 or line 13 by .029............  14.", field(schedule.line14)),
        line("  15 SELF-EMPLOYMENT TAX. Ln 10 +ln 14. To form 1040, ln 47.... 15.", field(schedule.long_se_tax)),
        line("  ==========================================================================="),
    };
}

Layout optional_methods(ScheduleSERecord& schedule) {
    // Bold goes on before each method's title and off inside the same line, so that only the title
    // stands out. Without the inner kBoldOff the rest of that line would be bold too, and after
    // the nonfarm title everything below it as well.
    return {
        bold_line("  PART II - OPTIONAL METHOD TO FIGURE NET EARNINGS"),
        send(kBoldOn),
        line("  Farm Optional Method.  ", kBoldOff, "You may use this method only if:"),
        send(kBoldOff),
        line("  A Your gross farm income was not more than $2400; or"),
        line("  B Your gross farm income was more than $2400 and your net farm profits were"),
        line("    less than $1733."),
        line("  16 Maximum income for optional methods....................... 16.      1600"),
        line("  17 Enter smaller of 2/3 of gross farm income or 1600.To ln 4b 17.", field(schedule.line17)),
        line("  ---------------------------------------------------------------------------"),
        send(kBoldOn),
        line("  Nonfarm Optional Method.", kBoldOff, "You may use this method only if:"),
        line("  A Your net nonfarm profits were less than 1733 and also less"),
        line("    than 72.189% of your gross nonfarm income, and"),
        line("  B You had net SE earnings of at least $400 in 2 of the prior"),
        line("    years. Caution: You may use this method five times only."),
        line("  18 Subtract the amount on line 17, if any, from line 16...... 18.", field(schedule.line18)),
        line("  19 Smaller of: 2/3 of gross nonfarm income or the amount on"),
        line("     line 18. Include this amount on line 4b above............. 19.", field(schedule.line19)),
        line("  ==========================================================================="),
        last_line("      FOR PAPERWORK REDUCTION ACT NOTICE, SEE FORM 1040 INSTRUCTIONS"),
    };
}
// clang-format on

void print_schedule_se(Printer& printer, ScheduleSERecord& schedule) {
    // Stays empty when both taxes are zero, and the printer then gets only the carriage return.
    Layout page;
    // The short schedule is asked first: should both taxes be filled in, the long one is not
    // printed.
    if (toolkit::read_amount(schedule.short_se_tax) != 0) {
        page = short_schedule(schedule);
    } else if (toolkit::read_amount(schedule.long_se_tax) != 0) {
        page = {long_schedule(schedule), optional_methods(schedule)};
    }
    // The carriage return goes ahead of the page so that its first line starts at the left margin,
    // wherever the print head was left.
    print(printer, {send(kCarriageReturn), page});
}

}  // namespace

// Gives the shared frame what sets this program apart: the form's flag, the place of its record in
// the return file as a pointer to member, and the function that prints that record. The choice
// between the short and the long schedule is left to print_schedule_se.
int run_selfemp(platform::Machine& machine) {
    return load_and_print_schedule(machine, taxdata::FormFlag::schedule_se, &taxdata::ReturnFile::schedule_se,
                                   print_schedule_se);
}

}  // namespace schedprint
