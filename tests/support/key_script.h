// Keys written as text, for tests: "Ann<Enter><Down*3><Alt+M>s".
//
// The names are Enter, Esc, Backspace, Tab, Up, Down, Left, Right, Home, End, PgUp, PgDn, Ins, Del, F1, F4,
// Alt+C, F, H, M and P, and Unknown for a key that has no code; "*n" repeats one. Every other character
// stands for its own key.
#pragma once

#include <string_view>
#include <vector>

#include "platform/keyboard.h"

namespace testing_support {

std::vector<platform::Key> parse_keys(std::string_view script);

}  // namespace testing_support
