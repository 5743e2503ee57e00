#pragma once

#include <span>

namespace quarnel::solvers::building {

struct BuildingRun;
struct Group;

// Adds the storey forces that a group's link forces x of a static state take
// onto its member frames, projected into the storey system, to that state's
// load: `state` 0 the temperature load, s the vertical-load state s.
void GroupLinkStateCorrection(BuildingRun& run, const Group& group, int state,
                              std::span<const double> x);

} // namespace quarnel::solvers::building
