#include "toolkit/text/strings.h"

#include <gtest/gtest.h>

#include <bit>

#include "toolkit/text/field_text.h"
#include "toolkit/text/slot.h"
#include "toolkit/text/uncalled.h"

namespace toolkit {
namespace {

using Bytes = std::array<char, 5>;

TEST(Slot, CutsToFitAndLeavesNothingOfTheTextBefore) {
    Text<4> slot("secrets");
    EXPECT_EQ(slot.text(), "secr");
    slot.set(slot.text().substr(2, 1));
    EXPECT_EQ(std::bit_cast<Bytes>(slot), (Bytes{'c', 0, 0, 0, 0}));
    SlotRef(slot).clear();
    EXPECT_EQ(std::bit_cast<Bytes>(slot), Bytes{});
}

TEST(Slot, AnUnterminatedOneIsReadWithinItsBounds) {
    const auto slot = std::bit_cast<Text<4>>(Bytes{'a', 'b', 'c', 'd', 'e'});
    EXPECT_EQ(slot.text(), "abcd");
}

TEST(Strings, CuttingStopsAtTheEnds) {
    std::string text = "abcdef";
    EXPECT_EQ(take_head(text, -1), "");
    EXPECT_EQ(take_head(text, 2), "ab");
    EXPECT_EQ(take_tail(text, 5), "");
    EXPECT_EQ(take_tail(text, 1), "f");
    EXPECT_FALSE(drop_last_chars(text, 4));
    EXPECT_TRUE(drop_last_chars(text, 1));
    EXPECT_EQ(take_head(text, 9), "cd");
    EXPECT_EQ(substring("abcdef", 4, 5), "ef");
    EXPECT_EQ(substring("abcdef", 7, 1), "");
}

TEST(Strings, SearchesIgnoreCase) {
    EXPECT_EQ(find_nocase("1993 TAX RETURN", "Tax"), 5);
    EXPECT_EQ(find_nocase("TAX", "TAXES"), std::nullopt);
    EXPECT_TRUE(contains_nocase("tax", "1993 TAX"));
    EXPECT_FALSE(contains_nocase("tax", "TA X"));
}

TEST(Strings, TrimmingAndFilling) {
    for (auto [text, trimmed] : {std::pair<std::string, std::string>{"   ", ""}, {" a b ", "a b"}}) {
        trim_both(text);
        EXPECT_EQ(text, trimmed);
    }
    EXPECT_EQ(zero_fill_right5(".5") + zero_fill_right5("") + zero_fill_left2("7"), ".50001.07");
}

TEST(FieldText, ASocialSecurityNumberHasNineDigitsOrIsUnfilled) {
    for (const char* ssn : {"", "___________", "123-45-6789", "1-23456789"})
        EXPECT_FALSE(is_invalid_ssn(ssn)) << ssn;
    for (const char* ssn : {"123-45-678", "1234567890", " "}) EXPECT_TRUE(is_invalid_ssn(ssn)) << ssn;
}

}  // namespace
}  // namespace toolkit
