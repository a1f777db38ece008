// The Form 1040 record: the form itself, Schedules A, B and EIC, the worksheets and every computed line.
// Its 4,339 bytes are a file format: add, remove or reorder nothing.
#pragma once

#include "taxdata/record.h"

namespace taxdata {

// The slots of Form1040Record::forms_in_use that have a meaning.
enum class FormFlag {
    schedule_c = 0,
    schedule_d = 3,
    schedule_e = 5,
    schedule_eic = 6,
    print_pass = 9,  // "0" on the first copy of a print job, "1" on the later ones
    schedule_se = 11,
    // Nothing sets these; they are only cleared along with their schedule.
    schedule_c_spare1 = 19,
    schedule_e_spare1 = 22,
    schedule_e_spare2 = 27,
    schedule_c_spare2 = 35,
};

// One digit for each form: "1" when it has data and is printed.
struct FormsInUse {
    std::array<Text<1>, 38> slots;

    Text<1>& operator[](FormFlag flag) { return slots[static_cast<std::size_t>(flag)]; }
    const Text<1>& operator[](FormFlag flag) const { return slots[static_cast<std::size_t>(flag)]; }

    [[nodiscard]] bool is_set(FormFlag flag) const { return toolkit::read_integer((*this)[flag]) != 0; }
    void set(FormFlag flag, bool in_use) { (*this)[flag].set(in_use ? "1" : "0"); }
};

struct Dependent {
    Text<17> name;
    CheckBox under_one;
    Ssn ssn;
    Text<9> relationship;
    Text<2> months_in_home;
};

struct JobExpense {
    Text<36> type;
    Amount amount;
};

struct PayerRow {
    Text<50> payer;
    Amount amount;
};

struct EicChild {
    Text<19> first_name;
    Text<19> last_name;
    Text<4> birth_year;
    CheckBox student;
    CheckBox disabled;
    Ssn ssn;
    Text<8> relationship;
    Text<2> months_in_home;
};

struct Form1040Record {
    // Hand-off and print control
    Text<12> file_name;     // as shown after "FILE:"
    Text<10> handoff_code;  // the schedule for suppedit to edit: "98" D, "89" E
    Slot<11> reserved1;
    Text<10> handoff_page;   // filer's Form 1040 page to resume at after a child program
    Text<10> handoff_field;  // filer's field to resume at
    FormsInUse forms_in_use;
    Text<13> print_mark;     // "G" once the return has been printed
    Text<2> print_set;       // print set "1" to "12" chosen in the print options
    Text<1> printer_letter;  // "I" IBM Proprinter, "L" HP LaserJet, "F" Epson FX
    Text<1> letter_quality;  // "1" letter-quality copy, "0" draft copy
    Slot<2> reserved2;

    // Form 1040 entries: heading, names and filing status
    Text<6> tax_year_begin;     // other tax year: beginning
    Text<6> tax_year_end;       // other tax year: ending month and day
    Text<2> tax_year_end_year;  // ending year, the two digits after "19"
    Text<18> first_name;        // first name and initial
    Text<18> last_name;
    Ssn ssn;                     // taxpayer's social security number
    Text<18> spouse_first_name;  // spouse's first name and initial
    Text<18> spouse_last_name;
    Ssn spouse_ssn;  // spouse's social security number
    Text<46> home_address;
    Text<46> city_state_zip;        // city, state and ZIP code
    CheckBox campaign_yes;          // presidential election campaign fund, you: yes
    CheckBox campaign_no;           // you: no
    CheckBox spouse_campaign_yes;   // spouse: yes
    CheckBox spouse_campaign_no;    // spouse: no
    CheckBox status_single;         // filing status 1, single
    CheckBox status_joint;          // filing status 2, married filing jointly
    CheckBox status_separate;       // filing status 3, married filing separately
    Text<19> separate_spouse_name;  // spouse's full name for status 3
    CheckBox status_head;           // filing status 4, head of household
    Text<19> head_child_name;       // qualifying child's name for status 4
    CheckBox status_widow;          // filing status 5, qualifying widow(er)
    Text<2> widow_year;             // year the spouse died, the two digits after "19"

