#include "taxdata/schedule_names.h"

#include <gmock/gmock.h>

#include "support/fake_disk.h"
#include "taxdata/return_file.h"

namespace taxdata {
namespace {

using testing_support::FakeDisk;
using toolkit::WriteResult;

// Tom Garcia's return after Form 1040's name and number have changed from those that the schedules copied.
TaxReturn renamed_return(bool in_use) {
    TaxReturn tax_return{
        .schedule_c_present = in_use, .schedule_se_present = in_use, .schedule_eic_present = in_use};
    const TaxpayerNames tom = {.first_name = "Tom", .last_name = "Garcia", .ssn = "234-56-7890"};
    tax_return.given_names = {.schedule_c = tom, .schedule_se = tom, .schedule_eic = tom};
    tax_return.form.first_name.set("Thomas");
    tax_return.form.last_name.set("Garcia");
    tax_return.form.ssn.set("234-56-7899");
    return tax_return;
}

TEST(ScheduleNames, ACopyOrAnEmptyFieldFollowsForm1040AndWhatWasTypedStays) {
    const struct {
        const char* held_name;
        const char* held_ssn;
        bool in_use;
        const char* name;
        const char* ssn;
    } cases[] = {
        {"Tom Garcia", "234-56-7890", true, "Thomas Garcia", "234-56-7899"},
        {"Tom Garcia", "234-56-7890", false, "Thomas Garcia", "234-56-7899"},  // as a loaded return left it
        {"", "", true, "Thomas Garcia", "234-56-7899"},
        {"_____", "___________", true, "Thomas Garcia", "234-56-7899"},
        {" ", "234-56-7890", true, "Thomas Garcia", "234-56-7899"},  // an earlier run's name of no name
        {"", "", false, "", ""},
        {"Rita Garcia", "345-67-8901", true, "Rita Garcia", "345-67-8901"},
        {"Rita Garcia", "234-56-7890", true, "Rita Garcia", "234-56-7899"},
    };
    for (const auto& [held_name, held_ssn, in_use, name, ssn] : cases) {
        TaxReturn tax_return = renamed_return(in_use);
        tax_return.schedule_se.name.set(held_name);
        tax_return.schedule_se.ssn.set(held_ssn);
        tax_return.form.eic_name.set(held_name);
        tax_return.form.eic_ssn.set(held_ssn);
        follow_form_1040(tax_return);
        const std::string shown = std::string(held_name) + " " + held_ssn;
        EXPECT_EQ(tax_return.schedule_se.name.text(), name) << shown;
        EXPECT_EQ(tax_return.schedule_se.ssn.text(), ssn) << shown;
        EXPECT_EQ(tax_return.form.eic_name.text(), name) << shown;
        EXPECT_EQ(tax_return.form.eic_ssn.text(), ssn) << shown;
        // What the schedule remembers is Form 1040's name now, unless it holds a typed one.
        const GivenNames& given = tax_return.given_names;
        EXPECT_EQ(given.schedule_se.full_name(),
                  held_name == std::string("Rita Garcia") ? "Tom Garcia" : "Thomas Garcia");
        EXPECT_EQ(given.schedule_eic.ssn,
                  held_ssn == std::string("345-67-8901") ? "234-56-7890" : "234-56-7899");
    }
}

TEST(ScheduleNames, TheFirstAndLastNameOfScheduleCFollowTogether) {
    const struct {
        const char* first;
        const char* last;
        const char* first_after;
        const char* last_after;
    } cases[] = {
        {"Tom", "Garcia", "Thomas", "Garcia"},
        {"", "_________", "Thomas", "Garcia"},
        {"Rita", "Garcia", "Rita", "Garcia"},
        {"Tom", "", "Tom", ""},
    };
    for (const auto& [first, last, first_after, last_after] : cases) {
        TaxReturn tax_return = renamed_return(true);
        tax_return.schedule_c.owner_first_name.set(first);
        tax_return.schedule_c.owner_last_name.set(last);
        follow_form_1040(tax_return);
        EXPECT_EQ(tax_return.schedule_c.owner_first_name.text(), first_after) << first << " " << last;
        EXPECT_EQ(tax_return.schedule_c.owner_last_name.text(), last_after) << first << " " << last;
    }
}

TEST(ScheduleNames, ACopyFollowsANameTakenOffForm1040AndAnEmptyOneTakesNone) {
    TaxReturn tax_return = renamed_return(true);
    tax_return.schedule_se.name.set("Tom Garcia");
    tax_return.form.eic_name.set("____");
    tax_return.form.first_name.set("____");
    tax_return.form.last_name.clear();
    follow_form_1040(tax_return);
    EXPECT_EQ(tax_return.schedule_se.name.text(), "");
    EXPECT_EQ(tax_return.form.eic_name.text(), "____");
    EXPECT_EQ(names_of(tax_return.form).full_name(), "");

    tax_return.form.last_name.set("Garcia");
    follow_form_1040(tax_return);
    EXPECT_EQ(tax_return.schedule_se.name.text(), "Garcia");
}

// Rita Garcia's name, typed on one schedule, stays when Form 1040 takes her name and then Tom's again,
// while the copies of Tom's name on the others go with Form 1040 both ways.
TEST(ScheduleNames, EachScheduleRemembersWhatItWasGivenSoThatATypedNameStaysThroughAnyChange) {
    enum Schedule { schedule_c, schedule_se, schedule_eic };
    const auto name_on = [](TaxReturn& tax_return, Schedule schedule) {
        if (schedule == schedule_c) {
            return std::string(tax_return.schedule_c.owner_first_name) + " " +
                   std::string(tax_return.schedule_c.owner_last_name) + " " +
                   std::string(tax_return.schedule_c.owner_ssn);
        }
        if (schedule == schedule_se)
            return std::string(tax_return.schedule_se.name) + " " + std::string(tax_return.schedule_se.ssn);
        return std::string(tax_return.form.eic_name) + " " + std::string(tax_return.form.eic_ssn);
    };
    const auto rename = [](TaxReturn& tax_return, const char* first, const char* ssn) {
        tax_return.form.first_name.set(first);
        tax_return.form.ssn.set(ssn);
        follow_form_1040(tax_return);
    };

    for (const Schedule typed : {schedule_c, schedule_se, schedule_eic}) {
        TaxReturn tax_return{
            .schedule_c_present = true, .schedule_se_present = true, .schedule_eic_present = true};
        rename(tax_return, "Tom", "234-56-7890");
        tax_return.form.last_name.set("Garcia");
        follow_form_1040(tax_return);
        if (typed == schedule_c) {
            tax_return.schedule_c.owner_first_name.set("Rita");
            tax_return.schedule_c.owner_ssn.set("345-67-8901");
        } else if (typed == schedule_se) {
            tax_return.schedule_se.name.set("Rita Garcia");
            tax_return.schedule_se.ssn.set("345-67-8901");
        } else {
            tax_return.form.eic_name.set("Rita Garcia");
            tax_return.form.eic_ssn.set("345-67-8901");
        }

        rename(tax_return, "Rita", "345-67-8901");
        for (const Schedule schedule : {schedule_c, schedule_se, schedule_eic})
            EXPECT_EQ(name_on(tax_return, schedule), "Rita Garcia 345-67-8901") << typed << schedule;
        rename(tax_return, "Tom", "234-56-7890");
        for (const Schedule schedule : {schedule_c, schedule_se, schedule_eic}) {
            EXPECT_EQ(name_on(tax_return, schedule),
                      schedule == typed ? "Rita Garcia 345-67-8901" : "Tom Garcia 234-56-7890")
                << typed << schedule;
        }
    }
}

TEST(ScheduleNames, FillingEmptyNamesLeavesAnyNameThatIsThere) {
    const TaxpayerNames tom = {.first_name = "Tom", .last_name = "Garcia", .ssn = "234-56-7890"};
    ScheduleDRecord schedule_d;
    schedule_d.ssn.set("___________");
    fill_empty_names(schedule_d, tom);
    EXPECT_EQ(schedule_d.name.text(), "Tom Garcia");
    EXPECT_EQ(schedule_d.ssn.text(), "234-56-7890");

    ScheduleERecord schedule_e;
    schedule_e.name.set("Rita Garcia");
    fill_empty_names(schedule_e, tom);
    EXPECT_EQ(schedule_e.name.text(), "Rita Garcia");
    EXPECT_EQ(schedule_e.ssn.text(), "234-56-7890");
}

enum class Schedule { c, d, e, se, eic };

// Tom Garcia's return with Schedules C, D, E, SE and EIC, saved once, so that each holds the copy of his name
// and number. Schedules D and E lie in their files, where suppedit would change them.
struct Garcias {
    FakeDisk disk;
    TaxReturn tax_return{
        .schedule_c_present = true, .schedule_se_present = true, .schedule_eic_present = true};

