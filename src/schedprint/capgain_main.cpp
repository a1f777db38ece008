/*
 * Runs schedprint::run_capgain on the host as the console child named capgain.
 */
#include "platform/host.h"
#include "schedprint/schedprint.h"

int main() {
    return platform::run_on_host("capgain", platform::Role::console_child, schedprint::run_capgain);
}
