#include "solvers/building/WallFocalRatios.h"

#include "solvers/building/BuildingModel.h"

#include <algorithm>

namespace quarnel::solvers::building {

namespace {

constexpr double kHuge = 1.0E10;

} // namespace

WallFocalRatios::WallFocalRatios(const BuildingModel& model, int wall) {
    const BuildingVnk& vnk = model.vnk[static_cast<std::size_t>(wall - 1)];
    n_ = vnk.vnst;
    emod_ = model.emod;
    g2_ = model.g2;
    wi_ = vnk.wi;
    wa_ = vnk.wa;
    const int n = n_, nst = model.nst;
    const auto size = static_cast<std::size_t>(nst + 4);
    b1_.assign(size, 0.0);
    b2_.assign(size, 0.0);
    f1_.assign(size, 0.0);
    f2_.assign(size, 0.0);
    d1_.assign(size, 0.0);
    d2_.assign(size, 0.0);
    hst_.assign(size, kHuge);
    for (int s = 1; s <= nst; ++s)
        hst_[static_cast<std::size_t>(s)] = model.hst[static_cast<std::size_t>(s - 1)];
    auto at = [](int k) { return static_cast<std::size_t>(k); };

    f2_[1] = vnk.vcf != -1.0 ? emod_ / vnk.vcf : 0.0;
    for (int k : {1, n + 2, n + 3}) {
        b1_[at(k)] = kHuge;
        b2_[at(k)] = kHuge;
    }
    for (int s = 1; s <= n; ++s) {
        const double h = Height(s), i = Inertia(s), a = ShearArea(s);
        const double shear = g2_ / (a * h);
        b1_[at(s + 1)] = i / h;
        b2_[at(s + 1)] = a * h;
        f1_[at(s)] = h / (6 * i) - shear;
        const double f = h / (3 * i) + shear;
        f2_[at(s + 1)] = f;
        f2_[at(s)] += f;
    }
    f2_[at(n + 1)] = f2_[at(n + 2)] = 1.0;
    f1_[at(n + 1)] = 0.0;
    d1_[2] = f2_[1] / f1_[1];
    d2_[at(n + 1)] = kHuge;
    for (int k = 3; k <= nst + 3; ++k) {
        if (k <= n + 1) {
            d1_[at(k)] = (f2_[at(k - 1)] - f1_[at(k - 2)] / d1_[at(k - 1)]) / f1_[at(k - 1)];
            const int j = n + 3 - k;
            d2_[at(j)] = (f2_[at(j)] - f1_[at(j)] / d2_[at(j + 1)]) / f1_[at(j - 1)];
        } else {
            d1_[at(k)] = d2_[at(k)] = 1.0;
        }
    }
    d1_[1] = 1.0;
}

std::vector<double> WallFlexibility(const BuildingModel& model, int wall) {
    const WallFocalRatios c(model, wall);
    const int n = c.Storeys();
    std::vector<double> w(static_cast<std::size_t>(n * (n + 1) / 2), 0.0);
    std::vector<double> t(static_cast<std::size_t>(n + 2), 0.0); // joint moments, joint J at [J]
    for (int k = 1; k <= n; ++k) {
        // The continuity moments of the uniform unit moment along storey k:
        // at its two ends from the focal ratios, then carried down.
        const double x =
            c.Height(k) / (2 * c.Inertia(k) * c.F1(k) * (1 - c.D1(k + 1) * c.D2(k + 1)));
        std::fill(t.begin(), t.end(), 0.0);
        t[static_cast<std::size_t>(k)] = (c.D2(k + 1) - 1) * x;
        t[static_cast<std::size_t>(k + 1)] = (c.D1(k + 1) - 1) * x;
        for (int j = k - 1; j >= 1; --j)
            t[static_cast<std::size_t>(j)] =
                -t[static_cast<std::size_t>(j + 1)] / c.D1(j + 1);
        // The rotation across storey j: the mean moment times H / I, and in
        // storey k the unit moment itself.
        const auto column = static_cast<std::size_t>(k * (k - 1) / 2);
        for (int j = 1; j <= k; ++j)
            w[column + static_cast<std::size_t>(k - j)] =
                (t[static_cast<std::size_t>(j)] + t[static_cast<std::size_t>(j + 1)]) *
                c.Height(j) / (2 * c.Inertia(j));
        w[column] += c.Height(k) / c.Inertia(k);
    }
    const double vcv = model.vnk[static_cast<std::size_t>(wall - 1)].vcv;
    if (vcv != -1.0) w[0] += model.emod / vcv;
    return w;
}

} // namespace quarnel::solvers::building
