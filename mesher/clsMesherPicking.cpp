// Picking in the construction layer: a click on a point or an element, a
// selection window (crossing when drawn from right to left) and the selection
// of an element's points. Everything in metres, within the pick tolerance of
// six pixels at the last view change.

#include "mesher/clsMesher.h"

#include "model/ErrorMessageText.h"
#include "model/Functions.h"

#include <algorithm>
#include <cmath>

namespace quarnel::mesher {

namespace {

using Functions::Sgn;

// Both differences have signs and the signs are opposite: the two ends lie
// on the two sides of the line. An end on the line is on neither side.
bool OnOppositeSides(double a, double b) {
    return Sgn(a) != 0 && Sgn(a) == -Sgn(b);
}

// Does the edge (p1, p2) → (q1, q2) cross the line where the first
// coordinate is `at`, strictly between low and high in the second?
bool CrossesSide(double p1, double p2, double q1, double q2, double at, double low, double high) {
    if (!OnOppositeSides(p1 - at, q1 - at)) return false;
    // The ends lie on opposite sides, so q1 - p1 cannot be 0 here. The edge (0, 0) → (4, 2) meets
    // the line at 1 in 0 + 2 * 1 / 4 = 0.5.
    const double crossing = p2 + (q2 - p2) * (at - p1) / (q1 - p1);
    return low < crossing && crossing < high;
}

} // namespace

// A click already handled, with success set, is left alone. Shift turns the click into button 2,
// which SelectPoint takes as deselecting.
void clsMesher::View_MouseDownSelect(bool& success, int button, int shift, float x, float y) {
    if (!Editable() || success) return;
    success = SelectPoint(shift == 1 ? 2 : button, x, y);
}

void clsMesher::View_MouseDownWindow(int, int shift, float xOld, float yOld, float x, float y) {
    SelectWindow(shift, xOld, yOld, x, y);
}

bool clsMesher::HitsElement(const ConstructionLayerElement& element, float x, float y) const {
    const double tol = pickTolerance_;
    const LayerSection& section = SectionOf(element);
    if (element.EType == Column) {
        const LayerPoint& at = points_[element.Vertices[0]];
        const double s = std::fabs(std::sin(element.Angle)), c = std::fabs(std::cos(element.Angle));
        // The test uses the upright box around the turned section. At angle 0, H lies along x and
        // B along y: 0.3 by 0.5 reaches 0.25 in x and 0.15 in y, plus the tolerance.
        return std::fabs(x - at.X) < (s * section.B + c * section.H) / 2 + tol &&
               std::fabs(y - at.Y) < (c * section.B + s * section.H) / 2 + tol;
    }
    // How far from an edge line the pointer may lie (reach) and where it is
    // caught (the band's half width; a plate's edge within 1.5 tolerances).
    double reach = tol, half = tol / 2;
    if (element.EType == Beam) {
        reach = section.B / 2.0 + tol;
        half = section.B / 2.0;
    } else if (element.EType == Wall) {
        reach = element.Thickness / 2.0 + tol;
        half = element.Thickness / 2.0;
    }
    const std::vector<std::int32_t>& vertices = element.Vertices;
    // Needs at least one vertex, since size() - 1 would wrap round on an empty list; Read gives
    // every element vertex 0.
    const std::size_t n = vertices.size() - 1;
    for (std::size_t k = 0; k <= n; ++k) {
        const LayerPoint& p = points_[vertices[k]];
        const LayerPoint& q = points_[vertices[k == n ? 0 : k + 1]];
        const double angle = Functions::Angle(p.X, p.Y, q.X, q.Y);
        const double s = std::fabs(std::sin(angle)), c = std::fabs(std::cos(angle));
        // The box grows only across the edge: a horizontal one gains the reach in y and nothing in
        // x, so a click beyond its ends misses.
        if (!(std::min(p.X, q.X) - s * reach < x && x < std::max(p.X, q.X) + s * reach &&
              std::min(p.Y, q.Y) - c * reach < y && y < std::max(p.Y, q.Y) + c * reach))
            continue;
        // What is caught is the outline, not the middle. With a beam 0.5 wide and a tolerance of
        // 0.05, a click 0.22 from the centre line hits and one on the centre line does not.
        if (std::fabs(Functions::AbsDist(p.X, p.Y, q.X, q.Y, x, y) - half) < tol) return true;
    }
    return false;
}

// Points go before elements and the first match ends the search, so a point hides the element
// under it. The result tells whether the selection changed: clicking a selected item again with
// button 1 returns false.
bool clsMesher::SelectPoint(int button, float x, float y) {
    return Guard(
        [&] {
            if (!Editable()) return false;
            const bool select = button == 1;
            if (typeFilter_ == 0)
                for (std::int32_t row = 1; row <= PointCount(); ++row) {
                    LayerPoint& point = points_[row];
                    if (!(std::fabs(point.X - x) < pickTolerance_ &&
                          std::fabs(point.Y - y) < pickTolerance_))
                        continue;
                    const bool changed = point.Selected != select;
                    point.Selected = select;
                    DrawGrip(row);
                    return changed;
                }
            for (std::int32_t row = 1; row <= ElementCount(); ++row) {
                ConstructionLayerElement& element = elements_[row];
                if (!PassesFilter(element.EType) || !HitsElement(element, x, y)) continue;
                // Raised before the flag is written, and also when the flag will not change.
                Selected.Raise();
                const bool changed = element.Selected != select;
                element.Selected = select;
                SelectElementPoints(row);
                return changed;
            }
            return false;
        },
        Boundary::InModule("Mesher"));
}

// Adds to the selection, or takes from it when shift is 1; whatever lies outside the window keeps
// its state. Unlike SelectPoint it handles every match.
void clsMesher::SelectWindow(int shift, float xOld, float yOld, float x, float y) {
    Guard(
        [&] {
            if (!Editable()) return;
            const float xMin = std::min(xOld, x), xMax = std::max(xOld, x);
            const float yMin = std::min(yOld, y), yMax = std::max(yOld, y);
            const bool select = shift != 1;
            if (typeFilter_ == 0)
                for (std::int32_t row = 1; row <= PointCount(); ++row) {
                    LayerPoint& point = points_[row];
                    // The comparison is strict: a point on the window's border stays out.
                    if (!(xMin < point.X && point.X < xMax && yMin < point.Y && point.Y < yMax))
                        continue;
                    point.Selected = select;
                    DrawGrip(row);
                }
            const bool crossing = xOld > x;
            for (std::int32_t row = 1; row <= ElementCount(); ++row) {
                ConstructionLayerElement& element = elements_[row];
                const bool inside = xMin < element.XMin && yMin < element.YMin &&
                                    xMax > element.XMax && yMax > element.YMax;
                // A window drawn from left to right takes only elements whose bounds lie wholly
                // within it; the edges are tested only for a crossing one.
                const bool hit = inside || (crossing && CrossesWindow(row, xMin, yMin, xMax, yMax));
                if (!PassesFilter(element.EType) || !hit) continue;
                Selected.Raise();
                element.Selected = select;
                // Must follow the flag, which it copies to the vertices, including those outside
                // the window.
                SelectElementPoints(row);
            }
        },
        Boundary::InModule("Mesher"));
}

// Looks only for an edge that passes through a side of the window. Elements wholly inside are the
// caller's case, and a window lying within a plate without touching its edges gives false. Columns
// are taken only when wholly inside.
bool clsMesher::CrossesWindow(std::int32_t row, float xMin, float yMin, float xMax,
                              float yMax) const {
    const ConstructionLayerElement& element = elements_.at(row);
    if (element.EType == Column) return false;
    // A cheap refusal before the edges are walked; bounds that merely touch the window go on to
    // the exact test.
    if (!(element.XMin <= xMax && element.XMax >= xMin && element.YMin <= yMax &&
          element.YMax >= yMin))
        return false;
    const std::vector<std::int32_t>& vertices = element.Vertices;
    const std::size_t n = vertices.size() - 1;
    // A plate also gets the edge from its last vertex back to vertex 0; a beam or wall stays open.
    const std::size_t edges = element.EType == Plate ? n + 1 : n;
    for (std::size_t k = 0; k < edges; ++k) {
        const LayerPoint& p = points_[vertices[k]];
        const LayerPoint& q = points_[vertices[k == n ? 0 : k + 1]];
        for (const float side : {xMin, xMax})
            if (CrossesSide(p.X, p.Y, q.X, q.Y, side, yMin, yMax)) return true;
        // The coordinates are swapped, so that CrossesSide works along y for the horizontal sides.
        for (const float side : {yMin, yMax})
            if (CrossesSide(p.Y, p.X, q.Y, q.X, side, xMin, xMax)) return true;
    }
    return false;
}

void clsMesher::SelectAllPoints(bool select) {
    // Row 0 takes the state too but, a placeholder, is never drawn.
    for (std::int32_t point = 0; point <= PointCount(); ++point) {
        points_[point].Selected = select;
        if (point > 0) DrawGrip(point);
    }
}

void clsMesher::SelectElementPoints(std::int32_t row) {
    const ConstructionLayerElement& element = elements_[row];
    // A vertex shared with another element takes this element's state, even if the other one is
    // still selected.
    for (const std::int32_t vertex : element.Vertices)
        points_[vertex].Selected = element.Selected;
    Draw(row, true);
}

// The first call only stores its line; the next one puts the crossing of both in nearCrossing_.
// The stored line is not replaced here, so further calls are crossed with it too. Parallel lines
// leave nearCrossing_ as it was.
void clsMesher::NearTo(float slope, float intercept, bool vertical) {
    if (!nearLine_) {
        nearLine_ = Line{slope, intercept, vertical};
        return;
    }
    const Line& first = *nearLine_;
    const Line given{slope, intercept, vertical};
    if (first.vertical && vertical) return;
    if (first.vertical || vertical) {
        // For a vertical line the slope argument carries its x. Upright at 2 and sloped 0.5 x + 1
        // cross in (2, 2).
        const Line& upright = first.vertical ? first : given;
        const Line& sloped = first.vertical ? given : first;
        nearCrossing_ = PlaneVector{static_cast<float>(upright.a),
                                    static_cast<float>(sloped.a * upright.a + sloped.b)};
    } else if (first.a != slope) {
        // Equal slopes were excluded above, so the divisor is not 0. The lines x + 1 and -x + 5
        // give x = (5 - 1) / (1 + 1) = 2 and y = 3.
        const double x = (intercept - first.b) / (first.a - slope);
        nearCrossing_ =
            PlaneVector{static_cast<float>(x), static_cast<float>(first.a * x + first.b)};
    }
}

} // namespace quarnel::mesher
