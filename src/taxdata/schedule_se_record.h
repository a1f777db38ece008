// The Schedule SE record, self-employment tax. Section A is the short schedule, Section B the long one.
// Its 427 bytes are a file format: add, remove or reorder nothing.
#pragma once

#include "taxdata/record.h"

namespace taxdata {

struct ScheduleSERecord {
    Text<37> name;          // name of the person with self-employment income
    Ssn ssn;                // that person's SSN
    Text<2> minister_4361;  // Section B line A, a check box
    Slot<22> reserved1;
    Amount farm_optional_block;     // anything but 0 turns the farm optional method off
    Amount nonfarm_optional_block;  // anything but 0 turns the nonfarm optional method off
    Amount church_income;           // Section B line 5a church employee income
    Amount gross_farm_income;       // Part II gross farm income
    Amount gross_nonfarm_income;    // Part II gross nonfarm income
    Amount ss_tips;                 // Section B line 8b unreported tips subject to social security tax
    Amount medicare_tips;           // Section B line 12b unreported tips subject to Medicare tax
    Amount short_farm_profit;       // Section A line 1 net farm profit or loss
    Amount short_nonfarm_profit;    // Section A line 2 net nonfarm profit or loss
    Amount ss_wages;                // Section B line 8a wages subject to social security tax
    Amount long_farm_profit;        // Section B line 1 net farm profit or loss
    Amount long_nonfarm_profit;     // Section B line 2 net nonfarm profit or loss
    Amount medicare_wages;          // Section B line 12a wages subject to Medicare tax
    Amount short_se_tax;            // Section A line 5 self-employment tax
    Amount long_se_tax;             // Section B line 15 self-employment tax
    Amount short_line3;             // Section A line 3
    Amount long_line3;              // Section B
    Amount line4b;                  // Section B (optional methods)
    Amount line4a;                  // Section B
    Amount line5b;                  // Section B
    Amount short_line4;             // Section A line 4
    Amount line6;                   // Section B
    Amount line4c;                  // Section B
    Amount line8c;                  // Section B
    Amount line9;                   // Section B
    Amount line12c;                 // Section B
    Amount line13;                  // Section B
    Amount line10;                  // Section B
    Amount line14;                  // Section B
    Amount line17;                  // Part II (farm optional method)
    Amount line18;                  // Part II
    Amount line19;                  // Part II (nonfarm optional method)
};

}  // namespace taxdata
