// The programs that filer starts. Each lies on disk under one name, and takes another only while in use.
#pragma once

#include "platform/machine.h"
#include "taxdata/programs.h"

namespace filer {

class ChildProgram {
public:
    ChildProgram(platform::Machine& machine, const toolkit::ProgramFile& file);

    // A rename that finds no file is harmless: after a crash the program may have its other name already.
    void take_out() const;
    void put_away() const;

    // Waits for the program. False, after a box, when it did not start or a signal ended it.
    bool run_program() const;

private:
    platform::Machine& machine_;
    toolkit::ProgramFile file_;
};

}  // namespace filer
