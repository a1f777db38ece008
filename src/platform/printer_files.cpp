#include "platform/printer_files.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace platform {
namespace {

constexpr std::array<std::string_view, 2> kPortNames = {"lpt1.prn", "lpt2.prn"};
constexpr mode_t kOwnerOnly = 0600;

PrinterStatus failure(int error) {
    const bool is_full = error == ENOSPC || error == EDQUOT || error == EFBIG;
    return is_full ? PrinterStatus::out_of_paper : PrinterStatus::not_responding;
}

struct stat facts_of(const FileDescriptor& file) {
    struct stat facts {};
    ::fstat(file.get(), &facts);
    return facts;
}

// False once the name leads elsewhere, or the reader of a pipe has gone.
bool is_still_connected(const FileDescriptor& file, int folder, const std::string& name) {
    struct stat named {};
    if (!file.is_open() || ::fstatat(folder, name.c_str(), &named, 0) != 0) return false;
    const struct stat held = facts_of(file);
    pollfd trouble{file.get(), 0, 0};
    return held.st_dev == named.st_dev && held.st_ino == named.st_ino && ::poll(&trouble, 1, 0) == 0;
}

int open_port(int folder, const std::string& name) {
    constexpr int kFlags = O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    const int number = ::openat(folder, name.c_str(), kFlags);
    if (number >= 0 || errno != ENOENT) return number;
    // Never through a link: one that leads nowhere is a printer that is unplugged.
    return ::openat(folder, name.c_str(), kFlags | O_CREAT | O_EXCL, kOwnerOnly);
}

// What is printed holds names and social security numbers. A device, a pipe, or the file that a link leads
// to, is the user's to set up.
void keep_private(int folder, const std::string& name, const FileDescriptor& file) {
    struct stat named {};
    if (::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode)) return;
    const struct stat held = facts_of(file);
    if (held.st_dev == named.st_dev && held.st_ino == named.st_ino) ::fchmod(file.get(), kOwnerOnly);
}

bool is_out_of_space(const FileDescriptor& file) {
    // A device tells even when it is sent nothing.
    if (!S_ISREG(facts_of(file).st_mode)) return ::write(file.get(), "", 0) < 0 && errno == ENOSPC;
    struct statvfs disk {};
    return ::fstatvfs(file.get(), &disk) == 0 && disk.f_blocks != 0 && disk.f_bavail == 0;
}

}  // namespace

PrinterFiles::PrinterFiles(const WorkingFolder& folder, std::chrono::milliseconds patience)
    : folder_(folder), patience_(patience) {
    // A pipe whose reader has gone must fail the write, not end the program.
    ::signal(SIGPIPE, SIG_IGN);
}

PrinterStatus PrinterFiles::status(PrinterPort port) {
    const FileDescriptor& file = connect(port);
    if (!file.is_open()) return failure(errno);
    return is_out_of_space(file) ? PrinterStatus::out_of_paper : PrinterStatus::ready;
}

PrinterStatus PrinterFiles::write(PrinterPort port, std::string_view& bytes) {
    const FileDescriptor& file = connect(port);
    if (!file.is_open()) return failure(errno);
    while (!write_all(file.get(), bytes)) {
        if (errno != EAGAIN) return failure(errno);
        if (!wait_for_room(file)) return PrinterStatus::not_responding;
    }
    return PrinterStatus::ready;
}

void PrinterFiles::release_devices() {
    for (FileDescriptor& file : files_) {
        if (!file.is_open() || !S_ISCHR(facts_of(file).st_mode)) continue;
        // Closing a USB printer drops what it has not taken yet.
        static_cast<void>(wait_for_room(file));
        file = {};
    }
}

// When the file that it gives is not open, errno has the reason.
const FileDescriptor& PrinterFiles::connect(PrinterPort port) {
    const auto index = static_cast<std::size_t>(port);
    const std::string name = folder_.actual_name(kPortNames[index]);
    FileDescriptor& file = files_[index];
    if (!is_still_connected(file, folder_.descriptor(), name)) {
        file = {};
        file = FileDescriptor(open_port(folder_.descriptor(), name));
        if (file.is_open()) keep_private(folder_.descriptor(), name, file);
    }
    return file;
}

bool PrinterFiles::wait_for_room(const FileDescriptor& file) const {
    pollfd room{file.get(), POLLOUT, 0};
    return ::poll(&room, 1, static_cast<int>(patience_.count())) != 0;
}

}  // namespace platform
