#include "platform/code_page.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {

// clang-format off
constexpr std::array<std::string_view, 32> kBelowBlank = {
    " ", "☺", "☻", "♥", "♦", "♣", "♠", "•", "◘", "○", "◙", "♂", "♀", "♪", "♫", "☼",
    "►", "◄", "↕", "‼", "¶", "§", "▬", "↨", "↑", "↓", "→", "←", "∟", "↔", "▲", "▼",
};

constexpr std::array<std::string_view, 128> kAboveAscii = {
    "Ç", "ü", "é", "â", "ä", "à", "å", "ç", "ê", "ë", "è", "ï", "î", "ì", "Ä", "Å",
    "É", "æ", "Æ", "ô", "ö", "ò", "û", "ù", "ÿ", "Ö", "Ü", "¢", "£", "¥", "₧", "ƒ",
    "á", "í", "ó", "ú", "ñ", "Ñ", "ª", "º", "¿", "⌐", "¬", "½", "¼", "¡", "«", "»",
    "░", "▒", "▓", "│", "┤", "╡", "╢", "╖", "╕", "╣", "║", "╗", "╝", "╜", "╛", "┐",
    "└", "┴", "┬", "├", "─", "┼", "╞", "╟", "╚", "╔", "╩", "╦", "╠", "═", "╬", "╧",
    "╨", "╤", "╥", "╙", "╘", "╒", "╓", "╫", "╪", "┘", "┌", "█", "▄", "▌", "▐", "▀",
    "α", "ß", "Γ", "π", "Σ", "σ", "µ", "τ", "Φ", "Θ", "Ω", "δ", "∞", "φ", "ε", "∩",
    "≡", "±", "≥", "≤", "⌠", "⌡", "÷", "≈", "°", "∙", "·", "√", "ⁿ", "²", "■", "\u00A0",
};

// The nearest that ASCII comes to each of the above.
constexpr std::string_view kBelowBlankInAscii = " ***************><|!**-|^v><*-^v";
constexpr std::string_view kAboveAsciiInAscii =
    "CueaaaaceeeiiiAAE**ooouuyOU*****"
    "aiounNao******<>###|++++++|+++++"
    "++++-++++++++=+++++++++++++#####"
    "****************=*><**/~*..*n*# ";
static_assert(kBelowBlankInAscii.size() == kBelowBlank.size() && kAboveAsciiInAscii.size() == kAboveAscii.size());
// clang-format on

constexpr unsigned char kDelete = 127;

}  // namespace

std::string utf8_glyph(char character) {
    std::string glyph;
    append_utf8_glyph(glyph, character);
    return glyph;
}

void append_utf8_glyph(std::string& out, char character) {
    const auto code = static_cast<unsigned char>(character);
    if (code < kBelowBlank.size()) {
        out += kBelowBlank[code];
    } else if (code > kDelete) {
        out += kAboveAscii[code - kDelete - 1];
    } else if (code == kDelete) {
        out += "⌂";
    } else {
        out += character;
    }
}

char ascii_glyph(char character) {
    const auto code = static_cast<unsigned char>(character);
    if (code < kBelowBlank.size()) return kBelowBlankInAscii[code];
    if (code > kDelete) return kAboveAsciiInAscii[code - kDelete - 1];
    return code == kDelete ? '^' : character;
}

std::string cp437_text(std::string_view utf8) {
    std::string text;
    for (std::size_t length = 1; !utf8.empty(); utf8.remove_prefix(length)) {
        const auto* glyph = std::ranges::find_if(kAboveAscii, [&](auto g) { return utf8.starts_with(g); });
        const bool found = glyph != kAboveAscii.end();
        text += found ? static_cast<char>(kDelete + 1 + (glyph - kAboveAscii.begin())) : utf8.front();
        length = found ? glyph->size() : 1;
    }
    return text;
}

}  // namespace platform
