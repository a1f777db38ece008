// The printer, as a program that prints sees it. It needs a toolkit::ConsoleScope for its keys.
#pragma once

#include <string>
#include <string_view>

#include "platform/machine.h"
#include "printer/codes.h"
#include "toolkit/text/slot.h"

namespace printer {

using platform::PrinterStatus;

// Tells the user why the printer is not ready, and returns the key that answers: Esc gives up.
using TroublePrompt = platform::Key (*)(PrinterStatus trouble);

enum class Outcome { printed, stopped };

class Printer {
public:
    Printer(platform::Machine& machine, TroublePrompt prompt)
        : disk_(machine.disk), ports_(machine.printers), prompt_(prompt) {}

    // Takes the codes and the port from the settings file; without one, an Epson's on the first port.
    PrinterKind load_printer_settings();
    [[nodiscard]] const PrinterCodes& codes() const { return codes_; }

    // Loads the settings, prompts until the printer is ready and begins a printout.
    // False when the user gave up.
    [[nodiscard]] bool printer_ready();

    // Resets the printer and brings its head to the margin.
    void begin_printout();
    // For the printouts that begin from now on.
    void set_letter_quality(bool on) { letter_quality_ = on; }
    // A printout that nothing can stop, such as the calculator's tape, leaves the keys to their program,
    // so that what the user types while it prints is not lost.
    void leave_keys_alone() { polls_keys_ = false; }

    // Sends the text, then takes a key if one is waiting: Esc asks to stop, a space pauses until the next.
    // A write that fails brings the prompt, and goes on where it broke off unless the user gives up.
    Outcome printer_send(std::string_view text);

    // From then on every send is stopped without a prompt, until the settings are loaded again.
    [[nodiscard]] bool has_given_up() const { return given_up_; }

    // Both centre the text on a line of 80 columns and end the line.
    void printer_send_centered(std::string_view text);
    void printer_send_centered_underlined(std::string_view text);

    // The field between underline codes, at least `width` columns wide: an amount (width 10) to the right,
    // any other text to the left. The field itself loses its fill and keeps any blanks added on its right.
    [[nodiscard]] std::string format_underlined_field(std::string& field, int width) const;
    [[nodiscard]] std::string format_underlined_field(toolkit::SlotRef field, int width) const;

private:
    [[nodiscard]] platform::PrinterPort port() const;
    template <typename Attempt>
    void prompt_until_ready(Attempt attempt);

    platform::Disk& disk_;
    platform::PrinterPorts& ports_;
    TroublePrompt prompt_;
    PrinterCodes codes_;
    bool letter_quality_ = false;
    bool polls_keys_ = true;
    bool given_up_ = false;
};

// The text with blanks for the bytes that printers take as control codes, below 0x20, 0x7F, 0x80 to 0x9F
// and 0xFF, so that no damaged return can command the printer.
[[nodiscard]] std::string printable(std::string_view text);

}  // namespace printer
