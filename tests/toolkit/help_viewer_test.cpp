/*
 * Shows help pages from a file built in memory and checks the window, the paging and the warning
 * for an unusable file. The viewer takes its file name, title, colour and page from the shared
 * help_settings(), which the fixture fills before each test. Checks of the open window are queued
 * on the keyboard ahead of the Esc that closes it, because the screen is restored afterwards.
 */
#include "toolkit_test.h"

namespace toolkit {
namespace {

// The file starts with width and height as 16-bit numbers, low byte first; the pages follow
// without separators, each of width x height bytes. A width of 260 is stored as 4 and 1, so a
// reader that ignored the high byte would take it for 4.
std::string help_bytes(int width, int height, const std::string& pages) {
    const auto word = [](int number) {
        return std::string{static_cast<char>(number), static_cast<char>(number >> 8)};
    };
    return word(width) + word(height) + pages;
}

struct HelpViewer : ToolkitTest {
    HelpViewer() {
        // Pages take 4 x 2 = 8 bytes. There are two whole ones, and the four bytes of "half" must
        // not count as a third. The newline is an ordinary cell and is drawn as a character.
        disk.files["keys.hlp"] = help_bytes(4, 2, "One\n1111Two 2222half");
        help_settings().file_name = "keys.hlp";
        help_settings().title = "Keys";
        help_settings().text_attr = kOnBlue;
        help_settings().topic = 1;
    }
};

TEST_F(HelpViewer, ShowsAPageUntilEscAndLeavesNoTrace) {
    screen().caps_highlight = true;
    see_picture(R"(
┌Keys┐
│One◙│
│1111│
└────┘
)");
    keyboard.then([&] {
        EXPECT_EQ(attr_at(2, 1), kNormal);
        EXPECT_EQ(attr_at(2, 2), kOnBlue);
        EXPECT_EQ(video.cursor_shape(), kHidden);
    });
    keyboard.type("<Esc>");
    show_help(disk);
    EXPECT_EQ(picture(), "\n\n");
    EXPECT_EQ(screen().attr, kNormal);
    EXPECT_TRUE(screen().caps_highlight);
}

TEST_F(HelpViewer, StaysWithinTheWholePages) {
    struct Case {
        int topic;
        std::string_view keys;
        std::string_view shown;
    };
    // Topic 3 is past the end and shows page 2. Paging stops at the first and last page, so three
    // PgDn and one PgUp lead back to page 1. Other keys are ignored.
    for (const Case& test : {Case{3, "", "2222"},
                             {1, "<PgUp><PgDn>", "2222"},
                             {1, "<PgDn*3><PgUp>", "1111"},
                             {1, "<PgDn>I<Up><Enter>", "2222"}}) {
        help_settings().topic = test.topic;
        keyboard.type(test.keys).then([&] { EXPECT_EQ(video.text_at(2, 3, 4), test.shown) << test.keys; });
        keyboard.type("<Esc>");
        show_help(disk);
    }
}

TEST_F(HelpViewer, TheLargestPageFillsTheScreen) {
    // With its frame, a page of 78 x 23 takes up all 80 x 25 cells, so the last character stands
    // right before the frame's right edge.
    disk.files["keys.hlp"] = help_bytes(78, 23, std::string(78 * 23 - 1, '.') + "!");
    keyboard.then([&] { EXPECT_EQ(video.text_at(78, 24, 3), ".!│"); }).type("<Esc>");
    show_help(disk);
}

TEST_F(HelpViewer, DoesNothingWithoutATopicOrInsideItself) {
    // The inner call comes while the viewer is open and has to return without taking a key, since
    // the single Esc is needed by the outer one.
    keyboard.then([&] { show_help(disk); }).type("<Esc>");
    EXPECT_NO_THROW(show_help(disk));
    help_settings().topic = kNoHelpTopic;
    // No key is scripted for this call, so it has to return without waiting.
    EXPECT_NO_THROW(show_help(disk));
}

TEST_F(HelpViewer, AMissingOrDamagedFileGetsTheWarning) {
    const auto expect_warning = [&] {
        see_picture(std::string(8, '\n') + R"(
                  ┌ Warning: ──────────────────────────────┐
                  │The help file keys.hlp is not found     │
                  │                                        │
                  │Press any key to continue.              │
                  │                                        │
                  │                                        │
                  └────────────────────────────────────────┘
)");
        keyboard.type("<PgDn>");
        show_help(disk);
    };
    disk.files.clear();
    expect_warning();

    // Enough bytes for a page of any of these sizes, so the warning is due to the size and not to
    // a short file. Of the sizes, -4 x -2 has the plausible product 8, and 79 and 24 are each one
    // more than fits on the screen.
    const std::string plenty(4'000, 'x');
    for (const auto& [width, height] :
         {std::pair{0, 2}, {4, 0}, {-4, 2}, {-4, -2}, {79, 2}, {4, 24}, {260, 2}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        disk.files["keys.hlp"] = help_bytes(width, height, plenty);
        expect_warning();
    }

    const std::string one_page = help_bytes(4, 2, "12345678");
    // Every length from 0 to 11 cuts off part of the four-byte header or of the only page.
    for (std::size_t length = 0; length < one_page.size(); ++length) {
        SCOPED_TRACE(length);
        disk.files["keys.hlp"] = one_page.substr(0, length);
        expect_warning();
    }
}

}  // namespace
}  // namespace toolkit
