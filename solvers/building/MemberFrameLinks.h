#pragma once

#include "solvers/building/GroupUnknowns.h"

#include <span>
#include <vector>

namespace quarnel::solvers::building {

struct BuildingRun;
struct FrameLinkVectors;

// A member frame's link unknowns and their coupling vectors, from its ".K"
// file: for each of its unknowns u (in its own order) the frame's storey
// forces C_u(t), t = 1..n, for a unit value of u with every storey held.
class MemberFrameLinks {
public:
    // Reads the frame's file the first time in the run (the vectors are kept
    // in the run); a link-unknown count other than the project's stops the
    // run.
    MemberFrameLinks(BuildingRun& run, const Group& group, int vnk);

    const std::vector<MemberUnknown>& Unknowns() const { return unknowns_; }

    // G: the link forces on the frame, the sign of each link at the frame
    // times the group's X of its unknown (x in group order, from [0]).
    std::vector<double> SignedForces(std::span<const double> x) const;
    // The frame's storey forces from its link forces G: sum over u of
    // G(u) C_u(t), t = 1..n.
    std::vector<double> StoreyForces(std::span<const double> g) const;
    // StoreyForces(SignedForces(x)).
    std::vector<double> StoreyForcesOfX(std::span<const double> x) const {
        return StoreyForces(SignedForces(x));
    }

private:
    std::size_t storeys_ = 0;
    std::vector<MemberUnknown> unknowns_;
    const FrameLinkVectors& vectors_;
};

} // namespace quarnel::solvers::building
