#include "platform/working_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <limits>

namespace platform {
namespace {

constexpr mode_t kOwnerOnly = 0600;

// Room for the entries of a folder with two hundred returns in one call; a larger one takes more.
constexpr std::size_t kListingBuffer = std::size_t{8} * 1024;

// No file of ours comes near this size; a stray giant must not fill the memory.
constexpr off_t kLargestFile = off_t{1} << 20;

FileStatus status_of(int call_result) {
    if (call_result >= 0) return FileStatus::ok;
    return errno == ENOENT ? FileStatus::missing : FileStatus::failed;
}

}  // namespace

WorkingFolder::WorkingFolder(const char* path) : folder_(::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}

bool WorkingFolder::claim() {
    // A file system that cannot lock at all is no reason to refuse the user.
    return ::flock(folder_.get(), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

std::string WorkingFolder::actual_name(std::string_view name) const {
    std::string given(name);
    if (has_entry(given)) return given;

    for (const std::string& entry : entries()) {
        if (is_same_file_name(entry, name)) return entry;
    }
    return given;
}

FileContents WorkingFolder::read(std::string_view name) {
    // Without O_NONBLOCK, a pipe under this name would hang the program.
    const int number = ::openat(folder_.get(), actual_name(name).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (number < 0) return {status_of(number)};
    const FileDescriptor file(number);

    struct stat info {};
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kLargestFile) {
        return {FileStatus::failed};
    }
    std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
    for (std::size_t filled = 0; filled < bytes.size();) {
        const ssize_t count = ::read(file.get(), &bytes[filled], bytes.size() - filled);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return {FileStatus::failed};
        filled += static_cast<std::size_t>(count);
    }
    return {FileStatus::ok, std::move(bytes)};
}

FileStatus WorkingFolder::write(std::string_view name, std::string_view bytes) {
    // A new file, so that neither the mode of an old one nor a link in its place decides who can read it.
    const std::string actual = actual_name(name);
    ::unlinkat(folder_.get(), actual.c_str(), 0);
    const FileDescriptor file(
        ::openat(folder_.get(), actual.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kOwnerOnly));
    const bool written = file.is_open() && write_all(file.get(), bytes) && ::fsync(file.get()) == 0;
    return written ? FileStatus::ok : FileStatus::failed;
}

FileStatus WorkingFolder::rename(std::string_view old_name, std::string_view new_name) {
    const std::string source = actual_name(old_name);
    const std::string target = actual_name(new_name);
    if (!has_entry(source)) return FileStatus::missing;
    if (has_entry(target)) return FileStatus::name_taken;
    return status_of(::renameat(folder_.get(), source.c_str(), folder_.get(), target.c_str()));
}

FileStatus WorkingFolder::replace(std::string_view source, std::string_view target) {
    const FileStatus status = status_of(
        ::renameat(folder_.get(), actual_name(source).c_str(), folder_.get(), actual_name(target).c_str()));
    // The new name reaches the disk with the folder. Not every file system can sync one, and the
    // replacement has happened either way.
    if (status == FileStatus::ok) ::fsync(folder_.get());
    return status;
}

FileStatus WorkingFolder::remove(std::string_view name) {
    // The name as given is the usual case, and spares a look through the folder.
    const std::string given(name);
    FileStatus status = status_of(::unlinkat(folder_.get(), given.c_str(), 0));
    if (status == FileStatus::ok) return status;
    const std::string actual = actual_name(name);
    if (status == FileStatus::missing && actual != given) {
        status = status_of(::unlinkat(folder_.get(), actual.c_str(), 0));
    }
    // A disk that is write-protected refuses to delete even a file that is not there, which is no failure.
    return status == FileStatus::failed && is_surely_absent(actual) ? FileStatus::missing : status;
}

bool WorkingFolder::exists(std::string_view name) {
    return has_entry(actual_name(name));
}

std::vector<std::string> WorkingFolder::list() {
    std::vector<std::string> names;
    for_each_entry([&](const dirent64& entry) {
        // Only a link, or a file system that does not say, needs a look at the file itself.
        if (entry.d_type != DT_REG && entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return;
        struct stat info {};
        if (entry.d_type != DT_REG &&
            (::fstatat(folder_.get(), entry.d_name, &info, 0) != 0 || !S_ISREG(info.st_mode))) {
            return;
        }
        names.emplace_back(entry.d_name);
    });
    return names;
}

std::uint32_t WorkingFolder::free_bytes() {
    constexpr std::uint64_t kMost = std::numeric_limits<std::uint32_t>::max();
    struct statvfs info {};
    // When the file system will not say, let the write itself find out.
    if (::fstatvfs(folder_.get(), &info) != 0 || info.f_blocks == 0) return kMost;
    return static_cast<std::uint32_t>(std::min(std::uint64_t{info.f_bavail} * info.f_frsize, kMost));
}

bool WorkingFolder::has_entry(const std::string& exact_name) const {
    struct stat info {};
    return ::fstatat(folder_.get(), exact_name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
}

bool WorkingFolder::is_surely_absent(const std::string& exact_name) const {
    struct stat info {};
    return ::fstatat(folder_.get(), exact_name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT;
}

std::vector<std::string> WorkingFolder::entries() const {
    std::vector<std::string> names;
    for_each_entry([&](const dirent64& entry) { names.emplace_back(entry.d_name); });
    return names;
}

void WorkingFolder::for_each_entry(const std::function<void(const dirent64&)>& visit) const {
    // Straight from the folder: the usual stream of entries costs three more calls of the system, and
    // every start and every file dialog lists the folder.
    const FileDescriptor listing(::openat(folder_.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!listing.is_open()) return;
    alignas(dirent64) std::array<char, kListingBuffer> buffer;  // filled by the system before it is read
    for (ssize_t length; (length = ::getdents64(listing.get(), buffer.data(), buffer.size())) > 0;) {
        for (ssize_t at = 0; at < length;) {
            const auto* entry = reinterpret_cast<const dirent64*>(&buffer[static_cast<std::size_t>(at)]);
            visit(*entry);
            at += entry->d_reclen;
        }
    }
}

}  // namespace platform
