#include <algorithm>

#include "model/clsFrame.h"
#include "model/Functions.h"
#include "platform/NumberLocale.h"

namespace {

std::string Cell(std::string number) {
    std::replace(number.begin(), number.end(), '.', quarnel::platform::UserDecimalSeparator());
    return "<td>" + number + "</td>";
}

} // namespace

std::string clsFrame::FormatHtmlCell(double value, std::string_view mask) {
    return Cell(quarnel::Functions::FormatDot(value, mask));
}

std::string clsFrame::FormatHtmlCell(float value, std::string_view mask) {
    return Cell(quarnel::Functions::FormatDot(value, mask));
}
