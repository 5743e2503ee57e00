#include "sections/SectionNumbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "model/Functions.h"
#include "platform/NumberLocale.h"

namespace quarnel::sections {

namespace {

std::string WithUserSeparator(std::string text) {
    std::replace(text.begin(), text.end(), '.', platform::UserDecimalSeparator());
    return text;
}

} // namespace

std::string PlainNumberText(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.15g", value);
    return WithUserSeparator(text);
}

std::string OneDecimalText(double value) {
    return MaskedNumberText(value, "0.0");
}

std::string MaskedNumberText(double value, std::string_view mask) {
    return WithUserSeparator(Functions::FormatDot(value, mask));
}

long PropertyDecimals(double value) {
    const double size = std::abs(value);
    if (!(size > 0) || size >= 1 || !std::isfinite(size)) return 1;
    return std::clamp(1L - static_cast<long>(std::floor(std::log10(size))), 1L, 6L);
}

} // namespace quarnel::sections
