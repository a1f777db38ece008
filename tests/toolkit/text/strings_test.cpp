/*
 * Pins fixed-size text slots, the cutting of strings at either end and the check of a number field
 * by its digits.
 */
#include "toolkit/text/strings.h"

#include <gtest/gtest.h>

#include <bit>

#include "toolkit/text/field_text.h"
#include "toolkit/text/slot.h"

namespace toolkit {
namespace {

using Bytes = std::array<char, 5>;

TEST(Slot, CutsToFitAndLeavesNothingOfTheTextBefore) {
    Text<4> slot("secrets");
    EXPECT_EQ(slot.text(), "secr");
    slot.set(slot.text().substr(2, 1));
    // Comparing all five bytes shows leftovers of "secr" that text() would hide behind the first
    // zero.
    EXPECT_EQ(std::bit_cast<Bytes>(slot), (Bytes{'c', 0, 0, 0, 0}));
    SlotRef(slot).clear();
    EXPECT_EQ(std::bit_cast<Bytes>(slot), Bytes{});
}

TEST(Slot, AnUnterminatedOneIsReadWithinItsBounds) {
    // The last byte, where the ending zero belongs, holds 'e'; reading must stop after four
    // characters anyway.
    const auto slot = std::bit_cast<Text<4>>(Bytes{'a', 'b', 'c', 'd', 'e'});
    EXPECT_EQ(slot.text(), "abcd");
}

TEST(Strings, CuttingStopsAtTheEnds) {
    // Each successful cut shortens text: "abcdef", "cdef", "cde", "cd". Asking take_tail or
    // drop_last_chars for too much changes nothing, while take_head gives what is left.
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

TEST(FieldText, ASocialSecurityNumberHasNineDigitsOrIsUnfilled) {
    for (const char* ssn : {"", "___________", "123-45-6789", "1-23456789"})
        EXPECT_FALSE(is_invalid_ssn(ssn)) << ssn;
    for (const char* ssn : {"123-45-678", "1234567890", " "}) EXPECT_TRUE(is_invalid_ssn(ssn)) << ssn;
}

}  // namespace
}  // namespace toolkit
