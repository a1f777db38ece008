// Turns frames into the bytes that make a terminal show them. It remembers what it has painted, and
// gives only what has changed.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/frame.h"
#include "platform/terminal_style.h"

namespace platform {

// A terminal that knows these marks shows what lies between them all at once; others ignore them.
inline constexpr std::string_view kBeginUpdate = "\x1b[?2026h";
inline constexpr std::string_view kEndUpdate = "\x1b[?2026l";

class Painter {
public:
    explicit Painter(TerminalStyle style) : style_(style) {}

    // Empty when the terminal shows this frame already.
    [[nodiscard]] std::string paint(const Frame& frame);

    // Lines from the top in the terminal's own colours, in the place of the whole frame. No more of them
    // than the window has rows.
    [[nodiscard]] std::string paint_notice(std::span<const std::string> lines);

    // The terminal may show anything by now, so the next frame is painted in full.
    void forget() { *this = Painter(style_); }

private:
    enum class Cursor { hidden, underline, block };

    void paint_row(std::string& out, const Frame& frame, int row);
    void paint_cursor(std::string& out, const Frame& frame);
    void move_to(std::string& out, Position position);
    void use_attribute(std::string& out, Attribute attribute);

    TerminalStyle style_;

    // The state of the terminal, as far as it is known.
    bool knows_cells_ = false;
    std::array<Cell, kScreenCells> cells_{};
    std::optional<Position> position_;
    std::optional<Attribute> attribute_;
    std::optional<Cursor> cursor_;
};

// Lines for a terminal that scrolls. No character but "\n" comes out as a control code.
[[nodiscard]] std::string plain_lines(std::string_view text, TerminalStyle style);

}  // namespace platform
