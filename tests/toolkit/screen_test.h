// The fixture of the toolkit's screen tests: a machine in memory with its screen started.
#pragma once

#include <gmock/gmock.h>

#include "support/test_machine.h"
#include "toolkit/toolkit.h"

namespace toolkit {

inline constexpr Attribute kNormal = 0x07;
inline constexpr Attribute kHighlight = 0x70;
inline constexpr Attribute kOnBlue = 0x17;

inline constexpr CursorShape kHidden{16, 0};
inline constexpr CursorShape kUnderline{6, 7};
inline constexpr CursorShape kBlock{0, 7};

class ScreenTest : public testing::Test, public testing_support::TestMachine {
protected:
    // Begins with a line end, so that a raw string can show the picture from its first column.
    [[nodiscard]] std::string picture() const { return "\n" + video.picture(); }

    [[nodiscard]] Attribute attr_at(int col, int row) const { return video.at(col, row).attribute; }

    // Looks at the screen when the keys so far have been dealt with.
    void then_expect(const std::string& expected) {
        keyboard.then([this, expected] { EXPECT_EQ(picture(), expected); });
    }

    void TearDown() override { EXPECT_TRUE(keyboard.is_finished()); }

private:
    ScreenScope scope_{machine};
};

}  // namespace toolkit
