// The cursor. Each window keeps its own position and shape, and the user sees those of the top one.
// Positions count from (1, 1) in the current window's interior.
#pragma once

#include "toolkit/screen.h"

namespace toolkit {

enum class CursorMode { off, underline, block };

// The window remembers any position, but the cursor that the user sees stays inside the interior.
void set_cursor(Position position);
void set_cursor_shape(CursorShape shape);
void set_cursor_mode(CursorMode mode);

// These two ask the display, so they lag behind while the screen is frozen.
[[nodiscard]] Position get_cursor();
[[nodiscard]] CursorShape get_cursor_shape();

// Shows the cursor as the current window remembers it.
void restore_window_cursor();

}  // namespace toolkit
