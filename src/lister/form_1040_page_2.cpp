// The back of Form 1040: from the tax computation to the signatures.
#include "lister/form_1040_pages.h"

namespace lister {
namespace {

using namespace printer::layout;
using taxdata::Form1040Record;

// clang-format off
Layout tax_computation(Form1040Record& form) {
    return {
        send(kCarriageReturn),
        line("      ", underlined("Form 1040 (1993)       NAME: ", field(form.first_name), kUnderlineOn, " ", field(form.last_name), kUnderlineOn, "           SSN: ", field(form.ssn), kUnderlineOn, "                    Page 2")),
        line("       TAX               32  Amount from line 31 (adjusted gross income)................................. ", underlined("| 32  |  ", field(form.agi))),
        spacing(kLpi8),
        line("       COMPUTATION       33a [", field(form.age65), "]You were 65 or older [", field(form.blind), "]Blind [", field(form.spouse_age65), "]Spouse was 65 or older [", field(form.spouse_blind), "]Blind     ", underlined("  "), "   |/////|"),
        line("                             Add number of boxes checked above and enter the total here.......-> 33a ", underlined("|", field(form.age_blind_count, 1), "|"), "  |/////|"),
        spacing(kLpi8),
        line("                           b If your parent (or someone else) can claim you as a dependent,check 33b [", field(form.claimed_as_dependent), "]  |/////|"),
        line("       If you want         c If you are married filing a separate return and your spouse itemizes         |/////|"),
        spacing(kLpi6),
        line("       the IRS to            deducti", underlined("ons, or you are a dual-status alien, see p24 & check here. 33c [", field(form.separate_itemizer), kUnderlineOn, "] "), "   |/////|"),
        spacing(kLpi8),
        line("       figure your                 ||  Itemized deductions (from Schedule A, line 26), OR              || |/////|"),
        line("       tax, see page     34  Enter ||  Standard deduction (shown below for your filing status) Caution:|| |/////|"),
        line("       24.                   the   ||    If you checked any box on ln 33a or b, go to p24 to find your || |/////|"),
        line("                             larger||    standard deduction.  If you checked box 33c, your standard    || ", underlined("|  34 |  ", field(form.deduction))),
        line("                             of    ||    deduction is zero.                                            || |/////|"),
        line("                             your: ||  * Single   $3,700            * Head of household   $5,450       || |/////|"),
        line("                                   ||  * Married filing jointly or Qualifying widow(er)   $6,200       || |/////|"),
        spacing(kLpi6),
        line("                                   |", underlined("|  * Married filing separately   $3,100                            "), "|| |/////|"),
        line("                         35  Subtract line 34 from line 32............................................... ", underlined("| 35  |  ", field(form.agi_less_deduction))),
        spacing(kLpi8),
        line("                         36  If ln 32 is $81,350 or less, multiply $2,350 by total no. of exemptions on   |     |"),
        spacing(kLpi6),
        line("                             ln 6e.  If ln32 is over $81,350, see p25 for the amount to enter............ ", underlined("| 36  |  ", field(form.exemption_amount))),
        line("                         37  Taxable Income. Line 36 from line 35. If ln 36 is more than ln 35, enter 0.. ", underlined("| 37  |  ", field(form.taxable_income))),
        spacing(kLpi8),
        line("                         38  Tax.       Check if from:  a [", field(form.mark_tax_table), "]Tax Table  b [", field(form.mark_rate_schedule), "] Tax Rate Sch  c [", field(form.mark_schedule_d_tax), "] Sch D   |     |"),
        spacing(kLpi6),
        line("                             or  d [", field(form.mark_8615), "] Form 8615.  (Amount, if any, from Form(s) 8814     e ", field(form.form8814_amount), ")   ", underlined("| 38  |  ", field(form.tax))),
        line("                         39  Additional taxes.(see p25).  Check if from  a [", field(form.mark_4970), "] F4970   b [", field(form.mark_4972), "]F4972........ ", underlined("| 39  |  ", field(form.additional_taxes))),
        line("      ", underlined("                   40  Add lines 38 and 39.......................................................-> | 40  |  ", field(form.tax_and_additional))),
    };
}

Layout credits(Form1040Record& form) {
    return {
        line("       CREDITS           41  Credit for child & dependent care expenses (attach 2441)  ", underlined("| 41  |  ", field(form.child_care_credit)), "|/////|"),
        line("       (See page         42  Credit for the elderly or disabled (attach Schedule R)... ", underlined("| 42  |  ", field(form.elderly_credit)), "|/////|"),
        line("        23.)             43  Foreign tax credit (attach Form 1116).................... ", underlined("| 43  |  ", field(form.foreign_tax_credit)), "|/////|"),
        spacing(kLpi8),
        line("                         44  Other credits. (See p26) Check if from  a [", field(form.mark_3800), "] Form 3800   |     |            |/////|"),
        spacing(kLpi6),
        line("                             b [", field(form.mark_8396), "] 8396  c [", field(form.mark_8801), "] 8801  d [", field(form.mark_other_credit), "] Form (specify)   ", field(form.credit_other_form), "      ", underlined("| 44  |  ", field(form.other_credits_total)), "|/////|"),
        line("                         45  Add lines 41 through 44..................................................... ", underlined("| 45  |  ", field(form.total_credits))),
        line("      ", underlined("                   46  Subtract line 45 from line 40. If ln 45 is more than ln 40, enter 0.......-> | 46  |  ", field(form.tax_after_credits))),
    };
}

Layout other_taxes(Form1040Record& form) {
    // There is no spacing entry in this list. Its seven rows print at the kLpi6 that credits()
    // leaves behind, and they would be squeezed if that section ended in kLpi8.
    return {
        line("       OTHER             47  Self-employment tax (attach Schedule SE). Also see line 25.................. ", underlined("| 47  |  ", field(form.se_tax_total))),
        line("       TAXES             48  Alternative minimum tax (attach Form 6251).................................. ", underlined("| 48  |  ", field(form.alternative_minimum_tax))),
        line("                         49  Recapture taxes.(See p27).  Check if from  a [", field(form.mark_4255), "]4255  b [", field(form.mark_8611), "]8611  c [", field(form.mark_8828), "]8828.. ", underlined("| 49  |  ", field(form.recapture_taxes))),
        line("                         50  Soc. Sec. & Medicare tax on tip income not reported to employer.Attach 4137. ", underlined("| 50  |  ", field(form.tip_tax))),
        line("                         51  Tax on an IRA or a qualified retirement plan (attach Form 5329)............. ", underlined("| 51  |  ", field(form.ira_tax))),
        line("                         52  Advance earned income credit payments from Form W-2......................... ", underlined("| 52  |  ", field(form.advance_eic))),
        line("      ", underlined("                   53  Add lines 46 through 52. This is your Total Tax...........................-> | 53  |  ", field(form.total_tax))),
    };
}

Layout payments(Form1040Record& form) {
    return {
        line("       PAYMENTS          54  Federal income tax withheld.(If any from F1099, chk [", field(form.withheld_1099), "])  ", underlined("| 54  |  ", field(form.tax_withheld)), "|/////|"),
        line("                         55  1993 estimated tax payments & amt applied from '93 return ", underlined("| 55  |  ", field(form.estimated_payments)), "|/////|"),
        line("       Attach            56  Earned income credit. (Attach Schedule EIC).............. ", underlined("| 56  |  ", field(form.eic_payment)), "|/////|"),
        line("       Forms W-2,        57  Amount paid with Form 4868 (extension request)........... ", underlined("| 57  |  ", field(form.extension_payment)), "|/////|"),
        line("       W-2G, and         58a Excess Soc. Sec., Medicare, & RRTA tax withheld(see p28). ", underlined("| 58a |  ", field(form.excess_ss_withheld)), "|/////|"),
        line("                           b Deferral of additional 1993 taxes.  Attach Form 8841..... ", underlined("| 58b |  ", field(form.deferral_8841)), "|/////|"),
        spacing(kLpi8),
        line("       1099-R to         59  Other payments (See p28).  Check if from  a [", field(form.payment_2439), "] 2439      |     |            |/////|"),
        spacing(kLpi6),
        line("       front.                b [", field(form.payment_4136), "] 4136............................................... ", underlined("| 59  |  ", field(form.other_payments)), "|/////|"),
        line("      ", underlined("                   60  Add lines 54 through 59.  These are your total payments...................-> | 60  |  ", field(form.total_payments))),
    };
}

Layout refund_or_amount_owed(Form1040Record& form) {
    return {
        spacing(kLpi8),
        line("       REFUND OR         61  If line 60 is more than line 53, subtract line 53 from line 60.  This is     |     |"),
        spacing(kLpi6),
        line("       AMOUNT                the amount you OVERPAID..................................................... ", underlined("| 61  |  ", field(form.overpaid))),
        line("       YOU OWE           62  Amount of line 61 you want REFUNDED TO YOU................................-> ", underlined("| 62  |  ", field(form.refund))),
        line("                         63  Amount of ln 61 to be APPLIED TO YOUR 1994 ESTIMATED TAX->", underlined("| 63  |  ", field(form.applied_to_next_year)), "|/////|"),
        spacing(kLpi8),
        line("                         64  If ln 53 is more than ln 60, subt ln 60 from ln 53.This is the AMOUNT YOU OWE|/////|"),
        line("                             For details on how to pay, including what to write on your payment,          |/////|"),
        spacing(kLpi6),
        line("                             see page 29.                                                                 ", underlined("| 64  |  ", field(form.amount_owed))),
        line("      ", underlined("                   65  Estimated tax penalty(see p29). Also include on line 64.. | 65  |  ", field(form.estimated_tax_penalty), kUnderlineOn, "|//////////////////")),
    };
}

// The places for signatures and dates stay blank for the pen; the record supplies the occupations
// and the preparer's details. The preparer's name and address both get 32 as the second argument
// and both start after 51 columns of text, which keeps the bars before E.I.No. and ZIP code in
// line.
Layout signatures(Form1040Record& form) {
    // All eleven rows print at kLpi8, and no kLpi6 follows. Whatever is printed after this page
    // starts with the tight spacing unless it sets its own.
    return {
        spacing(kLpi8),
        line("       SIGN              Under penalties of perjury, I declare that I have examined this return and accompanying schedules and"),
        line("       HERE              statements, and to the best of my knowledge and belief,they are true,correct,and complete.Declaration"),
        line("                         of preparer (other than taxpayer) is based on all information of which preparer has any knowledge."),
        line("       Keep a copy          Your signature                                      |   Date   | Your Occupation"),
        line("       of this return       ", underlined("                                                    |          |", field(form.occupation), kUnderlineOn, "                   ")),
        line("       for your             Spouse's signature (if joint return, BOTH must sign)|   Date   | Spouse's Occupation"),
        line("      ", underlined(" records.                                                                 |          |", field(form.spouse_occupation), kUnderlineOn, "                   ")),
        line("       PAID              Preparer's                                             |   Date   | Check if         | Preparer's SSN"),
        line("      ", underlined(" PREPARER'S        signature                                              |________  | self-employed [", field(form.preparer_self_employed), kUnderlineOn, "]|", field(form.preparer_ssn), kUnderlineOn, "     ")),
        line("       USE ONLY          Firm's name (or yours if  ", underlined(field(form.preparer_name, 32), "             |E.I.No.", field(form.preparer_ein), "               ")),
        line("      ", underlined("                   self-employed) & address  ", field(form.preparer_address, 32), kUnderlineOn, "             |ZIP code", field(form.preparer_zip), kUnderlineOn, "                 ")),
    };
}
// clang-format on

}  // namespace

// The order of the sections is the order on paper, and each takes over the spacing of the one
// before. tax_computation() sets none for its first two rows, so these depend on what was in force
// before the page.
Layout form_1040_page_2(Form1040Record& form) {
    // Together the sections make 65 rows, 29 of them after a kLpi8 entry. A row added to one
    // section pushes down all that follow, and the signatures are the first to run out of paper.
    return {tax_computation(form),       credits(form),   other_taxes(form), payments(form),
            refund_or_amount_owed(form), signatures(form)};
}

}  // namespace lister
