/*
 * Runs the help packer as a separate program on small texts and checks what it writes, then checks
 * the help files in PROGRAMS_FOLDER. Both halves read the packed bytes with
 * toolkit::parse_help_file, by way of pages_of. The PackHelp tests go through a shell in a
 * temporary folder, where the text, the result and the error messages are files. PACK_HELP and
 * PROGRAMS_FOLDER have to be string literals, since they are joined to the literals beside them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/temporary_folder.h"
#include "toolkit/help_file.h"

namespace {

using testing::ElementsAre;
using testing::StartsWith;

using Rows = std::vector<std::string>;

// Each page as the viewer finds it, without the blanks at the ends of its rows.
std::vector<Rows> pages_of(const std::string& bytes) {
    const auto file = toolkit::parse_help_file(bytes);
    // Bytes that do not parse give no pages, so a caller has to check the count before it indexes.
    if (!file) return {};
    std::vector<Rows> pages(file->page_count());
    for (int page = 1; page <= file->page_count(); ++page) {
        for (int row = 1; row <= file->height; ++row) {
            const std::string_view text = file->line(page, row);
            // On a blank row find_last_not_of gives npos, and adding 1 wraps it to 0, so the row
            // becomes an empty string.
            pages[page - 1].emplace_back(text.substr(0, text.find_last_not_of(' ') + 1));
        }
    }
    return pages;
}

std::string repeated(const std::string& text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) result += text;
    return result;
}

class PackHelp : public testing::Test {
protected:
    [[nodiscard]] bool run(const std::string& arguments) const {
        // The shell moves into the folder first, so plain file names and `errors` land there, and
        // a relative PACK_HELP would be looked up from there. Each run of the packer starts
        // `errors` afresh.
        const std::string command =
            "cd '" + folder.path().string() + "' && '" PACK_HELP "' " + arguments + " 2>errors";
        return std::system(command.c_str()) == 0;
    }

    [[nodiscard]] bool pack(const std::string& text) const {
        folder.write("tips.txt", text);
        return run("tips.txt tips.hlp");
    }

    testing_support::TemporaryFolder folder;
};

TEST_F(PackHelp, LaysOutEachPageBetweenItsHeadingAndItsNumber) {
    // The note between One and Two vanishes with its line. Blank lines at either end of a page's
    // text are dropped, but the one inside it is kept.
    ASSERT_TRUE(pack("# A note\n\n== Wages\n\nOne\n# Another\n\n  Two\n\n== Tips\nThree"));

    const std::vector<Rows> pages = pages_of(folder.read("tips.hlp"));
    ASSERT_EQ(pages.size(), 2);
    const std::string rule = ' ' + std::string(76, '-');
    Rows first = {" Wages", rule, " One", "", "   Two"};
    // Two rows of heading and 18 of text make 20; the rule and the footer bring the page to 22.
    first.resize(20);
    first.push_back(rule);
    first.emplace_back(" Page 1 of 2                         PgUp and PgDn turn pages. Esc goes back.");
    EXPECT_EQ(pages[0], first);
    EXPECT_EQ(pages[1][2], " Three");
    EXPECT_THAT(pages[1].back(), StartsWith(" Page 2 of 2 "));
}

TEST_F(PackHelp, TakesTheLargestTextThatFits) {
    const std::string widest(76, '~');
    // Each measure is at its limit here: 76 columns, 18 rows and 19 pages. The next test goes one
    // over in each and expects a refusal.
    ASSERT_TRUE(pack(repeated("== " + widest + "\n\n" + repeated(widest + '\n', 18) + '\n', 19)));

    const std::string bytes = folder.read("tips.hlp");
    EXPECT_LE(bytes.size(), toolkit::kMostHelpFileBytes);
    const std::vector<Rows> pages = pages_of(bytes);
    ASSERT_EQ(pages.size(), 19);
    EXPECT_EQ(pages.back()[19], ' ' + widest);
}

TEST_F(PackHelp, RefusesWhatDoesNotFitAndSaysWhere) {
    struct Case {
        std::string text;
        std::string error;
    };
    const std::string too_wide(77, 'x');
    for (const auto& [text, error] : {
             Case{"# Note\n== A\n\n" + too_wide, "tips.txt:4: error: line too wide"},
             {"== A\n== " + too_wide, "tips.txt:2: error: line too wide"},
             {"== A\n\n" + repeated("x\n", 19), "tips.txt:21: error: page too long"},
             {repeated("== A\nx\n", 20), "tips.txt:39: error: file too large"},
             {"== A\n\tx\n", "tips.txt:2: error: a character is not printable ASCII"},
             {"== A\nx\x7F\n", "tips.txt:2: error: a character is not printable ASCII"},
             {"== A\n70\xC2\xBD\n", "tips.txt:2: error: a character is not printable ASCII"},
             {"\nx\n== A\n", "tips.txt:2: error: text before the first"},
             {"", "tips.txt:1: error: no pages"},
         }) {
        EXPECT_FALSE(pack(text)) << error;
        EXPECT_THAT(folder.read("errors"), StartsWith(error));
        EXPECT_FALSE(folder.has("tips.hlp")) << error;
    }
}

TEST_F(PackHelp, FailsWhenAFileCannotBeReadOrWritten) {
    EXPECT_FALSE(run("tips.txt tips.hlp"));
    EXPECT_EQ(folder.read("errors"), "tips.txt: error: cannot be read\n");

    folder.write("tips.txt", "== A\n");
    // On Linux /dev/full opens like any file but fails each write for lack of space, so the packer
    // has to notice a failure that comes after opening.
    EXPECT_FALSE(run("tips.txt /dev/full"));
    EXPECT_EQ(folder.read("errors"), "/dev/full: error: cannot be written\n");
}

std::vector<Rows> built_pages(const std::string& name) {
    std::ifstream file(PROGRAMS_FOLDER "/" + name, std::ios::binary);
    return pages_of({std::istreambuf_iterator<char>(file), {}});
}

// Each topic's heading up to its colon, which is the part that names lines of the form.
Rows lines_explained_in(const std::string& name) {
    Rows lines;
    for (const Rows& page : built_pages(name)) lines.push_back(page[0].substr(1, page[0].find(':') - 1));
    return lines;
}

// Alt+H opens a topic by its number, so a page added or moved would explain the wrong lines.
TEST(HelpFiles, Form1040HasItsEighteenTopicsInOrder) {
    EXPECT_THAT(
        lines_explained_in("ln1040.hlp"),
        ElementsAre("Line 7", "Lines 8a, 8b and 9", "Lines 10, 11 and 12", "Lines 13, 14 and 15",
                    "Lines 16a and 16b", "Lines 17 to 20", "Line 21a", "Line 22", "Lines 24a, 24b and 27",
                    "Lines 28 and 29", "Line 39", "Lines 41 and 42", "Lines 43 and 44", "Line 48",
                    "Lines 49 and 50", "Lines 51 and 52", "Lines 54, 55 and 56", "Lines 57 and 58"));
}

TEST(HelpFiles, ScheduleAHasItsElevenTopicsInOrder) {
    EXPECT_THAT(lines_explained_in("scha.hlp"),
                ElementsAre("Line 1", "Line 1, continued", "Line 5", "Lines 6 and 7",
                            "Lines 13, 14, 15 and 17", "Line 17, continued", "Line 18", "Line 20", "Line 19",
                            "Lines 9a to 11", "Lines 25 and 26"));
}

TEST(HelpFiles, EveryChoiceOfTheHelpMenuHasItsFile) {
    for (const char* name : {"keys.hlp", "features.hlp", "calc.hlp", "wearmetr.hlp", "forms.hlp",
                             "filereq.hlp", "income.hlp", "depndnt.hlp"}) {
        EXPECT_FALSE(built_pages(name).empty()) << name;
    }
}

}  // namespace