    // Form 1040 entries: exemptions
    CheckBox exempt_self;                 // 6a yourself
    CheckBox exempt_spouse;               // 6b spouse
    std::array<Dependent, 6> dependents;  // line 6c
    Text<2> children_lived_with;          // number of children who lived with you
    Text<2> children_not_with;            // number of children who did not live with you
    Text<2> other_dependents;             // number of other dependents
    CheckBox pre1985_agreement;           // 6d child claimed under a pre-1985 agreement
    Slot<11> reserved3;
    Amount form8814_amount;  // line 38e amount from Form 8814

    // Form 1040 entries: income
    Amount wages;                       // line 7 wages as entered
    Amount taxable_interest;            // line 8a
    Amount tax_exempt_interest;         // line 8b
    Amount dividends;                   // line 9
    Amount state_refunds;               // line 10 taxable refunds of state and local taxes
    Amount alimony_received;            // line 11
    Amount capital_gain_distributions;  // line 14
    Amount other_gains;                 // line 15 other gains or losses
    Amount ira_distributions;           // line 16a total IRA distributions
    Amount ira_taxable;                 // line 16b
    Amount pensions;                    // line 17a total pensions
    Amount pensions_taxable;            // line 17b
    Amount unemployment;                // line 20 unemployment compensation
    Amount social_security;             // line 21a social security benefits
    Text<9> other_income_type;          // line 22 kind of other income
    Amount other_income;                // line 22

    // Form 1040 entries: adjustments
    Amount ira_deduction;             // line 24a your IRA deduction
    Amount spouse_ira_deduction;      // line 24b spouse's IRA deduction
    Amount keogh_sep;                 // line 27 Keogh retirement plan and SEP deduction
    Amount early_withdrawal_penalty;  // line 28 penalty on early withdrawal of savings
    Ssn alimony_recipient_ssn;        // line 29 recipient's SSN
    Amount alimony_paid;              // line 29

    // Form 1040 entries: deductions, credits and other taxes
    CheckBox age65;                  // 33a you were 65 or older
    CheckBox blind;                  // 33a you are blind
    CheckBox spouse_age65;           // 33a spouse was 65 or older
    CheckBox spouse_blind;           // 33a spouse is blind
    CheckBox claimed_as_dependent;   // 33b someone can claim you as a dependent
    CheckBox separate_itemizer;      // 33c spouse itemizes separately, or dual-status alien
    Amount alternative_minimum_tax;  // line 48
    Amount recapture_4255;           // line 49 Form 4255 recapture
    Amount recapture_8611;           // line 49 Form 8611 recapture
    Amount recapture_8828;           // line 49 Form 8828 recapture
    Amount tip_tax;                  // line 50 tax on unreported tips
    Amount ira_tax;                  // line 51 tax on qualified retirement plans (Form 5329)
    Amount advance_eic;              // line 52 advance earned income credit payments
    Amount tax_4970;                 // line 39 Form 4970 tax
    Amount tax_4972;                 // line 39 Form 4972 tax
    Amount elderly_credit;           // line 42 credit for the elderly or the disabled
    Amount foreign_tax_credit;       // line 43
    Amount deferral_8841;            // line 58b deferral of additional 1993 taxes (Form 8841)
    Amount credit_3800;              // line 44 credit from Form 3800
    Amount credit_8396;              // line 44 credit from Form 8396
    Amount credit_8801;              // line 44 credit from Form 8801
    Amount credit_other;             // line 44 credit from another form
    Text<5> credit_other_form;       // number of that other form

    // Form 1040 entries: payments, refund and signatures
    Amount tax_withheld;           // line 54 federal income tax withheld
    CheckBox withheld_1099;        // line 54 box: some withholding is from Form 1099
    Amount estimated_payments;     // line 55 estimated tax payments
    Amount eic_payment;            // line 56, a copy of eic_total
    Amount extension_payment;      // line 57 amount paid with Form 4868
    Amount excess_ss_withheld;     // line 58a excess social security and RRTA tax withheld
    Amount other_payments;         // line 59
    Amount applied_to_next_year;   // line 63 overpayment applied to 1994 estimated tax
    Amount estimated_tax_penalty;  // line 65
    Text<15> occupation;           // your occupation
    Text<15> spouse_occupation;
    CheckBox preparer_self_employed;  // paid preparer is self-employed
    Ssn preparer_ssn;                 // paid preparer's SSN
    Text<35> preparer_name;           // paid preparer's or firm's name
    Text<11> preparer_ein;            // paid preparer's employer identification number
    Text<35> preparer_address;        // paid preparer's address
    Text<5> preparer_zip;             // paid preparer's ZIP code

