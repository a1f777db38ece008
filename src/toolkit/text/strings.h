// Small operations on texts. Case means the letters "a" to "z" only, whatever the locale.
#pragma once

#include <string>
#include <string_view>

namespace toolkit {

constexpr bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

constexpr char to_upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Cuts the first `count` characters off the text, all of it when it is shorter, and returns them.
std::string take_head(std::string& text, int count);

// Cuts the last `count` characters off the text and returns them; nothing when it is shorter.
std::string take_tail(std::string& text, int count);

// Cuts the last `count` characters off the text; false, and no change, when it is shorter.
bool drop_last_chars(std::string& text, int count);

// As much of the piece as lies inside the text; `start` counts from 0.
[[nodiscard]] std::string_view substring(std::string_view text, int start, int length);

void trim_right(std::string& text);

// Blanks before or after the text make it `width` characters long; a longer text stays whole.
[[nodiscard]] std::string pad_left(std::string_view text, int width);
[[nodiscard]] std::string pad_right(std::string_view text, int width);

[[nodiscard]] bool equal_nocase(std::string_view a, std::string_view b);

}  // namespace toolkit
