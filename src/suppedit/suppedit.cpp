#include "suppedit/suppedit.h"

#include <tuple>

#include "entry/boxes.h"
#include "entry/hand_off_file.h"
#include "suppedit/screens.h"

namespace suppedit {
namespace {

using entry::kHandoffFile;
using taxdata::Form1040Record;
using toolkit::Disk;
using toolkit::FileStatus;
using toolkit::WriteResult;

constexpr int kSwitchingRow = 10;

// A missing file gives an empty record, and a short one as much as it holds.
// Nothing for a file that cannot be read: editing would then wipe out what it holds.
template <taxdata::Record T>
std::optional<T> read_schedule_file(Disk& disk, std::string_view name) {
    toolkit::FileContents file = disk.read(name);
    if (file.status == FileStatus::failed) return std::nullopt;
    file.bytes.resize(sizeof(T));
    return taxdata::record_at<T>(file.bytes);
}

// Both files are on the disk before either takes its name, so a full disk changes neither. Should the
// second then fail, filer finds its own hand-off file and puts the schedule back.
WriteResult write_results(Disk& disk, std::string_view name, std::string_view schedule,
                          const Form1040Record& form) {
    if (toolkit::free_disk_bytes(disk) < sizeof(taxdata::ScheduleDRecord)) return WriteResult::disk_full;
    toolkit::StagedFile schedule_file(disk, name, schedule);
    if (!schedule_file.is_written()) return WriteResult::disk_error;

    if (toolkit::free_disk_bytes(disk) < sizeof form) return WriteResult::disk_full;
    toolkit::StagedFile handoff_file(disk, kHandoffFile, taxdata::bytes_of(form));
    const bool written = handoff_file.is_written() && schedule_file.commit() && handoff_file.commit();
    return written ? WriteResult::written : WriteResult::disk_error;
}

template <taxdata::Record T>
void edit_schedule(Editor& editor, T& schedule, std::string_view file_name, void (*screen)(Editor&)) {
    Disk& disk = editor.machine.disk;
    const std::optional<T> saved = read_schedule_file<T>(disk, file_name);
    if (!saved) return entry::show_disk_error();
    schedule = *saved;

    screen(editor);

    std::ignore = toolkit::open_message_box(entry::switching_box(kSwitchingRow));  // stays to the end
    entry::written_or_reported(write_results(disk, file_name, taxdata::bytes_of(schedule), editor.form));
}

Form1040Record read_handoff_file(Disk& disk) {
    const toolkit::FileContents file = disk.read(kHandoffFile);
    const auto form = taxdata::record_at<Form1040Record>(file.bytes);
    if (!form && file.status != FileStatus::missing) entry::show_disk_error();
    return form.value_or(Form1040Record{});
}

}  // namespace

int run_schedule_editor(platform::Machine& machine) {
    const toolkit::ScreenScope screen(machine);
    const Form1040Record form = read_handoff_file(machine.disk);
    const int code = toolkit::read_integer(form.handoff_code);

    if (code == static_cast<int>(entry::SCHEDULE_CODE_D)) {
        Editor editor{machine, Schedule::d, form};
        edit_schedule(editor, editor.schedule_d, taxdata::kScheduleDFile, schedule_d_screen);
    } else if (code == static_cast<int>(entry::SCHEDULE_CODE_E)) {
        Editor editor{machine, Schedule::e, form};
        edit_schedule(editor, editor.schedule_e, taxdata::kScheduleEFile, schedule_e_screen);
    } else {
        return code;
    }
    return EDIT_DONE;
}

}  // namespace suppedit
