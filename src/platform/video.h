// The text screen: 80 by 25 cells that the toolkit draws into, and a cursor.
#pragma once

#include <cstdint>
#include <span>

namespace platform {

inline constexpr int kScreenCols = 80;
inline constexpr int kScreenRows = 25;
inline constexpr int kScreenCells = kScreenCols * kScreenRows;

// Background colour in the high four bits, foreground in the low four; bit 3 makes the text bright.
using Attribute = std::uint8_t;

struct Cell {
    char character = ' ';        // code page 437
    Attribute attribute = 0x07;  // white on black

    friend bool operator==(Cell, Cell) = default;
};

// Column and row, both from 1.
struct Position {
    int col = 1;
    int row = 1;

    friend bool operator==(Position, Position) = default;
};

// The first and last scan line of the cursor within its cell: from line 0 it is a block, from
// kHiddenCursorLine it is out of sight, and anything between is an underline.
struct CursorShape {
    int start = 6;
    int end = 7;

    friend bool operator==(CursorShape, CursorShape) = default;
};
inline constexpr int kHiddenCursorLine = 16;

enum class VideoMode { grey_40 = 0, colour_40 = 1, grey_80 = 2, colour_80 = 3, monochrome = 7 };

class Video {
public:
    virtual ~Video() = default;

    [[nodiscard]] virtual VideoMode mode() const = 0;
    virtual void set_mode(VideoMode mode) = 0;

    // The cells that the user sees, row after row.
    [[nodiscard]] virtual std::span<Cell> memory() = 0;

    [[nodiscard]] virtual Position cursor() const = 0;
    virtual void set_cursor(Position position) = 0;
    [[nodiscard]] virtual CursorShape cursor_shape() const = 0;
    virtual void set_cursor_shape(CursorShape shape) = 0;

    // The rest is for displays with needs of their own; the defaults suit every other.

    [[nodiscard]] virtual int page() const { return 0; }

    // The cells to draw into: memory(), unless a screen multitasker offers a buffer in its place.
    [[nodiscard]] virtual std::span<Cell> shadow_buffer() { return memory(); }

    // A colour adapter older than the EGA flickers unless its signal is off while its memory changes.
    [[nodiscard]] virtual bool is_ega() const { return true; }
    virtual void signal_off_at_retrace() {}
    virtual void signal_on() {}
};

}  // namespace platform
