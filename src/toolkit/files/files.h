// File services that all the programs share: names, finding files, and writing a file whole or not at all.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/disk.h"

namespace toolkit {

using platform::Disk;
using platform::FileContents;
using platform::FileStatus;

// Whether DOS would take the name: up to 8 characters, a dot and 3 more, or up to 12 without a dot.
[[nodiscard]] bool is_valid_filename(std::string_view name);

// The files with 8.3 names that match a pattern with "*" and "?", in alphabetical order.
[[nodiscard]] std::vector<std::string> find_matching_files(Disk& disk, std::string_view pattern);

[[nodiscard]] bool file_exists(Disk& disk, std::string_view name);

// True when the file is gone afterwards, also when there was none.
bool delete_file(Disk& disk, std::string_view name);

[[nodiscard]] std::uint32_t free_disk_bytes(Disk& disk);

// A file's new bytes, safe on the disk under a temporary name and waiting to take its place.
// Unless committed, they are deleted with this object.
class StagedFile {
public:
    StagedFile(Disk& disk, std::string_view name, std::string_view bytes);
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;
    ~StagedFile();

    [[nodiscard]] bool is_written() const { return written_; }
    [[nodiscard]] bool commit();

private:
    Disk& disk_;
    std::string name_;
    bool written_;
    bool committed_ = false;
};

// A program of the system, which takes another name for as long as it runs.
struct ProgramFile {
    std::string_view at_rest;
    std::string_view running;

    // Without its extension: the name that the messages give it.
    [[nodiscard]] constexpr std::string_view name() const { return at_rest.substr(0, at_rest.find('.')); }
};

// What a run that was cut short may have left in the folder. Each name means itself in any case of its
// letters, as it does to the disk, and nothing more: "prt.tmp " is not "prt.tmp".
struct Leftovers {
    std::span<const std::string_view> files;  // which live only as long as a run
    // Patterns such as "*.R93" of the names that a run writes whole, through StagedFile. A write that was
    // cut short leaves new bytes under a temporary name beside the file.
    std::span<const std::string_view> written_whole;
    std::span<const ProgramFile> programs;
};

// Deletes the files and the new bytes of the writes cut short, and puts each program back under its name
// at rest, or deletes its running copy when that name is there already: all in one look through the folder.
void sweep_up(Disk& disk, const Leftovers& leftovers);

enum class WriteResult { disk_error = 0, written = 1, disk_full = 2 };

// Whatever fails, and whenever the power does, the file is afterwards the old one or the new one, whole.
// With less than `space_needed` bytes free it does not try.
[[nodiscard]] WriteResult write_whole_file(Disk& disk, std::string_view name, std::string_view bytes,
                                           std::size_t space_needed = 0);

// Puts a file back as an earlier read found it, present or missing.
[[nodiscard]] bool restore_file(Disk& disk, std::string_view name, const FileContents& earlier);

}  // namespace toolkit
