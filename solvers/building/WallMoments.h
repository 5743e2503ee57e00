#pragma once

#include <span>
#include <vector>

namespace quarnel::solvers::building {

class WallFocalRatios;

// The continuity moments of a shear wall whose storey i is loaded by a
// uniform bending moment q[i-1] along its height (a vertical force of a group
// link times its distance from the wall's axis), the storey levels held: the
// joint moments (joint J at [J-1], joints 1..nst+2) that make the wall's
// rotation continuous and fix it at its base, in the sign of WallMatrix. The
// wall's whole moment in storey i is these plus q[i-1]; its shear and the
// forces on the levels come from these alone (WallStoreyForce). `ratios` are
// the wall's coefficients as WallFocalRatios gives them.
std::vector<double> WallMoments(const WallFocalRatios& ratios, std::span<const double> q, int nst);

} // namespace quarnel::solvers::building
