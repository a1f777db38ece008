/*
 * Tests the entry just left and answers with a single CheckCode. A social security number is
 * tested first, whichever schedule is active. After that Schedule D looks for the sale that the
 * date belongs to, while Schedule E goes through its pairs of boxes and amounts. The records are
 * only read.
 */
#include "suppedit/field_checks.h"

#include "entry/contradiction.h"
#include "toolkit/text/date.h"
#include "toolkit/text/field_text.h"

namespace suppedit {
namespace {

using taxdata::PropertyLines;
using taxdata::ScheduleDRecord;
using taxdata::ScheduleERecord;
using toolkit::HoldingPeriod;
using toolkit::SlotRef;

// Only the first rows of each kind are looked at.
constexpr std::size_t kSalesWithDatesChecked = 7;
constexpr std::size_t kPartnershipsChecked = 3;

CheckCode check_date_sold(const ScheduleDRecord& schedule, SlotRef field) {
    for (std::size_t row = 0; row < schedule.sales.size(); ++row) {
        const taxdata::Sale& sale = schedule.sales[row];
        // Both terms share one array, short-term sales first, so the remainder is the row within
        // its own part: rows 0 to 6 of each part are tested. An emptied date is accepted.
        if (!field.is(sale.sold) || field.empty() || row % taxdata::kSalesPerTerm >= kSalesWithDatesChecked)
            continue;
        if (!toolkit::is_valid_date_format(sale.sold)) return CheckCode::invalid_date;

        const bool held_long = toolkit::holding_period(sale.acquired, sale.sold) == HoldingPeriod::long_term;
        const bool entered_as_long = row >= taxdata::kSalesPerTerm;
        if (held_long != entered_as_long)
            return held_long ? CheckCode::held_long_term : CheckCode::held_short_term;
    }
    return CheckCode::accepted;
}

// Whatever the field: a contradiction on Schedule E is pointed out until it is put right.
CheckCode find_contradiction(const ScheduleERecord& schedule, SlotRef field) {
    entry::Contradiction yes_and_no;
    for (std::size_t i = 0; i < taxdata::kProperties; ++i)
        yes_and_no.look_at_boxes(field, schedule.personal_use_yes[i], schedule.personal_use_no[i]);
    // One tally serves two rules: both at-risk boxes marked for a partnership, or rents and
    // royalties both above zero for a property, lead to the same codes.
    entry::Contradiction two_methods;
    for (const taxdata::Partnership& partnership :
         std::span(schedule.partnerships).first(kPartnershipsChecked)) {
        two_methods.look_at_boxes(field, partnership.all_at_risk, partnership.some_not_at_risk);
    }
    const auto& rents = schedule.property_amounts.line(PropertyLines::kRents);
    const auto& royalties = schedule.property_amounts.line(PropertyLines::kRoyalties);
    for (std::size_t i = 0; i < taxdata::kProperties; ++i) {
        two_methods.look_at(field,
                            toolkit::read_amount(rents[i]) > 0 && toolkit::read_amount(royalties[i]) > 0,
                            rents[i], royalties[i]);
    }

    // What the entry itself causes goes before what stood already. If a property has both yes and
    // no from earlier and the entry now marks both at-risk boxes, the answer is two_methods, not
    // yes_and_no_standing.
    if (yes_and_no.about_the_entry) return CheckCode::yes_and_no;
    if (two_methods.about_the_entry) return CheckCode::two_methods;
    if (yes_and_no.found) return CheckCode::yes_and_no_standing;
    return two_methods.found ? CheckCode::two_methods_standing : CheckCode::accepted;
}

}  // namespace

CheckCode check_schedule_field(Editor& editor, SlotRef field) {
    if (field.is_one_of(editor.schedule_d.ssn, editor.schedule_e.ssn) && toolkit::is_invalid_ssn(field)) {
        return CheckCode::invalid_ssn;
    }
    if (editor.active_schedule == Schedule::d) return check_date_sold(editor.schedule_d, field);
    return find_contradiction(editor.schedule_e, field);
}

}  // namespace suppedit
