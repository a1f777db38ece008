// File routines that the toolkit offers and none of the seven programs needs at present.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "toolkit/files/files.h"

namespace toolkit {

// 0 for A, 1 for B and so on. The working folder stands for the root of drive C.
constexpr int current_drive() {
    return 2;
}

[[nodiscard]] int count_matching_files(Disk& disk, std::string_view pattern);

// Record `number` of a file of 78-byte records; the numbers up to 2 all give the first record.
// Nothing when the file cannot be read, for which the caller shows the disk-error box.
[[nodiscard]] std::optional<std::string> read_text_record(Disk& disk, std::string_view name, int number);

}  // namespace toolkit
