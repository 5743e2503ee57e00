#pragma once

#include <span>

namespace quarnel::solvers::building {

struct BuildingRun;

// The storey displacements of one load-case pass, printed into the listing
// and left in `u`, ndof values per load block in the order of the system
// matrix (u, v in length units, phi in radians, counter-clockwise from x
// towards y); the listing prints every displacement times 1000 (millimetres
// and milliradians in a metre project). KASE:
//   1  earthquake: u keeps the displacements of the seismic analysis;
//   2  wind: the storey forces of the wind along x and along y (Fx, Fy, Mz
//      per storey) are read from the project file, where the input left it;
//      u gets the displacements under the x wind, then under the y wind;
//   3  temperature: the storey temperatures and the displacements under the
//      negated temperature load vector;
//   s + 3  vertical-load state s: u holds its load vector (the frames' forces
//      on their held storeys) on entry and gets the displacements under its
//      negation.
// The system matrix must be factorised.
void CaseDisplacements(BuildingRun& run, int kase, std::span<double> u);

} // namespace quarnel::solvers::building
