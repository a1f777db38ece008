// The F1 report: the main figures of Form 1040 on the left, and whatever the caller adds to them.
#pragma once

#include <string_view>
#include <vector>

#include "taxdata/records.h"
#include "toolkit/toolkit.h"

namespace entry {

struct ReportHeading {
    toolkit::Position position;
    std::string_view text;
};

struct ReportLine {
    int row;
    std::string_view label;
    std::string_view value;
};

struct Report {
    int title_col = 9;
    std::vector<ReportHeading> headings;
    std::vector<ReportLine> more_on_left;
    std::vector<ReportLine> right;
};

// Shows the figures as they stand and waits for a key.
void show_report(const taxdata::Form1040Record& form, const Report& report);

}  // namespace entry
