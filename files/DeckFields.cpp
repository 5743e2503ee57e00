#include "files/DeckFields.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "model/ErrorMessageText.h"
#include "model/Functions.h"

namespace quarnel::files {

namespace {

float ReadBack(const std::string& text) {
    return static_cast<float>(Functions::NumVal(text));
}

// A number field that reads back as it was written: writing the value read
// from the text gives the text again (the form is applied to its own reading
// until it stands still), so a second save is byte for byte the first.
template <class Form> std::string Settled(float value, Form form) {
    if (!std::isfinite(value))
        RaiseError(ErrorNumber::Overflow, "Стойност извън обхвата на числата във файла");
    std::string text = form(value);
    for (int pass = 0; pass < 4; ++pass) {
        std::string again = form(ReadBack(text));
        if (again == text) break;
        text = std::move(again);
    }
    return text;
}

// The exponent form in `width` columns with a blank in front and as many
// digits as fit, up to six significant ones; empty when none fits.
std::string ExponentForm(float value, long width) {
    // Blank, sign, one digit, the point, the decimals and "E-05".
    const long room = width - 1 - (value < 0 ? 1 : 0) - 2 - 4;
    if (room < 1) return std::string();
    char text[48];
    std::snprintf(text, sizeof text, "%.*E", static_cast<int>(std::min(room, 5L)),
                  static_cast<double>(value));
    const std::string exponent = text;
    return std::string(static_cast<std::size_t>(width) - exponent.size(), ' ') + exponent;
}

// The blank in front, then Fw.d in the other columns: the same text as Fw.d
// for every value that leaves a blank of its own.
std::string FixedWithBlank(float value, long width, long decimals) {
    return ' ' + Functions::FormatFixed(value, width - 1, decimals);
}

} // namespace

std::string Fixed(float value, long width, long decimals) {
    return Settled(value, [&](float v) { return Functions::FormatFixed(v, width, decimals); });
}

std::string FixedKeepingValue(float value, long width, long decimals) {
    if (width < 2) return Fixed(value, width, decimals);
    return Settled(value, [&](float v) {
        const std::string fixed = FixedWithBlank(v, width, decimals);
        if (v == 0 || ReadBack(fixed) == v) return fixed;
        const std::string exponent = ExponentForm(v, width);
        if (exponent.empty()) return fixed;
        if (ReadBack(exponent) == v) return exponent;
        const double written = Functions::NumVal(fixed);
        return std::abs(written - v) <= 1e-3 * std::abs(v) ? fixed : exponent;
    });
}

std::string FixedToDecimals(float value, long width, long decimals) {
    if (width < 2) return Fixed(value, width, decimals);
    // Half a unit of the last decimal, and what a Single's rounding adds.
    const double half = 0.5 * std::pow(10.0, -static_cast<double>(decimals));
    return Settled(value, [&](float v) {
        const std::string fixed = FixedWithBlank(v, width, decimals);
        const double fixedError = std::abs(Functions::NumVal(fixed) - v);
        if (fixedError <= half * (1 + 1e-6) + std::abs(v) * 1e-7) return fixed;
        const std::string exponent = ExponentForm(v, width);
        if (exponent.empty()) return fixed;
        return std::abs(Functions::NumVal(exponent) - v) < fixedError ? exponent : fixed;
    });
}

std::string Whole(long long value, long width) {
    std::string text = Functions::FL(value, width);
    if (static_cast<long>(text.size()) > width)
        RaiseError(ErrorNumber::Overflow, "Числото " + std::to_string(value) +
                                              " не се побира в поле от " + std::to_string(width) +
                                              " знака във файла");
    return text;
}

} // namespace quarnel::files
