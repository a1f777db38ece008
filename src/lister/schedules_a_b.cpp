// Schedule A, itemized deductions, and Schedule B, interest and dividends.
#include "lister/printouts.h"
#include "printer/layout.h"
#include "toolkit/text/strings.h"

namespace lister {
namespace {

using namespace printer::layout;
using taxdata::Form1040Record;
using toolkit::read_amount;

// With more interest or more dividends than this, a return needs Schedule B.
constexpr double kMostWithoutScheduleB = 399;

// The blanks before a right-justified amount set it off from its type.
std::string first_job_expense(const taxdata::JobExpense& row) {
    // The first row disappears as a whole when its amount is zero, type included, so a type typed
    // in without an amount doesn't show on the form. The later rows treat this case differently
    // and keep their type.
    if (read_amount(row.amount) == 0) return {};
    // Type and amount are joined with nothing in between. With the type "Union dues" and the
    // amount "   120" the text is "Union dues   120"; an amount that filled its field to the left
    // edge would follow the type directly.
    return std::string(row.type.text()).append(row.amount);
}

// Used for the second and third expense. Here the type stands on its own, so these rows can also
// carry on a description that has no amount of its own.
std::string later_job_expense(const taxdata::JobExpense& row) {
    std::string text(row.type.text());
    // The mark " >" appears only together with an amount. "Union dues" with "   120" becomes
    // "Union dues >   120", while the same type with a zero amount stays "Union dues". An empty
    // type with an amount still gives the mark and the amount.
    if (read_amount(row.amount) != 0) text.append(" >").append(row.amount);
    return text;
}

// One of the rows carries the number that the whole list has on the form.
Layout payer_rows(std::span<taxdata::PayerRow> payers, std::size_t numbered_row, std::string_view number) {
    // The row count comes from the span, so a longer list in the record makes the form longer
    // without a change here. The row index starts at 0, and numbered_row is compared with it
    // directly: 1 means the second row. The lambda holds references to the parameters, so it may
    // only be called before payer_rows returns.
    return rows(payers.size(), [&](std::size_t row) {
        // The gap is six characters wide in every row, which keeps the amounts in one column. The
        // numbered row gets "    1.", the number pushed to the right, and the other rows get six
        // blanks. If numbered_row is not below the number of payers, no row shows the number.
        const std::string gap = toolkit::pad_left(row == numbered_row ? number : "", 6);
        return line("         ", field(payers[row].payer), gap, field(payers[row].amount));
    });
}

// clang-format off
Layout schedule_a(Form1040Record& form) {
    return {
        send(kBoldOn),
        line("      SCHEDULE A                ITEMIZED DEDUCTIONS                1993 * 07"),
        line("      (FORM 1040)                                          OMB NO. 1545-0074"),
        line("      ======================================================================"),
        send(kBoldOff),
        line("      Name(s)   ", field(form.first_name), field(form.last_name), "         SSN ", field(form.ssn)),
        line("      ======================================================================"),
        bold_line("      ___MEDICAL AND DENTAL EXPENSES________________________________________"),
        line("      1  Medical and dental expenses ............. 1.", field(form.scha_medical_total)),
        line("      2  Amount from 1040,ln 32..... 2.", field(form.agi)),
        line("      3  7.5% (.075) of line 2.................... 3.", field(form.scha_medical_floor)),
        line("      4  Subtract Line 3 from Line 1 (Or zero).................. 4.", field(form.scha_medical_deductible)),
        bold_line("      ___TAXES_______________________________________________________________"),
        line("      5  State and local income taxes............. 5.", field(form.scha_state_local_taxes)),
        line("      6  Real estate taxes........................ 6.", field(form.scha_real_estate_taxes)),
        line("      7  Other taxes (List):", field(form.scha_other_taxes_name), " 7.", field(form.scha_other_taxes)),
        line("      8  Add lines 5 thru 7.  Enter the total................... 8.", field(form.scha_taxes_total)),
        bold_line("      ___INTEREST PAID_______________________________________________________"),
        line("      9a Home mortgage interest,points(from 1098) 9a.", field(form.scha_mortgage_interest)),
        send(kCondensedLpi8),
        line("                If paid to the person from whom you bought the home, see page"),
        line("                A-3 and show that person's name, identifying no., and address."),
        send(kNormalLpi6),
        line("       b Other deductible home mortgage interest"),
        line("         If paid to individual,name & address:"),
        line("      ", field(form.scha_mortgage_payee)),
        line("                                                  9b.", field(form.scha_mortgage_other)),
        line("      10 Deductible points not on 1098........... 10.", field(form.scha_points)),
        line("      11 Deductible investment interest (attach"),
        line("         4952 if required)....................... 11.", field(form.scha_investment_interest)),
        line("      12 Add lines 9a thru 11...................................12.", field(form.scha_interest_total)),
        bold_line("      ___GIFTS TO CHARITY____________________________________________________"),
        line("      13 Contributions by cash or check.......... 13.", field(form.scha_gifts_cash)),
        line("      14 Other than cash/check (8283 if $500+)... 14.", field(form.scha_gifts_other)),
        line("      15 Carryover from prior year............... 15.", field(form.scha_gifts_carryover)),
        line("      16 Add lines 13 thru 15...................................16.", field(form.scha_gifts_total)),
        bold_line("      ___CASUALTY AND THEFT LOSSES___________________________________________"),
        line("      17 Casualty or theft loss(es)(Attach 4684)(see pA-4)......17.", field(form.scha_casualty_total)),
        bold_line("      ___MOVING EXPENSES_____________________________________________________"),
        line("      18 Moving expenses (Attach 3903 or 3903F)(see pA-4).......18.", field(form.scha_moving_total)),
        bold_line("      ___JOB EXPENSES AND MOST OTHER MISCELLANEOUS DEDUCTIONS________________"),
        line("      19 Unreimbursed employee exp from 2106....  19.", field(form.scha_employee_expenses)),
        line("      20 Other expenses. List type and amount:"),
        line("      ", TextField{first_job_expense(form.scha_job_expenses[0]), 46}),
        line("         ", TextField{later_job_expense(form.scha_job_expenses[1]), 36}),
        line("         ", TextField{later_job_expense(form.scha_job_expenses[2]), 36}),
        line("                                                  20.", field(form.scha_line20)),
        line("      21 Add 19 and 20........................... 21.", field(form.scha_line21)),
        line("      22 Enter 1040, line 32....... 22.", field(form.agi)),
        line("      23 2% (.02) of line 22..................... 23.", field(form.scha_misc_floor)),
        line("      24 Line 23 from line 21 (or zero)........................ 24.", field(form.scha_misc_deductible)),
        bold_line("      ___OTHER MISCELLANEOUS DEDUCTIONS______________________________________"),
        line("      25 Other.  List type & amount:"),
        line("      Gambling loss, if any, will appear here:", field(form.scha_gambling_losses)),
        line("      Other: ", field(form.scha_other_misc_type), field(form.scha_other_misc), "        25.", field(form.scha_other_total)),
        bold_line("      __TOTAL ITEMIZED DEDUCTIONS____________________________________________"),
        line("      26 Add lines 4, 8, 12, 16, 17, 18, 24, and 25. Enter on"),
        line("        1040, line 34, the LARGER of this total or standard"),
        line("        deduction. See pA5 if AGI is larger than $108,450,"),
        line("        or larger than $54,225 if married filing separately.    26.", field(form.itemized_total)),
        line("      ======================================================================="),
        last_line("        FOR PAPERWORK REDUCTION ACT NOTICE, SEE FORM 1040 INSTRUCTIONS"),
    };
}

// The interest from a seller-financed mortgage has its own pair of fields and is printed ahead of
// the other payers, as the form demands; it is not part of schb_interest_rows. Both lists go
// through payer_rows and differ only in where the line number stands: "1." beside the second
// interest row, "5." beside the third dividend row.
Layout schedule_b(Form1040Record& form) {
    return {
        send(kCarriageReturn),
        send(kBoldOn),
        line("      SCHEDULE B          INTEREST AND DIVIDEND INCOME            1993 * 08"),
        line("      (FORM 1040)                                         OMB NO. 1545-0074"),
        line("      ====================================================================="),
        send(kBoldOff),
        line("      Name(s)   ", field(form.first_name), field(form.last_name), "        SSN ", field(form.ssn)),
        line("      ====================================================================="),
        bold_line("      PART I  INTEREST INCOME"),
        line("      1  Interest income from seller-financed mortgage:"),
        line("         List name of payer - "),
        send(kCondensedLpi8),
        line("               If any interest is from a seller-financed mortgage and the buyer used"),
        line("               the property as a personal residence, see page B-1 and list this interest"),
        line("               first.  Also show that buyer's social security number and address"),
        send(kNormalLpi6),
        line("         ", field(form.schb_interest_payer1), "           ", field(form.schb_interest1)),
        line("         List other interest income:"),
        payer_rows(form.schb_interest_rows, 1, "1."),
        line("      2  Add the amounts on line 1..........................   2.", field(form.schb_interest_total)),
        line("      3  Enter excludable savings bond interest from 8815,"),
        line("         line 14. Attach Form 8815 to Form 1040.............   3.", field(form.schb_excludable_interest)),
        line("      4  Line 3 from line 2. To Form 1040, line 8a..........   4.", field(form.schb_taxable_interest)),
        line("      ====================================================================="),
        bold_line("      PART II DIVIDEND INCOME"),
        line("      5  Dividend income.  List name of payer:"),
        send(kCondensedLpi8),
        line("                Include gross dividends and/or other distributions on"),
        line("                stock here.  Any capital gain distributions and nontaxable"),
        line("                distributions will be deducted on lines 7 and 8."),
        send(kNormalLpi6),
        payer_rows(form.schb_dividend_rows, 2, "5."),
        line("      6  Add the amounts on line 5..........................   6.", field(form.schb_dividends_total)),
        line("      7  Capital gain distributions. To Sch D.. 7.", field(form.schb_capital_gain_distributions)),
        line("      8  Nontaxable distributions.............. 8.", field(form.schb_nontaxable_distributions)),
        line("      9  Add amounts on lines 7 and 8.......................   9.", field(form.schb_line9)),
        line("      10 Line 9 from line 6. To 1040, line 9................  10.", field(form.schb_taxable_dividends)),
        line("      ====================================================================="),
        bold_line("      PART III FOREIGN ACCOUNTS AND FOREIGN TRUSTS"),
        line("      11a During 1993, did you have an interest in or a signature"),
        line("          or other authority over a financial account in a foreign"),
        line("          country (such as a bank account, securities account, or   YES  NO"),
        line("          other financial account)?.........................    11a.[", field(form.foreign_account_yes), "] [", field(form.foreign_account_no), "]"),
        line("        b If yes, enter the name of the foreign country:"),
        line("          ", field(form.foreign_country)),
        line("      12  Were you the grantor of, or transferor to, a foreign"),
        line("          trust that existed during 1993, whether or not you have"),
        line("          any beneficial interest in it?  If yes, you may have"),
        line("          to file 3520, 3520A, or 926.......................     12.[", field(form.foreign_trust_yes), "] [", field(form.foreign_trust_no), "]"),
        line("      ====================================================================="),
        last_line("      FOR PAPERWORK REDUCTION ACT NOTICE, SEE FORM 1040 INSTRUCTIONS"),
    };
}
// clang-format on

}  // namespace

bool itemizes(const Form1040Record& form) {
    return read_amount(form.itemized_total) > read_amount(form.standard_deduction);
}

Outcome print_schedules_a_b(Printer& printer, Form1040Record& form) {
    // Interest and dividends are each held against the limit and are not added together. Interest
    // of 300 with dividends of 300 needs no schedule, although the sum is 600, while 400 of either
    // kind alone does. Exactly 399 still goes without, because the comparison is strict.
    const bool lists_payers = read_amount(form.schb_interest_total) > kMostWithoutScheduleB ||
                              read_amount(form.schb_dividends_total) > kMostWithoutScheduleB;
    // Called once for the pair, ahead of the first piece of either schedule, and also when it
    // turns out that neither is due.
    printer.begin_printout();
    // The two conditions are independent, so a return can get both schedules, either one or none.
    // Both layouts are built in any case, since they are arguments to when, and a schedule that
    // isn't needed is dropped only afterwards. The list is evaluated from left to right, which
    // puts Schedule A ahead of Schedule B, and one outcome covers them both.
    return print(printer, {when(itemizes(form), schedule_a(form)), when(lists_payers, schedule_b(form))});
}

}  // namespace lister
