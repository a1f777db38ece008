// Pop-up menus. The user chooses with the arrows and Enter, or by one of an entry's capital letters.
#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "toolkit/screen.h"

namespace toolkit {

// Value is an enumeration whose Value{} stands for "nothing chosen".
template <class Value>
struct MenuItem {
    std::string_view text;
    Value value{};                  // the menu's result, for an entry without an action
    std::function<Value()> action;  // runs over the menu, and ends it with any result but Value{}
};

namespace detail {
// Shows the menu until Esc, or until `choose` answers true for the index of a chosen entry.
void run_menu(std::span<const std::string_view> texts, Position start, Attribute attr, Attribute highlight,
              const std::function<bool(int)>& choose);
}  // namespace detail

// `start` is where the interior begins on the screen. Esc gives Value{}.
template <class Value>
[[nodiscard]] Value popup_menu(const std::vector<MenuItem<Value>>& items, Position start,
                               Attribute attr = screen().normal_attr,
                               Attribute highlight = screen().highlight_attr) {
    std::vector<std::string_view> texts;
    texts.reserve(items.size());
    for (const MenuItem<Value>& item : items) texts.push_back(item.text);

    Value result{};
    detail::run_menu(texts, start, attr, highlight, [&](int index) {
        const MenuItem<Value>& item = items[index];
        result = item.action ? item.action() : item.value;
        return !item.action || result != Value{};
    });
    return result;
}

}  // namespace toolkit
