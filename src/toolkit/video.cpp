/*
 * Sets the display mode, holds in ScreenState::video the surface that drawing goes to, and copies
 * cells there. A freeze swaps that surface for a buffer in memory and puts the old one back at the
 * end, so drawing code need not know of it. init_video has to run first, as it sets the surface,
 * size and attributes that the others rely on.
 */
#include "toolkit/video.h"

#include <algorithm>

#include "toolkit/cursor.h"

namespace toolkit {
namespace {

constexpr Attribute kWhiteOnBlack = 0x07;
constexpr Attribute kBlackOnWhite = 0x70;

void get_video_mode(ScreenState& state) {
    state.mode = state.display.mode();
    state.page = state.display.page();
}

void set_video_mode(ScreenState& state, VideoMode mode) {
    state.display.set_mode(mode);
    state.mode = mode;
}

bool is_ega_present(const ScreenState& state) {
    return state.display.is_ega();
}

void begin_freeze(ScreenState& state) {
    Freeze& freeze = state.frozen.emplace(Freeze{state.video, state.snow_check, state.cursor_follows});
    freeze.buffer.resize(state.video.size());
    // Copied while snow_check still has its old value, because the source may be the display's own
    // memory.
    copy_to_video(state.video, freeze.buffer);
    state.video = freeze.buffer;
    state.snow_check = false;
    state.cursor_follows = false;
}

void end_freeze(ScreenState& state, const Freeze& freeze) {
    // The old surface and flags come back first, so that the copy below reaches the display,
    // blanked where that is needed.
    state.video = freeze.video;
    state.snow_check = freeze.snow_check;
    state.cursor_follows = freeze.cursor_follows;
    copy_to_video(freeze.buffer, state.video);
    restore_window_cursor();
    // This must stay last, because `freeze` refers to the object that it destroys.
    state.frozen.reset();
}

}  // namespace

void init_video() {
    ScreenState& state = screen();
    get_video_mode(state);
    if (state.mode == VideoMode::grey_40) set_video_mode(state, VideoMode::grey_80);
    if (state.mode == VideoMode::colour_40) set_video_mode(state, VideoMode::colour_80);

    state.normal_attr = kWhiteOnBlack;
    state.highlight_attr = kBlackOnWhite;
    state.attr = state.normal_attr;

    state.video = state.display.memory();
    state.rows = platform::kScreenRows;
    state.cols = platform::kScreenCols;
    state.interior = state.whole_surface();
    state.snow_check = !is_ega_present(state) && state.mode != VideoMode::monochrome;
    state.cursor_follows = true;
}

void use_shadow_buffer() {
    // During a freeze this would not last, since end_freeze puts back the surface saved at the
    // start.
    screen().video = screen().display.shadow_buffer();
}

void copy_to_video(std::span<const Cell> source, std::span<Cell> target) {
    const ScreenState& state = screen();
    if (state.snow_check) state.display.signal_off_at_retrace();
    std::ranges::copy(source, target.begin());
    if (state.snow_check) state.display.signal_on();
}

void freeze_screen(bool on) {
    ScreenState& state = screen();
    if (!state.frozen) {
        // A second `true` changes nothing, so the surface saved first is not lost.
        if (on) begin_freeze(state);
    } else if (!on) {
        end_freeze(state, *state.frozen);
    }
}

}  // namespace toolkit
