// Schedule D, capital gains and losses.
#include "printer/layout.h"
#include "schedprint/frame.h"
#include "schedprint/schedprint.h"

namespace schedprint {
namespace {

using namespace printer::layout;
using taxdata::kSalesOnFront;
using taxdata::ScheduleDRecord;

// Where the sales of each term begin.
constexpr std::size_t kShortTerm = 0;
// Both terms share one array of sales: the short-term ones fill the first kSalesPerTerm places and
// the long-term ones follow directly.
constexpr std::size_t kLongTerm = taxdata::kSalesPerTerm;

// The back takes what the front leaves. kSalesOnFront must not exceed kSalesPerTerm, or the
// unsigned result would become a huge count instead of a negative one.
constexpr std::size_t kSalesOnBack = taxdata::kSalesPerTerm - kSalesOnFront;

// Lays out count sales, starting at place first of the shared array. The two pages call it four
// times, and the ranges meet without a gap or an overlap. If a term had 10 sales and the front
// room for 4, the front would show places 0 to 3 and 10 to 13, and the back 4 to 9 and 14 to 19.
Layout sale_rows(ScheduleDRecord& schedule, std::size_t first, std::size_t count) {
    return rows(count, [&](std::size_t index) {
        // index starts from 0 in each group, while the sales and the gain and loss of a row are
        // looked up by the place in the whole array.
        const std::size_t row = first + index;
        taxdata::Sale& sale = schedule.sales[row];
        // The order follows columns (a) to (g) of the heading, with the loss ahead of the gain.
        // Those two come from the schedule and not from the sale.
        return line("    ", field(sale.description), " ", field(sale.acquired), " ", field(sale.sold), " ",
                    field(sale.price), " ", field(sale.cost), " ", field(schedule.row_loss(row)), "  ",
                    field(schedule.row_gain(row)));
    });
}

// clang-format off
Layout page_1(ScheduleDRecord& schedule) {
    return {
        line(bold("     SCHEDULE D            CAPITAL GAINS AND LOSSES                  1993 * 12A")),
        line("     (Form 1040)                                                  OMB 1545-0074"),
        line("     Name as on 1040 ", field(schedule.name), "     SSN: ", field(schedule.ssn)),
        line("     =========================================================================="),
        blank_line(),
        line(bold("     PART I    SHORT-TERM CAPITAL GAINS AND LOSSES - ASSETS HELD 1 YEAR OR LESS")),
        line("     (a)Kind of (b)Date (c)Date   (d)Sale  (e)Cost or  (f) LOSS    (g) GAIN"),
        line("        Property   Acqd    Sold      Price     Basis"),
        line("     1"),
        sale_rows(schedule, kShortTerm, kSalesOnFront),
        blank_line(),
        line("     2  Enter short-term totals   "),
        line("        from line 21..............", field(schedule.line2_price), "            ", field(schedule.line2_loss), "  ", field(schedule.line2_gain)),
        line("     3  Total Short-Term Price Amt"),
        line("        Add col (d), lines 1 and 2", field(schedule.line3)),
        line("     4  Short-term gain from Forms 2119 and 6252, and    "),
        line("        ST gain/loss from Forms 4684, 6781, and 8824.  4.", field(schedule.line4_loss), "  ", field(schedule.line4_gain)),
        line("     5  Net ST loss/gain from Partnershps,S corp,Fiduc 5.", field(schedule.st_partnership_loss), "  ", field(schedule.st_partnership_gain)),
        line("     6  Short-term loss carryover from 1992 SchD,ln 38 6.", field(schedule.st_carryover)),
        line("     7  Add lines 1, 2, and 4 thru c, columns (f)&(g)  7(", field(schedule.line7_loss), ") ", field(schedule.line7_gain)),
        line("     8  Net ST gain/loss, combine column (f)&(g)line 7........... 8. ", field(schedule.line8)),
        line("     =========================================================================="),
        blank_line(),
        line(bold("     PART II  LONG-TERM CAPITAL GAINS & LOSSES -Assets Held More Than One Year")),
        line("     9"),
        sale_rows(schedule, kLongTerm, kSalesOnFront),
        blank_line(),
        line("     10 Enter long-term totals    "),
        line("        from line 23..............", field(schedule.line10_price), "            ", field(schedule.line10_loss), "  ", field(schedule.line10_gain)),
        line("     11 Total Long-Term Sales Amts"),
        line("        Add col (d),lines 9 and 10", field(schedule.line11)),
        line("     12 Gain from Form 4797; LT gain from Forms 2119,   "),
        line("        2439,6252; LT gain/loss from 4684,6781,&8824 12.", field(schedule.line12_loss), "  ", field(schedule.line12_gain)),
        line("     13 Net LT loss/gain from Partnershps,Scorp,Fid  13.", field(schedule.lt_partnership_loss), "  ", field(schedule.lt_partnership_gain)),
        line("     14 Capital gain distributions............................. 14. ", field(schedule.capital_gain_distributions)),
        line("     15 LT capital loss carryover (1992 SchD, ln 45).15.", field(schedule.lt_carryover)),
        line("     16 Add lines 9,10, and 12 thru 15, col(f) & (g) 16(", field(schedule.line16_loss), ") ", field(schedule.line16_gain)),
        line("     17 Net LT gain/loss, combine (f) & (g), ln 16..            17. ", field(schedule.line17)),
        line("     ========================================================================="),
        blank_line(),
        line(bold("     PART III  SUMMARY OF PARTS I AND II")),
        line("     18 Combine lines 8 and 17, net gain or (loss)              18. ", field(schedule.line18)),
        line("     19 If line 18 is loss, enter smaller of:"),
        line("        a.Loss on line 18 or b.3,000 (1500 if MFS)              19.(", field(schedule.deductible_loss), ")"),
        blank_lines(8),
        line("     SCHEDULE D CONTINUED                                                PAGE 1"),
        line("             FOR PAPERWORK REDUCTION ACT NOTICE, SEE FORM 1040 INSTRUCTIONS"),
        send(kFormFeed),
    };
}

Layout page_2(ScheduleDRecord& schedule) {
    // The headings of Parts IV and V are two lines long. Their first line switches bold on and
    // their second switches it off at its end, so the two lines of a pair must stay together and
    // in this order.
    return {
        line(bold("     SCHEDULE D,FORM 1040(CONTINUED) PG 2                           1993 * 12A")),
        line("     Name as on 1040 ", field(schedule.name), "   SSN: ", field(schedule.ssn)),
        line("     ========================================================================="),
        blank_line(),
        line(kBoldOn, "     Part IV SHORT-TERM CAPITAL GAINS AND LOSSES -ASSETS HELD 1 YEAR OR LESS"),
        line("             (Continuation of Part I)", kBoldOff),
        line("     20"),
        sale_rows(schedule, kShortTerm + kSalesOnFront, kSalesOnBack),
        blank_line(),
        line("     21 Short-term totals. Add col"),
        line("        (d)(f)&(g),ln 20. To ln 2.", field(schedule.line2_price), "            ", field(schedule.line2_loss), "  ", field(schedule.line2_gain)),
        line("     ========================================================================="),
        blank_line(),
        line(kBoldOn, "     Part V   LONG-TERM CAPITAL GAINS AND LOSSES - ASSETS HELD MORE THAN 1 YEAR"),
        line("              (Continuation of Part II)", kBoldOff),
        line("     22"),
        sale_rows(schedule, kLongTerm + kSalesOnFront, kSalesOnBack),
        blank_line(),
        line("     23 Long-term totals. Add cols"),
        line("        (d)(f)&(g),ln 22. To ln 10", field(schedule.line10_price), "            ", field(schedule.line10_loss), "  ", field(schedule.line10_gain)),
        send(kFormFeed),
    };
}
// clang-format on

void print_schedule_d(Printer& printer, ScheduleDRecord& schedule) {
    // The front goes first and ends in a form feed, which is what parts the two pages. The back
    // ends in one too, so the last sheet is ejected.
    print(printer, {send(kCarriageReturn), page_1(schedule), page_2(schedule)});
}

}  // namespace

int run_capgain(platform::Machine& machine) {
    // A form that is selected but has no Schedule D record in the print file ends the run quietly,
    // before the printer is approached. The flag, the block and the print function must be changed
    // together.
    return load_and_print_schedule(machine, taxdata::FormFlag::schedule_d, &taxdata::ReturnFile::schedule_d,
                                   print_schedule_d);
}

}  // namespace schedprint
