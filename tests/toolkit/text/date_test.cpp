/*
 * Pins two rules for dates kept as text: which shapes an entry may have, and when a holding period
 * turns from short to long.
 */
#include "toolkit/text/date.h"

#include <gtest/gtest.h>

namespace toolkit {
namespace {

TEST(Date, OnlyTheShapeIsTested) {
    // Months and days have no range check, so 13/45/93 passes, and so does an empty entry.
    for (const char* date :
         {"", "1/1/93", "01/01/93", "1-10-93", "10/1/93", "13/45/93", "1/1/93x", "10/10/9"}) {
        EXPECT_TRUE(is_valid_date_format(date)) << date;
    }
    for (const char* date :
         {"1/1/1993", "1/1/9", "1 /1/93", "1.2.93", "1/1/9/3", "1/10/9", "10/1/9", "01/1/93"}) {
        EXPECT_FALSE(is_valid_date_format(date)) << date;
    }
}

TEST(Date, LongTermBeginsTheDayAfterTheAnniversary) {
    using enum HoldingPeriod;
    // A sale exactly one year on, 01/15/93, is still short. Slashes and dashes may be mixed
    // between the two dates. A sale before the purchase is short, but an unfilled purchase date
    // counts as long.
    const std::tuple<const char*, const char*, HoldingPeriod> cases[] = {
        {"01/15/92", "01/15/93", short_term}, {"01/15/92", "1-16-93", long_term},
        {"2/1/92", "1/31/93", short_term},    {"12/31/92", "01/01/94", long_term},
        {"06/01/93", "05/01/93", short_term}, {"________", "05/01/93", long_term},
    };
    for (const auto& [acquired, sold, period] : cases) {
        EXPECT_EQ(holding_period(acquired, sold), period) << acquired << " to " << sold;
    }
}

}  // namespace
}  // namespace toolkit
