#include "platform/file_descriptor.h"

#include <unistd.h>

#include <cerrno>

namespace platform {

FileDescriptor::~FileDescriptor() {
    if (is_open()) ::close(number_);
}

// A short write drops only the bytes that were taken, and a call interrupted by a signal is
// repeated with the same rest.
bool write_all(int file, std::string_view& bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

}  // namespace platform
