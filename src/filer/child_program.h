// The programs that filer starts. Each lies on disk as "NAME.chd", and is "NAME.exe" only while in use.
#pragma once

#include <array>
#include <string>

#include "platform/machine.h"
#include "toolkit/files/files.h"

namespace filer {

// Every program that a run takes out, itself or through lister, which does the same with ".spn" files.
inline constexpr std::array<toolkit::ProgramFile, 6> kChildProgramFiles = {{
    {"suppedit.chd", "suppedit.exe"},
    {"lister.chd", "lister.exe"},
    {"bizinc.spn", "bizinc.exe"},
    {"capgain.spn", "capgain.exe"},
    {"rentinc.spn", "rentinc.exe"},
    {"selfemp.spn", "selfemp.exe"},
}};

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
