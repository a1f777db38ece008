/*
 * Translates between code page 437 and what a terminal can show, either UTF-8 or plain ASCII. The
 * glyph lists cover the codes below blank and above 127, and the codes between stand for
 * themselves. Two tables built from them at compile time answer the lookups by character, and
 * cp437_text searches the upper list to go the other way.
 */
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
// The same index is used in a glyph list and its ASCII counterpart, so their lengths must match.
static_assert(kBelowBlankInAscii.size() == kBelowBlank.size() && kAboveAsciiInAscii.size() == kAboveAscii.size());
// clang-format on

constexpr unsigned char kDelete = 127;
constexpr std::string_view kDeleteGlyph = "⌂";

constexpr char ascii_of(char character) {
    const auto code = static_cast<unsigned char>(character);
    if (code < kBelowBlank.size()) return kBelowBlankInAscii[code];
    // The upper lists start at code 128. Code 196, for example, gives index 68, which is "─" in
    // one list and "-" in the other.
    if (code > kDelete) return kAboveAsciiInAscii[code - kDelete - 1];
    return code == kDelete ? '^' : character;
}

// Takes a reference because the view returned for plain ASCII points at the caller's own
// character, which must outlive it.
constexpr std::string_view utf8_of(const char& character) {
    const auto code = static_cast<unsigned char>(character);
    if (code < kBelowBlank.size()) return kBelowBlank[code];
    if (code > kDelete) return kAboveAscii[code - kDelete - 1];
    return code == kDelete ? kDeleteGlyph : std::string_view(&character, 1);
}

// Looked up for every cell of every screen, so worked out by the compiler, which also finds any glyph
// too long for its slot.
constexpr GlyphTable make_glyph_table(bool utf8) {
    GlyphTable table{};
    for (std::size_t code = 0; code < table.size(); ++code) {
        const char character = static_cast<char>(code);
        const char ascii = ascii_of(character);
        const std::string_view bytes = utf8 ? utf8_of(character) : std::string_view(&ascii, 1);
        std::ranges::copy(bytes, table.at(code).bytes.begin());
        table.at(code).size = static_cast<std::uint8_t>(bytes.size());
    }
    return table;
}

constexpr GlyphTable kUtf8Glyphs = make_glyph_table(true);
constexpr GlyphTable kAsciiGlyphs = make_glyph_table(false);

}  // namespace

char ascii_glyph(char character) {
    return ascii_of(character);
}

const GlyphTable& glyph_table(bool utf8) {
    return utf8 ? kUtf8Glyphs : kAsciiGlyphs;
}

const Glyph& glyph_of(char character, bool utf8) {
    // Where char is signed, code 130 is -126, so without the cast it would index far outside the
    // table.
    return glyph_table(utf8)[static_cast<unsigned char>(character)];
}

std::string utf8_glyph(char character) {
    const Glyph& glyph = glyph_of(character, true);
    return {glyph.bytes.data(), glyph.size};
}

std::string cp437_text(std::string_view utf8) {
    std::string text;
    for (std::size_t length = 1; !utf8.empty(); utf8.remove_prefix(length)) {
        // "é" is found at index 2 and becomes code 130, and both of its bytes are skipped.
        // Whatever isn't in the upper list is copied one byte at a time, which leaves ASCII
        // unchanged.
        const auto* glyph = std::ranges::find_if(kAboveAscii, [&](auto g) { return utf8.starts_with(g); });
        const bool found = glyph != kAboveAscii.end();
        text += found ? static_cast<char>(kDelete + 1 + (glyph - kAboveAscii.begin())) : utf8.front();
        length = found ? glyph->size() : 1;
    }
    return text;
}

}  // namespace platform
