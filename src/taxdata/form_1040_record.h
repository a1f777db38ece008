// The Form 1040 record: the form itself, Schedules A, B and EIC, the worksheets and every computed line.
// Its 4,339 bytes are a file format: add, remove or reorder nothing.
#pragma once

#include "taxdata/record.h"
#include "toolkit/text/field_text.h"

namespace taxdata {

// The slots of Form1040Record::forms_in_use that have a meaning.
enum class FormFlag {
    schedule_c = 0,
    schedule_d = 3,
    schedule_e = 5,
    schedule_eic = 6,
    print_pass = 9,  // "0" on the first copy of a print job, "1" on the later ones
    schedule_se = 11,
    // Nothing puts a "1" in these. The first, second and last are cleared along with their schedule;
    // Schedule E's computation writes "0" into the third, which only a new return clears.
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

    [[nodiscard]] bool is_entered() const { return !toolkit::is_unfilled(first_name); }
};

struct Form1040Record {
    // Hand-off and print control
    Text<12> file_name;     // as shown after "FILE:"
    Text<10> handoff_code;  // the schedule for suppedit to edit: "98" D, "89" E
    // A saved return keeps here which names on its schedules were typed (ReturnFile::typed_names). The
    // record in memory leaves it empty.
    Slot<11> reserved1;
    Text<10> handoff_page;  // where filer resumes after a child program
    Text<10> handoff_field;
    FormsInUse forms_in_use;
    Text<13> print_mark;     // "G" from the first print job on
    Text<2> print_set;       // "1" to "12": how many copies, and of which quality
    Text<1> printer_letter;  // "I" IBM Proprinter, "L" HP LaserJet, "F" Epson FX
    Text<1> letter_quality;  // "1" letter-quality copy, "0" draft copy
    Slot<2> reserved2;

    // Form 1040 entries: heading, names and filing status
    Text<6> tax_year_begin;     // these three only for a year other than the calendar year
    Text<6> tax_year_end;       // month and day
    Text<2> tax_year_end_year;  // the two digits after "19"
    Text<18> first_name;        // with the middle initial
    Text<18> last_name;
    Ssn ssn;
    Text<18> spouse_first_name;  // with the middle initial
    Text<18> spouse_last_name;
    Ssn spouse_ssn;
    Text<46> home_address;
    Text<46> city_state_zip;
    CheckBox campaign_yes;  // the presidential election campaign fund
    CheckBox campaign_no;
    CheckBox spouse_campaign_yes;
    CheckBox spouse_campaign_no;
    CheckBox status_single;         // line 1
    CheckBox status_joint;          // line 2
    CheckBox status_separate;       // line 3
    Text<19> separate_spouse_name;  // line 3
    CheckBox status_head;           // line 4
    Text<19> head_child_name;       // line 4
    CheckBox status_widow;          // line 5
    Text<2> widow_year;             // when the spouse died: the two digits after "19"

    // Form 1040 entries: exemptions
    CheckBox exempt_self;                 // line 6a
    CheckBox exempt_spouse;               // line 6b
    std::array<Dependent, 6> dependents;  // line 6c
    Text<2> children_lived_with;          // these three are the counts beside line 6c
    Text<2> children_not_with;
    Text<2> other_dependents;
    CheckBox pre1985_agreement;  // line 6d
    Slot<11> reserved3;
    Amount form8814_amount;  // line 38e; no page offers it

    // Form 1040 entries: income
    Amount wages;                       // line 7 as entered; the form shows wages_total
    Amount taxable_interest;            // line 8a
    Amount tax_exempt_interest;         // line 8b
    Amount dividends;                   // line 9
    Amount state_refunds;               // line 10, the taxable refunds of state and local taxes
    Amount alimony_received;            // line 11
    Amount capital_gain_distributions;  // line 14
    Amount other_gains;                 // line 15
    Amount ira_distributions;           // line 16a
    Amount ira_taxable;                 // line 16b
    Amount pensions;                    // line 17a
    Amount pensions_taxable;            // line 17b
    Amount unemployment;                // line 20
    Amount social_security;             // line 21a
    Text<9> other_income_type;          // line 22
    Amount other_income;                // line 22

