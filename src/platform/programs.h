// Starting another program of the system and waiting for its end.
#pragma once

#include <string_view>

namespace platform {

// The refusals keep their DOS error numbers.
enum class RunResult {
    ended = 0,  // with whatever exit status
    file_not_found = 2,
    path_not_found = 3,
    access_denied = 5,
    out_of_memory = 8,
    bad_format = 11,
    killed = -1,  // it started, and a signal ended it
};

class Programs {
public:
    virtual ~Programs() = default;

    // Runs the file of that name in the working folder, with no arguments and this program's environment.
    [[nodiscard]] virtual RunResult run(std::string_view file_name) = 0;
};

}  // namespace platform
