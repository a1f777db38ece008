#include "filer/hand_off.h"

#include "entry/hand_off_file.h"
#include "filer/child_program.h"
#include "taxdata/return_file.h"

namespace filer {
namespace {

using entry::kHandoffFile;
using taxdata::Form1040Record;
using taxdata::FormFlag;
using toolkit::Disk;

constexpr int kSwitchingRow = 12;

bool write_handoff_file(Disk& disk, const Form1040Record& form) {
    return entry::written_or_reported(
        toolkit::write_whole_file(disk, kHandoffFile, taxdata::bytes_of(form), sizeof form));
}

std::optional<Form1040Record> read_handoff_file(Disk& disk) {
    const auto form = taxdata::record_at<Form1040Record>(disk.read(kHandoffFile).bytes);
    if (!form) entry::show_disk_error();
    return form;
}

// The form with the editor's results in it, if they came back whole.
std::optional<Form1040Record> run_editor(platform::Machine& machine, Form1040Record form, FormFlag schedule) {
    // The editor always writes this flag, so its answer cannot be mistaken for our own file.
    form.forms_in_use[schedule].clear();
    if (!write_handoff_file(machine.disk, form)) return std::nullopt;

    const ChildProgram editor(machine, taxdata::kEditorProgram);
    editor.take_out();
    const bool ended = editor.run_program();
    editor.put_away();

    const auto answer = ended ? read_handoff_file(machine.disk) : std::nullopt;
    if (!answer || taxdata::bytes_of(*answer) == taxdata::bytes_of(form)) return std::nullopt;
    return answer;
}

}  // namespace

void hand_off(Filer& filer, entry::ActionCode schedule_code) {
    if (!filer.schedule_files_put_back()) return;
    const FormFlag flag =
        schedule_code == entry::SCHEDULE_CODE_D ? FormFlag::schedule_d : FormFlag::schedule_e;
    Disk& disk = filer.machine.disk;

    filer.form().handoff_code.set(std::to_string(static_cast<int>(schedule_code)));
    filer.note_place_in_form();
    const toolkit::MessageWindow box(entry::switching_box(kSwitchingRow));

    // The editor shows the schedule's name, and writes it back, as it finds it in the file.
    if (!entry::written_or_reported(taxdata::copy_names_into_schedule_files(disk, filer.tax_return))) return;
    taxdata::ScheduleFilesChange change(disk, filer.tax_return);
    if (!entry::written_or_reported(change.readiness())) return;

    if (const auto edited = run_editor(filer.machine, filer.form(), flag)) {
        filer.form() = *edited;
        change.keep();
    } else {
        entry::written_or_reported(change.undo());
    }
    toolkit::delete_file(disk, kHandoffFile);
}

}  // namespace filer
