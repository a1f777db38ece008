#include "filer/filer_test.h"
#include "suppedit/suppedit.h"
#include "support/sample_returns.h"
#include "toolkit/text/strings.h"

namespace filer {
namespace {

using platform::RunResult;
using Operation = testing_support::FakeDisk::Operation;

constexpr std::string_view kToLine13 = "<PgDn*2><Down*7>";
constexpr std::string_view kSellAtAGainOf2000 = "<Down*5>5000<Enter>3000<Enter><Esc>";

struct HandOff : FilerTest {
    std::function<RunResult()> editor = [this] { return run_editor(); };

    HandOff() {
        programs.install("suppedit.chd", [this] { return editor(); });
    }

    RunResult run_editor() {
        suppedit::run_schedule_editor(machine);
        return RunResult::ended;
    }

    // Keeps the print file as the print job would find it.
    void catch_printing() {
        disk.files["moxtel"] = std::string("\1\0\0\0\0\0\0\0", 8);
        programs.install("lister.chd", [this] {
            printed = taxdata::read_return_file(disk, "prt.tmp");
            return RunResult::ended;
        });
    }

    std::optional<taxdata::ReturnFile> printed;

    void expect_no_schedule_d(const std::string& name) {
        EXPECT_FALSE(saved(name).schedule_d);
        EXPECT_EQ(toolkit::read_amount(saved(name).form.schd_capital_gain), 0);
    }
};

// Tom Garcia's return. His wife Rita has a business of her own.
taxdata::ReturnFile garcia_return() {
    taxdata::ReturnFile contents{.schedule_c = taxdata::ScheduleCRecord{},
                                 .schedule_d = taxdata::ScheduleDRecord{},
                                 .schedule_e = taxdata::ScheduleERecord{},
                                 .schedule_se = taxdata::ScheduleSERecord{}};
    taxdata::Form1040Record& form = contents.form;
    form.first_name.set("Tom");
    form.last_name.set("Garcia");
    form.ssn.set("234-56-7890");
    form.eic_name.set("Tom Garcia");
    form.eic_ssn.set("234-56-7890");
    form.eic_children[0].first_name.set("Ana");
    contents.schedule_c->owner_first_name.set("Rita");
    contents.schedule_c->owner_last_name.set("Garcia");
    contents.schedule_c->owner_ssn.set("345-67-8901");
    for (auto* name : {&contents.schedule_se->name, &contents.schedule_d->name, &contents.schedule_e->name})
        name->set("Tom Garcia");
    for (auto* ssn : {&contents.schedule_se->ssn, &contents.schedule_d->ssn, &contents.schedule_e->ssn})
        ssn->set("234-56-7890");
    return contents;
}

TEST_F(HandOff, ANameOrNumberCopiedFromForm1040FollowsItOnEveryRoadAndOneTypedOtherwiseStays) {
    constexpr std::string_view kNewSsn = "<Down*5><Del*11>234-56-7899<Enter>";
    catch_printing();

    start_with(garcia_return());
    type(kNewSsn);
    for (const char* schedule : {"s", "i"}) {
        type(std::string("<Alt+M>f") + schedule);
        see("Tom Garcia");
        see("234-56-7899");
        type("<Esc>");
    }
    type("<Alt+M>fc");
    see("Rita");
    see("SSN 345-67-8901");
    type("<Esc><Alt+M>fd");
    see("Name as on 1040  Tom Garcia");
    see("SSN: 234-56-7899");
    type("<Esc><Alt+M>fe");
    see("Name on 1040 Tom Garcia");
    see("SSN  234-56-7899");
    type("<Esc>");

    // The same change, saved and printed with no schedule opened.
    start_with(garcia_return());
    type("<PgUp>");
    type(kNewSsn);
    save_as("G");
    run("<Alt+M>p1<Enter><Enter>");
    for (const taxdata::ReturnFile& file : {saved("G"), printed.value()}) {
        EXPECT_EQ(file.schedule_se->ssn.text(), "234-56-7899");
        EXPECT_EQ(file.form.eic_ssn.text(), "234-56-7899");
        EXPECT_EQ(file.schedule_d->ssn.text(), "234-56-7899");
        EXPECT_EQ(file.schedule_e->ssn.text(), "234-56-7899");
        EXPECT_EQ(file.schedule_e->name.text(), "Tom Garcia");
        EXPECT_EQ(file.schedule_c->owner_first_name.text(), "Rita");
        EXPECT_EQ(file.schedule_c->owner_ssn.text(), "345-67-8901");
    }
}

constexpr std::string_view kFirstName = "<PgUp><Down*3><Del*18>";

// Each schedule remembers what Form 1040 gave it, so the business that Rita's name was typed on stays hers
// while Form 1040 takes her name and Tom's again, in one run and across a save.
TEST_F(HandOff, ANameTypedOnAScheduleStaysWhenForm1040TakesItAndGivesItBack) {
    const std::string to_rita = std::string(kFirstName) + "Rita<Enter><Enter><Del*11>345-67-8901<Enter>";
    const std::string to_tom = std::string(kFirstName) + "Tom<Enter><Enter><Del*11>234-56-7890<Enter>";
    start_with(garcia_return());
    type(to_rita + to_tom + "<Alt+M>fc");
    see("Name on 1040 Rita");
    see("SSN 345-67-8901");
    type("<Esc><Alt+M>fs");
    see("Tom Garcia");
    see("234-56-7890");
    type("<Esc>" + to_rita);
    save_as("RITA");
    type("<Alt+M>lr<Enter>" + to_tom);
    save_as("TOM");
    run();

    const taxdata::ReturnFile tom = saved("TOM");
    EXPECT_EQ(tom.schedule_c->owner_first_name.text(), "Rita");
    EXPECT_EQ(tom.schedule_c->owner_ssn.text(), "345-67-8901");
    for (const taxdata::Text<37>* name :
         {&tom.schedule_se->name, &tom.schedule_d->name, &tom.schedule_e->name})
        EXPECT_EQ(name->text(), "Tom Garcia");
    EXPECT_EQ(tom.form.eic_ssn.text(), "234-56-7890");
}

// A schedule that the editor begins takes the name on Form 1040 then, as its copy.
TEST_F(HandOff, ANewScheduleFollowsTheNameThatItWasGiven) {
    type(std::string(kFirstName) + "Tom<Enter>Garcia<Enter><Alt+M>fe");
    see("Name on 1040 Tom Garcia");
    type("<Esc>" + std::string(kFirstName) + "Tim<Enter>");
    save_as("G");
    run();
    EXPECT_EQ(saved("G").schedule_e.value().name.text(), "Tim Garcia");
}

// A save rewrites the file of Schedule D and then that of Schedule E. When the second fails, the first holds
// the new name already, and still follows Form 1040 from there.
TEST_F(HandOff, AScheduleFileThatTookANameBeforeAFailureFollowsTheNextOne) {
    catch_printing();
    start_with(garcia_return());
    type(std::string(kFirstName) + "Tim<Enter>");
    then([this] {
        disk.should_fail = [](Operation operation, std::string_view name) {
            // The new bytes are written beside sche.x, under a name of their own, before they replace it.
            return operation == Operation::write && toolkit::equal_nocase(name.substr(0, 7), "sche.x.");
        };
    });
    save_as("G");
    see("Disk error. Error opening file.");
    then([this] {
        disk.should_fail = nullptr;
        EXPECT_EQ(taxdata::record_at<taxdata::ScheduleDRecord>(disk.files["schd.x"])->name.text(),
                  "Tim Garcia");
    });
    type(" " + std::string(kFirstName) + "Tam<Enter>");
    save_as("G");
    type("<Alt+M>fd");
    see("Name as on 1040  Tam Garcia");
    type("<Esc>");
    run("<Alt+M>p1<Enter><Enter>");
    for (const taxdata::ReturnFile& file : {saved("G"), printed.value()}) {
        EXPECT_EQ(file.schedule_d->name.text(), "Tam Garcia");
        EXPECT_EQ(file.schedule_e->name.text(), "Tam Garcia");
    }
}

// A schedule in its file is in use, so an empty name there is filled as the return is written.
TEST_F(HandOff, AScheduleDOrEWithNoNameTakesForm1040sAtSaveAndPrint) {
    catch_printing();
    taxdata::ReturnFile contents = garcia_return();
    contents.schedule_d->name.clear();
    contents.schedule_d->ssn.clear();
    contents.schedule_e->name.set("_____");
    contents.schedule_e->ssn.set(" ");
    start_with(contents);
    save_as("G");
    run("<Alt+M>p1<Enter><Enter>");
    for (const taxdata::ReturnFile& file : {saved("G"), printed.value()}) {
        EXPECT_EQ(file.schedule_d->name.text(), "Tom Garcia");
        EXPECT_EQ(file.schedule_d->ssn.text(), "234-56-7890");
        EXPECT_EQ(file.schedule_e->name.text(), "Tom Garcia");
        EXPECT_EQ(file.schedule_e->ssn.text(), "234-56-7890");
    }
}

TEST_F(HandOff, TheEditorsResultComesBackToTheLineThatAskedForIt) {
    type(kToLine13);
    type("<Alt+F>");
    then([&] {
        const auto sent = taxdata::record_at<taxdata::Form1040Record>(disk.files["suppedit.tmp"]).value();
        EXPECT_EQ(sent.handoff_code.text(), "98");
        EXPECT_EQ(sent.handoff_page.text(), "2");
        EXPECT_EQ(sent.handoff_field.text(), "12");
    });
    type(kSellAtAGainOf2000);
    see_cursor_at("( ALT F for Sch D).........?       2000");
    then([&] { EXPECT_THAT(disk.list(), testing::ElementsAre("schd.x", "suppedit.chd")); });
    run();
}

// A warning that the schedule brings about in Form 1040 is told by the editor when it comes about, and on
// leaving, once, over the page that filer comes back to, with the new line 13 on it.
TEST_F(HandOff, AWarningThatTheScheduleBroughtAboutIsToldOverTheNewPage) {
    constexpr std::string_view kSect179 = "now exceeds";
    taxdata::ReturnFile contents;
    contents.form.status_single.set("x");
    contents.form.exempt_self.set("x");
    testing_support::put(contents.form.wages, 10'000);
    testing_support::put(contents.form.schc_sect179, 1'000);
    start_with(contents);
    // A loss of 3,000 leaves a taxable income of 950, below the Section 179 expense.
    type(std::string(kToLine13) + "<Alt+F><Down*5>1000<Enter>4000<Enter>");
    see(std::string(kSect179));
    see("FORM: SCH-D");
    type(" <Esc>");
    see(std::string(kSect179));
    see("( ALT F for Sch D).........?      -3000");
    see("FORM: 1040");
    see_no("SWITCHING");
    run(" ");
}

TEST_F(HandOff, AnEditThatChangesNoFigureIsKeptToo) {
    type("<Alt+M>fd<Esc><Alt+M>fd<Down*2>Shares<Esc>");
    save_as("A");
    run();
    EXPECT_EQ(saved("A").schedule_d.value().sales[0].description.text(), "Shares");
}

TEST_F(HandOff, BothProgramsReportTheSameFigures) {
    std::vector<std::string> left_columns;
    const auto note_left_column = [&] {
        std::string& column = left_columns.emplace_back();
        for (const int row : {4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 21, 22})
            column += video.text_at(1, row, 40);
    };
    start_with(testing_support::every_schedule_return());
    type("<F1>");
    then(note_left_column);
    type(" <Alt+M>fd<PgDn*3><Down*2><Del*10>900<F1>");
    then(note_left_column);
    type(" <Esc><F1>");
    then(note_left_column);
    run(" ");
    EXPECT_NE(left_columns[1], left_columns[0]);
    EXPECT_EQ(left_columns[1], left_columns[2]);
}

TEST_F(HandOff, ALeftoverHandOffFileIsNeverUsed) {
    disk.files["suppedit.tmp"] = taxdata::bytes_of(testing_support::every_schedule_return().form);
    const std::pair<std::function<void()>, const char*> failures[] = {
        {[this] { disk.free_space = 4'338; }, "Insufficient disk space."},
        {[this] {
             disk.free_space = 4'339;
             disk.should_fail = [](Operation operation, auto) { return operation == Operation::write; };
         },
         "Disk error. Error opening file."},
    };
    for (const auto& [fail, message] : failures) {
        then(fail);
        type("<Alt+M>fd");
        see(message);
        type(" ");
        see("FILE:      NEW.R93");
        see("First name & initial  ____");
    }
    run();
    EXPECT_TRUE(programs.started.empty());
}

// A write-protected disk, as the real folder reports it: every change fails, but a file that is not there
// is missing, so that clearing up after the failed hand-off tells of no second failure.
TEST_F(HandOff, AWriteProtectedDiskGivesOneDiskError) {
    then([this] {
        disk.should_fail = [this](Operation operation, std::string_view name) {
            return operation != Operation::read && (operation != Operation::remove || disk.exists(name));
        };
    });
    for (const char* schedule : {"d", "e"}) {
        type(std::string("<Alt+M>f") + schedule);
        see("Disk error. Error opening file.");
        type(" ");
        see_no("Disk error.");
        see("First name & initial  ____");
    }
    run();
    EXPECT_TRUE(programs.started.empty());
}

TEST_F(HandOff, AnEditorThatDoesNotStartIsReported) {
    const std::pair<RunResult, const char*> cases[] = {
        {RunResult::file_not_found, "│ ..........File suppedit not found...........│"},
        {RunResult::out_of_memory, "│ .....Insufficient memory to load process....│"},
        {RunResult::access_denied, "│ ................Unknown Error...............│"},
    };
    for (const auto& [result, message] : cases) {
        then([this, result = result] { editor = [result] { return result; }; });
        type("<Alt+M>fe");
        see(message);
        then([this] { EXPECT_EQ(video.text_at(15, 6, 47), "│" + std::string(45, ' ') + "│"); });
        type(" ");
    }
    run();
    EXPECT_TRUE(disk.exists("suppedit.chd"));
}

TEST_F(HandOff, WhatAKilledEditorWroteIsUndone) {
    editor = [this] {
        run_editor();
        return RunResult::killed;
    };
    type("<Alt+M>fd");
    type(kSellAtAGainOf2000);
    see("Unknown Error");
    type(" ");
    save_as("A");
    run();
    expect_no_schedule_d("A");
}

// The editor writes its Schedule D and is killed, and from then on the disk refuses every call, so the
// schedule cannot be put back. While the disk refuses it, no hand-off starts the editor; once the disk
// works, a save holds the schedule as the return had it.
TEST_F(HandOff, AScheduleTheDiskRefusedToTakeBackIsPutBackBeforeTheNextStep) {
    editor = [this] {
        const std::string before = disk.files["schd.x"];
        run_editor();
        EXPECT_NE(disk.files["schd.x"], before);
        disk.die_after(0);
        return RunResult::killed;
    };
    start_with(testing_support::every_schedule_return());
    type("<Alt+M>fd<Down*5><Del*10>9999<Enter><Esc>");
    see("Unknown Error");
    type(" ");
    see("Disk error.");
    type(" <Alt+M>fe");
    see("Disk error.");
    see_no("SWITCHING");
    then([this] { disk.should_fail = nullptr; });
    type(" ");
    save_as("A");
    run();
    EXPECT_EQ(programs.started.size(), 1);
    EXPECT_TRUE(disk.files["A.R93"].substr(4'768) == disk.files["START.R93"].substr(4'768));
}

TEST_F(HandOff, AShortAnswerIsNotReadBack) {
    editor = [this] {
        run_editor();
        disk.files["suppedit.tmp"].pop_back();
        return RunResult::ended;
    };
    type("<Alt+M>fd");
    type(kSellAtAGainOf2000);
    see("Disk error.");
    type(" ");
    save_as("A");
    run();
    expect_no_schedule_d("A");
}

TEST_F(HandOff, WhicheverStepFailsTheScheduleAndLine13AgreeAndALostEditIsReported) {
    for (int step = 0, failures = -1; failures != disk.failures(); ++step) {
        failures = disk.failures();
        const std::string name = "S" + std::to_string(step);
        bool reported = false;

        type("<Alt+M>fd");
        type(kSellAtAGainOf2000);
        type("<Alt+M>fd<Down*5><Del*10>6000<Enter>");
        then([&] { disk.fail_after(step); });
        type("<Esc>");
        then([&] {
            reported = shows("Disk error.");
            disk.should_fail = nullptr;
            if (reported) keyboard.type_ahead(" ");
        });
        save_as(name);
        run();

        const taxdata::ReturnFile after = saved(name);
        EXPECT_EQ(after.form.schd_capital_gain, after.schedule_d.value().line18) << step;
        EXPECT_EQ(toolkit::read_amount(after.form.schd_capital_gain), reported ? 2'000 : 3'000) << step;
    }
    EXPECT_GE(disk.failures(), 5);
}

}  // namespace
}  // namespace filer
