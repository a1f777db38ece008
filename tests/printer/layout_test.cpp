/*
 * Prints one small layout to a fake printer and checks where Esc may interrupt it. The page has a
 * bold title, a change of line spacing, an underlined amount and a form feed, so control strings
 * and text both occur.
 */
#include "printer/layout.h"

#include <gtest/gtest.h>

#include "support/test_machine.h"
#include "toolkit/console.h"

namespace printer::layout {
namespace {

struct LayoutTest : testing::Test, testing_support::TestMachine {
    toolkit::ConsoleScope scope{keyboard, console};
    Printer printer{machine, [](PrinterStatus) { return toolkit::read_key(); }};
    toolkit::Amount tax{"12"};
    // The field refers to tax, which must therefore be declared before the page.
    const Layout page = {
        bold_line("Title"), blank_line(), spacing(kLpi8), line("Tax ", field(tax)), last_line("End"),
    };

    LayoutTest() { printer.load_printer_settings(); }
};

TEST_F(LayoutTest, EscStopsAfterALineAndNotAfterAControlString) {
    // What the page sends, write by write, with the outcome if Esc is pressed just after it. Esc
    // after "Title" leaves "\33ETitle" on paper, while Esc after the line end that follows lets
    // the whole page through.
    const std::vector<std::pair<std::string, Outcome>> strings = {
        {"\33E", Outcome::printed},
        {"Title", Outcome::stopped},
        {"\r\n", Outcome::printed},
        {"\33F", Outcome::printed},
        {"\r\n", Outcome::printed},
        {"\0330", Outcome::stopped},
        {"Tax \33-1        12\33-0", Outcome::stopped},
        {"\r\n", Outcome::printed},
        {"End", Outcome::stopped},
        {"\f", Outcome::printed},
    };
    std::string whole_page;
    for (const auto& [text, outcome] : strings) whole_page += text;

    std::string so_far;
    for (const auto& [text, outcome] : strings) {
        so_far += text;
        printers.lpt1.clear();
        printers.after_write = [&](std::string_view) {
            if (printers.lpt1 == so_far) keyboard.type_ahead("<Esc>");
        };
        EXPECT_EQ(print(printer, page), outcome) << so_far;
        EXPECT_EQ(printers.lpt1, outcome == Outcome::stopped ? so_far : whole_page);
    }
}

TEST_F(LayoutTest, APageWhoseFormFeedWasGivenUpIsNotPrinted) {
    // The paper runs out when every line is printed and just the form feed is left. Giving up at
    // that prompt must still count as stopped.
    printers.after_write = [&](std::string_view bytes) {
        if (bytes == "End") printers.state = PrinterStatus::out_of_paper;
    };
    keyboard.type("<Esc>");
    EXPECT_EQ(print(printer, page), Outcome::stopped);
}

}  // namespace
}  // namespace printer::layout
