/*
 * Carries the link forces of one static state back into that state's load vector, member by
 * member, through the frame's storey forces and its projection.
 */
#include "solvers/building/GroupLinkStateCorrection.h"

#include "solvers/building/BuildingRun.h"
#include "solvers/building/MemberFrameLinks.h"

namespace quarnel::solvers::building {

void GroupLinkStateCorrection(BuildingRun& run, const Group& group, int state,
                              std::span<const double> x) {
    // A reference, so the projections add to what the load already holds; a second call for the
    // same state would count the links twice.
    std::vector<double>& load = state == 0
                                    ? run.temperatureLoad
                                    : run.verticalLoadStates[static_cast<std::size_t>(state - 1)];
    for (int v : group.members) {
        const std::vector<double> z = MemberFrameLinks(run, group, v).StoreyForcesOfX(x);
        for (int k = 1; k <= static_cast<int>(z.size()); ++k)
            run.vgeo[static_cast<std::size_t>(v - 1)].AddProjection(load, k,
                                                                     z[static_cast<std::size_t>(k - 1)]);
    }
}

} // namespace quarnel::solvers::building
