/*
 * Reads numbers from typed text and writes numbers as text of fixed width. Reading takes the
 * leading decimal and ignores what follows it. Writing either rounds to whole dollars within fixed
 * bounds, or prints decimals and replaces a number that does not fit by zeros and a flag for the
 * caller.
 */
#include "toolkit/text/amount.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "toolkit/text/strings.h"

namespace toolkit {
namespace {

constexpr double kRoundingThreshold = 0.494;
constexpr double kAmountLimit = 9'999'999.99;
constexpr double kRatioLimit = 99'999.9999;

bool fits_dollar_text(double value) {
    return value >= kLeastDollars && value <= kMostDollars;
}

}  // namespace

double read_amount(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);

    // The cut keeps exponents and a second sign away from the parser: "12,500" reads as 12. Where
    // nothing can be parsed, value stays 0.
    const std::string_view number = text.substr(0, text.find_first_not_of("0123456789."));
    double value = 0;
    std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::fixed);
    return negative ? -value : value;
}

std::int32_t read_integer(std::string_view text) {
    using Limits = std::numeric_limits<std::int32_t>;
    // The clamp works on doubles before the cast, because casting a double outside the range of 32
    // bits is undefined.
    return static_cast<std::int32_t>(std::clamp<double>(read_amount(text), Limits::min(), Limits::max()));
}

bool is_numeric_entry(std::string_view text) {
    return text.find_first_not_of(" 0123456789.-") == std::string_view::npos &&
           std::ranges::count(text, '-') <= 1;
}

bool is_held_exactly_by_a_single_real(double entry) {
    return std::abs(entry) <= kMostExactDollars;
}

std::int32_t round_to_dollar(float value) {
    // A NaN fails each comparison and would otherwise come out as kMostDollars.
    if (std::isnan(value)) return 0;
    if (!fits_dollar_text(value)) return value < 0 ? kLeastDollars : kMostDollars;

    const auto whole = static_cast<std::int32_t>(value);
    const float fraction = value - std::trunc(value);
    // 12.495 gives 13, 12.49 gives 12 and -12.5 gives -13. Adding 1 cannot overflow, since floats
    // near the upper bound have no fraction.
    if (fraction > kRoundingThreshold) return whole + 1;
    if (fraction < -kRoundingThreshold) return whole - 1;
    return whole;
}

std::string right_justify10(std::string_view text) {
    return text.empty() ? std::string() : pad_left(text, kAmountWidth);
}

std::string dollar_text(float value) {
    return right_justify10(std::to_string(round_to_dollar(value)));
}

FormattedNumber format_fixed(float value, int width, int decimals, double limit) {
    std::array<char, 64> printed{};  // the largest float has 39 digits
    const int length = std::snprintf(printed.data(), printed.size(), "%*.*f", width, decimals, value);
    // The width given to snprintf is only a minimum, so a longer result shows in the length:
    // -1234567.89 takes 11 characters and fails at width 10, though it is below the limit.
    if (std::isfinite(value) && value <= limit && length == width) return {printed.data()};

    std::snprintf(printed.data(), printed.size(), "%0*.*f", width, decimals, 0.0);
    return {printed.data(), true};
}

FormattedNumber format_amount(float value) {
    return format_fixed(value, kAmountWidth, 2, kAmountLimit);
}

FormattedNumber format_ratio(float value) {
    return format_fixed(value, kAmountWidth, 4, kRatioLimit);
}

}  // namespace toolkit
