// What filer and suppedit agree on to pass a return between them.
//
// The hand-off file holds one Form1040Record and nothing else. filer writes it, with the schedule to edit
// in handoff_code; suppedit writes it again with that schedule's results.
#pragma once

#include <string_view>

#include "entry/action_code.h"
#include "taxdata/records.h"
#include "toolkit/toolkit.h"

namespace entry {

inline constexpr std::string_view kHandoffFile = "suppedit.tmp";

inline constexpr ActionCode SCHEDULE_CODE_D = ActionCode::schedule_d;
inline constexpr ActionCode SCHEDULE_CODE_E = ActionCode::schedule_e;

// Stands on the screen while one program makes way for the other.
constexpr toolkit::MessageBox switching_box(int row) {
    return {.area = {10, row, 27, 3}, .lines = {{{2, 2}, "...............SWITCHING"}}};
}

}  // namespace entry
