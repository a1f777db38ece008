/*
 * Recalculates the schedule being edited and then the return that builds on it, collecting
 * warnings on the way.
 */
#include "suppedit/editor.h"

#include "taxdata/compute.h"

namespace suppedit {

taxdata::Warnings compute_schedules(Editor& editor) {
    taxdata::Warnings warnings;
    if (editor.active_schedule == Schedule::d) {
        taxdata::compute_schedule_d(editor.schedule_d, editor.form);
    } else {
        warnings = taxdata::compute_schedule_e(editor.schedule_e, editor.form);
    }
    // Comes after the schedule, whose new total the form takes up; its warnings follow those of
    // Schedule E.
    for (const taxdata::Warning warning : taxdata::compute_return_in_editor(editor.form))
        warnings.push_back(warning);
    return warnings;
}

}  // namespace suppedit
