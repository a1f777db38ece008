// The name and social security number at the head of each schedule. They begin as the copy of Form 1040's
// and follow it when it changes; one that the user typed otherwise stays, as for a spouse's business.
//
// Each schedule remembers what it was given, in TaxReturn::given_names. A saved return keeps only whether
// each name and number was typed (ReturnFile::typed_names): the rest were level with Form 1040.
#pragma once

#include "taxdata/records.h"

namespace taxdata {

[[nodiscard]] TaxpayerNames names_of(const Form1040Record& form);

// Gives the schedule Form 1040's name and number, `now`, wherever it holds none, or still holds what it was
// `given` last; `given` then becomes `now`. What the user typed stays, and so does its `given`.
void follow_form_1040(ScheduleDRecord& schedule, TaxpayerNames& given, const TaxpayerNames& now);
void follow_form_1040(ScheduleERecord& schedule, TaxpayerNames& given, const TaxpayerNames& now);

// Gives a schedule that has no name or number Form 1040's, and leaves any that it holds.
void fill_empty_names(ScheduleDRecord& schedule, const TaxpayerNames& now);
void fill_empty_names(ScheduleERecord& schedule, const TaxpayerNames& now);

// The same as follow_form_1040 for the schedules that the return holds itself, C, SE and EIC.
// A schedule that is not in use takes no name where it has none.
void follow_form_1040(TaxReturn& tax_return);

// The marks of the names typed on these schedules, for the return's saved Form 1040.
[[nodiscard]] std::string typed_names_mark(const TaxReturn& tax_return, const ScheduleDRecord& schedule_d,
                                           const ScheduleERecord& schedule_e);

// What the schedules of a loaded return count as given: Form 1040's name and number, except where the marks
// say they were typed. Anything but ten marks is a return saved without them, every schedule level with
// Form 1040.
[[nodiscard]] GivenNames given_names_of_loaded(std::string_view marks, const Form1040Record& form);

}  // namespace taxdata
