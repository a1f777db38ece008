#include "suppedit/field_checks.h"

#include <optional>

#include "toolkit/text/date.h"
#include "toolkit/text/field_text.h"

namespace suppedit {
namespace {

using taxdata::PropertyLines;
using taxdata::ScheduleDRecord;
using taxdata::ScheduleERecord;
using toolkit::HoldingPeriod;
using toolkit::is_checked;
using toolkit::SlotRef;

// Only the first rows of each kind are looked at.
constexpr std::size_t kSalesWithDatesChecked = 7;
constexpr std::size_t kPartnershipsChecked = 3;

CheckCode check_date_sold(const ScheduleDRecord& schedule, SlotRef field) {
    for (std::size_t row = 0; row < schedule.sales.size(); ++row) {
        const taxdata::Sale& sale = schedule.sales[row];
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

// Whatever the field: a contradiction on Schedule E is pointed out until it is put right. It refuses the
// entry that brought it about; one left so in a schedule saved long ago is pointed out at the other
// entries, which stand, for they cannot put it right.
class Contradictions {
public:
    explicit Contradictions(SlotRef field) : field_(field) {}

    template <typename... Slots>
    void look_at(bool found, CheckCode refusal, const Slots&... slots) {
        if (!found || first_) return;
        if (field_.is_one_of(slots...)) {
            first_ = refusal;
        } else if (!standing_) {
            standing_ = refusal == CheckCode::yes_and_no ? CheckCode::yes_and_no_standing
                                                         : CheckCode::two_methods_standing;
        }
    }

    [[nodiscard]] CheckCode verdict() const {
        return first_.value_or(standing_.value_or(CheckCode::accepted));
    }

private:
    SlotRef field_;
    std::optional<CheckCode> first_;     // about the entry
    std::optional<CheckCode> standing_;  // about others
};

CheckCode find_contradiction(const ScheduleERecord& schedule, SlotRef field) {
    Contradictions found(field);
    for (std::size_t i = 0; i < taxdata::kProperties; ++i) {
        const toolkit::CheckBox& yes = schedule.personal_use_yes[i];
        const toolkit::CheckBox& no = schedule.personal_use_no[i];
        found.look_at(is_checked(yes) && is_checked(no), CheckCode::yes_and_no, yes, no);
    }
    for (const taxdata::Partnership& partnership :
         std::span(schedule.partnerships).first(kPartnershipsChecked)) {
        found.look_at(is_checked(partnership.all_at_risk) && is_checked(partnership.some_not_at_risk),
                      CheckCode::two_methods, partnership.all_at_risk, partnership.some_not_at_risk);
    }
    const auto& rents = schedule.property_amounts.line(PropertyLines::kRents);
    const auto& royalties = schedule.property_amounts.line(PropertyLines::kRoyalties);
    for (std::size_t i = 0; i < taxdata::kProperties; ++i) {
        found.look_at(toolkit::read_amount(rents[i]) > 0 && toolkit::read_amount(royalties[i]) > 0,
                      CheckCode::two_methods, rents[i], royalties[i]);
    }
    return found.verdict();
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
