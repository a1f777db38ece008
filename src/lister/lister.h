// lister prints one copy of the return in the print file: Form 1040, Schedules A and B, then C, D, E
// and SE by starting their programs, then Schedule EIC and the diagnostics report.
#pragma once

#include "platform/machine.h"

namespace lister {

// The whole program. Its exit status means nothing.
int run_lister(platform::Machine& machine);

}  // namespace lister
