// What the user is told when an entry rule has something to say.
#pragma once

#include "filer/entry_rules.h"

namespace filer {

// Shows nothing for a code that has no box. `field_colours` are those of the field being edited.
void show_rule_box(Filer& filer, RuleCode code, toolkit::Attribute field_colours);

}  // namespace filer
