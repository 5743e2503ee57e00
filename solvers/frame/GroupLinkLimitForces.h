#pragma once

#include "solvers/common/SolverModel.h"
#include "solvers/frame/GroupLinkForceRecord.h"
#include "solvers/frame/LimitForceGroup.h"

#include <vector>

namespace quarnel::solvers {

class ListingWriter;

// The limit vertical forces of every group-link joint of a building frame
// under the earthquake or the wind (route 2), from slots 1 to group.Slots()
// of its record, in the force unit of the model:
//   earthquake  the first three forms (those there are) added as vectors
//               along their directions θ, sx = Σ v(i)·cos θ(i) and
//               sy = Σ v(i)·sin θ(i); every further form projected on the
//               line of that resultant, φ = atan2(sy, sx) (0 when both are
//               0), and added as a square:
//               XY = √(sx² + sy² + Σ (v(j)·cos(φ − θ(j)))²), j ≥ 4;
//               KK = √Σ v(j)² over all forms;
//   wind        XY = √(v(1)² + v(2)²).
// The earthquake's XY and KK are stored in slots 21 and 22, the wind's XY in
// slot 23, of every record of `records` (one per joint of `links`, in order).
//
// With `print` and at least one link, the listing gets a heading and per
// link its line of XY values and, for the earthquake, its line of KK values,
// ten joints a line: the limit forces act against the joints, so they are
// printed with their sign changed.
void GroupLinkLimitForces(const std::vector<GroupLink>& links, const LimitForceGroup& group,
                          std::vector<GroupLinkForceRecord>& records, bool print,
                          ListingWriter& listing);

} // namespace quarnel::solvers
