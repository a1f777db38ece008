// The format of the ".hlp" files.
//
//   bytes 0 and 1   the width: characters per line, a little-endian 16-bit number
//   bytes 2 and 3   the height: lines per page, likewise
//   from byte 4     the pages, each of width x height characters of code page 437, without line ends
//
// A topic is a page number, from 1. Bytes after the last whole page are never shown.
#pragma once

#include <optional>
#include <string_view>

#include "platform/video.h"

namespace toolkit {

inline constexpr int kHelpHeaderBytes = 4;
inline constexpr int kMostHelpFileBytes = 32'767;

// A page and its frame must fit the screen.
inline constexpr int kMostHelpWidth = platform::kScreenCols - 2;
inline constexpr int kMostHelpHeight = platform::kScreenRows - 2;

struct HelpFile {
    int width = 0;
    int height = 0;
    std::string_view pages;  // points into the bytes that were parsed

    [[nodiscard]] int page_count() const;

    // Both count from 1.
    [[nodiscard]] std::string_view line(int page, int row) const;
};

// Nothing for a file whose pages do not fit the screen, or that has less than one.
[[nodiscard]] std::optional<HelpFile> parse_help_file(std::string_view bytes);

}  // namespace toolkit
