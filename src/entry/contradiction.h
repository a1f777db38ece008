// Answers of a group of which only one may be given, on the pages of filer and suppedit alike.
#pragma once

#include "toolkit/text/field_text.h"
#include "toolkit/text/slot.h"

namespace entry {

// Given both ways, a group refuses the entry that made it so. One left so in a return saved long ago is
// pointed out at every other entry, which stands: those entries cannot put it right, and refusing them
// would lock the whole return.
struct Contradiction {
    bool found = false;
    bool about_the_entry = false;

    // `contradict` says whether the answers in `slots` exclude one another as they stand.
    template <typename... Slots>
    void look_at(toolkit::SlotRef field, bool contradict, const Slots&... slots) {
        if (!contradict) return;
        found = true;
        about_the_entry |= field.is_one_of(slots...);
    }

    // Check boxes of which at most one may be marked.
    template <typename... Boxes>
    void look_at_boxes(toolkit::SlotRef field, const Boxes&... boxes) {
        look_at(field, (int{toolkit::is_checked(boxes)} + ...) > 1, boxes...);
    }
};

}  // namespace entry
