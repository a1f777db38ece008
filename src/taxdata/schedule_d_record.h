// The Schedule D record, capital gains and losses.
// Its 2,765 bytes are a file format: add, remove or reorder nothing.
#pragma once

#include "taxdata/record.h"

namespace taxdata {

struct Sale {
    Text<11> description;  // (a)
    Date acquired;         // (b)
    Date sold;             // (c)
    Amount price;          // (d)
    Amount cost;           // (e)
};

// The short-term sales come first, then the long-term ones. Of each term, the first rows stand on the front
// of the form (lines 1 and 9) and the rest on its back (lines 20 and 22).
inline constexpr std::size_t kSalesPerTerm = 15;
inline constexpr std::size_t kSalesOnFront = 3;

// "st" is short term and "lt" long term. A loss is column (f), held as a positive amount; a gain is (g).
struct ScheduleDRecord {
    // Entries. A number in a name is the form that the amount comes from.
    Amount form4797_gain;  // line 12
    Text<37> name;
    Ssn ssn;
    std::array<Sale, 2 * kSalesPerTerm> sales;
    Amount st_gain_2119;                // line 4
    Amount st_gain_6252;                // line 4
    Amount st_partnership_loss;         // line 5
    Amount st_partnership_gain;         // line 5
    Amount st_8824_loss;                // line 4
    Amount st_8824_gain;                // line 4
    Amount st_6781_loss;                // line 4
    Amount st_6781_gain;                // line 4
    Amount st_4684_loss;                // line 4
    Amount st_4684_gain;                // line 4
    Amount lt_gain_2439;                // line 12
    Amount lt_8824_loss;                // line 12
    Amount lt_8824_gain;                // line 12
    Amount lt_6781_loss;                // line 12
    Amount lt_6781_gain;                // line 12
    Amount lt_4684_loss;                // line 12
    Amount lt_4684_gain;                // line 12
    Amount lt_gain_2119;                // line 12
    Amount lt_gain_6252;                // line 12
    Amount lt_partnership_loss;         // line 13
    Amount lt_partnership_gain;         // line 13
    Amount st_carryover;                // line 6, a loss
    Amount lt_carryover;                // line 15, a loss
    Amount capital_gain_distributions;  // line 14

    // Computed lines
    Amount deductible_loss;                         // line 19: the loss allowed this year
    std::array<Amount, kSalesPerTerm> st_row_loss;  // of sales 0 to 14
    std::array<Amount, kSalesPerTerm> st_row_gain;  // of sales 0 to 14
    std::array<Amount, kSalesPerTerm> lt_row_loss;  // of sales 15 to 29
    std::array<Amount, kSalesPerTerm> lt_row_gain;  // of sales 15 to 29
    Amount line3;                                   // all short-term sales prices
    Amount line11;                                  // all long-term sales prices
    Amount line7_loss;
    Amount line16_loss;
    Amount line7_gain;
    Amount line16_gain;
    Amount line4_loss;
    Amount line12_loss;
    Amount line4_gain;
    Amount line12_gain;
    Amount line8;        // net short-term gain or loss
    Amount line17;       // net long-term gain or loss
    Amount line18;       // net gain or loss
    Amount line2_price;  // line 2 repeats line 21, the totals of Part IV
    Amount line2_loss;
    Amount line2_gain;
    Amount line10_price;  // line 10 repeats line 23, the totals of Part V
    Amount line10_loss;
    Amount line10_gain;

    // Columns (f) and (g) of sales[row].
    Amount& row_loss(std::size_t row) {
        return (row < kSalesPerTerm ? st_row_loss : lt_row_loss)[row % kSalesPerTerm];
    }
    Amount& row_gain(std::size_t row) {
        return (row < kSalesPerTerm ? st_row_gain : lt_row_gain)[row % kSalesPerTerm];
    }
};

}  // namespace taxdata
