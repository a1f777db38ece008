#include "taxdata/schedule_names.h"

#include <initializer_list>

#include "toolkit/text/field_text.h"

namespace taxdata {
namespace {

using toolkit::SlotRef;

// What a field holds, or nothing when it is empty. Earlier runs left a lone blank in some.
std::string_view entered(std::string_view text) {
    const bool blank = toolkit::is_unfilled(text) || text.find_first_not_of(' ') == std::string_view::npos;
    return blank ? std::string_view() : text;
}

// One field of a schedule and the part of Form 1040's name or number that it copies.
struct Copy {
    SlotRef field;
    std::string_view copied;  // what it held when last copied
    std::string_view now;
};

// The fields of one name or number, such as the first and last name of Schedule C, go together: they
// follow Form 1040 while all of them hold its copy, or all are empty.
void follow(std::initializer_list<Copy> parts, bool in_use) {
    bool empty = true;
    bool copies = true;
    bool copied_any = false;
    for (const Copy& part : parts) {
        const std::string_view held = entered(part.field);
        empty = empty && held.empty();
        copies = copies && held == part.copied;
        copied_any = copied_any || !part.copied.empty();
    }
    if (!(copies && copied_any) && !(empty && in_use)) return;
    for (const Copy& part : parts) {
        if (entered(part.field) != part.now) part.field.set(part.now);
    }
}

void follow_name_and_ssn(SlotRef name, SlotRef ssn, const TaxpayerNames& copied, const TaxpayerNames& now,
                         bool in_use) {
    const std::string copied_name = copied.full_name();
    const std::string name_now = now.full_name();
    follow({{name, copied_name, name_now}}, in_use);
    follow({{ssn, copied.ssn, now.ssn}}, in_use);
}

}  // namespace

TaxpayerNames names_of(const Form1040Record& form) {
    return {.first_name = std::string(entered(form.first_name)),
            .last_name = std::string(entered(form.last_name)),
            .ssn = std::string(entered(form.ssn))};
}

void follow_form_1040(ScheduleDRecord& schedule, const TaxpayerNames& copied, const TaxpayerNames& now) {
    follow_name_and_ssn(schedule.name, schedule.ssn, copied, now, true);
}

void follow_form_1040(ScheduleERecord& schedule, const TaxpayerNames& copied, const TaxpayerNames& now) {
    follow_name_and_ssn(schedule.name, schedule.ssn, copied, now, true);
}

void follow_form_1040(TaxReturn& tax_return) {
    Form1040Record& form = tax_return.form;
    const TaxpayerNames& copied = tax_return.copied_names;
    const TaxpayerNames now = names_of(form);

    ScheduleCRecord& schedule_c = tax_return.schedule_c;
    follow({{schedule_c.owner_first_name, copied.first_name, now.first_name},
            {schedule_c.owner_last_name, copied.last_name, now.last_name}},
           tax_return.schedule_c_present);
    follow({{schedule_c.owner_ssn, copied.ssn, now.ssn}}, tax_return.schedule_c_present);
    follow_name_and_ssn(tax_return.schedule_se.name, tax_return.schedule_se.ssn, copied, now,
                        tax_return.schedule_se_present);
    follow_name_and_ssn(form.eic_name, form.eic_ssn, copied, now, tax_return.schedule_eic_present);
    tax_return.copied_names = now;
}

}  // namespace taxdata
