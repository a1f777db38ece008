/*
 * Runs the schedule editor as a user would, with keys and expectations about the screen queued
 * beforehand. Nothing is played until run() writes the hand-off file suppedit.tmp and starts the
 * editor, so the see() lines above a run are checked during it. The code 98 opens Schedule D and
 * 89 Schedule E, kept in schd.x and sche.x. Afterwards the tests read those files and the answer
 * that the editor left in suppedit.tmp. The last test calls the field checks directly, without a
 * screen.
 */
#include "suppedit/suppedit.h"

#include "suppedit/field_checks.h"
#include "support/screen_test.h"
#include "toolkit/toolkit.h"

namespace suppedit {
namespace {

using Operation = testing_support::FakeDisk::Operation;
using toolkit::SlotRef;

struct Suppedit : testing_support::ScreenTest {
    // The last keys go behind all that the test has queued, so they are the ones that leave the
    // schedule. The members ssn and sect179 go into the form and must be set before the call.
    int run(std::string_view code, std::string_view last_keys) {
        taxdata::Form1040Record form;
        form.handoff_code.set(code);
        form.file_name.set("LEE.R93");
        form.first_name.set("Ann");
        form.last_name.set("Lee");
        form.ssn.set(ssn);
        form.schf_sect179.set(sect179);
        // A copy stays in sent, so that a test can tell whether the editor has touched the
        // hand-off file.
        disk.files["suppedit.tmp"] = sent = taxdata::bytes_of(form);
        type(last_keys);
        return run_schedule_editor(machine);
    }

    // To be called after run(), which fills the file; the editor writes its totals into the same
    // record that it was given.
    taxdata::Form1040Record answer() {
        return taxdata::record_at<taxdata::Form1040Record>(disk.files["suppedit.tmp"]).value();
    }

