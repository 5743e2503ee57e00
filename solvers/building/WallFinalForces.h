#pragma once

#include <vector>

namespace quarnel::solvers::building {

struct BuildingRun;
struct Group;

// The final forces of shear wall j in the earthquake pass (kase 1) or the
// wind pass (kase 2), printed into the listing, from its in-plane
// displacements d (block m at [m-1], storey i at [i-1]) and, for a member
// of a group, the X of the pass x (block m at [m-1], group unknowns in
// order). Per block and storey i:
//   - the level moments of the displacements, B(l) = sum over i of R(i, l)
//     d(i), R(i, .) the joint moments of the wall's unit state i; a
//     one-storey wall of lateral stiffness K has -H K at its base and 0 at
//     its top;
//   - with group links, the vertical unknown X(u) of each link k at storey i
//     taken with the link's sign s at the wall: the normal force N(i) = sum
//     of s X(u), the moment ML(i) = sum of s X(u) a(k) along the storey, a
//     its distance from the wall's axis, and the link's force at the level
//     s (X(u) - X(u+1)), or s X(u) at its last unknown;
//   - M-lower = B(i) + W(i) + ML(i), M-upper = B(i+1) + W(i+1) + ML(i), W
//     the continuity moments of ML (WallMoments), and the shear Q(i) =
//     (M-upper - M-lower) / H(i);
// then the combined stresses (PrintWallResults). Moments and forces are in
// the project's force and length units.
void WallFinalForces(BuildingRun& run, int kase, int j, const std::vector<std::vector<double>>& d,
                     const Group* group, const std::vector<std::vector<double>>& x);

} // namespace quarnel::solvers::building
