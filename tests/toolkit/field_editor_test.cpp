/*
 * Runs the field editor on a fake screen and keyboard and compares what it leaves in the text, on
 * the screen, in the cursor and in the count of beeps. Keys are scripted before the editor is
 * called, and a callback given to then() looks at the screen while the edit is still going on. The
 * text belongs to the fixture, so successive edits in a test continue with what the last one left.
 */
#include "support/key_script.h"
#include "toolkit_test.h"

namespace toolkit {
namespace {

struct FieldEditor : ToolkitTest {
    std::string text;

    // The field covers columns 2 to 6, between brackets that would show any writing outside it.
    // Every script has to end with an exit key, or the editor would go on asking for keys.
    Key edit(std::string_view keys, int cursor = 0, EditMode mode = EditMode::editable) {
        keyboard.type(keys);
        print_at({1, 1}, "[#####]");
        set_cursor({2, 1});
        return edit_field(text, 5, cursor, kOnBlue, mode);
    }
};

TEST_F(FieldEditor, KeysChangeTheTextTheScreenAndTheCursorAlike) {
    struct Case {
        std::string_view before;
        std::string keys;
        std::string after;
        int cursor;
        int beeps = 0;
    };
    // Underscores are filler and vanish even inside the text: a_b__ is edited as ab. Trailing
    // blanks survive only if no key but Enter comes; otherwise they are dropped, which makes room
    // to insert XY before abc. In a full field, inserting X beeps, Del frees one place, Y takes it
    // and Z beeps again, hence two beeps. Tab, control codes and characters beyond the tilde are
    // ignored without a beep.
    for (const auto& [before, keys, after, cursor, beeps] :
         {Case{"_____", "", "", 0},
          {"a_b__", "<End>c", "abc", 3},
          {"abcde", "X", "Xbcde", 1},
          {"abcde", "<End>X", "abcde", 5, 1},
          {"abc", "<Right><Ins>XY", "aXYbc", 3},
          {"abcde", "<Ins>X<Del>YZ", "Ybcde", 1, 2},
          {"abc", "<Ins>X<Ins>Y", "XYbc", 2},
          {"abc", "<End><Left><Backspace>", "ac", 1},
          {"abc", "<End><Home><Del>", "bc", 0},
          {"ab", "<Left><Backspace><Right*4><Del>", "ab", 2},
          {"abc  ", "", "abc  ", 0},
          {"abc  ", "<Home>", "abc", 0},
          {"abc  ", "<Ins>XY", "XYabc", 2},
          {"", "<Tab>\x03\x13\x82~", "~", 1}}) {
        SCOPED_TRACE(std::string(before) + " " + keys);
        text = before;
        console.beeps = 0;
        EXPECT_EQ(edit(keys + "<Enter>"), Key::enter);
        EXPECT_EQ(text, after);
        EXPECT_EQ(video.line(1), "[" + after + std::string(5 - after.size(), ' ') + "]");
        // The field starts in column 2, so a cursor behind the third character stands in column 5.
        EXPECT_EQ(video.cursor(), (Position{2 + cursor, 1}));
        EXPECT_EQ(console.beeps, beeps);
    }
}

TEST_F(FieldEditor, EveryExitKeyKeepsWhatWasTyped) {
    for (const std::string name : {"<Esc>", "<Up>", "<Down>", "<PgUp>", "<PgDn>", "<F1>", "<F4>", "<Alt+C>",
                                   "<Alt+F>", "<Alt+H>", "<Alt+M>", "<Alt+P>"}) {
        text.clear();
        // These letters have the numbers of the scan codes of Up and Down.
        EXPECT_EQ(edit("HP" + name), testing_support::parse_keys(name).front()) << name;
        EXPECT_EQ(text, "HP") << name;
    }
}

TEST_F(FieldEditor, TypingCanBeginInsideOrAfterTheText) {
    text = "abc";
    edit("X<Enter>", 1);
    // A starting position beyond the end is taken as the end, so Y is appended to aXc.
    edit("Y<Enter>", 99);
    EXPECT_EQ(text, "aXcY");
}

TEST_F(FieldEditor, InsertModeShowsABlockAndEndsWithTheEdit) {
    // The callback runs after Ins has been handled and before the next key, the only time the
    // block cursor can be seen.
    keyboard.type("<Ins>").then([&] { EXPECT_EQ(video.cursor_shape(), kBlock); });
    edit("a<Enter>");
    EXPECT_EQ(video.cursor_shape(), kUnderline);
    EXPECT_EQ(attr_at(6, 1), kOnBlue);
    EXPECT_EQ(screen().attr, kNormal);

    // Typing over the a left by the first edit proves that insert mode is off again; otherwise the
    // text would be ba.
    edit("b<Enter>");
    EXPECT_EQ(text, "b");
}

TEST_F(FieldEditor, AViewOnlyFieldTakesOnlyExitKeys) {
    text = "12___";
    // The 9, Del and Ins have no effect, but the filler is still stripped from the text and from
    // the screen.
    EXPECT_EQ(edit("9<Del><Ins><F1>", 0, EditMode::view_only), Key::f1);
    EXPECT_EQ(text, "12");
    EXPECT_EQ(video.line(1), "[12   ]");
    EXPECT_EQ(video.cursor_shape(), kUnderline);
    EXPECT_EQ(screen().attr, kOnBlue);
}

TEST_F(FieldEditor, AFieldGoesOnInTheNextLineAndScrollsOnlyOnce) {
    // The window has two lines of six columns. Name leaves two cells in the last line, so a field
    // of six wraps and scrolls the window by one line. Going back to the second character must
    // land in column 7 of the upper line without scrolling again.
    const Window window({2, 2, 6, 2}, popup_style());
    window.print_at({1, 2}, "Name");
    keyboard.type("Annie").then([&] { EXPECT_EQ(video.cursor(), (Position{5, 3})); });
    keyboard.type("<Left*4><Enter>");
    edit_field(text, 6, 0, kNormal);
    EXPECT_EQ(picture(), R"(
┌──────┐
│NameAn│
│nie   │
└──────┘
)");
    EXPECT_EQ(video.cursor(), (Position{7, 2}));
}

TEST_F(FieldEditor, ATextFarTooLongIsNeitherLostNorLengthened) {
    // The text is a thousand times as long as the field. The y is refused with a beep, and
    // Backspace removes just one character, so nothing is cut to the width of the field.
    text.assign(5'000, 'x');
    edit("<End>y<Backspace><Enter>");
    EXPECT_EQ(text, std::string(4'999, 'x'));
    EXPECT_EQ(console.beeps, 1);
}

}  // namespace
}  // namespace toolkit
