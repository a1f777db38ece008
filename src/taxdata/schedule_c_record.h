// The Schedule C record, profit or loss from business.
// Its 1,456 bytes are a file format: add, remove or reorder nothing.
#pragma once

#include "taxdata/record.h"

namespace taxdata {

struct ScheduleCRecord {
    Text<15> business_activity;  // A principal business or profession
    Text<4> business_code;       // B principal business code
    Text<21> business_name;      // C business name
    Text<11> employer_id;        // D employer ID number
    Text<50> business_address;   // E business address
    std::array<Text<59>, 10> other_expense_desc;
    Text<18> owner_first_name;
    Text<18> owner_last_name;
    Ssn owner_ssn;
    Date vehicle_in_service;        // line 41 date the vehicle was placed in service
    CheckBox method_cash;           // F accounting method (1) cash
    CheckBox method_accrual;        // F (2) accrual
    CheckBox method_other;          // both F (3) and G (3), other method
    CheckBox inventory_cost;        // G closing inventory method (1) cost
    CheckBox inventory_lcm;         // G (2) lower of cost or market
    CheckBox in_operation_yes;      // J in operation at the end of 1993: yes
    CheckBox in_operation_no;       // J: no
    Text<2> months_in_operation;    // K months in operation in 1993 (2 digits)
    CheckBox inventory_not_apply;   // G (4) does not apply
    CheckBox valuation_change_yes;  // H change in the method of valuing inventory: yes
    CheckBox valuation_change_no;   // H: no
    CheckBox participated_yes;      // I materially participated: yes
    CheckBox participated_no;       // I: no
    CheckBox first_schedule_c;      // L first Schedule C filed for this business
    Slot<2> reserved1;
    CheckBox all_at_risk;           // 32a all investment is at risk
    CheckBox some_not_at_risk;      // 32b some investment is not at risk
    CheckBox statutory_employee;    // line 1 statutory employee box
    CheckBox other_vehicle_yes;     // line 43 another vehicle for personal use: yes
    CheckBox other_vehicle_no;      // line 43: no
    CheckBox off_duty_use_yes;      // line 44 vehicle available for use during off-duty hours: yes
    CheckBox off_duty_use_no;       // line 44: no
    CheckBox evidence_yes;          // line 45a evidence to support the deduction: yes
    CheckBox evidence_no;           // line 45a: no
    CheckBox evidence_written_yes;  // line 45b evidence is written: yes
    CheckBox evidence_written_no;   // line 45b: no
    Amount gross_receipts;          // line 1 gross receipts or sales
    Amount returns_allowances;      // line 2 returns and allowances
    Amount other_income;            // line 6
    Amount advertising;             // line 8
    Amount repairs;                 // line 21 repairs and maintenance
    Amount bad_debts;               // line 9
    Amount supplies;                // line 22
    Amount taxes_licenses;          // line 23 taxes and licenses
    Amount car_truck;               // line 10 car and truck expenses
    Amount commissions;             // line 11 commissions and fees
    Amount travel;                  // line 24a
    Amount depletion;               // line 12
    Amount depreciation_179;        // line 13 depreciation and section 179 expense
    Amount meals_entertainment;     // line 24b meals and entertainment
    Amount employee_benefits;       // line 14 employee benefit programs
    Amount insurance;               // line 15 insurance other than health
    Amount utilities;               // line 25
    Amount mortgage_interest;       // line 16a
    Amount wages;                   // line 26 wages less jobs credit
    Amount other_interest;          // line 16b
    Slot<11> reserved2;
    Amount pension_plans;                  // line 19 pension and profit-sharing plans
    Amount legal_professional;             // line 17 legal and professional services
    Amount office_expense;                 // line 18
    std::array<Amount, 10> other_expense;  // Part V amounts
    Amount rent_machinery;                 // line 20a rent of machinery and equipment
    Amount rent_other_property;            // line 20b rent of other business property
    Amount home_office;                    // line 30 expenses for business use of the home
    Amount inventory_begin;                // line 33 inventory at the beginning of the year
    Amount purchases;                      // line 34 purchases less items withdrawn for personal use
    Amount labor;                          // line 35 cost of labor
    Amount materials;                      // line 36 materials and supplies
    Amount other_costs;                    // line 37
    Amount inventory_end;                  // line 39 inventory at the end of the year
    Amount miles_business;                 // line 42a business miles
    Amount miles_commuting;                // line 42b commuting miles
    Amount miles_other;                    // line 42c other miles
    Amount cogs_subtotal;                  // line 38, lines 33 to 37
    Amount cost_of_goods_sold;             // line 40 cost of goods sold, also shown as line 4
    Amount net_receipts;                   // line 3
    Amount gross_profit;                   // line 5
    Amount gross_income;                   // line 7
    Amount meals_disallowed;               // line 24c, 20% of line 24b
    Amount meals_deductible;               // line 24d
    Amount other_expenses_total;           // line 27 other expenses (Part V total)
    Amount total_expenses;                 // line 28
    Amount tentative_profit;               // line 29 tentative profit or loss
    Amount net_profit;                     // line 31 net profit or loss
    Amount expenses_less_depreciation;     // line 28 less lines 12 and 13, not below 0
};

}  // namespace taxdata
