/*
 * Runs the editing of a Schedule D or E page by page, from the filling in of missing names to the
 * warnings told on leaving. A schedule's pages are built once, and one loop shows the current page
 * and acts on the key that ended it. While a page is being edited, the rules object judges its
 * entries and has the schedules computed. Editor is the shared state: it holds the records, the
 * warnings already known and the calculator's result.
 */
#include "suppedit/screens.h"

#include "entry/boxes.h"
#include "entry/calculator.h"
#include "entry/form_engine.h"
#include "suppedit/field_checks.h"
#include "suppedit/pages.h"
#include "suppedit/reports.h"
#include "taxdata/schedule_names.h"

namespace suppedit {
namespace {

using entry::ActionCode;
using entry::Verdict;

constexpr std::string_view kKeys = "<Esc>Exit   <F1>Report    ALT+(F)orm (C)alc";

void show_holding_period(std::string_view finding, std::string_view advice) {
    toolkit::show_alert(
        {.area = {15, 4, 50, 4},
         .lines = {{{2, 2}, finding}, {{2, 3}, advice}, {{6, 4}, "              < PRESS ANY KEY >"}}});
}

// Holds nothing but the reference to the editor, so a fresh one for each showing of a page loses
// nothing.
class EditorRules final : public entry::PageRules {
public:
    explicit EditorRules(Editor& editor) : editor_(editor) {}

    entry::Ruling check_entry(const entry::FieldDef& field, toolkit::Key /*key*/) override {
        // A conflict found in two forms shows the same box but gets a different verdict: the plain
        // code refuses the entry, the standing one only notes it. The holding period messages are
        // advice, so they too are merely noted.
        switch (check_schedule_field(editor_, field.value)) {
            case CheckCode::held_long_term:
                show_holding_period("Dates entered indicate long term holding period.",
                                    "   Enter long term gains & losses in Part II.");
                return {Verdict::noted};
            case CheckCode::held_short_term:
                show_holding_period("Dates entered indicate short term holding period.",
                                    "   Enter short term gains & losses in Part I.");
                return {Verdict::noted};
            case CheckCode::yes_and_no: entry::show_yes_and_no(); return {Verdict::refused};
            case CheckCode::yes_and_no_standing: entry::show_yes_and_no(); return {Verdict::noted};
            case CheckCode::two_methods_standing: entry::show_two_methods(); return {Verdict::noted};
            case CheckCode::invalid_ssn:
                entry::show_invalid_ssn(entry::edit_attribute(field));
                return {Verdict::refused};
            case CheckCode::two_methods: entry::show_two_methods(); return {Verdict::refused};
            case CheckCode::invalid_date: return {Verdict::edit_again};
            // A code without a case of its own is accepted without a word, and because of this
            // default the build does not point it out.
            default: return {Verdict::accepted};
        }
    }

    // The warnings returned here are compared with those noted when the schedule opened.
    taxdata::Warnings bring_up_to_date() override { return compute_schedules(editor_); }
    void tell_brought_about(const taxdata::Warnings& warnings) override {
        editor_.warnings.tell_brought_about(warnings);
    }

private:
    Editor& editor_;
};

ActionCode edit_schedule_page(Editor& editor, const entry::Page& page, std::string_view form_name,
                              entry::Cursor& cursor) {
    EditorRules rules(editor);
    return entry::run_form_page(page, {kKeys, form_name, editor.form.file_name}, rules, cursor);
}

void run_schedule(Editor& editor, taxdata::WarnedForm schedule, std::string_view form_name,
                  const entry::Pages& pages, void (*report)(Editor&)) {
    // filer has told of what stands as the schedule opens; only what the entries here bring about is new.
    editor.warnings.note_standing(compute_schedules(editor));
    // The cursor outlives each round, so the calculator, the report and an action not handled here
    // all come back to the same place.
    for (entry::Cursor cursor;;) {
        const ActionCode action = edit_schedule_page(editor, pages[cursor.page_no], form_name, cursor);
        if (action == ActionCode::escape) break;

        // A step of 0 means that the action turns no page, and the other actions are then tried.
        if (const int step = entry::page_step(action)) {
            cursor = entry::turn_page(cursor, step, pages.size(), entry::PAGE_START_LAST);
        } else if (action == ActionCode::calculator) {
            entry::calculator(editor.machine, editor.calc_result);
        } else if (action == ActionCode::report) {
            report(editor);
        }
    }
    // Only the schedule's own warnings: those of Form 1040 are filer's to tell, over the page that it comes
    // back to, so that leaving tells each once.
    editor.warnings.tell_standing_of(compute_schedules(editor), schedule);
}

}  // namespace

void schedule_d_screen(Editor& editor) {
    // filer hands over a schedule whose copy of the name is level with Form 1040; a new one has none yet.
    taxdata::fill_empty_names(editor.schedule_d, taxdata::names_of(editor.form));
    run_schedule(editor, taxdata::WarnedForm::schedule_d, "SCH-D", schedule_d_pages(editor.schedule_d),
                 show_schedule_d_report);
}

void schedule_e_screen(Editor& editor) {
    taxdata::fill_empty_names(editor.schedule_e, taxdata::names_of(editor.form));
    // The pages refer to the editor's own schedule, so what is entered on them is what the report
    // and the computation read.
    run_schedule(editor, taxdata::WarnedForm::schedule_e, "SCH-E", schedule_e_pages(editor.schedule_e),
                 show_schedule_e_report);
}

}  // namespace suppedit
