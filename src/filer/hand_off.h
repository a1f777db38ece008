// Handing the return to suppedit for Schedule D or E, and taking it back.
#pragma once

#include "filer/filer.h"

namespace filer {

// Whatever fails, the schedule's file and its line on Form 1040 agree afterwards: both new, or both as
// they were, the file as soon as the disk takes back what it held.
void hand_off(Filer& filer, entry::ActionCode schedule_code);

}  // namespace filer
