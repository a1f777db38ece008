/*
 * Runs one page of a form and supplies the form engine with filer's own behaviour. When an entry
 * is left, its rule code brings up a box and becomes a verdict, perhaps with a worksheet to open;
 * special keys become actions for the caller. The rules work directly on the open return, so what
 * they set is there for the next recalculation.
 */
#include "filer/page_runner.h"

#include "filer/entry_rules.h"
#include "filer/line_keys.h"
#include "filer/rule_boxes.h"

namespace filer {
namespace {

using entry::ActionCode;
using entry::FieldDef;
using entry::Ruling;
using entry::Verdict;
using toolkit::Key;

// Going back up past a line, or leaving the page, is no reason to open its worksheet.
Ruling worksheet_ruling(ActionCode worksheet, Key key) {
    // The entry stands all the same; only the worksheet is left out of the ruling.
    if (key == Key::up || key == Key::escape) return {Verdict::noted};
    return {Verdict::noted, worksheet};
}

// Line 12 is also the way into Schedule C, so there these keys keep their meaning.
bool opens_something_else(Key key) {
    return key == Key::alt_f || key == Key::alt_m || key == Key::alt_h || key == Key::alt_c || key == Key::f1;
}

// Made afresh for each run of a page and holding only references, so the filer and the cursor must
// outlive it.
class FilerRules final : public entry::PageRules {
public:
    // `shown` is the page on the screen, which may be a schedule's.
    FilerRules(Filer& filer, const entry::Place& shown) : filer_(filer), shown_(shown) {}

    Ruling check_entry(const FieldDef& field, Key key) override {
        const RuleCode code = check_form_field(filer_, field.value);
        // Alt+F on line 56 opens Schedule EIC, where the notice would send the user.
        if (code == RuleCode::eic_may_apply && key == Key::alt_f) return {Verdict::noted};
        // Called for every code that gets this far, accepted included, and before the verdict, so
        // the user has seen the box by the time the engine acts on it.
        show_rule_box(filer_, code, entry::edit_attribute(field));
        switch (code) {
            case RuleCode::accepted: return {Verdict::accepted};
            case RuleCode::medical_notice:
            case RuleCode::job_expense_notice:
            case RuleCode::eic_may_apply:
            case RuleCode::no_eic_when_separate:
            case RuleCode::yes_and_no_standing:
            case RuleCode::two_methods_standing: return {Verdict::noted};
            case RuleCode::dependent_worksheet: return worksheet_ruling(ActionCode::dependent_worksheet, key);
            case RuleCode::social_security_worksheet:
                return worksheet_ruling(ActionCode::social_security_worksheet, key);
            case RuleCode::health_insurance_worksheet:
                // Without this test, Alt+F on that line would bring up the health insurance
                // worksheet instead of Schedule C.
                if (opens_something_else(key)) return {Verdict::noted};
                return worksheet_ruling(ActionCode::health_insurance_worksheet, key);
            // The codes left over are the refusals. A new notice or worksheet code needs a case
            // above, or its entry will be refused.
            default: return {Verdict::refused};
        }
    }

    std::optional<ActionCode> handle_key(Key key, const FieldDef& field, int field_no) override {
        switch (key) {
            case Key::alt_f: return form_for_line({filer_.cursor.page_no, field_no});
            case Key::alt_h: return help_for_line(field_no);
            case Key::alt_m: return ActionCode::main_menu;
            // Pasting is finished here, so no action goes back, just as for a key that has no
            // meaning of its own.
            case Key::alt_p: paste_into(field); return std::nullopt;
            default: return std::nullopt;
        }
    }

    // The earned income credit follows the wages at once.
    void entry_changed(const FieldDef& field) override {
        // Only the wages entry sets this off, and only while the return has a Schedule EIC;
        // otherwise the credit's wages are left alone.
        taxdata::Form1040Record& form = filer_.form();
        if (field.value.is(form.wages) && filer_.tax_return.schedule_eic_present)
            form.eic_wages.set(form.wages);
    }

    taxdata::Warnings bring_up_to_date() override { return filer_.recalculate(); }
    void tell_brought_about(const taxdata::Warnings& warnings) override {
        filer_.warnings.tell_brought_about(warnings);
    }

private:
    [[nodiscard]] ActionCode help_for_line(int field_no) const {
        // Schedule A's table goes by the schedule's own page, which shown_ holds, because the
        // filer's cursor stays on Form 1040 meanwhile.
        const std::optional<int> topic = filer_.schedule_a_open
                                             ? schedule_a_help_topic({shown_.page_no, field_no})
                                             : form_1040_help_topic({filer_.cursor.page_no, field_no});
        // A line without a topic leads to the general menu, and the stored topic stays as it was.
        if (!topic) return ActionCode::help_menu;
        // Must be stored before the action goes back, since show_line_help opens at whatever topic
        // it finds.
        toolkit::help_settings().topic = *topic;
        return ActionCode::line_help;
    }

    void paste_into(const FieldDef& field) const {
        // Nothing happens on a text entry, on a figure the user may not change, or before the
        // calculator has left a result, so an empty result never replaces an amount.
        if (field.kind == entry::FieldKind::amount && !field.is_read_only() && !filer_.calc_result.empty()) {
            field.value.set(filer_.calc_result);
        }
    }

    Filer& filer_;
    // A reference, not a copy: it follows the cursor as the user moves to another page.
    const entry::Place& shown_;
};

}  // namespace

ActionCode run_page(Filer& filer, const entry::Page& page, std::string_view keys, entry::Cursor& cursor) {
    // The rules and the engine are given the same cursor, so help is looked up for the page the
    // engine is on.
    FilerRules rules(filer, cursor);
    return entry::run_form_page(page, {keys, filer.form_name, filer.form().file_name}, rules, cursor);
}

}  // namespace filer
