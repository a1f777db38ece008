// Schedule C.

#include "filer/pages/pages.h"

namespace filer {
namespace {

using namespace entry;
using namespace entry::table;
using taxdata::ScheduleCRecord;

// clang-format off

Page business(ScheduleCRecord& schedule) {
    // The owner's name and SSN are the same fields that head the last page, so a change on one
    // page shows on the other. In the Yes/No rows the brackets are split among three entries. Line
    // H's label ends with "[" at column 65, " ] [" starts at 68 and " ]" at 74, which leaves two
    // columns for each box. A label that grows by one character has to lose a dot.
    return {
        note(1, 1, " SCHEDULE C     PROFIT (OR LOSS) FROM BUSINESS OR PROFESSION      1993 * 09"),
        note(1, 2, " (FORM 1040)                (SOLE PROPRIETORSHIP)        OMB NO.  1545-0074"),
        text(1, 3, " Name on 1040", schedule.owner_first_name),
        text(34, 3, "", schedule.owner_last_name),
        text(59, 3, "SSN", schedule.owner_ssn),
        text(1, 5, " A.  Main Business Activity:", schedule.business_activity),
        text(46, 5, "B. Business Code(*)", schedule.business_code),
        text(1, 7, " C.  Business Name :", schedule.business_name),
        text(43, 7, "D. Employer ID No:", schedule.employer_id),
        note(1, 8, "    (If no separate business name, leave blank"),
        text(1, 9, " E.  Business Address:", schedule.business_address),
        check_box(1, 11, " F.  Accounting Meth : (1)", schedule.method_cash),
        check_box(30, 11, "Cash  (2)", schedule.method_accrual),
        check_box(42, 11, "Accrual  (3)", schedule.method_other),
        note(57, 11, "Other(specify)"),
        check_box(1, 13, " G.  Method(s) Used to Value Closing Inventory:   (1)Cost", schedule.inventory_cost),
        check_box(62, 13, "(2)LCM", schedule.inventory_lcm),
        check_box(1, 14, "     (3)Other", schedule.method_other),
        check_box(18, 14, "(attach explanation) (4)Does not apply", schedule.inventory_not_apply),
        note(65, 14, "YES"),
        note(71, 14, "NO"),
        check_box(1, 15, " H.  Was there any major change in the method of valuation?.... [", schedule.valuation_change_yes),
        check_box(68, 15, " ] [", schedule.valuation_change_no),
        note(74, 15, " ]"),
        check_box(1, 17, " I.  Did you materially participate in business operation?..... [", schedule.participated_yes),
        check_box(68, 17, " ] [", schedule.participated_no),
        note(74, 17, " ]"),
        check_box(1, 19, " J.  Was this business in operation at the end of 1993?........ [", schedule.in_operation_yes),
        check_box(68, 19, " ] [", schedule.in_operation_no),
        note(74, 19, " ]"),
        text(1, 21, " K.  How many months was this business in operation in 1993?... [", schedule.months_in_operation),
        note(69, 21, " ]"),
        check_box(1, 23, " L.  If this is the first Sch C filed for this business,check here [", schedule.first_schedule_c),
        note(71, 23, " ]"),
    };
}

// The Form 1040 file has an `income` too. Both are in unnamed namespaces, so each is private to
// its own file and they don't clash.
Page income(ScheduleCRecord& schedule) {
    return {
        note(1, 4, " PART I   INCOME"),
        amount(1, 6, " 1  Gross receipts or sales..................... 1.", schedule.gross_receipts),
        note(1, 7, "    If this is earnings you received as statutory"),
        check_box(1, 8, "    employee, see instructions and check here[", schedule.statutory_employee),
        note(49, 8, " ]"),
        amount(1, 10, " 2  Returns and allowances ..................... 2.", schedule.returns_allowances),
        computed(1, 12, " 3  Subtract line 2 from line 1............................... 3.", schedule.net_receipts),
        computed(1, 14, " 4  Cost of goods sold and/or operations (from line 40,p2).... 4.", schedule.cost_of_goods_sold),
        computed(1, 16, " 5  GROSS PROFIT (Line 4 from line 3)......................... 5.", schedule.gross_profit),
        amount(1, 18, " 6  Other income (See instructions)........................... 6.", schedule.other_income),
        computed(1, 20, " 7  GROSS INCOME (Add lines 5 and 6).......................... 7.", schedule.gross_income),
    };
}

Page expenses(ScheduleCRecord& schedule) {
    return {
        note(1, 1, " PART II  EXPENSES"),
        amount(1, 2, "  8 Advertising..........", schedule.advertising),
        amount(1, 4, "  9 Bad Debts............", schedule.bad_debts),
        note(1, 5, "    (From sales/services)"),
        amount(1, 8, " 10 Car & Trk Expenses...", schedule.car_truck),
        note(1, 9, "    (info 4562 or PRT IV)"),
        amount(1, 10, " 11 Commissions & Fees...", schedule.commissions),
        amount(1, 12, " 12 Depletion............", schedule.depletion),
        amount(1, 14, " 13 Depreciation/Sect179 ", schedule.depreciation_179),
        spare(1, 15),
        amount(1, 17, " 14 Employee Bnft Program", schedule.employee_benefits),
        note(1, 19, "    (Other than line 19)             |"),
        amount(1, 22, " 15 Insurance(not health)", schedule.insurance),
        amount(1, 24, "16a Mortgage Interest....", schedule.mortgage_interest),
        amount(38, 2, "| 19 Pension/profit sharng....", schedule.pension_plans),
        note(38, 3, "| 20 Rent or Lease:"),
        amount(38, 4, "|  a Machinery & Equipment....", schedule.rent_machinery),
        amount(38, 5, "|  b Other Business Property..", schedule.rent_other_property),
        amount(38, 6, "| 21 Repairs & maintenance....", schedule.repairs),
        note(38, 7, "|"),
        amount(38, 8, "| 22 Supplies (Not Pt III)....", schedule.supplies),
        note(38, 9, "|"),
        amount(38, 10, "| 23 Taxes & licenses.........", schedule.taxes_licenses),
        note(38, 11, "|"),
        note(38, 12, "| 24 Travel,meals,&entrtainmnt"),
        note(38, 13, "|"),
        amount(38, 14, "|   a Travel..................", schedule.travel),
        note(38, 15, "|"),
        note(38, 16, "|   b Meals and"),
        note(38, 17, "|"),
        amount(38, 18, "|     Entertainment", schedule.meals_entertainment),
        note(38, 19, "|"),
        computed(38, 20, "|   c .20 of Ln 24b", schedule.meals_disallowed),
        note(38, 21, "|"),
        computed(38, 22, "|   d Line 24c from 24b.......", schedule.meals_deductible),
        note(38, 23, "|"),
        note(38, 24, "|"),
    };
}

// The top three rows finish the two columns of the page before. The free list of other expenses
// and the schedule's bottom line follow.
Page more_expenses_and_profit(ScheduleCRecord& schedule) {
    // The fixed entries at the top are seven, and each other expense adds two more, so the length
    // of that list decides where the totals and the at-risk boxes stand in the table.
    Page page{
        amount(1, 1, "16b Other Interest paid..", schedule.other_interest),
        amount(1, 2, " 17 Legal/prof'l services", schedule.legal_professional),
        amount(1, 3, " 18 Office Expense.......", schedule.office_expense),
        amount(38, 1, "| 25 Utilities................", schedule.utilities),
        note(38, 2, "|"),
        amount(38, 3, "| 26 Wages (less jobs credit).", schedule.wages),
        note(1, 5, " List Type and amount of other expenses. This is line 46 on Sch C."),
    };
    for (int i = 0; i < std::ssize(schedule.other_expense); ++i) {
        add(page, {
            text(1, 6 + i, "", schedule.other_expense_desc[i]),
            amount(65, 6 + i, " ", schedule.other_expense[i]),
        });
    }
    add(page, {
        computed(38, 16, "| 27 Total other expenses...", schedule.other_expenses_total),
        computed(1, 17, " 28 Add columns 8 through 27b................................ 28.", schedule.total_expenses),
        computed(1, 18, " 29 Tentative profit or (loss)Line 28 from line 7............ 29.", schedule.tentative_profit),
        amount(1, 19, " 30 Expenses for business use of home........................ 30.", schedule.home_office),
        spare(1, 20),
        computed(1, 21, " 31 Line 30 from line 29. NET PROFIT OR (LOSS)............... 31.", schedule.net_profit),
        note(1, 22, " 32 If loss, check box that describes your investment in this activity:"),
        check_box(1, 23, "    If 32a, enter on 1040 & Sch SE    32a[", schedule.all_at_risk),
        note(45, 23, " ]All investment is at risk."),
        check_box(1, 24, "    If 32b, you MUST attach F 6198    32b[", schedule.some_not_at_risk),
        note(45, 24, " ] Some investment not at risk."),
    });
    return page;
}

Page goods_sold_and_vehicle(ScheduleCRecord& schedule) {
    return {
        text(1, 1, " Name as on 1040 ", schedule.owner_first_name),
        text(36, 1, "", schedule.owner_last_name),
        text(59, 1, "SSN", schedule.owner_ssn),
        note(1, 3, " PART III COST OF GOODS SOLD"),
        amount(1, 4, " 33  Inventory at beginning of year (Explain if different)..33.", schedule.inventory_begin),
        amount(1, 5, " 34  Purchases less cost of items withdrawn for personal use34.", schedule.purchases),
        amount(1, 6, " 35  Cost of labor (Do not include salary paid to yourself).35.", schedule.labor),
        amount(1, 7, " 36  Materials and supplies.................................36.", schedule.materials),
        amount(1, 8, " 37  Other costs............................................37.", schedule.other_costs),
        computed(1, 9, " 38  Add lines 33 through 37................................38.", schedule.cogs_subtotal),
        amount(1, 10, " 39  Inventory at end of year...............................39.", schedule.inventory_end),
        computed(1, 11, " 40  COST OF GOODS SOLD.  Line 39 from line 38. To p1,ln4...40.", schedule.cost_of_goods_sold),
        note(1, 13, " PART IV INFORMATION ON YOUR VEHICLE.  Complete this part ONLY if you are"),
        note(1, 14, " claiming car or truck expenses on line 10 and aren't required to file 4562."),
        date(1, 15, " 41  Date you placed vehicle in service for business purposes", schedule.vehicle_in_service),
        note(1, 16, " 42  Of the total miles you drove vehicle during 93, enter miles used for:"),
        amount(1, 17, "     a Business", schedule.miles_business),
        amount(31, 17, "b Commuting", schedule.miles_commuting),
        amount(57, 17, "c Other", schedule.miles_other),
        note(1, 18, " 43  Do you (or your spouse) have another vehicle available for personal use?"),
        check_box(1, 19, "     Yes [", schedule.other_vehicle_yes),
        check_box(14, 19, "] No [", schedule.other_vehicle_no),
        note(23, 19, "]"),
        note(1, 20, " 44  Was your vehicle available for use during off-duty hours?"),
        check_box(1, 21, "     Yes [", schedule.off_duty_use_yes),
        check_box(14, 21, "] No [", schedule.off_duty_use_no),
        note(23, 21, "]"),
        check_box(1, 22, " 45a Do you have evidence to support your deduction?...... Yes [", schedule.evidence_yes),
        check_box(68, 22, "] No [", schedule.evidence_no),
        note(77, 22, "]"),
        check_box(1, 23, "   b If \"Yes\", is the evidence written?................... Yes [", schedule.evidence_written_yes),
        check_box(68, 23, "] No [", schedule.evidence_written_no),
        note(77, 23, "]"),
    };
}

// clang-format on

}  // namespace

Pages schedule_c_pages(ScheduleCRecord& schedule) {
    return {business(schedule), income(schedule), expenses(schedule), more_expenses_and_profit(schedule),
            goods_sold_and_vehicle(schedule)};
}

}  // namespace filer
