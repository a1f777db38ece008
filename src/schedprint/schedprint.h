// The four programs that lister starts, each to print one schedule from the print file.
// Their exit statuses mean nothing.
#pragma once

#include "platform/machine.h"

namespace schedprint {

int run_bizinc(platform::Machine& machine);   // Schedule C
int run_capgain(platform::Machine& machine);  // Schedule D
int run_rentinc(platform::Machine& machine);  // Schedule E
int run_selfemp(platform::Machine& machine);  // Schedule SE

}  // namespace schedprint
