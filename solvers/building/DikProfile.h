#pragma once

#include "solvers/building/GroupModel.h"

#include <vector>

namespace quarnel::solvers::building {

// The skyline of a group's link-flexibility matrix DIK: the 1-based address
// of every diagonal, unknowns 1..neq, and at [neq] the address after the
// last column, so that [neq] - 1 terms are stored. The column of unknown j of
// link k reaches up to the first unknown of the first earlier link that
// shares a VNK with link k (every link between them lies inside the
// profile), or to the first unknown of link k itself when none does.
std::vector<long long> DikProfile(const std::vector<GroupLink>& links);

// The profile must fit into the work area of kMaxDikValues terms; a larger
// one stops the run with the console message that names the group.
void CheckDikSize(const std::vector<long long>& pointers, int group);

} // namespace quarnel::solvers::building
