/*
 * Builds forms as flat lists of steps and sends them to the printer one by one. Each step holds
 * pieces, which turn into text only when print reaches them, with the codes of the printer in use;
 * one layout therefore serves every family. The helpers below only put steps together and send
 * nothing themselves.
 */
#include "printer/layout.h"

namespace printer::layout {
namespace {

// Has one overload for each type in Pieces::Piece; a new type there will not compile without one
// here.
struct Renderer {
    const Printer& printer;

    std::string operator()(const std::string& text) const { return text; }
    // The code is a pointer to a member, so it picks its string from whichever table this printer
    // has.
    std::string operator()(Code code) const { return std::string(printer.codes().*code); }
    std::string operator()(Field field) const {
        return printer.format_underlined_field(field.slot, field.width);
    }
    std::string operator()(TextField field) const {
        return printer.format_underlined_field(field.text, field.width);
    }
};

}  // namespace

Field field(toolkit::SlotRef slot) {
    return {slot, slot.capacity()};
}

Field field(toolkit::SlotRef slot, int width) {
    return {slot, width};
}

Pieces::Pieces(const char* text) : Pieces(std::string(text)) {}
Pieces::Pieces(std::string text) : pieces_{std::move(text)} {}
Pieces::Pieces(Code code) : pieces_{code} {}
Pieces::Pieces(Field field) : pieces_{field} {}
Pieces::Pieces(TextField field) : pieces_{std::move(field)} {}

// Flattens what it is given: a stretch of two pieces beside a single one makes three in a row.
Pieces::Pieces(std::initializer_list<Pieces> stretches) {
    for (const Pieces& stretch : stretches) {
        pieces_.insert(pieces_.end(), stretch.pieces_.begin(), stretch.pieces_.end());
    }
}

std::string Pieces::render(const Printer& printer) const {
    std::string text;
    for (const Piece& piece : pieces_) text += std::visit(Renderer{printer}, piece);
    return text;
}

Layout::Layout(Kind kind, Pieces pieces) : steps_{{kind, std::move(pieces)}} {}

Layout::Layout(std::initializer_list<Layout> parts) {
    for (const Layout& part : parts) append(part);
}

// The part must be another layout, as a vector cannot insert a range of its own elements.
void Layout::append(const Layout& part) {
    steps_.insert(steps_.end(), part.steps_.begin(), part.steps_.end());
}

// A stop during a line skips all steps behind it, including codes that would switch a style off. A
// stop during a control step does not end the loop, but the final check still reports a printer
// that was given up.
Outcome print(Printer& printer, const Layout& layout) {
    using Kind = Layout::Kind;
    for (const Layout::Step& step : layout.steps_) {
        const Outcome outcome = printer.printer_send(step.pieces.render(printer));
        if (outcome == Outcome::stopped && step.kind != Kind::control) return Outcome::stopped;
        // Sent apart from the text, so a line that was stopped gets no line end.
        if (step.kind == Kind::line) printer.printer_send(printer.codes().crlf);
    }
    return printer.has_given_up() ? Outcome::stopped : Outcome::printed;
}

Layout send(Pieces pieces) {
    return {Layout::Kind::control, std::move(pieces)};
}

Layout bold_line(const char* text) {
    return {send(kBoldOn), line(text), send(kBoldOff)};
}

// Counts as a control step, so Esc during a blank line does not stop the form.
Layout blank_line() {
    return send(&PrinterCodes::crlf);
}

Layout blank_lines(std::size_t count) {
    return rows(count, [](std::size_t) { return blank_line(); });
}

// Unlike send, this makes a step at which Esc does stop the printing.
Layout spacing(Code code) {
    return {Layout::Kind::unended_line, code};
}

// The part is built before the condition is looked at, so whatever its arguments refer to must
// exist even when it is left out.
Layout when(bool condition, Layout part) {
    return condition ? std::move(part) : Layout();
}

// Calls the function at once, with rows from 0: a count of 3 gives 0, 1 and 2, and a count of 0 an
// empty layout.
Layout rows(std::size_t count, const std::function<Layout(std::size_t row)>& row_layout) {
    Layout all;
    for (std::size_t row = 0; row < count; ++row) all.append(row_layout(row));
    return all;
}

}  // namespace printer::layout
