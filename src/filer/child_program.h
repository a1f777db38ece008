// The programs that filer starts. Each lies on disk as "NAME.chd", and is "NAME.exe" only while in use.
#pragma once

#include <string>

#include "platform/machine.h"

namespace filer {

class ChildProgram {
public:
    ChildProgram(platform::Machine& machine, std::string_view name);

    // A rename that finds no file is harmless: after a crash the program may have its other name already.
    void take_out() const;
    void put_away() const;

    // Waits for the program. False, after a box, when it did not start or a signal ended it.
    bool run_program() const;

private:
    platform::Machine& machine_;
    std::string name_;
};

}  // namespace filer
