// Whole returns for every kind of test, already computed. tests/taxdata/whole_returns_test.cpp works each
// of them by hand.
#pragma once

#include "taxdata/return_file.h"

namespace testing_support {

// The Alvarez family, filing jointly: a part-time job, a bakery, a rented flat and a new baby. Schedules A,
// B, C, D, E, SE and EIC are all due, the IRA worksheet is used, and there is a refund.
[[nodiscard]] taxdata::ReturnFile every_schedule_return();

// Dr. Whitfield, single: both phase-outs, the 28% rate on a capital gain, and an amount owed.
[[nodiscard]] taxdata::ReturnFile high_income_return();

// The Lindqvists, retired: taxable social security, the standard deduction and no schedule at all.
[[nodiscard]] taxdata::ReturnFile retired_couple_return();

// The return as filer holds it after loading that file.
[[nodiscard]] taxdata::TaxReturn as_loaded(const taxdata::ReturnFile& file);

// Enters an amount as an entry page stores it.
inline void put(taxdata::Amount& line, long long dollars) {
    line.set(toolkit::right_justify10(std::to_string(dollars)));
}

}  // namespace testing_support
