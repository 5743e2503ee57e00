// The numbers the section picture and the section editor show: in the
// user's decimal separator, as the user reads and types them.
#pragma once

#include <string>

namespace quarnel::sections {

// The shortest decimal form of at most 15 significant digits ("200", "7.14").
std::string PlainNumberText(double value);
// One decimal, rounded half away from zero ("7.1", "200.0").
std::string OneDecimalText(double value);

} // namespace quarnel::sections
