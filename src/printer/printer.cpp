/*
 * Lays out text and sends it to the printer, and lets the user decide what happens when the port
 * is in trouble. printer_ready loads the codes and the port, waits until the printer answers and
 * resets it; the centring calls then pass their pieces through printer_send, where failed writes
 * and waiting keys are handled. given_up_ is shared by these steps: once it is set, the attempts
 * are skipped and printer_send answers stopped. Field formatting sends nothing and returns a
 * string for the caller to print.
 */
#include "printer/printer.h"

#include <algorithm>

#include "toolkit/console.h"
#include "toolkit/text/amount.h"
#include "toolkit/text/field_text.h"
#include "toolkit/text/strings.h"

namespace printer {
namespace {

using platform::Key;

constexpr std::size_t kLineWidth = 80;

struct CenteredText {
    std::string margin;
    std::string_view text;
};

CenteredText centered(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    // Text of 21 characters leaves room for 59 and gets a margin of 29, so the odd column falls on
    // the right. Text longer than the line gets no margin and is not cut.
    const std::size_t room = kLineWidth - std::min(text.size(), kLineWidth);
    return {std::string(room / 2, ' '), text};
}

// Fill is looked for in the first `width` characters, and to the end of a run that begins among them.
void remove_fill(std::string& field, int width) {
    // For a width of 0, width - 1 would turn into npos below and the whole field would be cleaned.
    if (width <= 0) return;
    // With width 5 and fill at positions 4 to 6, the search stops at 7 and the first seven
    // characters are cleaned. A shorter field gives npos, which takes in the whole of it.
    const std::size_t scanned = field.find_first_not_of(toolkit::kFieldFill, width - 1);
    field.replace(0, scanned, toolkit::without_fill(field.substr(0, scanned)));
}

}  // namespace

PrinterKind Printer::load_printer_settings() {
    const std::optional<PrinterSettings> settings = read_printer_settings(disk_);
    // The default settings have no flag set, which gives usable codes, while the caller still
    // learns from PRINTER_UNSET that nothing was read.
    codes_ = codes_for(settings.value_or(PrinterSettings{}));
    given_up_ = false;
    return settings ? settings->kind() : PRINTER_UNSET;
}

platform::PrinterPort Printer::port() const {
    return codes_.port_digit == "1" ? platform::PrinterPort::lpt2 : platform::PrinterPort::lpt1;
}

template <typename Attempt>
void Printer::prompt_until_ready(Attempt attempt) {
    while (!given_up_) {
        const PrinterStatus status = attempt();
        if (status == PrinterStatus::ready) return;
        // A key other than Esc runs the attempt again.
        given_up_ = prompt_(status) == Key::escape;
    }
}

bool Printer::printer_ready() {
    load_printer_settings();
    prompt_until_ready([&] { return ports_.status(port()); });
    begin_printout();
    return !given_up_;
}

void Printer::begin_printout() {
    printer_send(codes_.reset);
    if (letter_quality_) printer_send(codes_.nlq_on);  // the reset has selected draft
    printer_send(codes_.carriage_return);
}

Outcome Printer::printer_send(std::string_view text) {
    // Empty text does not touch the port, but the keys are still polled below.
    if (!text.empty()) prompt_until_ready([&] { return ports_.write(port(), text); });
    if (given_up_) return Outcome::stopped;
    if (!polls_keys_) return Outcome::printed;

    const Key key = toolkit::poll_key();
    if (key == Key::space) toolkit::read_key();
    return key == Key::escape ? Outcome::stopped : Outcome::printed;
}

void Printer::printer_send_centered(std::string_view text) {
    const CenteredText line = centered(text);
    printer_send(line.margin + std::string(line.text));
    printer_send(codes_.crlf);
}

void Printer::printer_send_centered_underlined(std::string_view text) {
    const CenteredText line = centered(text);
    printer_send(codes_.carriage_return);
    printer_send(line.margin);
    printer_send(codes_.underline_on);
    printer_send(line.text);
    printer_send(codes_.underline_off);
    printer_send(codes_.crlf);
}

std::string Printer::format_underlined_field(std::string& field, int width) const {
    remove_fill(field, width);
    // Text is widened in the field itself, an amount or an empty field just in the printed copy:
    // at width 10, 125.00 stays as it is and prints after four blanks.
    if (!field.empty() && width != toolkit::kAmountWidth) field = toolkit::pad_right(field, width);
    // The underline codes go on after printable, which would blank their control bytes.
    const std::string body = printable(toolkit::pad_left(field, width));
    return std::string(codes_.underline_on).append(body).append(codes_.underline_off);
}

std::string Printer::format_underlined_field(toolkit::SlotRef field, int width) const {
    std::string text(field.text());
    std::string formatted = format_underlined_field(text, width);
    // Stores the cleaned and widened text, so the slot changes just as the string does in the
    // other overload.
    field.set(text);
    return formatted;
}

std::string printable(std::string_view text) {
    constexpr unsigned char kDelete = 0x7F;
    // Once their upper control set is on, the dot-matrix printers also take each control code with the top
    // bit set as one: 0x8C ejects the page.
    constexpr unsigned char kWithoutTopBit = 0x7F;
    std::string safe(text);
    std::ranges::replace_if(
        safe,
        [](unsigned char c) {
            // 0x8C becomes 0x0C and is blanked; 0xE9 becomes 0x69 and stays. One blank replaces
            // one byte, so the columns do not move.
            const unsigned char low = c & kWithoutTopBit;
            return low < ' ' || low == kDelete;
        },
        ' ');
    return safe;
}

}  // namespace printer
