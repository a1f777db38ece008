// The name and social security number at the head of each schedule. They begin as the copy of Form 1040's
// and follow it when it changes; one that the user typed otherwise stays, as for a spouse's business.
#pragma once

#include "taxdata/records.h"

namespace taxdata {

[[nodiscard]] TaxpayerNames names_of(const Form1040Record& form);

// Gives the schedule Form 1040's name and number, `now`, wherever it holds none, or still holds the copy of
// `copied`, what Form 1040 held before.
void follow_form_1040(ScheduleDRecord& schedule, const TaxpayerNames& copied, const TaxpayerNames& now);
void follow_form_1040(ScheduleERecord& schedule, const TaxpayerNames& copied, const TaxpayerNames& now);

// The same for the schedules that the return holds itself, C, SE and EIC, from what they copied last.
// A schedule that is not in use takes no name where it has none.
void follow_form_1040(TaxReturn& tax_return);

}  // namespace taxdata
