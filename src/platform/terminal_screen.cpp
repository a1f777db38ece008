#include "platform/terminal_screen.h"

#include <utility>

namespace platform {
namespace {

constexpr std::string_view kBell = "\a";

std::string size_text(WindowSize size) {
    return std::to_string(size.cols) + 'x' + std::to_string(size.rows);
}

std::string too_small_notice(WindowSize size) {
    const std::string line = "Enlarge this window to " + size_text({kScreenCols, kScreenRows}) + "; at " +
                             size_text(size) + " it is too small.";
    return line.substr(0, size.cols);
}

}  // namespace

TerminalScreen::TerminalScreen(TerminalState& state)
    : state_(state), frame_(state.parents_frame), size_(window_size()) {}

void TerminalScreen::beep() {
    beeps_ += kBell;
}

void TerminalScreen::write(std::string_view text) {
    state_.console_lines.write(text);
}

void TerminalScreen::update() {
    if (!state_.modes.has_screen()) return;
    // The beeps go in front, without a second copy of a whole screen's bytes.
    std::string bytes = changes();
    if (!beeps_.empty()) bytes.insert(0, std::exchange(beeps_, {}));
    send_to_terminal(bytes);
}

void TerminalScreen::start_afresh() {
    size_ = window_size();
    shows_notice_ = false;
    state_.painter.forget();
}

bool TerminalScreen::is_too_small() const {
    return state_.modes.has_screen() && (size_.cols < kScreenCols || size_.rows < kScreenRows);
}

void TerminalScreen::clear_console_lines() {
    if (state_.console_lines.is_empty()) return;
    state_.console_lines.clear();
    // At once, so that a prompt which comes straight back blinks: the key did arrive.
    update();
}

std::string TerminalScreen::changes() {
    if (!is_too_small()) {
        if (state_.console_lines.is_empty()) return state_.painter.paint(frame_);
        return state_.painter.paint(state_.console_lines.laid_over(frame_));
    }
    return std::exchange(shows_notice_, true) ? "" : state_.painter.paint_notice(too_small_notice(size_));
}

void PlainConsole::beep() {
    send_to_terminal(kBell);
}

void PlainConsole::write(std::string_view text) {
    send_to_terminal(plain_lines(text, style_));
}

}  // namespace platform
