// Where Alt+F and Alt+H lead from each line, by page and entry number.
#pragma once

#include <optional>

#include "entry/form_engine.h"

namespace filer {

[[nodiscard]] entry::ActionCode form_for_line(entry::Place on_form_1040);

// The page of the line help that explains the entry.
[[nodiscard]] std::optional<int> form_1040_help_topic(entry::Place place);
[[nodiscard]] std::optional<int> schedule_a_help_topic(entry::Place place);

}  // namespace filer
