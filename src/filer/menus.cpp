/*
 * Builds the pop-up menus and turns each choice into an action code or a help screen. The main
 * menu does its loading, clearing and submenus through functions attached to its lines, and hands
 * their codes on like those of the plain lines. The help menu is shared: one caller repeats it
 * until Quit, the other shows it once and passes over some of its topics.
 */
#include "filer/menus.h"

#include "filer/file_dialogs.h"
#include "filer/help_topics.h"

namespace filer {
namespace {

using entry::ActionCode;

// The order of the numbers matters: schedule_help_menu shows what is not above forms, so a topic
// about Form 1040 needs a higher number than that. The menu's own order is separate.
enum class HelpTopic {
    none = 0,
    keys = 2,
    features = 3,
    calculator = 4,
    depreciation = 5,
    forms = 6,
    filing_requirements = 8,
    dependents = 9,
    income = 10,
};

// The capital letters of the texts are their hot keys.
// clang-format off

ActionCode forms_menu() {
    return toolkit::popup_menu<ActionCode>({
        {" schedule A   : itemized deductions",          ActionCode::schedule_a},
        {" schedule B   : interest & dividend income",   ActionCode::schedule_b},
        {" schedule C   : profit or loss from business", ActionCode::schedule_c},
        {" schedule D   : capital gains & losses",       ActionCode::schedule_d},
        {" schedule E   : supplemental income and loss", ActionCode::schedule_e},
        {" schedule eIc : earned income credit",         ActionCode::schedule_eic},
        {" Schedule se  : self-employment tax",          ActionCode::schedule_se},
        {" Quit         ",                               ActionCode::none},
    }, {16, 2});
}

ActionCode worksheets_menu() {
    return toolkit::popup_menu<ActionCode>({
        {"Dependent's standard deduction                  ", ActionCode::menu_dependent_worksheet},
        {"information to determine taxable Social security", ActionCode::menu_social_security_worksheet},
        {"self-employed Health insurance deduction        ", ActionCode::menu_health_insurance_worksheet},
        {"maximum Ira deduction                           ", ActionCode::menu_ira_worksheet},
        {"Quit        ",                                     ActionCode::none},
    }, {16, 3});
}

HelpTopic choose_help_topic() {
    // The order on the screen differs from the numbers: income, 10, stands before dependents, 9.
    return toolkit::popup_menu<HelpTopic>({
        {"Active keys         (program help)    ", HelpTopic::keys},
        {"Program features    (program help)    ", HelpTopic::features},
        {"Calculator help     (program help)    ", HelpTopic::calculator},
        {"Wearmeter help      (program help)    ", HelpTopic::depreciation},
        {"Tax forms           (general tax help)", HelpTopic::forms},
        {"Filing requirements (general tax help)", HelpTopic::filing_requirements},
        {"Income              (general tax help)", HelpTopic::income},
        {"dEpendents          (general tax help)", HelpTopic::dependents},
        {"Quit",                                   HelpTopic::none},
    }, {1, 2});
}

// clang-format on

void show_topic(Filer& filer, HelpTopic topic) {
    // Quit arrives here as none and shows nothing, so a caller need not filter it out.
    switch (topic) {
        case HelpTopic::none: break;
        case HelpTopic::keys: show_keys_help(filer); break;
        case HelpTopic::features: show_features_help(filer); break;
        case HelpTopic::calculator: show_calculator_help(filer); break;
        case HelpTopic::depreciation: show_depreciation_help(filer); break;
        case HelpTopic::forms: show_forms_help(filer); break;
        case HelpTopic::filing_requirements: show_filing_requirements_help(filer); break;
        case HelpTopic::dependents: show_dependent_help(filer); break;
        case HelpTopic::income: show_income_help(filer); break;
    }
}

}  // namespace

ActionCode main_menu(Filer& filer) {
    // A failed or abandoned load gives none, the same code as Quit in a submenu; only a loaded
    // return gives done.
    const auto load = [&] { return load_return_dialog(filer) ? ActionCode::done : ActionCode::none; };
    // Gives done even when the disk refused to clear the return, since new_return has then shown
    // the error itself.
    const auto start_afresh = [&] {
        new_return(filer);
        return ActionCode::done;
    };
    // clang-format off
    return toolkit::popup_menu<ActionCode>({
        {"Load a file ", {}, load},
        {"Save a file ", ActionCode::save},
        {"Forms menu  ", {}, forms_menu},
        {"Worksheets  ", {}, worksheets_menu},
        {"New return  ", {}, start_afresh},
        {"seT printer ", ActionCode::printer_setup},
        {"Print return", ActionCode::print},
        {"Quit        ", ActionCode::done},
    }, {1, 2});
    // clang-format on
}

void help_menu(Filer& filer) {
    // The choice is made in the loop's condition, so the menu comes up again after each topic and
    // none ends the loop before anything is shown.
    for (HelpTopic topic; (topic = choose_help_topic()) != HelpTopic::none;) show_topic(filer, topic);
}

void schedule_help_menu(Filer& filer) {
    const HelpTopic topic = choose_help_topic();
    // Tax forms, 6, is still shown; filing requirements, 8, dependents, 9, and income, 10, are on
    // the menu but choosing one closes it without help.
    if (topic <= HelpTopic::forms) show_topic(filer, topic);
}

}  // namespace filer