    // Worksheet entries
    Amount disability_income;        // dependent's deduction: taxable disability income
    Amount parsonage_value;          // dependent's deduction: rental value of a parsonage
    Amount employer_meals_lodging;   // dependent's deduction: employer's meals and lodging
    Amount military_allowances;      // dependent's deduction: quarters and subsistence
    CheckBox lived_with_spouse_yes;  // social security, filing separately: lived with the spouse
    CheckBox lived_with_spouse_no;   // social security, filing separately: lived apart
    Slot<44> reserved4;
    Amount se_health_premiums;        // self-employed health insurance worksheet: premiums paid
    Text<1> ira_under_70_half;        // IRA worksheet: under 70 1/2 at the end of 1993
    Amount ira_other_compensation;    // IRA worksheet: other compensation
    Text<1> ira_covered_by_plan;      // IRA worksheet: you or your spouse covered by a retirement plan
    Amount ira_earned_income;         // IRA worksheet: your compensation for the limit
    Amount ira_spouse_earned_income;  // IRA worksheet: spouse's compensation
    Amount lt_capital_gain;           // Schedule D line 17, for the 28% maximum rate

    // Schedule A entries
    Amount scha_medical;                          // line 1 medical and dental expenses as entered
    Amount scha_state_local_taxes;                // line 5 state and local income taxes
    Amount scha_real_estate_taxes;                // line 6 real estate taxes
    Text<22> scha_other_taxes_name;               // line 7 other taxes, kind
    Amount scha_other_taxes;                      // line 7 other taxes
    Amount scha_mortgage_interest;                // line 9a home mortgage interest reported on Form 1098
    Text<45> scha_mortgage_payee;                 // line 9b payee of other mortgage interest
    Amount scha_mortgage_other;                   // line 9b amount
    Amount scha_points;                           // line 10 points
    Amount scha_investment_interest;              // line 11 investment interest
    Amount scha_gifts_cash;                       // line 13 gifts by cash or check
    Amount scha_gifts_other;                      // line 14 other than by cash or check
    Amount scha_gifts_carryover;                  // line 15 carryover from the prior year
    Amount scha_casualty;                         // line 17 casualty or theft losses
    Amount scha_moving;                           // line 18 moving expenses
    Amount scha_employee_expenses;                // line 19 unreimbursed employee expenses
    std::array<JobExpense, 3> scha_job_expenses;  // line 20
    Amount scha_gambling_losses;                  // line 25 gambling losses
    Text<33> scha_other_misc_type;                // line 25 other expenses, kind
    Amount scha_other_misc;                       // line 25 other expenses

    // Schedule B entries
    Text<45> schb_interest_payer1;               // line 1 first payer
    Amount schb_interest1;                       // line 1 first amount
    std::array<PayerRow, 5> schb_interest_rows;  // line 1 payers 2 to 6
    Amount schb_excludable_interest;             // line 3 excludable savings bond interest (Form 8815)
    std::array<PayerRow, 5> schb_dividend_rows;  // line 5
    Amount schb_capital_gain_distributions;      // line 7 capital gain distributions
    Amount schb_nontaxable_distributions;        // line 8 nontaxable distributions
    CheckBox foreign_account_yes;                // line 11a foreign account: yes
    CheckBox foreign_account_no;                 // line 11a: no
    Text<40> foreign_country;                    // line 11b name of the foreign country
    CheckBox foreign_trust_yes;                  // line 12 foreign trust: yes
    CheckBox foreign_trust_no;                   // line 12: no

    // Schedule EIC entries
    Text<37> eic_name;  // name shown on the return
    Ssn eic_ssn;
    std::array<EicChild, 2> eic_children;  // line 1
    CheckBox eic_child_care_2441;          // a child born in 1993 was claimed on Form 2441
    Text<55> eic_nontaxable_type;          // line 5 nontaxable earned income, kind
    Amount eic_nontaxable_income;          // line 5 nontaxable earned income
    Slot<56> reserved5;
    Amount eic_health_premiums;  // line 15 premiums that covered a qualifying child
    Amount eic_wages;            // line 4 wages
    Amount eic_se_income;        // line 6 net earnings from self-employment

