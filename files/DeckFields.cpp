#include "files/DeckFields.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "model/Functions.h"

namespace quarnel::files {

std::string Fixed(float value, long width, long decimals) {
    return Functions::FormatFixed(value, width, decimals);
}

std::string FixedKeepingValue(float value, long width, long decimals) {
    if (width < 2) return Fixed(value, width, decimals);
    // The blank in front, then Fw.d in the other columns: the same text as
    // Fw.d for every value that leaves a blank of its own.
    const std::string fixed = ' ' + Fixed(value, width - 1, decimals);
    if (value == 0 || fixed.find('#') != std::string::npos) return fixed;
    const double written = Functions::NumVal(fixed);
    if (std::abs(written - value) <= 1e-3 * std::abs(value)) return fixed;
    // Blank, sign, one digit, the point, the decimals and "E-05".
    const long room = width - 1 - (value < 0 ? 1 : 0) - 2 - 4;
    if (room < 1) return fixed;
    char text[48];
    std::snprintf(text, sizeof text, "%.*E", static_cast<int>(std::min(room, 5L)),
                  static_cast<double>(value));
    std::string exponent = text;
    return std::string(static_cast<std::size_t>(width) - exponent.size(), ' ') + exponent;
}

} // namespace quarnel::files
