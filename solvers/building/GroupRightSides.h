#pragma once

#include <vector>

namespace quarnel::solvers::building {

struct BuildingRun;
struct Group;

// The right sides R of a group's equations DIK X = R, the modulus of
// elasticity times the displacements across the cut links that a state
// opens, with the members' displacements at their unknowns from their ".V"
// files taken with the sign of each link at the member:
//   - storey > 0, state 0: three columns of neq values, the unit
//     displacement of the storey along x, along y and its unit rotation
//     (each member's in-plane share cos, sin and its lever arm); a member
//     below the storey takes no part;
//   - storey 0, state 0: one column, the temperature case, the slab
//     expansion at every storey of each member;
//   - state s > 0: one column, the vertical-load state s of the members.
// A member shear wall (storey states only) gives at each of its unknowns
// the rotation across the unknown's storey in the wall's unit state of the
// storey, times the link's distance from the wall's axis.
std::vector<double> GroupRightSides(const BuildingRun& run, const Group& group, int storey,
                                    int state);

} // namespace quarnel::solvers::building
