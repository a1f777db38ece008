#include "taxdata/schedule_names.h"

#include <gmock/gmock.h>

namespace taxdata {
namespace {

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

}  // namespace
}  // namespace taxdata
