// Schedule D.

#include "suppedit/pages.h"

namespace suppedit {
namespace {

using namespace entry;
using namespace entry::table;
using taxdata::kSalesOnFront;
using taxdata::kSalesPerTerm;
using taxdata::ScheduleDRecord;

// clang-format off

// The sales from `first` up to `end`, one to a row. The line number stands before the first of them.
void add_sales(Page& page, int row, std::string_view line_number, ScheduleDRecord& schedule, std::size_t first, std::size_t end) {
    // The range is half-open, so equal bounds add nothing. `row` advances with `i`, which lets any
    // stretch of the array start on any row of a page.
    for (std::size_t i = first; i < end; ++i, ++row) {
        taxdata::Sale& sale = schedule.sales[i];
        // The label before the description has to be one character wide, a digit or a space, so
        // that the descriptions line up from row to row.
        add(page, {
            text(1, row, i == first ? line_number : " ", sale.description),
            date(14, row, "", sale.acquired),
            date(23, row, "", sale.sold),
            amount(32, row, "", sale.price),
            amount(43, row, "", sale.cost),
            computed(54, row, "", schedule.row_loss(i)),
            computed(66, row, "", schedule.row_gain(i)),
        });
    }
}

Page short_term_sales(ScheduleDRecord& schedule) {
    Page page{
        heading(1, 1, "  SCHEDULE D            CAPITAL GAINS AND LOSSES                  1993 * 12"),
        text(1, 2, "  Name as on 1040 ", schedule.name),
        text(61, 2, "SSN:", schedule.ssn),
        heading(1, 4, "  PART I    SHORT-TERM CAPITAL GAINS AND LOSSES - ASSETS HELD 1 YEAR OR LESS"),
        note(1, 5, "   (a)Describe (b)Date  (c)Date   (d)Sale  (e)Cost or   (f)LOSS     (g)GAIN"),
        note(1, 6, "      Property    Acqd     Sold      Price     Basis"),
    };
    // There is room for three sales, on rows 8 to 10, before the heading on row 11. A larger
    // kSalesOnFront would run into it; long_term_sales has the same limit with rows 4 to 6.
    add_sales(page, 8, "1", schedule, 0, kSalesOnFront);
    add(page, {
        heading(1, 11, "   (More short term properties on line 20)"),
        computed(1, 13, "  2  Totals from line 21...... ", schedule.line2_price),
        computed(54, 13, "", schedule.line2_loss),
        computed(66, 13, "", schedule.line2_gain),
        computed(1, 14, "  3  Total col(d)            3 ", schedule.line3),
        amount(1, 15, "     Short-term gain from form 2119..............................", schedule.st_gain_2119),
        spare(1, 16),
        amount(1, 17, "     Short-term gain from form 6252..............................", schedule.st_gain_6252),
        spare(1, 18),
        amount(1, 19, "     Short term loss or gain from form 8824..........", schedule.st_8824_loss),
        amount(66, 19, "", schedule.st_8824_gain),
        amount(1, 21, "     Short-term loss or gain from form 6781..........", schedule.st_6781_loss),
        amount(66, 21, "", schedule.st_6781_gain),
        amount(1, 22, "     Short-term loss or gain from form 4684..........", schedule.st_4684_loss),
        amount(66, 22, "", schedule.st_4684_gain),
        heading(1, 23, "     (Transferred from 4684 if required)"),
        computed(1, 24, "  4  Total 2119,6252,4684,6781, and 8824.............", schedule.line4_loss),
        computed(66, 24, "", schedule.line4_gain),
    });
    return page;
}

Page short_term_totals(ScheduleDRecord& schedule) {
    return {
        note(1, 1, "   (a)Describe (b)Date  (c)Date   (d)Sale  (e)Cost or   (f)LOSS     (g)GAIN"),
        note(1, 2, "      Property    Acqd     Sold      Price     Basis"),
        amount(1, 4, "  5  Net ST loss/gain from Partnershps,Scorp,Fiduc 5.", schedule.st_partnership_loss),
        amount(66, 4, "", schedule.st_partnership_gain),
        amount(1, 5, "  6  Short-term loss carryover from 1992 SchD,ln38 6(", schedule.st_carryover),
        note(65, 5, ")"),
        computed(1, 6, "  7  Add lines 1, 2, and 4 through 6, cols (f)&(g) 7(", schedule.line7_loss),
        computed(65, 6, ")", schedule.line7_gain),
        computed(1, 7, "  8  Net ST gain/loss,combine column (f)&(g)line 6...........  8.", schedule.line8),
        note(1, 10, "  End Short-term.  Part II, long-term begins next page"),
    };
}

Page long_term_sales(ScheduleDRecord& schedule) {
    Page page{
        heading(1, 1, "  PART II  LONG-TERM CAPITAL GAINS & LOSSES -Assets Held More Than One Year"),
        note(1, 2, "   (a)Describe (b)Date  (c)Date   (d)Sale  (e)Cost or   (f)LOSS     (g)GAIN"),
        note(1, 3, "      Property    Acqd     Sold      Price     Basis"),
    };
    // The long-term sales begin at kSalesPerTerm in the array that they share with the short-term
    // ones.
    add_sales(page, 4, "9", schedule, kSalesPerTerm, kSalesPerTerm + kSalesOnFront);
    add(page, {
        heading(1, 7, "   (More long term properties on line 22)"),
        computed(1, 8, "  10 Totals from line 23.......", schedule.line10_price),
        computed(54, 8, "", schedule.line10_loss),
        computed(66, 8, "", schedule.line10_gain),
        computed(1, 9, "  11 Total col(d),lnes 9 and 10", schedule.line11),
        amount(1, 10, "     Gain from form 4797 (Transferred from 4797 if required).....", schedule.form4797_gain),
        amount(1, 11, "     Long-term gain from form 2119...............................", schedule.lt_gain_2119),
        spare(1, 12),
        amount(1, 13, "     Long-term gain from form 2439...............................", schedule.lt_gain_2439),
        amount(1, 14, "     Long-term gain from form 6252...............................", schedule.lt_gain_6252),
        spare(1, 15),
        amount(1, 16, "     Long-term loss or gain from form 4684 (Transfer)", schedule.lt_4684_loss),
        amount(66, 16, "", schedule.lt_4684_gain),
        amount(1, 17, "     Long-term loss or gain from form 6781...........", schedule.lt_6781_loss),
        amount(66, 17, "", schedule.lt_6781_gain),
        amount(1, 18, "     Long-term loss or gain from form 8824...........", schedule.lt_8824_loss),
        amount(66, 18, "", schedule.lt_8824_gain),
        computed(1, 21, "  12 Total 4797,2119,2439,6252,4684,6781, and 8824...", schedule.line12_loss),
        computed(66, 21, "", schedule.line12_gain),
    });
    return page;
}

Page long_term_totals_and_summary(ScheduleDRecord& schedule) {
    return {
        amount(1, 1, "  13 Net LT loss/gain from Partnershp,Scorp,Fiduc 13.", schedule.lt_partnership_loss),
        amount(66, 1, "", schedule.lt_partnership_gain),
        amount(1, 2, "  14 Capital gain distributions.............................. 14.", schedule.capital_gain_distributions),
        amount(1, 3, "  15 LT capital loss carryover (1992 SchD, ln 45).15.", schedule.lt_carryover),
        computed(1, 4, "  16 Add lines 9, 10, & 12 thru 15, col (f) & (g).16(", schedule.line16_loss),
        computed(65, 4, ")", schedule.line16_gain),
        computed(1, 5, "  17 Net LT gain/loss, combine col (f) & (g), line 16........ 17.", schedule.line17),
        heading(1, 6, "  PART III  SUMMARY OF PARTS I AND II"),
        computed(1, 7, "   18 Combine lines 8 and 17, net gain or (loss)             18.", schedule.line18),
        note(1, 8, "   19 If line 18 is loss, enter smaller of:"),
        computed(1, 9, "     a.Loss on line 18 or b.3,000 (1500 if MFS)              19(", schedule.deductible_loss),
        note(76, 9, ")"),
    };
}

Page more_short_term_sales(ScheduleDRecord& schedule) {
    Page page{
        note(1, 1, "  PART IV SHORT-TERM CAPITAL GAINS AND LOSSES - ASSETS HELD ONE YEAR OR LESS"),
        note(1, 3, "  (a)Description (b)Date  (c)Date  (d)Sales  (e)Cost or (f)LOSS   (g)GAIN"),
        note(1, 4, "     of property acquired    sold     price     basis      e-d       d-e"),
        note(1, 5, " 20"),
    };
    // Goes on where the front page stopped and ends before the first long-term sale. The line
    // number is blank because the note on row 5 already shows the 20.
    add_sales(page, 6, " ", schedule, kSalesOnFront, kSalesPerTerm);
    return page;
}

Page more_long_term_sales(ScheduleDRecord& schedule) {
    Page page{
        note(1, 1, "  PART V LONG-TERM CAPITAL GAINS AND LOSSES - ASSETS HELD MORE THAN ONE YEAR"),
        note(1, 3, "  (a)Description (b)Date  (c)Date  (d)Sales  (e)Cost or (f)LOSS   (g)GAIN"),
        note(1, 4, "     of property acquired    sold     price     basis      e-d       d-e"),
        note(1, 5, " 22"),
    };
    // The four calls of add_sales meet end to end from 0 to 2 * kSalesPerTerm, so each sale has
    // one place on the pages. A bound that is moved in one call has to move in its neighbour too,
    // or sales would be left out or entered twice.
    add_sales(page, 6, " ", schedule, kSalesPerTerm + kSalesOnFront, 2 * kSalesPerTerm);
    return page;
}

// clang-format on

}  // namespace

Pages schedule_d_pages(ScheduleDRecord& schedule) {
    // The texts depend on this order: the second page announces that Part II begins on the next
    // one, so long_term_sales has to follow it. The pages for further sales come last, as Parts IV
    // and V.
    return {short_term_sales(schedule),      short_term_totals(schedule),
            long_term_sales(schedule),       long_term_totals_and_summary(schedule),
            more_short_term_sales(schedule), more_long_term_sales(schedule)};
}

}  // namespace suppedit
