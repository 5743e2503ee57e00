#pragma once

#include <vector>

namespace quarnel::solvers::building {

struct BuildingRun;

// The storey forces of frame VNK j (n of them, storey 1 first) under its own
// vertical loads of state s while its storeys are held: the s-th block after
// the link vectors of its ".K" file. A file that ends early stops the run with
// a message naming it.
std::vector<double> FrameHeldForces(BuildingRun& run, int j, int s);

// The load vector of every vertical-load state into run.verticalLoadStates:
// the held forces of every frame projected on the storeys it spans, in the
// project's force and length units. Shear walls carry no vertical-load states:
// a project with walls stops with a console message.
void VerticalLoadVectors(BuildingRun& run);

} // namespace quarnel::solvers::building
