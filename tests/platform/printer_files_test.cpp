/*
 * Tests printing to real files, links, pipes and devices that stand at lpt1.prn or LPT2.PRN in a
 * temporary folder. A test arranges what the port's name leads to, prints through the fixture and
 * compares the returned status with what arrived at the other end. One PrinterFiles object serves
 * a whole test, so the checks also cover what it keeps open from one call to the next and what
 * release_devices() closes.
 */
#include "platform/printer_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/temporary_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

struct RealPrinters : testing::Test {
    // The view is a copy, so whatever the port did not take is lost here. A test that needs the
    // rest for a second try calls printers.write() with a view of its own.
    PrinterStatus print(std::string_view bytes, PrinterPort port = PrinterPort::lpt1) {
        return printers.write(port, bytes);
    }

    // create_symlink() fails on a name that exists, so the old entry goes first. A relative target
    // is looked up in the temporary folder.
    void link_to(const fs::path& target) const {
        fs::remove(lpt1);
        fs::create_symlink(target, lpt1);
    }

    // O_NONBLOCK lets the open return before there is a writer, and makes a later read of an empty
    // pipe fail rather than wait.
    FileDescriptor open_reader() const { return FileDescriptor(::open(lpt1.c_str(), O_RDONLY | O_NONBLOCK)); }

    // What is in the pipe, and "<end>" when it has no writer.
    static std::string drain(const FileDescriptor& reader) {
        std::string bytes;
        std::array<char, 4096> buffer{};
        ssize_t count = 0;
        while ((count = ::read(reader.get(), buffer.data(), buffer.size())) > 0)
            bytes.append(buffer.data(), count);
        // At an empty pipe read() gives 0 once no writer has it open, and -1 while one still does.
        // The marker therefore shows whether the printer side has closed.
        return count == 0 ? bytes + "<end>" : bytes;
    }

    testing_support::TemporaryFolder folder;
    fs::path lpt1 = folder.path() / "lpt1.prn";
    // Members are built in this order, so the folder exists before the disk that is opened on it,
    // and is destroyed after it.
    WorkingFolder disk{folder.path().c_str()};
    PrinterFiles printers{disk, std::chrono::milliseconds(1)};
};

