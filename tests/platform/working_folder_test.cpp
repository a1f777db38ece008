/*
 * Runs WorkingFolder on a real temporary folder. The folder helper plants files and reads them
 * back under their exact names, while calls on disk go through the matching of names that is being
 * tested. The write-protected case needs a mount of its own, so it runs in a child process that
 * sends its results back through a pipe.
 */
#include "platform/working_folder.h"

#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <optional>

#include "support/temporary_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

struct RealFolder : testing::Test {
    testing_support::TemporaryFolder folder;
    WorkingFolder disk{folder.path().c_str()};
};

TEST_F(RealFolder, NamesMatchInAnyCaseAndAreCreatedAsGiven) {
    ASSERT_EQ(disk.write("Smith.R93", "old"), FileStatus::ok);
    EXPECT_EQ(disk.read("SMITH.r93").bytes, "old");

    folder.write("fresh", "new");
    // The bytes of one file take the place of the other, and the spelling already on the disk
    // stays: the list holds Smith.R93 alone, with "fresh" gone.
    EXPECT_EQ(disk.replace("FRESH", "smith.r93"), FileStatus::ok);
    EXPECT_THAT(disk.list(), testing::ElementsAre("Smith.R93"));
    EXPECT_EQ(folder.read("Smith.R93"), "new");

    EXPECT_EQ(disk.remove("SMITH.R93"), FileStatus::ok);
    EXPECT_FALSE(disk.exists("Smith.R93"));
}

// Anyone may leave a file whose name ends in a blank. It is never taken for one of the programs' own.
TEST_F(RealFolder, ANameWithTrailingBlanksIsAnotherFile) {
    folder.write("prt.tmp ", "mine");
    folder.write("selfemp.exe ", "planted");
    folder.write("selfemp.spn", "selfemp");

    EXPECT_FALSE(disk.exists("prt.tmp"));
    EXPECT_EQ(disk.read("prt.tmp").status, FileStatus::missing);
    // Deleting must not fall back on "prt.tmp ", which is there and would be the nearest match.
    EXPECT_EQ(disk.remove("PRT.TMP"), FileStatus::missing);
    ASSERT_EQ(disk.write("prt.tmp", "print"), FileStatus::ok);
    EXPECT_EQ(disk.read("prt.tmp").bytes, "print");
    EXPECT_EQ(disk.remove("prt.tmp"), FileStatus::ok);
    // Were "selfemp.exe " taken for the target, this would be name_taken.
    EXPECT_EQ(disk.rename("selfemp.spn", "selfemp.exe"), FileStatus::ok);

    EXPECT_EQ(folder.read("prt.tmp "), "mine");
    EXPECT_EQ(folder.read("selfemp.exe "), "planted");
    EXPECT_EQ(folder.read("selfemp.exe"), "selfemp");
    EXPECT_EQ(disk.read("prt.tmp ").bytes, "mine") << "its own name still reaches it";
}

