/*
 * Starts the schedule editor through the host layer, as a screen child.
 */
#include "platform/host.h"
#include "suppedit/suppedit.h"

int main() {
    return platform::run_on_host("suppedit", platform::Role::screen_child, suppedit::run_schedule_editor);
}
