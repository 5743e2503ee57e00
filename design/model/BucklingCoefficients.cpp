#include "design/model/BucklingCoefficients.h"

#include <algorithm>
#include <cmath>

namespace quarnel::design {

namespace {

// Beyond this the beams hold the column's end as good as fixed.
constexpr double RatioLimit = 50;

// Inputs outside the formulas' range (negative lengths or moments of area)
// give no coefficient rather than a meaningless one.
std::optional<double> Coefficient(double mu) {
    if (!std::isfinite(mu) || mu <= 0) return std::nullopt;
    return mu;
}

} // namespace

double BeamStiffnessRatio(const FrameBar& column, const std::array<FrameBar, 2>& beams) {
    if (column.inertia == 0) return 0;
    double beamStiffness = 0;
    for (const FrameBar& beam : beams)
        if (beam.length > 0) beamStiffness += beam.inertia / beam.length;
    return column.length / column.inertia * beamStiffness;
}

std::optional<double> OneStoreyCoefficient(bool fixedBase, double n) {
    if (fixedBase) return Coefficient(std::sqrt((n + 0.56) / (n + 0.14)));
    if (n == 0) return std::nullopt;
    return Coefficient(2 * std::sqrt(1 + 0.38 / n));
}

std::optional<double> MultiStoreyCoefficient(bool twoStoreys, double ns, double ni) {
    ns = std::min(ns, RatioLimit);
    ni = std::min(ni, RatioLimit);
    if (!(ns > 0.2 && ni >= 0.03)) return std::nullopt;
    const double mu = (ni + 0.63) * std::sqrt((ns + 0.28) / (ns * ni * (ni + 0.9) + 0.1 * ns));
    return Coefficient(twoStoreys ? 0.9 * mu : mu);
}

std::optional<double> FrameBucklingCoefficient(FrameKind kind, const FrameColumn& frame) {
    const double n = BeamStiffnessRatio(frame.column, frame.top);
    switch (kind) {
    case FrameKind::OneStoreyHinged:
        return OneStoreyCoefficient(false, n);
    case FrameKind::OneStoreyFixed:
        return OneStoreyCoefficient(true, n);
    case FrameKind::TwoStoreys:
    case FrameKind::MultiStorey:
        return MultiStoreyCoefficient(kind == FrameKind::TwoStoreys, n / 2,
                                      BeamStiffnessRatio(frame.column, frame.bottom) / 2);
    }
    return std::nullopt;
}

} // namespace quarnel::design
