#include "entry/form_engine.h"

#include <algorithm>
#include <string>
#include <vector>

#include "entry/boxes.h"
#include "toolkit/text/date.h"
#include "toolkit/text/field_text.h"

namespace entry {
namespace {

using toolkit::Attribute;
using toolkit::AttributeScope;
using toolkit::Key;
using toolkit::screen;

Attribute colours_or(Attribute without_colour, Colour foreground, Colour background) {
    if (!screen().is_colour()) return without_colour;
    return static_cast<Attribute>(static_cast<int>(background) << 4 | static_cast<int>(foreground));
}

Attribute bright_attribute() {
    return toolkit::bright(screen().normal_attr);
}

Attribute label_attribute(const FieldDef& field) {
    if (field.is_display_item()) return edit_attribute(field);
    if (field.has_bright_label()) return bright_attribute();
    return colours_or(screen().normal_attr, field.colours.label_fg, field.colours.label_bg);
}

void paint_entry(const FieldDef& field, std::string_view value) {
    const AttributeScope colours(label_attribute(field));
    if (field.is_display_item()) toolkit::paint_blanks({field.col, field.row}, field.width, screen().attr);
    toolkit::print_at({field.col, field.row}, field.label);
    if (field.is_stop()) screen().attr = bright_attribute();
    if (field.width != 0) toolkit::print_at({field.value_col(), field.row}, value);
}

// An empty field that the cursor can reach shows, and holds, a row of underscores.
void fill(const FieldDef& field) {
    if (field.is_stop() && field.value.empty())
        field.value.set(std::string(field.width, toolkit::kFieldFill));
}

void paint_page(const Page& page, const StatusLine& status) {
    toolkit::clear_window();
    for (const FieldDef& field : page) {
        fill(field);
        paint_entry(field, field.value);
    }

    constexpr int kStatusRow = 25;
    paint_entry({1, kStatusRow, "", {}, 44, kStatus}, status.keys);
    paint_entry({48, kStatusRow, "FORM:", {}, 6, kStatus}, status.form_name);
    paint_entry({61, kStatusRow, "FILE:", {}, 12, kStatus}, status.status_file_name);
}

// What each entry of the page shows, so that a recalculation repaints just the values that it changed.
using Shown = std::vector<std::string>;

Shown shown_values(const Page& page) {
    Shown shown;
    shown.reserve(page.size());
    for (const FieldDef& field : page) shown.emplace_back(field.value.text());
    return shown;
}

// Shows a field's text as it stands when the field is not being edited.
void redraw(const FieldDef& field) {
    const AttributeScope colours(bright_attribute());
    toolkit::blank_field({field.value_col(), field.row}, field.width);
    toolkit::print_at({field.value_col(), field.row}, field.value);
}

void repaint_changed(const Page& page, Shown& shown) {
    for (std::size_t i = 0; i < page.size(); ++i) {
        const FieldDef& field = page[i];
        if (field.width == 0 || field.value.text() == shown[i]) continue;
        fill(field);
        if (field.is_stop()) {
            redraw(field);
        } else {
            paint_entry(field, field.value);
        }
        shown[i] = field.value.text();
    }
}

// The nearest stop, looking from entry `from` on in steps of 1 or -1.
std::optional<int> find_stop(const Page& page, int from, int step) {
    for (int i = from; i >= 0 && i < std::ssize(page); i += step) {
        if (page[i].is_stop()) return i;
    }
    return std::nullopt;
}

std::optional<int> starting_stop(const Page& page, int field_no) {
    const std::optional<int> stop = find_stop(page, std::max(field_no, 0), 1);
    return stop ? stop : find_stop(page, static_cast<int>(page.size()) - 1, -1);
}

Key edit(const FieldDef& field, std::string& text) {
    toolkit::set_cursor({field.value_col(), field.row});
    const auto mode = field.is_read_only() ? toolkit::EditMode::view_only : toolkit::EditMode::editable;
    return toolkit::edit_field(text, field.width, 0, edit_attribute(field), mode);
}

// A number is stored as whole dollars; anything else stays as typed, for the user to correct.
bool accept_amount(const FieldDef& field) {
    const double amount = toolkit::read_amount(field.value);
    if (!toolkit::is_numeric_entry(field.value) || !toolkit::is_held_exactly_by_a_single_real(amount)) {
        show_invalid_number(edit_attribute(field));
        return false;
    }
    if (!field.value.empty()) field.value.set(toolkit::dollar_text(static_cast<float>(amount)));
    redraw(field);
    return true;
}

// A box holds a mark, X or x, or nothing; a blank clears it.
bool accept_check_mark(const FieldDef& field) {
    const std::string_view mark = field.value;
    if (mark.empty() || mark == " " || toolkit::is_checked(mark)) return true;
    show_not_a_check_mark();
    return false;
}

// What the engine itself asks of an entry, whatever the program: a number, a date or a mark.
bool accept_typed(const FieldDef& field) {
    switch (field.kind) {
        case FieldKind::amount: return accept_amount(field);
        case FieldKind::check_box: return accept_check_mark(field);
        case FieldKind::date:
            if (toolkit::is_valid_date_format(field.value)) return true;
            show_invalid_date();
            return false;
        case FieldKind::text: return true;
    }
    return true;
}

// Every key that ends an edit has the entry judged, Esc too: what the page shows is what counts.
// Only what the user typed can be refused. A field left as it was holds what was judged when it was typed,
// or a figure that the program wrote there, such as a total or a profit moved from another line, which no
// refusal could mend; so it moves on however large it is, with only the notices and worksheets of its
// line. A field that the user cannot type in is always left as it was.
Ruling judge(const FieldDef& field, PageRules& rules, Key key, bool typed) {
    if (typed && !accept_typed(field)) return {Verdict::refused};
    Ruling ruling = rules.check_entry(field, key);
    if (!typed && (ruling.verdict == Verdict::refused || ruling.verdict == Verdict::edit_again)) {
        ruling.verdict = Verdict::noted;
    }
    if (ruling.verdict == Verdict::accepted) redraw(field);
    return ruling;
}

// Moves the cursor to the stop, or leaves the page when there is none.
std::optional<ActionCode> move_or_leave(std::optional<int> stop, ActionCode leaving, int& field_no) {
    if (!stop) return leaving;
    field_no = *stop;
    return std::nullopt;
}

// A refused entry keeps the cursor for every key, so that what is typed next lands on it: Enter and Down
// wait for the correction, and the rest go on from it, or come back to it, as from any other field.
std::optional<ActionCode> act_on_key(Key key, const Page& page, PageRules& rules, bool refused,
                                     int& field_no) {
    switch (key) {
        case Key::enter:
            if (refused) return std::nullopt;
            return move_or_leave(find_stop(page, field_no + 1, 1), ActionCode::enter, field_no);
        case Key::down:
            if (refused) return std::nullopt;
            return move_or_leave(find_stop(page, field_no + 1, 1), ActionCode::down, field_no);
        case Key::up: return move_or_leave(find_stop(page, field_no - 1, -1), ActionCode::up, field_no);
        case Key::page_up: return ActionCode::page_up;
        case Key::page_down: return ActionCode::page_down;
        case Key::escape: return ActionCode::escape;
        case Key::f1: return ActionCode::report;
        case Key::alt_c: return ActionCode::calculator;
        default: return rules.handle_key(key, page[field_no], field_no);
    }
}

// The field that the cursor is on, as the user edits it.
struct Editing {
    int field_no;
    // What was typed, or pasted since, that waits for the user to go on with it while the cursor stays.
    std::optional<std::string> pending;
    // The key that ended the last edit found its entry refused.
    bool refused = false;
};

// One edit of one field. The answer, if any, leaves the page.
// The record holds only what was judged, so that no refused entry reaches a figure, the saved return or
// the paper: a refused entry gives the field back what it held before.
std::optional<ActionCode> visit_field(const Page& page, PageRules& rules, Editing& editing) {
    const int visited = editing.field_no;
    const FieldDef& field = page[visited];
    const std::string before(field.value.text());

    std::string typed = editing.pending.value_or(before);
    editing.pending.reset();
    const Key key = edit(field, typed);
    const bool left_as_it_was = typed == toolkit::without_fill(before);
    // Esc over a field left as it was has nothing to judge: the user is on the way out.
    const bool passed_over = key == Key::escape && left_as_it_was;
    field.value.set(typed);
    auto [verdict, action] = passed_over ? Ruling{Verdict::noted} : judge(field, rules, key, !left_as_it_was);
    editing.refused = verdict == Verdict::refused || verdict == Verdict::edit_again;
    if (editing.refused) field.value.set(before);
    const std::string judged(field.value.text());

    if (!action && verdict != Verdict::edit_again) {
        action = act_on_key(key, page, rules, verdict == Verdict::refused, editing.field_no);
    }
    if (!action && editing.field_no == visited) {
        std::string waiting(field.value.text());
        if (editing.refused && waiting == judged) waiting = typed;
        if (waiting != judged) {
            editing.pending = std::move(waiting);
            field.value.set(judged);
        }
    } else if (editing.refused) {
        redraw(field);
    }
    if (!editing.refused && judged != toolkit::without_fill(before)) rules.entry_changed(field);
    return action;
}

// The field of the cursor's own page whose entry a key left refused.
std::optional<int> refused_here(const Cursor& cursor) {
    if (!cursor.refused || cursor.refused->page_no != cursor.page_no) return std::nullopt;
    return cursor.refused->field_no;
}

}  // namespace

ActionCode run_form_page(const Page& page, const StatusLine& status, PageRules& rules, Cursor& cursor) {
    const AttributeScope colours;
    const taxdata::Warnings opening = rules.bring_up_to_date();
    paint_page(page, status);
    rules.tell_brought_about(opening);
    Shown shown = shown_values(page);

    const std::optional<int> start = starting_stop(page, refused_here(cursor).value_or(cursor.field_no));
    if (!start) return ActionCode::done;
    Editing editing{*start};
    for (;;) {
        const int visited = editing.field_no;
        const std::optional<ActionCode> action = visit_field(page, rules, editing);
        // The field itself shows what it holds, or the refused entry that the cursor stays on.
        shown[visited] = page[visited].value.text();
        const taxdata::Warnings after_entry = rules.bring_up_to_date();
        repaint_changed(page, shown);
        rules.tell_brought_about(after_entry);
        if (!action) continue;

        // A key that leaves the page leaves the cursor where it was: on the refused field too.
        cursor.field_no = editing.field_no;
        if (editing.refused) {
            cursor.refused = Place{cursor.page_no, cursor.field_no};
        } else if (refused_here(cursor)) {
            cursor.refused.reset();
        }
        return *action;
    }
}

Attribute edit_attribute(const FieldDef& field) {
    return colours_or(screen().highlight_attr, field.colours.value_fg, field.colours.value_bg);
}

int page_step(ActionCode action) {
    switch (action) {
        case ActionCode::enter:
        case ActionCode::down:
        case ActionCode::page_down: return 1;
        case ActionCode::up:
        case ActionCode::page_up: return -1;
        default: return 0;
    }
}

Cursor turn_page(const Cursor& from, int step, std::size_t page_count, int start_going_back) {
    Cursor to{step < 0 ? Place{std::max(from.page_no - 1, 0), start_going_back}
                       : Place{(from.page_no + 1) % static_cast<int>(page_count), PAGE_START_FIRST}};
    // On the way from the refused page, the next turn may bring it back; on the way to it, the page opens
    // at the refused field (run_form_page).
    if (from.refused && (from.refused->page_no == from.page_no || from.refused->page_no == to.page_no)) {
        to.refused = from.refused;
    }
    return to;
}

}  // namespace entry
