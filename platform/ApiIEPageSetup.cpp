#include "platform/ApiIEPageSetup.h"

#include <charconv>
#include <cmath>

namespace quarnel::platform {

namespace {

constexpr double MillimetresPerInch = 25.4;

// Inches with five decimals, "0.59055" for 15 mm; std::to_chars keeps the
// point under any locale.
std::string Inches(double millimetres) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, millimetres / MillimetresPerInch,
                                   std::chars_format::fixed, 5);
    return std::string(text, end.ptr);
}

bool UsableMargin(float margin) {
    return std::isfinite(margin) && margin >= 0;
}

} // namespace

PageMargins& ProgramPageMargins() {
    static PageMargins margins;
    return margins;
}

IEPageSetupValues PageSetupValues(const PageMargins& margins) {
    return {"", "", Inches(margins.bottom), Inches(margins.left), Inches(margins.top), Inches(margins.right)};
}

void apiIEPageSetup(float bottom, float left, float top, float right,
                    const std::function<void(const std::string&)>& report) {
    if (!UsableMargin(bottom) || !UsableMargin(left) || !UsableMargin(top) || !UsableMargin(right)) {
        report("5: Invalid procedure call or argument in 'apiIEPageSetup'.");
        return;
    }
    ProgramPageMargins() = {bottom, left, top, right};
}

} // namespace quarnel::platform
