// Comparing the lines of a form with figures that were worked out by hand.
#pragma once

#include <gmock/gmock.h>

#include "support/sample_returns.h"
#include "taxdata/compute.h"

namespace taxdata {

using testing_support::put;

struct ExpectedLine {
    const Amount& line;
    long long dollars;
};

// Each line must hold exactly that amount, right-justified.
inline void expect_lines(std::initializer_list<ExpectedLine> lines) {
    for (const auto& [line, dollars] : lines) {
        EXPECT_EQ(line.text(), toolkit::right_justify10(std::to_string(dollars)));
    }
}

}  // namespace taxdata
