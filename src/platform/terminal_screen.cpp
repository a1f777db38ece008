#include "platform/terminal_screen.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {
namespace {

constexpr std::string_view kBell = "\a";

std::string size_text(WindowSize size) {
    return std::to_string(size.cols) + 'x' + std::to_string(size.rows);
}

// Broken between words into lines that fit the window, so that a narrow one shows it whole, and as much
// of it as the rows hold. A word wider than the window is cut.
std::vector<std::string> too_small_notice(WindowSize size) {
    const std::string text = "Enlarge this window to " + size_text({kScreenCols, kScreenRows}) + "; at " +
                             size_text(size) + " it is too small.";
    const auto width = static_cast<std::size_t>(size.cols);
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string_view word = std::string_view(text).substr(start, std::min(end - start, width));
        if (!lines.empty() && lines.back().size() + 1 + word.size() <= width) {
            lines.back().append(" ").append(word);
        } else {
            lines.emplace_back(word);
        }
        start = end + 1;
    }
    if (lines.size() > static_cast<std::size_t>(size.rows)) lines.resize(static_cast<std::size_t>(size.rows));
    return lines;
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
