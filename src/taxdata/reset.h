// Emptying a return, or one of its schedules together with the lines that it feeds on Form 1040.
// Every byte is zeroed, so nothing of one taxpayer lies hidden in the next one's file.
#pragma once

#include "taxdata/records.h"
#include "toolkit/files/files.h"

namespace taxdata {

void clear_form_1040(TaxReturn& tax_return);
void clear_schedule_c(TaxReturn& tax_return);
void clear_schedule_se(TaxReturn& tax_return);

// False when the schedule's file could not be deleted.
[[nodiscard]] bool clear_schedule_d_lines(toolkit::Disk& disk, TaxReturn& tax_return);
[[nodiscard]] bool clear_schedule_e_lines(toolkit::Disk& disk, TaxReturn& tax_return);

// All of the above. Schedules C and SE are no longer part of the return afterwards.
// After a failure the return stays whole: a schedule that cannot be deleted must not pass to the next one.
[[nodiscard]] bool clear_return(toolkit::Disk& disk, TaxReturn& tax_return);

}  // namespace taxdata
