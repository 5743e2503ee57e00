#include "view/ViewSnap.h"

#include <cmath>

namespace quarnel::view {

double SnapToStep(double value, double step) {
    if (step == 0) return value;
    return step * std::nearbyint(value / step);
}

WorldPoint Orthogonal(WorldPoint from, WorldPoint to) {
    if (std::abs(to.y - from.y) > std::abs(to.x - from.x)) return {from.x, to.y};
    return {to.x, from.y};
}

std::optional<WorldPoint> IntersectionSnap::Intersect(double a, double b, bool vertical) {
    if (!kept_) {
        kept_ = Line{a, b, vertical};
        return std::nullopt;
    }
    const Line& k = *kept_;
    if ((vertical && k.vertical) || (!vertical && !k.vertical && a == k.a)) return std::nullopt;
    double x;
    double y;
    if (vertical) {
        x = a;
        y = k.a * x + k.b;
    } else if (k.vertical) {
        x = k.a;
        y = a * x + b;
    } else {
        x = (k.b - b) / (a - k.a);
        y = a * x + b;
    }
    return WorldPoint{static_cast<float>(x), static_cast<float>(y)};
}

} // namespace quarnel::view
