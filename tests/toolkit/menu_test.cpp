/*
 * Tests the popup menu: how it looks, how keys pick an entry, and how it goes on when an entry
 * runs an action. The test queues keys and screen checks first, then choose() adds its own keys
 * and opens the menu, which consumes the whole script in order. A result other than Choice::none
 * closes the menu; an action that returns none brings the user back to it.
 */
#include "toolkit_test.h"

namespace toolkit {
namespace {

enum class Choice { none, load, printer, form, tape };

// The entries are copied afresh for each test, so a test may give them actions or add to them.
struct PopupMenu : ToolkitTest {
    std::vector<MenuItem<Choice>> items = {
        {"Load a file ", Choice::load},
        {"seT printer ", Choice::printer},
        {"Form 1040", Choice::form},
        {"Quit", Choice::none},
    };

    Choice choose(std::string_view keys) {
        keyboard.type(keys);
        return popup_menu(items, {1, 2});
    }
};

TEST_F(PopupMenu, ShowsTheSelectionAndBrightHotKeys) {
    keyboard.type("<Down>");
    see_picture(R"(
┌────────────┐
│Load a file │
│seT printer │
│Form 1040   │
│Quit        │
└────────────┘
)");
    keyboard.then([&] {
        // The hot key is the capital letter, wherever it stands: L in column 2, T in column 4. It
        // stays bright on the selected entry too.
        EXPECT_EQ(attr_at(2, 2), bright(kNormal));
        EXPECT_EQ(attr_at(3, 2), kNormal);
        EXPECT_EQ(attr_at(3, 3), kHighlight);
        EXPECT_EQ(attr_at(4, 3), bright(kHighlight));
        EXPECT_EQ(video.cursor_shape(), kHidden);
    });
    EXPECT_EQ(choose("<Esc>"), Choice::none);
    EXPECT_EQ(picture(), "\n\n");
    EXPECT_FALSE(screen().caps_highlight);
}

// The arrows wrap around: two steps up from the first of four entries reach the third, and five
// down reach the second. A digit works as a hot key, so 4 picks Form 1040, but s does nothing
// because the s of seT is lower case.
TEST_F(PopupMenu, ChoosesByArrowsOrByTheLastEntryWithTheKey) {
    for (const auto& [keys, choice] : {std::pair{"<Enter>", Choice::load},
                                       {"<Up*2><Enter>", Choice::form},
                                       {"<Down*5><Enter>", Choice::printer},
                                       {"t", Choice::printer},
                                       {"L", Choice::load},
                                       {"4", Choice::form},
                                       {"q", Choice::none},
                                       {"s <Del><Alt+F><Enter>", Choice::load}}) {
        EXPECT_EQ(choose(keys), choice) << keys;
    }
    // Two entries now answer to t, and the later one wins.
    items.push_back({"Tape", Choice::tape});
    EXPECT_EQ(choose("t"), Choice::tape);
}

TEST_F(PopupMenu, StaysOnTheSameEntryUntilItsActionGivesAResult) {
    items[2].action = [] {
        EXPECT_FALSE(screen().caps_highlight);
        return popup_menu<Choice>({{"Tape", Choice::tape}}, {9, 3});
    };
    // Esc closes only the inner menu. Its none keeps the outer one open with Form 1040 still
    // selected, so a plain Enter runs the action again, and this time t gives a result.
    keyboard.type("f<Esc>").then([&] { EXPECT_EQ(attr_at(2, 4), bright(kHighlight)); });
    keyboard.type("<Enter>");
    see_picture(R"(
┌────────────┐
│Load a┌────┐│
│seT pr│Tape││
│Form 1└────┘│
│Quit        │
└────────────┘
)");
    EXPECT_EQ(choose("t"), Choice::tape);
}

// The t typed ahead would choose the printer and the q would end the menu with none. A result of
// form proves that both were dropped.
TEST_F(PopupMenu, AKeyTypedDuringAnActionIsDroppedWithTheNextOverTheMenu) {
    WindowHandle left_open = kNoWindow;
    items[0].action = [&] {
        // The action leaves this window open on top, yet the menu must come back in front of it,
        // as the picture shows.
        left_open = open_window({1, 1, 20, 6}, popup_style());
        keyboard.type_ahead("t");
        return Choice::none;
    };
    keyboard.type("l");
    see_picture(R"(
┌────────────┐───────┐
│Load a file │       │
│seT printer │       │
│Form 1040   │       │
│Quit        │       │
└────────────┘       │
│                    │
└────────────────────┘
)");
    EXPECT_EQ(choose("qf"), Choice::form);
    close_window(left_open);
}

TEST_F(PopupMenu, WithoutEntriesWaitsForEsc) {
    items.clear();
    // There is nothing to select, so the arrows, Enter and a letter must all be harmless; the
    // frame is drawn with no room inside.
    keyboard.type("<Down><Up><Enter>a");
    see_picture("\n┌┐\n└┘\n");
    EXPECT_EQ(choose("<Esc>"), Choice::none);
}

TEST_F(PopupMenu, LargerThanTheScreenStillChooses) {
    const std::string long_text(600, 'x');
    items.insert(items.begin(), 40, {long_text, Choice::tape});
    // Two steps up from the first of 44 entries wrap to Quit and then to Form 1040, though neither
    // the entries nor their 600 characters fit on the screen.
    EXPECT_EQ(choose("<Up*2><Enter>"), Choice::form);
    EXPECT_EQ(picture(), "\n\n");
}

}  // namespace
}  // namespace toolkit
