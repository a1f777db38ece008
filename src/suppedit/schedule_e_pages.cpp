// Schedule E.

#include "suppedit/pages.h"

namespace suppedit {
namespace {

using namespace entry;
using namespace entry::table;
using taxdata::ScheduleERecord;

// Subscripts for the record's sets of three, one place for each property, so kA has to stay 0 and
// kC 2. The enum is unscoped so that its names index an array without a cast.
enum Property { kA, kB, kC };

// clang-format off

// One amount for each of the properties A, B and C. The label leads up to A's.
void add_columns(Page& page, int row, std::string_view label, taxdata::PerProperty<toolkit::Amount>& amounts, int label_col = 1) {
    // B and C carry no label because the row shares A's, and their columns stay at 41 and 52
    // whatever label_col is. A caller that moves A to the right must still leave room for its
    // amount before column 41.
    add(page, {
        amount(label_col, row, label, amounts[kA]),
        amount(41, row, "", amounts[kB]),
        amount(52, row, "", amounts[kC]),
    });
}

// The fields are tied to members of the caller's record, so the record has to outlive the page.
// The name and number shown here appear again on the partnerships page from the same two members,
// so there is no second copy to keep level.
Page properties(ScheduleERecord& schedule) {
    // Each answer is two separate boxes, and nothing on the page ties YES to NO. Neighbours share
    // the brackets: the label of NO begins with the one that closes YES, and a note closes NO.
    // That label starts at column 63 and is eight characters long, so its box begins at 71, and
    // the note at 74 leaves it three columns.
    return {
        note(1, 3, "  SCHEDULE E         SUPPLEMENTAL INCOME SCHEDULE                  1993 * 13"),
        text(1, 5, "  Name on 1040", schedule.name),
        text(60, 5, "SSN ", schedule.ssn),
        note(1, 8, "  PART I - RENT & ROYALTY INCOME/LOSS"),
        note(1, 9, "  1. Kind and location of each  Rental Property:"),
        text(1, 10, "     A ", schedule.property_desc[kA]),
        text(1, 12, "     B ", schedule.property_desc[kB]),
        text(1, 14, "     C ", schedule.property_desc[kC]),
        note(1, 15, "  2. Was property used by you or your family  more than 14 days or 10%"),
        note(1, 16, "     of days rented?  Answer for each property:"),
        check_box(1, 17, "                                                   A  YES [", schedule.personal_use_yes[kA]),
        check_box(63, 17, "]   NO [", schedule.personal_use_no[kA]),
        note(74, 17, "]"),
        check_box(1, 19, "                                                   B  YES [", schedule.personal_use_yes[kB]),
        check_box(63, 19, "]   NO [", schedule.personal_use_no[kB]),
        note(74, 19, "]"),
        check_box(1, 21, "                                                   C  YES [", schedule.personal_use_yes[kC]),
        check_box(63, 21, "]   NO [", schedule.personal_use_no[kC]),
        note(74, 21, "]"),
    };
}

// The page is built in steps because add_columns appends to a page that already exists, which a
// single returned list does not allow.
Page rents_and_expenses(ScheduleERecord& schedule) {
    Page page{
        note(1, 1, "  RENTAL AND ROYALTY INCOME           A          B          C        Totals"),
    };
    add_columns(page, 2, "  3  Rents received....... 3.", schedule.property_amounts.line(3));
    add(page, {computed(65, 2, "3.", schedule.line3_total)});
    add_columns(page, 4, "  4  Royalties received... 4.", schedule.property_amounts.line(4));
    add(page, {
        computed(65, 4, "4.", schedule.line4_total),
        note(1, 5, "  RENTAL AND ROYALTY EXPENSES"),
    });
    add_columns(page, 6, "  5  Advertising.......... 5.", schedule.property_amounts.line(5));
    add_columns(page, 8, "  6  Auto and travel...... 6.", schedule.property_amounts.line(6));
    add_columns(page, 10, "  7  Cleaning & maintnance 7.", schedule.property_amounts.line(7));
    add_columns(page, 12, "  8  Commissions.......... 8.", schedule.property_amounts.line(8));
    add_columns(page, 14, "  9  Insurance............ 9.", schedule.property_amounts.line(9));
    add_columns(page, 16, "  10 Legal/professional.. 10.", schedule.property_amounts.line(10));
    add_columns(page, 18, "  11 Management fees..... 11.", schedule.property_amounts.line(11));
    add_columns(page, 20, "  12 Mortage interest pd. 12.", schedule.property_amounts.line(12));
    add(page, {computed(65, 20, "12.", schedule.line12_total)});
    add_columns(page, 22, "  13 Other interest...... 13.", schedule.property_amounts.line(13));
    return page;
}

Page more_expenses(ScheduleERecord& schedule) {
    Page page;
    add_columns(page, 1, "  14 Repairs............. 14.", schedule.property_amounts.line(14));
    add_columns(page, 3, "  15 Supplies............ 15.", schedule.property_amounts.line(15));
    add_columns(page, 5, "  16 Taxes............... 16.", schedule.property_amounts.line(16));
    add_columns(page, 7, "  17 Utilities........... 17.", schedule.property_amounts.line(17));
    add(page, {note(1, 10, "  18 Other (list)........")});
    for (int i = 0; i < std::ssize(schedule.other_expense_desc); ++i) {
        const int row = 11 + 2 * i;
        add(page, {text(1, row, "    ", schedule.other_expense_desc[i])});
        // The description fills the left of the row, so A's amount moves from column 1 to 30 and
        // needs no label. One index serves both tables, so there must be at least as many rows of
        // amounts as descriptions.
        add_columns(page, row, "", schedule.other_expense_amounts[i], 30);
    }
    add(page, {
        computed(1, 19, "  19 Add lines 5 thru 18  19.", schedule.line19_a),
        computed(41, 19, "", schedule.line19_b),
        computed(52, 19, "", schedule.line19_c),
        computed(63, 19, "19.", schedule.line19_total),
    });
    add_columns(page, 21, "  20 Deprec/depletion exp 20.", schedule.depreciation);
    add(page, {
        amount(63, 21, "20.", schedule.line20_total),
        spare(1, 22),
    });
    return page;
}

Page rental_totals(ScheduleERecord& schedule) {
    return {
        computed(1, 1, "  21 Total. Add 19 and 20 21.", schedule.line21[kA]),
        computed(42, 1, "", schedule.line21[kB]),
        computed(54, 1, "", schedule.line21[kC]),
        computed(1, 3, "  22 Income or Loss...... 22.", schedule.line22[kA]),
        computed(42, 3, "", schedule.line22[kB]),
        computed(54, 3, "", schedule.line22[kC]),
        note(1, 4, "  (If this is a loss on a tax shelter, you may need to file form 6198)"),
        amount(1, 5, "  23 Dedctble rental loss 23(", schedule.deductible_rental_loss[kA]),
        amount(42, 5, "", schedule.deductible_rental_loss[kB]),
        amount(54, 5, "", schedule.deductible_rental_loss[kC]),
        note(65, 5, ")"),
        note(1, 6, "  [Rental losses may be limited(See F8582 if > (12,500)].Allowable amt here"),
        computed(1, 7, "  24 Income. Add rental & royalty income from line 22......... 24.", schedule.line24),
        computed(1, 9, "  25 Losses. Royalty losses line 22 + rental losses line 23... 25(", schedule.line25),
        note(79, 9, ")"),
        computed(1, 11, "  26 Combine amounts on lines 24 and 25.NET INCOME OR LOSS.....26.", schedule.line26),
        spare(1, 12),
    };
}

// This page says who the partnerships are, and the next one holds their amounts. Only the position
// in the two tables, shown as the letter, ties them together: entry 0 is A on both pages.
Page partnerships(ScheduleERecord& schedule) {
    Page page{
        note(1, 2, "  SCHEDULE E (CONT'D) PAGE 2                                       1993 * 13"),
        note(1, 3, "  (FORM 1040)"),
        text(1, 4, "  Name(s) on 1040 ", schedule.name),
        text(59, 4, "SSN ", schedule.ssn),
        note(1, 7, "  PART II - INCOME OR LOSS FROM PARTNERSHIPS & S CORPORATIONS"),
        note(1, 9, "                                   PorS   Check if               At Risk?"),
        note(1, 10, "  27        (a) Name            (b)Code (c)Foreign (d)EmplyrID (e)All(f)Some"),
    };
    // The loop runs by the length of the record's table, not of this list, and the subscript is
    // unchecked. A longer table needs more labels here.
    constexpr std::array kPartnershipLabels{"  A", "  B", "  C", "  D", "  E"};
    for (int i = 0; i < std::ssize(schedule.partnerships); ++i) {
        auto& partnership = schedule.partnerships[i];
        const int row = 11 + 2 * i;
        add(page, {
            text(1, row, kPartnershipLabels[i], partnership.name),
            text(35, row, "", partnership.kind),
            check_box(44, row, "", partnership.foreign),
            text(51, row, "", partnership.employer_id),
            check_box(64, row, "", partnership.all_at_risk),
            check_box(70, row, "", partnership.some_not_at_risk),
        });
    }
    return page;
}

// Columns (g) to (k) stay at the same places in the rows and in the totals below them, so a column
// that moves has to move in both.
Page partnership_amounts(ScheduleERecord& schedule) {
    Page page{
        note(1, 1, "   ------Passive Activities------  ---------Nonpassive Activities-----------"),
        note(1, 2, "   (g)Form 8582loss (h)Sch K-1inc  (i)Sch K-1loss (j)Sec179ded (k)Sch K-1inc"),
    };
    // Each label is eight characters long, which puts the first amount at column 9 and leaves the
    // letter in line with the page before.
    constexpr std::array kAmountsLabels{"  A     ", "  B     ", "  C     ", "  D     ", "  E     "};
    for (int i = 0; i < std::ssize(schedule.partnership_amounts); ++i) {
        auto& amounts = schedule.partnership_amounts[i];
        // Five rows run from 3 to 11, just above the totals on row 13. A sixth would fall on them.
        const int row = 3 + 2 * i;
        add(page, {
            amount(1, row, kAmountsLabels[i], amounts.passive_loss),
            amount(23, row, "", amounts.passive_income),
            amount(38, row, "", amounts.nonpassive_loss),
            amount(53, row, "", amounts.sect179),
            amount(66, row, "", amounts.nonpassive_income),
        });
    }
    add(page, {
        computed(1, 13, "  28aTotals           ", schedule.line28a_h),
        computed(66, 13, "", schedule.line28a_k),
        computed(1, 15, "    bTtl", schedule.line28b_g),
        computed(38, 15, "", schedule.line28b_i),
        computed(53, 15, "", schedule.line28b_j),
        computed(1, 17, "  29 Add amounts col (h) and (k), line 28a................... 29.", schedule.line29),
        computed(1, 19, "  30 Add amounts col (g),(i),(j), line 28b................... 30(", schedule.line30),
        note(79, 19, ")"),
        computed(1, 21, "  31 Add lines 29 and 30. Total partner/S corp income or loss.31.", schedule.line31),
    });
    return page;
}

Page estates_and_trusts(ScheduleERecord& schedule) {
    Page page{
        note(1, 1, "  PART III - INCOME OR LOSS FROM ESTATES AND TRUSTS"),
        note(1, 2, "  32        (a) Name                                      (b) Emp ID"),
    };
    constexpr std::array kEstateLabels{"  A   ", "  B   ", "  C   "};
    for (int i = 0; i < std::ssize(schedule.estates); ++i) {
        auto& estate = schedule.estates[i];
        // Names take rows 3, 5 and 7, right above the second heading on row 8, so this page has
        // room for three estates and no more.
        const int row = 3 + 2 * i;
        add(page, {
            text(1, row, kEstateLabels[i], estate.name),
            text(62, row, "", estate.employer_id),
        });
    }
    add(page, {
        note(1, 8, "   ------Passive Activities------     ---------Nonpassive Activities--------"),
        note(1, 9, "   (c)Form 8582loss (d)Sch K-1inc     (e)Sch K-1loss           (f)Sch K-1inc"),
    });
    constexpr std::array kAmountsLabels{"  A     ", "  B     ", "  C     "};
    // The amounts are a table apart from the names, matched by position as for the partnerships,
    // though here both are on one page.
    for (int i = 0; i < std::ssize(schedule.estate_amounts); ++i) {
        auto& amounts = schedule.estate_amounts[i];
        // Rows 10, 12 and 14, with the totals following on row 16.
        const int row = 10 + 2 * i;
        add(page, {
            amount(1, row, kAmountsLabels[i], amounts.passive_loss),
            amount(23, row, "", amounts.passive_income),
            amount(41, row, "", amounts.nonpassive_loss),
            amount(66, row, "", amounts.nonpassive_income),
        });
    }
    add(page, {
        computed(1, 16, "  33aTotals           ", schedule.line33a_d),
        computed(66, 16, "", schedule.line33a_f),
        computed(1, 18, "    bTtl", schedule.line33b_c),
        computed(41, 18, "", schedule.line33b_e),
        computed(1, 19, "  34 Add amounts col (d) and (f), line 33a................... 34.", schedule.line34),
        computed(1, 21, "  35 Add amounts col (c) and (e), line 33b................... 35(", schedule.line35),
        note(78, 21, ")"),
        computed(1, 23, "  36 Add lines 34 and 35. Total estate/trust income or loss.. 36.", schedule.line36),
    });
    return page;
}

Page remic_and_summary(ScheduleERecord& schedule) {
    return {
        note(1, 1, "  PART IV - INCOME OR LOSS FROM REMICs                    Income     Income"),
        note(1, 2, "  37   (a) Name               (b) EmplID (c)ScQ,ln2c (d)ScQ,ln1b (e)ScQ,ln3b"),
        text(1, 4, "      ", schedule.remic_name),
        text(30, 4, "", schedule.remic_id),
        amount(42, 4, "", schedule.remic_excess_inclusion),
        amount(54, 4, "", schedule.remic_taxable_income),
        amount(66, 4, "", schedule.remic_income),
        computed(1, 6, "  38 Add col(d)and(e). Include ln 40.....REMIC Income or loss 38.", schedule.line38),
        note(1, 10, "  PART V - SUMMARY"),
        amount(1, 12, "  39 From Form 4835, enter net farm rental income or loss.....39.", schedule.farm_rental),
        computed(1, 14, "  40 Combine lines 26,31,36,38,and 39.. TOTAL INCOME OR LOSS..40.", schedule.line40),
        note(1, 15, "     (To 1040,line 18)"),
        amount(1, 16, "  41 Gross farming and fishing income from PtII,III,&ln 39... 41.", schedule.farming_fishing_income),
    };
}

// clang-format on

}  // namespace

// The order of this list is the order of the pages on the screen, since the page loop uses the
// cursor's page number as the subscript. The first one is page 0.
Pages schedule_e_pages(ScheduleERecord& schedule) {
    return {properties(schedule),         rents_and_expenses(schedule), more_expenses(schedule),
            rental_totals(schedule),      partnerships(schedule),       partnership_amounts(schedule),
            estates_and_trusts(schedule), remic_and_summary(schedule)};
}

}  // namespace suppedit
