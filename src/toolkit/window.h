// A window that is open for as long as its object lives, and the usual looks.
#pragma once

#include <string_view>

#include "toolkit/window_stack.h"

namespace toolkit {

// A single frame in the normal attribute around text in the highlight attribute.
[[nodiscard]] WindowStyle popup_style(std::string_view title = "");

// A single frame, and both it and the text in the normal attribute.
[[nodiscard]] WindowStyle framed_style();

// No frame, and text in the normal attribute.
[[nodiscard]] WindowStyle plain_style();

// Opening makes the window's text attribute the current one, and closing leaves it so. A caller that
// goes on writing in its own attribute afterwards puts an AttributeScope around the window.
class Window {
public:
    Window(Area area, const WindowStyle& style) : handle_(open_window(area, style)) {}
    // Takes over a window that has just been opened.
    explicit Window(WindowHandle handle) : handle_(handle) {}
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window() { close_window(handle_); }

    [[nodiscard]] WindowHandle handle() const { return handle_; }
    void print_at(Position start, std::string_view text) const { window_print_at(handle_, start, text); }

private:
    WindowHandle handle_;
};

}  // namespace toolkit
