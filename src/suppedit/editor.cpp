#include "suppedit/editor.h"

#include "entry/boxes.h"
#include "taxdata/compute.h"

namespace suppedit {

void recalculate_schedules(Editor& editor) {
    if (editor.active_schedule == Schedule::d) {
        taxdata::compute_schedule_d(editor.schedule_d, editor.form);
    } else {
        entry::show_warnings(taxdata::compute_schedule_e(editor.schedule_e, editor.form));
    }
    entry::show_warnings(taxdata::compute_return_in_editor(editor.form));
}

}  // namespace suppedit
