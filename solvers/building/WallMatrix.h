#pragma once

#include <span>
#include <vector>

namespace quarnel::solvers::building {

class WallFocalRatios;

// The unit states of a shear wall of n >= 2 storeys in a building of nst
// storeys: for a unit horizontal displacement of the level at the top of
// storey k (joint k+1), all other levels held, the wall's bending moments at
// the joints J = 1..nst+2 (joint numbering of WallFocalRatios), from the
// three-moment equations of the three joints the displacement turns,
// carried up and down through the focal ratios. The moments are in the
// project's force and length units per unit displacement, with the sign for
// which the wall's shear in storey s is (M(s+1) - M(s)) / H(s) and the force
// the wall takes at the level of the top of storey t is
//   (M(t+1) - M(t)) / H(t) + (M(t+1) - M(t+2)) / H(t+1)
// (WallStoreyForce). State k occupies the nst+2 values from (k-1)(nst+2);
// the states above the wall's top and every top joint nst+2 are 0. `ratios`
// are the wall's coefficients; the top storey's carry-over is released.
std::vector<double> WallMatrix(WallFocalRatios& ratios, int nst);

// The force that the joint moments m (joint J at [J-1]) put on the level at
// the top of storey t.
double WallStoreyForce(const WallFocalRatios& ratios, std::span<const double> m, int t);

} // namespace quarnel::solvers::building
