#include "drawing/ReinforcementEntry.h"

#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "platform/Utf8Text.h"

#include <cfloat>
#include <cmath>
#include <cstdio>

namespace quarnel::drawing {

namespace {

constexpr float BarArea = 0.007853982f; // cm² of a bar of 1 mm diameter, times 100

// NumVal of a text as a single-precision value.
float Single(std::string_view text) {
    const double value = Functions::NumVal(text);
    if (std::fabs(value) > FLT_MAX) RaiseError(ErrorNumber::Overflow);
    return static_cast<float>(value);
}

// A single-precision result that stays within range.
float Checked(float value) {
    if (std::isinf(value)) RaiseError(ErrorNumber::Overflow);
    return value;
}

} // namespace

float ParseReinforcementTerm(std::string_view term) {
    if (term.empty()) return 0;
    const std::size_t n = term.size();
    const std::size_t pd = term.find('d'), ps = term.find('/');
    const bool hasD = pd != std::string_view::npos, hasSlash = ps != std::string_view::npos;
    if (!hasD) return hasSlash ? -1 : Single(term);
    if (pd == 0) {
        // d D/s: something between "d" and "/", and after "/".
        if (!hasSlash || ps < 2 || ps + 1 >= n) return -1;
        const float D = Single(term.substr(1, ps - 1)), s = Single(term.substr(ps + 1));
        if (s == 0) return -1;
        return Checked(100.0f / s * BarArea * D * D);
    }
    // n d D: something after "d" and no "/".
    if (pd + 1 >= n || hasSlash) return -1;
    const float bars = Single(term.substr(0, pd)), D = Single(term.substr(pd + 1));
    return Checked(bars * BarArea * D * D);
}

ReinforcementSum ParseReinforcementSum(std::string_view text) {
    ReinforcementSum sum;
    try {
        if (platform::Len(text) < 3) {
            sum.area = Single(text);
            return sum;
        }
        float area = 0;
        int terms = 0;
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t plus = text.find('+', start + 1);
            const std::size_t end = plus == std::string_view::npos ? text.size() : plus + 1;
            if (++terms > MaxReinforcementTerms)
                return {ReinforcementSum::Outcome::TooManyTerms, 0, {}};
            const float value = ParseReinforcementTerm(text.substr(start, end - start));
            if (value < 0) return {ReinforcementSum::Outcome::Invalid, 0, {}};
            area = Checked(area + value);
            start = end;
        }
        sum.area = area;
    } catch (...) {
        return {ReinforcementSum::Outcome::Failed, 0, CurrentError().Description()};
    }
    return sum;
}

std::string ReinforcementLabel(const ReinforcementSum& sum, char decimalSeparator) {
    if (sum.outcome != ReinforcementSum::Outcome::Area) return "Грешка!";
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(sum.area));
    std::string label = text;
    for (char& c : label)
        if (c == '.') c = decimalSeparator;
    return label;
}

} // namespace quarnel::drawing
