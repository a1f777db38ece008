// Console output while there is a screen: the lines lie over its last rows until they are cleared.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/frame.h"

namespace platform {

class ConsoleLines {
public:
    // A long line goes on in the next row, and the oldest rows make room for new ones.
    void write(std::string_view text);
    void clear() { *this = {}; }

    [[nodiscard]] bool is_empty() const { return count_ == 0; }
    [[nodiscard]] Frame laid_over(Frame frame) const;
    // Every row ended by "\n".
    [[nodiscard]] std::string text() const;

private:
    static constexpr int kMostRows = 12;

    struct Row {
        std::array<char, kScreenCols> characters{};
        int length = 0;
    };

    void start_row();

    std::array<Row, kMostRows> rows_{};
    int count_ = 0;
    bool is_row_open_ = false;
};

}  // namespace platform
