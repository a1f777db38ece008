/*
 * Builds the screens of Form 1040, its schedules and its worksheets from default-constructed
 * records, then checks the layout of their fields. No keys are typed and nothing is drawn: the
 * checks read the field definitions alone, page by page.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "filer/pages/pages.h"
#include "suppedit/pages.h"

namespace filer {
namespace {

TEST(Pages, EveryEntryFitsItsSlotAndTheScreen) {
    taxdata::TaxReturn r;
    taxdata::ScheduleDRecord d;
    taxdata::ScheduleERecord e;
    WorksheetMarks marks;
    toolkit::CheckBox heading;
    const entry::Pages screens[] = {
        form_1040_pages(r.form, heading),
        schedule_a_pages(r.form),
        schedule_b_pages(r.form),
        schedule_c_pages(r.schedule_c),
        schedule_se_pages(r.schedule_se),
        schedule_eic_pages(r.form),
        {dependent_deduction_page(r.form, marks), social_security_page(r.form, marks),
         health_insurance_page(r.form, marks), ira_compensation_page(r.form), ira_limits_page(r.form)},
        suppedit::schedule_d_pages(d),
        suppedit::schedule_e_pages(e),
    };

    int page_count = 0;
    for (const entry::Pages& pages : screens) {
        for (const entry::Page& page : pages) {
            ++page_count;
            EXPECT_TRUE(std::ranges::any_of(page, &entry::FieldDef::is_stop));
            for (const entry::FieldDef& field : page) {
                // A value ends at its column plus its width less one: 10 wide at column 71 ends at
                // 80, the last column that passes, while at column 72 it fails.
                const int last_col =
                    field.width == 0 ? field.value_col() - 2 : field.value_col() + field.width - 1;
                EXPECT_LE(field.width, field.value.capacity()) << field.label;
                EXPECT_LE(last_col, 80) << field.label;
                EXPECT_LE(field.row, 24) << field.label;
            }
        }
    }
    // Without the exact total, a screen that came back with no pages would skip the checks above
    // and still pass.
    EXPECT_EQ(page_count, 34 + 14);
}

}  // namespace
}  // namespace filer
