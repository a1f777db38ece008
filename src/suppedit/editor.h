// All that suppedit remembers while it runs.
#pragma once

#include <string>

#include "entry/boxes.h"
#include "platform/machine.h"
#include "taxdata/records.h"

namespace suppedit {

enum class Schedule { d = 1, e = 2 };

struct Editor {
    platform::Machine& machine;
    Schedule active_schedule;  // the other one's record stays empty
    taxdata::Form1040Record form;
    taxdata::ScheduleDRecord schedule_d;
    taxdata::ScheduleERecord schedule_e;
    std::string calc_result;
    entry::WarningLog warnings;
};

// The active schedule, and then Form 1040 with its new line 13 or 18. Nothing is shown: `warnings` tells.
[[nodiscard]] taxdata::Warnings compute_schedules(Editor& editor);

}  // namespace suppedit
