#include "taxdata/schedule_names.h"

#include <gmock/gmock.h>

namespace taxdata {
namespace {

// Tom Garcia's return after Form 1040's name and number have changed from those that the schedules copied.
TaxReturn renamed_return(bool in_use) {
    TaxReturn tax_return{
        .schedule_c_present = in_use, .schedule_se_present = in_use, .schedule_eic_present = in_use};
    tax_return.copied_names = {.first_name = "Tom", .last_name = "Garcia", .ssn = "234-56-7890"};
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
        EXPECT_EQ(tax_return.copied_names, names_of(tax_return.form));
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

}  // namespace
}  // namespace taxdata
