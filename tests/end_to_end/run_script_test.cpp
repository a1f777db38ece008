#include "end_to_end/tested_program.h"
#include "support/temporary_folder.h"

namespace end_to_end {
namespace {

struct RunScript : testing::Test {
    testing_support::TemporaryFolder home;
    const std::string folder = home.path() / "filer1993";

    TestedProgram run() {
        return TestedProgram({home.path(), {RUN_SCRIPT}, {{"XDG_DATA_HOME", home.path()}}});
    }
};

TEST_F(RunScript, BuildsStartsAndRefreshesOnlyThePrograms) {
    TestedProgram first = run();
    first.patience = std::chrono::minutes(20);
    first.wait_for("FORM: 1040").type("<Alt+M>sA<Enter>").wait_for("FILE: A.R93");
    const std::string saved = home.read("filer1993/A.R93");
    home.write("filer1993/lister.exe", "of an older build");
    home.write("filer1993/keys.hlp", "of an older build");

    TestedProgram second = run();
    EXPECT_EQ(second.wait_for_exit(), 1);
    EXPECT_EQ(second.take_errors(), "filer: this folder is in use by another filer\n");
    EXPECT_TRUE(home.has("filer1993/lister.exe"));

    EXPECT_EQ(first.type("<Esc>y").wait_for_exit(), 0);
    EXPECT_TRUE(first.screen().shows("Your returns are in " + folder));

    TestedProgram third = run();
    third.wait_for("FORM: 1040");
    EXPECT_TRUE(third.output().starts_with('\x1b')) << "with nothing to build, nothing is said";
    EXPECT_FALSE(home.has("filer1993/lister.exe"));
    EXPECT_NE(home.read("filer1993/keys.hlp"), "of an older build");
    EXPECT_EQ(home.read("filer1993/A.R93"), saved);
}

}  // namespace
}  // namespace end_to_end
