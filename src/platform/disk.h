// The working folder, as the programs see it.
//
// A name means the file of that name in any case of its letters, and nothing more: "prt.tmp " is another
// file than "prt.tmp", so that no look-alike is ever run or written in place of a program's own. A new
// file is created as given. Bytes are stored unchanged.
//
// The names that the user types are valid DOS names, without blanks, so they mean a file in the same way.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class FileStatus {
    ok,
    missing,     // there is no file of that name
    name_taken,  // only from rename: another file has the new name
    failed,
};

struct FileContents {
    FileStatus status = FileStatus::failed;
    std::string bytes;
};

class Disk {
public:
    virtual ~Disk() = default;

    [[nodiscard]] virtual FileContents read(std::string_view name) = 0;

    // Creates the file afresh, for its owner's eyes only, and returns once the bytes are on the disk.
    // A failure may leave part of them there.
    [[nodiscard]] virtual FileStatus write(std::string_view name, std::string_view bytes) = 0;

    // Refuses when a file of the new name exists.
    [[nodiscard]] virtual FileStatus rename(std::string_view old_name, std::string_view new_name) = 0;

    // Puts `source` in the place of `target` in one step: whatever happens, `target` is one of the two.
    [[nodiscard]] virtual FileStatus replace(std::string_view source, std::string_view target) = 0;

    [[nodiscard]] virtual FileStatus remove(std::string_view name) = 0;

    [[nodiscard]] virtual bool exists(std::string_view name) = 0;

    // The names of the regular files, in no particular order.
    [[nodiscard]] virtual std::vector<std::string> list() = 0;

    // Capped at the largest 32-bit number.
    [[nodiscard]] virtual std::uint32_t free_bytes() = 0;
};

// Whether the two are one file's name.
bool is_same_file_name(std::string_view a, std::string_view b);

// The spelling that is the same for every case of a name's letters: upper case.
std::string folded_file_name(std::string_view name);

}  // namespace platform
