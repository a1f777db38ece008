/*
 * Prints the full return on each family of printer and compares the paper with one expected text.
 * print_on() sets the printer letter and the moxtel settings that belong together, then has the
 * bytes read by the rules of the same family. What differs between families is therefore written
 * out in the tests.
 */
#include <regex>

#include "print_shop.h"

namespace lister {
namespace {

using namespace std::string_literals;

struct WholeCopy : PrintShop {
    std::string print_on(Family family) {
        // The "s" suffix keeps the zero bytes, at which a plain literal would end.
        const std::map<Family, std::pair<std::string, std::string>> letter_and_settings = {
            {Family::ibm, {"I", "\1\0\0\0\0\0\0\0"s}},
            {Family::epson, {"F", "\0\0\1\0\0\0\0\0"s}},
            {Family::hp, {"L", "\0\0\0\0\1\0\0\0"s}},
        };
        form.printer_letter.set(letter_and_settings.at(family).first);
        disk.files["moxtel"] = letter_and_settings.at(family).second;
        return print_copy(family);
    }
};

TEST_F(WholeCopy, ReadsTheSameOnEveryPrinter) {
    const std::string expected = expected_copy();
    EXPECT_EQ(print_on(Family::epson), expected);
    EXPECT_EQ(print_on(Family::hp), expected);
    // The start code comes once, before the first reset of the copy.
    EXPECT_EQ(print_on(Family::ibm), std::string(expected).insert(expected.find(" {reset}"), " {start}"));
    EXPECT_EQ(console.written, "");
}

TEST_F(WholeCopy, InLetterQualityEveryPrintoutAsksForItAfterItsReset) {
    form.letter_quality.set("1");
    const std::regex opening_reset(R"(\{reset\} \{CR\})");
    EXPECT_EQ(print_on(Family::epson),
              std::regex_replace(expected_copy(), opening_reset, "{reset} {letter quality} {CR}"));
    EXPECT_THAT(print_on(Family::ibm), testing::HasSubstr("{reset} {letter quality} {CR} {condensed}"));
    // Letter quality changes nothing on this family.
    EXPECT_EQ(print_on(Family::hp), expected_copy());
}

TEST_F(WholeCopy, GoesToTheSecondPortWithItsStartCode) {
    form.printer_letter.set("i");
    disk.files["moxtel"] = "\1\0\0\0\0\0\1\0"s;
    EXPECT_EQ(print_copy(), "");
    // The octal escape ends after three digits, so this is Esc and then the characters "51".
    EXPECT_THAT(printers.lpt2, testing::StartsWith("\03351"));
}

}  // namespace
}  // namespace lister
