/*
 * Keeps the latest console text as rows of characters and lays them over the bottom of a frame.
 * The frame is passed by value, so the caller's own page is untouched and shows again once the
 * lines are cleared.
 */
#include "platform/console_lines.h"

#include <algorithm>

namespace platform {
namespace {

constexpr Attribute kBrightOnBlack = 0x0F;

}  // namespace

void ConsoleLines::write(std::string_view text) {
    for (const char character : text) {
        const bool ends_line = character == '\n';
        // Testing the open flag first keeps `count_ - 1` from being used while there are no rows.
        // A full row waits for another character before a new one starts, so a line of exactly
        // kScreenCols characters and its "\n" take one row, not two.
        if (!is_row_open_ || (!ends_line && rows_[count_ - 1].length == kScreenCols)) start_row();
        is_row_open_ = !ends_line;
        Row& row = rows_[count_ - 1];
        if (!ends_line) row.characters[row.length++] = character;
    }
}

Frame ConsoleLines::laid_over(Frame frame) const {
    if (is_empty()) return frame;
    const int first_row = kScreenRows - count_;
    // An empty row above them sets the lines apart from the page.
    const int first_cell = (first_row - 1) * kScreenCols;
    std::fill(frame.cells.begin() + first_cell, frame.cells.end(), Cell{' ', kBrightOnBlack});
    for (int row = 0; row < count_; ++row) {
        for (int col = 0; col < rows_[row].length; ++col) {
            frame.cells[(first_row + row) * kScreenCols + col].character = rows_[row].characters[col];
        }
    }
    frame.cursor_shape.start = kHiddenCursorLine;
    return frame;
}

std::string ConsoleLines::text() const {
    std::string text;
    for (int row = 0; row < count_; ++row)
        text.append(rows_[row].characters.data(), rows_[row].length) += '\n';
    return text;
}

void ConsoleLines::start_row() {
    if (count_ == kMostRows) {
        std::shift_left(rows_.begin(), rows_.end(), 1);
        --count_;
    }
    // After a shift this slot still holds an old row, so its length must go back to 0.
    rows_[count_++] = {};
}

}  // namespace platform
