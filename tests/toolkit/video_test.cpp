/*
 * Pins what the toolkit does for different display adapters and how it shares one display between
 * programs. The display here counts how often its signal is switched off and can hand out a
 * separate buffer to draw in. Most checks compare what reached the visible memory with what was
 * drawn. The tests start the screen themselves, since the adapter must be set up before that.
 */
#include "toolkit_test.h"

namespace toolkit {
namespace {

// A display with the needs that a terminal never has.
struct OldDisplay final : testing_support::MemoryScreen {
    bool ega = false;
    // While this is empty, drawing goes to the visible memory. Size it before a screen starts,
    // because resizing would invalidate a span already handed out.
    std::vector<Cell> shadow;
    int blankings = 0;
    bool signal_is_on = true;

    bool is_ega() const override { return ega; }
    std::span<Cell> shadow_buffer() override { return shadow.empty() ? memory() : shadow; }
    void signal_off_at_retrace() override {
        ++blankings;
        signal_is_on = false;
    }
    void signal_on() override { signal_is_on = true; }
};

struct Display : testing::Test, testing_support::TestMachine {
    // Declared before old_machine, which is built from it.
    OldDisplay display;
    platform::Machine old_machine{disk, display, keyboard, console, programs, printers};
};

TEST_F(Display, StartsIn80ColumnsAndBlanksOnlyAnOldColourAdapter) {
    struct Case {
        VideoMode found;
        bool ega;
        VideoMode used;
        int blankings;
    };
    for (const auto [found, ega, used, blankings] :
         {Case{VideoMode::grey_40, false, VideoMode::grey_80, 1},
          {VideoMode::colour_40, false, VideoMode::colour_80, 1},
          {VideoMode::colour_80, true, VideoMode::colour_80, 0},
          {VideoMode::monochrome, false, VideoMode::monochrome, 0}}) {
        SCOPED_TRACE(static_cast<int>(found));
        display.set_mode(found);
        display.ega = ega;
        // The count covers both the start and the print, so an old colour adapter is blanked once
        // for the two together.
        display.blankings = 0;
        const ScreenScope scope(old_machine);
        // Column 70 exists only once a 40-column mode has been changed to 80.
        print_at({70, 1}, "wide");

        EXPECT_EQ(display.mode(), used);
        EXPECT_EQ(screen().is_colour(), used == VideoMode::colour_80);
        EXPECT_EQ(display.blankings, blankings);
        EXPECT_TRUE(display.signal_is_on);
    }
}

TEST_F(Display, MonochromeHasTallerCursors) {
    display.set_mode(VideoMode::monochrome);
    const ScreenScope scope(old_machine);
    const Window window({1, 1, 5, 5}, plain_style());
    EXPECT_EQ(display.cursor_shape(), (CursorShape{11, 12}));
    set_cursor_mode(CursorMode::block);
    EXPECT_EQ(display.cursor_shape(), (CursorShape{0, 14}));
}

TEST_F(Display, AllDrawingGoesToAShadowBuffer) {
    display.shadow.resize(platform::kScreenCells);
    const ScreenScope scope(old_machine);
    print_at({2, 1}, "x");
    // The popup's frame covers the x, so closing it must also bring the cell back within the
    // shadow buffer.
    close_window(open_window({1, 1, 5, 5}, popup_style()));
    EXPECT_EQ(display.shadow[1].character, 'x');
    // The visible memory stays empty: the toolkit does not copy the shadow buffer there itself.
    EXPECT_EQ(display.picture(), "\n");
}

TEST_F(Display, AFrozenScreenChangesOnceAtTheFirstThaw) {
    const ScreenScope scope(old_machine);
    freeze_screen(true);
    print_at({1, 1}, "one");
    // Freezing does not nest. After two freezes the first thaw shows everything, and the second
    // adds no further blanking.
    freeze_screen(true);
    display.blankings = 0;
    print_at({1, 2}, "two");
    set_cursor_mode(CursorMode::block);
    EXPECT_EQ(display.picture(), "\n");
    // The cursor's place and shape are held back along with the text.
    EXPECT_EQ(display.cursor(), (Position{1, 1}));
    EXPECT_EQ(display.cursor_shape(), kUnderline);

    freeze_screen(false);
    freeze_screen(false);
    EXPECT_EQ(display.picture(), "one\ntwo\n");
    EXPECT_EQ(display.cursor(), (Position{4, 2}));
    EXPECT_EQ(display.cursor_shape(), kBlock);
    EXPECT_EQ(display.blankings, 1);
}

TEST_F(Display, ClosingAWindowIsOneCopy) {
    const ScreenScope scope(old_machine);
    // The page lies between the box and the screen. Redrawing layer by layer could blank the
    // display several times; the area must arrive in one copy.
    const Window page({1, 1, 80, 25}, plain_style());
    const WindowHandle box = open_window({5, 5, 10, 10}, popup_style());
    display.blankings = 0;
    close_window(box);
    EXPECT_EQ(display.blankings, 1);
}

TEST_F(Display, AProgramRunInsideAnotherGivesEverythingBack) {
    const ScreenScope parent(machine);
    const Window page({1, 1, 80, 25}, plain_style());
    page.print_at({1, 1}, "parent");
    help_settings().topic = 7;
    {
        const Window box({5, 5, 10, 1}, popup_style());
        testing_support::RecordingConsole other_console;
        // The inner program shares the screen and keyboard but has its own console, so its beeps
        // are not counted with the parent's.
        platform::Machine other{disk, video, keyboard, other_console, programs, printers};
        {
            const ScreenScope child(other);
            EXPECT_EQ(help_settings().topic, kNoHelpTopic);
            // No key is queued, so the warning's wait throws and leaves the call early. The
            // child's screen must still work afterwards, which the next print shows.
            EXPECT_THROW(show_sect179_warning(), testing_support::OutOfKeys);
            print_at({1, 1}, "child!");
        }
        // The child's text outlives its screen scope; the parent's picture returns when the
        // parent's box closes.
        EXPECT_EQ(video.line(1), "child!");
    }
    beep();
    EXPECT_EQ(video.picture(), "parent\n");
    EXPECT_EQ(help_settings().topic, 7);
    EXPECT_EQ(console.beeps, 1);
}

}  // namespace
}  // namespace toolkit
