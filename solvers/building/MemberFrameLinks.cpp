#include "solvers/building/MemberFrameLinks.h"

#include "solvers/building/BuildingRun.h"
#include "solvers/building/ReadVlsMatrix.h"
#include "solvers/building/VlsLinkFile.h"

namespace quarnel::solvers::building {

MemberFrameLinks::MemberFrameLinks(BuildingRun& run, const Group& group, int vnk)
    : storeys_(static_cast<std::size_t>(run.model.vnk[static_cast<std::size_t>(vnk - 1)].vnst)),
      unknowns_(MemberUnknowns(group, run.linkLists[static_cast<std::size_t>(vnk - 1)])) {
    VlsMatrixFile matrix =
        ReadVlsMatrix(run.projectName, vnk, static_cast<int>(storeys_), run.vmat);
    CheckLinkUnknowns(vnk, static_cast<int>(unknowns_.size()), matrix.nx);
    vectors_.assign(unknowns_.size(), std::vector<double>(storeys_));
    for (std::vector<double>& vector : vectors_)
        for (double& value : vector)
            value = matrix.file.Real();
}

std::vector<double> MemberFrameLinks::SignedForces(std::span<const double> x) const {
    std::vector<double> g;
    g.reserve(unknowns_.size());
    for (const MemberUnknown& unknown : unknowns_)
        g.push_back(unknown.sign * x[static_cast<std::size_t>(unknown.unknown - 1)]);
    return g;
}

std::vector<double> MemberFrameLinks::StoreyForces(std::span<const double> g) const {
    std::vector<double> z(storeys_, 0.0);
    for (std::size_t u = 0; u < vectors_.size(); ++u)
        for (std::size_t t = 0; t < z.size(); ++t)
            z[t] += g[u] * vectors_[u][t];
    return z;
}

} // namespace quarnel::solvers::building
