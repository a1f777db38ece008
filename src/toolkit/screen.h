// The state that all drawing goes through: the surface, the attributes and the stack of windows.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "platform/video.h"
#include "toolkit/scoped_value.h"

namespace toolkit {

using platform::Attribute;
using platform::Cell;
using platform::CursorShape;
using platform::Position;
using platform::VideoMode;

constexpr Attribute bright(Attribute attr) {
    constexpr Attribute kIntensity = 8;
    return attr | kIntensity;
}

// A rectangle of cells, given by its top-left cell and its size.
struct Area {
    int col = 1;
    int row = 1;
    int width = 0;
    int height = 0;

    [[nodiscard]] constexpr int right() const { return col + width - 1; }
    [[nodiscard]] constexpr int bottom() const { return row + height - 1; }
    [[nodiscard]] constexpr bool empty() const { return width <= 0 || height <= 0; }

    friend bool operator==(Area, Area) = default;
};

inline constexpr int MAX_WINDOWS = 20;

// 1 to MAX_WINDOWS for a window. Every routine ignores a handle that is not that of an open window.
using WindowHandle = int;
inline constexpr WindowHandle kWholeScreen = 0;  // always open, and always at the bottom
inline constexpr WindowHandle kNoWindow = -1;

struct WindowRecord {
    bool framed = false;
    Position cursor;     // within the interior, or outside it after a scroll
    Attribute attr = 0;  // in which the interior is cleared and scrolled
    CursorShape cursor_shape;
    Area interior;            // on the screen; a frame lies one cell outside it
    std::vector<Cell> saved;  // the window's cells, frame included, while it is not the top one
};

// What a frozen screen puts aside, and the copy that is drawn on meanwhile.
struct Freeze {
    std::span<Cell> video;
    bool snow_check = false;
    bool cursor_follows = false;
    std::vector<Cell> buffer;
};

struct ScreenState {
    platform::Video& display;
    VideoMode mode = VideoMode::colour_80;
    int page = 0;

    // The surface being drawn on: the display's cells, or cells in memory that stand in for them.
    std::span<Cell> video;
    int rows = 0;
    int cols = 0;
    Area interior;                // of the current window, on the surface
    bool snow_check = false;      // the display flickers unless it is blanked for each copy
    bool cursor_follows = false;  // the user's cursor shows that of the current window
    std::optional<Freeze> frozen;

    Attribute attr = 0;  // of the text written now; opening a window sets it, and closing one does not
    Attribute highlight_attr = 0;
    Attribute normal_attr = 0;
    bool caps_highlight = false;  // capital letters are drawn bright

    WindowHandle current = kWholeScreen;
    int top_level = 0;  // the open windows are stack[0] to stack[top_level]; the free handles follow
    std::array<WindowHandle, MAX_WINDOWS + 1> stack{};
    std::array<WindowRecord, MAX_WINDOWS + 1> windows;  // by handle

    [[nodiscard]] bool is_colour() const { return mode == VideoMode::colour_80; }
    [[nodiscard]] Area whole_surface() const { return {1, 1, cols, rows}; }
    [[nodiscard]] WindowRecord& current_window() { return windows[current]; }

    // The cells of one line, from 1, of an area that lies on the surface.
    [[nodiscard]] std::span<Cell> line_of(Area area, int line) const {
        return video.subspan((area.row + line - 2) * cols + area.col - 1, area.width);
    }
};

// That of the innermost ScreenScope.
ScreenState& screen();

// Text is written in this attribute until the scope ends; then the earlier one is back.
class AttributeScope : ScopedValue<Attribute> {
public:
    explicit AttributeScope(Attribute attr = screen().attr) : ScopedValue(screen().attr, attr) {}
};

}  // namespace toolkit
