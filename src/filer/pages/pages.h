// filer's 34 pages. The tables point into the records that they are given, which must outlive them.
#pragma once

#include "entry/field_def.h"
#include "taxdata/records.h"

namespace filer {

// An X in one of these keeps an entry from opening that worksheet again. They last until filer ends.
struct WorksheetMarks {
    toolkit::CheckBox dependent_worksheet_mark;
    toolkit::CheckBox social_security_worksheet_mark;
    toolkit::CheckBox health_insurance_worksheet_mark;
};

// The deductions heading is a field only so that Alt+F can be pressed on it; nothing reads what it holds.
entry::Pages form_1040_pages(taxdata::Form1040Record& form, toolkit::CheckBox& deductions_heading);

entry::Pages schedule_a_pages(taxdata::Form1040Record& form);
entry::Pages schedule_b_pages(taxdata::Form1040Record& form);
entry::Pages schedule_c_pages(taxdata::ScheduleCRecord& schedule);
entry::Pages schedule_se_pages(taxdata::ScheduleSERecord& schedule);
entry::Pages schedule_eic_pages(taxdata::Form1040Record& form);

entry::Page dependent_deduction_page(taxdata::Form1040Record& form, WorksheetMarks& marks);
entry::Page social_security_page(taxdata::Form1040Record& form, WorksheetMarks& marks);
entry::Page health_insurance_page(taxdata::Form1040Record& form, WorksheetMarks& marks);
entry::Page ira_compensation_page(taxdata::Form1040Record& form);
entry::Page ira_limits_page(taxdata::Form1040Record& form);

}  // namespace filer