    // Form 1040 entries: adjustments
    Amount ira_deduction;             // line 24a
    Amount spouse_ira_deduction;      // line 24b
    Amount keogh_sep;                 // line 27
    Amount early_withdrawal_penalty;  // line 28
    Ssn alimony_recipient_ssn;        // line 29
    Amount alimony_paid;              // line 29

    // Form 1040 entries: deductions, credits and other taxes
    CheckBox age65;                  // line 33a
    CheckBox blind;                  // line 33a
    CheckBox spouse_age65;           // line 33a
    CheckBox spouse_blind;           // line 33a
    CheckBox claimed_as_dependent;   // line 33b
    CheckBox separate_itemizer;      // line 33c: the spouse itemizes separately, or dual-status alien
    Amount alternative_minimum_tax;  // line 48
    Amount recapture_4255;           // line 49
    Amount recapture_8611;           // line 49
    Amount recapture_8828;           // line 49
    Amount tip_tax;                  // line 50
    Amount ira_tax;                  // line 51, from Form 5329
    Amount advance_eic;              // line 52
    Amount tax_4970;                 // line 39
    Amount tax_4972;                 // line 39
    Amount elderly_credit;           // line 42
    Amount foreign_tax_credit;       // line 43
    Amount deferral_8841;            // line 58b, which counts as a payment
    Amount credit_3800;              // line 44
    Amount credit_8396;              // line 44
    Amount credit_8801;              // line 44
    Amount credit_other;             // line 44
    Text<5> credit_other_form;       // the number of the form that credit_other comes from

    // Form 1040 entries: payments, refund and signatures
    Amount tax_withheld;           // line 54
    CheckBox withheld_1099;        // line 54: some of it is from a Form 1099
    Amount estimated_payments;     // line 55
    Amount eic_payment;            // line 56, a copy of eic_total
    Amount extension_payment;      // line 57, paid with Form 4868
    Amount excess_ss_withheld;     // line 58a
    Amount other_payments;         // line 59
    Amount applied_to_next_year;   // line 63
    Amount estimated_tax_penalty;  // line 65, not part of amount_owed
    Text<15> occupation;
    Text<15> spouse_occupation;
    CheckBox preparer_self_employed;
    Ssn preparer_ssn;
    Text<35> preparer_name;  // or the firm's
    Text<11> preparer_ein;   // employer identification number
    Text<35> preparer_address;
    Text<5> preparer_zip;

    // Dependent's standard deduction worksheet: earned income beside wages and profits
    Amount disability_income;
    Amount parsonage_value;
    Amount employer_meals_lodging;
    Amount military_allowances;

    // Social security worksheet, for married filing separately
    CheckBox lived_with_spouse_yes;
    CheckBox lived_with_spouse_no;
    Slot<44> reserved4;

    // Self-employed health insurance worksheet
    Amount se_health_premiums;

    // IRA worksheet
    Text<1> ira_under_70_half;  // "Y" or "N", at the end of 1993
    Amount ira_other_compensation;
    Text<1> ira_covered_by_plan;      // "Y" or "N": either spouse has a retirement plan
    Amount ira_earned_income;         // limits that person's contribution
    Amount ira_spouse_earned_income;  // limits that person's contribution

    // From Schedule D
    Amount lt_capital_gain;  // its line 17, for the 28% maximum rate

    // Schedule A entries
    Amount scha_medical;                          // line 1 as entered; the form shows scha_medical_total
    Amount scha_state_local_taxes;                // line 5
    Amount scha_real_estate_taxes;                // line 6
    Text<22> scha_other_taxes_name;               // line 7
    Amount scha_other_taxes;                      // line 7
    Amount scha_mortgage_interest;                // line 9a, reported on Form 1098
    Text<45> scha_mortgage_payee;                 // line 9b
    Amount scha_mortgage_other;                   // line 9b, not reported on Form 1098
    Amount scha_points;                           // line 10
    Amount scha_investment_interest;              // line 11
    Amount scha_gifts_cash;                       // line 13
    Amount scha_gifts_other;                      // line 14, other than by cash or check
    Amount scha_gifts_carryover;                  // line 15
    Amount scha_casualty;                         // line 17
    Amount scha_moving;                           // line 18
    Amount scha_employee_expenses;                // line 19
    std::array<JobExpense, 3> scha_job_expenses;  // line 20
    Amount scha_gambling_losses;                  // line 25
    Text<33> scha_other_misc_type;                // line 25
    Amount scha_other_misc;                       // line 25

