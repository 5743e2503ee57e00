#pragma once

// The result cases of the foundation and the combinations written into it.
//
// The building result cases of every VNK listing come first: one per
// eigen form with the earthquake case E, the two wind cases with W, the
// temperature with T; then the frames' own cases.
//
// Each combination of the project is written as signed variants, for the
// earthquake acting either way and the wind in its two directions:
//   v = −2 (E −, w1 +, w2 +) and v = 2 (E +, w1 +, w2 −) when the wind
//   factor is non-zero; v = −1 (E −, w1 −, w2 +) when the earthquake or the
//   wind factor is; v = 1 (E +, w1 −, w2 −) always.
// A line holds the factors (10 columns, 3 decimals, each): with E the E
// factor times the sign once per eigen form, with W the W factor times w1
// and times w2, with T the T factor, then the factors of the user cases.
// The factor of a building case that the project has off counts as 0, for
// the lines and for their count alike.

#include "project/ProjectData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quarnel::project {

// nB: the building result cases of the project.
std::int32_t BuildingResultCases(const ProjectData& data);

// The combination lines of every combination of the project, in order, each
// combination's variants in the order −2, −1, 1, 2; their number is the
// combination count of the foundation.
std::vector<std::string> CombinationVariants(const ProjectData& data);

} // namespace quarnel::project
