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

struct ScheduleDRecord {
    Amount form4797_gain;  // long-term gain from Form 4797
    Text<37> name;         // name as on Form 1040
    Ssn ssn;               // social security number
    std::array<Sale, 2 * kSalesPerTerm> sales;
    Amount st_gain_2119;                // short-term gain from Form 2119 (line 4)
    Amount st_gain_6252;                // short-term gain from Form 6252 (line 4)
    Amount st_partnership_loss;         // line 5, column (f): partnerships and fiduciaries
    Amount st_partnership_gain;         // line 5, column (g)
    Amount st_8824_loss;                // line 4 part: Form 8824 short-term loss (f)
    Amount st_8824_gain;                // Form 8824 short-term gain (g)
    Amount st_6781_loss;                // Form 6781 short-term loss (f)
    Amount st_6781_gain;                // Form 6781 short-term gain (g)
    Amount st_4684_loss;                // Form 4684 short-term loss (f)
    Amount st_4684_gain;                // Form 4684 short-term gain (g)
    Amount lt_gain_2439;                // long-term gain from Form 2439 (line 12)
    Amount lt_8824_loss;                // Form 8824 long-term loss (f)
    Amount lt_8824_gain;                // Form 8824 long-term gain (g)
    Amount lt_6781_loss;                // Form 6781 long-term loss (f)
    Amount lt_6781_gain;                // Form 6781 long-term gain (g)
    Amount lt_4684_loss;                // Form 4684 long-term loss (f)
    Amount lt_4684_gain;                // Form 4684 long-term gain (g)
    Amount lt_gain_2119;                // long-term gain from Form 2119 (line 12)
    Amount lt_gain_6252;                // long-term gain from Form 6252 (line 12)
    Amount lt_partnership_loss;         // line 13, column (f): partnerships and fiduciaries
    Amount lt_partnership_gain;         // line 13, column (g)
    Amount st_carryover;                // line 6: short-term capital loss carryover from the prior year
    Amount lt_carryover;                // line 15: long-term capital loss carryover from the prior year
    Amount capital_gain_distributions;  // line 14
    Amount deductible_loss;             // line 19: the loss allowed this year
    std::array<Amount, kSalesPerTerm> st_row_loss;  // column (f) of sales 0 to 14
    std::array<Amount, kSalesPerTerm> st_row_gain;  // column (g) of sales 0 to 14
    std::array<Amount, kSalesPerTerm> lt_row_loss;  // column (f) of sales 15 to 29
    std::array<Amount, kSalesPerTerm> lt_row_gain;  // column (g) of sales 15 to 29
    Amount line3;                                   // total of column (d) of lines 1 and 2
    Amount line11;                                  // total of column (d) of lines 9 and 10
    Amount line7_loss;                              // column (f)
    Amount line16_loss;                             // column (f)
    Amount line7_gain;                              // column (g)
    Amount line16_gain;                             // column (g)
    Amount line4_loss;                              // column (f)
    Amount line12_loss;                             // column (f)
    Amount line4_gain;                              // column (g)
    Amount line12_gain;                             // column (g)
    Amount line8;                                   // net short-term gain or loss
    Amount line17;                                  // net long-term gain or loss
    Amount line18;                                  // net gain or loss
    Amount line2_price;                             // (= line 21, the Part IV totals): column (d)
    Amount line2_loss;                              // column (f)
    Amount line2_gain;                              // column (g)
    Amount line10_price;                            // (= line 23, the Part V totals): column (d)
    Amount line10_loss;                             // column (f)
    Amount line10_gain;                             // column (g)

    // Columns (f) and (g) of sales[row].
    Amount& row_loss(std::size_t row) {
        return (row < kSalesPerTerm ? st_row_loss : lt_row_loss)[row % kSalesPerTerm];
    }
    Amount& row_gain(std::size_t row) {
        return (row < kSalesPerTerm ? st_row_gain : lt_row_gain)[row % kSalesPerTerm];
    }
};

}  // namespace taxdata
