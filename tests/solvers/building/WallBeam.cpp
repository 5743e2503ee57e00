#include "solvers/building/WallBeam.h"

namespace quarnel::solvers::building::testing {

namespace {

// The element of storey s for (w bottom, rotation bottom, w top, rotation
// top), with phi = 12 E I / (G A H^2).
Dense Element(const WallBeam& wall, int s) {
    const double h = wall.h[s], i = wall.i[s];
    const double phi = 12 * i * wall.g2 / (wall.a[s] * h * h);
    const double f = wall.e * i / ((1 + phi) * h * h * h);
    const Dense k = {{12, 6 * h, -12, 6 * h},
                     {6 * h, (4 + phi) * h * h, -6 * h, (2 - phi) * h * h},
                     {-12, -6 * h, 12, -6 * h},
                     {6 * h, (2 - phi) * h * h, -6 * h, (4 + phi) * h * h}};
    Dense scaled = k;
    for (auto& row : scaled)
        for (double& term : row)
            term *= f;
    return scaled;
}

// Degrees of freedom of joint J (from 1): w at 2(J-1), the rotation after it.
std::size_t W(int joint) { return static_cast<std::size_t>(2 * (joint - 1)); }

Dense Global(const WallBeam& wall) {
    const int n = wall.Storeys();
    Dense k = DenseZero(W(n + 2), W(n + 2));
    for (int s = 0; s < n; ++s) {
        const Dense e = Element(wall, s);
        for (std::size_t p = 0; p < 4; ++p)
            for (std::size_t q = 0; q < 4; ++q)
                k[W(s + 1) + p][W(s + 1) + q] += e[p][q];
    }
    if (wall.baseSpring != -1) k[1][1] += wall.baseSpring;
    return k;
}

// The free rotations: every joint's, the base's only on a spring.
std::vector<std::size_t> Rotations(const WallBeam& wall) {
    std::vector<std::size_t> free;
    for (int joint = wall.baseSpring != -1 ? 1 : 2; joint <= wall.Storeys() + 1; ++joint)
        free.push_back(W(joint) + 1);
    return free;
}

// Every displacement: w as given (0 at the base), the rotations solved for
// the couples.
std::vector<double> Displacements(const WallBeam& wall, const std::vector<double>& w,
                                  const std::vector<double>& c) {
    const int n = wall.Storeys();
    const Dense k = Global(wall);
    std::vector<double> u(W(n + 2), 0.0);
    for (int t = 1; t <= n; ++t)
        u[W(t + 1)] = w[static_cast<std::size_t>(t - 1)];
    const std::vector<std::size_t> free = Rotations(wall);
    Dense kff = DenseZero(free.size(), free.size());
    std::vector<double> r(free.size(), 0.0);
    for (std::size_t p = 0; p < free.size(); ++p) {
        r[p] = c[free[p] / 2];
        for (std::size_t q = 0; q < free.size(); ++q)
            kff[p][q] = k[free[p]][free[q]];
        for (int t = 1; t <= n; ++t)
            r[p] -= k[free[p]][W(t + 1)] * u[W(t + 1)];
    }
    const std::vector<double> theta = SolveDense(kff, r);
    for (std::size_t p = 0; p < free.size(); ++p)
        u[free[p]] = theta[p];
    return u;
}

} // namespace

std::vector<WallBeam::Ends> WallBeam::Moments(const std::vector<double>& w,
                                              const std::vector<double>& c) const {
    const std::vector<double> u = Displacements(*this, w, c);
    std::vector<Ends> ends;
    for (int s = 0; s < Storeys(); ++s) {
        const Dense e = Element(*this, s);
        double f[4] = {0, 0, 0, 0};
        for (std::size_t p = 0; p < 4; ++p)
            for (std::size_t q = 0; q < 4; ++q)
                f[p] += e[p][q] * u[W(s + 1) + q];
        // The element's end couples: its bending moment is -f[1] at the
        // bottom and f[3] at the top; the sign here is the opposite.
        ends.push_back({f[1], -f[3]});
    }
    return ends;
}

Dense WallBeam::StoreyStiffness() const {
    const int n = Storeys();
    Dense k = DenseZero(static_cast<std::size_t>(n), static_cast<std::size_t>(n));
    const Dense global = Global(*this);
    for (int l = 1; l <= n; ++l) {
        std::vector<double> w(static_cast<std::size_t>(n), 0.0);
        w[static_cast<std::size_t>(l - 1)] = 1;
        const std::vector<double> u =
            Displacements(*this, w, std::vector<double>(static_cast<std::size_t>(n + 1), 0.0));
        for (int t = 1; t <= n; ++t)
            for (std::size_t q = 0; q < u.size(); ++q)
                k[static_cast<std::size_t>(t - 1)][static_cast<std::size_t>(l - 1)] +=
                    global[W(t + 1)][q] * u[q];
    }
    return k;
}

} // namespace quarnel::solvers::building::testing
