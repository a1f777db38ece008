/*
 * Prints the open return by running a separate lister program once per copy. print_return prepares
 * the form's print fields, sees that a printer has been set up, and asks for a set of copies and
 * for the printer to be turned on. print_copies then saves the return to the print file before
 * each run. The quality and pass of a copy travel in fields of the form, so they have to be set
 * before that save. Escape at either question ends the job with nothing printed.
 */
#include "filer/print_return.h"

#include <algorithm>

#include "filer/child_program.h"
#include "filer/file_dialogs.h"
#include "platform/code_page.h"
#include "printer/dialogs.h"
#include "taxdata/return_file.h"
#include "toolkit/text/strings.h"

namespace filer {
namespace {

using taxdata::Form1040Record;
using taxdata::FormFlag;
using toolkit::Key;
using toolkit::MessageBox;

// The letter-quality copies come first.
struct PrintSet {
    int letter_quality;
    int draft;

    [[nodiscard]] int copies() const { return letter_quality + draft; }
};

// The answer filled in beforehand: one letter-quality copy and two drafts.
constexpr std::string_view kOfferedSet = "9";
constexpr std::string_view kChooseSet = " Choose a print set by typing the set number (1-12): ";
constexpr toolkit::Position kChooseAgainPosition{2, 8};

// clang-format off

constexpr PrintSet kPrintSets[] = {
    {0, 1}, {0, 2}, {0, 3},
    {1, 0}, {2, 0}, {3, 0},
    {0, 4},         {4, 0},
    {1, 2},         {2, 1},
    {1, 3},         {3, 1},
};

// The numbers shown here are positions in kPrintSets counted from 1, so the two have to be changed
// together.
constexpr MessageBox kPrintOptions{.area = {1, 10, 80, 9}, .title = "Print Options", .lines = {
    {{2, 1}, "  (1)  1 draft copy       (2) 2 draft copies      (3) 3 draft copies"},
    {{2, 2}, "  (4)  1 NLQ copy         (5) 2 NLQ copies        (6) 3 NLQ copies"},
    {{2, 3}, "  (7)  4 draft copies                             (8) 4 NLQ copies"},
    {{2, 5}, "  (9)  1 NLQ - 2 draft copies                    (10) 2 NLQ - 1 draft copy"},
    {{2, 6}, " (11)  1 NLQ - 3 draft copies                    (12) 3 NLQ - 1 draft copy"},
    {{2, 8}, " Draft doesn't apply if laser printer; all NLQ copies."},
    {{2, 9}, kChooseSet},
}};

constexpr MessageBox kTurnOnPrinter{.area = {10, 12, 35, 3}, .lines = {{{2, 2}, "TURN ON PRINTER & PRESS ANY KEY"}}};

constexpr std::string_view kPrintingBox[] = {
    " ╓───────────────────────────────────────────────╖",
    " ║            PRINTING File                      ║",
    " ║              Copy number    of                ║",
    " ║                                               ║",
    " ║                                               ║",
    " ║            Press ESC to CANCEL                ║",
    " ║ Press spacebar to pause; any key to continue. ║",
    " ╙───────────────────────────────────────────────╜",
};

// clang-format on

std::string_view printer_letter(printer::PrinterKind kind) {
    // A kind other than IBM or HP, including PRINTER_UNSET, gives "F".
    if (kind == printer::PRINTER_IBM) return "I";
    return kind == printer::PRINTER_HP ? "L" : "F";
}

std::optional<PrintSet> ask_print_set(Form1040Record& form) {
    for (;;) {
        std::string answer(form.print_set.text());
        const Key key = toolkit::edit_field(answer, decltype(form.print_set)::kCapacity, 0,
                                            toolkit::screen().normal_attr);
        // Stored before the test for Escape, so the form keeps what was typed even when the user
        // cancels.
        form.print_set.set(answer);
        if (key == Key::escape) return std::nullopt;

        // Digits alone name a set; a sign, a point or a blank is a slip, and is asked about again.
        const bool all_digits = !answer.empty() && std::ranges::all_of(answer, toolkit::is_digit);
        // Zero lies outside the valid range, so an answer that is not all digits takes the same
        // path as "13". An answer of "9" picks index 8, which is {1, 2}.
        const int number = all_digits ? toolkit::read_integer(answer) : 0;
        if (number >= 1 && number <= std::ssize(kPrintSets)) return kPrintSets[number - 1];
        toolkit::beep();
        form.print_set.clear();
        toolkit::print_at(kChooseAgainPosition, kChooseSet);
    }
}

// Tests the key pressed, not the printer; print_return calls printer_ready afterwards.
bool printer_is_turned_on() {
    const toolkit::MessageWindow prompt(kTurnOnPrinter);
    toolkit::set_cursor_mode(toolkit::CursorMode::off);
    std::string unused;
    return toolkit::edit_field(unused, 1, 0, toolkit::screen().highlight_attr) != Key::escape;
}

std::optional<PrintSet> ask_print_options(Form1040Record& form) {
    toolkit::clear_window();
    const toolkit::MessageWindow options(kPrintOptions);
    const std::optional<PrintSet> set = ask_print_set(form);
    // Escape at the first question skips the second.
    return set && printer_is_turned_on() ? set : std::nullopt;
}

// False when the print file could not be written.
bool print_copy(Filer& filer, const ChildProgram& lister, PrintSet set, int copy) {
    Form1040Record& form = filer.form();
    const toolkit::Window box({15, 10, 52, std::ssize(kPrintingBox)}, toolkit::popup_style());
    for (int row = 1; const std::string_view line : kPrintingBox)
        box.print_at({1, row++}, platform::cp437_text(line));
    box.print_at({29, 2}, form.file_name);
    box.print_at({29, 3}, std::to_string(copy));
    box.print_at({35, 3}, std::to_string(set.copies()));
    toolkit::set_cursor_mode(toolkit::CursorMode::off);

    // With set 9, copy 1 gets "1" and copies 2 and 3 get "0".
    form.letter_quality.set(copy <= set.letter_quality ? "1" : "0");
    form.forms_in_use.set(FormFlag::print_pass, copy > 1);
    // A failed save ends the copy here, so the lister does not run on a missing or outdated file.
    if (!entry::written_or_reported(
            taxdata::save_return_file(filer.machine.disk, filer.tax_return, taxdata::kPrintFile))) {
        return false;
    }
    lister.run_program();
    return true;
}

// The print file is never read back: no program changes it, so the open return already is what it holds.
void print_copies(Filer& filer, PrintSet set) {
    const ChildProgram lister(filer.machine, taxdata::kListerProgram);
    filer.note_place_in_form();
    // Done once for the whole set. A failed copy leaves the loop by break, not return, so the
    // files are still deleted and put_away still runs.
    lister.take_out();
    for (int copy = 1; copy <= set.copies(); ++copy) {
        if (!print_copy(filer, lister, set, copy)) break;
    }
    toolkit::delete_file(filer.machine.disk, taxdata::kPrintFile);
    toolkit::delete_file(filer.machine.disk, taxdata::kPrintSelectionFile);
    lister.put_away();
}

}  // namespace

void print_return(Filer& filer) {
    if (!filer.schedule_files_put_back()) return;
    Form1040Record& form = filer.form();
    check_schedule_se_required(form);
    form.print_set.set(kOfferedSet);
    form.letter_quality.set("0");
    form.print_mark.set("G");

    printer::Printer printer(filer.machine, printer::prompt_in_window);
    if (printer.load_printer_settings() == printer::PRINTER_UNSET) set_up_printer(filer);
    // The settings are loaded again because set_up_printer may just have changed them.
    form.printer_letter.set(printer_letter(printer.load_printer_settings()));

    const std::optional<PrintSet> set = ask_print_options(form);
    if (set && printer.printer_ready()) print_copies(filer, *set);
}

void set_up_printer(Filer& filer) {
    if (printer::printer_setup_dialog(filer.machine.disk) == printer::SetupResult::disk_error)
        entry::show_disk_error();
}

}  // namespace filer
