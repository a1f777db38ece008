/*
 * Plays keys into the printer setup dialog and the printer trouble prompt, and checks the screen,
 * the result and the settings file "moxtel". Keys and callbacks are queued before the dialog
 * starts. A callback placed among the keys runs when the dialog gets that far, which is how a test
 * sees the screen in mid-dialog.
 */
#include "printer/dialogs.h"

#include "support/screen_test.h"
#include "toolkit/toolkit.h"

namespace printer {
namespace {

using namespace std::string_literals;

struct PrinterDialogs : testing_support::ScreenTest {
    toolkit::ScreenScope scope{machine};
};

TEST_F(PrinterDialogs, SetupAsksForTheFamilyAndThenThePort) {
    keyboard.type("h<Enter>2").then([&] {
        EXPECT_EQ(video.picture(), R"(





        ┌───────────────────────────────────────────────────────┐
        │ Enter the letter indicated for your printer type:     │
        │  If IBM Proprinter or compatible, enter 'I'           │
        │  If Epson FX       or compatible, enter 'F'           │
        │  If HP Laserjet    or compatible, enter 'H'           │
        │                                           h           │
        │                                                       │
        │  Default printer:   1 for LPT1, 2 for LPT2            │
        │                                           2           │
        │                                                       │
        └───────────────────────────────────────────────────────┘
)");
    });
    // Still only queued; the dialog itself starts on the next line and uses up everything typed so
    // far.
    keyboard.type("<Enter>");
    EXPECT_EQ(printer_setup_dialog(disk), SetupResult::saved);
    EXPECT_EQ(video.picture(), "\n");
}

// The words are 16 bits each, low byte first: IBM, Epson, HP and the port. "H" with 2 sets the
// third word and the fourth. The letter x, or no letter, gives Epson, and a port of 3, or none,
// gives the first port as 0.
TEST_F(PrinterDialogs, SetupWritesTheAnswersAsFourWords) {
    for (const auto& [keys, file] : {std::pair{"i<Enter>1<Enter>", "\1\0\0\0\0\0\0\0"s},
                                     {"H<Down>2<Enter>", "\0\0\0\0\1\0\1\0"s},
                                     {"x<Enter>3<Enter>", "\0\0\1\0\0\0\0\0"s},
                                     {"<Enter*2>", "\0\0\1\0\0\0\0\0"s}}) {
        // Without this, a run that wrote nothing could pass on the file of the run before.
        disk.files.clear();
        keyboard.type(keys);
        EXPECT_EQ(printer_setup_dialog(disk), SetupResult::saved);
        EXPECT_EQ(disk.files["moxtel"], file) << keys;
    }
}

TEST_F(PrinterDialogs, EscOrADiskErrorKeepsTheEarlierSettings) {
    disk.files["moxtel"] = "earlier";
    // Keys for three runs: Esc at the first question, Esc at the second, and a full set of answers
    // for the run whose disk fails.
    keyboard.type("i<Esc>").type("i<Enter>2<Esc>").type("i<Enter>2<Enter>");
    EXPECT_EQ(printer_setup_dialog(disk), SetupResult::cancelled);
    EXPECT_EQ(printer_setup_dialog(disk), SetupResult::cancelled);
    disk.fail_after(0);
    EXPECT_EQ(printer_setup_dialog(disk), SetupResult::disk_error);
    EXPECT_EQ(disk.files["moxtel"], "earlier");
}

TEST_F(PrinterDialogs, TheWindowPromptNamesTheTrouble) {
    printers.state = PrinterStatus::out_of_paper;
    keyboard.then([&] {
        EXPECT_EQ(video.picture(), R"(



                  ┌─────────────────────────────────────┐
                  │                                     │
                  │ Printer out of paper. Check printer │
                  │ and press any key to try again.     │
                  │ << Press ESCAPE to abort print >>   │
                  └─────────────────────────────────────┘
)");
        // The trouble changes while the prompt waits, so the key that tries again must bring up a
        // prompt with the new wording.
        printers.state = PrinterStatus::not_responding;
    });
    keyboard.type("x").then(
        [&] { EXPECT_EQ(video.line(7), "                  │ Printer not responding. Check printer │"); });
    keyboard.type("<Esc>");

    // The prompt draws in a window of its own. It has to put back both the screen beneath and the
    // attribute that later output uses.
    const toolkit::Attribute attr = toolkit::screen().attr;
    EXPECT_FALSE(Printer(machine, prompt_in_window).printer_ready());
    EXPECT_EQ(video.picture(), "\n");
    EXPECT_EQ(toolkit::screen().attr, attr);
}

}  // namespace
}  // namespace printer
