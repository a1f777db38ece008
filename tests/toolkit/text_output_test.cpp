/*
 * Pins how text, scrolling and blanks behave inside a framed window of ten columns by three rows.
 * The table tests number the rows afresh for each case, so a scroll shows as a digit that moved or
 * vanished, and then read the rows back from the screen. Positions given to the toolkit count from
 * the window's first inner cell, while those read from the screen count from the screen's corner.
 */
#include "toolkit_test.h"

namespace toolkit {
namespace {

struct TextOutput : ToolkitTest {
    // Being a member, the window opens after the base class has started the screen and closes
    // before the screen ends.
    Window window{{2, 2, 10, 3}, {FRAME_SINGLE, "", kNormal, kOnBlue}};

    static void number_the_rows() {
        clear_window();
        for (int row = 1; row <= 3; ++row) put_text({1, row}, std::to_string(row));
    }

    [[nodiscard]] std::string rows() const {
        return video.text_at(2, 2, 10) + "|" + video.text_at(2, 3, 10) + "|" + video.text_at(2, 4, 10);
    }
};

TEST_F(TextOutput, WrapsAndScrollsInsideTheWindow) {
    struct Case {
        Position start;
        std::string_view text;
        std::string_view shown;
        Position end;
    };
    // In the first case columns 8 to 10 take "abc" and "de" wraps, ending at {3, 2}. Filling the
    // last row exactly leaves the cursor at column 11 and scrolls only when another character
    // comes. Starts outside the window are pulled in, but an empty text returns its start
    // unchanged.
    for (const auto& [start, text, shown, end] :
         {Case{{8, 1}, "abcde", "1      abc|de|3", {3, 2}},
          {{1, 1}, "abcdefghij", "abcdefghij|2|3", {1, 2}},
          {{1, 3}, "abcdefghij", "1|2|abcdefghij", {11, 3}},
          {{1, 3}, "abcdefghijklmnopqrstuvwxy", "abcdefghij|klmnopqrst|uvwxy", {6, 5}},
          {{5, 7}, "a", "2|3|    a", {6, 3}},
          {{40, 1}, "ab", "1        a|b|3", {2, 2}},
          {{-3, 0}, "ab", "ab|2|3", {3, 1}},
          {{5, 7}, "", "1|2|3", {5, 7}}}) {
        number_the_rows();
        EXPECT_EQ(put_text(start, text), end) << shown;
        EXPECT_EQ(rows(), shown);
    }
}

TEST_F(TextOutput, AVeryLongTextIsCutAndStaysInsideTheFrame) {
    print_at({1, 1}, std::string(100'000, 'x'));
    EXPECT_EQ(picture(), R"(
┌──────────┐
│xxxxxxxxxx│
│xxxxxxxxxx│
│xxxxxxxxx │
└──────────┘
)");
    // The last row holds nine characters from screen column 2 on, so the cursor stands at column
    // 11.
    EXPECT_EQ(video.cursor(), (Position{11, 4}));
}

TEST_F(TextOutput, ScrollingTakesTheCursorAlong) {
    struct Case {
        void (*scroll)(int);
        int lines;
        std::string_view shown;
        Position cursor;
    };
    // One line up takes the cursor from row 1 to row 0; two lines would take it further, and it
    // goes home instead. Downwards it stops at the last row. Zero and negative counts do nothing.
    for (const auto& [scroll, lines, shown, cursor] : {Case{scroll_up, 1, "2|3|", {4, 0}},
                                                       {scroll_up, 2, "3||", {1, 1}},
                                                       {scroll_up, 0, "1|2|3", {4, 1}},
                                                       {scroll_down, 1, "|1|2", {4, 2}},
                                                       {scroll_down, 9, "||", {4, 3}},
                                                       {scroll_down, -1, "1|2|3", {4, 1}}}) {
        number_the_rows();
        set_cursor({4, 1});
        scroll(lines);
        EXPECT_EQ(rows(), shown);
        EXPECT_EQ(screen().current_window().cursor, cursor) << shown;
        // The window may remember row 0, but get_cursor reports no row below 1.
        EXPECT_EQ(get_cursor().row, std::max(cursor.row, 1)) << shown;
    }
}

TEST_F(TextOutput, EachKindOfBlankHasItsAttribute) {
    screen().attr = kHighlight;
    clear_window();
    paint_blanks({1, 1}, 2, 0x20);
    EXPECT_EQ(screen().attr, kHighlight);
    blank_field({1, 2}, 2);
    EXPECT_EQ(screen().attr, 0x0F);

    EXPECT_EQ(attr_at(3, 2), 0x20);
    EXPECT_EQ(attr_at(3, 3), 0x0F);
    // This cell lies just right of the blanked field and shows that clear_window used the window's
    // own attribute, not the highlight set before it.
    EXPECT_EQ(attr_at(4, 3), kOnBlue);
}

}  // namespace
}  // namespace toolkit