    Garcias() {
        disk.files["schd.x"] = bytes_of(ScheduleDRecord{});
        disk.files["sche.x"] = bytes_of(ScheduleERecord{});
        rename("Tom", "234-56-7890");
        EXPECT_EQ(save("TOM.R93"), WriteResult::written);
    }

    void rename(const char* first_name, const char* ssn) {
        tax_return.form.first_name.set(first_name);
        tax_return.form.last_name.set("Garcia");
        tax_return.form.ssn.set(ssn);
    }

    [[nodiscard]] WriteResult save(std::string_view name) { return save_return_file(disk, tax_return, name); }

    // Loads the file in place of the open return, as the Load dialog does after New.
    void load(std::string_view name) {
        tax_return = {};
        EXPECT_EQ(load_return_file(disk, tax_return, name), WriteResult::written) << name;
    }

    // Rita's name, or her number, typed over the copy on one schedule; on Schedule C only her first name.
    void type(Schedule schedule, bool name, bool ssn) {
        const auto type_on = [&](toolkit::SlotRef name_field, toolkit::SlotRef ssn_field) {
            if (name) name_field.set(schedule == Schedule::c ? "Rita" : "Rita Garcia");
            if (ssn) ssn_field.set("345-67-8901");
        };
        if (schedule == Schedule::d) {
            ScheduleDRecord record = record_at<ScheduleDRecord>(disk.files["schd.x"]).value();
            type_on(record.name, record.ssn);
            disk.files["schd.x"] = bytes_of(record);
        } else if (schedule == Schedule::e) {
            ScheduleERecord record = record_at<ScheduleERecord>(disk.files["sche.x"]).value();
            type_on(record.name, record.ssn);
            disk.files["sche.x"] = bytes_of(record);
        } else if (schedule == Schedule::c) {
            type_on(tax_return.schedule_c.owner_first_name, tax_return.schedule_c.owner_ssn);
        } else if (schedule == Schedule::se) {
            type_on(tax_return.schedule_se.name, tax_return.schedule_se.ssn);
        } else {
            type_on(tax_return.form.eic_name, tax_return.form.eic_ssn);
        }
    }

