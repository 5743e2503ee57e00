// The geometry of grid snap, orthogonal mode and intersection snap.
#pragma once

#include "view/ViewStyle.h"

#include <optional>

namespace quarnel::view {

// The nearest multiple of `step` (halves to the even multiple). A step of 0
// leaves the value as it is.
double SnapToStep(double value, double step);

// The point `to` moved so that the segment from `from` is horizontal or
// vertical: vertical when it rises more than it runs, else horizontal (a tie
// is horizontal).
WorldPoint Orthogonal(WorldPoint from, WorldPoint to);

// The intersection snap: lines are y = a x + b, or x = a when vertical. The
// first line after Clear is kept; each later one is intersected with it.
class IntersectionSnap {
public:
    void Clear() { kept_.reset(); }
    // Keeps the line when none is kept (no result); otherwise the crossing
    // with the kept line, none for two parallel lines.
    std::optional<WorldPoint> Intersect(double a, double b, bool vertical);

private:
    struct Line {
        double a;
        double b;
        bool vertical;
    };
    std::optional<Line> kept_;
};

} // namespace quarnel::view