    // Schedule B entries
    Text<45> schb_interest_payer1;               // line 1, first row
    Amount schb_interest1;                       // line 1, first row
    std::array<PayerRow, 5> schb_interest_rows;  // line 1, rows 2 to 6
    Amount schb_excludable_interest;             // line 3, from Form 8815
    std::array<PayerRow, 5> schb_dividend_rows;  // line 5
    Amount schb_capital_gain_distributions;      // line 7
    Amount schb_nontaxable_distributions;        // line 8
    CheckBox foreign_account_yes;                // line 11a
    CheckBox foreign_account_no;                 // line 11a
    Text<40> foreign_country;                    // line 11b
    CheckBox foreign_trust_yes;                  // line 12
    CheckBox foreign_trust_no;                   // line 12

    // Schedule EIC entries
    Text<37> eic_name;
    Ssn eic_ssn;
    std::array<EicChild, 2> eic_children;  // line 1
    CheckBox eic_child_care_2441;          // a child born in 1993 was claimed on Form 2441
    Text<55> eic_nontaxable_type;          // line 5
    Amount eic_nontaxable_income;          // line 5
    Slot<56> reserved5;
    Amount eic_health_premiums;  // line 15, for insurance that covered a qualifying child
    Amount eic_wages;            // line 4, copied from wages by the Schedule EIC screen
    Amount eic_se_income;        // line 6

    // Transfers between forms
    Amount schc_net_profit;  // Schedule C line 31
    Amount schc_sect179;     // only tested against the taxable income; no page offers it
    Slot<44> reserved6;
    Amount schd_capital_gain;  // line 13, after the limit on losses
    Amount schd_net_gain;      // Schedule D line 18, which line 13 is figured from; empty without one in use
    Slot<22> reserved7;
    Amount sche_income;  // line 18
    Slot<11> reserved8;
    Amount sche_rents_total;  // Schedule E line 3
    Slot<38> reserved9;
    Amount farm_income;   // line 19 as entered; the form shows farm_income_total
    Amount schf_sect179;  // only tested against the taxable income; no page offers it
    Amount se_tax;        // from whichever section of Schedule SE is filed
    Slot<11> reserved10;
    Slot<4> reserved11;
    Text<3> dependent_minimum_text;  // "600", the least standard deduction of a dependent
    Slot<22> reserved12;
    Amount wages_from_2441;    // part of wages_total; no page lets it be entered
    Amount child_care_credit;  // line 41
    Amount wages_from_2106;    // part of wages_total; no page lets it be entered

    // Check marks. Each mark_ is the computation's: "X" or empty.
    CheckBox mark_4970;            // line 39 box a
    CheckBox mark_4972;            // line 39 box b
    CheckBox mark_3800;            // line 44 box a
    CheckBox mark_8396;            // line 44 box b
    CheckBox mark_8801;            // line 44 box c
    CheckBox mark_other_credit;    // line 44 box d
    CheckBox mark_4255;            // line 49 box a
    CheckBox mark_8611;            // line 49 box b
    CheckBox mark_8828;            // line 49 box c
    CheckBox payment_2439;         // line 59 box a, marked by the user
    CheckBox payment_4136;         // line 59 box b, marked by the user
    CheckBox mark_tax_table;       // line 38 box a
    CheckBox mark_rate_schedule;   // line 38 box b
    CheckBox mark_schedule_d_tax;  // line 38 box c
    CheckBox mark_8615;            // line 38 box d, never set
    CheckBox mark_itemized;        // stays once the itemized deductions have been the larger ones

