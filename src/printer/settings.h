// Which printer the user has, and on which port.
//
// The settings file holds four little-endian 16-bit words, each 1 or 0, in the order of PrinterSettings.
// The words that a short file does not reach count as 0.
#pragma once

#include <optional>
#include <string_view>

#include "platform/disk.h"

namespace printer {

inline constexpr std::string_view kSettingsFile = "moxtel";

enum class PrinterKind { PRINTER_UNSET = 0, PRINTER_IBM = 2, PRINTER_HP = 3, PRINTER_EPSON = 4 };
using enum PrinterKind;

struct PrinterSettings {
    bool ibm_proprinter = false;
    bool epson_fx = false;
    bool hp_laserjet = false;
    bool second_port = false;

    // A printer that is neither IBM nor HP counts as an Epson.
    [[nodiscard]] PrinterKind kind() const;
};

// Nothing when the file does not open.
[[nodiscard]] std::optional<PrinterSettings> read_printer_settings(platform::Disk& disk);

// After a failure the earlier settings stay.
[[nodiscard]] bool write_printer_settings(platform::Disk& disk, const PrinterSettings& settings);

}  // namespace printer
