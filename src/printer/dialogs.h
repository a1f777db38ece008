// What a program with a screen asks about the printer. Both need a toolkit::ScreenScope.
#pragma once

#include "printer/printer.h"

namespace printer {

// The TroublePrompt of filer and suppedit.
platform::Key prompt_in_window(PrinterStatus trouble);

enum class SetupResult { saved, cancelled, disk_error };

// Asks for the printer's family and port and writes the settings file. The caller reports a disk error.
[[nodiscard]] SetupResult printer_setup_dialog(platform::Disk& disk);

}  // namespace printer
