// Filling in a form, and comparing its lines with figures that were worked out by hand.
#pragma once

#include <gmock/gmock.h>

#include <utility>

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

// Enters 1, 2, 4, 8... dollars, so that a total shows which entry it left out or took twice.
inline long long put_doubling(std::initializer_list<Amount*> entries) {
    long long next = 1;
    for (Amount* entry : entries) put(*entry, std::exchange(next, 2 * next));
    return next - 1;
}

using StatusBox = CheckBox Form1040Record::*;
inline constexpr StatusBox kSingle = &Form1040Record::status_single;
inline constexpr StatusBox kJoint = &Form1040Record::status_joint;
inline constexpr StatusBox kSeparate = &Form1040Record::status_separate;
inline constexpr StatusBox kHead = &Form1040Record::status_head;
inline constexpr StatusBox kWidow = &Form1040Record::status_widow;

inline Form1040Record filing_as(StatusBox status) {
    Form1040Record form;
    (form.*status).set("x");
    return form;
}

}  // namespace taxdata
