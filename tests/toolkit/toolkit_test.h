// The fixture of the toolkit's screen tests: a machine in memory with its screen started.
#pragma once

#include "support/screen_test.h"
#include "toolkit/toolkit.h"

namespace toolkit {

inline constexpr Attribute kNormal = 0x07;
inline constexpr Attribute kHighlight = 0x70;
inline constexpr Attribute kOnBlue = 0x17;

inline constexpr CursorShape kHidden{16, 0};
inline constexpr CursorShape kUnderline{6, 7};
inline constexpr CursorShape kBlock{0, 7};

class ToolkitTest : public testing_support::ScreenTest {
    ScreenScope scope_{machine};
};

}  // namespace toolkit
