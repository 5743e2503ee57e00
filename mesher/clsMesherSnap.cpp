// Object snap to the construction layer and the dragging of its selected
// points: the end points, edge midpoints, edge lines (for the view's
// intersection snap) and perpendicular feet it offers the view, and the drag
// that moves a point, detaches the selected elements from it, inserts a
// plate corner (Shift) or removes one dropped on its neighbour.

#include "mesher/clsMesher.h"

#include "model/ErrorMessageText.h"
#include "model/Functions.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace quarnel::mesher {

namespace {

using Functions::Sgn;

// The owner code of this layer's points in the view's IsOverSelected.
constexpr std::uint8_t kOwnCode = 5;
// Edges closer to vertical than this (metres in x) are vertical lines.
constexpr double kVertical = 0.0001;

// Is (px, py) within osDist of the pointer in x and in y? Then osDist becomes
// the larger of the two distances.
bool Within(double px, double py, float x, float y, float& osDist) {
    const double dx = std::fabs(px - x), dy = std::fabs(py - y);
    if (dx > osDist || dy > osDist) return false;
    osDist = static_cast<float>(std::max(dx, dy));
    return true;
}

} // namespace

void clsMesher::View_Osnap(float x, float y, const std::array<bool, 9>& modes, float& osDist) {
    if (!Visible || input_ == nullptr || !(modes[2] || modes[3] || modes[4] || modes[5])) return;
    Guard(
        [&] {
            if (modes[2])
                for (std::int32_t row = 1; row <= PointCount(); ++row) {
                    const LayerPoint& point = points_[row];
                    if (!Within(point.X, point.Y, x, y, osDist)) continue;
                    LastSnapPoint = row;
                    input_->Snapped(point.X, point.Y, "Точка " + std::to_string(row));
                    if (point.Selected) input_->SetIsOverSelected(kOwnCode);
                }
            for (std::int32_t row = 1; row <= ElementCount(); ++row) {
                const ConstructionLayerElement& element = elements_[row];
                // Well outside the element's box the pointer meets none of it.
                if ((x - element.XMin) * (x - element.XMax) >
                        std::fabs(element.XMax - element.XMin) * osDist + osDist ||
                    (y - element.YMin) * (y - element.YMax) >
                        std::fabs(element.YMax - element.YMin) * osDist + osDist)
                    continue;
                SnapEdges(element, x, y, modes, osDist);
            }
        },
        Boundary::InModule("Mesher"));
}

void clsMesher::SnapEdges(const ConstructionLayerElement& element, float x, float y,
                          const std::array<bool, 9>& modes, float& osDist) {
    const std::vector<std::int32_t>& vertices = element.Vertices;
    const std::size_t n = vertices.size() - 1;
    const PlaneVector from = input_->Anchor();
    const bool perpendicular = modes[5] && input_->LineMode();
    // Edges 0..n-1 join vertex k to k + 1; the perpendicular also tries the
    // edge from vertex n back to vertex 0.
    for (std::size_t k = 0; k <= n; ++k) {
        const bool ringEdge = k < n;
        const LayerPoint& p = points_[vertices[k]];
        const LayerPoint& q = points_[vertices[ringEdge ? k + 1 : 0]];
        if (ringEdge && modes[4] && std::min(p.X, q.X) - osDist < x &&
            x < std::max(p.X, q.X) + osDist && std::min(p.Y, q.Y) - osDist < y &&
            y < std::max(p.Y, q.Y) + osDist &&
            Functions::AbsDist(p.X, p.Y, q.X, q.Y, x, y) <= osDist) {
            if (std::fabs(p.X - q.X) < kVertical) {
                input_->NearTo(p.X, 0, true, osDist);
            } else {
                const float slope = (p.Y - q.Y) / (p.X - q.X);
                input_->NearTo(slope, p.Y - slope * p.X, false, osDist);
            }
        }
        if (ringEdge && modes[3]) {
            const float mx = (p.X + q.X) / 2, my = (p.Y + q.Y) / 2;
            if (Within(mx, my, x, y, osDist)) input_->Snapped(mx, my, "Среда");
        }
        if (perpendicular) {
            float fx = from.x, fy = from.y;
            Functions::PerpendicularFoot(p.X, p.Y, q.X, q.Y, fx, fy);
            // A foot beyond one end of the edge is no foot on it.
            if (Sgn(fx - q.X) == Sgn(fx - p.X) && Sgn(fy - q.Y) == Sgn(fy - p.Y)) continue;
            if (Within(fx, fy, x, y, osDist)) input_->Snapped(fx, fy, "Перпендикуляр");
        }
    }
}

