// What lister and the schedule programs share. They have no screen, so they talk on the console,
// and all of this needs a toolkit::ConsoleScope.
#pragma once

#include <optional>
#include <string_view>

#include "printer/printer.h"
#include "taxdata/return_file.h"

namespace printlib {

// The return to print. When its file is missing or cut short, the user is told so and nothing comes back.
[[nodiscard]] std::optional<taxdata::ReturnFile> read_print_file(platform::Disk& disk);

// The printer::TroublePrompt of these programs.
platform::Key prompt_on_console(printer::PrinterStatus trouble);

// The printer, reset and in the quality that the form asks for; nothing when the user gave up on it.
[[nodiscard]] std::optional<printer::Printer> printer_ready_console(platform::Machine& machine,
                                                                    const taxdata::Form1040Record& form);

// Whether there is an "x" or "X" anywhere in the text.
[[nodiscard]] bool contains_check_mark(std::string_view text);

}  // namespace printlib
