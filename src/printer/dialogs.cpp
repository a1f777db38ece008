/*
 * Shows the boxes for printer trouble and asks for the printer's type and port. The setup dialog
 * gathers both answers first and only then writes the settings, so Esc at either question leaves
 * the file as it was. Each box is a constant table of an area and its lines, handed to the
 * toolkit.
 */
#include "printer/dialogs.h"

#include "toolkit/text/strings.h"
#include "toolkit/toolkit.h"

namespace printer {
namespace {

using toolkit::Key;
using toolkit::MessageBox;

// The width must leave a column free on both sides of the first line, the longest: 35 characters
// from column 2 end at column 36 of 37, and 37 characters at column 38 of 39.
constexpr MessageBox trouble_box(int width, std::string_view first_line) {
    return {
        .area = {20, 6, width, 4},
        .lines = {{{2, 2}, first_line},
                  {{2, 3}, "and press any key to try again."},
                  {{2, 4}, "<< Press ESCAPE to abort print >>"}},
    };
}

constexpr MessageBox kOutOfPaper = trouble_box(37, "Printer out of paper. Check printer");
constexpr MessageBox kNotResponding = trouble_box(39, "Printer not responding. Check printer");

// Lists only the first question; ask_for_settings prints the second into the same window, on row
// 7, once the first is answered.
constexpr MessageBox kSetup{
    .area = {10, 8, 55, 9},
    .lines = {{{1, 1}, " Enter the letter indicated for your printer type:"},
              {{2, 2}, " If IBM Proprinter or compatible, enter 'I'"},
              {{2, 3}, " If Epson FX       or compatible, enter 'F'"},
              {{2, 4}, " If HP Laserjet    or compatible, enter 'H'"}},
};

// One character, typed at the end of that row; nothing after Esc.
std::optional<std::string> ask_on_row(const toolkit::Window& window, int row) {
    // The blanks cover columns 2 to 43 of the row, which leaves room for the answer within the
    // box's width of 55.
    constexpr int kIndent = 42;
    window.print_at({2, row}, std::string(kIndent, ' '));
    std::string answer;
    if (toolkit::edit_field(answer, 1, 0, toolkit::screen().normal_attr) == Key::escape) return std::nullopt;
    return answer;
}

std::optional<PrinterSettings> ask_for_settings() {
    const toolkit::MessageWindow window(kSetup);
    const std::optional<std::string> family = ask_on_row(window, 5);
    if (!family) return std::nullopt;
    window.print_at({2, 7}, " Default printer:   1 for LPT1, 2 for LPT2");
    const std::optional<std::string> port = ask_on_row(window, 8);
    if (!port) return std::nullopt;

    const bool ibm = toolkit::equal_nocase(*family, "I");
    const bool hp = toolkit::equal_nocase(*family, "H");
    return PrinterSettings{
        .ibm_proprinter = ibm, .epson_fx = !ibm && !hp, .hp_laserjet = hp, .second_port = *port == "2"};
}

}  // namespace

// Any trouble other than lack of paper shows as a printer that does not respond. The key that
// closed the box goes back to the caller, who decides whether to try again.
Key prompt_in_window(PrinterStatus trouble) {
    const toolkit::AttributeScope keep_attribute;  // any send can bring this box, unknown to its caller
    return toolkit::show_message_box(trouble == PrinterStatus::out_of_paper ? kOutOfPaper : kNotResponding);
}

SetupResult printer_setup_dialog(platform::Disk& disk) {
    const std::optional<PrinterSettings> settings = ask_for_settings();
    if (!settings) return SetupResult::cancelled;
    return write_printer_settings(disk, *settings) ? SetupResult::saved : SetupResult::disk_error;
}

}  // namespace printer