    // Computed lines
    Amount total_payments;         // line 60
    Amount other_credits_total;    // line 44
    Amount amount_owed;            // line 64
    Amount total_adjustments;      // line 30
    Amount exempt_interest_total;  // line 8b but not below 0, for the tax report
    Amount total_income;           // line 23
    Amount agi;                    // lines 31 and 32
    Amount agi_less_deduction;     // line 35
    Amount exemption_amount;       // line 36, after the phase-out
    Amount tax_and_additional;     // line 40
    Amount total_credits;          // line 45
    Amount tax_after_credits;      // line 46
    Amount payments_except_eic;    // line 60 less line 56, for the tax report
    Amount total_tax;              // line 53
    Amount overpaid;               // line 61
    Amount refund;                 // line 62
    Amount taxable_income;         // line 37
    Amount tax;                    // line 38
    Amount eic_credit;             // line 56 as the last pass counted it, for the tax report
    Amount scha_taxes_total;       // Schedule A line 8
    Amount scha_interest_total;    // Schedule A line 12
    Amount scha_gifts_total;       // Schedule A line 16
    Amount scha_casualty_total;    // Schedule A line 17
    Amount scha_moving_total;      // Schedule A line 18
    Amount scha_other_total;       // Schedule A line 25 (gambling losses and other)
    Amount itemized_total;         // Schedule A line 26, after the itemized-deduction limit
    Amount standard_deduction;
    Amount schb_interest_total;      // Schedule B line 2
    Amount schb_dividends_total;     // Schedule B line 6
    Amount deduction;                // line 34, the larger of the itemized and standard deductions
    Amount exempt_boxes_count;       // boxes 6a and 6b marked, not right-justified
    Amount exemptions_count;         // line 6e, two characters wide
    Amount taxable_social_security;  // line 21b
    Amount half_se_tax;              // line 25
    Amount schb_taxable_interest;    // Schedule B line 4
    Amount schb_taxable_dividends;   // Schedule B line 10
    Amount schb_line9;               // lines 7 and 8 of Schedule B
    Amount se_health_deduction;      // line 26
    Amount scha_medical_deductible;  // Schedule A line 4
    Amount scha_medical_floor;       // Schedule A line 3 (7.5% of AGI)
    Amount scha_medical_total;       // Schedule A line 1, with se_premiums_not_deducted
    Amount scha_misc_floor;          // Schedule A line 23 (2% of AGI)
    Amount scha_line20;              // the total of scha_job_expenses
    Amount scha_line21;              // lines 19 and 20 of Schedule A
    Amount scha_misc_deductible;     // Schedule A line 24
    Amount age_blind_count;          // line 33a boxes marked, not right-justified
    Amount additional_taxes;         // line 39
    Amount recapture_taxes;          // line 49
    Amount itemized_limit;           // AGI threshold of the itemized-deduction limit
    Amount exemption_limit;          // AGI threshold of the exemption phase-out
    Amount itemized_reduction;       // what the limit took from itemized_total
    Amount exemption_reduction;      // what the phase-out took from line 36
    Amount rate28_threshold;         // the taxable income at which the 28% bracket ends
    Amount gain_at_28;               // empty unless the 28% maximum rate was figured
    Amount dependent_earned_income;  // 0 unless claimed_as_dependent
    Amount ss_excess_half;           // half of what ss_income_plus_half has above ss_base_amount
    Amount ss_half_benefits;         // half of line 21a
    Amount ss_income_plus_half;      // ss_modified_agi plus ss_half_benefits
    Amount ss_base_amount;
    Amount ss_modified_agi;           // AGI without the benefits, plus tax-exempt interest
    Amount se_premiums_not_deducted;  // self-employed premiums moved to Schedule A line 1
    Amount ira_agi_limit;             // the modified AGI at which the deduction ends
    Amount ira_compensation;
    Amount ira_max_self;  // the largest deductible contribution
    Amount ira_max_spouse;
    Amount ira_max_spousal;   // for both together, when one spouse earned less than 250
    Amount ira_modified_agi;  // AGI before lines 24a and 24b
    Slot<22> reserved13;
    Amount eic_earned_income;   // Schedule EIC line 7
    Amount eic_line8;           // basic credit on earned income
    Amount eic_line10;          // basic credit on AGI
    Amount eic_basic_credit;    // Schedule EIC line 11
    Amount eic_line12;          // health insurance credit on earned income
    Amount eic_line14;          // what eic_line12 and eic_line13 allow
    Amount eic_line13;          // health insurance credit on modified AGI
    Amount eic_health_credit;   // Schedule EIC line 16
    Amount eic_line17;          // newborn credit on earned income
    Amount eic_line18;          // newborn credit on AGI
    Amount eic_newborn_credit;  // Schedule EIC line 19
    Amount eic_total;           // Schedule EIC line 20
    Amount business_income;     // line 12
    Amount farm_income_total;   // line 19
    Amount se_tax_total;        // line 47
    Amount wages_total;         // line 7
};

}  // namespace taxdata
