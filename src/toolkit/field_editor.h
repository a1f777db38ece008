// The one-line editor into which the user types everything: form fields, names, calculator entries.
#pragma once

#include <string>

#include "toolkit/console.h"
#include "toolkit/screen.h"

namespace toolkit {

enum class EditMode { editable, view_only };

// Edits the text in a field that starts at the window's cursor, with `cursor` characters before the
// place of typing, and returns the key that ended the edit: Enter, Esc, Up, Down, PgUp, PgDn, F1, F4
// or Alt with C, F, H, M or P.
//
// The text loses its fill, in either mode, and keeps what was typed, also after Esc. The field stays on
// the screen in `attr`. A view-only field also leaves `attr` as the current attribute.
Key edit_field(std::string& text, int width, int cursor, Attribute attr, EditMode mode = EditMode::editable);

}  // namespace toolkit
