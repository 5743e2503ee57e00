#include "solvers/building/WallMatrix.h"

#include "solvers/building/WallFocalRatios.h"

namespace quarnel::solvers::building {

namespace {

constexpr double kHugeSpan = 1.0E20;

} // namespace

std::vector<double> WallMatrix(WallFocalRatios& c, int nst) {
    const int n = c.Storeys();
    const auto row = static_cast<std::size_t>(nst + 2);
    std::vector<double> record(static_cast<std::size_t>(nst) * row, 0.0);
    c.ReleaseTopCarryOver();
    for (int i = 2; i <= nst + 1 && i <= n + 1; ++i) {
        // Unit state k = i-1: the moment at joint J is m(J).
        double* state = record.data() + static_cast<std::size_t>(i - 2) * row;
        auto m = [state](int joint) -> double& { return state[joint - 1]; };
        const double above = i < n ? c.Height(i) : kHugeSpan;
        const double s = i == n + 1 ? 0.0 : 1 / c.Height(i) + 1 / c.Height(i - 1);
        // Joints i-1 and i+1 with the wall below and above them folded in.
        const double pl = c.F2(i - 1) - 1 / (6 * c.B1(i - 1) * c.D1(i - 1)) +
                          c.G2() / (c.D1(i - 1) * c.B2(i - 1));
        const double pu = c.F2(i + 1) - 1 / (6 * c.B1(i + 2) * c.D2(i + 2)) +
                          c.G2() / (c.D2(i + 2) * c.B2(i + 2));
        const double f1l = c.F1(i - 1), f1u = c.F1(i), f2 = c.F2(i), below = c.Height(i - 1);
        const double den = (pl * pu * f2 - pu * f1l * f1l - pl * f1u * f1u) / c.Emod();
        m(i - 1) = ((f1u * f1u - pu * f2) / below - s * pu * f1l - f1l * f1u / above) / den;
        m(i) = (pl * f1u / above + pu * f1l / below + s * pl * pu) / den;
        m(i + 1) = ((f1l * f1l - pl * f2) / above - f1l * f1u / below - s * pl * f1u) / den;
        for (int joint = i + 2; joint <= nst + 1; ++joint)
            m(joint) = -m(joint - 1) / c.D2(joint);
        for (int joint = i - 2; joint >= 1; --joint)
            m(joint) = -m(joint + 1) / c.D1(joint + 1);
        m(nst + 2) = 0;
    }
    return record;
}

double WallStoreyForce(const WallFocalRatios& c, std::span<const double> m, int t) {
    auto at = [m](int joint) { return m[static_cast<std::size_t>(joint - 1)]; };
    return (at(t + 1) - at(t)) / c.Height(t) + (at(t + 1) - at(t + 2)) / c.Height(t + 1);
}

} // namespace quarnel::solvers::building
