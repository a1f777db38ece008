/*
 * Runs a modal loop that paints one window-high page of names, reads a key and lets that key move
 * the selection, until Enter or Esc ends it. The view keeps the first name of the page, the
 * selected name and the letters typed so far; painting only reads them, and a key press changes
 * them. The file picker shows padded copies of the matching names and uses the returned index to
 * give back the name itself.
 */
#include "toolkit/list_chooser.h"

#include <algorithm>

#include "toolkit/console.h"
#include "toolkit/cursor.h"
#include "toolkit/files/files.h"
#include "toolkit/text/strings.h"
#include "toolkit/text_output.h"
#include "toolkit/video.h"

namespace toolkit {
namespace {

constexpr int kFileNameWidth = 12;

bool is_type_ahead(Key key) {
    return key >= Key::space && key <= platform::character_key('~');
}

// Blanks before a name are skipped, but not those in the prefix. For a name of blanks alone the
// search gives npos, which the minimum turns into the whole length.
bool begins_with(std::string_view name, std::string_view prefix) {
    name.remove_prefix(std::min(name.find_first_not_of(' '), name.size()));
    return equal_nocase(name.substr(0, prefix.size()), prefix);
}

// A list of at least one name, seen through the current window.
class ListView {
public:
    // With no names, last_ would be -1 and selected_ would point at nothing, so the caller must
    // rule out an empty list first.
    explicit ListView(std::span<const std::string> names)
        : names_(names), last_(static_cast<int>(names.size()) - 1), page_size_(screen().interior.height) {}

    [[nodiscard]] int selected() const { return selected_; }

    void paint() const {
        const ScreenState& state = screen();
        const FrozenScreen frozen;
        clear_window();
        for (int index = first_; index <= last_ && is_visible(index); ++index) {
            const AttributeScope scope(index == selected_ ? state.highlight_attr : state.normal_attr);
            print_at({1, index - first_ + 1}, substring(names_[index], 0, state.interior.width));
        }
    }

    void press(Key key) {
        if (is_type_ahead(key)) return type_ahead(platform::character_of(key));
        // Any key that is not a character forgets the typed letters, so the next letter starts a
        // new search.
        typed_.clear();
        switch (key) {
            case Key::down: select(std::min(selected_ + 1, last_)); break;
            case Key::up: select(std::max(selected_ - 1, 0)); break;
            case Key::page_down: page_down(); break;
            case Key::page_up: page_up(); break;
            default: break;
        }
    }

private:
    [[nodiscard]] bool is_visible(int index) const { return index >= first_ && index < first_ + page_size_; }

    // A name that is out of sight comes to the row on which the selection stands.
    void select(int index) {
        // Moving first_ as far as the selection moves keeps the row. With 10 rows, first_ 0 and
        // selected_ 9, going to 10 makes first_ 1, and name 10 stands on row 10.
        if (!is_visible(index)) first_ = std::max(0, first_ + index - selected_);
        selected_ = index;
    }

    // With 25 names and 10 rows, first_ 0 and selected_ 3 become 10 and 13, then 20 and 23, then
    // 24 and 24: the last page may show a single name.
    void page_down() {
        first_ = std::min(first_ + page_size_, last_);
        selected_ = std::min(selected_ + page_size_, last_);
    }

    // Both move by the same step, so the selection keeps its row. On the first page the step is 0
    // and nothing moves.
    void page_up() {
        const int step = std::min(page_size_, first_);
        first_ -= step;
        selected_ -= step;
    }

    void type_ahead(char character) {
        typed_ += character;
        // A longer prefix leaves the selection alone while it still fits. A single letter searches
        // from the top: with ABLE and ACME, "a" selects ABLE and a following "c" moves on to ACME.
        if (typed_.size() > 1 && begins_with(names_[selected_], typed_)) return;
        for (int index = 0; index <= last_; ++index) {
            if (begins_with(names_[index], typed_)) return select(index);
        }
        // No name fits: the selection stays, and the next letter begins a new prefix.
        typed_.clear();
    }

    std::span<const std::string> names_;
    int last_;
    int page_size_;
    int first_ = 0;  // the name on the window's first row
    int selected_ = 0;
    std::string typed_;
};

}  // namespace

std::optional<int> choose_from_list(std::span<const std::string> names) {
    if (names.empty()) return std::nullopt;
    screen().attr = screen().normal_attr;
    // Must be read before the cursor is switched off, or the hidden shape would be the one put
    // back.
    const CursorShape earlier_shape = get_cursor_shape();
    set_cursor_mode(CursorMode::off);

    ListView list(names);
    while (true) {
        list.paint();
        const Key key = read_key();
        if (key == Key::enter || key == Key::escape) {
            set_cursor_shape(earlier_shape);
            return key == Key::enter ? std::optional(list.selected()) : std::nullopt;
        }
        list.press(key);
    }
}

std::optional<std::string> pick_file(Disk& disk, std::string_view pattern) {
    const std::vector<std::string> names = find_matching_files(disk, pattern);

    // Padded, so that the highlight is a bar of the same length on every name.
    std::vector<std::string> shown = names;
    for (std::string& name : shown) name = pad_right(name, kFileNameWidth);

    // The padded list has the same order as the plain one, so an index into either means the same
    // file.
    const std::optional<int> index = choose_from_list(shown);
    return index ? std::optional(names[*index]) : std::nullopt;
}

}  // namespace toolkit
