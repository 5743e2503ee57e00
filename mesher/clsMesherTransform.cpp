// Moving, rotating, scaling, mirroring and copying the selected elements of
// the construction layer, and their parallel offsets. New vertices go
// through the tolerance merge of the point table, so copies and offsets
// that land on existing points share them.

#include "mesher/clsMesher.h"

#include "model/Functions.h"

#include <cmath>

namespace quarnel::mesher {

namespace {

// Below this length a sum of unit vectors counts as zero: the two edges at
// the vertex run on in one straight line.
constexpr double kStraight = 1e-6;

double Sign(double value) {
    return value > 0 ? 1 : value < 0 ? -1 : 0;
}

} // namespace

void clsMesher::Transform(bool copy, float x0, float y0, float c, float s, float s1, float s2) {
    if (!Editable()) return;
    const auto map = [&](const LayerPoint& point, float& x, float& y) {
        const float fromX = point.X, fromY = point.Y;
        x = x0 + c * fromX + s * s1 * fromY;
        y = y0 + s * fromX + c * s2 * fromY;
    };
    if (copy) {
        const std::int32_t sources = ElementCount();
        for (std::int32_t row = 1; row <= sources; ++row) {
            if (!elements_[row].Selected) continue;
            elements_[row].Selected = false;
            const ConstructionLayerElement& source = elements_[row];
            ConstructionLayerElement twin;
            twin.Vertices.resize(source.Vertices.size());
            const auto last = source.Vertices.size() - 1;
            for (std::size_t vertex = 0; vertex <= last; ++vertex) {
                // A plate's last corner is its vertex 0 again.
                if (source.EType == Plate && last > 0 && vertex == last &&
                    source.Vertices[last] == source.Vertices[0]) {
                    twin.Vertices[vertex] = twin.Vertices[0];
                    continue;
                }
                float x, y;
                map(points_[source.Vertices[vertex]], x, y);
                twin.Vertices[vertex] = MergeOrAddPoint(x, y);
            }
            twin.Selected = true;
            twin.EType = source.EType;
            twin.Section = source.Section;
            twin.Closed = source.Closed;
            twin.Angle = source.Angle;
            twin.Thickness = source.Thickness;
            twin.Loads = source.Loads;
            twin.Outline.resize(source.Outline.size());
            elements_.push_back(std::move(twin));
        }
    } else {
        for (std::int32_t point = 1; point <= PointCount(); ++point)
            if (points_[point].Selected) map(points_[point], points_[point].X, points_[point].Y);
    }
    for (std::int32_t row = 1; row <= ElementCount(); ++row)
        UpdateBounds(row);
    RefreshOutlines();
}

void clsMesher::OffsetVertex(float prevX, float prevY, float atX, float atY, float nextX,
                             float nextY, float distance, float& x, float& y) {
    double ux = prevX - atX, uy = prevY - atY;
    double wx = nextX - atX, wy = nextY - atY;
    const double toPrev = std::hypot(ux, uy), toNext = std::hypot(wx, wy);
    if (toPrev > 0) ux /= toPrev, uy /= toPrev;
    if (toNext > 0) wx /= toNext, wy /= toNext;
    x = atX;
    y = atY;
    if (toPrev == 0) { // the first vertex: the right-hand normal of the way on
        x = static_cast<float>(atX + distance * wy);
        y = static_cast<float>(atY - distance * wx);
        return;
    }
    if (toNext == 0) { // the last vertex: the right-hand normal of the way in
        x = static_cast<float>(atX - distance * uy);
        y = static_cast<float>(atY + distance * ux);
        return;
    }
    double bx = ux + wx, by = uy + wy;
    const double bisector = std::hypot(bx, by);
    if (bisector < kStraight) { // straight on: along the common normal
        x = static_cast<float>(atX + distance * wy);
        y = static_cast<float>(atY - distance * wx);
        return;
    }
    bx /= bisector;
    by /= bisector;
    // The sine of half the angle between the edges.
    const double halfSine = std::sqrt(std::max(0.0, (1 - (ux * wx + uy * wy)) / 2));
    if (halfSine == 0) return; // the edges fold back onto each other
    const double along = Sign(ux * wy - uy * wx) * distance / halfSine;
    x = static_cast<float>(atX + along * bx);
    y = static_cast<float>(atY + along * by);
}

void clsMesher::Offset(float distance, float x, float y, bool copy) {
    const bool copies = copy && distance >= PickTolerance();
    const std::int32_t sources = ElementCount();
    for (std::int32_t row = 1; row <= sources; ++row) {
        const ConstructionLayerElement& source = elements_[row];
        const std::int32_t type = source.EType;
        if (!source.Selected || (type != Plate && type != Beam && type != Wall)) continue;
        const auto last = static_cast<std::int32_t>(source.Vertices.size()) - 1;
        if (last < 1) continue;
        std::vector<LayerPoint> at(last + 1);
        for (std::int32_t vertex = 0; vertex <= last; ++vertex)
            at[vertex] = points_[source.Vertices[vertex]];

        // The side of the picked point, by the nearest edge whose foot of the
        // perpendicular lies within its ends in x or in y.
        double best = 1e10, side = 0;
        for (std::int32_t edge = 1; edge <= last; ++edge) {
            const LayerPoint &from = at[edge - 1], &to = at[edge];
            float footX = x, footY = y;
            Functions::PerpendicularFoot(from.X, from.Y, to.X, to.Y, footX, footY);
            const bool beyondX = Sign(footX - to.X) * Sign(footX - from.X) > 0;
            const bool beyondY = Sign(footY - to.Y) * Sign(footY - from.Y) > 0;
            if (beyondX || beyondY) continue;
            const double d = Functions::Dist(from.X, from.Y, to.X, to.Y, x, y);
            if (std::fabs(d) < best) {
                best = std::fabs(d);
                side = -Sign(d);
            }
        }
        if (side == 0) side = 1;

        std::vector<std::int32_t> rows(last + 1);
        for (std::int32_t vertex = 0; vertex <= last; ++vertex) {
            const std::int32_t prev = vertex >= 1 ? vertex - 1 : last - 1;
            const std::int32_t next = vertex < last ? vertex + 1 : type == Plate ? 1 : last;
            float newX, newY;
            OffsetVertex(at[prev].X, at[prev].Y, at[vertex].X, at[vertex].Y, at[next].X,
                         at[next].Y, static_cast<float>(distance * side), newX, newY);
            rows[vertex] = MergeOrAddPoint(newX, newY);
            if (!copies && rows[vertex] == elements_[row].Vertices[vertex]) {
                points_[rows[vertex]].X = newX;
                points_[rows[vertex]].Y = newY;
            }
        }
        if (type == Plate) rows[0] = rows[last];
        if (copies) {
            ConstructionLayerElement twin = elements_[row];
            twin.Vertices = rows;
            twin.Outline.assign(type == Plate ? rows.size() : 5, PixelPoint{});
            elements_.push_back(std::move(twin));
        } else {
            elements_[row].Vertices = rows;
        }
    }
    // Points moved in place move the elements that share them as well.
    for (std::int32_t row = 1; row <= ElementCount(); ++row)
        UpdateBounds(row);
    RefreshOutlines();
}

} // namespace quarnel::mesher