void clsMesher::View_MouseDownReady(bool& cancel, float x, float y) {
    dragging_ = false;
    // Another owner may have taken the click already.
    if (cancel || input_ == nullptr || input_->IsOverSelected() != kOwnCode || PointCount() < 1 ||
        !Editable())
        return;
    Guard(
        [&] {
            for (std::int32_t row = 1; row <= PointCount(); ++row) {
                const LayerPoint& point = points_[row];
                if (!point.Selected || !(std::fabs(point.X - x) < pickTolerance_ &&
                                         std::fabs(point.Y - y) < pickTolerance_))
                    continue;
                draggedPoint_ = row;
                dragging_ = true;
                cancel = true;
                View_MouseMoveReady(-1, x, y);
                float toX = x, toY = y;
                if (input_->Stretch(toX, toY, "Разтегляне")) {
                    StretchPoint(toX, toY);
                    input_->Regenerate();
                    break;
                }
            }
        },
        Boundary::InModule("Mesher"));
    dragging_ = false;
    draggedPoint_ = 0;
}

void clsMesher::View_MouseMoveReady(int, float x, float y) {
    if (!dragging_ || input_ == nullptr || draggedPoint_ < 1 || draggedPoint_ > PointCount())
        return;
    const LayerPoint& point = points_[draggedPoint_];
    input_->Band({{point.X, point.Y}, {x, y}});
}

void clsMesher::StretchPoint(float x, float y) {
    if (dragging_) {
        BackUp();
        const float tol = pickTolerance_;
        // Is the drop within the tolerance (strictly or not) of a point?
        const auto near = [&](std::int32_t point, bool strict) {
            const double dx = std::fabs(points_[point].X - x), dy = std::fabs(points_[point].Y - y);
            return strict ? dx < tol && dy < tol : dx <= tol && dy <= tol;
        };
        // The corner of a plate that is the dragged point, 0 none; its
        // neighbours are the corners before and after it around the ring.
        const auto draggedCorner = [&](const ConstructionLayerElement& element) -> std::size_t {
            if (element.EType != Plate) return 0;
            for (std::size_t j = 1; j < element.Vertices.size(); ++j)
                if (element.Vertices[j] == draggedPoint_) return j;
            return 0;
        };
        const auto nextToNeighbour = [&](const ConstructionLayerElement& plate, std::size_t j,
                                         bool strict) {
            const std::vector<std::int32_t>& v = plate.Vertices;
            const std::size_t n = v.size() - 1;
            return near(v[j - 1], strict) || near(v[j == n ? 1 : j + 1], strict);
        };

        if (input_->ShiftMode()) {
            for (std::int32_t row = 1; row <= ElementCount(); ++row) {
                const std::size_t j = draggedCorner(elements_[row]);
                if (j != 0 && !nextToNeighbour(elements_[row], j, false))
                    AddPointToElement(row, x, y, static_cast<std::int32_t>(j) + 1);
            }
        } else {
            // Corners are removed without purging the points, so that the
            // rows held here stay valid through the loop; one purge ends it.
            std::int32_t newPoint = 0;
            bool cornerRemoved = false;
            for (std::int32_t row = 1; row <= ElementCount(); ++row) {
                const std::size_t j = draggedPoint_ != 0 ? draggedCorner(elements_[row]) : 0;
                if (j != 0 && nextToNeighbour(elements_[row], j, true)) {
                    float lastX = x, lastY = y;
                    RemoveCorner(row, lastX, lastY, static_cast<std::int32_t>(j));
                    draggedPoint_ = 0;
                    cornerRemoved = true;
                }
                if (!elements_[row].Selected || draggedPoint_ == 0) continue;
                for (std::int32_t& vertex : elements_[row].Vertices) {
                    if (vertex != draggedPoint_) continue;
                    if (newPoint == 0) newPoint = MergeOrAddPoint(x, y);
                    vertex = newPoint;
                }
            }
            if (newPoint != 0) {
                if (draggedPoint_ != 0) points_[draggedPoint_].Selected = false;
                points_[newPoint].Selected = true;
            } else if (draggedPoint_ != 0) {
                points_[draggedPoint_].X = x;
                points_[draggedPoint_].Y = y;
            }
            if (newPoint != 0 || cornerRemoved) PurgeUnusedPoints();
        }
    }
    for (std::int32_t row = 1; row <= ElementCount(); ++row)
        UpdateBounds(row);
    RefreshOutlines();
}

} // namespace quarnel::mesher
