/*
 * Settles the bytes owed to the two schedule files, then snapshots both so that a change can be
 * rolled back. Undoing turns the snapshot into the new debt and settles it by the same routine, so
 * whatever the disk refuses stays owed for a later attempt.
 */
#include "taxdata/schedule_files.h"

#include <tuple>
#include <utility>

namespace taxdata {
namespace {

using toolkit::Disk;
using toolkit::FileContents;
using toolkit::FileStatus;
using toolkit::WriteResult;

bool put_back(Disk& disk, std::string_view name, std::optional<FileContents>& owed) {
    // The bytes are dropped only after the restore succeeds; with nothing owed, the result is true
    // without touching the disk.
    if (owed && toolkit::restore_file(disk, name, *owed)) owed.reset();
    return !owed;
}

}  // namespace

WriteResult put_back_schedule_files(Disk& disk, TaxReturn& tax_return) {
    OwedScheduleFiles& owed = tax_return.owed_schedule_files;
    // Both are tried, so that one the disk takes stays back while the other waits.
    const bool schedule_d_back = put_back(disk, kScheduleDFile, owed.schedule_d);
    const bool schedule_e_back = put_back(disk, kScheduleEFile, owed.schedule_e);
    return schedule_d_back && schedule_e_back ? WriteResult::written : WriteResult::disk_error;
}

ScheduleFilesChange::ScheduleFilesChange(Disk& disk, TaxReturn& tax_return)
    : disk_(disk), tax_return_(tax_return), readiness_(put_back_schedule_files(disk, tax_return)) {
    // Leaving here keeps held_ empty, so neither undo() nor the destructor writes anything.
    if (readiness_ != WriteResult::written) return;
    OwedScheduleFiles held{disk.read(kScheduleDFile), disk.read(kScheduleEFile)};
    // A file that cannot be read could not be put back.
    if (held.schedule_d->status == FileStatus::failed || held.schedule_e->status == FileStatus::failed) {
        readiness_ = WriteResult::disk_error;
    } else {
        held_ = std::move(held);
    }
}

ScheduleFilesChange::~ScheduleFilesChange() {
    std::ignore = undo();
}

WriteResult ScheduleFilesChange::undo() {
    if (!held_) return WriteResult::written;
    // Emptying held_ first makes a second undo(), or the destructor after it, do nothing.
    tax_return_.owed_schedule_files = *std::exchange(held_, std::nullopt);
    return put_back_schedule_files(disk_, tax_return_);
}

}  // namespace taxdata
