/*
 * Drives run_form_page() over a small page of seven entries and checks what it paints, where the
 * cursor goes, what it stores and what it refuses. The fixture is also the page's rules: the
 * engine calls back into check_entry() and bring_up_to_date() while it plays the queued keys.
 * Keys, see() and then() are queued first and take effect inside run(), in the order they were
 * queued. The cursor belongs to the fixture and outlives each run, so a second run resumes where
 * the first one stopped unless the test sets it again.
 */
#include "entry/form_engine.h"

#include "support/screen_test.h"

namespace entry {
namespace {

using namespace table;

struct FormEngine : testing_support::ScreenTest, PageRules {
    toolkit::Text<5> name;
    toolkit::Amount wages;
    toolkit::Amount carried{"        77"};
    toolkit::Date sold;
    toolkit::Amount total{"        42"};
    // Tests name these entries by index, from 0 for the heading to 6 for the note. The cursor can
    // stop at 1, 2, 4 and 5; it passes over 3, which is only displayed. The entries refer to the
    // members above, so setting wages or total changes what the page shows.
    const Page page{
        heading(1, 1, "INCOME"),      text(1, 2, "Name", name),
        amount(1, 3, "Wages", wages), amount(3, 4, "", carried, kDisplayed),
        date(1, 5, "Sold", sold),     computed(1, 6, "Total", total),
        note(1, 7, "The end"),
    };
    Cursor cursor;
    // An alias into cursor, so it has to be declared after it. Assigning to it moves the starting
    // field but leaves the rest of the cursor, such as its refused mark, as the last run left it.
    int& field_no = cursor.field_no;
    int entries_checked = 0;

    // The text "bad" stands for whatever a program's own rules would turn down. The count shows
    // whether the engine asked at all.
    Ruling check_entry(const FieldDef& field, toolkit::Key) override {
        ++entries_checked;
        return {field.value.text() == "bad" ? Verdict::refused : Verdict::accepted};
    }

    ActionCode run(std::string_view keys) {
        type(keys);
        const toolkit::ScreenScope screen(machine);
        return run_form_page(page, {"<Esc>", "1040", "     NEW.R93"}, *this, cursor);
    }

