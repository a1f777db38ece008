// Printed forms as tables, one entry for each printed line, and the routine that prints them.
//
//     const Layout taxes = {
//         bold_line("TAXES"),
//         line("5  State and local income taxes... 5.", field(form.scha_state_local_taxes)),
//         blank_line(),
//     };
//
// A layout points into its record and reads each field only as its line is printed.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

#include "printer/printer.h"

namespace printer::layout {

// A control string, whichever printer it will be for.
using Code = std::string_view PrinterCodes::*;

inline constexpr Code kBoldOn = &PrinterCodes::bold_on;
inline constexpr Code kBoldOff = &PrinterCodes::bold_off;
inline constexpr Code kCarriageReturn = &PrinterCodes::carriage_return;
inline constexpr Code kCondensedOn = &PrinterCodes::condensed_on;
inline constexpr Code kCondensedLpi8 = &PrinterCodes::condensed_lpi8;
inline constexpr Code kFormFeed = &PrinterCodes::form_feed;
inline constexpr Code kLpi6 = &PrinterCodes::lpi6;
inline constexpr Code kLpi8 = &PrinterCodes::lpi8;
inline constexpr Code kNormalLpi6 = &PrinterCodes::normal_lpi6;
inline constexpr Code kReset = &PrinterCodes::reset;
inline constexpr Code kUnderlineOn = &PrinterCodes::underline_on;
inline constexpr Code kUnderlineOff = &PrinterCodes::underline_off;

// Both print as Printer::format_underlined_field gives them.
struct Field {
    toolkit::SlotRef slot;
    int width = 0;
};
struct TextField {
    std::string text;
    int width = 0;
};

// As wide as its slot, unless the form has other room for it.
Field field(toolkit::SlotRef slot);
Field field(toolkit::SlotRef slot, int width);

// A stretch of a line: texts, codes, fields and other stretches, joined with nothing between them.
class Pieces {
public:
    using Piece = std::variant<std::string, Code, Field, TextField>;

    Pieces(const char* text);
    Pieces(std::string text);
    Pieces(Code code);
    Pieces(Field field);
    Pieces(TextField field);
    Pieces(std::initializer_list<Pieces> stretches);

    [[nodiscard]] std::string render(const Printer& printer) const;

private:
    std::vector<Piece> pieces_;
};

// A field ends with the underline off: where the rule goes on behind one, kUnderlineOn must follow it.
Pieces underlined(auto... pieces) {
    return {kUnderlineOn, pieces..., kUnderlineOff};
}

Pieces bold(auto... pieces) {
    return {kBoldOn, pieces..., kBoldOff};
}

// Lines and control strings in the order of printing. Layouts in braces make a longer one.
class Layout {
public:
    // Esc counts after the first two only.
    enum class Kind { line, unended_line, control };

    Layout() = default;
    Layout(Kind kind, Pieces pieces);
    Layout(std::initializer_list<Layout> parts);

    void append(const Layout& part);

private:
    friend Outcome print(Printer& printer, const Layout& layout);

    struct Step {
        Kind kind;
        Pieces pieces;
    };
    std::vector<Step> steps_;
};

// Stops in mid-page when the user presses Esc during a line, or gives up on the printer.
Outcome print(Printer& printer, const Layout& layout);

Layout line(auto... pieces) {
    return {Layout::Kind::line, Pieces{pieces...}};
}

// Goes to the printer by itself, with no line end.
Layout send(Pieces pieces);

// A line that the form feed ends.
Layout last_line(auto... pieces) {
    return {Layout(Layout::Kind::unended_line, Pieces{pieces...}), send(kFormFeed)};
}

Layout bold_line(const char* text);
Layout blank_line();
Layout blank_lines(std::size_t count);

// Changes the lines per inch in mid-page.
Layout spacing(Code code);

Layout when(bool condition, Layout part);
Layout rows(std::size_t count, const std::function<Layout(std::size_t row)>& row_layout);

}  // namespace printer::layout
