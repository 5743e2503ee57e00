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

// The decimals a section property is shown with: one, or as many as give a
// value below 1 two significant digits (0.083 cm⁴ of a small flat, not
// 0.0), at most six.
long PropertyDecimals(double value);

} // namespace quarnel::sections
