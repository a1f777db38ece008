/*
 * Runs the calculator on a scripted keyboard and checks its window, the total it hands back, its
 * beeps and the bytes sent to its printers. A test queues keys with type(), and see() and then()
 * tie checks or actions to a point among those keys. Nothing is played until run() adds a closing
 * Esc and calls calculator(), so what stands after run() sees the finished state. Every script has
 * to open with kNoTape or kWithTape, because the question about a tape comes before the first
 * entry.
 */
#include "entry/calculator.h"

#include "support/screen_test.h"
#include "toolkit/toolkit.h"

namespace entry {
namespace {

using platform::PrinterStatus;
using testing::EndsWith;

constexpr std::string_view kNoTape = "<Enter>";
constexpr std::string_view kWithTape = "y<Enter>Costs<Enter>1993<Enter>Rent<Enter> ";

struct CalculatorTest : testing_support::ScreenTest {
    // No sum can produce this text, so a run that leaves the result alone differs visibly from one
    // that stores zero.
    std::string result = "earlier";

    void run(std::string_view last_keys = "") {
        type(last_keys);
        type("<Esc>");
        const toolkit::ScreenScope screen(machine);
        calculator(machine, result);
    }
};

TEST_F(CalculatorTest, ShowsEntryOperatorAndTotalOnItsFace) {
    type(kNoTape);
    type("12.5<Enter><Enter><F4>2<Enter>");
    see("                           ╔═════════════════════╗\n"
        "                           ║ TOTAL       12.50   ║\n"
        "                           ║                     ║\n"
        "                           ║ Entry      2.0000  +║\n");
    see("║  Precision:  4      ║");
    type("l<Enter>");
    // The frame now starts in the first column instead of after 27 blanks: l moved the window and
    // did not add the waiting 2 to the total.
    see("\n║ TOTAL       12.50   ║\n");
    run();
    EXPECT_EQ(video.picture(), "\n");
}

TEST_F(CalculatorTest, ComputesOrBeepsAndKeepsTheTotal) {
    // A total must fit ten characters. 5000000 + 5000000 would be 10000000.00, which is eleven, so
    // the calculator beeps and keeps the old total; 500000 fails likewise when F4 asks for four
    // decimals. In the last row the 5 never gets its operator, so the result stays untouched.
    const struct {
        const char* keys;
        const char* result;
        int beeps;
    } cases[] = {
        {"100<Enter><Enter>30<Down>-<F1>3<Enter>*<Enter>", "    210.00", 0},
        {"100<Enter><Enter>-4<Enter>/<Enter>", "    -25.00", 0},
        {"100<Enter><Enter>0<Enter>/<Enter>", "    100.00", 1},
        {"<F4>1<Enter><Enter>3<Enter>/<Enter>", "    0.3333", 0},
        {"5000000<Enter><Enter>5000000<Enter><Enter>", "5000000.00", 1},
        {"5<Enter><Enter>2000000<Enter>-<Enter>", "      5.00", 1},
        {"500000<Enter><Enter>.01<Enter>/<Enter>", " 500000.00", 1},
        {"500000<Enter><Enter><F4><Enter>t<Enter>", " 500000.00", 1},
        {"5<Enter><Enter><Enter>c<Enter>", "      0.00", 0},
        {"1,5<Enter> <Del*3>7<Enter><Alt+H><Enter>", "      7.00", 1},
        {"5<Enter><Esc>", "earlier", 0},
    };
    for (const auto& [keys, expected, beeps] : cases) {
        result = "earlier";
        console.beeps = 0;
        type(kNoTape);
        run(keys);
        EXPECT_EQ(result, expected) << keys;
        EXPECT_EQ(console.beeps, beeps) << keys;
    }
    EXPECT_EQ(printers.lpt1, "");
}

TEST_F(CalculatorTest, TheTapeRecordsEveryStep) {
    type(kWithTape);
    // The sum runs 9 - 1 = 8, 8 * 3 = 24, 24 / 4 = 6. The division prints the running total before
    // its own line as well as after it.
    run("9<Enter><Enter>1<Enter>-<Enter>3<Enter>*<Enter>4<Enter>/<Enter><Enter>T<Enter><Enter>C<Enter>");
    EXPECT_THAT(printers.lpt1,
                EndsWith("\r" + std::string(37, ' ') + "\x1b-1Costs\x1b-0\r\n" + std::string(38, ' ') +
                         "1993\r\n\r\n\r\n\r\n"
                         "\x1b-1Rent         \x1b-0\r\n"
                         " +       9.00\r\n"
                         " -       1.00\r\n"
                         " *       3.00\r\n"
                         "   ==========\r\n"
                         "        24.00   subtotal\r\n\r\n"
                         "   ==========\r\n"
                         "        24.00   subtotal\r\n"
                         " /       4.00\r\n"
                         "   ==========\r\n"
                         "         6.00   subtotal\r\n\r\n"
                         "   __________\r\n"
                         "         6.00   TOTAL\r\n\r\n\r\n"
                         "   **********\r\n"
                         "         0.00   CLEAR\r\n\r\n"
                         "\r\n\f"));
}

TEST_F(CalculatorTest, KeysTypedWhileTheTapePrintsAreAllCounted) {
    type(kWithTape);
    then([&] { keyboard.type_ahead("9<Enter><Enter>12<Enter>*<Enter>"); });
    run();
    EXPECT_EQ(result, "    108.00");
    EXPECT_THAT(printers.lpt1,
                EndsWith(" *      12.00\r\n   ==========\r\n       108.00   subtotal\r\n\r\n\r\n\f"));
}

TEST_F(CalculatorTest, TheTapeTurnsThePageAfterSixtyOneLines) {
    type(kWithTape);
    type("<Enter*108>");  // the head is 6 lines, and each entry takes two keys
    run("1<Enter><Enter>2<Enter><Enter>");
    EXPECT_THAT(printers.lpt1, EndsWith(" +       1.00\r\n\f +       2.00\r\n\r\n\f"));
}

TEST_F(CalculatorTest, APageFeedWithoutATapeUsesThePortThatIsSetUp) {
    // The length is given because the bytes include zeros, and a plain C string would end at the
    // first.
    disk.files["moxtel"] = std::string("\0\0\1\0\0\0\1\0", 8);
    type(kNoTape);
    run("<Enter>p<Enter>");
    EXPECT_EQ(printers.lpt2, "\f");
}

TEST_F(CalculatorTest, GivingUpOnThePrinterEndsTheTapeButNotTheSum) {
    type(kWithTape);
    // The paper runs out only after the head is printed, so the line for the 5 is the first to
    // fail. Esc gives up the tape, and 5 + 6 still makes 11.
    then([&] { printers.state = PrinterStatus::out_of_paper; });
    type("5<Enter><Enter>");
    see("Printer out of paper. Check printer");
    run("<Esc>6<Enter><Enter>");
    EXPECT_EQ(result, "     11.00");
}

}  // namespace
}  // namespace entry
