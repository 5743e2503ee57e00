#pragma once

#include "solvers/building/GroupModel.h"

#include <vector>

namespace quarnel::solvers::building {

// The group unknowns of one member's link unknowns, in the member's own
// order (its links in ascending number, each with its unknowns in order):
// at [u-1] the group unknown (from 1) of the member's unknown u and the sign
// of its link at the member (+1 as the link's I VNK, -1 as its II VNK).
struct MemberUnknown {
    int unknown = 0;
    double sign = 1;
};
std::vector<MemberUnknown> MemberUnknowns(const Group& group, const LinkList& list);

} // namespace quarnel::solvers::building
