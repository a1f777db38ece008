#include "filer/shell.h"

#include <array>

#include "entry/calculator.h"
#include "entry/hand_off_file.h"
#include "filer/child_program.h"
#include "filer/file_dialogs.h"
#include "filer/hand_off.h"
#include "filer/help_topics.h"
#include "filer/menus.h"
#include "filer/page_runner.h"
#include "filer/print_return.h"
#include "filer/screens.h"
#include "filer/tax_report.h"
#include "printer/settings.h"
#include "taxdata/return_file.h"
#include "toolkit/text/strings.h"

namespace filer {
namespace {

using entry::ActionCode;

constexpr std::string_view kKeys = "<Esc><F1>Report Alt+(F)orm(H)elp(M)enu(C)alc";
constexpr std::string_view kWorksheetName = "wrksht";
constexpr std::string_view kScheduleFFile = "schf.x";

constexpr toolkit::MessageBox kExitQuestion{.area = {1, 3, 22, 3}, .lines = {{{2, 2}, "EXIT TO DOS<Y/N>?"}}};

// Schedules D and E of one run must not turn up in the next one's return. A run killed during a hand-off
// or a print leaves a whole return behind, social security numbers and all, which must not lie in the
// folder for longer than it takes to start again.
constexpr std::array<std::string_view, 6> kFilesOfARun = {
    taxdata::kScheduleDFile, taxdata::kScheduleEFile, kScheduleFFile,
    entry::kHandoffFile,     taxdata::kPrintFile,     taxdata::kPrintSelectionFile};

// Every file that a run writes whole, itself or through its children.
constexpr std::array<std::string_view, 7> kWrittenWhole = {
    kSavedReturns,       printer::kSettingsFile, taxdata::kScheduleDFile,     taxdata::kScheduleEFile,
    entry::kHandoffFile, taxdata::kPrintFile,    taxdata::kPrintSelectionFile};

void delete_leftovers(toolkit::Disk& disk) {
    toolkit::sweep_up(disk, {kFilesOfARun, kWrittenWhole, taxdata::kHelperPrograms});
}

bool wants_to_exit() {
    toolkit::beep();
    const toolkit::MessageWindow question(kExitQuestion);
    const toolkit::Key key = toolkit::read_key();
    return key == toolkit::Key::escape || toolkit::to_upper(platform::character_of(key)) == 'Y';
}

// The entry that called for the worksheet is done with, so the page goes on at the next.
void open_for_entry(Filer& filer, void (*worksheet)(Filer&), std::string_view form_name) {
    toolkit::beep();
    filer.form_name = form_name;
    worksheet(filer);
    ++filer.cursor.field_no;
}

void dispatch(Filer& filer, ActionCode action) {
    switch (action) {
        case ActionCode::report: return show_tax_report(filer);
        case ActionCode::calculator: return entry::calculator(filer.machine, filer.calc_result);
        case ActionCode::line_help: return show_line_help(filer);
        case ActionCode::help_menu: return help_menu(filer);
        case ActionCode::main_menu: return dispatch(filer, main_menu(filer));

        case ActionCode::save: return save_return_dialog(filer);
        case ActionCode::print: return print_return(filer);
        case ActionCode::printer_setup: return set_up_printer(filer);

        case ActionCode::schedule_a: return schedule_a_screen(filer);
        case ActionCode::schedule_b:
        case ActionCode::schedule_b_interest: return schedule_b_screen(filer, kInterestPage);
        case ActionCode::schedule_b_dividends: return schedule_b_screen(filer, kDividendPage);
        case ActionCode::schedule_c: return schedule_c_screen(filer);
        case ActionCode::schedule_d:
        case ActionCode::schedule_e: return hand_off(filer, action);
        case ActionCode::schedule_se: return schedule_se_screen(filer);
        case ActionCode::schedule_eic: return schedule_eic_screen(filer);

        case ActionCode::dependent_worksheet:
            return open_for_entry(filer, dependent_deduction_worksheet, kWorksheetName);
        case ActionCode::social_security_worksheet:
            return open_for_entry(filer, social_security_worksheet, kWorksheetName);
        case ActionCode::health_insurance_worksheet:
            return open_for_entry(filer, health_insurance_worksheet, kForm1040Name);
        case ActionCode::menu_dependent_worksheet: return dependent_deduction_worksheet(filer);
        case ActionCode::menu_social_security_worksheet: return social_security_worksheet(filer);
        case ActionCode::menu_health_insurance_worksheet: return health_insurance_worksheet(filer);
        case ActionCode::menu_ira_worksheet:
        case ActionCode::ira_worksheet: return ira_worksheet(filer);

        default: return;
    }
}

void shell_loop(Filer& filer) {
    const toolkit::Window page_window(toolkit::screen().whole_surface(), toolkit::plain_style());
    for (entry::Cursor& cursor = filer.cursor;;) {
        filer.form_name = kForm1040Name;
        const ActionCode action = run_page(filer, filer.pages[cursor.page_no], kKeys, cursor);
        // The schedule files are deleted at the end. But while the disk refuses to put back the open
        // return's Schedules D and E, they live only here, so filer stays, and a save finds them once the
        // disk works again.
        if (action == ActionCode::escape && wants_to_exit() && filer.schedule_files_put_back()) break;

        if (const int step = entry::page_step(action)) {
            cursor = entry::turn_page(cursor, step, filer.pages.size(), entry::PAGE_START_FIRST);
        } else {
            dispatch(filer, action);
        }
    }
}

}  // namespace

int run_filer(platform::Machine& machine) {
    delete_leftovers(machine.disk);
    const toolkit::ScreenScope screen(machine);
    Filer filer(machine);
    shell_loop(filer);
    delete_leftovers(machine.disk);
    return kExitStatus;
}

}  // namespace filer
