#pragma once
// The number rules of the red-packet bar: rounding to decimals with halves to even after scaling,
// truncation into the shown integer, and the "#0.00" text of a percent.
#include <string>

class BarNumbers {
public:
    // `value` rounded to `digits` decimals: scaled by 10^digits, rounded half to even, scaled back.
    static double RoundHalfEven(double value, int digits);
    // Truncation toward zero into an int, held at the int's bounds (a tiny multiplier cannot
    // overflow it).
    static int Truncate(double value);
    // The "#0.00" text of a value whose type keeps `significant` decimal digits (7 for a float, 15
    // for a double): the value is first written to that many digits, and that text is rounded to
    // two decimals, a 5 rounding away from zero.
    static std::string Fixed2(double value, int significant);
    static std::string Fixed2(float value) { return Fixed2(static_cast<double>(value), kFloatDigits); }

    static constexpr int kFloatDigits = 7;
    static constexpr int kDoubleDigits = 15;
};
