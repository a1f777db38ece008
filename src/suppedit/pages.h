// suppedit's 14 pages. The tables point into the records that they are given, which must outlive them.
#pragma once

#include "entry/field_def.h"
#include "taxdata/records.h"

namespace suppedit {

entry::Pages schedule_d_pages(taxdata::ScheduleDRecord& schedule);
entry::Pages schedule_e_pages(taxdata::ScheduleERecord& schedule);

}  // namespace suppedit
