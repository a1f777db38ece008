/*
 * Runs a loop that takes a number, then an operator, and applies the two to a running total.
 * Calculator holds the window and the state; every new total passes through change_total, which
 * refuses what cannot be displayed and copies what is shown to the caller's string. The tape
 * receives each arithmetic step as text, built from the same entry and total that the screen
 * shows.
 */
#include "entry/calculator.h"

#include <cmath>

#include "entry/calculator_tape.h"
#include "platform/code_page.h"
#include "toolkit/text/amount.h"
#include "toolkit/text/strings.h"
#include "toolkit/toolkit.h"

namespace entry {
namespace {

using toolkit::Key;
using toolkit::Position;

// clang-format off
constexpr std::string_view kFace[] = {
    "╔═════════════════════╗",
    "║ TOTAL               ║",
    "║                     ║",
    "║ Entry               ║",
    "║═════════════════════║",
    "║ U  D  R  L  C  T  P ║",
    "║─────┬─────┬─────╥───║",
    "║  7  │  8  │  9  ║ + ║",
    "║─────┼─────┼─────╫───╢",
    "║  4  │  5  │  6  ║ - ║",
    "║─────┼─────┼─────╫───╢",
    "║  1  │  2  │  3  ║ * ║",
    "║─────┼─────┼─────╫───╢",
    "║     │  0  │  .  ║ / ║",
    "║─────┴─────┴─────╨───║",
    "║  Precision:  2      ║",
    "║    <F4 toggle>      ║",
    "╚═════════════════════╝",
};

constexpr toolkit::MessageBox kInvalidNumber{.area = {1, 1, 20, 4}, .lines = {
    {{1, 2}, "Not a valid number."},
    {{2, 4}, "< PRESS ANY KEY >"},
}};
// clang-format on

constexpr toolkit::Area kArea{28, 4, 23, std::ssize(kFace)};
// Column, then row, counted from 1 within kFace: {16, 16} is the digit after "Precision:" in the
// sixteenth line. Change these together with the drawing.
constexpr Position kTotalPosition{10, 2};
constexpr Position kEntryPosition{10, 4};
constexpr Position kOperatorPosition{22, 4};
constexpr Position kPrecisionPosition{16, 16};

// How far U, D, L and R move the window.
constexpr int kRowsUp = 4;
constexpr int kRowsDown = 5;
// From the opening column 28, the step left reaches 0 and the step right reaches 57, where a
// window of 23 columns ends at 80.
constexpr int kColsLeft = 28;
constexpr int kColsRight = 29;

constexpr std::string_view kBlankEntry = "          ";
constexpr std::string_view kOfferedOperator = "+";

// Edits `text` in place and returns the key that ended the editing.
Key edit_at(Position position, std::string& text, int width) {
    toolkit::set_cursor(position);
    return toolkit::edit_field(text, width, 0, toolkit::screen().highlight_attr);
}

class Calculator {
public:
    // Draws only the face; the total stays blank until the first change_total. The tape and the
    // result string are held by reference and must outlive this object.
    Calculator(Tape& tape, std::string& calc_result) : tape_(tape), calc_result_(calc_result) {
        for (int row = 1; const std::string_view line : kFace)
            window_.print_at({1, row++}, platform::cp437_text(line));
    }

    // F4 returns to the entry with its text kept. Alt+H goes straight to the operator, past
    // accept_entry. Esc at the operator also leads back to the entry, which is blanked only after
    // an operation.
    void run() {
        for (Key key; (key = edit_at(kEntryPosition, entry_, toolkit::kAmountWidth)) != Key::escape;) {
            if (key == Key::f4) {
                toggle_precision();
            } else if ((key == Key::alt_h || accept_entry()) && ask_operator()) {
                perform(operator_.empty() ? ' ' : toolkit::to_upper(operator_.front()));
                entry_ = kBlankEntry;
            }
        }
    }

private:
    // Narrows to float first, so that the overflow test is made on the very value that total_
    // would store.
    [[nodiscard]] toolkit::FormattedNumber format(double value) const {
        return (four_decimals_ ? toolkit::format_ratio : toolkit::format_amount)(static_cast<float>(value));
    }

