// filer from start to end: the pages of Form 1040, and everything that opens from them.
#pragma once

#include "platform/machine.h"

namespace filer {

inline constexpr int kExitStatus = 27;

// Runs until the user answers the exit question, and returns kExitStatus.
int run_filer(platform::Machine& machine);

}  // namespace filer