    std::vector<int> attributes_at(std::initializer_list<toolkit::Position> positions) {
        std::vector<int> attributes;
        for (const auto [col, row] : positions) attributes.push_back(video.at(col, row).attribute);
        return attributes;
    }
};

TEST_F(FormEngine, PaintsLabelsValuesFillAndStatusLine) {
    run("<Esc>");
    // Esc leaves the open, empty name without its underscores, while the wages, never visited,
    // keep theirs. The seven lines of the page and 17 blank ones put the status line on row 25.
    EXPECT_EQ(video.picture(),
              "INCOME\n"
              "Name\n"
              "Wages __________\n"
              "           77\n"
              "Sold ________\n"
              "Total         42\n"
              "The end\n" +
                  std::string(17, '\n') +
                  " <Esc>                                         FORM: 1040   FILE:      NEW.R93\n");
    EXPECT_EQ(wages.text(), "__________");
}

TEST_F(FormEngine, ColoursComeFromEachEntryOrFromTheMonochromeScreen) {
    // heading, label, field being edited, other field, display item, computed label, status line
    const std::initializer_list<toolkit::Position> places = {{1, 1}, {1, 2}, {6, 2}, {7, 3},
                                                             {3, 4}, {1, 6}, {2, 25}};
    // The check has to run while the page waits for Esc, since one of the colours belongs to the
    // field being edited.
    then([&] {
        EXPECT_THAT(attributes_at(places), testing::ElementsAre(0x0F, 0x20, 0x70, 0x0F, 0x70, 0x30, 0x02));
    });
    run("<Esc>");
    video.set_mode(platform::VideoMode::monochrome);
    then([&] {
        EXPECT_THAT(attributes_at(places), testing::ElementsAre(0x0F, 0x07, 0x70, 0x0F, 0x70, 0x07, 0x70));
    });
    run("<Esc>");
}

TEST_F(FormEngine, TheCursorVisitsStopsOnlyAndNeverLeavesTheTable) {
    // In the first row the cursor goes from 1 to 2 and then to 4, past the displayed amount. F4
    // and Alt+M do nothing on this page. A start that is no stop is moved to one: -1 becomes 1, 3
    // becomes 4 and 6 falls back to 5. Enter, Down or Up with no stop left in its direction ends
    // the page and is returned as the action.
    const struct {
        int start;
        const char* keys;
        ActionCode action;
        int end;
    } cases[] = {
        {PAGE_START_FIRST, "<Enter><Down><F1>", ActionCode::report, 4},
        {PAGE_START_FIRST, "<Up>", ActionCode::up, 1},
        {PAGE_START_FIRST, "<F4><Alt+M><Alt+C>", ActionCode::calculator, 1},
        {PAGE_START_LAST, "<Up><Up><PgUp>", ActionCode::page_up, 2},
        {PAGE_START_LAST, "999<Enter>", ActionCode::enter, 5},
        {-1, "<PgDn>", ActionCode::page_down, 1},
        {3, "<Esc>", ActionCode::escape, 4},
        {6, "<Down>", ActionCode::down, 5},
    };
    for (const auto& [start, keys, action, end] : cases) {
        field_no = start;
        EXPECT_EQ(run(keys), action) << keys;
        EXPECT_EQ(field_no, end) << keys;
    }
    EXPECT_EQ(total.text(), "        42");
}

TEST_F(FormEngine, AmountsAreStoredAsWholeDollarsWhateverKeyLeavesThem) {
    // Halves round away from zero: 12.50 becomes 13 and 100.5 becomes 101. Blanks that were typed
    // count as zero, but a field left with nothing typed stays empty.
    const std::pair<std::string, const char*> cases[] = {
        {"12.50", "        13"}, {"12.49", "        12"},     {"-7.6", "        -8"},  {"", ""},
        {"  ", "         0"},    {"-16777216", " -16777216"}, {"100.5", "       101"},
    };
    for (const char* key : {"<PgDn>", "<Esc>", "<F1>"}) {
        for (const auto& [typed, stored] : cases) {
            wages.clear();
            field_no = 2;
            run(typed + key);
            EXPECT_EQ(wages.text(), stored) << typed << key;
            if (*stored) {
                EXPECT_EQ(video.line(3), std::string("Wages ") + stored) << typed << key;
            }
        }
    }
}

// A refused entry never reaches the record. While the cursor stays, the user corrects what was typed;
// any other way out of the field puts back what it held, and shows it.
TEST_F(FormEngine, ARefusedNumberOrDateWaitsUnderTheCursorAndIsNeverStored) {
    const std::tuple<int, const char*, std::string, const char*> cases[] = {
        {2, "       500", "1,250", "Not a valid number."},
        {2, "       500", "2147483648", "Not a valid number."},
        {4, "1/2/93", "1.2.93", "Invalid date: number-number-number"},
    };
    for (const auto& [field, held, typed, complaint] : cases) {
        const FieldDef& entry = page[field];
        entry.value.set(held);
        // Assigning the whole cursor also clears the refusal that the previous pass left in it;
        // setting field_no alone would not.
        cursor = {{.field_no = field}};
        for (const char* leaving : {"<PgDn>", "<Esc>", "<F1>"}) {
            type("<Del*10>" + typed + "<Enter>");
            see(complaint);
            type(" ");
            // This runs inside run() below, once the space has closed the first box: the record
            // still holds the old value while the screen shows the refused text for correction.
            then([&, held = held, typed = typed] {
                EXPECT_EQ(entry.value.text(), held);
                EXPECT_EQ(video.line(entry.row), std::string(entry.label) + " " + typed);
                EXPECT_EQ(video.cursor().row, entry.row);
            });
            type(leaving);
            see(complaint);
            run(" ");
            EXPECT_EQ(entry.value.text(), held) << typed << leaving;
            EXPECT_EQ(video.line(entry.row), std::string(entry.label) + " " + held) << typed << leaving;
        }
    }
    std::vector<testing::Matcher<std::string>> told;
    // Six for each case: three leaving keys, with one box at Enter and another at the key that
    // leaves.
    for (const auto& refusal : cases) told.insert(told.end(), 6, testing::HasSubstr(std::get<3>(refusal)));
    EXPECT_THAT(alerts, testing::ElementsAreArray(told)) << "each refusal, at Enter and at the key that left";
    // The engine turns down a malformed number or date by itself, before the page's rules are
    // asked.
    EXPECT_EQ(entries_checked, 0);
}

TEST_F(FormEngine, AfterARefusalOtherKeysStayOnTheFieldOrInsideTheTable) {
    // F4 has the field judged although it leads nowhere. The refused "bad" stays under the cursor,
    // "good" is typed over it, and Esc has the field judged a second time.
    run("bad<F4>good<Esc>");
    EXPECT_EQ(name.text(), "good");
    EXPECT_EQ(entries_checked, 2) << "Esc leaves a changed field judged";

    name.set("bad");
    // This "bad" was set by the program and not typed, so the keys leave the page as usual and the
    // text stays.
    EXPECT_EQ(run("<F1>"), ActionCode::report);
    EXPECT_EQ(field_no, 1);
    EXPECT_EQ(run("<Up>"), ActionCode::up);
    name.set("ok");
    EXPECT_EQ(run("bad<Up>"), ActionCode::up);
    EXPECT_EQ(name.text(), "ok");
}

// What is typed after a refusal lands on the refused field, however the cursor left it or came back to it:
// the page's caller resumes at `field_no`.
TEST_F(FormEngine, ARefusedFieldKeepsTheCursorForEveryKey) {
    // Enter and Down hold the cursor on the refused wages, so a following 600 replaces the entry
    // and the next move reaches the date at 4. Up does leave, to the name at 1, and the wages get
    // their 500 back. The other keys end the page with field_no still at 2, so that the caller
    // resumes there.
    const struct {
        const char* refused_at;
        const char* after_the_box;
        ActionCode action;
        int end;
        const char* wages;
    } cases[] = {
        {"<F1>", "", ActionCode::report, 2, "       500"},
        {"<Esc>", "", ActionCode::escape, 2, "       500"},
        {"<Alt+C>", "", ActionCode::calculator, 2, "       500"},
        {"<PgDn>", "", ActionCode::page_down, 2, "       500"},
        {"<PgUp>", "", ActionCode::page_up, 2, "       500"},
        {"<Up>", "<F1>", ActionCode::report, 1, "       500"},
        {"<Enter>", "<Up> <F1>", ActionCode::report, 1, "       500"},  // the box again, as Up leaves
        {"<Enter>", "<Del*10>600<Enter><F1>", ActionCode::report, 4, "       600"},
        {"<Down>", "<Del*10>600<Down><F1>", ActionCode::report, 4, "       600"},
    };
    for (const auto& [refused_at, after_the_box, action, end, held] : cases) {
        wages.set("       500");
        field_no = 2;
        type(std::string("<Del*10>1,250") + refused_at);
        see("Not a valid number.");
        EXPECT_EQ(run(std::string(" ") + after_the_box), action) << refused_at << after_the_box;
        EXPECT_EQ(field_no, end) << refused_at << after_the_box;
        EXPECT_EQ(wages.text(), held) << refused_at << after_the_box;
    }
}

// A screen may open its page afresh after a key that means nothing there, but a refused entry keeps the
// cursor all the same; with nothing refused, the page opens where its caller asks.
TEST_F(FormEngine, APageLeftOnARefusedEntryOpensThereWhereverItsCallerAsks) {
    for (const int start : {PAGE_START_FIRST, PAGE_START_LAST, 1}) {
        wages.clear();
        cursor = {{.field_no = 2}};
        type("1,250<F1>");
        see("Not a valid number.");
        EXPECT_EQ(run(" "), ActionCode::report);
        // Only the index changes here, as when a caller asks for another field. The refusal kept
        // in the cursor outweighs it, so the 77 still lands in the wages. Once that is accepted
        // the mark is gone, and the same request is honoured below.
        field_no = start;
        EXPECT_EQ(run("77<Enter><F1>"), ActionCode::report) << start;
        EXPECT_EQ(wages.text(), "        77") << start;
        EXPECT_FALSE(cursor.refused) << start;
        field_no = start;
        run("<F1>");
        EXPECT_EQ(field_no, start == PAGE_START_LAST ? 5 : 1) << start;
    }
}

// Only what the user typed can be refused. A line that the user cannot type in, or a figure that the
// program wrote on a line and the user left as it was, has only the program's notices, so the cursor goes on.
TEST_F(FormEngine, NothingIsRefusedThatTheUserDidNotType) {
    for (const char* shown : {"  32000000", "bad"}) {
        for (const auto& [key, action] :
             {std::pair{"<Enter>", ActionCode::enter}, {"<Down>", ActionCode::down}}) {
            total.set(shown);
            field_no = 5;
            entries_checked = 0;
            EXPECT_EQ(run(key), action) << shown << key;
            EXPECT_EQ(total.text(), shown);
            // check_entry() is asked and does refuse "bad", but a refusal holds the cursor only
            // for typed text.
            EXPECT_EQ(entries_checked, 1) << "the program's rules still see the line";

            wages.set(shown);
            field_no = 2;
            entries_checked = 0;
            EXPECT_EQ(run(std::string(key) + "<Esc>"), ActionCode::escape) << shown << key;
            EXPECT_EQ(field_no, 4) << shown << key;
            EXPECT_EQ(wages.text(), shown);
            // The one call is for the wages. Esc then leaves the date unchanged, and an unchanged
            // field is not judged at Esc.
            EXPECT_EQ(entries_checked, 1) << "the program's rules still see the line";
        }
    }
    EXPECT_THAT(alerts, testing::IsEmpty());
}

// Every check box takes a mark, X or x, or nothing; anything else gets the box that says so.
TEST_F(FormEngine, ACheckBoxTakesOnlyAMark) {
    toolkit::CheckBox box;
    const Page boxes{check_box(1, 1, "[", box)};
    const auto run_boxes = [&](std::string_view keys) {
        type(keys);
        const toolkit::ScreenScope screen(machine);
        // A fresh cursor for each call, so no refusal carries over from one mark to the next.
        Cursor at;
        return run_form_page(boxes, {}, *this, at);
    };
    for (const char* mark : {"x", "X", " "}) {
        box.clear();
        EXPECT_EQ(run_boxes(std::string(mark) + "<Enter>"), ActionCode::enter);
        EXPECT_EQ(box.text(), mark);
    }

    const std::string only_x = "Please enter  X (or x) only.";
    box.clear();
    type("7<Enter>");
    see(only_x);
    type(" ");
    then([&] {
        EXPECT_EQ(video.line(1), "[ 7");
        EXPECT_EQ(box.text(), "_");
    });
    // Esc brings the box up again because the 7 is still in the field, and the space closes it.
    // Only then does the page end, with the empty box put back in the record and on the screen.
    EXPECT_EQ(run_boxes("<Esc> "), ActionCode::escape);
    EXPECT_EQ(box.text(), "_");
    EXPECT_EQ(video.line(1), "[ _");
    EXPECT_THAT(alerts, testing::ElementsAre(testing::HasSubstr(only_x), testing::HasSubstr(only_x)));
}

// Stands in for a program's recalculation: the total is twice the wages, and the carried amount half.
struct FiguresFollowTheEntries : FormEngine {
    int recalculations = 0;

