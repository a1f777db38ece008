// Entry pages as tables: one FieldDef for each label, in the order the cursor visits them.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "toolkit/text/amount.h"
#include "toolkit/text/slot.h"

namespace entry {

enum class Colour { black = 0, green = 2, cyan = 3, white = 7 };

// Cyan is also a mark: as label_fg it makes a display item, which the cursor passes by; as label_bg a
// read-only field; as value_bg a bright label. The value colours show while the field is edited.
struct Colours {
    Colour label_fg;
    Colour label_bg;
    Colour value_fg;
    Colour value_bg;
};

// clang-format off
inline constexpr Colours kOrdinary      {Colour::black, Colour::green, Colour::black, Colour::white};
inline constexpr Colours kHeading       {Colour::black, Colour::green, Colour::black, Colour::cyan};
inline constexpr Colours kComputed      {Colour::black, Colour::cyan,  Colour::black, Colour::white};
inline constexpr Colours kComputedBright{Colour::black, Colour::cyan,  Colour::black, Colour::cyan};
inline constexpr Colours kDisplayed     {Colour::cyan,  Colour::black, Colour::black, Colour::white};
inline constexpr Colours kStatus        {Colour::cyan,  Colour::black, Colour::green, Colour::black};
inline constexpr Colours kTaxYear       {Colour::green, Colour::black, Colour::black, Colour::white};
inline constexpr Colours kPreparer      {Colour::black, Colour::green, Colour::white, Colour::black};
inline constexpr Colours kWorksheet     {Colour::black, Colour::white, Colour::black, Colour::white};
// clang-format on

// What the engine checks before the program's own rules see an entry.
enum class FieldKind { text, amount, date, check_box };

struct FieldDef {
    int col = 1;
    int row = 1;
    std::string_view label;
    toolkit::SlotRef value;
    int width = 0;  // 0 for a label alone
    Colours colours = kOrdinary;
    FieldKind kind = FieldKind::text;

    [[nodiscard]] int value_col() const { return col + static_cast<int>(label.size()) + 1; }
    [[nodiscard]] bool is_display_item() const { return colours.label_fg == Colour::cyan; }
    [[nodiscard]] bool is_read_only() const { return colours.label_bg == Colour::cyan; }
    [[nodiscard]] bool has_bright_label() const { return colours.value_bg == Colour::cyan; }
    [[nodiscard]] bool is_stop() const { return width != 0 && !is_display_item(); }
};

using Page = std::vector<FieldDef>;
using Pages = std::vector<Page>;

// The words that the tables are written in.
namespace table {

inline FieldDef note(int col, int row, std::string_view label, Colours colours = kOrdinary) {
    return {col, row, label, {}, 0, colours};
}

inline FieldDef heading(int col, int row, std::string_view label) {
    return note(col, row, label, kHeading);
}

// Shows nothing, but counts: help topics go by entry number.
inline FieldDef spare(int col, int row) {
    return heading(col, row, "");
}

inline FieldDef text(int col, int row, std::string_view label, toolkit::SlotRef value,
                     Colours colours = kOrdinary) {
    return {col, row, label, value, value.capacity(), colours};
}

// A text that the page has less room for than the record.
inline FieldDef narrow_text(int col, int row, std::string_view label, toolkit::SlotRef value, int width) {
    return {col, row, label, value, width};
}

inline FieldDef check_box(int col, int row, std::string_view label, toolkit::SlotRef value,
                          Colours colours = kOrdinary) {
    return {col, row, label, value, 1, colours, FieldKind::check_box};
}

inline FieldDef date(int col, int row, std::string_view label, toolkit::Date& value) {
    return {col, row, label, value, toolkit::Date::kCapacity, kOrdinary, FieldKind::date};
}

inline FieldDef amount(int col, int row, std::string_view label, toolkit::Amount& value,
                       Colours colours = kOrdinary) {
    return {col, row, label, value, toolkit::kAmountWidth, colours, FieldKind::amount};
}

inline FieldDef computed(int col, int row, std::string_view label, toolkit::Amount& value,
                         Colours colours = kComputed) {
    return amount(col, row, label, value, colours);
}

inline void add(Page& page, std::initializer_list<FieldDef> entries) {
    page.insert(page.end(), entries);
}

}  // namespace table
}  // namespace entry
