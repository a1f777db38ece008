/*
 * Pins the life of windows on a screen of 80 by 25: placing, covering, raising, moving and
 * closing. Windows form a stack, and printing without a handle goes to the current one, while
 * calls with a handle also reach those below. Each window remembers its own cursor, which comes
 * back when the window is on top again. Requests that cannot be met, such as a bad handle or one
 * window too many, leave the picture as it was.
 */
#include <climits>

#include "toolkit/uncalled.h"
#include "toolkit_test.h"

namespace toolkit {
namespace {

using Windows = ToolkitTest;

// The start is the first inner cell, so the frame begins one column left and one row above. The
// print needs no handle because a new window becomes the current one. Unlike a Window object, the
// returned handle does not close anything when it goes out of scope.
WindowHandle open_named(Position start, std::string_view name) {
    const WindowHandle handle = open_window({start.col, start.row, 6, 2}, popup_style());
    print_at({1, 1}, name);
    return handle;
}

TEST_F(Windows, OpenOverTheScreenAndGiveItBackWithItsCursor) {
    print_at({1, 2}, "underneath it all");
    set_cursor_mode(CursorMode::block);
    {
        const Window titled({3, 2, 5, 1}, {FRAME_SINGLE, "Title", kOnBlue, kHighlight});
        // The frame text gives the corners top left, top right, bottom left and bottom right, then
        // the horizontal and vertical line. Four columns cannot hold the five letters of the
        // title, so it is left out.
        const Window too_narrow({11, 2, 4, 1}, {"1234-|", "Title", kOnBlue, kHighlight});
        EXPECT_EQ(picture(), R"(
 ┌Title┐ 1----2
u│     │t|    |ll
 └─────┘ 3----4
)");
        EXPECT_EQ(attr_at(3, 1), kOnBlue);
        EXPECT_EQ(attr_at(3, 2), kHighlight);
        EXPECT_EQ(video.cursor(), (Position{11, 2}));
        // A new window starts with an underline whatever shape was set before; the block returns
        // on closing.
        EXPECT_EQ(video.cursor_shape(), kUnderline);
    }
    EXPECT_EQ(picture(), "\n\nunderneath it all\n");
    EXPECT_EQ(video.cursor(), (Position{18, 2}));
    EXPECT_EQ(video.cursor_shape(), kBlock);
    // Closing gives back the cursor but not the current attribute.
    EXPECT_EQ(screen().attr, kHighlight);
}

TEST_F(Windows, AreMovedAndCutToFitTheScreen) {
    struct Case {
        bool framed;
        Area asked;
        Area given;
    };
    // A frame needs a cell on each side: a height of 11 asked for at row 20 moves to 14, which
    // leaves row 25 for the bottom line. Without a frame the whole screen may be used. A negative
    // width becomes 0, and the extreme numbers would overflow a plain sum of start and size.
    for (const auto& [framed, asked, given] : {Case{true, {68, 5, 10, 3}, {68, 5, 10, 3}},
                                               {true, {69, 5, 10, 3}, {70, 5, 10, 3}},
                                               {true, {18, 13, 48, 11}, {18, 13, 48, 11}},
                                               {true, {18, 20, 48, 11}, {18, 14, 48, 11}},
                                               {true, {1, 1, 80, 24}, {2, 2, 78, 23}},
                                               {true, {INT_MAX, INT_MIN, -5, INT_MAX}, {80, 2, 0, 23}},
                                               {false, {1, 1, 80, 28}, {1, 1, 80, 25}},
                                               {false, {70, 0, 10, 3}, {70, 1, 10, 3}},
                                               {false, {75, 24, 10, 3}, {71, 23, 10, 3}},
                                               {false, {99, 99, 0, 1}, {81, 25, 0, 1}}}) {
        const Window window(asked, framed ? popup_style() : plain_style());
        window.print_at({1, 1}, "text");
        EXPECT_EQ(screen().interior, given) << asked.col << ", " << asked.row;
    }
    EXPECT_EQ(picture(), "\n\n");
}

TEST_F(Windows, AFrameInTheLastCellDoesNotScrollTheScreen) {
    print_at({1, 1}, "top");
    // The frame's last corner falls in the screen's last cell. Writing it as ordinary text could
    // wrap and scroll the screen, and "top" would be lost.
    const Window window({80, 25, 2, 1}, popup_style());
    EXPECT_EQ(video.line(1), "top");
    EXPECT_EQ(video.text_at(77, 25, 4), "└──┘");
}

TEST_F(Windows, CoveredOnesCanBeWrittenRaisedAndClosed) {
    const WindowHandle first = open_named({2, 2}, "first");
    const WindowHandle second = open_named({6, 3}, "second");
    const WindowHandle third = open_named({10, 4}, "third");
    // The text is kept in the covered window but is not yet in the picture below, even where that
    // row is uncovered. It shows once the window is raised.
    window_print_at(first, {1, 2}, "later");
    EXPECT_EQ(video.cursor(), (Position{15, 4}));
    EXPECT_EQ(picture(), R"(
┌──────┐
│fir┌──────┐
│   │sec┌──────┐
└───│   │third │
    └───│      │
        └──────┘
)");

    bring_window_to_front(first);
    // The cursor is where the first window left it, after "later", so the "!" joins on.
    EXPECT_EQ(video.cursor(), (Position{7, 3}));
    print_at_cursor("!");
    close_window(second);
    EXPECT_EQ(picture(), R"(
┌──────┐
│first │
│later!│┌──────┐
└──────┘│third │
        │      │
        └──────┘
)");
    // A closed window's handle is given out again, so an old copy of it would name the new window.
    EXPECT_EQ(open_named({2, 2}, "again"), second);
    close_top_window();
    close_top_window();
    EXPECT_EQ(screen().current, third);
}

TEST_F(Windows, MoveAsFarAsTheEdges) {
    const WindowHandle window = open_named({4, 4}, "moved");
    // Going up stops at row 2, where the frame touches the top edge; the second move up changes
    // nothing.
    move_window_up(window, 5);
    move_window_left(window, 1);
    move_window_up(window, 1);
    window_print_at(window, {1, 2}, "seen");
    EXPECT_EQ(picture(), R"(
 ┌──────┐
 │moved │
 │seen  │
 └──────┘
)");
    EXPECT_EQ(video.cursor(), (Position{7, 3}));

    const Window cover({1, 1, 10, 1}, plain_style());
    // Moving a covered window neither raises it nor leaves its old cells behind. Its six columns
    // end at 79, with the frame in 80.
    move_window_right(window, 100);
    move_window_down(window, 100);
    EXPECT_EQ(video.text_at(73, 23, 8), "│moved │");
    EXPECT_EQ(video.line(2), "");
    EXPECT_EQ(screen().current, cover.handle());
}

TEST_F(Windows, OneTooManyIsRefused) {
    for (int i = 1; i <= MAX_WINDOWS; ++i) EXPECT_EQ(open_named({i, i}, "open"), i);
    const std::string before = picture();
    // The refused window must not pass its print on to the window on top, nor close one when it is
    // destroyed.
    Window({40, 2, 9, 9}, popup_style()).print_at({1, 1}, "lost");
    EXPECT_EQ(picture(), before);
    EXPECT_EQ(screen().top_level, MAX_WINDOWS);
}

TEST_F(Windows, BadHandlesAreIgnored) {
    const WindowHandle open = open_named({5, 5}, "open");
    const WindowHandle closed = open_named({9, 9}, "closed");
    close_window(closed);
    const std::string before = picture();

    // These are no window, a freed handle, one past the last and an extreme. The whole screen can
    // be printed on, so that step is left out for it, but it cannot be raised, moved or closed.
    for (const WindowHandle handle : {kNoWindow, closed, MAX_WINDOWS + 1, INT_MIN, kWholeScreen}) {
        if (handle != kWholeScreen) window_print_at(handle, {1, 1}, "stray");
        bring_window_to_front(handle);
        move_window_down(handle, 1);
        close_window(handle);
        EXPECT_EQ(picture(), before) << handle;
        EXPECT_EQ(screen().current, open) << handle;
    }
}

}  // namespace
}  // namespace toolkit
