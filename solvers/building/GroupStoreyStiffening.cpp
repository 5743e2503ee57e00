#include "solvers/building/GroupStoreyStiffening.h"

#include "solvers/building/BuildingRun.h"
#include "solvers/building/MemberFrameLinks.h"
#include "solvers/common/FieldNotation.h"
#include "solvers/common/SolverStop.h"

namespace quarnel::solvers::building {

void GroupStoreyStiffening(BuildingRun& run, const Group& group) {
    const BuildingModel& model = run.model;
    for (int v : group.members) {
        const int n = model.vnk[static_cast<std::size_t>(v - 1)].vnst;
        const MemberFrameLinks links(run, group, v);
        // The coupling vectors share the group work area with the X of a state.
        if (1LL * n * static_cast<long long>(links.Unknowns().size()) > kGroupWork - group.neq)
            throw SolverStop(
                " HAMAЛETE БPOЯ HA ГP.BPЪЗKИ HA BHK " + NotationInteger(v, 2) + " IB= " +
                NotationInteger(
                    static_cast<long long>(run.linkLists[static_cast<std::size_t>(v - 1)].size()),
                    3));
        const VnkGeometry& g = run.vgeo[static_cast<std::size_t>(v - 1)];
        for (int st = 1; st <= n; ++st)
            for (int dof = 1; dof <= 3; ++dof) {
                const int row = 3 * (st - 1) + dof;
                const std::vector<double> z =
                    links.StoreyForcesOfX(group.x[static_cast<std::size_t>(row - 1)]);
                for (int t = st; t <= n; ++t) {
                    const double share[3] = {g.cos, g.sin, g.lever[static_cast<std::size_t>(t - 1)]};
                    for (int m = 0; m < 3; ++m) {
                        const int column = 3 * (t - 1) + m + 1;
                        if (column < row) continue;
                        run.ksys[static_cast<std::size_t>(
                            model.diagaddr[static_cast<std::size_t>(column - 1)] - 1 + column -
                            row)] += z[static_cast<std::size_t>(t - 1)] * share[m];
                    }
                }
            }
    }
}

} // namespace quarnel::solvers::building
