// The numbers the section picture and the section editor show: in the
// user's decimal separator, as the user reads and types them.
#pragma once

#include <string>
#include <string_view>

namespace quarnel::sections {

// The shortest decimal form of at most 15 significant digits ("200", "7.14").
std::string PlainNumberText(double value);
// One decimal, rounded half away from zero ("7.1", "200.0").
std::string OneDecimalText(double value);
// The value with a number mask of Functions::FormatDot ("0.00").
std::string MaskedNumberText(double value, std::string_view mask);

} // namespace quarnel::sections
