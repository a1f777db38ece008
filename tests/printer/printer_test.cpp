/*
 * Tests Printer against fake ports, a fake keyboard and a console that records what is written.
 * They cover the choice of printer and port from the settings file, the prompt when the printer is
 * in trouble, the keys that stop or pause, and the shaping of text. The prompt used here writes
 * one word for each call, so the console text shows how often and why it was called.
 */
#include "printer/printer.h"

#include <gtest/gtest.h>

#include "support/test_machine.h"
#include "toolkit/console.h"

namespace printer {
namespace {

using namespace std::string_literals;

// The key is handed back to the printer, which takes Esc as giving up and another key as a wish to
// try again.
platform::Key prompt_with_a_word(PrinterStatus trouble) {
    toolkit::write_console(trouble == PrinterStatus::out_of_paper ? "paper? " : "on? ");
    return toolkit::read_key();
}

struct PrinterTest : testing::Test, testing_support::TestMachine {
    toolkit::ConsoleScope scope{keyboard, console};
    Printer printer{machine, prompt_with_a_word};

    PrinterTest() { printer.load_printer_settings(); }
};

// An octal escape takes three digits at most, so "\0332" is the escape character followed by the
// digit 2.
const std::string kEpsonReset = "\x12\33x0\0332\33F\0335\33-0";
const std::string kIbmReset = "\x12\33I0\0332\33-0\33F";
const std::string kHpReset = "\33(8U\33(s3T\33&k0S\33&l6D\33&d@\33(s0B\33&l6D\33(s0S";

TEST_F(PrinterTest, EachTestOfThePrinterFollowsTheSettingsFile) {
    // Without a settings file the kind is reported as unset, yet the reset sent is that of an
    // Epson. An empty file, the last case below, is reported as Epson.
    EXPECT_EQ(printer.load_printer_settings(), PRINTER_UNSET);
    EXPECT_TRUE(printer.printer_ready());
    EXPECT_EQ(printers.lpt1, kEpsonReset + "\r");

    struct Case {
        std::string file;
        PrinterKind kind;
        std::string lpt1, lpt2;
    };
    // A word counts as set when it is not zero: in the fourth file the first word is 256, which
    // makes it IBM although the HP word is set too. In the fifth the file breaks off after five
    // bytes, and what is missing counts as zero.
    for (const Case& c : {
             Case{"\1\0\0\0\0\0\0\0"s, PRINTER_IBM, kIbmReset + "\r", ""},
             {"\0\0\1\0\0\0\1\0"s, PRINTER_EPSON, "", kEpsonReset + "\r"},
             {"\0\0\0\0\1\0\0\0"s, PRINTER_HP, kHpReset + "\r", ""},
             {"\0\1\0\0\1\0\2\0"s, PRINTER_IBM, kIbmReset + "\r", ""},  // IBM wins; only 1 is the second port
             {"\0\0\0\0\1"s, PRINTER_HP, kHpReset + "\r", ""},
             {"", PRINTER_EPSON, kEpsonReset + "\r", ""},
         }) {
        SCOPED_TRACE(testing::PrintToString(c.file));
        // The settings are not loaded again before printer_ready(), which has to notice the new
        // file by itself. The explicit load comes last so that it cannot help.
        disk.files["moxtel"] = c.file;
        printers.lpt1 = printers.lpt2 = "";
        EXPECT_TRUE(printer.printer_ready());
        EXPECT_EQ(printers.lpt1, c.lpt1);
        EXPECT_EQ(printers.lpt2, c.lpt2);
        EXPECT_EQ(printer.load_printer_settings(), c.kind);
    }
}

TEST_F(PrinterTest, PromptsUntilThePrinterIsReadyOrTheUserGivesUp) {
    printers.state = PrinterStatus::out_of_paper;
    // Three prompts for three keys: blank and F1 each try again and find the trouble still there,
    // and Esc ends it.
    keyboard.type(" <F1><Esc>");
    EXPECT_FALSE(printer.printer_ready());
    EXPECT_EQ(console.written, "paper? paper? paper? ");

    printers.state = PrinterStatus::not_responding;
    keyboard.then([&] { printers.state = PrinterStatus::ready; }).type("x");
    printers.after_write = [&](std::string_view) { keyboard.type_ahead("<Esc>"); };  // too late to count
    EXPECT_TRUE(printer.printer_ready());
    EXPECT_EQ(console.written, "paper? paper? paper? on? ");
    // A single reset: nothing was sent during the tries that failed.
    EXPECT_EQ(printers.lpt1, kEpsonReset + "\r");
}

TEST_F(PrinterTest, EscAsksToStopAndSpacePauses) {
    // Esc stops, q is swallowed without effect, and a blank pauses until another key. In the last
    // case Esc is that other key, so it resumes the printout instead of stopping it.
    for (const auto& [keys, outcome] : {std::pair{"", Outcome::printed},
                                        {"<Esc>", Outcome::stopped},
                                        {"q", Outcome::printed},
                                        {" <Esc>", Outcome::printed}}) {
        keyboard.type_ahead(keys);
        EXPECT_EQ(printer.printer_send("a"), outcome) << keys;
        EXPECT_TRUE(keyboard.is_finished()) << keys;
    }
    // All four went out, the stopped one too. Such a stop does not carry over to the next call,
    // unlike giving up at a prompt.
    EXPECT_EQ(printers.lpt1, "aaaa");
}

// Takes so many bytes and then has no more paper.
struct ShortOfPaper : platform::PrinterPorts {
    // The limit for all writes together, not for one. It must not fall below what is already on
    // the paper, or the subtraction in write() would wrap round.
    std::size_t room = 0;
    std::string paper;