    // Wages of 600 give a total of 1200 and a carried amount of 1200 / 4 = 300. Above 1000 it also
    // empties the name, to show that a recalculation may change an entry the user typed.
    taxdata::Warnings bring_up_to_date() override {
        ++recalculations;
        const auto wages_twice = static_cast<float>(toolkit::read_amount(wages) * 2);
        total.set(toolkit::dollar_text(wages_twice));
        carried.set(toolkit::dollar_text(wages_twice / 4));
        if (wages_twice > 1'000) name.clear();
        return {};
    }
};

TEST_F(FiguresFollowTheEntries, ThePageOpensAndStaysLevelWithTheRecalculation) {
    wages.set("        10");
    field_no = 2;
    // Checked before any key is played: wages of 10 already show as 5 and 20, in place of the 77
    // and 42 the fields began with.
    then([&] {
        EXPECT_EQ(video.line(4), "            5");
        EXPECT_EQ(video.line(6), "Total         20");
    });
    name.set("Ann");
    type("<Del*10>600<Enter>");
    // The cursor is on the date, and the figures above and below it are new; so is the emptied name.
    then([&] {
        EXPECT_EQ(video.line(2), "Name _____");
        EXPECT_EQ(video.line(4), "          300");
        EXPECT_EQ(video.line(6), "Total       1200");
        EXPECT_EQ(video.cursor().row, 5);
    });
    EXPECT_EQ(run("<Esc>"), ActionCode::escape);
    EXPECT_EQ(recalculations, 3) << "as the page opens, and after each of the two fields";
}

}  // namespace
}  // namespace entry
