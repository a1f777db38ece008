// Amounts as texts: reading them, rounding to whole dollars, and writing them ten characters wide.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace toolkit {

inline constexpr int kAmountWidth = 10;

// The whole dollars that fit both an amount's ten characters and 32 bits.
inline constexpr std::int32_t kLeastDollars = -999'999'999;
inline constexpr std::int32_t kMostDollars = 2'147'483'647;

// The computations count in single reals, which hold every whole dollar up to 2 to the 24th and not all
// beyond: 20,000,001 would count as 20,000,000.
inline constexpr std::int32_t kMostExactDollars = 16'777'216;

// The plain decimal that the text begins with after any blanks, or 0. There are no exponents,
// hexadecimals or named values: "1e5" reads as 1.
[[nodiscard]] double read_amount(std::string_view text);

// The same without the fraction, saturating at the limits of 32 bits.
[[nodiscard]] std::int32_t read_integer(std::string_view text);

// Whether the text holds only blanks, digits, points and at most one minus sign, in any order.
[[nodiscard]] bool is_numeric_entry(std::string_view text);

// Whether the whole dollars of an amount that the user enters are held exactly by a single real, either
// side of zero, so that the figures count what was typed.
[[nodiscard]] bool is_held_exactly_by_a_single_real(double entry);

// A fraction above 0.494 rounds away from zero, so that 49.5 cents and more make a dollar.
// Saturates at kLeastDollars and kMostDollars.
[[nodiscard]] std::int32_t round_to_dollar(float value);

// An empty text stays empty: a blank line of a form is not a zero.
[[nodiscard]] std::string right_justify10(std::string_view text);

// The value as a record holds it: whole dollars, right-justified.
[[nodiscard]] std::string dollar_text(float value);

struct FormattedNumber {
    std::string text;         // all zeros after an overflow
    bool overflowed = false;  // the caller beeps
};

// Right-justified in `width` characters, unless the value is above `limit` or too long for them.
[[nodiscard]] FormattedNumber format_fixed(float value, int width, int decimals, double limit);

[[nodiscard]] FormattedNumber format_amount(float value);  // ten characters, two decimals
[[nodiscard]] FormattedNumber format_ratio(float value);   // ten characters, four decimals

}  // namespace toolkit
