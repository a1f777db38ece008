/*
 * Pins routines that reach a window through its handle even when another covers it, the reordering
 * of windows by level, and two messages that wait for a key. Checks on a message are queued on the
 * keyboard before the call, because the call returns only after its key.
 */
#include "toolkit/uncalled.h"

#include "toolkit_test.h"

namespace toolkit {
namespace {

using UncalledScreenRoutines = ToolkitTest;

TEST_F(UncalledScreenRoutines, ReachIntoACoveredWindow) {
    const Window lower({1, 1, 4, 3}, plain_style());
    lower.print_at({1, 1}, "aaaabbbbcccc");
    {
        const Window cover({1, 1, 10, 5}, popup_style());
        // The rows go from a, b, c to c alone on top, then one down to row 2. Clearing from column
        // 3 leaves "cc"; the two positions outside the window change nothing.
        window_scroll_up(lower.handle(), 2);
        window_scroll_down(lower.handle(), 1);
        set_window_attr(lower.handle(), kOnBlue);
        window_clear_to_eol(lower.handle(), {3, 2});
        window_clear_to_eol(lower.handle(), {5, 2});
        window_clear_to_eol(lower.handle(), {1, 4});
        window_set_cursor(lower.handle(), {2, 2});
    }
    EXPECT_EQ(picture(), "\n\ncc\n");
    EXPECT_EQ(attr_at(4, 2), kOnBlue);
    // The new attribute colours the cells cleared later, not the characters already there.
    EXPECT_EQ(read_char_attr(), (Cell{'c', kNormal}));
    EXPECT_EQ(get_window_attr(lower.handle()), kOnBlue);
    EXPECT_EQ(get_window_attr(kNoWindow), std::nullopt);

    window_clear(lower.handle());
    EXPECT_EQ(picture(), "\n\n");
}

TEST_F(UncalledScreenRoutines, AWindowCanTakeAnyLevelAboveTheScreen) {
    for (const auto& [col, text] : {std::pair{1, "111"}, {2, "222"}, {3, "333"}}) {
        window_print_at(open_window({col, 1, 3, 1}, plain_style()), {1, 1}, text);
    }
    // Level 0 belongs to the screen, so window 3 lands on level 1, below the others. Likewise 99
    // means the top, and the whole screen cannot be moved at all.
    set_window_level(3, 0);
    EXPECT_EQ(video.line(1), "12223");
    EXPECT_EQ(screen().current, 2);
    set_window_level(1, 99);
    set_window_level(kWholeScreen, 2);
    EXPECT_EQ(video.line(1), "11123");
    EXPECT_EQ(find_window_level(3), 1);
}

TEST_F(UncalledScreenRoutines, ErrorBarAndDecimalBox) {
    keyboard.then([&] { EXPECT_EQ(video.line(3), "│ Oops" + std::string(72, '.') + " │"); }).type(" ");
    show_error_bar("Oops");

    EXPECT_EQ(format_decimal(9), "9.0000");
    keyboard.then([&] { EXPECT_EQ(video.text_at(5, 4, 7), "DECIMAL"); }).type(" ");
    EXPECT_EQ(format_decimal(9.01F), "1.0");
    EXPECT_EQ(console.beeps, 2);
}

}  // namespace
}  // namespace toolkit
