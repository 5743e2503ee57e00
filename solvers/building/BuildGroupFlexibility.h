#pragma once

#include <vector>

namespace quarnel::solvers::building {

struct BuildingRun;
struct Group;

// The link-flexibility matrix DIK of a group by the force method, into the
// front of run.work in the skyline `pointers` of DikProfile (upper triangle,
// each column from its diagonal up). DIK(r, c) is the modulus of elasticity
// times the relative displacement across the cut links in unknown r for a
// unit value of unknown c: per member frame its flexibilities from its ".V"
// file times the signs of the two links at the frame, summed over the
// members the two unknowns share, plus EMOD / C on the diagonal of every
// unknown of a link with a spring (C = -1: none). A member shear wall adds
// its bending (WallFlexibility) and axial flexibility at the link unknowns,
// unknown t of a link at a wall acting at the wall's storey t.
void BuildGroupFlexibility(BuildingRun& run, const Group& group,
                           const std::vector<long long>& pointers);

} // namespace quarnel::solvers::building
