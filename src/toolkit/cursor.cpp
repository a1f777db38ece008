/*
 * Keeps two records of the cursor in step: the one in the current window and the one on the
 * display. Setters write the window's record first and touch the display only while cursor_follows
 * is set, so restore_window_cursor can later show what was held back.
 */
#include "toolkit/cursor.h"

#include <algorithm>

namespace toolkit {
namespace {

// A monochrome character is taller than a colour one.
CursorShape shape_of(CursorMode mode, bool monochrome) {
    switch (mode) {
        case CursorMode::underline: return monochrome ? CursorShape{11, 12} : CursorShape{6, 7};
        case CursorMode::block: return monochrome ? CursorShape{0, 14} : CursorShape{0, 7};
        case CursorMode::off: break;
    }
    return {platform::kHiddenCursorLine, 0};
}

}  // namespace

void set_cursor(Position position) {
    ScreenState& state = screen();
    state.current_window().cursor = position;

    const Area interior = state.interior;
    if (!state.cursor_follows || interior.empty()) return;
    // In an interior that starts at column 10 and is 20 wide, a position at column 25 is clamped
    // to 20 and shown at 10 - 1 + 20 = 29.
    state.display.set_cursor({interior.col - 1 + std::clamp(position.col, 1, interior.width),
                              interior.row - 1 + std::clamp(position.row, 1, interior.height)});
}

void set_cursor_shape(CursorShape shape) {
    ScreenState& state = screen();
    state.current_window().cursor_shape = shape;
    if (state.cursor_follows) state.display.set_cursor_shape(shape);
}

void set_cursor_mode(CursorMode mode) {
    set_cursor_shape(shape_of(mode, screen().mode == VideoMode::monochrome));
}

Position get_cursor() {
    const ScreenState& state = screen();
    const Position on_screen = state.display.cursor();
    // The reverse of set_cursor's sum, but a clamped position comes back clamped: 29 - 10 + 1 =
    // 20, not the 25 that the window remembers.
    return {on_screen.col - state.interior.col + 1, on_screen.row - state.interior.row + 1};
}

CursorShape get_cursor_shape() {
    return screen().display.cursor_shape();
}

void restore_window_cursor() {
    const WindowRecord& window = screen().current_window();
    set_cursor(window.cursor);
    set_cursor_shape(window.cursor_shape);
}

}  // namespace toolkit
