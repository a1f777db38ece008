// The form engine: paints a page from its table and lets the user edit it field by field.
// filer and suppedit each give it their own rules and keys.
#pragma once

#include <limits>
#include <optional>
#include <string_view>

#include "entry/action_code.h"
#include "entry/field_def.h"
#include "taxdata/compute.h"
#include "toolkit/toolkit.h"

namespace entry {

// The cursor starts on the first stop at or after an entry number, or else on the last stop of the page.
inline constexpr int PAGE_START_FIRST = 0;
inline constexpr int PAGE_START_LAST = std::numeric_limits<int>::max();

// A field of a page, by the numbers of both.
struct Place {
    int page_no = 0;
    int field_no = PAGE_START_FIRST;
};

// Where the cursor of a run of pages is, and the field whose entry a key left refused: while that page is
// shown again, or brought back by a turn from the next page, the cursor opens there, so that what is typed
// next lands on the refused line. It is forgotten once the page is left with nothing refused, or by a turn
// that goes on from the next page.
struct Cursor : Place {
    std::optional<Place> refused;
};

struct StatusLine {
    std::string_view keys;
    std::string_view form_name;
    std::string_view status_file_name;
};

enum class Verdict {
    accepted,    // the field is redrawn and the key acted on
    noted,       // the key is acted on
    refused,     // the field holds what it held before and keeps the cursor: Enter and Down stay on it
    edit_again,  // refused, and the key is dropped
};

struct Ruling {
    Verdict verdict = Verdict::accepted;
    std::optional<ActionCode> action;  // leaves the page in place of the key
};

class PageRules {
public:
    virtual ~PageRules() = default;

    // Judges the entry that `key` has just left, whichever key it is, and shows the boxes that go with the
    // judgement. The engine itself has turned away bad numbers, dates and box marks. A refused entry never
    // stays in the record: the field gets back what it held before. A field that the user cannot type in
    // is never refused: there only the notices and worksheets of its line count.
    virtual Ruling check_entry(const FieldDef& field, toolkit::Key key) = 0;

    // A key that the engine does not know. Without an answer the cursor stays on the field.
    virtual std::optional<ActionCode> handle_key(toolkit::Key /*key*/, const FieldDef& /*field*/,
                                                 int /*field_no*/) {
        return std::nullopt;
    }

    // The field holds a new entry, which has been judged and not refused.
    virtual void entry_changed(const FieldDef& /*field*/) {}

    // Brings every figure of the return level with the entries, as the page opens and each time the
    // cursor leaves a field, and tells nothing. The engine then paints whatever that changed on the page,
    // and hands the warnings back to be told over it.
    virtual taxdata::Warnings bring_up_to_date() { return {}; }
    virtual void tell_brought_about(const taxdata::Warnings& /*warnings*/) {}
};

// Runs page `cursor.page_no` in the current window until a key leaves it. The cursor starts from
// `cursor.field_no`, as the caller asks, except on a page whose entry a key left refused: there it starts on
// that entry, whatever the caller asks, since a refused field keeps the cursor for every key. Whatever the
// cursor is on, the page shows the figures as they stand after the last entry.
// `cursor.field_no` is then where to resume: the field that the cursor was on, refused or not. It never lies
// outside the table. `cursor.refused` names that field when the key left it refused.
ActionCode run_form_page(const Page& page, const StatusLine& status, PageRules& rules, Cursor& cursor);

// The colours of the field while it is edited.
[[nodiscard]] toolkit::Attribute edit_attribute(const FieldDef& field);

// 1 for an action that asks for the next page, -1 for the previous one, else 0.
[[nodiscard]] int page_step(ActionCode action);

// After the last page comes the first; before the first comes the first again. The page opens at its first
// field, or going back at `start_going_back`; a page that was left on a refused entry, at that entry.
[[nodiscard]] Cursor turn_page(const Cursor& from, int step, std::size_t page_count, int start_going_back);

}  // namespace entry
