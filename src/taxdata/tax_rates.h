// The 1993 tax on a taxable income: the tax table, the rate schedules and the 28% rate on capital gains.
//
// The table is not stored. Each of its rows is the rate schedule's tax on one point of the row's bracket.
#pragma once

#include <cstdint>

#include "taxdata/filing_status.h"

namespace taxdata {

// From this taxable income on, the rate schedules take the place of the table.
inline constexpr float kEndOfTaxTable = 100'000;

[[nodiscard]] std::int32_t compute_tax(float income, FilingStatus status);

// Not rounded.
[[nodiscard]] float rate_schedule_tax(float income, FilingStatus status);

// The point of its bracket at which the table taxes an income: below 25, below 3,000, and above.
[[nodiscard]] float bracket_value_under_25(float income);
[[nodiscard]] float bracket_midpoint_25(float income);
[[nodiscard]] float bracket_midpoint_50(float income);

// The Schedule D Tax Worksheet, which also enters the form's gain_at_28. It gives 0 when it does not apply.
[[nodiscard]] float compute_capital_gain_tax(float income, Form1040Record& form);

}  // namespace taxdata
