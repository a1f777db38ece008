// The return file: a saved return ("SMITH.R93") or the print file.
//
//     offset  bytes
//          0    429  ReturnFileHeader
//        429  4,339  Form1040Record, with the marks of typed names in its reserved slot at offset 24
//      4,768         the schedules that the return has, in the order C, D, E, SE, without gaps
//
// The header gives each schedule's offset as decimal text, or BLOCK_ABSENT.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "taxdata/records.h"
#include "toolkit/files/files.h"

namespace taxdata {

inline constexpr std::string_view kPrintFile = "prt.tmp";
inline constexpr std::string_view kPrintSelectionFile = "sv.prt";  // lister keeps it beside the print file
inline constexpr int BLOCK_ABSENT = 90000;

struct ReturnFileHeader {
    Text<10> form1040_offset;
    Text<10> schedule_c_offset;
    std::array<Text<10>, 2> reserved1;
    Text<10> schedule_d_offset;
    Text<10> schedule_e_offset;
    std::array<Text<10>, 3> reserved2;
    Text<10> schedule_se_offset;
    std::array<Text<10>, 29> reserved3;
};
static_assert(Record<ReturnFileHeader> && sizeof(ReturnFileHeader) == 429);

struct ReturnFile {
    Form1040Record form;
    // For the name and number of each schedule in turn, "T" where the user typed them and "G" where they are
    // Form 1040's copy (schedule_names.h). Read back, all that the slot holds before its end, or all 11 bytes
    // of a slot without one. Empty in a return saved without them.
    std::string typed_names;
    std::optional<ScheduleCRecord> schedule_c;
    std::optional<ScheduleDRecord> schedule_d;
    std::optional<ScheduleERecord> schedule_e;
    std::optional<ScheduleSERecord> schedule_se;
};

[[nodiscard]] std::string encode_return_file(const ReturnFile& contents);

// Nothing when the file does not open, is short, or names a block that is not inside it.
[[nodiscard]] std::optional<ReturnFile> read_return_file(toolkit::Disk& disk, std::string_view name);

// Gives the files of Schedules D and E the name and number that Form 1040 holds now, where they are empty or
// still hold what they were given, so that suppedit and a saved return find them level. A file is rewritten
// only when that changes it. After a failure each schedule still remembers what its file holds.
[[nodiscard]] toolkit::WriteResult copy_names_into_schedule_files(toolkit::Disk& disk, TaxReturn& tax_return);

// Writes the return with its schedule files, whole or not at all, once they hold what they owe the return
// (taxdata/schedule_files.h). Once it is written the return takes the file's name, unless that is the
// print file.
[[nodiscard]] toolkit::WriteResult save_return_file(toolkit::Disk& disk, TaxReturn& tax_return,
                                                    std::string_view name);

// Puts the file's return and schedule files in the place of the present ones. After a failure those stay,
// the schedule files as soon as the disk takes them back.
// It answers as a write does, since it writes the schedule files: a file that cannot be read is a disk
// error, and schedule files without room on the disk a full disk.
[[nodiscard]] toolkit::WriteResult load_return_file(toolkit::Disk& disk, TaxReturn& tax_return,
                                                    std::string_view name);

}  // namespace taxdata
