/*
 * Builds further screen routines on the window stack, the text output and the message boxes. The
 * window_ ones run a routine of the current window inside switch_window_context, so they do
 * nothing for a handle that is not open and draw into the saved cells of a window that is not the
 * current one.
 */
#include "toolkit/uncalled.h"

#include <algorithm>
#include <cstdio>

#include "toolkit/cursor.h"
#include "toolkit/message_box.h"
#include "toolkit/text_output.h"
#include "toolkit/video.h"

namespace toolkit {
namespace {

constexpr std::size_t kErrorBarLength = 76;
constexpr float kLargestDecimal = 9;

// clang-format off
constexpr MessageBox kDecimalOutOfRange{{5, 5, 59, 7}, "DECIMAL", {
    {{2, 2}, "An entry on this form should result in a decimal number."},
    {{2, 3}, "Amounts entered are causing this number to be out of"},
    {{2, 4}, "range of 9.9999 or less.  Please check the decimal field"},
    {{2, 5}, "and adjust your entry or entries."},
    {{2, 6}, "            << PRESS ANY KEY TO CONTINUE>>"},
}};
// clang-format on

}  // namespace

void print_at_cursor(std::string_view text) {
    print_at(get_cursor(), text);
}

void close_top_window() {
    close_window(screen().current);
}

void clear_to_eol(Position start) {
    ScreenState& state = screen();
    // For a row below the last one put_text would scroll the window.
    if (start.row > state.interior.height) return;
    // In an interior 20 wide, column 5 gives 16 blanks, up to column 20. A column past the edge
    // gives zero or less, and nothing is painted.
    paint_blanks(start, state.interior.width - std::max(start.col, 1) + 1, state.current_window().attr);
}

Cell read_char_attr() {
    platform::Video& display = screen().display;
    const Position cursor = display.cursor();
    // The cursor counts from (1, 1) and the buffer from 0. While the screen is frozen, drawing
    // goes to another buffer and does not show up here.
    return display.shadow_buffer()[(cursor.row - 1) * platform::kScreenCols + cursor.col - 1];
}

void window_clear_to_eol(WindowHandle handle, Position start) {
    switch_window_context(handle, [&] { clear_to_eol(start); });
}

void window_clear(WindowHandle handle) {
    switch_window_context(handle, clear_window);
}

void window_scroll_up(WindowHandle handle, int lines) {
    switch_window_context(handle, [&] { scroll_up(lines); });
}

void window_scroll_down(WindowHandle handle, int lines) {
    switch_window_context(handle, [&] { scroll_down(lines); });
}

void window_set_cursor(WindowHandle handle, Position position) {
    switch_window_context(handle, [&] { set_cursor(position); });
}

void set_window_level(WindowHandle handle, int level) {
    if (handle == kWholeScreen || !find_window_level(handle)) return;
    const ScreenState& state = screen();
    // A copy, since bring_window_to_front reorders the stack itself. Raising the windows in turn,
    // lowest first, rebuilds the stack in this order: when A goes to level 2 in 0, A, B, C, the
    // copy is 0, B, A, C, and raising B, A and C leaves just that. The whole screen at 0 is passed
    // over.
    std::vector<WindowHandle> order(state.stack.begin(), state.stack.begin() + state.top_level + 1);
    std::erase(order, handle);
    order.insert(order.begin() + std::clamp(level, 1, state.top_level), handle);

    // Keeps the steps in between out of the user's sight.
    const FrozenScreen frozen;
    std::ranges::for_each(order, bring_window_to_front);
}

std::optional<Attribute> get_window_attr(WindowHandle handle) {
    if (!find_window_level(handle)) return std::nullopt;
    return screen().windows[handle].attr;
}

void set_window_attr(WindowHandle handle, Attribute attr) {
    // Cells already drawn keep their attribute; the next clear or scroll uses the new one.
    if (find_window_level(handle)) screen().windows[handle].attr = attr;
}

void show_error_bar(std::string_view text) {
    std::string dotted(text);
    // Pads a short text with dots; taking the larger size keeps a long one from being cut.
    dotted.resize(std::max(text.size(), kErrorBarLength), '.');
    show_alert({.area = {1, 1, platform::kScreenCols, 3}, .title = "ERROR", .lines = {{{2, 2}, dotted}}});
}

std::string format_decimal(float value) {
    // 9 itself passes and gives "9.0000".
    if (value > kLargestDecimal) {
        show_alert(kDecimalOutOfRange);
        return "1.0";
    }
    std::array<char, 64> printed{};  // the lowest float has 39 digits
    std::snprintf(printed.data(), printed.size(), "%6.4f", value);
    return printed.data();
}

}  // namespace toolkit