    // Says ready even with no room left, so the trouble shows up in the write alone.
    PrinterStatus status(platform::PrinterPort) override { return PrinterStatus::ready; }
    PrinterStatus write(platform::PrinterPort, std::string_view& bytes) override {
        const std::string_view taken = bytes.substr(0, room - paper.size());
        paper += taken;
        // The caller's view shrinks by what was taken, which tells it where to go on at the next
        // try.
        bytes.remove_prefix(taken.size());
        return bytes.empty() ? PrinterStatus::ready : PrinterStatus::out_of_paper;
    }
};

TEST_F(PrinterTest, AFailedWritePromptsAndLosesOrRepeatsNothing) {
    ShortOfPaper ports;
    ports.room = 4;
    platform::Machine other{disk, video, keyboard, console, programs, ports};
    // "0123" fits and the rest brings the first prompt. The first x tries again with the room
    // unchanged and gets the second prompt; the room then grows, and the second x sends "456789".
    keyboard.type("x").then([&] { ports.room = 100; }).type("x");

    EXPECT_EQ(Printer(other, prompt_with_a_word).printer_send("0123456789"), Outcome::printed);
    EXPECT_EQ(ports.paper, "0123456789");
    EXPECT_EQ(console.written, "paper? paper? ");
}

TEST_F(PrinterTest, GivingUpOnAWriteEndsThatPrintoutOnly) {
    printers.state = PrinterStatus::not_responding;
    keyboard.type("<Esc>");
    EXPECT_EQ(printer.printer_send("lost"), Outcome::stopped);
    EXPECT_EQ(printer.printer_send("no second prompt"), Outcome::stopped);
    printers.state = PrinterStatus::ready;
    // The printer is ready again, but the rest of an abandoned printout must not come out on its
    // own.
    EXPECT_EQ(printer.printer_send("no stray tail"), Outcome::stopped);
    EXPECT_TRUE(printer.has_given_up());
    EXPECT_EQ(console.written, "on? ");

    // Loading the settings starts a new printout and clears the state of having given up.
    printer.load_printer_settings();
    EXPECT_EQ(printer.printer_send("next"), Outcome::printed);
    EXPECT_EQ(printers.lpt1, "next");
}

TEST_F(PrinterTest, CentresATextWithoutItsOwnLeadingBlanks) {
    // The margin follows from the five letters alone: (80 - 5) / 2 is 37, and the three blanks in
    // front of the first text do not count. The text of 90 characters gets no margin and is not
    // cut.
    const std::string margin(37, ' ');
    const std::string too_long(90, 'x');
    printer.printer_send_centered("   Taxes");
    printer.printer_send_centered_underlined("Taxes");
    printer.printer_send_centered(too_long);
    EXPECT_EQ(printers.lpt1,
              margin + "Taxes\r\n" + "\r" + margin + "\33-1Taxes\33-0\r\n" + too_long + "\r\n");
}

TEST_F(PrinterTest, FormatsAFieldToItsWidth) {
    // The body is what goes to the printer between the underline codes; after is what the call
    // leaves in the field, which it may change.
    struct Case {
        std::string before;
        int width;
        std::string body, after;
    };
    // Digits go to the right and other text to the left. Underscores are dropped, a text longer
    // than its width is kept whole, and a width of 0 changes nothing. Control characters, and the
    // bytes 80 to 9f and ff in hexadecimal, print as blanks while the field keeps them.
    for (const Case& c : {
             Case{"__________", 10, "          ", ""},
             {"123", 10, "       123", "123"},
             {"Anne", 8, "Anne    ", "Anne    "},
             {"A_n__", 5, "An   ", "An   "},
             {"______", 4, "    ", ""},
             {"too long", 3, "too long", "too long"},
             {"a_b___c_d", 4, "abc_d", "abc_d"},
             {"a_b", 0, "a_b", "a_b"},
             {"a\33E\f\r\n\177", 7, "a E    ", "a\33E\f\r\n\177"},
             {"~\x80\x8c\x9f\xa0\xfe\xff", 7, "~   \xa0\xfe ", "~\x80\x8c\x9f\xa0\xfe\xff"},
         }) {
        toolkit::Text<12> field(c.before);
        EXPECT_EQ(printer.format_underlined_field(field, c.width), "\33-1" + c.body + "\33-0");
        EXPECT_EQ(field.text(), c.after);
    }
}

}  // namespace
}  // namespace printer
