/*
 * Splits typed dates into pieces, tests their shape and compares two of them. Validation uses the
 * numeric size of the pieces to pick the shape it expects, and the holding period compares the
 * pieces as numbers. Nothing here looks at the calendar.
 */
#include "toolkit/text/date.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "toolkit/text/amount.h"
#include "toolkit/text/field_text.h"
#include "toolkit/text/strings.h"

namespace toolkit {
namespace {

constexpr std::string_view kShortestShape = "9/9/99";
constexpr std::string_view kLongestShape = "99/99/99";

bool is_separator(char c) {
    return c == '/' || c == '-';
}

// In a shape, "9" stands for any digit and "/" for either separator.
bool begins_with_shape(std::string_view text, std::string_view shape) {
    // A text shorter than the shape fails, as the lengths must agree; characters beyond the shape
    // are not looked at.
    return std::ranges::equal(text.substr(0, shape.size()), shape, [](char c, char wanted) {
        return wanted == '9' ? is_digit(c) : is_separator(c);
    });
}

}  // namespace

DatePieces split_date(std::string_view date) {
    if (is_unfilled(date)) return {};

    std::array<std::string, 3> pieces;
    std::size_t piece = 0;
    for (const char c : date) {
        if (is_separator(c)) {
            // A third separator ends the loop before piece could index past the array.
            if (++piece == pieces.size()) break;
        } else if (c != ' ') {
            pieces[piece] += c;
        }
    }
    return {pieces[0], pieces[1], pieces[2]};
}

bool is_valid_date_format(std::string_view text) {
    if (text.empty()) return true;
    if (std::ranges::count_if(text, is_separator) != 2 || text.size() < kShortestShape.size()) return false;
    if (text.size() == kLongestShape.size()) return begins_with_shape(text, kLongestShape);

    const DatePieces pieces = split_date(text);
    // The values decide where the second separator must stand: 1/15/93 has a short month and a
    // long day, so it is held against 9/99/99.
    const bool long_month = read_integer(pieces.month) >= 10;
    const bool long_day = read_integer(pieces.day) >= 10;
    if (long_month) return long_day || begins_with_shape(text, "99/9/99");
    return begins_with_shape(text, long_day ? "9/99/99" : kShortestShape);
}

HoldingPeriod holding_period(std::string_view acquired, std::string_view sold) {
    const auto in_order = [](std::string_view date, std::int64_t years_on) {
        const DatePieces pieces = split_date(date);
        // Tuples compare year first, then month, then day. Acquired 3/15/92 becomes (93, 3, 15),
        // so a sale on 3/15/93 is still short term and one on 3/16/93 is long term. The 64-bit
        // years_on keeps a saturated year from overflowing.
        return std::tuple(read_integer(pieces.year) + years_on, read_integer(pieces.month),
                          read_integer(pieces.day));
    };
    return in_order(sold, 0) > in_order(acquired, 1) ? HoldingPeriod::long_term : HoldingPeriod::short_term;
}

}  // namespace toolkit