TEST_F(RealPrinters, AppendToTheirFilesWhichOnlyTheOwnerCanRead) {
    folder.write("LPT2.PRN", "old ");
    EXPECT_EQ(print("new", PrinterPort::lpt2), PrinterStatus::ready);
    EXPECT_EQ(folder.read("LPT2.PRN"), "old new");

    EXPECT_EQ(print("taken away"), PrinterStatus::ready);
    // With the file gone, the next print has to make a new one that holds nothing but its own
    // bytes.
    fs::remove(lpt1);
    EXPECT_EQ(print("\033@\r\n"), PrinterStatus::ready);
    EXPECT_EQ(folder.read("lpt1.prn"), "\033@\r\n");
    EXPECT_EQ(fs::status(lpt1).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(RealPrinters, MakeTheirOwnFilesPrivateButLeaveAPipeOrWhatALinkLeadsToAsTheyAre) {
    constexpr auto kShared = fs::perms(0644);
    folder.write("LPT2.PRN", "old ");
    fs::permissions(folder.path() / "LPT2.PRN", kShared);
    EXPECT_EQ(print("new", PrinterPort::lpt2), PrinterStatus::ready);
    EXPECT_EQ(fs::status(folder.path() / "LPT2.PRN").permissions(), fs::perms(0600));

    folder.write("paper", "");
    fs::permissions(folder.path() / "paper", kShared);
    link_to("paper");
    EXPECT_EQ(print("linked"), PrinterStatus::ready);
    EXPECT_EQ(folder.read("paper"), "linked");
    EXPECT_EQ(fs::status(folder.path() / "paper").permissions(), kShared);

    fs::remove(lpt1);
    ASSERT_EQ(::mkfifo(lpt1.c_str(), 0600), 0);
    // Set apart from mkfifo(), whose mode is cut down by the umask.
    fs::permissions(lpt1, kShared);
    const FileDescriptor reader = open_reader();
    EXPECT_EQ(print("piped"), PrinterStatus::ready);
    EXPECT_EQ(fs::status(lpt1).permissions(), kShared);
}

TEST_F(RealPrinters, FollowALinkThatChangesBetweenTwoTries) {
    // The same PrinterFiles object meets all four targets, so holding on to an earlier one would
    // give the wrong status. /dev/full refuses a write for lack of space, "unplugged" does not
    // exist and "." is a folder.
    for (const auto& [target, status] : {std::pair{"/dev/full", PrinterStatus::out_of_paper},
                                         {"/dev/null", PrinterStatus::ready},
                                         {"unplugged", PrinterStatus::not_responding},
                                         {".", PrinterStatus::not_responding}}) {
        link_to(target);
        EXPECT_EQ(printers.status(PrinterPort::lpt1), status) << target;
        EXPECT_EQ(print("x"), status) << target;
    }
}

TEST_F(RealPrinters, APipeRespondsWhileItHasAReaderWhoSeesNoEndBetweenStrings) {
    ASSERT_EQ(::mkfifo(lpt1.c_str(), 0600), 0);
    EXPECT_EQ(printers.status(PrinterPort::lpt1), PrinterStatus::not_responding);

    FileDescriptor reader = open_reader();
    EXPECT_EQ(printers.status(PrinterPort::lpt1), PrinterStatus::ready);
    EXPECT_EQ(drain(reader), "");
    EXPECT_EQ(print("line"), PrinterStatus::ready);
    // The reader still sees no end after this: a pipe keeps its writer here, unlike the terminal
    // in the next test.
    printers.release_devices();
    EXPECT_EQ(drain(reader), "line");

    reader = {};
    EXPECT_EQ(printers.status(PrinterPort::lpt1), PrinterStatus::not_responding);
    EXPECT_EQ(print("line"), PrinterStatus::not_responding);
}

TEST_F(RealPrinters, LetGoOfADeviceForAChild) {
    // A pseudo-terminal serves as the device: its other side hangs up when nobody has it open.
    const FileDescriptor other_side(::posix_openpt(O_RDWR | O_NOCTTY));
    ASSERT_EQ(::unlockpt(other_side.get()), 0);
    link_to(::ptsname(other_side.get()));
    // No events are asked for, since poll() reports a hang-up in any case. The count it returns is
    // then 0 while the device is open and 1 once it is let go.
    pollfd hang_up{other_side.get(), 0, 0};

    EXPECT_EQ(print("line"), PrinterStatus::ready);
    EXPECT_EQ(::poll(&hang_up, 1, 0), 0);
    printers.release_devices();
    EXPECT_EQ(::poll(&hang_up, 1, 0), 1);
}

TEST_F(RealPrinters, AStalledPrinterGivesUpAndKeepsTheRestForTheNextTry) {
    ASSERT_EQ(::mkfifo(lpt1.c_str(), 0600), 0);
    const FileDescriptor reader = open_reader();
    // A hundred bytes over the capacity: a pipe of 65,536 bytes gets 65,636, so the first write
    // must stall.
    const std::string more_than_fits(::fcntl(reader.get(), F_GETPIPE_SZ) + 100, 'x');

    std::string_view rest = more_than_fits;
    // write() moves the start of rest past the bytes it got rid of. Draining the pipe makes room,
    // and the second call sends the remainder without repeating anything.
    EXPECT_EQ(printers.write(PrinterPort::lpt1, rest), PrinterStatus::not_responding);
    const std::string first = drain(reader);
    EXPECT_EQ(printers.write(PrinterPort::lpt1, rest), PrinterStatus::ready);
    EXPECT_EQ(first + drain(reader), more_than_fits);
}

}  // namespace
}  // namespace platform
