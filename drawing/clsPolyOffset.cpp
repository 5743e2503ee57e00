// The parallel offset of the selected polygons and polylines.
#include "drawing/clsPoly.h"

#include "model/ErrorMessageText.h"
#include "model/Functions.h"

#include <cmath>

namespace quarnel::drawing {

namespace {

using Functions::Sgn;

// Below this a unit vector or the sine of a half corner counts as zero.
constexpr float Degenerate = 1e-6f;

PlaneVector Scaled(PlaneVector v, float factor) {
    return {v.x * factor, v.y * factor};
}

} // namespace

Vertex clsPoly::OffsetVertex(Vertex prev, Vertex p, Vertex next, float d, bool signedTurn) {
    PlaneVector u = SubtractVectors(prev, p), v = SubtractVectors(next, p);
    const float lu = NormaliseVector(u), lv = NormaliseVector(v);
    // Square to the next edge: no previous one, or both in one straight line.
    const auto squareToNext = [&] { return AddVectors(p, Scaled({v.y, -v.x}, d)); };
    // Square to the previous edge: no next one, or the edges fold back.
    const auto squareToPrevious = [&] { return AddVectors(p, Scaled({-u.y, u.x}, d)); };
    if (lu == 0) return squareToNext();
    if (lv == 0) return squareToPrevious();
    PlaneVector w = AddVectors(u, v);
    if (NormaliseVector(w) < Degenerate) return squareToNext();
    const float h = std::sqrt((1 - (u.x * v.x + u.y * v.y)) * 0.5f);
    if (h < Degenerate) return squareToPrevious();
    float along = d / h;
    if (signedTurn) along *= static_cast<float>(Sgn(u.x * v.y - u.y * v.x));
    return AddVectors(p, Scaled(w, along));
}

void clsPoly::Offset(float distance, float sideX, float sideY, bool copy) {
    Guard([&] {
        float side = 0; // kept from the object before when no edge of one qualifies
        for (std::size_t b = 1; b < selected_.size(); ++b) {
            const std::vector<Vertex>& v = selected_[b].Vertices;
            const std::size_t n = v.size() - 1;
            double best = 1e10;
            for (std::size_t j = 0; j <= n; ++j) {
                const std::size_t p = j > 0 ? j - 1 : (mOutline ? 0 : n);
                float fx = sideX, fy = sideY;
                Functions::PerpendicularFoot(v[p].x, v[p].y, v[j].x, v[j].y, fx, fy);
                const auto beyond = [](double f, double a, double b) {
                    return Sgn(f - a) == Sgn(f - b) && Sgn(f - a) != 0;
                };
                if (beyond(fx, v[j].x, v[p].x) || beyond(fy, v[j].y, v[p].y)) continue;
                const double d = Functions::Dist(v[p].x, v[p].y, v[j].x, v[j].y, sideX, sideY);
                if (std::abs(d) < best) {
                    best = std::abs(d);
                    side = static_cast<float>(-Sgn(d));
                }
            }
            const float shift = (side == 0 ? 1 : side) * distance;
            std::vector<Vertex> moved(v.size());
            for (std::size_t j = 0; j <= n; ++j) {
                const std::size_t previous = j > 0 ? j - 1 : (mOutline ? 0 : n);
                const std::size_t following = j < n ? j + 1 : (mOutline ? n : 0);
                moved[j] = OffsetVertex(v[previous], v[j], v[following], shift, true);
            }
            if (copy) {
                PolyRecord& made = unselected_.emplace_back();
                made.Vertices = std::move(moved);
                made.UpdateBounds();
                UpdateScreenPoints(made);
            } else {
                selected_[b].Vertices = std::move(moved);
                selected_[b].UpdateBounds();
                UpdateScreenPoints(selected_[b]);
            }
        }
    });
}

} // namespace quarnel::drawing