    // Transfers between forms
    Amount schc_net_profit;  // Schedule C line 31
    Amount schc_sect179;     // Section 179 expense, Schedule C
    Slot<44> reserved6;
    Amount schd_capital_gain;  // line 13 capital gain or loss
    Slot<33> reserved7;
    Amount sche_income;  // line 18 Schedule E total
    Slot<11> reserved8;
    Amount sche_rents_total;  // Schedule E total rents
    Slot<38> reserved9;
    Amount farm_income;   // line 19 farm income as entered
    Amount schf_sect179;  // Section 179 expense, Schedule F
    Amount se_tax;        // self-employment tax
    Slot<11> reserved10;
    Slot<4> reserved11;
    Text<3> dependent_minimum_text;  // "600", the least standard deduction of a dependent
    Slot<22> reserved12;
    Amount wages_from_2441;    // amount added to wages from Form 2441, shown on page 2
    Amount child_care_credit;  // line 41 credit for child and dependent care expenses
    Amount wages_from_2106;    // amount added to wages from Form 2106, shown on page 2

    // Check marks
    CheckBox mark_4970;            // line 39 box a, when tax_4970 is above 0
    CheckBox mark_4972;            // line 39 box b, when tax_4972 is above 0
    CheckBox mark_3800;            // line 44 box a, when credit_3800 is above 0
    CheckBox mark_8396;            // line 44 box b, when credit_8396 is above 0
    CheckBox mark_8801;            // line 44 box c, when credit_8801 is above 0
    CheckBox mark_other_credit;    // line 44 box d, when credit_other is above 0
    CheckBox mark_4255;            // line 49 box a, when recapture_4255 is above 0
    CheckBox mark_8611;            // line 49 box b
    CheckBox mark_8828;            // line 49 box c
    CheckBox payment_2439;         // line 59 box a, Form 2439
    CheckBox payment_4136;         // line 59 box b, Form 4136
    CheckBox mark_tax_table;       // line 38 box a, tax table (taxable income below 100,000)
    CheckBox mark_rate_schedule;   // line 38 box b, tax rate schedules
    CheckBox mark_schedule_d_tax;  // line 38 box c, the 28% maximum-rate computation
    CheckBox mark_8615;            // line 38 box d, Form 8615
    CheckBox mark_itemized;        // the itemized deductions have been the larger ones