    // The total on display keeps its old form until the next change_total; T is enough to bring
    // that about.
    void toggle_precision() {
        four_decimals_ = !four_decimals_;
        window_.print_at(kPrecisionPosition, four_decimals_ ? "4" : "2");
    }

    bool accept_entry() {
        if (!toolkit::is_numeric_entry(entry_)) {
            const toolkit::AttributeScope colours;
            toolkit::show_alert(kInvalidNumber);
            return false;
        }
        const toolkit::FormattedNumber number = format(toolkit::read_amount(entry_));
        if (number.overflowed) toolkit::beep();
        // perform reads the number back from this text, so the sum uses the figure as displayed,
        // in the chosen precision.
        entry_ = number.text;
        window_.print_at(kEntryPosition, entry_);
        operator_ = kOfferedOperator;
        return true;
    }

    bool ask_operator() {
        // Starting from Alt+H gets the loop going; pressing it again at the operator merely asks
        // once more.
        Key key = Key::alt_h;
        while (key == Key::alt_h) key = edit_at(kOperatorPosition, operator_, 1);
        return key != Key::escape;
    }

    // total_line uses shown_, so the order of change_total and printing matters: most subtotals
    // follow the change, but division first prints the total that is about to be divided.
    void perform(char symbol) {
        const double number = toolkit::read_amount(entry_);
        switch (symbol) {
            case '+': change_total(total_ + number); return tape_.print({" + " + entry_});
            case '-': change_total(total_ - number); return tape_.print({" - " + entry_});
            case '*':
                change_total(total_ * number);
                return tape_.print({" * " + entry_, "   ==========", total_line("subtotal"), ""});
            case '/':
                tape_.print({"   ==========", total_line("subtotal")});
                // Division by zero relies on format reporting NAN as overflowed, so that
                // change_total beeps and keeps the old total.
                change_total(number == 0 ? NAN : total_ / number);
                return tape_.print({" / " + entry_, "   ==========", total_line("subtotal"), ""});
            case 'T':
                change_total(total_);
                return tape_.print({"   __________", total_line("TOTAL"), "", ""});
            case 'C': change_total(0); return tape_.print({"   **********", total_line("CLEAR"), ""});
            case 'P': return tape_.feed_page();
            case 'U': toolkit::move_window_up(window_.handle(), kRowsUp); break;
            case 'D': toolkit::move_window_down(window_.handle(), kRowsDown); break;
            case 'L': toolkit::move_window_left(window_.handle(), kColsLeft); break;
            case 'R': toolkit::move_window_right(window_.handle(), kColsRight); break;
            default: break;
        }
        // Reached by the window moves and unknown symbols only. The other cases return early and
        // leave their symbol in place, where Alt+H offers it again.
        operator_ = kOfferedOperator;
    }

    // A result that the display cannot hold is refused, so that what is shown and pasted is never wrong.
    void change_total(double result) {
        if (format(result).overflowed) {
            toolkit::beep();
        } else {
            total_ = static_cast<float>(result);
        }

        // Formats the total afresh even after a refusal, so the old total is displayed again and
        // goes to the caller once more.
        const toolkit::FormattedNumber total = format(total_);
        if (total.overflowed) return;  // it fitted with two decimals, and the user has asked for four
        calc_result_ = shown_ = total.text;
        window_.print_at(kTotalPosition, shown_);
    }

    [[nodiscard]] std::string total_line(const char* caption) const {
        return "   " + shown_ + "   " + caption;
    }

    Tape& tape_;
    std::string& calc_result_;
    toolkit::Window window_{kArea, toolkit::plain_style()};
    bool four_decimals_ = false;
    float total_ = 0;
    // Must stay below four_decimals_ and total_: format reads the one and is given the other, and
    // members are initialised in this order.
    std::string shown_ = format(total_).text;
    std::string entry_{kBlankEntry};
    std::string operator_ = " ";
};

}  // namespace

void calculator(platform::Machine& machine, std::string& calc_result) {
    Tape tape(machine);
    // Asked before the calculator's window is made, so the questions about the tape are over by
    // the time it opens.
    tape.offer();
    Calculator adding_machine(tape, calc_result);
    adding_machine.run();
    tape.tear_off();
}

}  // namespace entry
