// The weighted section totals of the collection about the drawing's origin
// and axes. A polygon of weight Q adds Q·∫(1, y², x², x·y, y, x) dA, whatever
// the direction its vertices run; a polyline of weight Q is a thin strip
// along its segments and adds Q·∫(...) ds. A negative weight subtracts (an
// opening drawn over the solid). Vertices are single precision, every sum is
// double.
#include "drawing/clsPoly.h"

#include <cmath>

namespace quarnel::drawing {

void clsPoly::Calculate() {
    totals_ = {};
    // A hidden collection adds nothing to its layer's totals.
    if (!Visible) return;
    DeSelectAll();
    Totals& t = totals_;
    for (std::size_t k = 1; k < unselected_.size(); ++k) {
        const PolyRecord& o = unselected_[k];
        const std::vector<Vertex>& v = o.Vertices;
        const double q = o.Q;
        if (mOutline) {
            // Segment of length L from (x1, y1) to (x2, y2), centre (xm, ym):
            // ∫y² ds = (Δy²/12 + ym²)·L, ∫x·y ds = (Δx·Δy/12 + xm·ym)·L.
            for (std::size_t i = 0; i + 1 < v.size(); ++i) {
                const double x1 = v[i].x, y1 = v[i].y, x2 = v[i + 1].x, y2 = v[i + 1].y;
                const double dx = x2 - x1, dy = y2 - y1;
                const double a = q * std::sqrt(dx * dx + dy * dy);
                const double xm = (x1 + x2) / 2, ym = (y1 + y2) / 2;
                t.ix += (dy * dy / 12 + ym * ym) * a;
                t.iy += (dx * dx / 12 + xm * xm) * a;
                t.ixy += (dy * dx / 12 + xm * ym) * a;
                t.area += a;
                t.sx += ym * a;
                t.sy += xm * a;
            }
            continue;
        }
        // Edge integrals (Green's theorem) over every edge i -> j, the last
        // one closing back to vertex 0. For counter-clockwise vertices `as`,
        // `mx`, `my` are +A, +∫y dA, +∫x dA, `jx` is -∫y² dA, `jy` +∫x² dA
        // and `jxy` -∫x·y dA; clockwise vertices change every sign, and s,
        // the sign of `as`, puts them right.
        double as = 0, jx = 0, jy = 0, jxy = 0, mx = 0, my = 0;
        for (std::size_t i = 0; i < v.size(); ++i) {
            const std::size_t j = i + 1 < v.size() ? i + 1 : 0;
            const double xi = v[i].x, yi = v[i].y, xj = v[j].x, yj = v[j].y;
            const double a = (xi * yj - yi * xj) / 2;
            as += a;
            jx += (yi * yi + yj * yj) / 12 * (xj - xi) * (yj + yi);
            jy += (xi * xi + xj * xj) / 12 * (yj - yi) * (xj + xi);
            jxy += (xj - xi) *
                   ((xi + xj) / 24 * (yi + yj) * (yi + yj) + xj * yj * yj / 12 + xi * yi * yi / 12);
            mx += a * (yi + yj) / 3;
            my += a * (xi + xj) / 3;
        }
        const double s = (as > 0) - (as < 0);
        t.ix += std::abs(jx) * q;
        t.iy += std::abs(jy) * q;
        t.ixy -= s * jxy * q;
        t.area += std::abs(as) * q;
        t.sx += s * mx * q;
        t.sy += s * my * q;
    }
}

} // namespace quarnel::drawing