    // Computed lines
    Amount total_payments;            // line 60
    Amount other_credits_total;       // line 44 credits from Forms 3800, 8396, 8801 and another form
    Amount amount_owed;               // line 64 amount you owe
    Amount total_adjustments;         // line 30
    Amount exempt_interest_total;     // tax-exempt interest, not below 0 (tax report)
    Amount total_income;              // line 23
    Amount agi;                       // lines 31 and 32 adjusted gross income
    Amount agi_less_deduction;        // line 35
    Amount exemption_amount;          // line 36 exemptions after the phase-out
    Amount tax_and_additional;        // line 40
    Amount total_credits;             // line 45
    Amount tax_after_credits;         // line 46
    Amount payments_except_eic;       // payments other than the earned income credit (tax report)
    Amount total_tax;                 // line 53
    Amount overpaid;                  // line 61 amount overpaid
    Amount refund;                    // line 62 amount refunded
    Amount taxable_income;            // line 37
    Amount tax;                       // line 38
    Amount eic_credit;                // earned income credit as counted in the payments (tax report)
    Amount scha_taxes_total;          // Schedule A line 8
    Amount scha_interest_total;       // Schedule A line 12
    Amount scha_gifts_total;          // Schedule A line 16
    Amount scha_casualty_total;       // Schedule A line 17
    Amount scha_moving_total;         // Schedule A line 18
    Amount scha_other_total;          // Schedule A line 25 (gambling losses and other)
    Amount itemized_total;            // Schedule A line 26, after the itemized-deduction limit
    Amount standard_deduction;        // standard deduction for the status, boxes and dependency
    Amount schb_interest_total;       // Schedule B line 2
    Amount schb_dividends_total;      // Schedule B line 6
    Amount deduction;                 // line 34, the larger of the itemized and standard deductions
    Amount exempt_boxes_count;        // boxes 6a and 6b marked, not right-justified
    Amount exemptions_count;          // line 6e, two characters wide
    Amount taxable_social_security;   // line 21b
    Amount half_se_tax;               // line 25 one-half of self-employment tax
    Amount schb_taxable_interest;     // Schedule B line 4
    Amount schb_taxable_dividends;    // Schedule B line 10
    Amount schb_line9;                // Schedule B line 9 (lines 7 and 8)
    Amount se_health_deduction;       // line 26 self-employed health insurance deduction
    Amount scha_medical_deductible;   // Schedule A line 4
    Amount scha_medical_floor;        // Schedule A line 3 (7.5% of AGI)
    Amount scha_medical_total;        // Schedule A line 1, with se_premiums_not_deducted
    Amount scha_misc_floor;           // Schedule A line 23 (2% of AGI)
    Amount scha_line20;               // Schedule A line 20, total of the three listed job expenses
    Amount scha_line21;               // Schedule A line 21
    Amount scha_misc_deductible;      // Schedule A line 24
    Amount age_blind_count;           // line 33a boxes marked, not right-justified
    Amount additional_taxes;          // line 39 (Forms 4970 and 4972)
    Amount recapture_taxes;           // line 49 (Forms 4255, 8611, 8828)
    Amount itemized_limit;            // AGI threshold of the itemized-deduction limit
    Amount exemption_limit;           // AGI threshold of the exemption phase-out
    Amount itemized_reduction;        // amount by which the itemized deductions were reduced
    Amount exemption_reduction;       // amount by which the exemptions were reduced
    Amount rate28_threshold;          // top of the 28% bracket for the filing status
    Amount gain_at_28;                // capital gain taxed at 28% by the maximum-rate computation
    Amount dependent_earned_income;   // earned income for the dependent's standard deduction
    Amount ss_excess_half;            // social security worksheet: half the excess over the base
    Amount ss_half_benefits;          // social security worksheet: half of the benefits
    Amount ss_income_plus_half;       // social security worksheet: modified income plus half benefits
    Amount ss_base_amount;            // social security worksheet: base amount
    Amount ss_modified_agi;           // social security worksheet: modified income
    Amount se_premiums_not_deducted;  // self-employed premiums moved to Schedule A line 1
    Amount ira_agi_limit;             // IRA worksheet: modified AGI at which the deduction ends
    Amount ira_compensation;          // IRA worksheet: compensation
    Amount ira_max_self;              // IRA worksheet: your largest deductible contribution
    Amount ira_max_spouse;            // IRA worksheet: your spouse's
    Amount ira_max_spousal;           // IRA worksheet: spousal IRA limit
    Amount ira_modified_agi;          // IRA worksheet: modified AGI
    Slot<22> reserved13;
    Amount eic_earned_income;   // Schedule EIC line 7 earned income
    Amount eic_line8;           // Schedule EIC line 8, basic credit on earned income
    Amount eic_line10;          // Schedule EIC line 10, basic credit on AGI
    Amount eic_basic_credit;    // Schedule EIC line 11 basic credit
    Amount eic_line12;          // Schedule EIC line 12, health insurance credit on earned income
    Amount eic_line14;          // Schedule EIC line 14
    Amount eic_line13;          // Schedule EIC line 13, health insurance credit on modified AGI
    Amount eic_health_credit;   // Schedule EIC line 16 health insurance credit
    Amount eic_line17;          // Schedule EIC line 17, newborn credit on earned income
    Amount eic_line18;          // Schedule EIC line 18, newborn credit on AGI
    Amount eic_newborn_credit;  // Schedule EIC line 19
    Amount eic_total;           // Schedule EIC line 20 total credit
    Amount business_income;     // line 12
    Amount farm_income_total;   // line 19 farm income (from farm_income)
    Amount se_tax_total;        // line 47 self-employment tax
    Amount wages_total;         // line 7: wages plus the amounts from Forms 2441 and 2106
};

}  // namespace taxdata
