/*
 * Runs the project's scripts and the README's install lines as a user would, and checks exit
 * statuses, messages, screens and the files left behind. Each test has a temporary folder of its
 * own and starts real programs in a terminal through TestedProgram. Where a tool must seem absent,
 * MachineWithout builds a folder of links that takes the place of the PATH. Steps that may have to
 * compile or check code get a longer patience than the usual one, set before the first wait.
 */
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "end_to_end/tested_program.h"
#include "support/temporary_folder.h"

namespace end_to_end {
namespace {

namespace fs = std::filesystem;
using testing_support::TemporaryFolder;

const fs::path kSource = SOURCE_FOLDER;

// The test framework makes a new fixture for each test, so each starts with an empty home. `home`
// must stay above `folder`, whose initial value is made from it.
struct RunScript : testing::Test {
    TemporaryFolder home;
    const std::string folder = home.path() / "filer1993";

    // Every call within a test uses the same home, so a later run meets the files and the lock of
    // an earlier one.
    TestedProgram run() {
        return TestedProgram({home.path(), {kSource / "run"}, {{"XDG_DATA_HOME", home.path()}}});
    }
};

// Three runs share one folder. The first builds and stays open, the second must be turned away,
// and the third starts after the first has ended and refreshes the folder.
TEST_F(RunScript, BuildsStartsAndRefreshesOnlyThePrograms) {
    TestedProgram first = run();
    first.patience = std::chrono::minutes(20);
    first.wait_for("FORM: 1040").type("<Alt+M>sA<Enter>").wait_for("FILE: A.R93");
    const std::string saved = home.read("filer1993/A.R93");
    home.write("filer1993/lister.exe", "of an older build");
    home.write("filer1993/keys.hlp", "of an older build");

    TestedProgram second = run();
    EXPECT_EQ(second.wait_for_exit(), 1);
    EXPECT_EQ(second.take_errors(), "filer: " + folder + " is in use by another filer\n");
    EXPECT_TRUE(home.has("filer1993/lister.exe"));

    // The first run has to end here, or the third would be refused like the second.
    EXPECT_EQ(first.type("<Esc>y").wait_for_exit(), 0);
    EXPECT_TRUE(first.screen().shows("Your returns are in " + folder));

    TestedProgram third = run();
    third.wait_for("FORM: 1040");
    EXPECT_TRUE(third.output().starts_with('\x1b')) << "with nothing to build, nothing is said";
    EXPECT_FALSE(home.has("filer1993/lister.exe"));
    EXPECT_NE(home.read("filer1993/keys.hlp"), "of an older build");
    // The user's own return must come through the refresh byte for byte.
    EXPECT_EQ(home.read("filer1993/A.R93"), saved);
}

// A signal that filer cannot catch, such as the one of the kernel's memory killer, leaves nobody to put
// the terminal right but the script.
TEST_F(RunScript, GivesTheTerminalBackWhenFilerIsKilledOutright) {
    TestedProgram program = run();
    program.patience = std::chrono::minutes(20);
    program.wait_for("FORM: 1040");
    // The terminal's process is the script, so filer is looked up as its child. The wait for the
    // form makes sure that it is running by then.
    ASSERT_EQ(::kill(child_of(program.terminal().pid()), SIGKILL), 0);
    // With SIGKILL being 9, this is 137. It is the script that passes the status on, since the
    // script itself was not killed.
    EXPECT_EQ(program.wait_for_exit(), 128 + SIGKILL);
    EXPECT_EQ(program.take_errors(), "filer was ended by the signal KILL\n");
    EXPECT_FALSE(program.screen().is_alternate());
    EXPECT_FALSE(program.screen().shows("FORM: 1040"));
    const termios modes = program.terminal().modes();
    constexpr tcflag_t kLineEditing = ECHO | ICANON | ISIG;
    // Compared with the whole mask, because a mere test for nonzero would pass with only one of
    // the three flags set.
    EXPECT_EQ(modes.c_lflag & kLineEditing, kLineEditing);
    EXPECT_EQ(modes.c_iflag & (ICRNL | IXON), ICRNL | IXON);
}

// A folder on whose PATH every program of ours is found but the hidden ones, as on a machine that lacks
// them. Anyone may use it, so that a test can run there as another user.
struct MachineWithout : TemporaryFolder {
    explicit MachineWithout(const std::set<std::string>& hidden) {
        // Execute permission lets another user pass through the folder to `bin` and to files whose
        // names are known, without listing it.
        fs::permissions(path(), fs::perms::group_exec | fs::perms::others_exec, fs::perm_options::add);
        fs::create_directory(bin);
        const char* ours = std::getenv("PATH");
        std::istringstream folders(ours != nullptr ? ours : "");
        for (std::string folder; std::getline(folders, folder, ':');) {
            // An empty or relative entry would depend on the current folder, so it is left out.
            if (!fs::path(folder).is_absolute()) continue;
            // With an error code to fill, a PATH folder that does not exist counts as empty
            // instead of throwing.
            std::error_code missing;
            for (const auto& program : fs::directory_iterator(folder, missing)) {
                // The check below asks for the status of the link itself. A link whose target is
                // gone thus still counts as taken, where creating it again would throw.
                const fs::path link = bin / program.path().filename();
                // The first of a name on the PATH is the one found.
                if (!hidden.contains(link.filename()) && !fs::exists(fs::symlink_status(link))) {
                    fs::create_symlink(program.path(), link);
                }
            }
        }
    }

