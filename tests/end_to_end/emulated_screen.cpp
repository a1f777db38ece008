/*
 * Plays the terminal for a program under test: its output goes in through receive(), and libvterm
 * works out the cells that the queries then read. While it takes bytes in, libvterm calls back
 * with changes of cursor, alternate screen, mouse reporting and bell, which are kept as fields.
 * Input goes the other way: a click, a change of focus or a paste is encoded by libvterm, and
 * sent() drains the bytes it produced. Callers count positions from 1 and libvterm from 0, so each
 * crossing shifts by one.
 */
#include "end_to_end/emulated_screen.h"

#include <vterm.h>

#include <stdexcept>

namespace end_to_end {
namespace {

// A default colour is sorted out first by its flag. An RGB colour gives none as well, since its
// red component lies where idx would be read.
std::optional<int> number_of(const VTermColor& colour) {
    if ((colour.type & VTERM_COLOR_DEFAULT_MASK) != 0 || !VTERM_COLOR_IS_INDEXED(&colour))
        return std::nullopt;
    return colour.indexed.idx;
}

}  // namespace

EmulatedScreen::EmulatedScreen(int cols, int rows)
    : terminal_(vterm_new(rows, cols), vterm_free), cols_(cols), rows_(rows) {
    // Static because libvterm keeps the pointer, not a copy, of this table. It keeps the pointer
    // to this object too, which is why the class cannot be copied.
    static constexpr VTermScreenCallbacks kCallbacks = {
        .settermprop =
            [](VTermProp property, VTermValue* value, void* screen) {
                auto& self = *static_cast<EmulatedScreen*>(screen);
                if (property == VTERM_PROP_CURSORVISIBLE) self.is_cursor_visible_ = value->boolean != 0;
                if (property == VTERM_PROP_ALTSCREEN) self.is_alternate_ = value->boolean != 0;
                if (property == VTERM_PROP_MOUSE)
                    self.is_mouse_reported_ = value->number != VTERM_PROP_MOUSE_NONE;
                if (property == VTERM_PROP_CURSORSHAPE) {
                    // A bar has no value in Cursor and counts as an underline.
                    const bool is_block = value->number == VTERM_PROP_CURSORSHAPE_BLOCK;
                    self.cursor_shape_ = is_block ? Cursor::block : Cursor::underline;
                }
                return 1;
            },
        .bell = [](void* screen) { return ++static_cast<EmulatedScreen*>(screen)->beeps_; },
    };
    vterm_set_utf8(terminal_.get(), 1);
    VTermScreen* screen = vterm_obtain_screen(terminal_.get());
    // Without this libvterm refuses the switch to the alternate screen, and the callback would
    // never hear of it.
    vterm_screen_enable_altscreen(screen, 1);
    vterm_screen_set_callbacks(screen, &kCallbacks, this);
    // Comes after the callbacks are set, so that they also receive the initial properties.
    vterm_screen_reset(screen, 1);
}

void EmulatedScreen::receive(std::string_view bytes) {
    vterm_input_write(terminal_.get(), bytes.data(), bytes.size());
}

void EmulatedScreen::resize(int cols, int rows) {
    vterm_set_size(terminal_.get(), rows, cols);
    cols_ = cols;
    rows_ = rows;
}

std::string EmulatedScreen::text_at(int col, int row, int width) const {
    if (col < 1 || col + width - 1 > cols_ || row < 1 || row > rows_)
        throw std::out_of_range("off the screen");
    constexpr std::size_t kMostBytesInCell = std::size_t{4} * VTERM_MAX_CHARS_PER_CELL;
    std::string text(width * kMostBytesInCell, ' ');
    // The ends are exclusive: text_at(5, 2, 3) reads row 1 and columns 4 to 6, as {1, 2, 4, 7}.
    const VTermRect cells{row - 1, row, col - 1, col - 1 + width};
    text.resize(vterm_screen_get_text(vterm_obtain_screen(terminal_.get()), text.data(), text.size(), cells));
    // On a blank stretch the search gives npos, and npos + 1 is 0, so everything is erased.
    return text.erase(text.find_last_not_of(' ') + 1);
}

std::string EmulatedScreen::picture() const {
    std::string lines;
    for (int row = 1; row <= rows_; ++row) lines += line(row) + '\n';
    return lines.erase(lines.find_last_not_of('\n') + 1) + '\n';
}

bool EmulatedScreen::shows(std::string_view text) const {
    return picture().find(text) != std::string::npos;
}

Look EmulatedScreen::look_at(int col, int row) const {
    VTermScreenCell cell{};
    if (vterm_screen_get_cell(vterm_obtain_screen(terminal_.get()), {row - 1, col - 1}, &cell) == 0) {
        throw std::out_of_range("off the screen");
    }
    return {number_of(cell.fg), number_of(cell.bg), cell.attrs.bold != 0, cell.attrs.reverse != 0};
}

std::string EmulatedScreen::click(platform::Position cell) {
    if (!is_mouse_reported_) return {};  // libvterm would report it all the same
    vterm_mouse_move(terminal_.get(), cell.row - 1, cell.col - 1, VTERM_MOD_NONE);
    vterm_mouse_button(terminal_.get(), 1, true, VTERM_MOD_NONE);
    vterm_mouse_button(terminal_.get(), 1, false, VTERM_MOD_NONE);
    return sent();
}

std::string EmulatedScreen::leave_and_return() {
    vterm_state_focus_out(vterm_obtain_state(terminal_.get()));
    vterm_state_focus_in(vterm_obtain_state(terminal_.get()));
    return sent();
}

std::string EmulatedScreen::paste(std::string_view text) {
    vterm_keyboard_start_paste(terminal_.get());
    for (const char character : text) vterm_keyboard_unichar(terminal_.get(), character, VTERM_MOD_NONE);
    vterm_keyboard_end_paste(terminal_.get());
    return sent();
}

// Reading empties libvterm's buffer, so each report is returned once. Replies to queries that the
// program sent earlier wait in the same buffer and come out here too.
std::string EmulatedScreen::sent() {
    std::string bytes(vterm_output_get_buffer_current(terminal_.get()), '\0');
    bytes.resize(vterm_output_read(terminal_.get(), bytes.data(), bytes.size()));
    return bytes;
}

platform::Position EmulatedScreen::cursor_position() const {
    VTermPos position{};
    vterm_state_get_cursorpos(vterm_obtain_state(terminal_.get()), &position);
    return {position.col + 1, position.row + 1};
}

}  // namespace end_to_end
