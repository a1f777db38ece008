/*
 * Keeps a folder as a map from file name to bytes, so that tests can break a file operation at a
 * chosen point. Reading, writing, renaming, replacing and removing first ask fails(), which
 * consults should_fail and counts the refusals; exists() and list() do not ask. Names pass through
 * actual_name(), so two spellings that the platform takes for one file reach the same entry.
 */
#include "support/fake_disk.h"

namespace testing_support {

using platform::FileStatus;

void FakeDisk::fail_after(int earlier) {
    // The count lives in the lambda and drops at each call: after fail_after(2) the calls see 2, 1
    // and 0, so only the third fails.
    should_fail = [earlier](Operation, std::string_view) mutable { return earlier-- == 0; };
}

void FakeDisk::die_after(int earlier) {
    should_fail = [earlier](Operation, std::string_view) mutable { return earlier-- <= 0; };
}

platform::FileContents FakeDisk::read(std::string_view name) {
    if (fails(Operation::read, name)) return {FileStatus::failed};
    if (!exists(name)) return {FileStatus::missing};
    return {FileStatus::ok, files[actual_name(name)]};
}

FileStatus FakeDisk::write(std::string_view name, std::string_view bytes) {
    const bool failed = fails(Operation::write, name);
    // A failed write also loses the old contents: of 5 new bytes just the first 2 are left.
    files[actual_name(name)] = failed ? bytes.substr(0, bytes.size() / 2) : bytes;
    return failed ? FileStatus::failed : FileStatus::ok;
}

FileStatus FakeDisk::rename(std::string_view old_name, std::string_view new_name) {
    if (fails(Operation::rename, new_name)) return FileStatus::failed;
    return exists(old_name) && exists(new_name) ? FileStatus::name_taken : move(old_name, new_name);
}

FileStatus FakeDisk::replace(std::string_view source, std::string_view target) {
    return fails(Operation::replace, target) ? FileStatus::failed : move(source, target);
}

FileStatus FakeDisk::remove(std::string_view name) {
    if (fails(Operation::remove, name)) return FileStatus::failed;
    return files.erase(actual_name(name)) == 1 ? FileStatus::ok : FileStatus::missing;
}

bool FakeDisk::exists(std::string_view name) {
    return files.contains(actual_name(name));
}

std::vector<std::string> FakeDisk::list() {
    std::vector<std::string> names;
    names.reserve(files.size());
    for (const auto& [name, bytes] : files) names.push_back(name);
    return names;
}

bool FakeDisk::fails(Operation operation, std::string_view name) {
    const bool failed = should_fail && should_fail(operation, name);
    if (failed) ++failures_;
    return failed;
}

FileStatus FakeDisk::move(std::string_view source, std::string_view target) {
    // Taking the source out first lets a file move to another spelling of its own name. A missing
    // source leaves the target untouched.
    const auto file = files.extract(actual_name(source));
    if (file.empty()) return FileStatus::missing;
    files[actual_name(target)] = file.mapped();
    return FileStatus::ok;
}

std::string FakeDisk::actual_name(std::string_view name) const {
    for (const auto& [known, bytes] : files) {
        if (platform::is_same_file_name(known, name)) return known;
    }
    return std::string(name);
}

}  // namespace testing_support
