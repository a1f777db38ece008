/*
 * Runs a loop that draws a field, reads a key and applies it to the text, until one of the exit
 * keys arrives. EditedLine holds the text and knows nothing of where it stands on the screen,
 * while FieldCells holds the place and draws whatever it is given. edit_field joins the two and
 * copies the result back to the caller once the loop ends.
 */
#include "toolkit/field_editor.h"

#include <algorithm>

#include "toolkit/cursor.h"
#include "toolkit/text/field_text.h"
#include "toolkit/text/strings.h"
#include "toolkit/text_output.h"

namespace toolkit {
namespace {

constexpr std::array kExitKeys = {Key::enter,     Key::escape, Key::up,   Key::down,  Key::page_up,
                                  Key::page_down, Key::f1,     Key::f4,   Key::alt_c, Key::alt_f,
                                  Key::alt_h,     Key::alt_m,  Key::alt_p};

bool is_exit_key(Key key) {
    return std::ranges::find(kExitKeys, key) != kExitKeys.end();
}

bool is_printable(Key key) {
    return key >= Key::space && key <= platform::character_key('\x7F');
}

// The text being edited, in two parts that meet at the cursor.
class EditedLine {
public:
    EditedLine(std::string text, int width, int cursor) : width_(width), rest_(std::move(text)) {
        // take_head removes what it returns, so the two parts never overlap and together are the
        // whole text.
        before_ = take_head(rest_, cursor);
    }

    [[nodiscard]] const std::string& before_cursor() const { return before_; }
    [[nodiscard]] std::string text() const { return before_ + rest_; }

    void press(Key key) {
        trim_right(rest_);  // so that blanks at the end never make a field full
        switch (key) {
            case Key::left: rest_.insert(0, take_tail(before_, 1)); break;
            case Key::right: before_ += take_head(rest_, 1); break;
            case Key::home: rest_.insert(0, std::exchange(before_, "")); break;
            case Key::end: before_ += std::exchange(rest_, ""); break;
            case Key::backspace: drop_last_chars(before_, 1); break;
            case Key::del: rest_.erase(0, 1); break;
            case Key::insert: toggle_insert(); break;
            default:
                if (is_printable(key)) type(platform::character_of(key));
        }
    }

private:
    void toggle_insert() {
        inserting_ = !inserting_;
        set_cursor_mode(inserting_ ? CursorMode::block : CursorMode::underline);
    }

    void type(char character) {
        // With a width of 5, "ab" before the cursor and "cde" after it, inserting beeps because 2
        // + 3 fills the field. Overwriting counts only the 2 and goes on to replace the "c".
        if (std::ssize(before_) + (inserting_ ? std::ssize(rest_) : 0) >= width_) return beep();
        if (!inserting_) rest_.erase(0, 1);
        before_ += character;
    }

    int width_;
    std::string before_;
    std::string rest_;
    bool inserting_ = false;
};

// The cells of a field: its width, or more for a text that came in too long.
class FieldCells {
public:
    // Blanks them, which scrolls the window if they run past its end.
    explicit FieldCells(int count) : start_(get_cursor()), count_(count) {
        const Position end = put_text(start_, pad_right("", count_));
        // If the blanks scrolled the window, the field's first cell moved up with it. An end on
        // row 26 of a 25-row interior moves start_ up by one.
        start_.row -= std::max(0, end.row - screen().interior.height);
    }

    void show(std::string_view text, std::string_view before_cursor) const {
        put_text(start_, pad_right(text, count_));
        // Printing the first part again over itself leaves the cursor at the place of typing.
        print_at(start_, before_cursor);
    }

private:
    Position start_;
    int count_;
};

Key view(const std::string& text, const FieldCells& cells) {
    // The whole text counts as standing before the cursor, which therefore rests at its end.
    cells.show(text, text);
    Key key = read_key();
    while (!is_exit_key(key)) key = read_key();
    return key;
}

Key edit(EditedLine& line, const FieldCells& cells) {
    while (true) {
        cells.show(line.text(), line.before_cursor());
        const Key key = read_key();
        if (is_exit_key(key)) return key;
        line.press(key);
    }
}

}  // namespace

Key edit_field(std::string& text, int width, int cursor, Attribute attr, EditMode mode) {
    // Only the first `width` characters lose their fill. Those beyond are kept behind them, so the
    // text can still be longer than the field, and the cells are then counted from the text.
    text.insert(0, without_fill(take_head(text, width)));
    const int cell_count = std::max(width, static_cast<int>(text.size()));

    if (mode == EditMode::view_only) {
        screen().attr = attr;
        return view(text, FieldCells(cell_count));
    }

    const AttributeScope scope(attr);
    EditedLine line(text, width, cursor);
    const Key key = edit(line, FieldCells(cell_count));
    text = line.text();
    // Insert mode may have left the block cursor on, while the next EditedLine starts out
    // overwriting.
    set_cursor_mode(CursorMode::underline);
    return key;
}

}  // namespace toolkit
