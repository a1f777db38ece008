// The totals of Schedules C and E that only a mistaken entry can make negative.
#pragma once

#include "taxdata/arithmetic.h"
#include "taxdata/compute.h"

namespace taxdata {

// As enter(), but a negative total counts as 0 and earns the schedule's own warning, `negative`.
inline float enter_guarded(Amount& line, float total, Warning negative, Warnings& warnings) {
    if (total < 0) warnings.push_back(negative);
    return enter(line, not_below_zero(total));
}

}  // namespace taxdata
