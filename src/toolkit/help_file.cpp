/*
 * Reads the header of a help file and finds lines in its pages by arithmetic alone, without
 * copying the text.
 */
#include "toolkit/help_file.h"

#include "toolkit/files/words.h"

namespace toolkit {

int HelpFile::page_count() const {
    // At 60 by 10, 1,250 characters make 20 lines and so 2 pages.
    return static_cast<int>(pages.size() / width / height);
}

std::string_view HelpFile::line(int page, int row) const {
    const std::size_t lines_before = (page - 1) * height + row - 1;
    return pages.substr(lines_before * width, width);
}

std::optional<HelpFile> parse_help_file(std::string_view bytes) {
    if (bytes.size() < kHelpHeaderBytes) return std::nullopt;
    // Words have no sign, so a negative size is one that is too large.
    const HelpFile file{word_at(bytes, 0), word_at(bytes, 2), bytes.substr(kHelpHeaderBytes)};
    if (file.width < 1 || file.width > kMostHelpWidth) return std::nullopt;
    if (file.height < 1 || file.height > kMostHelpHeight) return std::nullopt;
    // The sizes must be checked first, since page_count divides by both.
    if (file.page_count() < 1) return std::nullopt;
    return file;
}

}  // namespace toolkit
