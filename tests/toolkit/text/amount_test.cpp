/*
 * Pins how typed text becomes a number and how a number becomes fixed-width text. Reading takes
 * the plain decimal at the front of the text and gives 0 when there is none. In the other
 * direction dollars are rounded into ten columns, and a formatted number too wide for its column
 * turns into zeros with a flag set.
 */
#include "toolkit/text/amount.h"

#include <gtest/gtest.h>

#include <cmath>

#include "toolkit/text/uncalled.h"

namespace toolkit {
namespace {

TEST(Amount, ReadsOnlyPlainDecimals) {
    // Blanks are skipped before the sign but not after it, so "- 5" reads as 0. Exponents,
    // hexadecimal, nan and inf, which strtod would accept, are not read: "1e9" stops at the e and
    // gives 1.
    const std::pair<std::string_view, double> cases[] = {
        {"", 0},      {"__________", 0}, {"     -12.5", -12.5},
        {".5", 0.5},  {"12-3", 12},      {"1.2.3", 1.2},
        {"1,250", 1}, {"- 5", 0},        {"nan", 0},
        {"-inf", 0},  {"1e9", 1},        {"0x1F", 0},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(read_amount(text), value) << text;
    EXPECT_EQ(read_integer(" 98.7"), 98);
    EXPECT_EQ(read_integer("9999999999"), 2'147'483'647);
}

TEST(Amount, RoundsAwayFromZeroAbove494ThousandthsAndSaturates) {
    // As floats, 2.494 is stored just below its decimal value and 12.494 just above, so they fall
    // on different sides of the limit. The negative end stops at -999,999,999 because one more
    // digit would not fit ten columns.
    const std::pair<float, std::int32_t> cases[] = {
        {0.0F, 0},
        {2.494F, 2},
        {2.4945F, 3},
        {12.494F, 13},
        {99.5F, 100},
        {-2.494F, -2},
        {-12.494F, -13},
        {-3.7F, -4},
        {3e9F, 2'147'483'647},
        {-1e9F, -999'999'999},
        {INFINITY, 2'147'483'647},
        {NAN, 0},
    };
    for (const auto& [value, dollars] : cases) EXPECT_EQ(round_to_dollar(value), dollars) << value;
    EXPECT_EQ(dollar_text(-7.6F), "        -8");
    EXPECT_EQ(dollar_text(-1e20F), "-999999999");
}

TEST(Amount, AnEntryMayBeNoLargerThanTheDollarsThatASingleRealCountsExactly) {
    // The limit is 2 to the 24th. 16,777,215.6 passes although a float cannot hold its cents,
    // since only the size counts.
    for (const double held : {0.0, 16'777'216.0, -16'777'216.0, 16'777'215.6})
        EXPECT_TRUE(is_held_exactly_by_a_single_real(held));
    for (const double refused : {16'777'217.0, 16'777'216.4, -16'777'217.0, 20'000'001.0, 1'234'530'000.0})
        EXPECT_FALSE(is_held_exactly_by_a_single_real(refused)) << refused;
}

TEST(Amount, RightJustifyingLeavesEmptyAndLongTexts) {
    EXPECT_EQ(right_justify10(""), "");
    EXPECT_EQ(right_justify10("5"), "         5");
    EXPECT_EQ(right_justify10("123456789012"), "123456789012");
}

TEST(Amount, ANumberThatDoesNotFitOverflowsToZeros) {
    // The sign and decimals use up width: -1000000.00 needs eleven columns. 9,999,999.99F is
    // already 10,000,000 as a float, so it overflows too.
    const struct {
        FormattedNumber got;
        std::string_view text;
        bool overflowed;
    } cases[] = {
        {format_amount(12.5F), "     12.50", false},
        {format_amount(9'999'999.0F), "9999999.00", false},
        {format_amount(9'999'999.99F), "0000000.00", true},
        {format_amount(-999'999.0F), "-999999.00", false},
        {format_amount(-1'000'000.0F), "0000000.00", true},
        {format_amount(NAN), "0000000.00", true},
        {format_ratio(1.5F), "    1.5000", false},
        {format_ratio(-10'000.0F), "00000.0000", true},
        {format_amount9(1e6F), "000000.00", true},
        {format_ratio9(1.5F), "   1.5000", false},
    };
    for (const auto& [got, text, overflowed] : cases) {
        EXPECT_EQ(got.text, text);
        EXPECT_EQ(got.overflowed, overflowed) << text;
    }
}

TEST(Amount, AnEntryHoldsDigitsPointsAndOneSign) {
    // Passing this check does not mean that the whole text is read: read_amount makes 12 of
    // "12-3".
    for (const char* text : {"", "   ", "-5", "12-3", "1.2.3"}) EXPECT_TRUE(is_numeric_entry(text)) << text;
    for (const char* text : {"--5", "5-5-", "1,000", "$5", "+5", "1/2"})
        EXPECT_FALSE(is_numeric_entry(text)) << text;
}

}  // namespace
}  // namespace toolkit
