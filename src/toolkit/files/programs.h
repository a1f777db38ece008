// The six programs that the user never starts: the name each lies under in the folder, and the name it
// takes while it runs. filer starts the editor and lister, and lister the schedule programs.
#pragma once

#include <array>

#include "toolkit/files/files.h"

namespace toolkit {

inline constexpr ProgramFile kEditorProgram{"suppedit.chd", "suppedit.exe"};
inline constexpr ProgramFile kListerProgram{"lister.chd", "lister.exe"};
inline constexpr ProgramFile kScheduleCProgram{"bizinc.spn", "bizinc.exe"};
inline constexpr ProgramFile kScheduleDProgram{"capgain.spn", "capgain.exe"};
inline constexpr ProgramFile kScheduleEProgram{"rentinc.spn", "rentinc.exe"};
inline constexpr ProgramFile kScheduleSEProgram{"selfemp.spn", "selfemp.exe"};

// Every one that a run takes out, and that a run cut short may leave under its running name.
inline constexpr std::array<ProgramFile, 6> kHelperPrograms = {kEditorProgram,    kListerProgram,
                                                               kScheduleCProgram, kScheduleDProgram,
                                                               kScheduleEProgram, kScheduleSEProgram};

}  // namespace toolkit
