/*
 * Exercises saving, loading and clearing a tax return against a fake disk whose space and failures
 * each test sets. Form 1040 and Schedules C and SE live in the TaxReturn, while Schedules D and E
 * lie on the disk as schd.x and sche.x, so a save gathers both places into one file and a load
 * must put both back. Most tests take a snapshot of memory and disk as one string, run an
 * operation and compare. Others read the saved file back or look at fixed byte offsets in it.
 */
#include "taxdata/return_file.h"

#include <gmock/gmock.h>

#include <tuple>

#include "support/fake_disk.h"
#include "support/sample_returns.h"
#include "taxdata/compute.h"
#include "taxdata/reset.h"

namespace taxdata {
namespace {

using testing_support::FakeDisk;
using toolkit::Ssn;
using toolkit::WriteResult;

// A return with all four schedules, each of which carries the taxpayer's name.
TaxReturn open_full_return(FakeDisk& disk, std::string_view name) {
    // Schedules C and SE count as in use through these flags, Schedules D and E through their
    // files on the disk. Both files are overwritten at each call, so a test that opens Jones after
    // Smith has replaced Smith's schedules on the disk too.
    TaxReturn tax_return{.schedule_c_present = true, .schedule_se_present = true};
    tax_return.form.last_name.set(name);
    tax_return.schedule_c.owner_last_name.set(name);
    tax_return.schedule_se.name.set(name);
    disk.files["schd.x"] = bytes_of(ScheduleDRecord{.name = Text<37>(name)});
    disk.files["sche.x"] = bytes_of(ScheduleERecord{.name = Text<37>(name)});
    return tax_return;
}

// All that makes up the open return, in memory and on disk.
std::string everything(const FakeDisk& disk, const TaxReturn& tax_return) {
    // The flags go in as text, so that two returns with the same bytes but other schedules in use
    // still compare unequal. Every file on the disk goes in too, with its name, so a leftover or
    // half-written file shows up as a difference. The names given to the schedules are not part of
    // it.
    std::string all(bytes_of(tax_return.form));
    all.append(bytes_of(tax_return.schedule_c)).append(bytes_of(tax_return.schedule_se));
    all += tax_return.schedule_c_present ? "C" : "";
    all += tax_return.schedule_se_present ? "SE" : "";
    for (const auto& [name, bytes] : disk.files) all.append(name).append(bytes);
    return all;
}

// Reads the header's offsets of Form 1040 and Schedules C, D, E and SE, in that order. Each slot
// is text ended by a zero byte, which is where the append from a bare pointer stops.
std::string header_slots(const std::string& file) {
    std::string slots;
    for (const int offset : {0, 11, 44, 55, 99}) slots.append(&file[offset]).append(" ");
    return slots;
}

// Starts each test with Smith's full return open and saved as SMITH.R93. The disk is declared
// before the return because filling the return writes to it.
struct SavedReturn : testing::Test {
    FakeDisk disk;
    TaxReturn smith = open_full_return(disk, "Smith");

