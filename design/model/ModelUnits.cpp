/*
 * Picks a unit name by the model's units code, reading a code outside 1..3 as 1.
 */
#include "design/model/ModelUnits.h"

#include "model/clsFrame.h"

namespace quarnel::design {

std::string UnitName(const clsFrame& frame, bool force) {
    const int32_t u = frame.Units >= 1 && frame.Units <= 3 ? frame.Units : 1;
    return (force ? frame.ForceUnits() : frame.LengthUnits())[static_cast<std::size_t>(u)];
}

} // namespace quarnel::design
