#include "filer/screens.h"

#include <optional>

#include "entry/calculator.h"
#include "filer/help_topics.h"
#include "filer/menus.h"
#include "filer/page_runner.h"
#include "filer/tax_report.h"

namespace filer {
namespace {

using entry::ActionCode;

constexpr std::string_view kKeysWithHelp = "<F1>Report <Esc>Exit Alt+(F)orm(H)elp(C)alc";
constexpr std::string_view kKeysWithoutHelp = "<F1>Report <Esc>Exit       Alt+(F)orm(C)alc";

enum class Help { none, lines, menu };

struct Screen {
    entry::Pages pages;
    std::string_view keys = kKeysWithoutHelp;
    Help help = Help::none;

    // On the long schedules, going back lands on the last field of a page, and a key that does nothing
    // leaves the cursor where it is. Elsewhere both start the page from the top.
    bool keeps_place = false;

    // This schedule's form: leaving the screen tells again the warnings of its entries that still stand.
    std::optional<taxdata::WarnedForm> form;
};

// False for an action that means nothing on this screen.
bool act_on(Filer& filer, const Screen& screen, ActionCode action) {
    if (action == ActionCode::calculator) {
        entry::calculator(filer.machine, filer.calc_result);
    } else if (action == ActionCode::report) {
        show_tax_report(filer);
    } else if (action == ActionCode::line_help && screen.help == Help::lines) {
        show_line_help(filer);
    } else if (action == ActionCode::help_menu && screen.help == Help::menu) {
        schedule_help_menu(filer);
    } else {
        return false;
    }
    return true;
}

void run_screen(Filer& filer, const Screen& screen, int first_page = 0) {
    const int start_going_back = screen.keeps_place ? entry::PAGE_START_LAST : entry::PAGE_START_FIRST;
    for (entry::Cursor cursor{{first_page}};;) {
        const ActionCode action = run_page(filer, screen.pages[cursor.page_no], screen.keys, cursor);
        const int step = entry::page_step(action);
        if (action == ActionCode::escape || (step != 0 && screen.pages.size() == 1)) break;

        if (step != 0) {
            cursor = entry::turn_page(cursor, step, screen.pages.size(), start_going_back);
        } else if (!act_on(filer, screen, action) && !screen.keeps_place) {
            // The page starts afresh, except where a key left an entry refused: it opens there all the same.
            cursor.field_no = entry::PAGE_START_FIRST;
        }
    }
    filer.warnings.tell_standing_of(filer.recalculate(), screen.form);
}

}  // namespace

void schedule_a_screen(Filer& filer) {
    filer.form_name = "Sch A";
    filer.schedule_a_open = true;
    run_screen(filer, {schedule_a_pages(filer.form()), kKeysWithHelp, Help::lines});
    filer.schedule_a_open = false;
}

void schedule_b_screen(Filer& filer, int page_no) {
    filer.form_name = "Sch B";
    run_screen(filer, {schedule_b_pages(filer.form())}, page_no);
}

void schedule_c_screen(Filer& filer) {
    taxdata::ScheduleCRecord& schedule = filer.tax_return.schedule_c;
    // In use from now on, so that the recalculation as a page opens gives it the name of Form 1040.
    filer.tax_return.schedule_c_present = true;
    filer.form_name = "SCH-C";
    run_screen(filer, {.pages = schedule_c_pages(schedule),
                       .keys = kKeysWithHelp,
                       .help = Help::menu,
                       .keeps_place = true,
                       .form = taxdata::WarnedForm::schedule_c});
}

void schedule_se_screen(Filer& filer) {
    taxdata::ScheduleSERecord& schedule = filer.tax_return.schedule_se;
    filer.tax_return.schedule_se_present = true;
    filer.form_name = "Sch SE";
    run_screen(filer, {.pages = schedule_se_pages(schedule),
                       .keys = kKeysWithHelp,
                       .keeps_place = true,
                       .form = taxdata::WarnedForm::schedule_se});
}

void schedule_eic_screen(Filer& filer) {
    taxdata::Form1040Record& form = filer.form();
    filer.tax_return.schedule_eic_present = true;
    filer.form_name = "EIC";
    form.eic_wages.set(form.wages);
    run_screen(
        filer,
        {.pages = schedule_eic_pages(form), .keys = kKeysWithHelp, .help = Help::menu, .keeps_place = true});
}

void dependent_deduction_worksheet(Filer& filer) {
    run_screen(filer, {{dependent_deduction_page(filer.form(), filer.marks)}});
}

void social_security_worksheet(Filer& filer) {
    run_screen(filer, {{social_security_page(filer.form(), filer.marks)}});
}

void health_insurance_worksheet(Filer& filer) {
    run_screen(filer, {{health_insurance_page(filer.form(), filer.marks)}});
}

void ira_worksheet(Filer& filer) {
    filer.tax_return.ira_worksheet_used = true;
    run_screen(filer, {{ira_compensation_page(filer.form()), ira_limits_page(filer.form())}});
}

}  // namespace filer
