/*
 * Writes the forms-in-use flags to the PrintSelection file and reads single flags back. Both
 * directions go through kSlotOfWord, so a changed entry moves the flag for writer and reader
 * alike, but not for a program built with the old table.
 */
#include "lister/printlib/print_selection.h"

#include <algorithm>
#include <bit>

#include "toolkit/files/files.h"
#include "toolkit/files/words.h"

namespace printlib {
namespace {

using taxdata::kPrintSelectionFile;

constexpr int kNone = -1;

// The slot of forms_in_use that each word is taken from.
constexpr std::array<int, 41> kSlotOfWord = {
    0,  1,  2,  3,  4,  5,  27, 6,  7,  8,  10, 11,    12, 13, 15,    16, 17,    18, 19,    20,   21,
    22, 23, 24, 25, 26, 32, 33, 34, 35, 36, 37, kNone, 29, 30, kNone, 31, kNone, 14, kNone, kNone};

// The low half goes first, which makes the real little-endian: 1.0, or 0x3F800000, becomes the
// words 0x0000 and 0x3F80.
void append_real(std::string& bytes, const taxdata::Amount& amount) {
    const auto bits = std::bit_cast<std::uint32_t>(static_cast<float>(toolkit::read_amount(amount)));
    toolkit::append_word(bytes, bits & 0xFFFF);
    toolkit::append_word(bytes, bits >> 16);
}

}  // namespace

bool write_print_selection(platform::Disk& disk, const taxdata::Form1040Record& form) {
    std::string bytes;
    for (const int slot : kSlotOfWord) {
        toolkit::append_word(bytes, slot == kNone ? 0 : toolkit::read_integer(form.forms_in_use.slots[slot]));
    }
    append_real(bytes, form.taxable_income);
    append_real(bytes, form.agi_less_deduction);
    append_real(bytes, form.other_income);

    const bool written =
        toolkit::write_whole_file(disk, kPrintSelectionFile, bytes) == toolkit::WriteResult::written;
    // A partly written file would answer is_selected() with wrong flags.
    if (!written) toolkit::delete_file(disk, kPrintSelectionFile);
    return written;
}

bool is_selected(platform::Disk& disk, taxdata::FormFlag form) {
    // The position in the table is the word number: slot 27 is at position 6, so its flag is at
    // byte 12.
    const auto word = std::ranges::find(kSlotOfWord, static_cast<int>(form)) - kSlotOfWord.begin();
    return toolkit::word_at(disk.read(kPrintSelectionFile).bytes, word * sizeof(std::uint16_t)) != 0;
}

}  // namespace printlib
