/*
 * Turns a text box's content into a float and reports a number that does not fit as an empty
 * optional.
 */
#include "design/model/windows/SingleInput.h"

#include <cfloat>
#include <cmath>

#include <QLineEdit>

#include "model/ErrorMessageText.h"
#include "model/Functions.h"

namespace quarnel::design {

std::optional<float> SingleInput(const QLineEdit& box) {
    double value = 0;
    try {
        value = Functions::NumVal(box.text().toStdString());
    } catch (const ProgramError&) {
        return std::nullopt; // beyond any double
    }
    // A double such as 1e39 exceeds FLT_MAX, about 3.4e38, and casting it would be undefined.
    if (!std::isfinite(value) || std::abs(value) > FLT_MAX) return std::nullopt;
    return static_cast<float>(value);
}

} // namespace quarnel::design
