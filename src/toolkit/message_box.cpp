/*
 * Opens a pop-up window from a constant description, writes its lines and waits for a key with the
 * cursor hidden. Showing a box ties the window to a local object, while a caller that opens one
 * directly holds the handle and decides when to close it.
 */
#include "toolkit/message_box.h"

#include "toolkit/cursor.h"

namespace toolkit {
namespace {

// clang-format off
constexpr MessageBox kSect179Warning{{5, 5, 59, 7}, "SECT 179 WARNING", {
    {{2, 2}, "Your taxable income has changed and the amount claimed"},
    {{2, 3}, "as Section 179 expense on your form(s) 4562 now exceeds"},
    {{2, 4}, "your taxable income.  Please adjust your form(s) 4562"},
    {{2, 5}, "unless you intend adding more income to your return."},
    {{2, 6}, "            << PRESS ANY KEY TO CONTINUE>>"},
}};

constexpr MessageBox kNegativeEntryWarning{{5, 5, 62, 5}, "SECT 179 WARNING", {
    {{2, 2}, "A negative number has been entered in an inappropriate area."},
    {{2, 3}, "Until corrected, related totals will be zero."},
    {{2, 5}, "            << PRESS ANY KEY TO CONTINUE>>"},
}};
// clang-format on

}  // namespace

WindowHandle open_message_box(const MessageBox& box, Attribute frame_attr) {
    WindowStyle style = popup_style(box.title);
    style.frame_attr = frame_attr;
    const WindowHandle handle = open_window(box.area, style);
    for (const BoxLine& line : box.lines) {
        // Array entries that a box leaves out have empty texts. Skipping them keeps the cursor
        // after the last real line.
        if (!line.text.empty()) window_print_at(handle, line.start, line.text);
    }
    return handle;
}

Key wait_for_key() {
    set_cursor_mode(CursorMode::off);
    const Key key = read_key();
    set_cursor_mode(CursorMode::underline);
    return key;
}

Key show_message_box(const MessageBox& box, Attribute frame_attr) {
    // Needs its name: a temporary would be destroyed, and the box with it, before the wait began.
    const MessageWindow window(box, frame_attr);
    return wait_for_key();
}

Key show_alert(const MessageBox& box, Attribute frame_attr) {
    beep();
    return show_message_box(box, frame_attr);
}

void show_sect179_warning() {
    show_alert(kSect179Warning);
}

void show_negative_entry_warning() {
    show_alert(kNegativeEntryWarning);
}

}  // namespace toolkit
