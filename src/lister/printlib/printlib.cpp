/*
 * Joins the printer and the print file to the console: failures are shown there, and the user's
 * key decides whether printing is tried again.
 */
#include "lister/printlib/printlib.h"

#include "toolkit/console.h"

namespace printlib {

std::optional<taxdata::ReturnFile> read_print_file(platform::Disk& disk) {
    std::optional<taxdata::ReturnFile> file = taxdata::read_return_file(disk, taxdata::kPrintFile);
    if (!file) toolkit::show_on_console("ERROR: PROBLEM OPENING PRINT FILE");
    return file;
}

platform::Key prompt_on_console(printer::PrinterStatus trouble) {
    toolkit::write_console(trouble == printer::PrinterStatus::out_of_paper
                               ? "Printer out of paper. Press any key,\n"
                               : "Printer not responding. Press any key,\n");
    toolkit::write_console(
        "check printer, and try again.\n"
        "<< Press ESCAPE to abort print >>\n");
    // The key goes back uninterpreted; telling ESCAPE from the rest is left to the caller.
    return toolkit::read_key();
}

std::optional<printer::Printer> printer_ready_console(platform::Machine& machine,
                                                      const taxdata::Form1040Record& form) {
    printer::Printer printer(machine, prompt_on_console);
    printer.set_letter_quality(toolkit::read_integer(form.letter_quality) != 0);
    // An empty result means that the printer did not become ready, and callers then skip their
    // printout.
    if (!printer.printer_ready()) return std::nullopt;
    return printer;
}

// One x in either case is enough, wherever it stands; empty text has none.
bool contains_check_mark(std::string_view text) {
    return text.find_first_of("xX") != std::string_view::npos;
}

}  // namespace printlib
