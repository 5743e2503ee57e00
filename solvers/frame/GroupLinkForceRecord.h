#pragma once

#include <array>

namespace quarnel::solvers {

// The vertical forces of one group-link joint of a building frame in route
// 2, one value per group-link slot (slot s at s - 1): slots 1 to 20 the cases
// (earthquake form f in slot f, the wind in X and in Y in slots 1 and 2, a
// static case c in slot c), then the limit forces of the groups and the
// temperature. Records follow the links in their order and the joints of
// each link in theirs.
using GroupLinkForceRecord = std::array<double, 24>;

inline constexpr int kGroupLinkEarthquakeXY = 21;
inline constexpr int kGroupLinkEarthquakeKK = 22;
inline constexpr int kGroupLinkWind = 23;
inline constexpr int kGroupLinkTemperature = 24;

} // namespace quarnel::solvers
