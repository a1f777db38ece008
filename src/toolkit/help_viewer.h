// The viewer that pages through a help file (see help_file.h) with PgUp and PgDn, until Esc.
#pragma once

#include <string>

#include "platform/disk.h"
#include "toolkit/screen.h"

namespace toolkit {

inline constexpr int kNoHelpTopic = 0;

// They keep their values from one showing to the next.
struct HelpSettings {
    std::string file_name;
    std::string title;
    Position start;            // of the window's interior, on the screen
    int topic = kNoHelpTopic;  // the page to open, from 1
    Attribute frame_attr = 0;
    Attribute text_attr = 0;
    bool showing = false;  // the viewer's own mark
};

// Those of the innermost ScreenScope.
HelpSettings& help_settings();

// Does nothing without a topic, or while help is showing. A missing or damaged file gets a warning box.
// The current attribute is afterwards what it was before.
void show_help(platform::Disk& disk);

}  // namespace toolkit
