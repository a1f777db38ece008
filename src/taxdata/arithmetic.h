// The arithmetic that all forms share.
//
// A text is read as a double, and a line's sum or product is formed in double. What is kept for later
// lines is a float, with its cents; only the text on the form is rounded to whole dollars.
#pragma once

#include <algorithm>
#include <functional>

#include "taxdata/record.h"

namespace taxdata {

[[nodiscard]] inline double value(std::string_view text) {
    return toolkit::read_amount(text);
}

[[nodiscard]] inline double value(double number) {
    return number;
}

// Adds up texts and numbers alike.
[[nodiscard]] double sum(const auto&... terms) {
    return (... + value(terms));
}

// Adds up one column of a table; `column` is a member of the rows, or a function of them.
template <typename Column = std::identity>
[[nodiscard]] double column_total(const auto& rows, Column column = {}) {
    double total = 0;
    for (const auto& row : rows) total += value(std::invoke(column, row));
    return total;
}

// Whole dollars, as a double so that no sum of them can overflow.
[[nodiscard]] inline double rounded(float amount) {
    return toolkit::round_to_dollar(amount);
}

[[nodiscard]] inline double smaller(double a, double b) {
    return std::min(a, b);
}

[[nodiscard]] inline double larger(double a, double b) {
    return std::max(a, b);
}

// "If less than zero, enter -0-."
[[nodiscard]] inline double not_below_zero(double amount) {
    return larger(amount, 0);
}

// Writes the amount on its line in whole dollars, and hands it on unrounded.
inline float enter(Amount& line, float amount) {
    line.set(toolkit::dollar_text(amount));
    return amount;
}

}  // namespace taxdata
