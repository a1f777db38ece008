// The PrintSelection file, by which lister tells the schedule programs which forms the return has.
//
//     offset  bytes
//          0     82  41 little-endian 16-bit words: the forms-in-use flags, in an order of their own
//         82     12  three little-endian 4-byte reals, which nothing reads: Form 1040 lines 37, 35 and 22
#pragma once

#include "platform/disk.h"
#include "taxdata/return_file.h"

namespace printlib {

// After a failure there is no such file, not even one of an earlier return.
[[nodiscard]] bool write_print_selection(platform::Disk& disk, const taxdata::Form1040Record& form);

// Without the file, nothing is.
[[nodiscard]] bool is_selected(platform::Disk& disk, taxdata::FormFlag form);

}  // namespace printlib
