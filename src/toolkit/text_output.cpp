/*
 * Turns characters into cells and copies them line by line, through copy_to_video, into the
 * interior that screen() holds at the moment. put_text wraps and calls scroll_up when it runs past
 * the last row, and print_at adds the cursor. Scrolling and clearing move whole rows with
 * take_line. Because everything goes by the shared screen state, changing its interior, video or
 * current window redirects the drawing.
 */
#include "toolkit/text_output.h"

#include <algorithm>

#include "toolkit/cursor.h"
#include "toolkit/text/strings.h"
#include "toolkit/video.h"

namespace toolkit {
namespace {

using LineOfCells = std::array<Cell, platform::kScreenCols>;

std::span<Cell> window_line(int row) {
    return screen().line_of(screen().interior, row);
}

Cell cell_for(char character) {
    const ScreenState& state = screen();
    const bool is_capital = character >= 'A' && character <= 'Z';
    return {character, is_capital && state.caps_highlight ? bright(state.attr) : state.attr};
}

// Writes as much of the text as fits on the line, and returns how much that was.
int write_on_line(Position start, std::string_view text) {
    const std::span<Cell> target = window_line(start.row).subspan(start.col - 1);
    const std::string_view piece = text.substr(0, target.size());
    LineOfCells cells;
    std::ranges::transform(piece, cells.begin(), cell_for);
    copy_to_video(std::span(cells).first(piece.size()), target);
    return static_cast<int>(piece.size());
}

// Gives a row the cells of another, or blanks when that one lies outside the window.
void take_line(int row, int source_row) {
    ScreenState& state = screen();
    if (source_row >= 1 && source_row <= state.interior.height) {
        copy_to_video(window_line(source_row), window_line(row));
        return;
    }
    LineOfCells blanks;
    blanks.fill({' ', state.current_window().attr});
    copy_to_video(std::span(blanks).first(state.interior.width), window_line(row));
}

}  // namespace

Position put_text(Position start, std::string_view text) {
    const Area interior = screen().interior;
    // In an interior without width the loop below would write nothing and never end, and
    // std::clamp needs an upper limit of at least 1.
    if (text.empty() || interior.empty()) return start;

    if (start.row > interior.height) scroll_up(1);
    Position next{std::clamp(start.col, 1, interior.width), std::clamp(start.row, 1, interior.height)};
    text = text.substr(0, kMostCharactersPerWrite);
    while (true) {
        // next.row counts on while the writing stays in the last row. In an interior of 10 by 5,
        // "ABCDE" from (8, 5) writes "ABC", scrolls, writes "DE" in row 5 and ends at (3, 6).
        const int written = write_on_line({next.col, std::min(next.row, interior.height)}, text);
        text.remove_prefix(written);
        next.col += written;
        if (text.empty()) break;
        next = {1, next.row + 1};
        if (next.row > interior.height) scroll_up(1);
    }

    // A text that exactly fills a line ends at the start of the next one, but in the last row it
    // ends one column past the edge and nothing scrolls.
    const bool line_is_full = next.col > interior.width;
    return line_is_full && next.row < interior.height ? Position{1, next.row + 1} : next;
}

void print_at(Position start, std::string_view text) {
    set_cursor(put_text(start, text));
}

void paint_blanks(Position start, int width, Attribute attr) {
    const AttributeScope scope(attr);
    put_text(start, pad_right("", width));
}

void blank_field(Position start, int width) {
    // This comes before the call because the scope in paint_blanks gives back the attribute it
    // found.
    screen().attr = bright(screen().normal_attr);
    paint_blanks(start, width, screen().attr);
}

void clear_window() {
    // Every source row then lies below the interior, so all rows become blank.
    scroll_up(screen().interior.height + 1);
    set_cursor({1, 1});
}

void scroll_up(int lines) {
    if (lines < 1) return;
    const int height = screen().interior.height;
    // From the top down, a row is read before it is overwritten. With 5 rows and 2 lines, row 1
    // takes row 3, and rows 4 and 5 become blank.
    for (int row = 1; row <= height; ++row) take_line(row, row + lines);

    const Position cursor = screen().current_window().cursor;
    set_cursor(cursor.row >= lines ? Position{cursor.col, cursor.row - lines} : Position{1, 1});
}

void scroll_down(int lines) {
    if (lines < 1) return;
    const int height = screen().interior.height;
    // From the bottom up for the same reason: row 5 takes row 3 before row 3 takes row 1.
    for (int row = height; row >= 1; --row) take_line(row, row - lines);

    const Position cursor = screen().current_window().cursor;
    set_cursor({cursor.col, cursor.row >= lines ? cursor.row + lines : height});
}

}  // namespace toolkit
