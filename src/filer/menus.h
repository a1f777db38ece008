// filer's pop-up menus.
#pragma once

#include "filer/filer.h"

namespace filer {

// Load, New and the two submenus run from inside the menu; every other choice is the caller's to act on.
[[nodiscard]] entry::ActionCode main_menu(Filer& filer);

// Comes back after each topic, until the user leaves it.
void help_menu(Filer& filer);

// The same menu on a schedule: for one topic only, and without the three about Form 1040.
void schedule_help_menu(Filer& filer);

}  // namespace filer
