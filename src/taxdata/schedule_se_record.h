// The Schedule SE record, self-employment tax. Section A is the short schedule, Section B the long one.
// Its 427 bytes are a file format: add, remove or reorder nothing.
#pragma once

#include "taxdata/record.h"

namespace taxdata {

// A line is one of Section B unless its field begins with "short".
struct ScheduleSERecord {
    // Entries
    Text<37> name;  // of the person with self-employment income
    Ssn ssn;
    Text<2> minister_4361;  // line A, a check box
    Slot<22> reserved1;
    Amount farm_optional_block;     // anything but 0 turns the farm optional method off
    Amount nonfarm_optional_block;  // anything but 0 turns the nonfarm optional method off
    Amount church_income;           // line 5a
    Amount gross_farm_income;       // for the farm optional method
    Amount gross_nonfarm_income;    // for the nonfarm optional method
    Amount ss_tips;                 // line 8b
    Amount medicare_tips;           // line 12b
    Amount short_farm_profit;       // line 1
    Amount short_nonfarm_profit;    // line 2
    Amount ss_wages;                // line 8a
    Amount long_farm_profit;        // line 1
    Amount long_nonfarm_profit;     // line 2
    Amount medicare_wages;          // line 12a

    // Computed lines
    Amount short_se_tax;  // line 5
    Amount long_se_tax;   // line 15
    Amount short_line3;
    Amount long_line3;
    Amount line4b;  // earnings by the optional methods
    Amount line4a;  // earnings from the actual profit
    Amount line5b;  // earnings as a church employee
    Amount short_line4;
    Amount line6;    // lines 4c and 5b: the earnings that are taxed
    Amount line4c;   // lines 4a and 4b
    Amount line8c;   // wages and tips that social security has already taxed
    Amount line9;    // what they leave of its ceiling
    Amount line12c;  // wages and tips that Medicare has already taxed
    Amount line13;   // what they leave of its ceiling
    Amount line10;   // social security tax
    Amount line14;   // Medicare tax
    Amount line17;   // earnings by the farm optional method
    Amount line18;   // what that leaves for the nonfarm method
    Amount line19;   // earnings by the nonfarm optional method
};

}  // namespace taxdata
