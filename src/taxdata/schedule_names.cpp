#include "taxdata/schedule_names.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>
#include <string>

#include "toolkit/text/field_text.h"

namespace taxdata {
namespace {

using toolkit::SlotRef;

constexpr char kTyped = 'T';
constexpr char kGiven = 'G';

// What a field holds, or nothing when it is empty. Earlier runs left a lone blank in some.
std::string_view entered(std::string_view text) {
    const bool blank = toolkit::is_unfilled(text) || text.find_first_not_of(' ') == std::string_view::npos;
    return blank ? std::string_view() : text;
}

// What one field of a schedule holds, and what it was given last of Form 1040's name or number.
struct Held {
    std::string_view text;
    std::string_view given;
};

// The fields of one name or number, such as the first and last name of Schedule C, go together: they
// follow Form 1040 while all of them hold what they were given, or all are empty. Otherwise the user typed
// them.
bool is_typed(std::span<const Held> parts) {
    bool empty = true;
    bool copies = true;
    for (const Held& part : parts) {
        const std::string_view held = entered(part.text);
        empty = empty && held.empty();
        copies = copies && held == part.given;
    }
    return !empty && !copies;
}

// One field that follows, and the part of Form 1040's name or number that it takes.
struct Copy {
    SlotRef field;
    std::string_view given;
    std::string_view now;
};

// False when the fields hold what the user typed, and stay.
bool follow(std::initializer_list<Copy> parts, bool in_use) {
    std::array<Held, 2> held;
    std::size_t count = 0;
    for (const Copy& part : parts) held.at(count++) = {part.field.text(), part.given};
    if (is_typed(std::span(held).first(count))) return false;

    const bool empty =
        std::ranges::all_of(parts, [](const Copy& part) { return entered(part.field).empty(); });
    if (empty && !in_use) return true;
    for (const Copy& part : parts) {
        if (entered(part.field) != part.now) part.field.set(part.now);
    }
    return true;
}

// A name, in one field or in several that go together, and its number follow Form 1040 each on its own.
// What follows takes Form 1040's as what it was given.
void follow_names(std::initializer_list<Copy> name, SlotRef ssn, TaxpayerNames& given,
                  const TaxpayerNames& now, bool in_use) {
    if (follow(name, in_use)) {
        given.first_name = now.first_name;
        given.last_name = now.last_name;
    }
    if (follow({{ssn, given.ssn, now.ssn}}, in_use)) given.ssn = now.ssn;
}

void follow_name_and_ssn(SlotRef name, SlotRef ssn, TaxpayerNames& given, const TaxpayerNames& now,
                         bool in_use) {
    follow_names({{name, given.full_name(), now.full_name()}}, ssn, given, now, in_use);
}

// The two marks of one schedule: its name, then its number.
std::string marks_of(std::span<const Held> name, const Held& ssn) {
    return {is_typed(name) ? kTyped : kGiven, is_typed(std::span(&ssn, 1)) ? kTyped : kGiven};
}

// The same for a schedule that has one field for the whole name.
std::string marks_of(std::string_view name, std::string_view ssn, const TaxpayerNames& given) {
    const std::string given_name = given.full_name();
    return marks_of(std::array{Held{name, given_name}}, {ssn, given.ssn});
}

// What a save marks the names of: the records of the return, and the files of Schedules D and E.
struct NamedRecords {
    const TaxReturn& tax_return;
    const ScheduleDRecord& schedule_d;
    const ScheduleERecord& schedule_e;
};

// One schedule among the marks: where it keeps what it was given, and the marks of what it holds.
struct MarkedSchedule {
    TaxpayerNames GivenNames::*given;
    std::string (*marks)(const NamedRecords& records, const TaxpayerNames& given);
};

// The schedules in the order of their marks in a saved return.
constexpr std::array kSchedulesMarked = {
    MarkedSchedule{&GivenNames::schedule_c,
                   [](const NamedRecords& records, const TaxpayerNames& given) {
                       const ScheduleCRecord& schedule = records.tax_return.schedule_c;
                       return marks_of(std::array{Held{schedule.owner_first_name, given.first_name},
                                                  Held{schedule.owner_last_name, given.last_name}},
                                       {schedule.owner_ssn, given.ssn});
                   }},
    MarkedSchedule{&GivenNames::schedule_d,
                   [](const NamedRecords& records, const TaxpayerNames& given) {
                       return marks_of(records.schedule_d.name, records.schedule_d.ssn, given);
                   }},
    MarkedSchedule{&GivenNames::schedule_e,
                   [](const NamedRecords& records, const TaxpayerNames& given) {
                       return marks_of(records.schedule_e.name, records.schedule_e.ssn, given);
                   }},
    MarkedSchedule{&GivenNames::schedule_se,
                   [](const NamedRecords& records, const TaxpayerNames& given) {
                       const ScheduleSERecord& schedule = records.tax_return.schedule_se;
                       return marks_of(schedule.name, schedule.ssn, given);
                   }},
    MarkedSchedule{&GivenNames::schedule_eic,
                   [](const NamedRecords& records, const TaxpayerNames& given) {
                       const Form1040Record& form = records.tax_return.form;
                       return marks_of(form.eic_name, form.eic_ssn, given);
                   }},
};
constexpr std::size_t kMarks = 2 * kSchedulesMarked.size();
static_assert(kMarks <= decltype(Form1040Record::reserved1)::kCapacity);

}  // namespace

TaxpayerNames names_of(const Form1040Record& form) {
    return {.first_name = std::string(entered(form.first_name)),
            .last_name = std::string(entered(form.last_name)),
            .ssn = std::string(entered(form.ssn))};
}

void follow_form_1040(ScheduleDRecord& schedule, TaxpayerNames& given, const TaxpayerNames& now) {
    follow_name_and_ssn(schedule.name, schedule.ssn, given, now, true);
}

void follow_form_1040(ScheduleERecord& schedule, TaxpayerNames& given, const TaxpayerNames& now) {
    follow_name_and_ssn(schedule.name, schedule.ssn, given, now, true);
}

void fill_empty_names(ScheduleDRecord& schedule, const TaxpayerNames& now) {
    TaxpayerNames nothing_given;
    follow_form_1040(schedule, nothing_given, now);
}

void fill_empty_names(ScheduleERecord& schedule, const TaxpayerNames& now) {
    TaxpayerNames nothing_given;
    follow_form_1040(schedule, nothing_given, now);
}

void follow_form_1040(TaxReturn& tax_return) {
    Form1040Record& form = tax_return.form;
    GivenNames& given = tax_return.given_names;
    const TaxpayerNames now = names_of(form);

    // Schedule C's first and last name follow together.
    ScheduleCRecord& schedule_c = tax_return.schedule_c;
    follow_names({{schedule_c.owner_first_name, given.schedule_c.first_name, now.first_name},
                  {schedule_c.owner_last_name, given.schedule_c.last_name, now.last_name}},
                 schedule_c.owner_ssn, given.schedule_c, now, tax_return.schedule_c_present);
    follow_name_and_ssn(tax_return.schedule_se.name, tax_return.schedule_se.ssn, given.schedule_se, now,
                        tax_return.schedule_se_present);
    follow_name_and_ssn(form.eic_name, form.eic_ssn, given.schedule_eic, now,
                        tax_return.schedule_eic_present);
}

std::string typed_names_mark(const TaxReturn& tax_return, const ScheduleDRecord& schedule_d,
                             const ScheduleERecord& schedule_e) {
    const NamedRecords records{tax_return, schedule_d, schedule_e};
    std::string marks;
    for (const MarkedSchedule& schedule : kSchedulesMarked)
        marks += schedule.marks(records, tax_return.given_names.*schedule.given);
    return marks;
}

GivenNames given_names_of_loaded(std::string_view marks, const Form1040Record& form) {
    GivenNames given;
    const bool marked = marks.size() == kMarks &&
                        marks.find_first_not_of(std::string{kTyped, kGiven}) == std::string_view::npos;
    for (std::size_t schedule = 0; schedule < kSchedulesMarked.size(); ++schedule) {
        TaxpayerNames& names = given.*kSchedulesMarked[schedule].given;
        names = names_of(form);
        // A typed name is given nothing, so that no name of Form 1040 makes it a copy.
        if (marked && marks[2 * schedule] == kTyped) names.first_name = names.last_name = {};
        if (marked && marks[2 * schedule + 1] == kTyped) names.ssn = {};
    }
    return given;
}

}  // namespace taxdata
