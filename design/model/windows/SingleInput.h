// A number typed into a text box of the design windows, for a field the
// model keeps in single precision.
#pragma once

#include <optional>

class QLineEdit;

namespace quarnel::design {

// Functions::NumVal of the box's text (a text without a number is 0); none
// for a number beyond single precision.
std::optional<float> SingleInput(const QLineEdit& box);

} // namespace quarnel::design
