#include "mesher/MeshGeometry.h"

#include <algorithm>
#include <cmath>

namespace quarnel::mesher {

namespace {

// Below this sine of the angle between them two segments are parallel.
constexpr double kParallelSine = 1e-6;

bool Near(PlaneVector p, PlaneVector q) {
    return std::fabs(p.x - q.x) < kSegmentMargin && std::fabs(p.y - q.y) < kSegmentMargin;
}

// True when the intervals [a1, a2] and [b1, b2], in either order, are
// farther apart than the margin.
bool Apart(float a1, float a2, float b1, float b2) {
    return std::min(a1, a2) - kSegmentMargin > std::max(b1, b2) ||
           std::min(b1, b2) - kSegmentMargin > std::max(a1, a2);
}

} // namespace

bool IntersectSegments(PlaneVector& p, PlaneVector a, PlaneVector b, PlaneVector c,
                       PlaneVector d) {
    if (Apart(a.x, b.x, c.x, d.x) || Apart(a.y, b.y, c.y, d.y)) return false;
    if (Near(a, c) || Near(a, d)) {
        p = a;
        return true;
    }
    if (Near(b, c) || Near(b, d)) {
        p = b;
        return true;
    }
    // The two lines as a·x + b·y + c = 0; det is the cross product of AB and
    // CD, |AB|·|CD|·sin of the angle between them (m²).
    const double a1 = double(b.y) - a.y, b1 = double(a.x) - b.x;
    const double c1 = double(a.y) * b.x - double(a.x) * b.y;
    const double a2 = double(d.y) - c.y, b2 = double(c.x) - d.x;
    const double c2 = double(c.y) * d.x - double(c.x) * d.y;
    const double det = a1 * b2 - a2 * b1;
    const double lengths = std::hypot(a1, b1) * std::hypot(a2, b2);
    if (det == 0 || std::fabs(det) < kParallelSine * lengths) return false;
    p = {static_cast<float>((c2 * b1 - c1 * b2) / det),
         static_cast<float>((a2 * c1 - a1 * c2) / det)};
    // Within the margin of both segments along their own directions.
    PlaneVector u = SubtractVectors(b, a), v = SubtractVectors(d, c);
    NormaliseVector(u);
    NormaliseVector(v);
    const auto along = [](PlaneVector from, PlaneVector to, PlaneVector unit) {
        return (to.x - from.x) * unit.x + (to.y - from.y) * unit.y;
    };
    return along(a, p, u) > -kSegmentMargin && along(p, b, u) > -kSegmentMargin &&
           along(c, p, v) > -kSegmentMargin && along(p, d, v) > -kSegmentMargin;
}

bool SegmentCrossesLine(PlaneVector& p, PlaneVector a, PlaneVector b,
                        const std::vector<PlaneVector>& line) {
    for (std::size_t i = 1; i < line.size(); ++i)
        if (IntersectSegments(p, a, b, line[i - 1], line[i])) return true;
    return false;
}

float PointDistance(PlaneVector p, PlaneVector q) {
    return static_cast<float>(std::hypot(double(p.x) - q.x, double(p.y) - q.y));
}

} // namespace quarnel::mesher
