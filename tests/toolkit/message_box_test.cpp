/*
 * Tests message boxes: their colours, the hidden cursor while they wait, the key they return and
 * the screen they restore. A box stands open only until its key arrives, so pictures and
 * attributes are checked by callbacks queued before that key. The last test compares two complete
 * warnings, so any change to their wording or frames has to be repeated here.
 */
#include "toolkit_test.h"

namespace toolkit {
namespace {

using MessageBoxes = ToolkitTest;

// The position of a line counts from the inside of the frame: column 2 of an area that starts at
// column 2 is column 3 of the screen.
constexpr MessageBox kQuestion{.area = {2, 2, 10, 2}, .title = "ASK", .lines = {{{2, 2}, "Name:"}}};

TEST_F(MessageBoxes, WaitWithoutACursorAndAnswerWithTheKey) {
    keyboard.then([&] {
        // The colour passed to the call applies to the frame, while the text inside is
        // highlighted.
        EXPECT_EQ(attr_at(1, 1), kOnBlue);
        EXPECT_EQ(attr_at(3, 3), kHighlight);
        EXPECT_EQ(video.cursor_shape(), kHidden);
    });
    keyboard.type("y");
    EXPECT_EQ(show_message_box(kQuestion, kOnBlue), platform::character_key('y'));
    EXPECT_EQ(picture(), "\n\n");
    EXPECT_EQ(video.cursor_shape(), kUnderline);
    EXPECT_EQ(console.beeps, 0);
}

TEST_F(MessageBoxes, AnArrowThatDismissesOneTypesNothingIntoTheNextField) {
    // This window stays open for the whole test and leaves the cursor behind "Name:", where the
    // field is to begin. The alert opens over it and has to put both the picture and the cursor
    // back.
    const MessageWindow question(kQuestion);
    // An arrow key consists of a zero and a scan code, and that of Down is the number of the
    // letter P. If the alert took only the first half, the field would read PAl.
    keyboard.type("<Down>Al<Enter>");
    show_alert(kQuestion);
    std::string name;
    EXPECT_EQ(edit_field(name, 4, 0, kNormal), Key::enter);
    EXPECT_EQ(picture(), R"(
┌ASK───────┐
│          │
│ Name:Al  │
└──────────┘
)");
}

TEST_F(MessageBoxes, TheWarningsOfTheComputationBeepAndFitTheirFrames) {
    see_picture(R"(



   ┌SECT 179 WARNING───────────────────────────────────────────┐
   │                                                           │
   │ Your taxable income has changed and the amount claimed    │
   │ as Section 179 expense on your form(s) 4562 now exceeds   │
   │ your taxable income.  Please adjust your form(s) 4562     │
   │ unless you intend adding more income to your return.      │
   │             << PRESS ANY KEY TO CONTINUE>>                │
   │                                                           │
   └───────────────────────────────────────────────────────────┘
)");
    keyboard.type(" ");
    show_sect179_warning();

    see_picture(R"(



   ┌SECT 179 WARNING──────────────────────────────────────────────┐
   │                                                              │
   │ A negative number has been entered in an inappropriate area. │
   │ Until corrected, related totals will be zero.                │
   │                                                              │
   │             << PRESS ANY KEY TO CONTINUE>>                   │
   └──────────────────────────────────────────────────────────────┘
)");
    keyboard.type(" ");
    show_negative_entry_warning();
    // One beep for each of the two warnings, unlike the plain message box above, which is silent.
    EXPECT_EQ(console.beeps, 2);
}

}  // namespace
}  // namespace toolkit
