#include "solvers/building/WallMoments.h"

#include "solvers/building/WallFocalRatios.h"

namespace quarnel::solvers::building {

std::vector<double> WallMoments(const WallFocalRatios& c, std::span<const double> q, int nst) {
    const int n = c.Storeys();
    std::vector<double> jm(static_cast<std::size_t>(nst + 2), 0.0);
    std::vector<double> lower(static_cast<std::size_t>(n + 1), 0.0); // storey i at [i]
    auto at = [&jm](int joint) -> double& { return jm[static_cast<std::size_t>(joint - 1)]; };
    for (int i = 1; i <= n; ++i) {
        // The moments at the two ends of storey i; what reaches its upper
        // joint is carried up at once, what reaches its lower joint below.
        const double e = c.Height(i) * 0.5 * q[static_cast<std::size_t>(i - 1)] /
                         (c.Inertia(i) * c.F1(i) * (1 - c.D1(i + 1) * c.D2(i + 1)));
        lower[static_cast<std::size_t>(i)] = (c.D2(i + 1) - 1) * e;
        at(i) += lower[static_cast<std::size_t>(i)];
        at(i + 1) += (c.D1(i + 1) - 1) * e;
        at(i + 2) = -at(i + 1) / c.D2(i + 2);
    }
    for (int s = n; s >= 2; --s) {
        const double g = -lower[static_cast<std::size_t>(s)] / c.D1(s);
        lower[static_cast<std::size_t>(s - 1)] += g;
        at(s - 1) += g;
    }
    return jm;
}

} // namespace quarnel::solvers::building
