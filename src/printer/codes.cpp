/*
 * Holds one constant table of control strings for each printer family and hands out a copy of the
 * right one. The views point to string literals, so a copy is cheap and stays valid as long as the
 * program runs. Fields that a table leaves out keep the defaults of PrinterCodes: empty for most,
 * but real strings for the line end, form feed, carriage return and port digit.
 */
#include "printer/codes.h"

namespace printer {
namespace {

// Macros, so that they join the literals beside them and the tables read like the printers' manuals.
#define ESC "\x1B"
// The code stands in a literal of its own because a hex escape takes every hex digit that follows:
// "\x1BE" would be one character, not ESC and E.
#define SI "\x0F"
#define DC2 "\x12"

// No italic here, so those two are empty and sending them changes nothing. The initialisers must
// keep the order of the fields in PrinterCodes.
constexpr PrinterCodes kIbmProprinter{
    .nlq_on = ESC "I3",
    .nlq_off = ESC "I0",
    .condensed_on = SI,
    .condensed_off = DC2,
    .lpi6 = ESC "2",
    .lpi8 = ESC "0",
    .condensed_lpi8 = SI ESC "0",
    .normal_lpi6 = DC2 ESC "2",
    .underline_on = ESC "-1",
    .underline_off = ESC "-0",
    .bold_on = ESC "E",
    .bold_off = ESC "F",
    .script_1 = ESC "S1",
    .script_2 = ESC "S0",
    .script_off = ESC "T",
    .reset = DC2 ESC "I0" ESC "2" ESC "-0" ESC "F",
};

constexpr PrinterCodes kEpsonFx{
    .nlq_on = ESC "x1",
    .nlq_off = ESC "x0",
    .condensed_on = SI,
    .condensed_off = DC2,
    .lpi6 = ESC "2",
    .lpi8 = ESC "0",
    .condensed_lpi8 = SI ESC "0",
    .normal_lpi6 = DC2 ESC "2",
    .underline_on = ESC "-1",
    .underline_off = ESC "-0",
    .italic_on = ESC "4",
    .italic_off = ESC "5",
    .bold_on = ESC "E",
    .bold_off = ESC "F",
    .script_1 = ESC "S1",
    .script_2 = ESC "S0",
    .script_off = ESC "T",
    .reset = DC2 ESC "x0" ESC "2" ESC "F" ESC "5" ESC "-0",
};

// Has no near letter quality strings. script_off is the same string as lpi6, so it ends at that
// spacing, even if lpi8 was in force before.
constexpr PrinterCodes kHpLaserJet{
    .condensed_on = ESC "&k2S",
    .condensed_off = ESC "&k0S",
    .lpi6 = ESC "&l6D",
    .lpi8 = ESC "&l8D",
    .condensed_lpi8 = ESC "&k2S" ESC "&l8D",
    .normal_lpi6 = ESC "&k0S" ESC "&l6D",
    .underline_on = ESC "&d3D",
    .underline_off = ESC "&d@",
    .italic_on = ESC "(s1S",
    .italic_off = ESC "(s0S",
    .bold_on = ESC "(s3B",
    .bold_off = ESC "(s0B",
    .script_1 = ESC "&l12D",
    .script_2 = ESC "&l3D",
    .script_off = ESC "&l6D",
    .reset = ESC "(8U" ESC "(s3T" ESC "&k0S" ESC "&l6D" ESC "&d@" ESC "(s0B" ESC "&l6D" ESC "(s0S",
};

// Every kind but the two named gets the Epson table.
const PrinterCodes& codes_of_family(PrinterKind kind) {
    switch (kind) {
        case PRINTER_IBM: return kIbmProprinter;
        case PRINTER_HP: return kHpLaserJet;
        default: return kEpsonFx;
    }
}

}  // namespace

// Works on a copy, since the port digit depends on the settings and the tables are shared
// constants.
PrinterCodes codes_for(const PrinterSettings& settings) {
    PrinterCodes codes = codes_of_family(settings.kind());
    if (settings.second_port) codes.port_digit = "1";
    return codes;
}

}  // namespace printer
