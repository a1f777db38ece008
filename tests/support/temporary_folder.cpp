/*
 * Gives a test real files to work on: the constructor makes a new directory under the system's
 * temporary path, names are resolved against it, and the destructor removes it.
 */
#include "support/temporary_folder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace testing_support {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "filer-test-XXXXXX";
    // mkdtemp fills in the X's in place, so name holds the real path afterwards.
    if (::mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot create " + name);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

bool TemporaryFolder::has(std::string_view name) const {
    // Links are not followed, so one whose target is gone still counts as present.
    return std::filesystem::exists(std::filesystem::symlink_status(path_ / name));
}

std::string TemporaryFolder::read(std::string_view name) const {
    std::ifstream file(path_ / name, std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return {std::istreambuf_iterator<char>(file), {}};
}

void TemporaryFolder::write(std::string_view name, std::string_view bytes) const {
    std::ofstream(path_ / name, std::ios::binary) << bytes;
}

}  // namespace testing_support
