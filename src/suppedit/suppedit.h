// suppedit from start to end: takes the return from filer, edits one schedule and hands both back.
#pragma once

#include "platform/machine.h"

namespace suppedit {

inline constexpr int EDIT_DONE = 121;

// Returns EDIT_DONE or, having done nothing, a hand-off code that names no schedule.
int run_schedule_editor(platform::Machine& machine);

}  // namespace suppedit
