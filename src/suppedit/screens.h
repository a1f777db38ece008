// The page loops of Schedules D and E. Each runs until Esc, and then tells the warnings that stand on the
// schedule's own figures.
#pragma once

#include "suppedit/editor.h"

namespace suppedit {

void schedule_d_screen(Editor& editor);
void schedule_e_screen(Editor& editor);

}  // namespace suppedit