TEST_F(RealFolder, WritesUnchangedBytesForTheOwnerOnlyAndNeverThroughALink) {
    folder.write("other", "untouched");
    fs::create_symlink("other", folder.path() / "file");
    // The length is given because the text holds a zero byte, where a plain literal would end. The
    // other bytes are ones that a text mode could translate or take for the end of the file.
    const std::string bytes("a\n\0\x1a\r", 5);

    ASSERT_EQ(disk.write("file", bytes), FileStatus::ok);

    EXPECT_EQ(disk.read("file").bytes, bytes);
    EXPECT_EQ(fs::status(folder.path() / "file").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    // The write put a file in the place of the link. Had it followed the link, "other" would now
    // hold the new bytes.
    EXPECT_EQ(folder.read("other"), "untouched");
}

TEST_F(RealFolder, TellsMissingFromFailedAndListsOnlyRegularFiles) {
    fs::create_directory(folder.path() / "folder.r93");
    // Nobody writes to this pipe, so an ordinary blocking open for reading would hang. The read
    // below has to come back with failed.
    ASSERT_EQ(::mkfifo((folder.path() / "pipe.r93").c_str(), 0600), 0);

    EXPECT_EQ(disk.read("none").status, FileStatus::missing);
    EXPECT_EQ(disk.remove("none"), FileStatus::missing);
    EXPECT_EQ(disk.read("folder.r93").status, FileStatus::failed);
    EXPECT_EQ(disk.read("pipe.r93").status, FileStatus::failed);
    EXPECT_EQ(disk.write("folder.r93", "x"), FileStatus::failed);
    EXPECT_THAT(disk.list(), testing::IsEmpty());

    // A link counts as what it leads to.
    folder.write("file.r93", "x");
    fs::create_symlink("file.r93", folder.path() / "link.r93");
    fs::create_symlink("folder.r93", folder.path() / "to_folder.r93");
    fs::create_symlink("gone.r93", folder.path() / "dangling.r93");
    // The order of a folder's entries is not fixed, hence the unordered match. The links to a
    // folder and to nothing are left out.
    EXPECT_THAT(disk.list(), testing::UnorderedElementsAre("file.r93", "link.r93"));
}

TEST_F(RealFolder, RenameNeverOverwrites) {
    folder.write("b.exe", "b");
    // The source is missing and the target is taken. The missing source is what gets reported.
    EXPECT_EQ(disk.rename("a.chd", "b.exe"), FileStatus::missing);
    folder.write("a.chd", "a");
    EXPECT_EQ(disk.rename("a.chd", "B.EXE"), FileStatus::name_taken);
    EXPECT_EQ(disk.rename("a.chd", "a.exe"), FileStatus::ok);
    // Both contents in one comparison: b.exe kept its "b" and a.exe got the "a".
    EXPECT_EQ(folder.read("a.exe") + folder.read("b.exe"), "ab");
}

// As on a disk that is write-protected: the folder in a child process that sees it read-only. Nothing when
// this machine lets no test arrange that.
std::optional<std::vector<FileStatus>> seen_read_only(const fs::path& path,
                                                      std::vector<FileStatus> (*probe)(WorkingFolder&)) {
    // Carries the statuses from the child to the parent, since the child's memory is not shared
    // after fork().
    std::array<int, 2> ends{};
    if (::pipe(ends.data()) != 0) return std::nullopt;
    const FileDescriptor reader(ends[0]);
    FileDescriptor writer(ends[1]);
    const pid_t child = ::fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        const uid_t user = ::getuid();
        // Root can take a mount namespace directly. Another user needs a user namespace with it,
        // in which mounting is allowed.
        const bool is_own_user =
            user == 0 ? ::unshare(CLONE_NEWNS) == 0 : ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0;
        if (is_own_user && user != 0) {
            // Maps the user to the same number inside the namespace, as "1000 1000 1" for user
            // 1000, so that the files still belong to the one running the test.
            std::ofstream("/proc/self/uid_map") << user << ' ' << user << " 1";
        }
        // The order matters. Private propagation comes first, so that the mounts do not show
        // outside the child. The folder is then bound onto itself, and a second call makes that
        // mount read-only, because a first bind does not take the flag.
        const bool is_read_only =
            is_own_user && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
            ::mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
            ::mount(nullptr, path.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
        // _Exit() runs no destructors, so the child neither deletes the parent's temporary folder
        // nor goes on with the other tests.
        if (!is_read_only) std::_Exit(1);
        WorkingFolder disk(path.c_str());
        const std::vector<FileStatus> statuses = probe(disk);
        // The raw bytes of the enum values will do, as the same program reads them at the other
        // end.
        std::string_view bytes(reinterpret_cast<const char*>(statuses.data()),
                               statuses.size() * sizeof(FileStatus));
        std::_Exit(write_all(writer.get(), bytes) ? 0 : 1);
    }
    // Closes the parent's own writing end. With it open, read() would wait forever if the child
    // left without writing.
    writer = {};
    // Room for eight statuses at most. The size is cut below to what arrived, three for the probe
    // in this file.
    std::vector<FileStatus> statuses(8);
    const ssize_t count = ::read(reader.get(), statuses.data(), statuses.size() * sizeof(FileStatus));
    int status = 1;
    ::waitpid(child, &status, 0);
    // An exit status other than 0 means that the mount or the write failed, so there is nothing to
    // judge.
    if (count < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    statuses.resize(static_cast<std::size_t>(count) / sizeof(FileStatus));
    return statuses;
}

TEST_F(RealFolder, OnAWriteProtectedDiskDeletingAFileThatIsNotThereIsNoFailure) {
    folder.write("kept", "x");
    const auto statuses = seen_read_only(folder.path(), [](WorkingFolder& protected_disk) {
        // "none" must come back as missing although nothing could be deleted here; "KEPT" is found
        // as kept and does fail.
        return std::vector{protected_disk.remove("none"), protected_disk.remove("KEPT"),
                           protected_disk.write("new", "x")};
    });
    if (!statuses) GTEST_SKIP() << "this machine lets no test make a folder read-only";
    EXPECT_EQ(*statuses, (std::vector{FileStatus::missing, FileStatus::failed, FileStatus::failed}));
    EXPECT_EQ(folder.read("kept"), "x");
}

TEST_F(RealFolder, HasOneClaimantAtATime) {
    {
        // The claim belongs to the object and not to the process: disk is refused in this same
        // process, and gets its turn when the block ends and first is destroyed.
        WorkingFolder first(folder.path().c_str());
        ASSERT_TRUE(first.claim());
        EXPECT_FALSE(disk.claim());
    }
    EXPECT_TRUE(disk.claim());
}

}  // namespace
}  // namespace platform
