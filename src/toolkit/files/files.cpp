/*
 * Checks and matches file names, and replaces files so that a failure leaves the old contents in
 * place. New bytes go to a staged name first, and only a complete write is moved over the real
 * one. sweep_up recognises the staged names that an interrupted run left behind, so it and
 * StagedFile depend on the same suffix and the same folding of letters.
 */
#include "toolkit/files/files.h"

#include <algorithm>
#include <tuple>

#include "toolkit/text/strings.h"

namespace toolkit {
namespace {

constexpr std::size_t kStemLength = 8;
constexpr std::size_t kExtensionLength = 3;
constexpr std::size_t kNameLength = kStemLength + 1 + kExtensionLength;

// No valid name ends like this, so a staged file is never taken for one of the user's.
constexpr std::string_view kStagedSuffix = ".being-written";

std::string staged_name(std::string_view name) {
    return platform::folded_file_name(name).append(kStagedSuffix);
}

bool is_name_character(char c) {
    constexpr std::string_view kForbidden = "\"*+,/:;<=>?[\\]^|";
    return c > ' ' && c <= '~' && kForbidden.find(c) == std::string_view::npos;
}

bool is_8_3_name(std::string_view name) {
    // A name of up to 12 characters without a dot passes is_valid_filename, so the stem is
    // measured again here: "LONGNAME12" is valid but not 8.3.
    return is_valid_filename(name) && !name.starts_with('.') &&
           name.substr(0, name.find('.')).size() <= kStemLength;
}

bool matches(std::string_view name, std::string_view pattern) {
    if (pattern.empty()) return name.empty();
    if (pattern.front() == '*') {
        // The star either stands for nothing more or swallows one character and stays. For
        // "AB.R93" and "*.R93" it takes "A", then "B", and then gives way to the dot. Every call
        // shortens the name or the pattern, so the recursion ends.
        return matches(name, pattern.substr(1)) || (!name.empty() && matches(name.substr(1), pattern));
    }
    return !name.empty() && (pattern.front() == '?' || to_upper(pattern.front()) == to_upper(name.front())) &&
           matches(name.substr(1), pattern.substr(1));
}

template <typename Names>
bool is_among(std::string_view name, const Names& names) {
    return std::ranges::any_of(
        names, [&](std::string_view other) { return platform::is_same_file_name(name, other); });
}

// The new bytes of a file that a run writes whole, under the name that staged_name gives them.
bool is_staged_copy(std::string_view name, std::span<const std::string_view> patterns) {
    if (!name.ends_with(kStagedSuffix)) return false;
    const std::string_view file = name.substr(0, name.size() - kStagedSuffix.size());
    // All three tests guard against deleting a stranger's file: the name must be folded as
    // staged_name folds it, be valid, and fit a pattern of the run's own files.
    return file == platform::folded_file_name(file) && is_valid_filename(file) &&
           std::ranges::any_of(patterns, [&](std::string_view pattern) { return matches(file, pattern); });
}

}  // namespace

bool is_valid_filename(std::string_view name) {
    if (name.empty() || name.size() > kNameLength) return false;
    const std::size_t dot = name.find('.');
    if (dot != std::string_view::npos && (dot > kStemLength || name.size() - dot - 1 > kExtensionLength)) {
        return false;
    }
    return std::ranges::all_of(name, is_name_character);
}

std::vector<std::string> find_matching_files(Disk& disk, std::string_view pattern) {
    std::vector<std::string> names = disk.list();
    std::erase_if(names,
                  [&](const std::string& name) { return !is_8_3_name(name) || !matches(name, pattern); });
    // Folding serves the comparison only; the names keep the spelling that the disk gave.
    std::ranges::sort(names, {}, platform::folded_file_name);
    return names;
}

bool file_exists(Disk& disk, std::string_view name) {
    return disk.exists(name);
}

bool delete_file(Disk& disk, std::string_view name) {
    return disk.remove(name) != FileStatus::failed;
}

std::uint32_t free_disk_bytes(Disk& disk) {
    return disk.free_bytes();
}

StagedFile::StagedFile(Disk& disk, std::string_view name, std::string_view bytes)
    : disk_(disk), name_(name), written_(disk.write(staged_name(name), bytes) == FileStatus::ok) {}

StagedFile::~StagedFile() {
    // This also runs after a failed write or a failed commit, so that no partial copy stays
    // behind.
    if (!committed_) delete_file(disk_, staged_name(name_));
}

bool StagedFile::commit() {
    // Without a complete write the replace is not even tried, and the old file stays as it was.
    committed_ = written_ && disk_.replace(staged_name(name_), name_) == FileStatus::ok;
    return committed_;
}

void sweep_up(Disk& disk, const Leftovers& leftovers) {
    // The list is taken once, before anything is deleted or renamed, and `present` does not follow
    // those changes.
    const std::vector<std::string> present = disk.list();
    for (const std::string& name : present) {
        if (is_among(name, leftovers.files) || is_staged_copy(name, leftovers.written_whole)) {
            delete_file(disk, name);
        }
        // Left under its running name, a program would be started in place of the one at rest, however old.
        for (const ProgramFile& program : leftovers.programs) {
            if (!platform::is_same_file_name(name, program.running)) continue;
            // With both lister.chd and lister.exe in the folder, lister.exe is deleted; with
            // lister.exe alone, it is renamed to lister.chd.
            if (is_among(program.at_rest, present)) {
                delete_file(disk, name);
            } else {
                std::ignore = disk.rename(name, program.at_rest);
            }
        }
    }
}

WriteResult write_whole_file(Disk& disk, std::string_view name, std::string_view bytes,
                             std::size_t space_needed) {
    if (free_disk_bytes(disk) < space_needed) return WriteResult::disk_full;
    // The temporary StagedFile lives until the end of this statement, so its destructor runs after
    // commit and cleans up if that failed.
    return StagedFile(disk, name, bytes).commit() ? WriteResult::written : WriteResult::disk_error;
}

bool restore_file(Disk& disk, std::string_view name, const FileContents& earlier) {
    if (earlier.status == FileStatus::missing) return delete_file(disk, name);
    // If the earlier read failed there are no known bytes to put back, so the file is left alone.
    if (earlier.status != FileStatus::ok) return false;

    // An untouched file needs no write, which a full disk would refuse.
    const FileContents now = disk.read(name);
    if (now.status == FileStatus::ok && now.bytes == earlier.bytes) return true;
    return write_whole_file(disk, name, earlier.bytes) == WriteResult::written;
}

}  // namespace toolkit
