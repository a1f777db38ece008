// suppedit's rules for a single entry.
#pragma once

#include "suppedit/editor.h"

namespace suppedit {

enum class CheckCode {
    accepted = 2,

    // Warnings that a sale stands in the wrong part of Schedule D
    held_long_term = 84,
    held_short_term = 85,

    // Refusals
    yes_and_no = 106,
    invalid_ssn = 110,
    two_methods = 111,
    invalid_date = 113,

    // The boxes of another entry, marked both ways before: pointed out, and the entry stands. They have no
    // number of their own, so they come after the highest.
    yes_and_no_standing,
    two_methods_standing,
};

// Tests the field just left against the rest of the schedule.
[[nodiscard]] CheckCode check_schedule_field(Editor& editor, toolkit::SlotRef field);

}  // namespace suppedit
