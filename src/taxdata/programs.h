// The six programs that the user never starts: the name each lies under in the folder, and the name it
// takes while it runs. filer starts the editor and lister, and lister the schedule programs.
#pragma once

#include <array>

#include "toolkit/files/files.h"

namespace taxdata {

inline constexpr toolkit::ProgramFile kEditorProgram{"suppedit.chd", "suppedit.exe"};
inline constexpr toolkit::ProgramFile kListerProgram{"lister.chd", "lister.exe"};
inline constexpr toolkit::ProgramFile kScheduleCProgram{"bizinc.spn", "bizinc.exe"};
inline constexpr toolkit::ProgramFile kScheduleDProgram{"capgain.spn", "capgain.exe"};
inline constexpr toolkit::ProgramFile kScheduleEProgram{"rentinc.spn", "rentinc.exe"};
inline constexpr toolkit::ProgramFile kScheduleSEProgram{"selfemp.spn", "selfemp.exe"};

// Every one that a run takes out, and that a run cut short may leave under its running name.
inline constexpr std::array<toolkit::ProgramFile, 6> kHelperPrograms = {
    kEditorProgram,    kListerProgram,    kScheduleCProgram,
    kScheduleDProgram, kScheduleEProgram, kScheduleSEProgram};

}  // namespace taxdata
