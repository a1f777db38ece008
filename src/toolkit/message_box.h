// Message boxes: a few lines in a pop-up window, described by a constant.
//
//     constexpr MessageBox kTwoMethods{
//         .area = {41, 4, 24, 4},
//         .lines = {{{2, 2}, "You entered TWO methods"}, {{2, 3}, "   < PRESS ANY KEY >"}},
//     };
//
// Like every window, a box leaves its text attribute, the highlight, as the current one.
#pragma once

#include <string_view>

#include "toolkit/console.h"
#include "toolkit/window.h"

namespace toolkit {

inline constexpr int kMostBoxLines = 12;

struct BoxLine {
    Position start;
    std::string_view text;
};

struct MessageBox {
    Area area;
    std::string_view title;
    BoxLine lines[kMostBoxLines];
};

// Opens the box and leaves the cursor after its last line. It stays until its handle is closed.
[[nodiscard]] WindowHandle open_message_box(const MessageBox& box,
                                            Attribute frame_attr = screen().normal_attr);

// A box that stays while its object lives: to write more in it, edit in it or show another over it.
class MessageWindow : public Window {
public:
    explicit MessageWindow(const MessageBox& box, Attribute frame_attr = screen().normal_attr)
        : Window(open_message_box(box, frame_attr)) {}
};

// Hides the cursor until a key comes, and leaves it an underline.
Key wait_for_key();

// Shows the box until a key is pressed, and returns that key. An alert beeps first.
Key show_message_box(const MessageBox& box, Attribute frame_attr = screen().normal_attr);
Key show_alert(const MessageBox& box, Attribute frame_attr = screen().normal_attr);

// The two warnings of the tax computation.
void show_sect179_warning();
void show_negative_entry_warning();

}  // namespace toolkit
