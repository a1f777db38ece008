/*
 * Keeps a stack of handles in which entries 0 to top_level are open, entry 0 is the whole screen,
 * and the entries above are free for open_window. The top window's cells are on the surface, so
 * they are saved before another window covers it or the picture is put together anew.
 * enter_top_window then makes the new top current and drops its saved copy. Drawing in a lower
 * window goes through switch_window_context, which points the shared screen state at that window's
 * saved cells for one call.
 */
#include "toolkit/window_stack.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "toolkit/cursor.h"
#include "toolkit/text_output.h"
#include "toolkit/video.h"

namespace toolkit {
namespace {

// The values index the characters of WindowStyle::frame, so their order must match FRAME_SINGLE.
// frame_pieces is their count, and so the least length of a frame.
enum FramePiece { top_left, top_right, bottom_left, bottom_right, horizontal, vertical, frame_pieces };

// The interior with the frame, if there is one.
Area outline(const WindowRecord& window) {
    const Area inner = window.interior;
    return window.framed ? Area{inner.col - 1, inner.row - 1, inner.width + 2, inner.height + 2} : inner;
}

Area fit_on_screen(Area area, bool framed) {
    const ScreenState& state = screen();
    const int margin = framed ? 1 : 0;
    // The size is cut first, so that the upper limits below cannot fall under the lower ones,
    // which std::clamp forbids. On 80 columns a framed interior 20 wide gets last_col 60, with its
    // frame in column 80. At 59 it would leave column 80 free, so it moves to 60.
    area.width = std::clamp(area.width, 0, state.cols - 2 * margin);
    area.height = std::clamp(area.height, 0, state.rows - 2 * margin);

    const int last_col = state.cols - margin - area.width + 1;
    const int last_row = state.rows - margin - area.height + 1;
    area.col = std::clamp(area.col, 1 + margin, last_col);
    area.row = std::clamp(area.row, 1 + margin, last_row);

    // A frame never leaves a single column free on its right.
    if (framed && area.col == last_col - 1) area.col = last_col;
    return area;
}

void draw_window_frame(Area outer, const WindowStyle& style) {
    // The frame lies outside the interior, so the whole surface serves as interior while it is
    // drawn. put_text scrolls here only for leftover text, so a corner in the very last cell moves
    // nothing.
    const ScopedValue whole_screen(screen().interior, screen().whole_surface());
    const AttributeScope attr(style.frame_attr);
    const std::string_view frame = style.frame;
    const std::string edge(outer.width - 2, frame[horizontal]);

    put_text({outer.col, outer.row}, frame[top_left] + edge + frame[top_right]);
    if (style.title.size() <= edge.size()) put_text({outer.col + 1, outer.row}, style.title);
    for (int row = outer.row + 1; row < outer.bottom(); ++row) {
        put_text({outer.col, row}, frame.substr(vertical, 1));
        put_text({outer.right(), row}, frame.substr(vertical, 1));
    }
    put_text({outer.col, outer.bottom()}, frame[bottom_left] + edge + frame[bottom_right]);
}

std::span<Cell> saved_line(WindowRecord& window, int line) {
    const std::size_t width = outline(window).width;
    return std::span(window.saved).subspan((line - 1) * width, width);
}

// Takes the top window's cells from the screen, before something covers or moves it.
void save_window_area() {
    WindowRecord& window = screen().current_window();
    const Area area = outline(window);
    window.saved.resize(static_cast<std::size_t>(area.width) * area.height);
    for (int line = 1; line <= area.height; ++line) {
        copy_to_video(screen().line_of(area, line), saved_line(window, line));
    }
}

void draw_saved_window(WindowHandle handle) {
    WindowRecord& window = screen().windows[handle];
    const Area area = outline(window);
    for (int line = 1; line <= area.height; ++line) {
        copy_to_video(saved_line(window, line), screen().line_of(area, line));
    }
}

void free_saved_area(WindowRecord& window) {
    // A new vector lets the memory go, while clear() would keep the capacity.
    window.saved = std::vector<Cell>();
}

// The window at the top of the stack has been drawn, and takes over.
void enter_top_window() {
    ScreenState& state = screen();
    state.current = state.stack[state.top_level];
    free_saved_area(state.current_window());
    load_window_geometry();
    restore_window_cursor();
}

// Every open window has saved cells. They are put together in memory, so that the user sees one change.
void redraw_all_windows() {
    ScreenState& state = screen();
    std::array<Cell, platform::kScreenCells> picture;
    {
        const ScopedValue surface(state.video, picture);
        const ScopedValue no_snow(state.snow_check, false);
        // From the bottom up, so that higher windows cover lower ones.
        for (int level = 0; level <= state.top_level; ++level) draw_saved_window(state.stack[level]);
    }
    // The scope above has ended, so state.video is the real surface again.
    copy_to_video(picture, state.video);
    enter_top_window();
}

void move_to_top_of_stack(int level) {
    auto& stack = screen().stack;
    // With 0, 1, 2, 3 open, level 1 gives 0, 2, 3, 1, and the others keep their order. When
    // close_window then lowers top_level, handle 1 is the next that open_window takes.
    std::rotate(stack.begin() + level, stack.begin() + level + 1, stack.begin() + screen().top_level + 1);
}

void move_window(WindowHandle handle, int cols, int rows) {
    if (!find_window_level(handle)) return;
    ScreenState& state = screen();
    // redraw_all_windows needs the top window's cells too, and they must be taken before its
    // position changes.
    save_window_area();

    WindowRecord& window = state.windows[handle];
    const Area outer = outline(window);
    // An outline over columns 5 to 24 of 80 can move by -4 to 56. For the whole screen both limits
    // are 0.
    window.interior.col += std::clamp(cols, 1 - outer.col, state.cols - outer.right());
    window.interior.row += std::clamp(rows, 1 - outer.row, state.rows - outer.bottom());
    redraw_all_windows();
}

}  // namespace

void init_window_stack() {
    ScreenState& state = screen();
    // Gives each place its own handle, with the whole screen at level 0. The record below takes
    // values that init_video sets, so that must have run.
    std::iota(state.stack.begin(), state.stack.end(), kWholeScreen);
    state.windows[kWholeScreen] = {.cursor = get_cursor(),
                                   .attr = state.normal_attr,
                                   .cursor_shape = get_cursor_shape(),
                                   .interior = state.whole_surface()};
}

void load_window_geometry() {
    screen().interior = screen().current_window().interior;
}

WindowHandle open_window(Area area, const WindowStyle& style) {
    ScreenState& state = screen();
    if (state.top_level == MAX_WINDOWS) return kNoWindow;
    // This has to happen while the old top is still current and its cells are not yet covered.
    save_window_area();

    const bool framed = style.frame.size() >= frame_pieces;
    state.current = state.stack[++state.top_level];
    state.current_window() = {
        .framed = framed, .attr = style.text_attr, .interior = fit_on_screen(area, framed)};
    state.attr = style.text_attr;
    // clear_window below goes by screen().interior, so it must already be that of the new window.
    load_window_geometry();

    if (framed) draw_window_frame(outline(state.current_window()), style);
    set_cursor_mode(CursorMode::underline);
    clear_window();
    return state.current;
}

WindowHandle open_centered_window(int width, int height, const WindowStyle& style) {
    return open_window({screen().cols / 2 - width / 2, screen().rows / 2 - height / 2, width, height}, style);
}

void close_window(WindowHandle handle) {
    ScreenState& state = screen();
    const std::optional<int> level = find_window_level(handle);
    if (!level || handle == kWholeScreen) return;

    // When a lower window closes, the top one stays open, and redraw_all_windows will need its
    // cells.
    if (handle != state.current) save_window_area();
    free_saved_area(state.windows[handle]);
    move_to_top_of_stack(*level);
    --state.top_level;
    redraw_all_windows();
}

void bring_window_to_front(WindowHandle handle) {
    const std::optional<int> level = find_window_level(handle);
    // The current window has no saved cells from which it could be drawn.
    if (!level || handle == kWholeScreen || handle == screen().current) return;

    save_window_area();
    move_to_top_of_stack(*level);
    draw_saved_window(handle);
    enter_top_window();
}

std::optional<int> find_window_level(WindowHandle handle) {
    const ScreenState& state = screen();
    // Handles above top_level belong to closed windows and must not be found.
    for (int level = 0; level <= state.top_level; ++level) {
        if (state.stack[level] == handle) return level;
    }
    return std::nullopt;
}

void switch_window_context(WindowHandle handle, const std::function<void()>& draw) {
    ScreenState& state = screen();
    if (!find_window_level(handle)) return;
    if (handle == state.current) return draw();

    // The saved cells become a surface of the window's own size.
    WindowRecord& window = state.windows[handle];
    // In the saved cells a frame takes up row 1 and column 1, so the interior starts at 2. The
    // values set below return to what they were after `draw`; screen().attr is not among them.
    // `draw` must not close this window, as state.video refers to its saved cells.
    const int first = window.framed ? 2 : 1;
    const ScopedValue current(state.current, handle);
    const ScopedValue surface(state.video, window.saved);
    const ScopedValue cols(state.cols, outline(window).width);
    const ScopedValue rows(state.rows, outline(window).height);
    const ScopedValue interior(state.interior, {first, first, window.interior.width, window.interior.height});
    const ScopedValue no_snow(state.snow_check, false);
    const ScopedValue cursor_stays(state.cursor_follows, false);
    draw();
}

void window_print_at(WindowHandle handle, Position start, std::string_view text) {
    switch_window_context(handle, [&] { print_at(start, text); });
}

// Up and left are negative steps for move_window, so a negative count goes the other way.
void move_window_up(WindowHandle handle, int rows) {
    move_window(handle, 0, -rows);
}

void move_window_down(WindowHandle handle, int rows) {
    move_window(handle, 0, rows);
}

void move_window_left(WindowHandle handle, int cols) {
    move_window(handle, -cols, 0);
}

void move_window_right(WindowHandle handle, int cols) {
    move_window(handle, cols, 0);
}

}  // namespace toolkit
