/*
 * Builds the screen state and help settings of a machine and makes them what the two global
 * accessors return while the scope lives. The accessors follow their pointers without a test, so a
 * scope must exist before either is called.
 */
#include "toolkit/screen_scope.h"

#include "toolkit/video.h"
#include "toolkit/window_stack.h"

namespace toolkit {
namespace {

ScreenState* screen_in_use = nullptr;
HelpSettings* help_settings_in_use = nullptr;

}  // namespace

ScreenState& screen() {
    return *screen_in_use;
}

HelpSettings& help_settings() {
    return *help_settings_in_use;
}

ScreenScope::ScreenScope(platform::Machine& machine)
    : console_(machine.keyboard, machine.console),
      screen_{.display = machine.video},
      screen_in_use_(screen_in_use, &screen_),
      help_settings_in_use_(help_settings_in_use, &help_settings_) {
    init_video();
    use_shadow_buffer();
    init_window_stack();
    load_window_geometry();
    help_settings_ = {
        .title = "Esc: to exit ", .frame_attr = screen_.normal_attr, .text_attr = screen_.normal_attr};
}

}  // namespace toolkit
