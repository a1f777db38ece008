/*
 * Drives the chooser through arrows, paging and typed prefixes, both directly on a list of names
 * and through the file picker built on it. The list is drawn in the window that is open, so the
 * fixture opens one of three rows by twelve columns. The choice is checked by its index or name,
 * and the picture by the rows still on the screen after the chooser has returned.
 */
#include "toolkit_test.h"

namespace toolkit {
namespace {

struct ListChooser : ToolkitTest {
    Window window{{2, 2, 12, 3}, popup_style()};

    // The three rows, with a star on the selected one.
    [[nodiscard]] std::string rows() const {
        std::string shown;
        for (int row = 2; row <= 4; ++row) {
            // An empty row never gets a star, even if it is highlighted.
            const bool selected = attr_at(2, row) == kHighlight && !video.text_at(2, row, 12).empty();
            shown += (selected ? "*" : "") + video.text_at(2, row, 12) + "|";
        }
        return shown;
    }
};

TEST_F(ListChooser, FollowsArrowsPagesAndTyping) {
    const std::vector<std::string> names = {"ALPHA", "ABACUS", "BETA", "cat", " DOG", "EEL", "ABBEY", "FOX"};
    struct Case {
        std::string keys;
        std::string_view shown;
        int chosen;
    };
    // A page moves the list by three rows and keeps the selection in its row where possible: from
    // ABACUS in the second row, PgDn leads to DOG in the second row. Typed letters build up a
    // prefix, so abb reaches ABBEY past ABACUS. Case and leading blanks do not matter. In azd the
    // z matches nothing and the d starts afresh. Home ends a prefix, so the b after it finds BETA
    // and not ABACUS.
    for (const auto& [keys, shown, chosen] : {Case{"<Up><PgUp>", "*ALPHA|ABACUS|BETA|", 0},
                                              {"<Down*3>", "ABACUS|BETA|*cat|", 3},
                                              {"<Down*9><Up*3>", "* DOG|EEL|ABBEY|", 4},
                                              {"<Down><PgDn>", "cat|* DOG|EEL|", 4},
                                              {"<PgDn*3>", "*FOX|||", 7},
                                              {"<Down*4><PgUp>", "ALPHA|ABACUS|*BETA|", 2},
                                              {"ab", "ALPHA|*ABACUS|BETA|", 1},
                                              {"abb", "EEL|*ABBEY|FOX|", 6},
                                              {"Cz", "*cat| DOG|EEL|", 3},
                                              {"azd", "* DOG|EEL|ABBEY|", 4},
                                              {"a<Home>b", "ALPHA|ABACUS|*BETA|", 2},
                                              {"<Down>a", "*ALPHA|ABACUS|BETA|", 0}}) {
        keyboard.type(keys + "<Enter>");
        EXPECT_EQ(choose_from_list(names), chosen) << keys;
        EXPECT_EQ(rows(), shown) << keys;
    }
}

TEST_F(ListChooser, PicksAmongTheMatchingFiles) {
    disk.files = {{"SMITH.R93", ""}, {"adams.r93", ""}, {"moxtel", ""}};
    // Typing s has to move the selection to the second row, as the files come sorted without
    // regard to case.
    keyboard.type("s");
    see_picture(R"(
┌────────────┐
│adams.r93   │
│SMITH.R93   │
│            │
└────────────┘
)");
    keyboard.then([&] {
        EXPECT_EQ(attr_at(13, 2), kNormal);
        EXPECT_EQ(attr_at(13, 3), kHighlight);
        EXPECT_EQ(video.cursor_shape(), kHidden);
    });
    // Enter ends the first pick and Esc the second, which then returns no name.
    keyboard.type("<Enter><Esc>");
    EXPECT_EQ(pick_file(disk, "*.r93"), "SMITH.R93");
    EXPECT_EQ(pick_file(disk, "*.r93"), std::nullopt);
    EXPECT_EQ(video.cursor_shape(), kUnderline);
    EXPECT_EQ(screen().attr, kNormal);
}

TEST_F(ListChooser, TakesAnEmptyListAndNamesOfAnyLength) {
    // With no file to show, the picker has to return at once: no key is scripted for it.
    EXPECT_EQ(pick_file(disk, "*.r93"), std::nullopt);

    const std::vector<std::string> names = {"a", "", std::string(900, 'x')};
    // The second a fits no name and must not block the x that follows. The prefix then grows to
    // 400 characters, far beyond the twelve columns shown, and still matches.
    keyboard.type("aa" + std::string(400, 'x') + "<Enter>");
    EXPECT_EQ(choose_from_list(names), 2);
    EXPECT_EQ(rows(), "a||*xxxxxxxxxxxx|");
}

}  // namespace
}  // namespace toolkit