    std::string sent;
    std::string ssn;
    std::string sect179;
};

TEST_F(Suppedit, RentsAndAPartnershipReachLine18) {
    see("Name on 1040 Ann Lee");
    see("FORM: SCH-E  FILE: LEE.R93");
    // Rents of 12000 less expenses of 3000 leave 9000, and the partnership's 700 brings the total
    // to 9700.
    type("<PgDn>12000<Enter*8>3000<PgDn*4><Down>700<F1>");
    see("Actual Cash Expenditures..      3000");
    see("TOTAL NET SCHEDULE E......      9700");
    see("Total Income..............       9700");
    type(" <PgUp>");
    see_cursor_at("  E _____");

    EXPECT_EQ(run("89", "<Esc>"), 121);
    EXPECT_EQ(answer().sche_income.text(), "      9700");
    EXPECT_EQ(disk.files["sche.x"].size(), 2'307);
    // Editing one schedule must not create the file of the other.
    EXPECT_FALSE(disk.exists("schd.x"));
    EXPECT_TRUE(shows("...............SWITCHING"));
}

TEST_F(Suppedit, ANewScheduleTakesTheNameAndNumberOnForm1040) {
    // Neither schedule has a file yet, so both take name and number from the hand-off record. The
    // two runs share one disk, and the lines queued after the first run are for the second.
    ssn = "123-45-6789";
    see("Name as on 1040  Ann Lee");
    see("SSN: 123-45-6789");
    run("98", "<Esc>");
    const auto schedule_d = taxdata::record_at<taxdata::ScheduleDRecord>(disk.files["schd.x"]);
    EXPECT_EQ(schedule_d.value().name.text(), "Ann Lee");
    EXPECT_EQ(schedule_d.value().ssn.text(), "123-45-6789");

    see("Name on 1040 Ann Lee");
    see("SSN  123-45-6789");
    run("89", "<Esc>");
    const auto schedule_e = taxdata::record_at<taxdata::ScheduleERecord>(disk.files["sche.x"]);
    EXPECT_EQ(schedule_e.value().name.text(), "Ann Lee");
    EXPECT_EQ(schedule_e.value().ssn.text(), "123-45-6789");
}

TEST_F(Suppedit, ASaleInTheWrongPartGetsAWarningAndTheCursorGoesOn) {
    // The two dates are a year and a day apart, which is long-term, but the line belongs to the
    // short-term part. The warning does not hold the entry back.
    type("<Down*3>1/15/92<Enter>1/16/93<Enter>");
    see("Dates entered indicate long term holding period.");
    // The four Alt keys do nothing on this page, so 100 and 5100 land in the sales price and the
    // cost, a loss of 5000.
    type(" <Alt+F><Alt+M><Alt+H><Alt+P>100<Enter>5100<Enter><F1>");
    see("NET GAIN OR LOSS..........     -5000");
    run("98", " <Esc>");
    // The whole loss shows in the report, but the form gets no more than 3000 of it.
    EXPECT_EQ(answer().schd_capital_gain.text(), "     -3000");
}

TEST_F(Suppedit, ASaleIsTotalledAsTheCursorLeavesIt) {
    type("<Down*3>1/15/93<Enter>6/1/93<Enter>5000<Enter>3000<Enter>");
    see("1             1/15/93  6/1/93         5000       3000                   2000");
    see("  3  Total col(d)            3        5000");
    // Goes through the pages to check that no total was left waiting for the report to figure it.
    for (int page = 0; page < 6; ++page) {
        see_nothing_left_to_figure("SCH D CAPITAL GAINS");
        type("<PgDn>");
    }
    run("98", "<Esc>");
}

TEST_F(Suppedit, AnAmountThatTheReturnCannotCountToTheDollarIsNotAValidNumber) {
    // 16777216 is 2 to the 24th, up to which a single-precision number holds every whole number.
    // One more is the first that it cannot hold, so it is refused.
    type("<Down*5>16777217<Enter>");
    see("Not a valid number.");
    // The blank closes the message, and ten deletions empty the field, which is ten characters
    // wide.
    type(" <Del*10>16777216<Enter>");
    see("16777216            __________    16777216");
    see_no("Not a valid number.");
    run("98", "<Esc>");
}

TEST_F(Suppedit, RentsAndExpensesAreTotalledAsTheCursorLeavesThem) {
    type("<PgDn>12000<Enter>");
    // The total of line 3 stands beyond the cursor, which has not passed it yet.
    then([&] { EXPECT_THAT(video.line(2), testing::EndsWith(" 3.      12000")); });
    type("<Enter*7>3000<Enter>");
    for (int page = 1; page <= 8; ++page) {
        see_nothing_left_to_figure("SCH E SUPPLEMENTAL REPORT");
        type("<PgDn>");
    }
    type("<PgDn*2>");
    see("  26 Combine amounts on lines 24 and 25.NET INCOME OR LOSS.....26.       9000");
    run("89", "<Esc>");
}

// A refused entry goes back to what the field held; Esc takes an entry as Enter does.
TEST_F(Suppedit, ARefusedRentNeverCountsAndEscRoundsTheOneTyped) {
    // The comma makes the entry invalid. F1 still opens the report after the message, and the
    // report must count the rent as 0.
    type("<PgDn>1,250<F1>");
    see("Not a valid number.");
    type(" ");
    see("Rental & Royalty Income...         0");
    type(" ");
    see("  3  Rents received....... 3.            __________ __________  3.          0");
    // Esc takes the entry on its way out and rounds 100.5 up to 101. The run below therefore needs
    // no keys of its own.
    type("100.5<Esc>");
    EXPECT_EQ(run("89", ""), 121);
    EXPECT_EQ(answer().sche_income.text(), "       101");
}

// Going back would land on the last line of the page, but the refused rent keeps the cursor.
TEST_F(Suppedit, APageThereAndBackComesBackToARefusedRent) {
    type("<PgDn>1,250<PgDn>");
    see("Not a valid number.");
    type(" <PgUp>");
    see_cursor_at("  3  Rents received");
    // The entry goes straight into the refused field; the total of 700 proves that the cursor was
    // there.
    type("700<Esc>");
    EXPECT_EQ(run("89", ""), 121);
    EXPECT_EQ(answer().sche_rents_total.text(), "       700");
}

// Every key comes back to a refused line, on the pages of both schedules: Alt+F, Alt+M and Alt+H mean nothing
// here and leave the entry under the cursor, and the report and the calculator come back to the field that
// they were opened from.
TEST_F(Suppedit, AfterARefusalEveryKeyComesBackToTheRefusedLine) {
    // Schedule D line 1, the sales price, and Schedule E line 3, the rents of property B, once 77 is typed.
    const std::tuple<const char*, const char*, int, const char*> lines[] = {
        {"98", "<Down*5>", 8, "        77 __________ __________"},
        {"89", "<PgDn><Down>", 2, "        77 __________  3.         77"},
    };
    // Each key is paired with what it takes to get back from where it leads: nothing for the three
    // Alt keys, a blank for the report, and Enter and Esc for the calculator.
    const std::pair<const char*, const char*> leaving[] = {
        {"<Alt+F>", ""}, {"<Alt+M>", ""}, {"<Alt+H>", ""}, {"<F1>", " "}, {"<Alt+C>", "<Enter><Esc>"},
    };
    for (const auto& [code, to_the_line, row, landed] : lines) {
        for (const auto& [key, back] : leaving) {
            const std::string keys = std::string(to_the_line) + key;
            // The entry with the comma is refused as the key tries to leave the field, so the
            // message comes before anything that the key opens.
            type(std::string(to_the_line) + "1,250" + key);
            see("Not a valid number.");
            type(std::string(" ") + back);
            then([&, row = row, keys] { EXPECT_EQ(video.cursor().row, row) << keys; });
            // Typing 77 and moving up makes the editor take the entry. The row then shows in which
            // column it landed, not just in which line.
            type("<Del*10>77<Up>");
            then([&, row = row, landed = landed, keys] {
                EXPECT_THAT(video.line(row), testing::HasSubstr(landed)) << keys;
            });
            run(code, "<Esc>");
            disk.files.clear();  // the next run starts from an empty schedule
        }
    }
}

// A mistake is told when an entry brings it about, at the report and on leaving the schedule, and once at
// each.
TEST_F(Suppedit, ANegativeRentIsToldAtTheEntryAtTheReportAndOnLeaving) {
    const std::string negative_entry = "A negative number has been entered";
    // The first alert. Enter on the next line passes on without repeating it, since that key
    // changes nothing.
    type("<PgDn>-5<Enter>");
    see(negative_entry);
    type(" <Enter>");
    see_no(negative_entry);
    type("<F1>");
    see(negative_entry);
    type(" ");
    see("SCH E SUPPLEMENTAL REPORT");
    // The blank closes the report and the two Enters lead to the royalty. Esc takes the -6 as an
    // entry, which is the third alert, and leaving the schedule gives the fourth.
    type(" <Enter*2>-6<Esc>");  // a negative royalty beside it
    see(negative_entry);
    type(" ");
    see(negative_entry);
    then([&] {
        EXPECT_THAT(alerts, testing::ElementsAreArray(std::vector(4, testing::HasSubstr(negative_entry))));
    });
    // The blank answers the alert on leaving; without it the editor would wait for a key.
    EXPECT_EQ(run("89", " "), 121);
    EXPECT_TRUE(shows("...............SWITCHING"));
}

// A mistake of Form 1040 is filer's to tell, over the page that it comes back to.
TEST_F(Suppedit, LeavingAScheduleTellsNoMistakeOfForm1040) {
    // An amount on the form itself and not on a schedule, so neither schedule may speak of it.
    sect179 = "     20000";
    for (const char* code : {"98", "89"}) {
        EXPECT_EQ(run(code, "<Esc>"), 121);
        EXPECT_THAT(alerts, testing::IsEmpty()) << code;
    }
}

// filer has told of a mistake that the schedule brings along, so opening the schedule does not tell it again.
TEST_F(Suppedit, AMistakeThatStandsAsTheScheduleOpensWaitsForTheReport) {
    taxdata::ScheduleERecord schedule;
    // Puts a negative rent for the first property on the disk, as if an earlier session had left
    // it. The text is padded to the ten columns of the field.
    schedule.property_amounts.line(3)[0].set("        -5");
    disk.files["sche.x"] = taxdata::bytes_of(schedule);
    const std::string negative_entry = "A negative number has been entered";
    see("Name on 1040 Ann Lee");
    then([&] { EXPECT_THAT(alerts, testing::IsEmpty()); });
    type("<PgDn>");
    see_no(negative_entry);
    type("<F1>");
    see(negative_entry);
    type(" ");
    see("SCH E SUPPLEMENTAL REPORT");
    type(" <Esc>");
    see(negative_entry);  // on leaving the schedule that holds it
    then([&] {
        // One alert for the report and one for leaving; opening the schedule and turning the page
        // added none.
        EXPECT_THAT(alerts, testing::ElementsAreArray(std::vector(2, testing::HasSubstr(negative_entry))));
    });
    EXPECT_EQ(run("89", " "), 121);
}

TEST_F(Suppedit, ACheckBoxTakesOnlyAMark) {
    // The refused 7 stays to be seen after the first message. Trying to leave with Up is refused
    // again, and this time the box is emptied.
    type("<Down*5>7<Enter>");
    see("Please enter  X (or x) only.");
    type(" ");
    see("A  YES [ 7");
    type("<Up>");
    see("Please enter  X (or x) only.");
    type(" ");
    see("A  YES [ _");
    // Down comes back to the box from the line above, and the x is taken as typed.
    type("<Down>x<Enter>");
    EXPECT_EQ(run("89", "<Esc>"), 121);
    EXPECT_EQ(
        taxdata::record_at<taxdata::ScheduleERecord>(disk.files["sche.x"]).value().personal_use_yes[0].text(),
        "x");
}

TEST_F(Suppedit, PagesTurnRoundAndTheCursorComesBackToItsField) {
    type("<PgUp>");
    see_cursor_at("  4  Total 2119");  // the first page again, from its last field
    type("<Enter>");
    see_cursor_at("  5  Net ST loss");
    type("<Up>");
    see_cursor_at("  4  Total 2119");
    type("<PgDn*5>");
    see("PART V LONG-TERM");
    type("<PgDn><Down*2>Bonds<F1>");
    see("SCH D CAPITAL GAINS");
    // Opens the calculator from the description field, right after the report was closed. Both
    // must give the cursor back to that field.
    type(" <Alt+C>n<Enter>");
    see("Precision:");
    type("<Esc>");
    see_cursor_at("1 Bonds");
    run("98", "<Esc>");
    EXPECT_EQ(taxdata::record_at<taxdata::ScheduleDRecord>(disk.files["schd.x"])
                  .value()
                  .sales[0]
                  .description.text(),
              "Bonds");
}

TEST_F(Suppedit, WithoutAScheduleToEditItEndsAtOnce) {
    EXPECT_EQ(run_schedule_editor(machine), 0);
    // A code that names neither schedule is handed back as the result.
    EXPECT_EQ(run("97", ""), 97);
    // The hand-off file is all there is, so no empty schedule was written.
    EXPECT_EQ(disk.files.size(), 1);
}

TEST_F(Suppedit, AScheduleThatCannotBeReadIsNotOverwritten) {
    disk.files["schd.x"] = "precious";
    // The failure is tied to the one name, so the hand-off file can still be read and the editor
    // gets as far as the schedule.
    disk.should_fail = [](Operation, std::string_view name) { return name == "schd.x"; };
    see("Disk error.");
    run("98", " ");
    EXPECT_EQ(disk.files["schd.x"], "precious");
}

TEST_F(Suppedit, WithTooLittleSpaceNeitherFileChanges) {
    // Both amounts are too small. The check has to come before the first write, or one file could
    // be new and the other old.
    for (const std::uint32_t space : {2'764, 4'338}) {
        disk.free_space = space;
        type("<Esc>");
        see("Insufficient disk space.");
        run("98", " ");
        // The schedule's file was not created, and the hand-off file holds the very bytes that
        // run() put there.
        EXPECT_THAT(disk.files, testing::ElementsAre(testing::Pair("suppedit.tmp", sent)));
    }
}

TEST_F(Suppedit, ChecksAnEntryAgainstTheRestOfTheSchedule) {
    using enum CheckCode;
    Editor editor{machine};
    taxdata::ScheduleDRecord& d = editor.schedule_d;
    taxdata::ScheduleERecord& e = editor.schedule_e;
    // These refer to the records inside the editor. Emptying the records below assigns to the same
    // objects, so the references and the fields named in the cases stay valid.
    auto& rents = e.property_amounts.line(3);
    auto& royalties = e.property_amounts.line(4);
    // The last entry of a case is the field being left, and the code depends on it. Leaving the
    // second of two boxes that exclude each other gives yes_and_no; leaving another field with
    // both marked gives yes_and_no_standing. From 1/15/92 to 1/15/93 is still short-term, and a
    // day more is long-term. Rents and royalties clash within one property, and a rent of 0 does
    // not count.
    const struct {
        Schedule schedule;
        std::vector<std::pair<SlotRef, std::string_view>> entries;  // the user leaves the last
        CheckCode code;
    } cases[] = {
        // clang-format off
        {Schedule::d, {{d.ssn, "12"}}, invalid_ssn},
        {Schedule::d, {{d.sales[6].acquired, "1/15/92"}, {d.sales[6].sold, "1/16/93"}}, held_long_term},
        {Schedule::d, {{d.sales[7].acquired, "1/15/92"}, {d.sales[7].sold, "1/16/93"}}, accepted},
        {Schedule::d, {{d.sales[15].acquired, "1/15/92"}, {d.sales[15].sold, "1/15/93"}}, held_short_term},
        {Schedule::d, {{d.sales[15].acquired, "1/15/93"}, {d.sales[15].sold, ""}}, accepted},
        {Schedule::d, {{d.sales[0].sold, "6/1/93"}}, held_long_term},  // acquired in the year 0
        {Schedule::d, {{d.sales[21].sold, "6/1/93"}}, accepted},
        {Schedule::d, {{d.sales[22].acquired, "1/15/93"}, {d.sales[22].sold, "6/1/93"}}, accepted},
        {Schedule::e, {{e.ssn, "12"}}, invalid_ssn},
        {Schedule::e, {{e.personal_use_yes[1], "x"}, {e.personal_use_no[1], "X"}}, yes_and_no},
        {Schedule::e, {{e.personal_use_yes[1], "x"}, {e.personal_use_no[1], "X"}, {e.farm_rental, "1"}}, yes_and_no_standing},
        {Schedule::e, {{rents[2], "1"}, {royalties[2], "1"}, {e.personal_use_no[1], "X"}}, two_methods_standing},
        {Schedule::e, {{e.partnerships[2].all_at_risk, "x"}, {e.partnerships[2].some_not_at_risk, "x"}}, two_methods},
        {Schedule::e, {{rents[0], "1"}, {royalties[0], "1"}}, two_methods},
        {Schedule::e, {{rents[0], "0"}, {rents[1], "1"}, {royalties[0], "500"}}, accepted},
        // clang-format on
    };
    for (int number = 1; const auto& [schedule, entries, code] : cases) {
        editor.active_schedule = schedule;
        // Both schedules are emptied, so that no entry of an earlier case can bring about a code
        // in this one.
        d = {};
        e = {};
        for (const auto& [field, text] : entries) field.set(text);
        EXPECT_EQ(check_schedule_field(editor, entries.back().first), code) << "case " << number;
        ++number;
    }
}

}  // namespace
}  // namespace suppedit
