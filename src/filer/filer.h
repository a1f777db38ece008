// All that filer remembers while it runs.
#pragma once

#include <optional>
#include <string>

#include "entry/boxes.h"
#include "entry/form_engine.h"
#include "filer/pages/pages.h"
#include "platform/machine.h"
#include "taxdata/compute.h"
#include "taxdata/schedule_files.h"

namespace filer {

inline constexpr std::string_view kNewReturnName = "     NEW.R93";
inline constexpr std::string_view kForm1040Name = "1040";

struct Filer {
    explicit Filer(platform::Machine& host) : machine(host) { name_return(kNewReturnName); }
    Filer(const Filer&) = delete;  // the pages point into this one
    Filer& operator=(const Filer&) = delete;

    taxdata::Form1040Record& form() { return tax_return.form; }
    // Brings every figure level with the entries, and tells nothing: `warnings` tells when the time comes.
    [[nodiscard]] taxdata::Warnings recalculate() { return taxdata::recalculate_return(tax_return); }
    void name_return(std::string_view file_name) { form().file_name.set(file_name); }

    // Every step that uses schd.x and sche.x begins with this, before it asks anything, and does nothing
    // while it is false: a step that failed left them owing the open return's Schedules D and E, the disk
    // still refuses them, and the user has been told so. New needs none: its first step, emptying the
    // return, puts them back first.
    [[nodiscard]] bool schedule_files_put_back() {
        return entry::written_or_reported(taxdata::put_back_schedule_files(machine.disk, tax_return));
    }

    // The record that goes to another program says where the user was.
    void note_place_in_form() {
        form().handoff_page.set(std::to_string(cursor.page_no));
        form().handoff_field.set(std::to_string(cursor.field_no));
    }

    platform::Machine& machine;
    taxdata::TaxReturn tax_return;
    WorksheetMarks marks;
    toolkit::CheckBox deductions_heading;
    std::string calc_result;  // what Alt+P pastes
    entry::WarningLog warnings;

    const entry::Pages pages = form_1040_pages(tax_return.form, deductions_heading);
    entry::Cursor cursor;                        // on Form 1040, also while another screen is open
    std::string_view form_name = kForm1040Name;  // after "FORM:" on the status line
    bool schedule_a_open = false;                // Alt+H and the line help are then Schedule A's
};

}  // namespace filer
