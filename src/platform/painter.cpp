#include "platform/painter.h"

#include <charconv>
#include <cstring>
#include <type_traits>
#include <utility>

#include "platform/code_page.h"

namespace platform {
namespace {

constexpr int kColourCount = 16;
constexpr int kBright = 8;
constexpr int kWhite = 7;

// Both in the PC's order: black, blue, green, cyan, red, magenta, brown, white, and the same again bright.
// clang-format off
constexpr std::array<int, kColourCount> kFixedColours  = {16, 19, 34, 37, 124, 127, 130, 250, 240, 63, 83, 87, 203, 207, 227, 231};
constexpr std::array<int, kColourCount> kThemedColours = {30, 34, 32, 36,  31,  35,  33,  37,  90, 94, 92, 96,  91,  95,  93,  97};
// clang-format on
constexpr int kThemedBackgroundOffset = 10;

// Without wrapping, not even the last cell can make the screen scroll.
constexpr std::string_view kNoWrap = "\x1b[?7l";
constexpr std::string_view kPlainTopLeft = "\x1b[0m\x1b[H";
constexpr std::string_view kEraseLine = "\x1b[K";
constexpr std::string_view kEraseBelow = "\x1b[J";
constexpr std::string_view kHideCursor = "\x1b[?25l";
constexpr std::string_view kShowCursor = "\x1b[?25h";

// Enough for a first screen of frames and colours, so that the output grows in one step.
constexpr std::size_t kFullScreenBytes = 8192;

void append_number(std::string& out, int number) {
    std::array<char, 12> digits{};
    const auto [end, error] = std::to_chars(digits.begin(), digits.end(), number);
    out.append(digits.begin(), end);
}

// Straight onto the end of the output: a first screen changes attribute hundreds of times.
void append_attribute_codes(std::string& out, Attribute attribute, Colours colours) {
    const int text = attribute % kColourCount;
    const int background = attribute / kColourCount;
    if (colours == Colours::fixed) {
        out += "\x1b[0;38;5;";
        append_number(out, kFixedColours[text]);
        out += ";48;5;";
        append_number(out, kFixedColours[background]);
    } else if (colours == Colours::themed) {
        out += "\x1b[0;";
        append_number(out, kThemedColours[text]);
        out += ';';
        append_number(out, kThemedColours[background] + kThemedBackgroundOffset);
    } else {
        // Like a monochrome adapter, which makes only a white background stand out.
        out += "\x1b[0";
        if (text >= kBright) out += ";1";
        if (background % kBright == kWhite) out += ";7";
    }
    out += 'm';
}

bool is_on_screen(Position position) {
    return position.col >= 1 && position.col <= kScreenCols && position.row >= 1 &&
           position.row <= kScreenRows;
}

std::string as_one_update(std::string_view bytes) {
    return std::string(kBeginUpdate).append(bytes).append(kEndUpdate);
}

}  // namespace

std::string Painter::paint(const Frame& frame) {
    std::string out(knows_cells_ ? "" : kNoWrap);
    if (!knows_cells_) out.reserve(kFullScreenBytes);
    for (int row = 1; row <= kScreenRows; ++row) paint_row(out, frame, row);
    cells_ = frame.cells;
    knows_cells_ = true;
    paint_cursor(out, frame);
    return out.empty() ? out : as_one_update(out);
}

std::string Painter::paint_notice(std::span<const std::string> lines) {
    forget();
    std::string out(kPlainTopLeft);
    out.append(kEraseBelow).append(kNoWrap).append(kHideCursor);
    for (std::size_t row = 0; row < lines.size(); ++row) {
        if (row > 0) out += "\r\n";  // no further than the lines go, so the window never scrolls
        out += lines[row];
    }
    return as_one_update(out);
}

void Painter::paint_row(std::string& out, const Frame& frame, int row) {
    const int first = (row - 1) * kScreenCols;
    if (!knows_cells_) {
        // Blacks out what a larger window has beside and below the frame. Row by row, it does not flash.
        move_to(out, {1, row});
        use_attribute(out, Cell{}.attribute);
        out += row < kScreenRows ? kEraseLine : kEraseBelow;
    } else if (std::memcmp(&frame.cells[first], &cells_[first], kScreenCols * sizeof(Cell)) == 0) {
        // After a key most rows are as they were, and one comparison of their bytes passes over each.
        static_assert(std::has_unique_object_representations_v<Cell>);
        return;
    }

    // The glyphs of neighbouring cells of one colour go out together.
    std::array<char, kScreenCols * kLongestGlyph> glyphs;  // filled before it is sent
    std::size_t pending = 0;
    const auto send_glyphs = [&] { out.append(glyphs.data(), std::exchange(pending, 0)); };
    const GlyphTable& table = glyph_table(style_.is_utf8);

    for (int col = 1; col <= kScreenCols; ++col) {
        const Cell cell = frame.cells[first + col - 1];
        if (knows_cells_ && cell == cells_[first + col - 1]) continue;
        if (position_ != Position{col, row} || attribute_ != cell.attribute) {
            send_glyphs();
            move_to(out, {col, row});
            use_attribute(out, cell.attribute);
        }
        // All three bytes, whatever the glyph's length: a copy of fixed size takes no call.
        const Glyph& glyph = table[static_cast<unsigned char>(cell.character)];
        std::memcpy(&glyphs[pending], glyph.bytes.data(), kLongestGlyph);
        pending += glyph.size;
        position_ = Position{col + 1, row};
    }
    send_glyphs();
}

void Painter::paint_cursor(std::string& out, const Frame& frame) {
    Cursor cursor = frame.cursor_shape.start == 0 ? Cursor::block : Cursor::underline;
    if (frame.cursor_shape.start >= kHiddenCursorLine || !is_on_screen(frame.cursor)) cursor = Cursor::hidden;

    if (cursor != Cursor::hidden) move_to(out, frame.cursor);
    if (cursor == cursor_) return;
    cursor_ = cursor;
    if (cursor == Cursor::block) out += style_.is_linux_console ? "\x1b[?6c" : "\x1b[1 q";
    if (cursor == Cursor::underline) out += style_.is_linux_console ? "\x1b[?2c" : "\x1b[3 q";
    out += cursor == Cursor::hidden ? kHideCursor : kShowCursor;
}

void Painter::move_to(std::string& out, Position position) {
    if (position == position_) return;
    position_ = position;
    out += "\x1b[";
    append_number(out, position.row);
    out += ';';
    append_number(out, position.col);
    out += 'H';
}

void Painter::use_attribute(std::string& out, Attribute attribute) {
    if (attribute == attribute_) return;
    attribute_ = attribute;
    append_attribute_codes(out, attribute, style_.colours);
}

std::string plain_lines(std::string_view text, TerminalStyle style) {
    std::string out;
    for (const char character : text) {
        const Glyph& glyph = glyph_of(character, style.is_utf8);
        out += character == '\n' ? "\n" : std::string_view(glyph.bytes.data(), glyph.size);
    }
    return out;
}

}  // namespace platform
