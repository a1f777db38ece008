// Writing text into the current window, in the attribute screen().attr.
// Positions count from (1, 1) in the window's interior; texts are code page 437.
#pragma once

#include <string_view>

#include "toolkit/screen.h"

namespace toolkit {

inline constexpr int kMostCharactersPerWrite = 499;

// Wraps at the right edge and scrolls at the bottom; a start below the last row scrolls once.
// Returns the position after the text, which counts on past the last row and its right edge.
Position put_text(Position start, std::string_view text);

// The same, leaving the cursor after the text.
void print_at(Position start, std::string_view text);

void paint_blanks(Position start, int width, Attribute attr);

// Blanks in the bright normal attribute, which stays in force for the value that is written next.
void blank_field(Position start, int width);

// These blank in the attribute with which the window was opened.
void clear_window();
void scroll_up(int lines);
void scroll_down(int lines);

}  // namespace toolkit
