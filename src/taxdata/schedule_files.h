// Schedules D and E of the open return live only in their files, schd.x and sche.x. A load, New or hand-off
// changes those files, and puts back what they held when it fails. Where the disk refuses that too, the
// return owes the files those bytes and keeps them in memory. Every step that uses the files goes through
// this first, and changes nothing while the disk still refuses them: no save takes another return's
// Schedule D or E, or none, for the open one's.
#pragma once

#include <optional>

#include "taxdata/records.h"
#include "toolkit/files/files.h"

namespace taxdata {

// Gives the schedule files what the return owes them. Each one that takes it owes nothing more; while the
// disk refuses either, a disk error.
[[nodiscard]] toolkit::WriteResult put_back_schedule_files(toolkit::Disk& disk, TaxReturn& tax_return);

// A step that changes the schedule files, which puts back what they held unless it is kept.
class ScheduleFilesChange {
public:
    // Puts back first what the return owes, then notes what the files hold.
    ScheduleFilesChange(toolkit::Disk& disk, TaxReturn& tax_return);
    ScheduleFilesChange(const ScheduleFilesChange&) = delete;
    ScheduleFilesChange& operator=(const ScheduleFilesChange&) = delete;
    ~ScheduleFilesChange();

    // Written when the files may change: they are the return's, and what they hold is known.
    [[nodiscard]] toolkit::WriteResult readiness() const { return readiness_; }

    // What the files hold now is the return's.
    void keep() { held_.reset(); }

    // Unless kept, puts back what the files held. What the disk refuses, the return owes them.
    [[nodiscard]] toolkit::WriteResult undo();

private:
    toolkit::Disk& disk_;
    TaxReturn& tax_return_;
    toolkit::WriteResult readiness_;
    std::optional<OwedScheduleFiles> held_;  // until the change is kept or undone
};

}  // namespace taxdata
