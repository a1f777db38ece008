// Saves the user typing the name and number of Form 1040 again at the head of each schedule.
#pragma once

#include <string>

#include "taxdata/records.h"

namespace entry {

[[nodiscard]] std::string taxpayer_name(const taxdata::Form1040Record& form);

// What the user has typed there stays.
void fill_in(toolkit::SlotRef field, std::string_view text);

}  // namespace entry
