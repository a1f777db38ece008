/*
 * Shows a help file in a window, one page at a time, or a warning box when it cannot be read or
 * parsed. show_help reads the settings, loads the file and picks one of the two. The pages are
 * views into the loaded bytes, so those stay alive in show_help until the viewer returns.
 */
#include "toolkit/help_viewer.h"

#include <algorithm>

#include "toolkit/console.h"
#include "toolkit/cursor.h"
#include "toolkit/help_file.h"
#include "toolkit/video.h"
#include "toolkit/window.h"

namespace toolkit {
namespace {

constexpr int kWarningWidth = 40;
constexpr int kWarningHeight = 5;

WindowStyle help_style(const HelpSettings& settings, std::string_view title) {
    return {FRAME_SINGLE, title, settings.frame_attr, settings.text_attr};
}

void show_not_found(const HelpSettings& settings) {
    const Window window(
        open_centered_window(kWarningWidth, kWarningHeight, help_style(settings, " Warning: ")));
    // The fixed words take 27 characters, so a 12-character file name makes 39 and still fits the
    // width of 40.
    window.print_at({1, 1}, "The help file " + settings.file_name + " is not found");
    window.print_at({1, 3}, "Press any key to continue.");
    read_key();
}

WindowHandle open_help_window(const HelpFile& file, const HelpSettings& settings) {
    const FrozenScreen frozen;
    return open_window({settings.start.col, settings.start.row, file.width, file.height},
                       help_style(settings, settings.title));
}

// Only the characters change, and without the blanking that would make each page flash.
void draw_page(const HelpFile& file, int page) {
    const ScreenState& state = screen();
    for (int row = 1; row <= file.height; ++row) {
        const std::string_view text = file.line(page, row);
        const std::span<Cell> cells = state.line_of(state.interior, row);
        // This relies on a page between 1 and page_count, for which each line has its full width.
        for (int i = 0; i < file.width; ++i) cells[i].character = text[i];
    }
}

void page_through(const HelpFile& file, const HelpSettings& settings) {
    const Window window(open_help_window(file, settings));
    if (window.handle() == kNoWindow) return;
    set_cursor_mode(CursorMode::off);

    // Paging changes this copy only, so the next showing opens at the topic again.
    int page = settings.topic;
    while (true) {
        // This catches a topic outside the file as well as paging past an end: PgDn on page 3 of 3
        // gives 4, which becomes 3 again.
        page = std::clamp(page, 1, file.page_count());
        draw_page(file, page);
        const Key key = read_key();
        if (key == Key::escape) return;
        if (key == Key::page_up) --page;
        if (key == Key::page_down) ++page;
    }
}

}  // namespace

void show_help(platform::Disk& disk) {
    HelpSettings& settings = help_settings();
    if (settings.showing || settings.topic == kNoHelpTopic) return;
    // The mark is put back when the function ends, on either path.
    const ScopedValue showing(settings.showing, true);
    const ScopedValue plain_capitals(screen().caps_highlight, false);
    const AttributeScope keep_attribute;

    const platform::FileContents contents = disk.read(settings.file_name);
    const std::optional<HelpFile> file = parse_help_file(contents.bytes);
    if (contents.status == platform::FileStatus::ok && file) {
        page_through(*file, settings);
    } else {
        show_not_found(settings);
    }
}

}  // namespace toolkit
