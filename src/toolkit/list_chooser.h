// Choosing one name from a list shown in the current window: by arrows, by pages, or by typing its start.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/disk.h"

namespace toolkit {

// The index of the chosen name; nothing on Esc, and at once for an empty list.
// The normal attribute is the current one afterwards.
[[nodiscard]] std::optional<int> choose_from_list(std::span<const std::string> names);

// The same among the files that match a pattern with "*" and "?".
[[nodiscard]] std::optional<std::string> pick_file(platform::Disk& disk, std::string_view pattern);

}  // namespace toolkit
