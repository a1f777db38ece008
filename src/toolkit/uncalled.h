// Screen routines that the toolkit offers and none of the seven programs needs at present.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "toolkit/screen.h"

namespace toolkit {

void print_at_cursor(std::string_view text);
void close_top_window();

// Blanks to the right edge of the current window, in the attribute with which it was opened.
void clear_to_eol(Position start);

// The cell under the cursor that the user sees.
[[nodiscard]] Cell read_char_attr();

// The routines of the current window, for any open window.
void window_clear_to_eol(WindowHandle handle, Position start);
void window_clear(WindowHandle handle);
void window_scroll_up(WindowHandle handle, int lines);
void window_scroll_down(WindowHandle handle, int lines);
void window_set_cursor(WindowHandle handle, Position position);

// Level 1 lies directly on the screen; a level above the top window means the top.
void set_window_level(WindowHandle handle, int level);

// The attribute in which the window is cleared and scrolled.
[[nodiscard]] std::optional<Attribute> get_window_attr(WindowHandle handle);
void set_window_attr(WindowHandle handle, Attribute attr);

// Beeps, and shows the text across the top of the screen until a key is pressed.
void show_error_bar(std::string_view text);

// The value with four decimals. One above 9 gets a message box and gives "1.0".
[[nodiscard]] std::string format_decimal(float value);

}  // namespace toolkit