    // The name and number of Schedules C, D, E, SE and EIC in a saved file.
    [[nodiscard]] std::vector<std::string> names_in(std::string_view file_name) {
        const ReturnFile file = read_return_file(disk, file_name).value();
        const auto shown = [](std::string_view name, std::string_view ssn) {
            return std::string(name).append(" ").append(ssn);
        };
        const ScheduleCRecord& c = file.schedule_c.value();
        return {shown(std::string(c.owner_first_name).append(" ").append(c.owner_last_name), c.owner_ssn),
                shown(file.schedule_d.value().name, file.schedule_d->ssn),
                shown(file.schedule_e.value().name, file.schedule_e->ssn),
                shown(file.schedule_se.value().name, file.schedule_se->ssn),
                shown(file.form.eic_name, file.form.eic_ssn)};
    }

    // The slot of the saved Form 1040 that holds the marks.
    [[nodiscard]] std::string marks_in(std::string_view file_name) {
        return disk.files[std::string(file_name)].substr(453, 11);
    }
};

// On each schedule in turn, Rita's name, her number or both typed over the copy of Tom's. Form 1040 then
// becomes Thomas before the save, so that the typed schedule was given another name than the others, and
// Tomas after the load. Only what was typed stays, and every copy follows. The file marks each name and
// number, typed or a copy, in the order C, D, E, SE, EIC.
TEST(TypedNames, WhatWasTypedOnAnyScheduleStaysThroughASaveAndALoadAndEveryCopyFollows) {
    using enum Schedule;
    const struct {
        Schedule schedule;
        bool name;
        bool ssn;
        const char* marks;
    } cases[] = {
        // clang-format off
        {c,   false, false, "GGGGGGGGGG"},
        {c,   true,  false, "TGGGGGGGGG"},
        {c,   false, true,  "GTGGGGGGGG"},
        {c,   true,  true,  "TTGGGGGGGG"},
        {d,   true,  false, "GGTGGGGGGG"},
        {d,   false, true,  "GGGTGGGGGG"},
        {d,   true,  true,  "GGTTGGGGGG"},
        {e,   true,  false, "GGGGTGGGGG"},
        {e,   false, true,  "GGGGGTGGGG"},
        {e,   true,  true,  "GGGGTTGGGG"},
        {se,  true,  false, "GGGGGGTGGG"},
        {se,  false, true,  "GGGGGGGTGG"},
        {se,  true,  true,  "GGGGGGTTGG"},
        {eic, true,  false, "GGGGGGGGTG"},
        {eic, false, true,  "GGGGGGGGGT"},
        {eic, true,  true,  "GGGGGGGGTT"},
        // clang-format on
    };
    for (const auto& [schedule, name, ssn, marks] : cases) {
        const std::string shown_case = std::to_string(static_cast<int>(schedule)) + " " + marks;
        Garcias garcias;
        garcias.type(schedule, name, ssn);
        garcias.rename("Thomas", "234-56-7891");
        ASSERT_EQ(garcias.save("A.R93"), WriteResult::written) << shown_case;
        EXPECT_EQ(garcias.marks_in("A.R93"), std::string(marks) + '\0') << shown_case;

        garcias.load("A.R93");
        garcias.rename("Tomas", "234-56-7899");
        ASSERT_EQ(garcias.save("B.R93"), WriteResult::written) << shown_case;
        std::vector<std::string> expected(5, "Tomas Garcia 234-56-7899");
        expected[static_cast<std::size_t>(schedule)] =
            std::string(name ? "Rita Garcia " : "Tomas Garcia ") + (ssn ? "345-67-8901" : "234-56-7899");
        EXPECT_EQ(garcias.names_in("B.R93"), expected) << shown_case;
    }
}

// A file whose slot holds anything but ten marks and the slot's end loads as one saved before there were
// marks: each schedule that holds Form 1040's name and number is its copy, and follows it.
TEST(TypedNames, ASlotOfAnyOtherMarksLoadsAsAFileWithoutMarks) {
    using namespace std::string_literals;
    const struct {
        std::string slot;
        const char* schedule_e;
    } cases[] = {
        // clang-format off
        {"TTTTTTTT\0\0\0"s,         "Thomas Garcia"},
        {"TG\0\0\0\0\0\0\0\0\0"s, "Thomas Garcia"},
        {"tgtgtgtgtg\0"s,           "Thomas Garcia"},
        {"GGGGTGGGGGG"s,            "Thomas Garcia"},  // no end
        {"GGGGTGGGGG\0"s,           "Tom Garcia"},     // ten marks: Schedule E's name was typed
        // clang-format on
    };
    for (const auto& [slot, schedule_e] : cases) {
        Garcias garcias;
        garcias.disk.files["TOM.R93"].replace(453, slot.size(), slot);
        garcias.load("TOM.R93");
        garcias.rename("Thomas", "234-56-7899");
        ASSERT_EQ(garcias.save("B.R93"), WriteResult::written) << slot;
        std::vector<std::string> expected(5, "Thomas Garcia 234-56-7899");
        expected[2] = std::string(schedule_e) + " 234-56-7899";
        EXPECT_EQ(garcias.names_in("B.R93"), expected) << slot;
    }
}

// A disk that refuses to write Schedule D's file stops a save only when the file must take a new name.
TEST(TypedNames, AScheduleFileIsRewrittenOnlyWhereItsNamesChange) {
    Garcias garcias;
    garcias.disk.should_fail = [](FakeDisk::Operation operation, std::string_view name) {
        return operation != FakeDisk::Operation::read && name.starts_with("schd.x");
    };
    EXPECT_EQ(garcias.save("A.R93"), WriteResult::written);
    garcias.rename("Thomas", "234-56-7890");
    EXPECT_EQ(garcias.save("A.R93"), WriteResult::disk_error);
}

}  // namespace
}  // namespace taxdata
