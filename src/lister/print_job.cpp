// The steps of one copy. Each tests the printer first, and is left out when the user gives up on that test.
#include <tuple>

#include "lister/lister.h"
#include "lister/printlib/print_selection.h"
#include "lister/printlib/printlib.h"
#include "lister/printouts.h"
#include "taxdata/programs.h"
#include "toolkit/console.h"
#include "toolkit/text/strings.h"

namespace lister {
namespace {

using platform::Machine;
using platform::RunResult;
using taxdata::Form1040Record;
using taxdata::FormFlag;
using taxdata::kPrintSelectionFile;
using taxdata::ReturnFile;

// A file of this name ends the copy after the schedule program that is running.
constexpr std::string_view kStopMarker = "killprt";

constexpr std::string_view kIbmStartCode =
    "\x1B"
    "51";

using Printout = Outcome (*)(Printer&, Form1040Record&);

struct ScheduleProgram {
    FormFlag flag;
    bool has_record;
    std::string_view schedule;
    toolkit::ProgramFile file;
};

std::array<ScheduleProgram, 4> schedule_programs(const ReturnFile& file) {
    return {{
        {FormFlag::schedule_c, file.schedule_c.has_value(), "Schedule C", taxdata::kScheduleCProgram},
        {FormFlag::schedule_d, file.schedule_d.has_value(), "Schedule D", taxdata::kScheduleDProgram},
        {FormFlag::schedule_e, file.schedule_e.has_value(), "Schedule E", taxdata::kScheduleEProgram},
        {FormFlag::schedule_se, file.schedule_se.has_value(), "Schedule SE", taxdata::kScheduleSEProgram},
    }};
}

// A program that an interrupted job left under its running name cannot be renamed, and still starts.
void rename_file_quiet(platform::Disk& disk, std::string_view old_name, std::string_view new_name) {
    std::ignore = disk.rename(old_name, new_name);
}

RunResult run_program_quiet(Machine& machine, const ScheduleProgram& program) {
    rename_file_quiet(machine.disk, program.file.at_rest, program.file.running);
    const RunResult result = machine.programs.run(program.file.running);
    rename_file_quiet(machine.disk, program.file.running, program.file.at_rest);
    return result;
}

// Nobody may mail a return that lacks a schedule without having been told, nor be sent to look for a file
// that is there.
void tell_of_missing_schedule(const ScheduleProgram& program, RunResult result) {
    const std::string name(program.file.name());
    const std::string missing = ": " + std::string(program.schedule) + " is not in this copy";
    switch (result) {
        case RunResult::ended: return;
        case RunResult::file_not_found:
        case RunResult::path_not_found: return toolkit::show_not_in_directory(program.file.at_rest);
        case RunResult::killed: return toolkit::show_on_console("   " + name + " ended abnormally" + missing);
        default: return toolkit::show_on_console("   " + name + " could not be started" + missing);
    }
}

// The first copy's selection serves the later ones, unless a stopped copy has deleted it.
bool provide_selection(platform::Disk& disk, const Form1040Record& form) {
    const bool is_later_copy = form.forms_in_use.is_set(FormFlag::print_pass);
    if (is_later_copy && toolkit::file_exists(disk, kPrintSelectionFile)) return true;
    return printlib::write_print_selection(disk, form);
}

// False when the user gave up on the printer.
bool send_start_code(Machine& machine, const Form1040Record& form) {
    if (!toolkit::equal_nocase(form.printer_letter, "I")) return true;
    Printer printer(machine, printlib::prompt_on_console);
    printer.load_printer_settings();
    printer.printer_send(kIbmStartCode);
    return !printer.has_given_up();
}

// This and the next two answer whether the copy goes on.
bool print_step(Machine& machine, Form1040Record& form, Printout printout) {
    std::optional<Printer> printer = printlib::printer_ready_console(machine, form);
    return !printer || printout(*printer, form) == Outcome::printed;
}

bool form_1040_step(Machine& machine, Form1040Record& form) {
    if (!send_start_code(machine, form) || print_step(machine, form, print_form_1040)) return true;
    toolkit::delete_file(machine.disk, taxdata::kPrintFile);
    return false;
}

bool schedule_program_steps(Machine& machine, const ReturnFile& file, bool has_selection) {
    for (const ScheduleProgram& program : schedule_programs(file)) {
        const bool is_due = program.has_record && file.form.forms_in_use.is_set(program.flag);
        if (!is_due || !printlib::printer_ready_console(machine, file.form)) continue;

        if (has_selection) {
            tell_of_missing_schedule(program, run_program_quiet(machine, program));
        } else {
            toolkit::show_not_in_directory(kPrintSelectionFile);
        }

        if (toolkit::file_exists(machine.disk, kStopMarker)) {
            toolkit::delete_file(machine.disk, kStopMarker);
            return false;
        }
    }
    return true;
}

void run_print_job(Machine& machine, ReturnFile& file) {
    Form1040Record& form = file.form;
    const bool has_selection = provide_selection(machine.disk, form);
    const bool reached_the_end =
        form_1040_step(machine, form) && print_step(machine, form, print_schedules_a_b) &&
        schedule_program_steps(machine, file, has_selection) &&
        print_step(machine, form, print_schedule_eic) && print_step(machine, form, print_diagnostics_report);
    if (!reached_the_end) toolkit::delete_file(machine.disk, kPrintSelectionFile);
}

}  // namespace

int run_lister(Machine& machine) {
    const toolkit::ConsoleScope console(machine.keyboard, machine.console);
    std::optional<ReturnFile> file = printlib::read_print_file(machine.disk);
    if (file) run_print_job(machine, *file);
    return 0;
}

}  // namespace lister
