#include "solvers/building/MemberFrameLinks.h"

#include "solvers/building/BuildingRun.h"
#include "solvers/building/ReadVlsMatrix.h"
#include "solvers/building/VlsLinkFile.h"

namespace quarnel::solvers::building {

namespace {

// The frame's vectors, read from its file the first time they are asked for;
// its unknowns are checked against the project's before they are read.
const FrameLinkVectors& LinkVectors(BuildingRun& run, int vnk, std::size_t storeys,
                                    std::size_t unknowns) {
    if (run.frameLinkVectors.size() < static_cast<std::size_t>(run.model.nvnk))
        run.frameLinkVectors.resize(static_cast<std::size_t>(run.model.nvnk));
    FrameLinkVectors& vectors = run.frameLinkVectors[static_cast<std::size_t>(vnk - 1)];
    if (!vectors.read) {
        VlsMatrixFile matrix =
            ReadVlsMatrix(run.projectName, vnk, static_cast<int>(storeys), run.vmat);
        vectors.nx = matrix.nx;
        if (static_cast<std::size_t>(matrix.nx) == unknowns) {
            vectors.values.resize(unknowns * storeys);
            for (double& value : vectors.values)
                value = matrix.file.Real();
        }
        vectors.read = true;
    }
    CheckLinkUnknowns(vnk, static_cast<int>(unknowns), vectors.nx);
    return vectors;
}

} // namespace

MemberFrameLinks::MemberFrameLinks(BuildingRun& run, const Group& group, int vnk)
    : storeys_(static_cast<std::size_t>(run.model.vnk[static_cast<std::size_t>(vnk - 1)].vnst)),
      unknowns_(MemberUnknowns(group, run.linkLists[static_cast<std::size_t>(vnk - 1)])),
      vectors_(LinkVectors(run, vnk, storeys_, unknowns_.size())) {}

std::vector<double> MemberFrameLinks::SignedForces(std::span<const double> x) const {
    std::vector<double> g;
    g.reserve(unknowns_.size());
    for (const MemberUnknown& unknown : unknowns_)
        g.push_back(unknown.sign * x[static_cast<std::size_t>(unknown.unknown - 1)]);
    return g;
}

std::vector<double> MemberFrameLinks::StoreyForces(std::span<const double> g) const {
    std::vector<double> z(storeys_, 0.0);
    for (std::size_t u = 0; u < unknowns_.size(); ++u) {
        const double* c = vectors_.values.data() + u * storeys_;
        for (std::size_t t = 0; t < z.size(); ++t)
            z[t] += g[u] * c[t];
    }
    return z;
}

} // namespace quarnel::solvers::building