    // Follows the link, so a program whose target is gone is not found.
    [[nodiscard]] bool finds(const std::string& program) const { return fs::exists(bin / program); }

    const fs::path bin = path() / "bin";
};

std::string read_file(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void replace_all(std::string& text, std::string_view old_text, const std::string& new_text) {
    // Goes on behind the inserted text, so a replacement that contains the old text is not
    // replaced again: "a" to "aa" turns "aba" into "aabaa" and stops.
    for (auto at = text.find(old_text); at != text.npos; at = text.find(old_text, at + new_text.size())) {
        text.replace(at, old_text.size(), new_text);
    }
}

// The README's shell block that installs the programs into a folder.
std::string readme_install_lines() {
    const std::string readme = read_file(kSource / "README.md");
    const std::string opening = "```sh\n";
    for (auto begin = readme.find(opening); begin != readme.npos; begin = readme.find(opening, begin + 1)) {
        // Now at the first character after the opening fence; the block runs from here to the next
        // fence.
        begin += opening.size();
        std::string block = readme.substr(begin, readme.find("```", begin) - begin);
        if (block.find("cmake --install") != block.npos) return block;
    }
    ADD_FAILURE() << "The README shows no lines that install the programs";
    // ADD_FAILURE does not end the test. This command makes the install step fail, and the
    // assertion on its status stops there.
    return "false";
}

TEST(Readme, InstallLinesMakeAFolderThatFilerRunsInOnAMachineWithoutMake) {
    MachineWithout machine({"gmake", "make", "smake"});
    std::string lines = readme_install_lines();
    // The lines run in the source folder, so these names are turned into absolute paths within the
    // temporary one.
    replace_all(lines, "build/install", machine.path() / "build");
    replace_all(lines, "FOLDER", machine.path() / "filer1993");

    // With -e, bash stops at the first command that fails, so a later success cannot hide it. The
    // PATH is replaced, not extended, or the hidden programs would be found again.
    TestedProgram install({kSource, {"bash", "-ec", lines}, {{"PATH", machine.bin}}});
    install.patience = std::chrono::minutes(20);
    ASSERT_EQ(install.wait_for_exit(), 0);

    TestedProgram filer({machine.path() / "filer1993", {"./filer"}});
    EXPECT_EQ(filer.wait_for("FORM: 1040").type("<Esc>y").wait_for_exit(), 27);
}

// Only a user other than root needs sudo, so a test that runs as root becomes nobody.
std::vector<std::string> as_a_user(std::vector<std::string> command) {
    // An ordinary user already meets the condition, and the command stays as it is.
    if (::geteuid() != 0) return command;
    command.insert(command.begin(), {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
    return command;
}

TEST(Packages, WithoutRootOrSudoTheMissingOnesAreNamedForInstallingByHand) {
    MachineWithout machine({"sudo"});
    if (!machine.finds("dpkg-query")) GTEST_SKIP() << "packages are installed only on Debian and its kin";
    // Copied to where the other user can reach it, as the source folder may be closed to that
    // user.
    fs::copy_file(kSource / "scripts/packages.sh", machine.path() / "packages.sh");

    // One package that is there and one that cannot be: the message must name only the second.
    TestedProgram install({machine.path(),
                           as_a_user({"bash", "-c",
                                      "set -euo pipefail; source packages.sh; "
                                      "install_missing bash filer-test-absent-package"}),
                           {{"PATH", machine.bin}}});
    EXPECT_EQ(install.wait_for_exit(), 1);
    EXPECT_EQ(install.take_errors(),
              "The packages filer-test-absent-package are missing, and without sudo they cannot be installed "
              "from here.\n"
              "As root, run: apt-get update && apt-get install filer-test-absent-package\n");
}

TEST(Lint, ChecksTheCodeOfATreeThatWasNeverBuilt) {
    TemporaryFolder tree;
    // Copied entry by entry, so that the top-level folders named below can be left out.
    for (const auto& entry : fs::directory_iterator(kSource)) {
        // What a fresh clone lacks, and its history.
        const std::set<std::string> left_out = {"build", ".cache", ".git"};
        if (!left_out.contains(entry.path().filename())) {
            fs::copy(entry.path(), tree.path() / entry.path().filename(), fs::copy_options::recursive);
        }
    }

    TestedProgram lint({tree.path(), {"scripts/lint", "src/filer/shell.cpp"}});
    lint.patience = std::chrono::minutes(10);
    EXPECT_EQ(lint.wait_for_exit(), 0);
    EXPECT_EQ(lint.output(), "") << "a file that passes gives no word";
}

}  // namespace
}  // namespace end_to_end
