#include "solvers/common/ElementEndForces.h"

namespace quarnel::solvers {

ElementEndForceLine ElementEndForces(bool frame, const ElementRecord& element,
                                     const std::vector<double>& displacements,
                                     const EndForces& fixedEnd) {
    double d[6];
    for (int k = 0; k < 3; ++k) {
        d[k] = displacements[static_cast<std::size_t>(3 * (element.jointI - 1) + k)];
        d[k + 3] = displacements[static_cast<std::size_t>(3 * (element.jointJ - 1) + k)];
    }
    double f[6];
    for (int r = 0; r < 6; ++r) {
        f[r] = fixedEnd[static_cast<std::size_t>(r)];
        for (int c = 0; c < 6; ++c)
            f[r] += element.k(r, c) * d[c];
    }
    const double s = element.s, c = element.c;
    ElementEndForceLine out;
    out.jointA = element.jointI;
    out.jointB = element.jointJ;
    const Eccentricities& e = element.ecc;
    out.rigidA = element.rigid && (element.zone.dxi != 0 || element.zone.dyi != 0);
    out.rigidB = element.rigid && (element.zone.dxj != 0 || element.zone.dyj != 0);
    if (frame) {
        out.na = -(c * f[0] + s * f[1]);
        out.qa = c * f[1] - s * f[0];
        out.ma = f[2];
        out.nb = c * f[3] + s * f[4];
        out.qb = s * f[3] - c * f[4];
        out.mb = -f[5];
        out.mStarA = out.ma;
        out.mStarB = out.mb;
        if (element.rigid) {
            out.mStarA = f[2] + e.exi * f[1] - e.eyi * f[0];
            out.mStarB = -f[5] - e.exj * f[4] + e.eyj * f[3];
        }
        return out;
    }
    out.na = -(c * f[0] + s * f[1]);
    out.ma = c * f[1] - s * f[0];
    out.qa = f[2];
    out.nb = c * f[3] + s * f[4];
    out.mb = s * f[3] - c * f[4];
    out.qb = -f[5];
    out.mStarA = out.ma;
    out.mStarB = out.mb;
    if (element.rigid) {
        const double ya = f[0] - e.eyi * f[2], za = f[1] + e.exi * f[2];
        const double yb = f[3] - e.eyj * f[5], zb = f[4] + e.exj * f[5];
        out.na = -(c * ya + s * za);
        out.mStarA = c * za - s * ya;
        out.nb = c * yb + s * zb;
        out.mStarB = s * yb - c * zb;
    }
    return out;
}

EndForces CombinationForces(const ElementEndForceLine& forces) {
    return {forces.mStarA, forces.na, forces.qa, forces.mStarB, forces.nb, forces.qb};
}

} // namespace quarnel::solvers
