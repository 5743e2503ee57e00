/*
 * Turns the solved link forces of the unit storey states into stiffness terms of the storey
 * system. For each member, a frame or wall helper converts the X of a state into storey forces,
 * which are then projected by the member's direction and lever arms and added to the packed
 * matrix. The group's X must therefore be solved beforehand, and a second call would add the same
 * links again.
 */
#include "solvers/building/GroupStoreyStiffening.h"

#include "solvers/building/BuildingRun.h"
#include "solvers/building/MemberFrameLinks.h"
#include "solvers/building/WallFocalRatios.h"
#include "solvers/building/WallMatrix.h"
#include "solvers/building/WallMoments.h"
#include "solvers/common/FieldNotation.h"
#include "solvers/common/SolverStop.h"

#include <optional>
#include <span>

namespace quarnel::solvers::building {

namespace {

// The storey forces that the X of a state put on a member wall: each link's
// unknown at storey t bends the wall by s X a along the storey, whose
// continuity moments (WallMoments) the levels take.
class MemberWallLinks {
public:
    // The link list and the group are held by reference, so the object must not outlive run or
    // group.
    MemberWallLinks(const BuildingRun& run, const Group& group, int v)
        : run_(run), group_(group), list_(run.linkLists[static_cast<std::size_t>(v - 1)]),
          ratios_(run.model, v) {}

    std::vector<double> StoreyForcesOfX(std::span<const double> x) const {
        const int n = ratios_.Storeys();
        std::vector<double> q(static_cast<std::size_t>(n), 0.0);
        for (const MemberLink& entry : list_) {
            const GroupLink& link = group_.Link(entry.Link());
            // Links acting at the same storey add up into one moment per storey. The index into q
            // requires that a link has no more unknowns than the wall has storeys.
            for (int t = 1; t <= link.count; ++t)
                q[static_cast<std::size_t>(t - 1)] +=
                    entry.Sign() * x[static_cast<std::size_t>(link.first + t - 1)] * entry.distance;
        }
        const std::vector<double> m = WallMoments(ratios_, q, run_.model.nst);
        std::vector<double> z;
        for (int t = 1; t <= n; ++t)
            z.push_back(WallStoreyForce(ratios_, m, t));
        return z;
    }

private:
    const BuildingRun& run_;
    const Group& group_;
    const LinkList& list_;
    WallFocalRatios ratios_;
};

} // namespace

void GroupStoreyStiffening(BuildingRun& run, const Group& group) {
    const BuildingModel& model = run.model;
    for (int v : group.members) {
        const int n = model.vnk[static_cast<std::size_t>(v - 1)].vnst;
        // Exactly one of the two is filled, by the VNK number: walls come first, up to nwall.
        std::optional<MemberFrameLinks> frame;
        std::optional<MemberWallLinks> wall;
        if (v <= model.nwall)
            wall.emplace(run, group, v);
        else
            frame.emplace(run, group, v);
        // The coupling vectors share the group work area with the X of a state.
        if (frame &&
            1LL * n * static_cast<long long>(frame->Unknowns().size()) > kGroupWork - group.neq)
            throw SolverStop(
                " HAMAЛETE БPOЯ HA ГP.BPЪЗKИ HA BHK " + NotationInteger(v, 2) + " IB= " +
                NotationInteger(
                    static_cast<long long>(run.linkLists[static_cast<std::size_t>(v - 1)].size()),
                    3));
        const VnkGeometry& g = run.vgeo[static_cast<std::size_t>(v - 1)];
        for (int st = 1; st <= n; ++st)
            for (int dof = 1; dof <= 3; ++dof) {
                // The states in group.x follow the same numbering as the system's unknowns: storey
                // 2, rotation (dof 3) is row 6 and record 5.
                const int row = 3 * (st - 1) + dof;
                const std::span<const double> x = group.x[static_cast<std::size_t>(row - 1)];
                const std::vector<double> z =
                    frame ? frame->StoreyForcesOfX(x) : wall->StoreyForcesOfX(x);
                // Storeys below st would fall left of the diagonal, where the matrix stores
                // nothing.
                for (int t = st; t <= n; ++t) {
                    // The lever is that of storey t, where the force acts, not that of the
                    // displaced storey st.
                    const double share[3] = {g.cos, g.sin, g.lever[static_cast<std::size_t>(t - 1)]};
                    for (int m = 0; m < 3; ++m) {
                        const int column = 3 * (t - 1) + m + 1;
                        // This can only happen at t = st: for row 6, columns 4 and 5 are passed
                        // over and column 6 is the first one stored.
                        if (column < row) continue;
                        // A column is stored from its diagonal upwards and the addresses count
                        // from 1. With the diagonal of column 6 at address 16, row 4 lies at index
                        // 16 - 1 + 2 = 17.
                        run.ksys[static_cast<std::size_t>(
                            model.diagaddr[static_cast<std::size_t>(column - 1)] - 1 + column -
                            row)] += z[static_cast<std::size_t>(t - 1)] * share[m];
                    }
                }
            }
    }
}

} // namespace quarnel::solvers::building
