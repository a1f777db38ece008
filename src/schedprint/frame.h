// The run of a schedule program, which is the same for all four.
#pragma once

#include "lister/printlib/print_selection.h"
#include "lister/printlib/printlib.h"
#include "toolkit/console.h"

namespace schedprint {

using printer::Printer;

// Prints the schedule when lister has selected it and the print file holds its record.
template <taxdata::Record Schedule>
int load_and_print_schedule(platform::Machine& machine, taxdata::FormFlag flag,
                            std::optional<Schedule> taxdata::ReturnFile::*block,
                            void (*printout)(Printer&, Schedule&)) {
    const toolkit::ConsoleScope console(machine.keyboard, machine.console);
    if (!printlib::is_selected(machine.disk, flag)) return 0;

    std::optional<taxdata::ReturnFile> file = printlib::read_print_file(machine.disk);
    if (!file) return 0;
    std::optional<Schedule>& schedule = (*file).*block;
    if (!schedule) return 0;

    std::optional<Printer> printer = printlib::printer_ready_console(machine, file->form);
    if (printer) printout(*printer, *schedule);
    return 0;
}

}  // namespace schedprint
