// Keys, and the keyboard that they come from.
#pragma once

#include <cstdint>

namespace platform {

// A key without a character is this number plus its PC scan code.
inline constexpr int kExtendedKey = 256;

// One whole key press: its character (1 to 255), or kExtendedKey + its scan code.
enum class Key : std::uint16_t {
    none = 0,
    backspace = 8,
    tab = 9,
    enter = 13,
    escape = 27,
    space = 32,

    alt_p = kExtendedKey + 25,
    alt_f = kExtendedKey + 33,
    alt_h = kExtendedKey + 35,
    alt_c = kExtendedKey + 46,
    alt_m = kExtendedKey + 50,
    f1 = kExtendedKey + 59,
    f4 = kExtendedKey + 62,
    home = kExtendedKey + 71,
    up = kExtendedKey + 72,
    page_up = kExtendedKey + 73,
    left = kExtendedKey + 75,
    right = kExtendedKey + 77,
    end = kExtendedKey + 79,
    down = kExtendedKey + 80,
    page_down = kExtendedKey + 81,
    insert = kExtendedKey + 82,
    del = kExtendedKey + 83,
};

constexpr Key character_key(char character) {
    return static_cast<Key>(static_cast<unsigned char>(character));
}

// The character that the key types, or NUL for a key that has none.
constexpr char character_of(Key key) {
    return static_cast<int>(key) < kExtendedKey ? static_cast<char>(key) : '\0';
}

class Keyboard {
public:
    virtual ~Keyboard() = default;

    // Waits for a key.
    virtual Key read() = 0;

    // Takes a key that is already waiting, or answers Key::none at once.
    virtual Key poll() = 0;
};

}  // namespace platform
