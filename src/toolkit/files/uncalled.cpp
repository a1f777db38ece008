/*
 * Counts the files that match a pattern, and reads one fixed-size record out of a file.
 */
#include "toolkit/files/uncalled.h"

#include <algorithm>

namespace toolkit {

int count_matching_files(Disk& disk, std::string_view pattern) {
    return static_cast<int>(find_matching_files(disk, pattern).size());
}

std::optional<std::string> read_text_record(Disk& disk, std::string_view name, int number) {
    constexpr std::size_t kRecordBytes = 78;
    const FileContents file = disk.read(name);
    if (file.status != FileStatus::ok) return std::nullopt;
    const std::size_t offset = number > 2 ? static_cast<std::size_t>(number) * kRecordBytes : 0;
    // substr throws for an offset beyond the end, so the offset is capped: a record past the end
    // comes back empty.
    return file.bytes.substr(std::min(offset, file.bytes.size()), kRecordBytes);
}

}  // namespace toolkit