    // The save is here and not in a constructor because a fatal assertion needs a function that
    // returns void, and a failure here keeps the test body from running.
    void SetUp() override { ASSERT_EQ(save_return_file(disk, smith, "SMITH.R93"), WriteResult::written); }
};

// Each offset is the one before plus the length of its block: the header takes 429 bytes and Form
// 1040 4,339, so Schedule C starts at 4,768; its 1,456 bytes put Schedule D at 6,224. Schedule
// SE's 427 bytes from 11,296 end the file at 11,723.
TEST_F(SavedReturn, BlocksFollowOneAnotherAndTheHeaderSaysWhere) {
    const std::string& file = disk.files["SMITH.R93"];
    EXPECT_EQ(header_slots(file), "429 4768 6224 8989 11296 ");
    EXPECT_EQ(file.size(), 11'723);
    // The added numbers are the name's place within its record. Schedules E and SE begin with the
    // name, so their block offsets serve as they are.
    for (const int name_offset : {429 + 192, 4'768 + 725, 6'224 + 11, 8'989, 11'296}) {
        EXPECT_STREQ(&file[name_offset], "Smith") << name_offset;
    }

    // An absent schedule has 90000 in its slot and takes no room: Schedule SE moves up to 6,224,
    // right behind Schedule C, and the file ends at 6,224 + 427 = 6,651.
    disk.files.erase("schd.x");
    disk.files.erase("sche.x");
    ASSERT_EQ(save_return_file(disk, smith, "SMITH.R93"), WriteResult::written);
    EXPECT_EQ(header_slots(file), "429 4768 90000 90000 6224 ");
    EXPECT_EQ(file.size(), 6'651);
}

// Opening Jones overwrites schd.x and sche.x, so the load has to restore the two files as well as
// the records in memory. The name in lower case must find the file saved in upper case.
TEST_F(SavedReturn, LoadsBackByteForByteOverAnother) {
    const std::string saved = everything(disk, smith);
    TaxReturn open = open_full_return(disk, "Jones");
    ASSERT_EQ(load_return_file(disk, open, "smith.r93"), WriteResult::written);
    EXPECT_EQ(everything(disk, open), saved);
}

// Jones has all four schedules, the file none. The load must therefore drop the two flags and
// remove schd.x and sche.x, or the next save would put Jones's schedules into the other taxpayer's
// file.
TEST_F(SavedReturn, ALoadedReturnInheritsNoScheduleOfTheOneBefore) {
    std::string plain = encode_return_file({});
    plain.replace(44, 2, std::string("0\0", 2));  // an offset of 0 is as absent as 90000
    disk.files = {{"PLAIN.R93", plain}};
    const std::string expected = everything(disk, {});

    TaxReturn open = open_full_return(disk, "Jones");
    ASSERT_EQ(load_return_file(disk, open, "PLAIN.R93"), WriteResult::written);
    EXPECT_EQ(everything(disk, open), expected);
}

TEST_F(SavedReturn, TakesTheNameOfAnyFileButThePrintFile) {
    EXPECT_EQ(save_return_file(disk, smith, "PRT.TMP"), WriteResult::written);
    EXPECT_EQ(smith.form.file_name.text(), "SMITH.R93");
    EXPECT_STREQ(&disk.files["PRT.TMP"][429], "SMITH.R93");
}

// The room asked for is that of the five records without the 429 bytes of the header: 11,723 - 429
// = 11,294. One byte less is refused before a file of that name appears.
TEST_F(SavedReturn, NeedsRoomForItsRecords) {
    disk.free_space = 11'293;
    EXPECT_EQ(save_return_file(disk, smith, "NEW.R93"), WriteResult::disk_full);
    EXPECT_FALSE(disk.exists("NEW.R93"));
    disk.free_space = 11'294;
    EXPECT_EQ(save_return_file(disk, smith, "NEW.R93"), WriteResult::written);
}

// Lets the save fail at its first disk operation, then at its second, and so on until one gets
// through. The target already exists, so the snapshot also proves that the old SMITH.R93 survives
// a failed save.
TEST_F(SavedReturn, ASaveThatFailsAtAnyStepChangesNothing) {
    TaxReturn open = open_full_return(disk, "Jones");
    open.form.file_name.set("JONES.R93");
    const std::string before = everything(disk, open);
    int step = 0;
    for (;; ++step) {
        disk.fail_after(step);
        if (save_return_file(disk, open, "SMITH.R93") == WriteResult::written) break;
        ASSERT_EQ(everything(disk, open), before) << step;
    }
    // Each failed save met one failure and the last met none, so the count equals the step. A save
    // that reported success despite a failure would end the loop with one failure more.
    EXPECT_EQ(disk.failures(), step) << "a failure was reported as success";
    EXPECT_GE(step, 4);
}

TEST_F(SavedReturn, ALoadThatFailsAtAnyStepChangesNothing) {
    const std::string saved = everything(disk, smith);
    // The loop ends after the first run that adds no failure, which means that the step lay beyond
    // the load's last disk operation. The start value of -1 lets the first run happen.
    for (int step = 0, failures = -1; failures != disk.failures(); ++step) {
        failures = disk.failures();
        TaxReturn open = open_full_return(disk, "Jones");
        const std::string before = everything(disk, open);
        disk.fail_after(step);
        // Unlike a save, a load may succeed although an operation failed. Either result is
        // accepted, but the state must match it in full: all of Smith or all of Jones, never a
        // mixture.
        const bool loaded = load_return_file(disk, open, "SMITH.R93") == WriteResult::written;
        ASSERT_EQ(everything(disk, open), loaded ? saved : before) << step;
    }
}

// The disk may fail at any step of a load or New and at every step after it, until it recovers. Whatever
// was done by then, the next save holds the Schedules D and E of the return that is open: the new one's
// once the step is done, else those of the one that was open before, byte for byte, or none where it had
// none. A step tried again once the disk works puts back first what it owes, and leaves nothing owing.
TEST_F(SavedReturn, AfterALoadOrNewThatDiesAtAnyStepASaveHoldsTheOpenReturnsSchedules) {
    using File = std::optional<std::string>;
    // Turns an optional record into optional bytes, so that an absent schedule compares equal only
    // to an absent one.
    const auto bytes = [](const auto& record) { return record ? File(bytes_of(*record)) : File(); };
    // The last name and the schedules are what the next save must hold if the step succeeds; an
    // empty File means no such schedule.
    struct Step {
        const char* what;
        std::function<bool(TaxReturn&)> run;
        std::string_view last_name;
        File schedule_d;
        File schedule_e;
    };
    // Smith's schedule files are copied here, before the loops below overwrite them with Jones's.
    const Step steps[] = {
        {"load",
         [&](TaxReturn& open) { return load_return_file(disk, open, "SMITH.R93") == WriteResult::written; },
         "Smith", disk.files["schd.x"], disk.files["sche.x"]},
        {"New", [&](TaxReturn& open) { return clear_return(disk, open); }, "", {}, {}},
    };
    struct Case {
        bool jones_has_schedule_e;
        bool tried_again;
    };
    for (const auto [jones_has_schedule_e, tried_again] : {Case{true, false}, {false, false}, {true, true}}) {
        for (const auto& [what, run, last_name, new_d, new_e] : steps) {
            for (int step = 0, failures = -1; failures != disk.failures(); ++step) {
                failures = disk.failures();
                TaxReturn open = open_full_return(disk, "Jones");
                if (!jones_has_schedule_e) disk.files.erase("sche.x");
                const File jones_d = disk.files["schd.x"];
                const File jones_e = jones_has_schedule_e ? File(disk.files["sche.x"]) : File();
                disk.die_after(step);
                bool done = run(open);
                // The disk works again from here on, so both the second try and the save must
                // succeed, whatever the dead step left behind.
                disk.should_fail = nullptr;
                if (tried_again && !done) {
                    done = run(open);
                    ASSERT_TRUE(done) << what << step;
                }

                ASSERT_EQ(save_return_file(disk, open, "AFTER.R93"), WriteResult::written) << what << step;
                const ReturnFile after = read_return_file(disk, "AFTER.R93").value();
                // The result of the step decides which return is expected. A load that reports
                // failure must leave Jones's name and both of Jones's schedules for the save, even
                // if schd.x had already been replaced when the disk died.
                EXPECT_EQ(after.form.last_name.text(), done ? last_name : "Jones") << what << step;
                EXPECT_TRUE(bytes(after.schedule_d) == (done ? new_d : jones_d)) << what << step;
                EXPECT_TRUE(bytes(after.schedule_e) == (done ? new_e : jones_e)) << what << step;
            }
        }
    }
}

// Jones's schedule files are already there with the same sizes, yet the room they occupy does not
// count towards what the load needs.
TEST_F(SavedReturn, ALoadNeedsRoomForTheScheduleFilesThatItWrites) {
    TaxReturn open = open_full_return(disk, "Jones");
    const std::string before = everything(disk, open);
    for (const std::uint32_t room : {0U, 2'764U}) {  // a Schedule D takes 2,765 bytes
        disk.free_space = room;
        EXPECT_EQ(load_return_file(disk, open, "SMITH.R93"), WriteResult::disk_full) << room;
        EXPECT_EQ(everything(disk, open), before);
    }
}

TEST_F(SavedReturn, ACutOrMisleadingFileIsRefused) {
    const std::string whole = disk.files["SMITH.R93"];
    TaxReturn open = open_full_return(disk, "Jones");
    const std::string before = everything(disk, open);

    // Tries each shorter length, from an empty file to one that lacks only its last byte, so a cut
    // inside the header or any block is refused.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        disk.files["BAD.R93"] = whole.substr(0, length);
        ASSERT_EQ(load_return_file(disk, open, "BAD.R93"), WriteResult::disk_error) << length;
    }
    // These go into Schedule SE's slot: a negative offset, one inside the header, one that would
    // end the block a byte past the file (11,297 + 427 = 11,724), and eleven digits that fill the
    // slot, leave no zero byte and exceed 32 bits.
    for (const std::string offset : {"-4768", "00100", "11297", "99999999999"}) {
        disk.files["BAD.R93"] = std::string(whole).replace(99, offset.size(), offset);
        EXPECT_EQ(load_return_file(disk, open, "BAD.R93"), WriteResult::disk_error) << offset;
    }
    // A missing file gives the same result as a bad one. Removing it also brings the disk back to
    // the state of the snapshot.
    disk.files.erase("BAD.R93");
    EXPECT_EQ(load_return_file(disk, open, "BAD.R93"), WriteResult::disk_error);
    EXPECT_EQ(everything(disk, open), before);
}

// A load works out both flags from the fields: underscores are blanks not filled in and count as
// nothing entered. The name is on the second child, so looking at the first alone would not do.
TEST_F(SavedReturn, LoadingPutsTheCreditAndTheIraWorksheetBackInUse) {
    for (const bool entered : {false, true}) {
        ReturnFile contents;
        contents.form.eic_children[1].first_name.set(entered ? "Tom" : "___");
        contents.form.ira_under_70_half.set(entered ? "n" : "_");
        disk.files["A.R93"] = encode_return_file(contents);

        TaxReturn open;
        ASSERT_EQ(load_return_file(disk, open, "A.R93"), WriteResult::written);
        EXPECT_EQ(open.schedule_eic_present, entered);
        EXPECT_EQ(open.ira_worksheet_used, entered);
    }
}

// Schedule D is figured while the status is single and lies on the disk when the status changes.
// The save must bring the file's copy in line with the new limit: of the 5,000 loss, 1,500 is
// deductible for separate filers instead of 3,000.
TEST_F(SavedReturn, ScheduleDsLossLimitFollowsTheFilingStatusIntoTheFile) {
    TaxReturn open;
    open.form.status_single.set("X");
    ScheduleDRecord d;
    testing_support::put(d.st_carryover, 5'000);
    compute_schedule_d(d, open.form);
    disk.files["schd.x"] = bytes_of(d);
    open.form.status_single.clear();
    open.form.status_separate.set("X");
    std::ignore = recalculate_return(open);
    ASSERT_EQ(save_return_file(disk, open, "LOSS.R93"), WriteResult::written);
    const std::optional<ReturnFile> saved = read_return_file(disk, "LOSS.R93");
    ASSERT_TRUE(saved && saved->schedule_d);
    EXPECT_EQ(toolkit::read_amount(saved->schedule_d->deductible_loss), 1'500);
    EXPECT_EQ(toolkit::read_amount(saved->form.schd_capital_gain), -1'500);

    // A file whose form does not say what Schedule D's line 18 is takes it from its Schedule D.
    ReturnFile older = *saved;
    // With the form's slot empty and the status single again, the result is -3,000. It cannot come
    // from the 1,500 stored in the file's Schedule D, so the limit is applied afresh to that
    // schedule's net loss.
    older.form.schd_net_gain.clear();
    older.form.status_separate.clear();
    older.form.status_single.set("X");
    disk.files["OLDER.R93"] = encode_return_file(older);
    ASSERT_EQ(load_return_file(disk, open, "OLDER.R93"), WriteResult::written);
    std::ignore = recalculate_return(open);
    EXPECT_EQ(toolkit::read_amount(open.form.schd_capital_gain), -3'000);
}

// Rita Garcia's name is on Form 1040 and every schedule, but she typed it on Schedules C and D while Form
// 1040 held Tom's. Once saved and loaded, and Form 1040 given back to Tom, those two stay hers. A return
// saved without the marks of typed names loads as before: a schedule with Form 1040's name holds its copy.
TEST_F(SavedReturn, ANameTypedOnAScheduleStaysTypedThroughASaveAndALoad) {
    const TaxpayerNames tom = {.first_name = "Tom", .last_name = "Garcia", .ssn = "234-56-7890"};
    const TaxpayerNames rita = {.first_name = "Rita", .last_name = "Garcia", .ssn = "345-67-8901"};
    TaxReturn typed{.schedule_c_present = true, .schedule_se_present = true, .schedule_eic_present = true};
    typed.form.first_name.set("Rita");
    typed.form.last_name.set("Garcia");
    typed.form.ssn.set(rita.ssn);
    typed.schedule_c.owner_first_name.set("Rita");
    typed.schedule_c.owner_last_name.set("Garcia");
    typed.schedule_c.owner_ssn.set(rita.ssn);
    typed.schedule_se.name.set("Rita Garcia");
    typed.schedule_se.ssn.set(rita.ssn);
    typed.form.eic_name.set("Rita Garcia");
    typed.form.eic_ssn.set(rita.ssn);
    disk.files["schd.x"] = bytes_of(ScheduleDRecord{.name = Text<37>("Rita Garcia"), .ssn = Ssn(rita.ssn)});
    disk.files["sche.x"] = bytes_of(ScheduleERecord{.name = Text<37>("Rita Garcia"), .ssn = Ssn(rita.ssn)});
    // All five schedules hold Rita's name, so only this record tells them apart: a schedule whose
    // text differs from what it was last given was typed on, and one that matches holds a copy.
    typed.given_names = {
        .schedule_c = tom, .schedule_d = tom, .schedule_e = rita, .schedule_se = rita, .schedule_eic = rita};
    ASSERT_EQ(save_return_file(disk, typed, "TYPED.R93"), WriteResult::written);
    ReturnFile older = read_return_file(disk, "TYPED.R93").value();
    older.typed_names.clear();
    disk.files["OLDER.R93"] = encode_return_file(older);

    // With the marks, Schedules C and D keep Rita's name and number. Without them, both match Form
    // 1040 at the load, pass for copies and become Tom's on the next save.
    for (const auto& [file, typed_owner] : {std::pair{"TYPED.R93", "Rita"}, {"OLDER.R93", "Tom"}}) {
        TaxReturn open;
        ASSERT_EQ(load_return_file(disk, open, file), WriteResult::written);
        EXPECT_TRUE(open.form.reserved1.empty()) << file;
        open.form.first_name.set("Tom");
        open.form.ssn.set(tom.ssn);
        ASSERT_EQ(save_return_file(disk, open, "TOM.R93"), WriteResult::written);

        const ReturnFile saved = read_return_file(disk, "TOM.R93").value();
        const std::string owner = typed_owner;
        const std::string typed_ssn = owner == "Rita" ? rita.ssn : tom.ssn;
        EXPECT_EQ(saved.schedule_c->owner_first_name.text(), owner) << file;
        EXPECT_EQ(saved.schedule_c->owner_ssn.text(), typed_ssn) << file;
        EXPECT_EQ(saved.schedule_d->name.text(), owner + " Garcia") << file;
        EXPECT_EQ(saved.schedule_d->ssn.text(), typed_ssn) << file;
        for (const std::string_view name :
             {saved.schedule_e->name.text(), saved.schedule_se->name.text(), saved.form.eic_name.text()}) {
            EXPECT_EQ(name, "Tom Garcia") << file;
        }
        EXPECT_EQ(saved.schedule_e->ssn.text(), tom.ssn) << file;
    }
}

TEST_F(SavedReturn, AReturnWithoutAScheduleDLoadsWithTheSlotOfItsLineEighteenEmpty) {
    // Without a schedule in use there is no line 18 to figure line 13 from, whatever the file holds.
    struct Case {
        bool flagged;
        bool schedule;
    };
    // A Schedule D is in use only if the form flags it and the file holds it. These are the three
    // cases where one or both are lacking.
    for (const auto [flagged, schedule] : {Case{false, false}, {true, false}, {false, true}}) {
        ReturnFile contents;
        contents.form.status_single.set("X");
        testing_support::put(contents.form.wages, 20'000);
        testing_support::put(contents.form.schd_capital_gain, 500);
        contents.form.schd_net_gain.set("     -5000");
        contents.form.forms_in_use.set(FormFlag::schedule_d, flagged);
        if (schedule) testing_support::put(contents.schedule_d.emplace().line18, -5'000);
        disk.files["SLOT.R93"] = encode_return_file(contents);

        TaxReturn open;
        ASSERT_EQ(load_return_file(disk, open, "SLOT.R93"), WriteResult::written);
        EXPECT_EQ(open.form.schd_net_gain.text(), "") << flagged << schedule;
        std::ignore = recalculate_return(open);
        EXPECT_EQ(toolkit::read_amount(open.form.schd_capital_gain), 500) << flagged << schedule;
        EXPECT_EQ(toolkit::read_amount(open.form.total_income), 20'500) << flagged << schedule;
        ASSERT_EQ(save_return_file(disk, open, "SLOT.R93"), WriteResult::written);
        EXPECT_EQ(read_return_file(disk, "SLOT.R93")->form.schd_net_gain.text(), "") << flagged << schedule;
    }
}

// The saved file goes first, since clearing the open return leaves it alone. What remains is the
// zero bytes of Form 1040 and Schedules C and SE, with no flag set and no schedule file on the
// disk.
TEST_F(SavedReturn, AfterAResetNothingOfTheTaxpayerIsLeft) {
    disk.files.erase("SMITH.R93");
    ASSERT_TRUE(clear_return(disk, smith));
    EXPECT_EQ(everything(disk, smith), std::string(4'339 + 1'456 + 427, '\0'));
}

}  // namespace
}  // namespace taxdata
