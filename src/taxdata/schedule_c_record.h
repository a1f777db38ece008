// The Schedule C record, profit or loss from business.
// Its 1,456 bytes are a file format: add, remove or reorder nothing.
#pragma once

#include "taxdata/record.h"

namespace taxdata {

struct ScheduleCRecord {
    // Entries
    Text<15> business_activity;                   // line A
    Text<4> business_code;                        // line B
    Text<21> business_name;                       // line C
    Text<11> employer_id;                         // line D
    Text<50> business_address;                    // line E
    std::array<Text<59>, 10> other_expense_desc;  // Part V
    Text<18> owner_first_name;
    Text<18> owner_last_name;
    Ssn owner_ssn;
    Date vehicle_in_service;        // line 41
    CheckBox method_cash;           // line F (1)
    CheckBox method_accrual;        // line F (2)
    CheckBox method_other;          // both line F (3) and line G (3)
    CheckBox inventory_cost;        // line G (1)
    CheckBox inventory_lcm;         // line G (2), lower of cost or market
    CheckBox in_operation_yes;      // line J
    CheckBox in_operation_no;       // line J
    Text<2> months_in_operation;    // line K
    CheckBox inventory_not_apply;   // line G (4)
    CheckBox valuation_change_yes;  // line H
    CheckBox valuation_change_no;   // line H
    CheckBox participated_yes;      // line I
    CheckBox participated_no;       // line I
    CheckBox first_schedule_c;      // line L
    Slot<2> reserved1;
    CheckBox all_at_risk;           // line 32a
    CheckBox some_not_at_risk;      // line 32b
    CheckBox statutory_employee;    // line 1
    CheckBox other_vehicle_yes;     // line 43
    CheckBox other_vehicle_no;      // line 43
    CheckBox off_duty_use_yes;      // line 44
    CheckBox off_duty_use_no;       // line 44
    CheckBox evidence_yes;          // line 45a
    CheckBox evidence_no;           // line 45a
    CheckBox evidence_written_yes;  // line 45b
    CheckBox evidence_written_no;   // line 45b
    Amount gross_receipts;          // line 1
    Amount returns_allowances;      // line 2
    Amount other_income;            // line 6
    Amount advertising;             // line 8
    Amount repairs;                 // line 21
    Amount bad_debts;               // line 9
    Amount supplies;                // line 22
    Amount taxes_licenses;          // line 23
    Amount car_truck;               // line 10
    Amount commissions;             // line 11
    Amount travel;                  // line 24a
    Amount depletion;               // line 12
    Amount depreciation_179;        // line 13
    Amount meals_entertainment;     // line 24b
    Amount employee_benefits;       // line 14
    Amount insurance;               // line 15
    Amount utilities;               // line 25
    Amount mortgage_interest;       // line 16a
    Amount wages;                   // line 26
    Amount other_interest;          // line 16b
    Slot<11> reserved2;
    Amount pension_plans;                  // line 19
    Amount legal_professional;             // line 17
    Amount office_expense;                 // line 18
    std::array<Amount, 10> other_expense;  // Part V
    Amount rent_machinery;                 // line 20a
    Amount rent_other_property;            // line 20b
    Amount home_office;                    // line 30
    Amount inventory_begin;                // line 33
    Amount purchases;                      // line 34
    Amount labor;                          // line 35
    Amount materials;                      // line 36
    Amount other_costs;                    // line 37
    Amount inventory_end;                  // line 39
    Amount miles_business;                 // line 42a
    Amount miles_commuting;                // line 42b
    Amount miles_other;                    // line 42c

    // Computed lines
    Amount cogs_subtotal;               // line 38, the sum of lines 33 to 37
    Amount cost_of_goods_sold;          // lines 40 and 4
    Amount net_receipts;                // line 3
    Amount gross_profit;                // line 5
    Amount gross_income;                // line 7
    Amount meals_disallowed;            // line 24c, 20% of line 24b
    Amount meals_deductible;            // line 24d
    Amount other_expenses_total;        // line 27, from Part V
    Amount total_expenses;              // line 28
    Amount tentative_profit;            // line 29
    Amount net_profit;                  // line 31
    Amount expenses_less_depreciation;  // line 28 less lines 12 and 13, not below 0
};

}  // namespace taxdata
