// The Schedule E record, supplemental income and loss.
// Its 2,307 bytes are a file format: add, remove or reorder nothing.
#pragma once

#include "taxdata/record.h"

namespace taxdata {

// One of something for each of the rental or royalty properties A, B and C.
inline constexpr std::size_t kProperties = 3;
template <typename Field>
using PerProperty = std::array<Field, kProperties>;

// Lines 3 to 17, found by their number on the form.
struct PropertyLines {
    static constexpr std::size_t kRents = 3;
    static constexpr std::size_t kRoyalties = 4;
    static constexpr std::size_t kFirstExpense = 5;
    static constexpr std::size_t kMortgageInterest = 12;
    static constexpr std::size_t kLastExpense = 17;

    std::array<PerProperty<Amount>, kLastExpense - kRents + 1> rows;

    PerProperty<Amount>& line(std::size_t number) { return rows[number - kRents]; }
    [[nodiscard]] const PerProperty<Amount>& line(std::size_t number) const { return rows[number - kRents]; }
};

struct Partnership {
    Text<28> name;              // (a)
    Text<1> kind;               // (b) "P" partnership, "S" S corporation
    CheckBox foreign;           // (c)
    Text<11> employer_id;       // (d)
    CheckBox all_at_risk;       // (e)
    CheckBox some_not_at_risk;  // (f)
};

struct PartnershipAmounts {
    Amount passive_loss;       // (g)
    Amount passive_income;     // (h)
    Amount nonpassive_loss;    // (i)
    Amount sect179;            // (j)
    Amount nonpassive_income;  // (k)
};

struct Estate {
    Text<50> name;         // (a)
    Text<11> employer_id;  // (b)
};

struct EstateAmounts {
    Amount passive_loss;       // (c)
    Amount passive_income;     // (d)
    Amount nonpassive_loss;    // (e)
    Amount nonpassive_income;  // (f)
};

struct ScheduleERecord {
    // Entries
    Text<37> name;
    Ssn ssn;
    PerProperty<Text<39>> property_desc;                       // line 1
    PerProperty<CheckBox> personal_use_yes;                    // line 2
    PerProperty<CheckBox> personal_use_no;                     // line 2
    std::array<Text<20>, 4> other_expense_desc;                // line 18
    std::array<Partnership, 5> partnerships;                   // line 27
    PropertyLines property_amounts;                            // lines 3 to 17
    std::array<PerProperty<Amount>, 4> other_expense_amounts;  // line 18
    PerProperty<Amount> depreciation;                          // line 20
    PerProperty<Amount> deductible_rental_loss;                // line 23, of either sign
    std::array<PartnershipAmounts, 5> partnership_amounts;     // line 28
    std::array<Estate, 3> estates;                             // line 32
    std::array<EstateAmounts, 3> estate_amounts;               // line 33
    Text<21> remic_name;                                       // line 37 (a)
    Text<11> remic_id;                                         // line 37 (b)
    Amount remic_excess_inclusion;                             // line 37 (c), in no computation
    Amount remic_taxable_income;                               // line 37 (d)
    Amount remic_income;                                       // line 37 (e)
    Amount farm_rental;                                        // line 39, from Form 4835
    Amount farming_fishing_income;                             // line 41, in no computation
    Slot<11> reserved1;

    // Computed lines. A last letter is the column; "total" is that of properties A, B and C.
    Amount line3_total;   // rents
    Amount line4_total;   // royalties
    Amount line12_total;  // mortgage interest
    Amount line11_total;  // always empty
    Amount line19_c;      // line 19 is the expenses before depreciation
    Amount line19_total;
    Amount line19_a;
    Amount line19_b;
    Amount line20_total;         // depreciation
    PerProperty<Amount> line21;  // total expenses
    PerProperty<Amount> line22;  // income or loss
    Amount line24;               // income
    Amount line25;               // losses
    Amount line26;               // net of rentals and royalties
    Amount line28a_h;
    Amount line28a_k;
    Amount line28b_g;
    Amount line28b_i;
    Amount line28b_j;
    Amount line29;  // income
    Amount line30;  // losses
    Amount line31;  // net of partnerships and S corporations
    Amount line33a_d;
    Amount line33a_f;
    Amount line33b_c;
    Amount line33b_e;
    Amount line34;             // income
    Amount line35;             // losses
    Amount line36;             // net of estates and trusts
    Amount line38;             // REMIC income
    Amount line40;             // goes to line 18 of Form 1040
    Amount expenses_total;     // line 21 of all properties, for the report
    Amount cash_expenditures;  // a copy of line19_total, for the report
};

}  // namespace taxdata
