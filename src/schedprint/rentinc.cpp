// Schedule E, supplemental income and loss.
#include "printer/layout.h"
#include "schedprint/frame.h"
#include "schedprint/schedprint.h"

namespace schedprint {
namespace {

using namespace printer::layout;
using taxdata::kProperties;
using taxdata::ScheduleERecord;

// Properties, partnerships and estates go by the letters A, B, C and so on.
std::string letter(std::size_t row) {
    // The braces make a string of one character: row 0 gives A and row 2 gives C. Row 26 would run
    // past Z, so a list may have at most 26 rows.
    return {static_cast<char>('A' + row)};
}

// Sets the amounts of properties A, B and C side by side. With ten-column amounts and one blank
// between them the columns start 11 apart, which is the distance between the letters in the income
// heading. The three places are written out, so a change to kProperties would not add a column
// here.
Pieces columns(taxdata::PerProperty<taxdata::Amount>& amounts) {
    return {field(amounts[0]), " ", field(amounts[1]), " ", field(amounts[2])};
}

// The letter printed here is the key to the rest of the page: the personal use rows repeat it, and
// columns sets the amounts in the same order. The three therefore have to use the same index for
// the same property.
Layout property_rows(ScheduleERecord& schedule) {
    return rows(kProperties, [&](std::size_t row) {
        return line("     ", letter(row), "  ", field(schedule.property_desc[row]));
    });
}

Layout personal_use_rows(ScheduleERecord& schedule) {
    // YES and NO come from two arrays read at the same row. Neither is derived from the other, so
    // a property with both blank prints two empty boxes.
    return rows(kProperties, [&](std::size_t row) {
        return line("                                                    ", letter(row), "  YES [",
                    field(schedule.personal_use_yes[row]), "]   NO [", field(schedule.personal_use_no[row]),
                    "]");
    });
}

Layout other_expense_rows(ScheduleERecord& schedule) {
    return rows(schedule.other_expense_desc.size(), [&](std::size_t row) {
        return line("     ", field(schedule.other_expense_desc[row]), "     ",
                    columns(schedule.other_expense_amounts[row]));
    });
}

// Prints columns (a) to (f) of the partnerships. The amounts of the same firms stand in a second
// table further down, where just the letter tells which firm a row belongs to.
Layout partnership_rows(ScheduleERecord& schedule) {
    return rows(schedule.partnerships.size(), [&](std::size_t row) {
        taxdata::Partnership& firm = schedule.partnerships[row];
        return line("  ", letter(row), " ", field(firm.name), "    ", field(firm.kind), "        ",
                    field(firm.foreign), "      ", field(firm.employer_id), "     ", field(firm.all_at_risk),
                    "     ", field(firm.some_not_at_risk));
    });
}

Layout partnership_amount_rows(ScheduleERecord& schedule) {
    return rows(schedule.partnership_amounts.size(), [&](std::size_t row) {
        // The amounts are in an array of their own, and place 0 there must belong to the firm in
        // place 0 of partnerships, or letter A would stand for two different firms.
        taxdata::PartnershipAmounts& amounts = schedule.partnership_amounts[row];
        // The order is that of columns (g) to (k): the two passive amounts, then the nonpassive
        // loss, the section 179 deduction and the nonpassive income.
        return line("  ", letter(row), "      ", field(amounts.passive_loss), "    ",
                    field(amounts.passive_income), "     ", field(amounts.nonpassive_loss), "     ",
                    field(amounts.sect179), "   ", field(amounts.nonpassive_income));
    });
}

Layout estate_rows(ScheduleERecord& schedule) {
    return rows(schedule.estates.size(), [&](std::size_t row) {
        taxdata::Estate& estate = schedule.estates[row];
        // The name is given a width of 49 here. With the letter and the blanks that makes 2 + 1 +
        // 4 + 49 + 9 = 65, so the employer number starts in column 66.
        return line("  ", letter(row), "    ", field(estate.name, 49), "         ",
                    field(estate.employer_id));
    });
}

// Follows estate_rows as partnership_amount_rows follows partnership_rows, with the letter as the
// link between the tables. Estates have no section 179 column, so there are four amounts, for
// columns (c) to (f), and wider gaps between them.
Layout estate_amount_rows(ScheduleERecord& schedule) {
    return rows(schedule.estate_amounts.size(), [&](std::size_t row) {
        taxdata::EstateAmounts& amounts = schedule.estate_amounts[row];
        return line("  ", letter(row), "      ", field(amounts.passive_loss), "    ",
                    field(amounts.passive_income), "        ", field(amounts.nonpassive_loss),
                    "               ", field(amounts.nonpassive_income));
    });
}

// clang-format off
Layout page_1(ScheduleERecord& schedule) {
    taxdata::PropertyLines& amounts = schedule.property_amounts;
    return {
        blank_lines(2),
        bold_line("  SCHEDULE E         SUPPLEMENTAL INCOME SCHEDULE                  1993 * 13"),
        line("  (FORM 1040)                                                  OMB 1545-0074"),
        line("  Name(s) as on 1040  ", field(schedule.name), "  SSN ", field(schedule.ssn)),
        line("  =========================================================================="),
        bold_line("  PART I - RENT & ROYALTY INCOME/LOSS"),
        line("  1. Kind and location of each  Rental Property:"),
        property_rows(schedule),
        line("  2. Was property used by you or your family  more than 14 days or 10%"),
        line("     of days rented?  Answer for each property:"),
        personal_use_rows(schedule),
        bold_line("  RENTAL AND ROYALTY INCOME        A          B          C          TOTALS"),
        line("  3  Rents received....... 3. ", columns(amounts.line(3)), "  3.", field(schedule.line3_total)),
        line("  4  Royalties received... 4. ", columns(amounts.line(4)), "  4.", field(schedule.line4_total)),
        bold_line("  RENTAL AND ROYALTY EXPENSES"),
        line("  5  Advertising.......... 5. ", columns(amounts.line(5))),
        line("  6  Auto and travel...... 6. ", columns(amounts.line(6))),
        line("  7  Cleaning & maintnance 7. ", columns(amounts.line(7))),
        line("  8  Commissions.......... 8. ", columns(amounts.line(8))),
        line("  9  Insurance............ 9. ", columns(amounts.line(9))),
        line("  10 Legal/professional.. 10. ", columns(amounts.line(10))),
        line("  11 Management fees..... 11. ", columns(amounts.line(11))),
        line("  12 Mortgage interest pd 12. ", columns(amounts.line(12)), " 12.", field(schedule.line12_total)),
        line("  13 Other interest...... 13. ", columns(amounts.line(13))),
        line("  14 Repairs............. 14. ", columns(amounts.line(14))),
        line("  15 Supplies............ 15. ", columns(amounts.line(15))),
        line("  16 Taxes............... 16. ", columns(amounts.line(16))),
        line("  17 Utilities........... 17. ", columns(amounts.line(17))),
        line("  18 Other (list)........"),
        other_expense_rows(schedule),
        blank_line(),
        line("  19 Add lines 5 thru 18  19. ", field(schedule.line19_a), " ", field(schedule.line19_b), " ", field(schedule.line19_c), " 19.", field(schedule.line19_total)),
        line("  20 Deprec/depletion exp 20. ", columns(schedule.depreciation), " 20.", field(schedule.line20_total)),
        line("  21 Total. Add 19 and 20 21. ", columns(schedule.line21)),
        line("  22 Income or Loss...... 22. ", columns(schedule.line22)),
        line("     (Ln3 or 4 minus ln21)"),
        line("  23 Dedctble rental loss 23.(", columns(schedule.deductible_rental_loss), ")"),
        line("     (Your loss may be limited.  See Form 8582)"),
        blank_line(),
        line("  24 Income. Add rental & royalty income from line 22........ 24. ", field(schedule.line24)),
        line("  25 Losses. Royalty losses line 22 + rental losses line 23.. 25.(", field(schedule.line25), ")"),
        line("  26 Combine amounts on lines 24 and 25.NET INCOME OR LOSS....26. ", field(schedule.line26)),
        blank_lines(7),
        line("  SCHEDULE E CONTINUED                                                PAGE 1"),
        line("      FOR PAPERWORK REDUCTION ACT NOTICE, SEE FORM 1040 INSTRUCTIONS"),
        send(kFormFeed),
    };
}

Layout page_2(ScheduleERecord& schedule) {
    // The number of lines depends on the partnerships and estates, which appear twice each, so one
    // more partnership makes the page two lines longer. The page closes with last_line and has no
    // form feed of its own; a new row belongs ahead of it.
    return {
        bold_line("  SCHEDULE E (CONT'D) PAGE 2                                       1993 * 13"),
        line("  (FORM 1040)"),
        line("  Name(s) as on 1040  ", field(schedule.name), " SSN ", field(schedule.ssn)),
        line("  =========================================================================="),
        blank_line(),
        bold_line("  PART II - INCOME OR LOSS FROM PARTNERSHIPS & S CORPORATIONS"),
        line("                                   PorS   Check if               At Risk?"),
        line("  27        (a) Name            (b)Code (c)Foreign (d)EmplyrID (e)All(f)Some"),
        partnership_rows(schedule),
        blank_line(),
        line("   ------Passive Activities------  ---------Nonpassive Activities-----------"),
        line("   (g)Form 8582loss (h)Sch K-1inc  (i)Sch K-1loss (j)Sec179ded (k)Sch K-1inc"),
        partnership_amount_rows(schedule),
        line("  28aTtls              ", field(schedule.line28a_h), "                                 ", field(schedule.line28a_k)),
        line("    bTtls", field(schedule.line28b_g), "                   ", field(schedule.line28b_i), "     ", field(schedule.line28b_j)),
        line("  29 Add amounts col (h) and (k), line 28a................... 29. ", field(schedule.line29)),
        line("  30 Add amounts col (g),(i),(j), line 28b................... 30.(", field(schedule.line30), ")"),
        line("  31 Add lines 29 and 30. Total partner/S corp income or loss.31. ", field(schedule.line31)),
        line("  =========================================================================="),
        blank_line(),
        bold_line("  PART III - INCOME OR LOSS FROM ESTATES AND TRUSTS"),
        line("  32         (a) Name                                        (b) Emp ID"),
        estate_rows(schedule),
        line("   ------Passive Activities------     ---------Nonpassive Activities--------"),
        line("   (c)Form 8582loss (d)Sch K-1inc     (e)Sch K-1loss           (f)Sch K-1inc"),
        estate_amount_rows(schedule),
        line("  33aTtls              ", field(schedule.line33a_d), "                                 ", field(schedule.line33a_f)),
        line("    bTtls", field(schedule.line33b_c), "                      ", field(schedule.line33b_e)),
        line("  34 Add amounts col (d) and (f), line 33a................... 34. ", field(schedule.line34)),
        line("  35 Add amounts col (c) and (e), line 33b................... 35.(", field(schedule.line35), ")"),
        line("  36 Add lines 34 and 35. Total estate/trust income or loss.. 36. ", field(schedule.line36)),
        line("  =========================================================================="),
        blank_line(),
        bold_line("  PART IV - INCOME OR LOSS FROM REMICs                    Income     Income"),
        line("  37   (a) Name               (b) EmplID (c)ScQ,ln2c (d)ScQ,ln1b (e)ScQ,ln3b"),
        line("       ", field(schedule.remic_name, 20), "   ", field(schedule.remic_id), " ", field(schedule.remic_excess_inclusion), "  ", field(schedule.remic_taxable_income), "  ", field(schedule.remic_income)),
        line("  38 Add col(d)and(e). Include ln 40.....REMIC Income or loss 38. ", field(schedule.line38)),
        line("  =========================================================================="),
        blank_line(),
        bold_line("  PART V - SUMMARY"),
        line("  39 From Form 4835, enter net farm rental income or loss.....39. ", field(schedule.farm_rental)),
        line("  40 Combine lines 26,31,36,38,and 39.. TOTAL INCOME OR LOSS..40. ", field(schedule.line40)),
        line("     (To 1040,line 18)"),
        last_line("  41 Gross farming and fishing income from PtII,III, ln 39... 41. ", field(schedule.farming_fishing_income)),
    };
}
// clang-format on

void print_schedule_e(Printer& printer, ScheduleERecord& schedule) {
    // page_1 must come first: its form feed is what starts the second page on a new sheet. The
    // front also brings its own two blank lines at the top, which count towards the length of that
    // sheet.
    print(printer, {page_1(schedule), page_2(schedule)});
}

}  // namespace

int run_rentinc(platform::Machine& machine) {
    // Schedule is deduced as ScheduleERecord from the block and the print function. The record
    // stays inside the file that the frame has read, and the frame keeps that file until the
    // printout returns, so the references held by the layout remain valid throughout.
    return load_and_print_schedule(machine, taxdata::FormFlag::schedule_e, &taxdata::ReturnFile::schedule_e,
                                   print_schedule_e);
}

}  // namespace schedprint
