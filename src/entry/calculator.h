// Alt+C: a pop-up adding machine, with a paper tape on the printer if the user wants one.
#pragma once

#include <string>

#include "platform/machine.h"

namespace entry {

// Runs until Esc. `calc_result` takes each total that is shown, and is otherwise left alone.
void calculator(platform::Machine& machine, std::string& calc_result);

}  // namespace entry
