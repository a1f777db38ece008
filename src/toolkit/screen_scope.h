// The start and the end of a program's use of the screen.
#pragma once

#include "platform/machine.h"
#include "toolkit/console.h"
#include "toolkit/help_viewer.h"
#include "toolkit/scoped_value.h"
#include "toolkit/screen.h"

namespace toolkit {

// Starts the video, the window stack and the help settings, and is a ConsoleScope as well. When it
// ends the cells stay as they are, and the state of the scope around it returns.
class ScreenScope {
public:
    explicit ScreenScope(platform::Machine& machine);

private:
    ConsoleScope console_;
    ScreenState screen_;
    HelpSettings help_settings_;
    ScopedValue<ScreenState*> screen_in_use_;
    ScopedValue<HelpSettings*> help_settings_in_use_;
};

}  // namespace toolkit
