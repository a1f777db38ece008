// The two pages of Form 1040, without their feet. They are laid out for condensed print.
#pragma once

#include "printer/layout.h"
#include "taxdata/form_1040_record.h"

namespace lister {

[[nodiscard]] printer::layout::Layout form_1040_page_1(taxdata::Form1040Record& form);
[[nodiscard]] printer::layout::Layout form_1040_page_2(taxdata::Form1040Record& form);

}  // namespace lister
