// The names of a model's units on the design results pages.
#pragma once

#include <string>

class clsFrame;

namespace quarnel::design {

// The model's force unit ("kN", "tf", "kip") or, without `force`, its
// length unit ("m", "ft"); an unknown units code names the kN, m set.
std::string UnitName(const clsFrame& frame, bool force);

} // namespace quarnel::design
