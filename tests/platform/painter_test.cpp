/*
 * Paints frames and plays the bytes back on an emulated screen, so that the checks are on what a
 * terminal shows. A Painter remembers the frame it painted last and sends only the differences, so
 * the order of the calls to paint() matters, and a new Painter sends everything. The last tests
 * cover the choice of a style from the environment and the console text laid over a frame.
 */
#include "platform/painter.h"

#include <gmock/gmock.h>

#include <map>
#include <random>

#include "end_to_end/emulated_screen.h"
#include "platform/code_page.h"
#include "platform/console_lines.h"

namespace platform {
namespace {

using end_to_end::Cursor;
using end_to_end::EmulatedScreen;
using end_to_end::Look;

// Rows count from 1, as on the emulated screen. Blanks at the end are cut; in a blank row nothing
// is found, npos + 1 is 0, and the whole line goes.
std::string line_of(const Frame& frame, int row) {
    std::string line;
    for (int col = 0; col < kScreenCols; ++col)
        line += utf8_glyph(frame.cells[(row - 1) * kScreenCols + col].character);
    return line.erase(line.find_last_not_of(' ') + 1);
}

TEST(Painter, AnyBytesInAnyCellsComeOutAsTheirGlyphsAndLooks) {
    // A fixed seed, so that each run paints the same frames.
    std::minstd_rand random(1);
    Frame frame;
    Painter painter({});
    EmulatedScreen screen;
    // From a change of nearly the whole screen down to a few cells, since the painter takes a
    // different course for each.
    for (const int changes : {10'000, 300, 30, 3}) {
        for (int i = 0; i < changes; ++i) {
            frame.cells[random() % kScreenCells] = {static_cast<char>(random()),
                                                    static_cast<Attribute>(random() % 3)};
        }
        // Touches the bottom right cell in every round, where a careless write would scroll the
        // screen.
        ++frame.cells.back().character;
        screen.receive(painter.paint(frame));

        // The same frame painted from nothing gives the looks that the painting by differences
        // must arrive at.
        EmulatedScreen afresh;
        afresh.receive(Painter({}).paint(frame));
        for (int row = 1; row <= kScreenRows; ++row) {
            ASSERT_EQ(screen.line(row), line_of(frame, row));
            for (int col = 1; col <= kScreenCols; ++col)
                ASSERT_EQ(screen.look_at(col, row), afresh.look_at(col, row));
        }
    }
    // The random bytes include 7, which must appear as a glyph and not ring the bell.
    EXPECT_EQ(screen.beeps(), 0);
}

TEST(Painter, SendsOnlyWhatHasChanged) {
    Frame frame{.cursor = {3, 2}};
    Painter painter({});
    const std::string whole = painter.paint(frame);
    EXPECT_EQ(painter.paint(frame), "");

    painter.forget();
    EXPECT_EQ(painter.paint(frame), whole);

    // Row 2, column 3, where the cursor already stands. Writing the "x" moves it on to column 4,
    // just where the frame wants it, so no cursor movement may be sent.
    frame.cells[kScreenCols + 2].character = 'x';
    frame.cursor.col = 4;
    EXPECT_EQ(painter.paint(frame), std::string(kBeginUpdate) + 'x' + std::string(kEndUpdate));
}

TEST(Painter, GivesEachAttributeItsLook) {
    struct Case {
        Colours colours;
        Attribute attribute;
        Look look;
    };
    // The low four bits are the foreground and the high ones the background. A themed terminal
    // numbers its colours in another order: 0x1E, yellow 14 on blue 1, becomes 11 on 4.
    for (const auto& [colours, attribute, look] : {
             Case{Colours::fixed, 0x20, {16, 34}},
             {Colours::fixed, 0x30, {16, 37}},
             {Colours::fixed, 0x0F, {231, 16}},
             {Colours::themed, 0x30, {0, 6}},
             {Colours::themed, 0x1E, {11, 4}},
             {Colours::none, 0x07, {}},
             {Colours::none, 0x0F, {.is_bold = true}},
             {Colours::none, 0x70, {.is_reverse = true}},
         }) {
        Frame frame;
        // A different look just before the cell under test, so that anything left over from it
        // would show.
        frame.cells[0].attribute = 0x78;
        frame.cells[1].attribute = attribute;
        EmulatedScreen screen;
        screen.receive(Painter({colours}).paint(frame));
        EXPECT_EQ(screen.look_at(2, 1), look) << int{attribute};
    }
}

TEST(Painter, ShowsTheCursorInItsPlaceAndShape) {
    Painter painter({});
    EmulatedScreen screen;
    // The shape is a first and a last scan line: 6 to 7 is an underline, 0 to 7 a block. The block
    // comes after the hidden cursor, so it must also make the cursor visible again.
    for (const auto& [start, cursor] :
         {std::pair{6, Cursor::underline}, {32, Cursor::hidden}, {0, Cursor::block}}) {
        screen.receive(painter.paint({.cursor = {80, 25}, .cursor_shape = {start, 7}}));
        EXPECT_EQ(screen.cursor(), cursor);
    }
    EXPECT_EQ(screen.cursor_position(), (Position{80, 25}));
}

TEST(Painter, KeepsToAsciiWithoutUtf8) {
    EXPECT_EQ(plain_lines("\xda\xc4\xbf\xb3\xcd\n", {.is_utf8 = false}), "+-+|=\n");
    for (int code = 0; code < 256; ++code) {
        EXPECT_THAT(ascii_glyph(static_cast<char>(code)), testing::AllOf(testing::Ge(' '), testing::Le('~')))
            << code;
    }
}

TEST(TerminalStyle, FollowsTheEnvironment) {
    using Environment = std::map<std::string, std::string>;
    const auto style_in = [](Environment environment) {
        // A variable that is not in the map reads as empty.
        return terminal_style([&](const char* name) -> std::string_view { return environment[name]; });
    };
    // The start of a name does not settle it: "vte" is not a "vt100", and "linux-m" has no colours
    // although "linux" has.
    for (const auto& [name, colours] : {std::pair{"xterm", Colours::fixed},
                                        {"screen", Colours::fixed},
                                        {"rxvt-unicode-256color", Colours::fixed},
                                        {"rxvt", Colours::themed},
                                        {"linux", Colours::themed},
                                        {"vt100", Colours::none},
                                        {"vte", Colours::fixed},
                                        {"linux-m", Colours::none}}) {
        EXPECT_EQ(style_in({{"TERM", name}}).colours, colours) << name;
    }
    EXPECT_TRUE(style_in({{"LANG", "en_US.utf8"}}).is_utf8);
    // LC_ALL overrides LANG.
    EXPECT_FALSE(style_in({{"LANG", "en_US.UTF-8"}, {"LC_ALL", "C"}}).is_utf8);
}

TEST(ConsoleLines, WrapAndScrollAtTheFootOfTheFrame) {
    const std::string full(kScreenCols, 'x');
    ConsoleLines lines;
    for (int i = 0; i < 100; ++i) lines.write("old\n");
    // A line of exactly 80 columns must not wrap before its newline, or an empty row would follow
    // it. The "y" does wrap, and the next write goes on behind it.
    lines.write(full + "\n" + full + "y");
    lines.write("z");

    const Frame frame = lines.laid_over({.cells = {Cell{'T'}}});
    // The top row of the frame stays in sight even after a hundred lines.
    EXPECT_EQ(line_of(frame, 1), "T");
    EXPECT_EQ(line_of(frame, 22), "old");
    EXPECT_EQ(line_of(frame, 23) + line_of(frame, 24), full + full);
    EXPECT_EQ(line_of(frame, 25), "yz");
}

}  // namespace
}  // namespace platform
