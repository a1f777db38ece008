/*
 * Runs small shell scripts from a temporary folder as child programs and checks the result
 * reported for each. The file "ran" shows whether a script really ran.
 */
#include "platform/child_programs.h"

#include <gtest/gtest.h>

#include "support/temporary_folder.h"

namespace platform {
namespace {

TEST(ChildPrograms, RunsTheFileInTheFolderOrSaysWhyNot) {
    const testing_support::TemporaryFolder folder;
    const auto install = [&](std::string_view name, std::string_view text) {
        folder.write(name, text);
        std::filesystem::permissions(folder.path() / name, std::filesystem::perms::owner_all);
    };
    // An exit code other than 0 still counts as ended, and the name is found in any case.
    install("Good.exe", "#!/bin/sh\necho $# arguments >ran; exit 121");
    install("dies.exe", "#!/bin/sh\nkill -KILL $$");
    // Without a "#!" line the system refuses it, and no shell may step in.
    install("junk.exe", "echo a shell would run this");
    folder.write("plain.exe", "#!/bin/sh");
    install("selfemp.exe ", "#!/bin/sh\necho planted >ran");  // a look-alike, planted
    const WorkingFolder disk(folder.path().c_str());
    ChildPrograms programs(disk);

    EXPECT_EQ(programs.run("GOOD.EXE"), RunResult::ended);
    EXPECT_EQ(folder.read("ran"), "0 arguments\n");
    EXPECT_EQ(programs.run("dies.exe"), RunResult::killed);
    EXPECT_EQ(programs.run("junk.exe"), RunResult::bad_format);
    EXPECT_EQ(programs.run("plain.exe"), RunResult::access_denied);
    // A command on the usual search path, but not in this folder.
    EXPECT_EQ(programs.run("true"), RunResult::file_not_found);
    EXPECT_EQ(programs.run("selfemp.exe"), RunResult::file_not_found);
    EXPECT_EQ(folder.read("ran"), "0 arguments\n");
}

}  // namespace
}  // namespace platform
