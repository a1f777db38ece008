// The window manager: up to MAX_WINDOWS windows stacked above the screen.
//
// The top window's cells are on the screen. Every other open window keeps its own in its record, and
// the screen is put together from those when a window closes or moves. Areas are interiors, in screen
// positions. Most callers want the Window class of window.h rather than handles.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "toolkit/screen.h"

namespace toolkit {

// The corners (top left, top right, bottom left, bottom right), the horizontal and the vertical line.
inline constexpr std::string_view FRAME_SINGLE = "\xDA\xBF\xC0\xD9\xC4\xB3";

struct WindowStyle {
    std::string_view frame;  // empty for a plain window
    std::string_view title;  // left out when it is wider than the interior
    Attribute frame_attr = 0;
    Attribute text_attr = 0;
};

void init_window_stack();
void load_window_geometry();

// Opens a blank window on top, moved and cut to fit the screen, and makes its text attribute the
// current one. With MAX_WINDOWS open it changes nothing and answers kNoWindow.
[[nodiscard]] WindowHandle open_window(Area area, const WindowStyle& style);
[[nodiscard]] WindowHandle open_centered_window(int width, int height, const WindowStyle& style);

void close_window(WindowHandle handle);
void bring_window_to_front(WindowHandle handle);

// The place in the stack, from 0 for the whole screen; nothing unless the window is open.
[[nodiscard]] std::optional<int> find_window_level(WindowHandle handle);

// Runs `draw` with that window as the current one, also when others cover it.
void switch_window_context(WindowHandle handle, const std::function<void()>& draw);

// Writes in screen().attr, whichever window that came from, and leaves the window's cursor after the text.
void window_print_at(WindowHandle handle, Position start, std::string_view text);

// The window stops at the edge of the screen.
void move_window_up(WindowHandle handle, int rows);
void move_window_down(WindowHandle handle, int rows);
void move_window_left(WindowHandle handle, int cols);
void move_window_right(WindowHandle handle, int cols);

}  // namespace toolkit
