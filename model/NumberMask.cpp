#include "model/NumberMask.h"

#include "model/ErrorMessageText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace quarnel {

// value = (negative ? -1 : 1) × 0.d1d2d3... × 10^point; no leading or trailing
// zeros in `digits`, which is empty for zero.
struct NumberMask::Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;
};

namespace {

void StripTrailingZeros(std::string& digits) {
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
}

// Keeps the first `keep` digits, rounding half away from zero.
void RoundToDigits(std::string& digits, int& point, int keep) {
    if (keep >= static_cast<int>(digits.size())) return;
    if (keep < 0) {
        digits.clear();
        return;
    }
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && digits[i] == '9')
            digits[i--] = '0';
        if (i < 0) {
            digits.insert(digits.begin(), '1');
            ++point;
        } else {
            ++digits[i];
        }
    }
    StripTrailingZeros(digits);
}

} // namespace

NumberMask::NumberMask(std::string_view mask) {
    std::size_t i = 0;
    const auto at = [&](char c) { return i < mask.size() && mask[i] == c; };
    for (; at('0') || at('#'); ++i) {
        ++integerPlaceholders_;
        if (mask[i] == '0') ++integerZeros_;
    }
    if (at('.')) {
        point_ = true;
        for (++i; at('0'); ++i)
            ++decimalZeros_;
        for (; at('#'); ++i)
            ++decimalHashes_;
    }
    if (at('E') || at('e')) {
        exponent_ = true;
        exponentLetter_ = mask[i++];
        if (!at('+') && !at('-')) RaiseError(ErrorNumber::InvalidCall);
        exponentPlus_ = mask[i++] == '+';
        int placeholders = 0;
        for (; at('0') || at('#'); ++i, ++placeholders)
            if (mask[i] == '0') ++exponentZeros_;
        if (placeholders == 0) RaiseError(ErrorNumber::InvalidCall);
    }
    if (i != mask.size() || (integerPlaceholders_ == 0 && !point_))
        RaiseError(ErrorNumber::InvalidCall);
}

template <class T> static NumberMask::Decimal DecimalOf(T value) {
    if (!std::isfinite(value)) RaiseError(ErrorNumber::Overflow);
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view text(buffer, result.ptr - buffer); // "-d.ddde+XX"
    NumberMask::Decimal number;
    std::size_t i = 0;
    if (text[i] == '-') number.negative = true, ++i;
    const std::size_t e = text.find('e');
    for (; i < e; ++i)
        if (text[i] != '.') number.digits += text[i];
    const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    number.point = exponent + 1;
    StripTrailingZeros(number.digits);
    if (number.digits.empty()) number.point = 0;
    return number;
}

std::string NumberMask::Format(double value) const {
    return FormatDecimal(DecimalOf(value));
}
std::string NumberMask::Format(float value) const {
    return FormatDecimal(DecimalOf(value));
}

std::string NumberMask::FixedPart(const Decimal& number, int minDecimals) const {
    std::string text;
    for (int i = 0; i < number.point; ++i)
        text += i < static_cast<int>(number.digits.size()) ? number.digits[i] : '0';
    if (static_cast<int>(text.size()) < integerZeros_)
        text.insert(0, integerZeros_ - text.size(), '0');
    if (!point_) return text;
    std::string decimals;
    for (int j = 0; j < decimalZeros_ + decimalHashes_; ++j) {
        const int index = number.point + j;
        decimals += index >= 0 && index < static_cast<int>(number.digits.size())
                        ? number.digits[index]
                        : '0';
    }
    while (static_cast<int>(decimals.size()) > minDecimals && decimals.back() == '0')
        decimals.pop_back();
    return text + "." + decimals;
}

std::string NumberMask::FormatDecimal(Decimal number) const {
    const int maxDecimals = decimalZeros_ + decimalHashes_;
    std::string text;
    if (!exponent_) {
        RoundToDigits(number.digits, number.point, number.point + maxDecimals);
        text = FixedPart(number, decimalZeros_);
    } else {
        const int integerDigits = std::max(1, integerPlaceholders_);
        int power = 0;
        if (!number.digits.empty()) {
            RoundToDigits(number.digits, number.point, integerDigits + maxDecimals);
            power = number.point - integerDigits;
            number.point = integerDigits;
        }
        text = FixedPart(number, decimalZeros_);
        text += exponentLetter_;
        if (power < 0)
            text += '-';
        else if (exponentPlus_)
            text += '+';
        std::string digits = std::to_string(std::abs(power));
        if (static_cast<int>(digits.size()) < exponentZeros_)
            digits.insert(0, exponentZeros_ - digits.size(), '0');
        text += digits;
    }
    if (number.negative && !number.digits.empty()) text.insert(0, 1, '-');
    return text;
}

} // namespace quarnel
