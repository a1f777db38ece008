// The forms that lister prints itself. Each takes a printer that has just been found ready.
//
// Printing changes the record: fields lose their fill, and Form 1040 empties some of its zeros, which
// then are blanks on the later forms too.
#pragma once

#include "printer/printer.h"
#include "taxdata/form_1040_record.h"

namespace lister {

using printer::Outcome;
using printer::Printer;

[[nodiscard]] Outcome print_form_1040(Printer& printer, taxdata::Form1040Record& form);

// Each of the two only when the return needs it.
[[nodiscard]] Outcome print_schedules_a_b(Printer& printer, taxdata::Form1040Record& form);

// Only when the schedule is in use and gives a credit.
[[nodiscard]] Outcome print_schedule_eic(Printer& printer, taxdata::Form1040Record& form);

[[nodiscard]] Outcome print_diagnostics_report(Printer& printer, taxdata::Form1040Record& form);

// Whether the itemized deductions are larger than the standard one.
[[nodiscard]] bool itemizes(const taxdata::Form1040Record& form);

}  // namespace lister
