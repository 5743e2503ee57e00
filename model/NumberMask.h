// The number masks of Functions::FormatDot, parsed once and applied to the
// decimal form of a value. Rounding is half away from zero on the shortest
// decimal form of the value in its own type (float or double).
#pragma once

#include <string>
#include <string_view>

namespace quarnel {

class NumberMask {
public:
    // Raises 5 for a mask outside the forms of Functions::FormatDot.
    explicit NumberMask(std::string_view mask);

    // Raise 6 for an infinite or NaN value.
    std::string Format(double value) const;
    std::string Format(float value) const;

    // The decimal form of a value: sign, digits and the place of the point.
    struct Decimal;

private:
    std::string FormatDecimal(Decimal number) const;
    std::string FixedPart(const Decimal& number, int minDecimals) const;

    int integerZeros_ = 0;        // "0" placeholders before the point
    int integerPlaceholders_ = 0; // "0" and "#" before the point
    bool point_ = false;
    int decimalZeros_ = 0;
    int decimalHashes_ = 0;
    bool exponent_ = false;
    bool exponentPlus_ = false; // "E+": the sign is always written
    char exponentLetter_ = 'E';
    int exponentZeros_ = 0;
};

} // namespace quarnel
