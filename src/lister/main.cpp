/*
 * Starts run_lister through the host layer and returns that layer's result.
 */
#include "lister/lister.h"
#include "platform/host.h"

int main() {
    return platform::run_on_host("lister", platform::Role::console_child, lister::run_lister);
}
