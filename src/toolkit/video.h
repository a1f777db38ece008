// The display under the windows: starting it, copying cells to it, and drawing out of the user's sight.
#pragma once

#include <span>

#include "toolkit/screen.h"

namespace toolkit {

// Turns a 40-column mode into the 80-column one, and makes the display the surface.
void init_video();

// Draws into a screen multitasker's buffer from now on, where there is one.
void use_shadow_buffer();

// Every block of cells goes this way, since an old colour adapter must be blanked while it is copied.
// The target has room for the source.
void copy_to_video(std::span<const Cell> source, std::span<Cell> target);

// While the screen is frozen, drawing goes to a copy, which is shown at once when the freeze ends.
// Freezes do not nest: the first `false` ends it.
void freeze_screen(bool on);

class FrozenScreen {
public:
    FrozenScreen() { freeze_screen(true); }
    FrozenScreen(const FrozenScreen&) = delete;
    FrozenScreen& operator=(const FrozenScreen&) = delete;
    ~FrozenScreen() { freeze_screen(false); }
};

}  // namespace toolkit
