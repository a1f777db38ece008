// F1: the schedule's totals beside the results of Form 1040. Both recalculate first, and tell every warning
// that stands.
#pragma once

#include "suppedit/editor.h"

namespace suppedit {

void show_schedule_d_report(Editor& editor);
void show_schedule_e_report(Editor& editor);

}  // namespace suppedit
