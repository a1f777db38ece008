/*
 * Saves the open return under a name the user types, loads one picked from a list, or replaces it
 * with an empty one. Saving and loading first have the schedule files put back and stop if that
 * fails; only then do they ask for a name, and a missing name ends them before the return is
 * touched. The name on the return changes only after a load or a clearing has succeeded.
 */
#include "filer/file_dialogs.h"

#include <tuple>

#include "taxdata/compute.h"
#include "taxdata/reset.h"
#include "taxdata/return_file.h"
#include "toolkit/text/strings.h"

namespace filer {
namespace {

using toolkit::Key;
using toolkit::MessageBox;

// The user types the name without its extension: 8 characters here and the 4 of kExtension make a
// DOS file name of 12.
constexpr int kNameWidth = 8;
constexpr std::string_view kExtension = ".R93";
constexpr toolkit::Area kFileList{35, 2, 12, 20};

// clang-format off

constexpr MessageBox kNamePrompt{.area = {20, 8, 44, 3}, .lines = {{{2, 2}, "Name of file to save:"}}};

constexpr MessageBox kOverwriteQuestion{.area = {20, 8, 44, 3}, .lines = {{{2, 2}, "File Exists. Overwrite?<Y/N>"}}};

constexpr MessageBox kInvalidName{.area = {20, 8, 44, 4}, .lines = {
    {{2, 2}, "Not a valid file name.  Please rename."},
    {{2, 3}, "          <PRESS ANY KEY>            "},
}};

constexpr MessageBox kNoFiles{.area = {13, 8, 20, 5}, .lines = {
    {{2, 2}, "No Files Available "},
    {{2, 3}, " <PRESS ANY KEY>"},
}};

constexpr MessageBox kScheduleSePrompt{.area = {16, 5, 45, 4}, .title = "SCHEDULE SE PROMPT", .lines = {
    {{2, 1}, "A schedule SE is required to be filed if"},
    {{2, 2}, "your self-employed income is $400 or more"},
    {{2, 4}, entry::kPressAnyKeyToContinue},
}};

// clang-format on

std::optional<std::string> ask_name_to_save() {
    std::string name;
    {
        // The block ends the prompt's life before the box about an invalid name goes up.
        const toolkit::MessageWindow prompt(kNamePrompt);
        if (toolkit::edit_field(name, kNameWidth, 0, toolkit::screen().normal_attr) == Key::escape)
            return std::nullopt;
    }
    // The extension is appended inside the test, so HOUSE is checked and returned as HOUSE.R93. An
    // empty entry stops at the first half, since the extension alone must not pass for a name.
    if (!name.empty() && toolkit::is_valid_filename(name.append(kExtension))) return name;
    toolkit::show_alert(kInvalidName);
    return std::nullopt;
}

bool agrees_to_overwrite() {
    toolkit::beep();
    const toolkit::MessageWindow question(kOverwriteQuestion);
    // Only Y or y agrees; every other key keeps the existing file.
    return toolkit::to_upper(platform::character_of(toolkit::read_key())) == 'Y';
}

std::optional<std::string> ask_name_to_load(toolkit::Disk& disk) {
    const toolkit::Window list(kFileList, toolkit::framed_style());
    std::optional<std::string> name = toolkit::pick_file(disk, kSavedReturns);
    if (!name) toolkit::show_message_box(kNoFiles);
    return name;
}

}  // namespace

void save_return_dialog(Filer& filer) {
    if (!filer.schedule_files_put_back()) return;
    toolkit::Disk& disk = filer.machine.disk;
    // This only reminds: the save goes on whatever the user is told here.
    check_schedule_se_required(filer.form());
    const std::optional<std::string> name = ask_name_to_save();
    if (!name) return;
    // A valid name holds no blank, so the disk finds it in any case, as Load lists it, and never takes a
    // look-alike that ends in a blank for it.
    if (toolkit::file_exists(disk, *name) && !agrees_to_overwrite()) return;
    entry::written_or_reported(taxdata::save_return_file(disk, filer.tax_return, *name));
}

bool load_return_dialog(Filer& filer) {
    if (!filer.schedule_files_put_back()) return false;
    const std::optional<std::string> name = ask_name_to_load(filer.machine.disk);
    if (!name) return false;
    if (!entry::written_or_reported(taxdata::load_return_file(filer.machine.disk, filer.tax_return, *name))) {
        return false;
    }
    // Reached only after a whole load, so a failed one leaves the open return under its old name.
    filer.name_return(*name);
    // The page that the return opens on tells all that it warns of.
    filer.warnings = {};
    return true;
}

void new_return(Filer& filer) {
    // Clearing comes first because all that follows works on the emptied return; if it fails, the
    // error is shown and neither figures nor name are touched here.
    if (!taxdata::clear_return(filer.machine.disk, filer.tax_return)) return entry::show_disk_error();
    std::ignore = filer.recalculate();  // an empty return warns of nothing
    taxdata::compute_schedule_eic(filer.form());
    filer.name_return(kNewReturnName);
}

void check_schedule_se_required(const taxdata::Form1040Record& form) {
    // Both halves are needed: the tax must be due and the schedule not yet in use, so a return
    // that has its Schedule SE brings up no box.
    if (taxdata::schedule_se_due(form) && !form.forms_in_use.is_set(taxdata::FormFlag::schedule_se)) {
        toolkit::show_alert(kScheduleSePrompt);
    }
}

}  // namespace filer
