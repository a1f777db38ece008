/*
 * Runs filer on the host and returns the host's result.
 */
#include "filer/shell.h"
#include "platform/host.h"

int main() {
    return platform::run_on_host("filer", platform::Role::main_program, filer::run_filer);
}
