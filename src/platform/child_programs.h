// The real child programs: files of the working folder, started with no shell and no search.
// A child never outlives its parent, however that ends.
#pragma once

#include "platform/programs.h"
#include "platform/working_folder.h"

namespace platform {

class ChildPrograms final : public Programs {
public:
    explicit ChildPrograms(const WorkingFolder& folder);

    RunResult run(std::string_view file_name) override;

    // Kills the child that is running, if one is, and waits for its end. Safe in a signal handler.
    static void kill_running_child();

private:
    const WorkingFolder& folder_;
};

}  // namespace platform
