/*
 * Pins case-blind searching, trimming, zero filling and rounding up on small inputs.
 */
#include "toolkit/text/uncalled.h"

#include <gtest/gtest.h>

namespace toolkit {
namespace {

TEST(UncalledText, SearchesIgnoreCase) {
    EXPECT_EQ(find_nocase("1993 TAX RETURN", "Tax"), 5);
    EXPECT_EQ(find_nocase("TAX", "TAXES"), std::nullopt);
    // The sought text comes first here, but second in find_nocase.
    EXPECT_TRUE(contains_nocase("tax", "1993 TAX"));
    EXPECT_FALSE(contains_nocase("tax", "TA X"));
}

TEST(UncalledText, TrimmingAndFilling) {
    for (auto [text, trimmed] : {std::pair<std::string, std::string>{"   ", ""}, {" a b ", "a b"}}) {
        trim_both(text);
        EXPECT_EQ(text, trimmed);
    }
    EXPECT_EQ(zero_fill_right5(".5") + zero_fill_right5("") + zero_fill_left2("7"), ".50001.07");
}

TEST(UncalledText, RoundUpIgnoresAHundredth) {
    EXPECT_EQ(round_up(2.01F), 2);
    EXPECT_EQ(round_up(2.011F), 3);
    // Up means towards the larger number, not away from zero.
    EXPECT_EQ(round_up(-2.5F), -2);
}

}  // namespace
}  // namespace toolkit
