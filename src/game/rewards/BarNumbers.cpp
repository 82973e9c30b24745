/*
 * Rounds, truncates and prints numbers for the bar without keeping any state. Fixed2 works on
 * decimal digits as text, so that binary fractions do not disturb the rounding.
 */
#include "game/rewards/BarNumbers.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

double BarNumbers::RoundHalfEven(double value, int digits) {
    double power = std::pow(10.0, digits);
    double scaled = value * power;
    // In the default rounding mode halves go to even: 0.125 at two digits scales to 12.5 and gives
    // 0.12.
    return std::nearbyint(scaled) / power;
}

int BarNumbers::Truncate(double value) {
    // Casting NaN or an out-of-range double to int is undefined, so these cases are settled before
    // the cast.
    if (std::isnan(value)) return 0;
    double t = std::trunc(value);
    if (t >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (t <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(t);
}

std::string BarNumbers::Fixed2(double value, int significant) {
    if (!std::isfinite(value)) return value > 0 ? "Infinity" : (value < 0 ? "-Infinity" : "NaN");
    bool negative = std::signbit(value);
    double magnitude = std::fabs(value);
    if (magnitude == 0) return "0.00";
    // d.ddd…e±x with `significant` digits in all.
    std::string e = fmt::format("{:.{}e}", magnitude, significant - 1);
    size_t at = e.find('e');
    std::string digits = e.substr(0, 1) + e.substr(2, at - 2);
    int exponent = std::stoi(e.substr(at + 1));
    // The digits kept for two decimals: as many as the integer part has, plus two.
    int keep = exponent + 1 + 2;
    std::string kept;
    bool up = false;
    if (keep <= 0) {
        // No digit is kept here, yet the first one may still round up: 0.005 has exponent -3,
        // keeps 0 digits and becomes 0.01.
        up = keep == 0 && digits[0] >= '5';
    } else if (keep >= static_cast<int>(digits.size())) {
        kept = digits + std::string(static_cast<size_t>(keep) - digits.size(), '0');
    } else {
        // For 12.345 as a float the digits are 1234500 and four are kept; the next digit, 5,
        // raises 1234 to 1235, giving 12.35.
        kept = digits.substr(0, static_cast<size_t>(keep));
        up = digits[static_cast<size_t>(keep)] >= '5';
    }
    long long hundredths = kept.empty() ? 0 : std::stoll(kept);
    if (up) ++hundredths;
    // A negative value that rounds to zero loses its sign, so -0.001 prints as 0.00.
    std::string sign = negative && hundredths != 0 ? "-" : "";
    return fmt::format("{}{}.{:02}", sign, hundredths / 100, hundredths % 100);
}
