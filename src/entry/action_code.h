// What pages and menus answer: the thing that the user wants next.
#pragma once

namespace entry {

enum class ActionCode {
    none = 0,
    done = 1,  // nothing more to do; the page comes back

    // The keys that leave a page
    enter = 13,
    escape = 27,
    up = 72,
    page_up = 73,
    down = 80,
    page_down = 81,

    report = 115,
    calculator = 46,
    main_menu = 116,
    help_menu = 114,
    line_help = 120,
    no_form = 33,  // Alt+F on a line that leads nowhere

    schedule_a = 93,
    schedule_b = 94,
    schedule_b_interest = 95,
    schedule_b_dividends = 96,
    schedule_c = 97,
    schedule_d = 98,
    schedule_e = 89,
    schedule_eic = 92,
    schedule_se = 15,

    // Worksheets that an entry calls for, or Alt+F
    dependent_worksheet = 100,
    health_insurance_worksheet = 101,
    social_security_worksheet = 102,
    ira_worksheet = 104,

    // The same four, chosen from the menu
    menu_dependent_worksheet = 9,
    menu_social_security_worksheet = 10,
    menu_health_insurance_worksheet = 11,
    menu_ira_worksheet = 12,

    printer_setup = 2,
    save = 125,
    print = 126,
};

}  // namespace entry
