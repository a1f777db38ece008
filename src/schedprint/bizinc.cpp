// Schedule C, profit or loss from business.
#include "printer/layout.h"
#include "schedprint/frame.h"
#include "schedprint/schedprint.h"

namespace schedprint {
namespace {

using namespace printer::layout;
using taxdata::ScheduleCRecord;

// The rows of Part V are double-spaced.
Layout other_expense_rows(ScheduleCRecord& schedule) {
    // The blank line goes ahead of a row rather than after it, and row 0 has none, so three rows
    // take five lines and the list does not end in a blank one. The amounts set the number of
    // rows, and the descriptions are read at the same index, so that array must be at least as
    // long. Rows are not skipped here when they are empty. The lambda has to name Layout as its
    // result, because a type cannot be deduced from a braced list.
    return rows(schedule.other_expense.size(), [&](std::size_t row) -> Layout {
        return {
            when(row > 0, blank_line()),
            line("    ", field(schedule.other_expense_desc[row]), "    ", field(schedule.other_expense[row])),
        };
    });
}

// clang-format off
Layout page_1(ScheduleCRecord& schedule) {
    return {
        line(bold("    SCHEDULE C     PROFIT (OR LOSS) FROM BUSINESS OR PROFESSION      1993 * 09")),
        line("    (FORM 1040)                (SOLE PROPRIETORSHIP)        OMB NO.  1545-0074"),
        line("    Name of proprietor", field(schedule.owner_first_name), " ", field(schedule.owner_last_name), "    SSN ", field(schedule.owner_ssn)),
        line("    =========================================================================="),
        line("    A.  Main Business Activity: ", field(schedule.business_activity), " B. Business Code : ", field(schedule.business_code)),
        line("    C.  Business Name   : ", field(schedule.business_name), " D. Employer ID No: ", field(schedule.employer_id)),
        line("    E.  Business Address:   ", field(schedule.business_address)),
        line("    F.  Accounting Method:(1) ", field(schedule.method_cash), " Cash  (2) ", field(schedule.method_accrual), " Accrual  (3) ", field(schedule.method_other), " Other(specify) "),
        line("    G.  Method(s) Used to Value Closing Inventory:   (1)Cost ", field(schedule.inventory_cost), "  (2)LCM ", field(schedule.inventory_lcm)),
        line("        (3)Other ", field(schedule.method_other), "  (attach explanation) (4)Does not apply ", field(schedule.inventory_not_apply), "        YES    NO"),
        line("    H.  Was there any major change in the method of valuation?     [ ", field(schedule.valuation_change_yes), " ] [ ", field(schedule.valuation_change_no), " ]"),
        line("    I.  Did you materially participate in business operation?      [ ", field(schedule.participated_yes), " ] [ ", field(schedule.participated_no), " ]"),
        line("    J.  Was this business in operation at the end of 1993?         [ ", field(schedule.in_operation_yes), " ] [ ", field(schedule.in_operation_no), " ]"),
        line("    K.  How many months was this business in operation during 1993?  [ ", field(schedule.months_in_operation), " ]"),
        line("    L.  If this is the first Sch C filed for this business,check here [ ", field(schedule.first_schedule_c), " ]"),
        line("    =========================================================================="),
        line(bold("    PART I   INCOME")),
        line("    1  Gross receipts or sales.................... 1. ", field(schedule.gross_receipts)),
        line("       If this is earnings you received as statutory "),
        line("       employee, see instructions and check here[ ", field(schedule.statutory_employee), " ] "),
        line("    2  Returns and allowances .................... 2. ", field(schedule.returns_allowances)),
        line("    3  Subtract line 2 from line 1.............................. 3. ", field(schedule.net_receipts)),
        line("    4  Cost of goods sold and/or operations (from line 40,p2)... 4. ", field(schedule.cost_of_goods_sold)),
        line("    5  GROSS PROFIT (Line 4 from line 3)........................ 5. ", field(schedule.gross_profit)),
        line("    6  Other income (See instructions).......................... 6. ", field(schedule.other_income)),
        line("    7  GROSS INCOME (Add lines 5 and 6)......................... 7. ", field(schedule.gross_income)),
        line("    =========================================================================="),
        line(bold("    PART II  EXPENSES")),
        line("     8 Advertising.......... ", field(schedule.advertising), " | 19 Pension/profit sharing ", field(schedule.pension_plans)),
        line("     9 Bad Debts............ ", field(schedule.bad_debts), " | 20 Rent or Lease:"),
        line("       (From sales/services)            |  a Machinery & Equipment  ", field(schedule.rent_machinery)),
        line("    10 Car and truck expenses           |  b Other Business Propty  ", field(schedule.rent_other_property)),
        line("       (See page C-3         ", field(schedule.car_truck), " | 21 Repairs & maintenance. ", field(schedule.repairs)),
        line("    11 Commissions & Fees... ", field(schedule.commissions), " | 22 Supplies (Not Pt III). ", field(schedule.supplies)),
        line("    12 Depletion............ ", field(schedule.depletion), " | 23 Taxes & licenses...... ", field(schedule.taxes_licenses)),
        line("    13 Depreciation/Sect179  ", field(schedule.depreciation_179), " | 24 Travel,meals,entrtnmnt "),
        line("       (Not included Prt III)           |   a Travel............... ", field(schedule.travel)),
        line("        See page C-3                    |   b Meals and"),
        line("    14 Employee Bnft Program ", field(schedule.employee_benefits), " |     Entertnment", field(schedule.meals_entertainment)),
        line("       (Other than line 19)             |   c Enter 20%"),
        line("    15 Insurance(not health) ", field(schedule.insurance), " |     24b subj."),
        line("    16 Interest                         |     to limit   ", field(schedule.meals_disallowed)),
        line("     a Mortgage (banks, etc) ", field(schedule.mortgage_interest), " |   d Line 24c from 24b.... ", field(schedule.meals_deductible)),
        line("     b Other ............... ", field(schedule.other_interest), " | 25 Utilities............. ", field(schedule.utilities)),
        line("    17 Legal/prof'l services ", field(schedule.legal_professional), " | 26 Wages(less job credit) ", field(schedule.wages)),
        line("    18 Office Expense....... ", field(schedule.office_expense), " | 27  Other expenses, ln 46 ", field(schedule.other_expenses_total)),
        line("    =========================================================================="),
        line("    28 Add columns 8 through 27b............................... 28. ", field(schedule.total_expenses)),
        line("    29 Tentative profit or (loss)Line 28 from line 7........... 29. ", field(schedule.tentative_profit)),
        line("    30 Expenses for business use of home(attach Form 8829)..... 30. ", field(schedule.home_office)),
        line("    31 Line 30 from line 29. NET PROFIT OR (LOSS).............. 31. ", field(schedule.net_profit)),
        line("    If a profit, enter on 1040,ln 12, and Sch SE,ln 2. If a loss, go to ln 32."),
        line("    32 If loss, check box that describes your investment in this activity:"),
        line("       If 32a, enter on 1040 & Sch SE    32a[ ", field(schedule.all_at_risk), " ] All investment is at risk. "),
        line("       If 32b, you MUST attach F 6198    32b[ ", field(schedule.some_not_at_risk), " ] Some investment not at risk. "),
        line("    =========================================================================="),
        line("    SCHEDULE C CONTINUED                                                PAGE 1"),
        line("            FOR PAPERWORK REDUCTION ACT NOTICE, SEE FORM 1040 INSTRUCTIONS"),
        send(kFormFeed),
    };
}

Layout page_2(ScheduleCRecord& schedule) {
    return {
        line(bold("    SCHEDULE C CONTINUED   PG 2                                   1993  *  09")),
        line("    (FORM 1040)"),
        line("    Name as on 1040 ", field(schedule.owner_first_name), " ", field(schedule.owner_last_name), "     SSN ", field(schedule.owner_ssn)),
        blank_line(),
        line(bold("    PART III COST OF GOODS SOLD")),
        line("    33  Inventory at beginning of year (Explain if different)..33. ", field(schedule.inventory_begin)),
        line("    34  Purchases less cost of items withdrawn personal use... 34. ", field(schedule.purchases)),
        line("    35  Cost of labor (Do not include salary paid to yourself) 35. ", field(schedule.labor)),
        line("    36  Materials and supplies................................ 36. ", field(schedule.materials)),
        line("    37  Other costs........................................... 37. ", field(schedule.other_costs)),
        line("    38  Add lines 33 through 37............................... 38. ", field(schedule.cogs_subtotal)),
        line("    39  Inventory at end of year.............................. 39. ", field(schedule.inventory_end)),
        line("    40  COST OF GOODS SOLD.  Line 39 from line 38. To p1,ln4.. 40. ", field(schedule.cost_of_goods_sold)),
        line("    ========================================================================="),
        blank_line(),
        send(kBoldOn),
        line("    Part IV  INFORMATION ON YOUR VEHICLE.  Complete ONLY if claiming car or"),
        line("             truck expense and are not required to file 4562 this business."),
        send(kBoldOff),
        line("    -------------------------------------------------------------------------"),
        line("    41  When did you place vehicle in service for business purposes? ", field(schedule.vehicle_in_service)),
        blank_line(),
        line("    42  Of the total number of miles you drove your vehicle during 1993, enter"),
        line("        the number of miles you used your vehicle for:"),
        line("        a  Business ", field(schedule.miles_business), "  b  Commuting ", field(schedule.miles_commuting), "   c  Other ", field(schedule.miles_other)),
        blank_line(),
        line("    43  Another vehicle available for personal use?  [ ", field(schedule.other_vehicle_yes), " ] Yes  [ ", field(schedule.other_vehicle_no), " ] No"),
        line("    44  Was vehicle available during off-duty hours? [ ", field(schedule.off_duty_use_yes), " ] Yes  [ ", field(schedule.off_duty_use_no), " ] No"),
        line("    45a Do you have evidence to support deduction?   [ ", field(schedule.evidence_yes), " ] Yes  [ ", field(schedule.evidence_no), " ] No"),
        line(R"(      b If "Yes", is the evidence written?           [ )", field(schedule.evidence_written_yes), " ] Yes  [ ", field(schedule.evidence_written_no), " ] No"),
        line("    ========================================================================="),
        blank_line(),
        bold_line("    Part V OTHER EXPENSES.  Business expenses not included lines 8-26 or 30."),
        other_expense_rows(schedule),
        send(kFormFeed),
    };
}
// clang-format on

void print_schedule_c(Printer& printer, ScheduleCRecord& schedule) {
    // The carriage return comes first, so that the first line starts at the left margin. The
    // elements of a braced list are evaluated from left to right, and the list is complete before
    // print is entered, so both page functions have returned by the time print starts. What they
    // hand over must therefore not refer to their local variables; the schedule itself belongs to
    // the caller and outlives the call. The record is taken by plain reference, not const, since
    // formatting a field may clean its text.
    print(printer, {send(kCarriageReturn), page_1(schedule), page_2(schedule)});
}

}  // namespace

// Runs the Schedule C program from start to end. The frame opens the console, asks whether lister
// has selected the form, reads the print file and takes the record out of it, and gets the printer
// ready last, so that a run with nothing to print does not trouble the user about the printer. The
// result is 0 on all of these paths, so the caller cannot tell from it whether a page was printed.
int run_bizinc(platform::Machine& machine) {
    // The three arguments after the machine must name the same schedule. The compiler checks two
    // of them against each other: the member pointer and the print function both fix the type
    // Schedule, so a Schedule D block with print_schedule_c does not compile. The flag is a plain
    // value and is not checked; with the flag of another form, this program would print or stay
    // silent according to that form's selection.
    return load_and_print_schedule(machine, taxdata::FormFlag::schedule_c, &taxdata::ReturnFile::schedule_c,
                                   print_schedule_c);
}

}  // namespace schedprint
