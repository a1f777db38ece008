// Form 1040. Alt+F and Alt+H know these entries by their numbers: see line_keys.cpp before adding one.

#include "filer/pages/pages.h"

namespace filer {
namespace {

using namespace entry;
using namespace entry::table;
using taxdata::Form1040Record;

// clang-format off

// Page 0
Page names_and_status(Form1040Record& form) {
    // An entry's first two numbers are its column and its row, and the field follows the label.
    // "[" at column 2 and "]" at column 6 leave columns 3 to 5 for a filing status box, so a
    // longer label or a moved bracket would run into it. The closing bracket belongs to the next
    // entry, and for three of the five statuses that entry is itself a text field. Each status has
    // its own box in the record, and the table ties none of them to another.
    return {
        text(1, 2, "For year Jan1-Dec31, 1993 or other tax year, beg", form.tax_year_begin, kTaxYear),
        text(58, 2, ",1993,end", form.tax_year_end),
        text(76, 2, "19", form.tax_year_end_year),
        text(1, 4, "First name & initial ", form.first_name),
        text(41, 4, "Last ", form.last_name),
        text(65, 4, "SS#", form.ssn),
        text(1, 6, "Spouse first name &I ", form.spouse_first_name),
        text(41, 6, "Last ", form.spouse_last_name),
        text(65, 6, "SS#", form.spouse_ssn),
        text(9, 8, "Home Address ", form.home_address),
        text(5, 10, "City, State, Zip ", form.city_state_zip),
        note(72, 10, "YES  NO"),
        check_box(1, 12, "   PRESIDENTIAL ELECTION              Do you want $3 to go to this fund?", form.campaign_yes),
        check_box(76, 12, "", form.campaign_no),
        check_box(14, 14, "   CAMPAIGN    Does your spouse want $3 to go to this fund?", form.spouse_campaign_yes),
        check_box(76, 14, "", form.spouse_campaign_no),
        heading(1, 15, "FILING STATUS"),
        check_box(2, 16, "[", form.status_single),
        note(6, 16, "] Single"),
        check_box(2, 18, "[", form.status_joint),
        note(6, 18, "] Married filing jointly"),
        check_box(2, 20, "[", form.status_separate),
        text(6, 20, "] Married, filing separate - Spouse name (SS # above)", form.separate_spouse_name),
        check_box(2, 22, "[", form.status_head),
        text(6, 22, "] Head of household: name of child if not dependent  ", form.head_child_name),
        check_box(2, 24, "[", form.status_widow),
        text(6, 24, "] Qualifying widow(er) - year spouse died 19", form.widow_year),
    };
}

// Page 1
Page exemptions(Form1040Record& form) {
    // A braced list can't hold a loop, so the page is built in three steps: six fixed entries,
    // five for each dependent, then four more. The order of the steps sets each entry's place in
    // the table. Counting from 0, the first dependent's name is at 6 and the second's is at 11.
    Page page{
        heading(1, 1, "EXEMPTIONS"),
        check_box(1, 2, "6a [", form.exempt_self),
        note(8, 2, "] Yourself (dependent check box line 27b)"),
        check_box(2, 4, "b [", form.exempt_spouse),
        note(8, 4, "] Spouse"),
        heading(2, 6, "c DEPENDENTS"),
    };
    // `auto&` matters here. The entries keep pointing at the fields they are given, so a copied
    // `dependent` would leave them pointing at a loop variable that is gone by the time the page
    // runs.
    for (int row = 7; auto& dependent : form.dependents) {
        add(page, {
            text(1, row, "Name", dependent.name),
            check_box(24, row, "<1", dependent.under_one),
            text(32, row, "SSN", dependent.ssn),
            text(47, row, "Rel'ship", dependent.relationship),
            text(66, row, "Mos in home", dependent.months_in_home),
        });
        // Two rows for each dependent leave a blank line between them: 7, 9, 11 and so on. The
        // sixth would be on row 17, the last one free, and a seventh would land on row 19, among
        // the fixed entries below.
        row += 2;
    }
    // These rows are fixed and don't follow `row`. Their places in the table do move with the
    // number of dependents: the first of them is at 6 + 5 * n, so with two dependents it would be
    // at 16.
    add(page, {
        text(1, 18, "Number of children line 6c who lived with you", form.children_lived_with),
        text(1, 20, "Number of children who didn't live with you..", form.children_not_with),
        text(1, 22, "Dependents on 6c not entered above...........", form.other_dependents),
        check_box(2, 24, "X here if child didn't live with you & is claimed under pre-85 agreement", form.pre1985_agreement),
    });
    return page;
}

// Page 2
Page income(Form1040Record& form) {
    return {
        heading(1, 1, "INCOME"),
        amount(1, 3, "7   Wages, salaries, tips, etc...................................?", form.wages),
        amount(4, 4, "", form.wages_from_2441, kDisplayed),
        note(16, 4, "will be added to wages from form 2441."),
        amount(4, 5, "", form.wages_from_2106, kDisplayed),
        note(16, 5, "will be added to wages from form 2106."),
        amount(1, 6, "8a  Taxable interest income (if over $400, ALT F for Sch B)......?", form.taxable_interest, kHeading),
        amount(1, 7, " b  Tax-exempt interest income.......................?", form.tax_exempt_interest),
        amount(1, 8, "9   Dividend income (if over $400, ALT F for Sch B)..............?", form.dividends, kHeading),
        amount(1, 10, "10  Taxable refunds of state & local income taxes................?", form.state_refunds),
        amount(1, 12, "11  Alimony received.............................................?", form.alimony_received),
        computed(1, 14, "12  Business income (or loss). (ALT F for Sch C).................?", form.business_income, kComputedBright),
        computed(1, 16, "13  Capital gain (or loss) from Sch D ( ALT F for Sch D).........?", form.schd_capital_gain, kComputedBright),
        amount(1, 18, "14  Capital gain distribution not reported on line 13............?", form.capital_gain_distributions),
        amount(1, 20, "15  Other gains (or losses) from 4797 ...........................?", form.other_gains),
        amount(1, 22, "16a Total IRA distributions...", form.ira_distributions),
        amount(44, 22, "16b Taxable amount....?", form.ira_taxable),
        amount(1, 24, "17a Total pensions & annuities", form.pensions),
        amount(44, 24, "17b Taxable amount....?", form.pensions_taxable),
    };
}

// Page 3
Page income_and_adjustments(Form1040Record& form) {
    return {
        heading(1, 1, "INCOME (CONTINUED)"),
        computed(1, 2, "18  Rents, royalties, partnerships, estates income...............?", form.sche_income),
        heading(5, 3, "(ALT F for Sch E)"),
        amount(1, 4, "19  Farm income  (or loss) ......................................?", form.farm_income, kHeading),
        amount(1, 6, "20  Unemployment compensation....................................?", form.unemployment),
        amount(1, 8, "21a Social security benefits (we calculate taxable amount).......?", form.social_security),
        text(1, 10, "22  Other income. Type.........", form.other_income_type),
        amount(44, 10, "Amount................?", form.other_income),
        heading(1, 13, "ADJUSTMENTS"),
        amount(1, 15, "24a Your IRA deduction.............................?", form.ira_deduction),
        heading(5, 16, "(ALT F to calculate maximum deduction)"),
        amount(1, 17, "24b Spouse IRA deduction...........................?", form.spouse_ira_deduction),
        amount(1, 19, "27  Keogh plan & self-employed SEP deduction.......?", form.keogh_sep),
        amount(1, 21, "28  Penalty on early withdrawal of savings.........?", form.early_withdrawal_penalty),
        text(1, 23, "29  Alimony paid.  Recipient's SSN...", form.alimony_recipient_ssn),
        amount(52, 23, "..............?", form.alimony_paid),
    };
}

// Page 4
Page deductions_and_credits(Form1040Record& form, toolkit::CheckBox& deductions_heading) {
    return {
        check_box(1, 1, "DEDUCTIONS (ALT F to calculate itemized deductions on Sch A).....", deductions_heading, kHeading),
        check_box(1, 3, "33a Check if: You are 65+ >", form.age65),
        check_box(33, 3, "You are blind >", form.blind),
        check_box(15, 4, "Spouse is 65+ >", form.spouse_age65),
        check_box(32, 4, "Spouse is blind >", form.spouse_blind),
        check_box(1, 5, "     b If someone can claim you as a dependent, check here.......", form.claimed_as_dependent),
        note(1, 6, "     c If married filing separately, and spouse itemizes, or you"),
        check_box(1, 7, "       are a dual status alien, check here.......................", form.separate_itemizer),
        heading(1, 9, "ADDITIONAL TAXES"),
        amount(1, 10, "39a Amount of tax from form 4970 (Trust accumulations)...........?", form.tax_4970),
        amount(1, 11, "  b Amount of tax from form 4972 (Lump sum distributions)........?", form.tax_4972),
        heading(1, 13, "CREDITS"),
        amount(1, 14, "41  Child and dependent care credit..............................?", form.child_care_credit),
        spare(5, 15),
        amount(1, 16, "42  Credit for elderly or disabled...............................?", form.elderly_credit),
        spare(5, 17),
        amount(1, 18, "43  Foreign tax credit (From form 1116)..........................?", form.foreign_tax_credit),
        amount(1, 19, "44a Form 3800 credit (General business credit)...................?", form.credit_3800),
        amount(1, 20, "  b Form 8396 credit (Mortgage interest credit)..................?", form.credit_8396),
        amount(1, 21, "  c Form 8801 credit (Prior year minimum tax credit).............?", form.credit_8801),
        amount(1, 22, "  d Other credit.................................................?", form.credit_other),
        text(5, 23, "(from form", form.credit_other_form),
        note(22, 23, ")"),
    };
}

// Page 5
Page other_taxes(Form1040Record& form) {
    return {
        heading(1, 4, "OTHER TAXES"),
        computed(1, 5, "47  Self-employment tax...........................................", form.se_tax_total),
        heading(5, 6, "(Alt F for Sch SE)"),
        amount(1, 7, "48  Alternative minimum tax from form 6251.......................?", form.alternative_minimum_tax),
        spare(5, 8),
        amount(1, 9, "49a Recapture tax from form 4255 (Recapture investment credit)...?", form.recapture_4255),
        amount(1, 10, "  b Recapture tax from form 8611.................................?", form.recapture_8611),
        amount(1, 11, "  c Recapture tax from form 8828.................................?", form.recapture_8828),
        amount(1, 12, "50  SS tax on tip income not reported to employer (form 4137)....?", form.tip_tax),
        amount(1, 13, "51  Tax on IRA or qualified retirement plan (from form 5329).....?", form.ira_tax),
        amount(1, 14, "52  Advance earned income credit payments, from W-2..............?", form.advance_eic),
    };
}

// Page 6
Page payments(Form1040Record& form) {
    return {
        heading(1, 1, "PAYMENTS"),
        amount(1, 3, "54  Federal income tax withheld..................................?", form.tax_withheld),
        check_box(5, 4, "(If any is from form 1099, check here", form.withheld_1099),
        note(44, 4, ")"),
        amount(1, 5, "55  1993 estimated tax pymts + amt from 1992 return..............?", form.estimated_payments),
        computed(1, 7, "56  Earned income credit.........................................?", form.eic_total),
        heading(5, 8, "(ALT F for Sch EIC)"),
        amount(1, 9, "57  Amount paid with form 4868 (extension request)...............?", form.extension_payment),
        amount(1, 11, "58a Excess SS tax and RRTA tax withheld..........................?", form.excess_ss_withheld),
        amount(1, 12, "  b Deferral of additional 1993 taxes (from form 8841)............", form.deferral_8841),
        amount(1, 13, "59  Other payments...............................................?", form.other_payments),
        check_box(5, 14, "(Check if from form 2439 [", form.payment_2439),
        check_box(34, 14, "] or form 4136 [", form.payment_4136),
        note(53, 14, "]"),
        computed(1, 15, "  YOU HAVE A REFUND DUE YOU FOR............", form.refund, kComputedBright),
        amount(1, 16, " Enter the amount,if any, you wish to apply to 1993 tax.", form.applied_to_next_year),
        computed(1, 17, "  YOU OWE ADDITIONAL TAXES OF..............", form.amount_owed, kComputedBright),
        amount(1, 18, "Amount of penalty, if any.(Calculated on form 2210).....", form.estimated_tax_penalty),
        text(1, 19, "Your occupation", form.occupation),
        text(35, 19, "Spouse occupation", form.spouse_occupation),
        text(1, 21, "PAID PREPARER:Name-", form.preparer_name, kPreparer),
        text(60, 21, "SSN - ", form.preparer_ssn, kPreparer),
        text(1, 22, "              EIN -", form.preparer_ein, kPreparer),
        text(57, 22, "Zip Code ", form.preparer_zip, kPreparer),
        text(1, 23, "          Address -", form.preparer_address, kPreparer),
        check_box(57, 23, "X if self-employed:", form.preparer_self_employed, kPreparer),
    };
}

// clang-format on

}  // namespace

// Each call builds new tables over the same record, so two sets made from one `form` show and
// change the same values. The pages keep no figures of their own.
Pages form_1040_pages(Form1040Record& form, toolkit::CheckBox& deductions_heading) {
    // The order here is the page number, from 0 for names and status to 6 for payments, as in the
    // comments above the functions. A page put in the middle would renumber those after it, along
    // with whatever finds a page by its number.
    return {names_and_status(form),
            exemptions(form),
            income(form),
            income_and_adjustments(form),
            deductions_and_credits(form, deductions_heading),
            other_taxes(form),
            payments(form)};
}

}  // namespace filer
