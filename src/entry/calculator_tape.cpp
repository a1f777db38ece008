/*
 * Keeps a paper record of the calculation for a user who asks for one. offer settles whether there
 * is a tape and prints its head; print and tear_off then do nothing unless on_ is true. print also
 * counts lines to break pages, starting from the lines of the head.
 */
#include "entry/calculator_tape.h"

#include <algorithm>

#include "printer/dialogs.h"
#include "toolkit/toolkit.h"

namespace entry {
namespace {

using toolkit::MessageBox;
using toolkit::MessageWindow;

constexpr int TAPE_PAGE_LINES = 60;
// One line each for the heading, the subheading and the list name, plus the 3 blank ones: 1 + 1 +
// 3 + 1 = 6. Keep it in step with what offer sends.
constexpr int kHeadLines = 6;
constexpr int kBlankLinesInHead = 3;
constexpr int kHeadingWidth = 39;
constexpr int kListNameWidth = 19;
constexpr int kListWidth = 13;

// clang-format off

constexpr MessageBox kTapeQuestion{.area = {2, 2, 45, 4}, .title = "calculator option", .lines = {
    {{2, 2}, "Do you wish to make a printed record of"},
    {{2, 3}, "your calculations to default printer <Y>?"},
}};

constexpr MessageBox kHeading   {{2,  2, 67, 3}, "heading",    {{{2, 2}, "Heading name (centered): "}}};
constexpr MessageBox kSubheading{{2,  7, 67, 3}, "subheading", {{{2, 2}, "Subheading   (centered): "}}};
constexpr MessageBox kListName  {{2, 12, 55, 3}, "list name",  {{{2, 2}, "Name of list (above number list): "}}};

constexpr MessageBox kTurnOnPrinter{.area = {28, 4, 22, 4}, .lines = {
    {{2, 2}, "TURN ON YOUR PRINTER"},
    {{2, 3}, "  <Press Any Key>   "},
}};

// clang-format on

// A prompt with the user's answer after it, on the screen for as long as this lives.
struct Question {
    // The window is made before the body runs, so the prompt is up when editing begins.
    Question(const MessageBox& prompt, int width) : window(prompt) {
        toolkit::edit_field(answer, width, 0, toolkit::screen().normal_attr);
    }

    MessageWindow window;
    std::string answer;
};

struct Head {
    std::string heading;
    std::string subheading;
    std::string list_name;
};

Head ask_for_head() {
    // All three questions live until the return, so earlier answers stay in view while later ones
    // are typed.
    const Question heading(kHeading, kHeadingWidth);
    const Question subheading(kSubheading, kHeadingWidth);
    const Question list_name(kListName, kListNameWidth);
    return {heading.answer, subheading.answer, list_name.answer};
}

}  // namespace

Tape::Tape(platform::Machine& machine) : printer_(machine, printer::prompt_in_window) {
    printer_.leave_keys_alone();  // the calculator goes on whatever is pressed while the tape prints
}

void Tape::offer() {
    // The question is a temporary, so its window is gone before the next one opens.
    const std::string answer = Question(kTapeQuestion, 1).answer;
    if (answer != "y" && answer != "Y") return;

    Head head = ask_for_head();
    toolkit::show_message_box(kTurnOnPrinter);
    on_ = printer_.printer_ready();
    if (!on_) return;

    printer_.printer_send_centered_underlined(head.heading);
    printer_.printer_send_centered(head.subheading);
    for (int i = 0; i < kBlankLinesInHead; ++i) printer_.printer_send(printer_.codes().crlf);
    // The underline spans at least the number column: a name of 5 characters gets 13, one of 19
    // gets 19.
    const int width = std::max(kListWidth, static_cast<int>(head.list_name.size()));
    send_line(printer_.format_underlined_field(head.list_name, width));
    lines_on_page_ = kHeadLines;
}

void Tape::print(std::initializer_list<std::string> lines) {
    if (!on_) return;
    for (const std::string& line : lines) {
        send_line(line);
        // Tested after the line is sent: below a head of 6 lines, the 55th line brings the count
        // to 61, and the form feed follows it.
        if (++lines_on_page_ > TAPE_PAGE_LINES) {
            printer_.printer_send(printer_.codes().form_feed);
            lines_on_page_ = 0;
        }
    }
}

// Unlike print, this sends its form feed with or without a tape; without one, the printer settings
// are loaded first.
void Tape::feed_page() {
    // A tape that the user gave up on has ended, and the printer deserves a fresh try.
    on_ = on_ && !printer_.has_given_up();
    if (!on_) printer_.load_printer_settings();
    printer_.printer_send(printer_.codes().form_feed);
}

void Tape::tear_off() {
    if (!on_) return;
    printer_.printer_send(printer_.codes().crlf);
    printer_.printer_send(printer_.codes().form_feed);
}

void Tape::send_line(std::string_view text) {
    printer_.printer_send(text);
    printer_.printer_send(printer_.codes().crlf);
}

}  // namespace entry
