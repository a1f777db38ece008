/*
 * Shows the results of the schedule being edited together with Form 1040. Each function
 * recalculates, passes the warnings to the editor's log, and then hands the form and a table of
 * the schedule's totals to entry::show_report. The number that opens each entry of the table is
 * its row.
 */
#include "suppedit/reports.h"

#include "entry/report.h"

namespace suppedit {

// clang-format off

void show_schedule_d_report(Editor& editor) {
    // Has to come before the table is built: its amounts are taken from the record that this call
    // brings up to date, and would otherwise be those of the last calculation.
    editor.warnings.tell_standing(compute_schedules(editor));
    const taxdata::ScheduleDRecord& schedule = editor.schedule_d;
    entry::show_report(editor.form, {
        .headings = {{{52, 1}, "SCH D CAPITAL GAINS"}},
        .right = {
            {3, "Net Short Term............", schedule.line8},
            {5, "Net Long Term.............", schedule.line17},
            {8, "NET GAIN OR LOSS..........", schedule.line18},
        },
    });
}

void show_schedule_e_report(Editor& editor) {
    editor.warnings.tell_standing(compute_schedules(editor));
    const taxdata::ScheduleERecord& schedule = editor.schedule_e;
    entry::show_report(editor.form, {
        .title_col = 2,
        .headings = {{{42, 1}, "SCH E SUPPLEMENTAL REPORT"}},
        .right = {
            {3, "Rental & Royalty Income...", schedule.line24},
            {4, "Rental & Royalty Losses...", schedule.line25},
            {5, "Rental & Royalty Expenses.", schedule.expenses_total},
            {6, "Actual Cash Expenditures..", schedule.cash_expenditures},
            {8, "NET RENTAL & ROYALTY......", schedule.line26},
            {11, "NET PARTNERSHIP/S-CORP....", schedule.line31},
            {13, "NET ESTATE/TRUST..........", schedule.line36},
            {15, "NET REMIC.................", schedule.line38},
            {20, "TOTAL NET SCHEDULE E......", schedule.line40},
        },
    });
}

// clang-format on

}  // namespace suppedit
