/*
 * Reads and writes the printer choice as four words and sorts it into a kind; the writer must keep
 * the order that the reader's offsets 0, 2, 4 and 6 expect.
 */
#include "printer/settings.h"

#include "toolkit/files/files.h"
#include "toolkit/files/words.h"

namespace printer {

PrinterKind PrinterSettings::kind() const {
    // IBM is tested first, so it wins when the HP flag is set too.
    if (ibm_proprinter) return PRINTER_IBM;
    return hp_laserjet ? PRINTER_HP : PRINTER_EPSON;
}

std::optional<PrinterSettings> read_printer_settings(platform::Disk& disk) {
    const platform::FileContents file = disk.read(kSettingsFile);
    if (file.status != platform::FileStatus::ok) return std::nullopt;
    // The last word must be exactly 1: a 2 there leaves second_port false, while a 2 in one of the
    // others sets its flag.
    return PrinterSettings{
        .ibm_proprinter = toolkit::word_at(file.bytes, 0) != 0,
        .epson_fx = toolkit::word_at(file.bytes, 2) != 0,
        .hp_laserjet = toolkit::word_at(file.bytes, 4) != 0,
        .second_port = toolkit::word_at(file.bytes, 6) == 1,
    };
}

bool write_printer_settings(platform::Disk& disk, const PrinterSettings& settings) {
    std::string bytes;
    for (const bool flag :
         {settings.ibm_proprinter, settings.epson_fx, settings.hp_laserjet, settings.second_port}) {
        toolkit::append_word(bytes, flag ? 1 : 0);
    }
    return toolkit::write_whole_file(disk, kSettingsFile, bytes) == toolkit::WriteResult::written;
}

}  // namespace printer
