// Dates as the user types them: month, day and two-digit year, separated by "/" or "-".
#pragma once

#include <string>
#include <string_view>

namespace toolkit {

struct DatePieces {
    std::string month;
    std::string day;
    std::string year;
};

// The pieces without their blanks; all empty for an unfilled date.
[[nodiscard]] DatePieces split_date(std::string_view date);

// Tests the shape only, so 13/45/93 passes. An empty date passes too.
[[nodiscard]] bool is_valid_date_format(std::string_view text);

enum class HoldingPeriod { short_term = 1, long_term = 2 };

// Long term begins on the day after the first anniversary. An unfilled date counts as 0/0/00.
[[nodiscard]] HoldingPeriod holding_period(std::string_view acquired, std::string_view sold);

}  // namespace toolkit
