// What a terminal shows after the bytes that it was sent, worked out by libvterm.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/video.h"

struct VTerm;

namespace end_to_end {

struct Look {
    // Numbers in the terminal's table of 256 colours; none for the colours of the user's theme.
    std::optional<int> text;
    std::optional<int> background;
    bool is_bold = false;
    bool is_reverse = false;

    friend bool operator==(const Look&, const Look&) = default;
};

enum class Cursor { hidden, underline, block };

class EmulatedScreen {
public:
    explicit EmulatedScreen(int cols = platform::kScreenCols, int rows = platform::kScreenRows);
    EmulatedScreen(const EmulatedScreen&) = delete;
    EmulatedScreen& operator=(const EmulatedScreen&) = delete;

    void receive(std::string_view bytes);
    void resize(int cols, int rows);

    // Positions count from 1. Texts are UTF-8, without trailing blanks.
    [[nodiscard]] std::string text_at(int col, int row, int width) const;
    [[nodiscard]] std::string line(int row) const { return text_at(1, row, cols_); }
    // All the lines down to the last that is not blank, each ended by "\n".
    [[nodiscard]] std::string picture() const;
    [[nodiscard]] bool shows(std::string_view text) const;
    [[nodiscard]] Look look_at(int col, int row) const;

    [[nodiscard]] platform::Position cursor_position() const;
    [[nodiscard]] Cursor cursor() const { return is_cursor_visible_ ? cursor_shape_ : Cursor::hidden; }
    [[nodiscard]] bool is_alternate() const { return is_alternate_; }
    [[nodiscard]] int beeps() const { return beeps_; }

    // What the terminal sends when the user clicks, moves to another window and back, or pastes: the
    // reports that programs have asked it for, and the text.
    [[nodiscard]] std::string click(platform::Position cell);
    [[nodiscard]] std::string leave_and_return();
    [[nodiscard]] std::string paste(std::string_view text);

private:
    [[nodiscard]] std::string sent();

    std::unique_ptr<VTerm, void (*)(VTerm*)> terminal_;
    int cols_;
    int rows_;
    bool is_cursor_visible_ = true;
    Cursor cursor_shape_ = Cursor::block;
    bool is_alternate_ = false;
    bool is_mouse_reported_ = false;
    int beeps_ = 0;
};

}  // namespace end_to_end
