/*
 * Shows entries in a framed window, turns keys into the index of a chosen entry and hands that
 * index to a callback, until the callback accepts it or Esc is pressed. One menu object serves all
 * rounds, so its window stays open and the bar returns to the last choice. Drawing changes the
 * screen's shared flag for bright capitals, which is saved before the menu is built and restored
 * after it is gone.
 */
#include "toolkit/menu.h"

#include <algorithm>
#include <optional>

#include "toolkit/console.h"
#include "toolkit/cursor.h"
#include "toolkit/text/strings.h"
#include "toolkit/window.h"

namespace toolkit {
namespace {

// As wide as the longest text and one row for each: texts of 4 and 9 characters starting at column
// 5, row 3 give {5, 3, 9, 2}.
Area area_for(std::span<const std::string_view> texts, Position start) {
    std::size_t width = 0;
    for (const std::string_view text : texts) width = std::max(width, text.size());
    return {start.col, start.row, static_cast<int>(width), static_cast<int>(texts.size())};
}

class Menu {
public:
    Menu(std::span<const std::string_view> texts, Position start, Attribute attr, Attribute highlight)
        : texts_(texts),
          attr_(attr),
          highlight_(highlight),
          window_(area_for(texts, start), {FRAME_SINGLE, "", attr, attr}) {
        set_cursor_mode(CursorMode::off);
    }

    // The index of the entry that the user chooses; nothing on Esc.
    std::optional<int> await_choice() {
        while (true) {
            draw(HotKeys::bright);
            const Key key = read_key();
            if (key == Key::escape) return std::nullopt;
            // The test for entries comes first because press() divides by their count. An empty
            // menu reacts to Esc alone.
            if (!texts_.empty() && press(key)) break;
        }
        // Leaves the capitals plain, and the shared flag off, while the entry's action runs. The
        // next round's draw turns both bright again.
        draw(HotKeys::plain);
        return selected_;
    }

    // Over whatever an entry's action has left on the screen.
    void raise() const { bring_window_to_front(window_.handle()); }

private:
    enum class HotKeys { plain, bright };

    [[nodiscard]] int count() const { return static_cast<int>(texts_.size()); }

    void draw(HotKeys hot_keys) const {
        screen().caps_highlight = hot_keys == HotKeys::bright;
        for (int index = 0; index < count(); ++index) {
            const AttributeScope scope(index == selected_ ? highlight_ : attr_);
            window_.print_at({1, index + 1}, texts_[index]);
        }
    }

    // True when the key chooses an entry, which is then the selected one.
    bool press(Key key) {
        switch (key) {
            case Key::down: selected_ = (selected_ + 1) % count(); return false;
            // Adding the count before the remainder keeps the result from going negative: with 4
            // entries, up from 0 gives 3.
            case Key::up: selected_ = (selected_ + count() - 1) % count(); return false;
            case Key::enter: return true;
            default: return select_last_containing(to_upper(platform::character_of(key)));
        }
    }

    // Runs from the end, so of "Save" and "Start" the letter S takes "Start". The search respects
    // case and the key arrives in upper case, so small letters in an entry never match. A blank is
    // refused, since it would match any entry of several words.
    bool select_last_containing(char hot_key) {
        if (hot_key == ' ') return false;
        for (int index = count() - 1; index >= 0; --index) {
            if (texts_[index].find(hot_key) == std::string_view::npos) continue;
            selected_ = index;
            return true;
        }
        return false;
    }

    std::span<const std::string_view> texts_;
    Attribute attr_;
    Attribute highlight_;
    Window window_;
    int selected_ = 0;
};

}  // namespace

void detail::run_menu(std::span<const std::string_view> texts, Position start, Attribute attr,
                      Attribute highlight, const std::function<bool(int)>& choose) {
    // Declared before the menu, so it is destroyed after it and has the last word on the flag.
    const ScopedValue caps(screen().caps_highlight, true);
    Menu menu(texts, start, attr, highlight);
    // Tests whether an index is present, not its value, so entry 0 does not end the loop.
    while (const std::optional<int> index = menu.await_choice()) {
        if (choose(*index)) return;
        menu.raise();

        // A key typed ahead was meant for the action that has just ended; it and the next are dropped.
        if (poll_key() != Key::none) read_key();
    }
}

}  // namespace toolkit
