// The totals of Schedules C and E that only a mistaken entry can make negative.
#pragma once

#include "taxdata/arithmetic.h"
#include "taxdata/compute.h"

namespace taxdata {

// As enter(), but a negative total counts as 0 and earns a warning.
inline float enter_guarded(Amount& line, float total, Warnings& warnings) {
    if (total < 0) warnings.push_back(Warning::negative_entry);
    return enter(line, not_below_zero(total));
}

}  // namespace taxdata
