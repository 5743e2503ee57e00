// clsFrame: the forces of a prestressing cable as concentrated loads of a
// plane frame's elements.
//
// A force (fx, fy) acts at a point P on the structure, in model axes (y up),
// kN (tf, kip). It goes to the element under P, at the position a of the foot
// F of the perpendicular from P on the element, measured from the element's
// first end as its rigid zone places it (where concentrated-load positions
// are measured from), as the loads Fx = fx, Fy = -fy (the deck's Fy points
// down) and the clockwise moment Mz = fx (yP - yF) - fy (xP - xF) of the
// force's offset from the axis.
#include <algorithm>
#include <cmath>
#include <limits>

#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"

namespace {

// Loads and components of this size or less are left out, kN and kNm.
constexpr float kLeastLoad = 0.001f;
// An interior vertex may lie this far outside an element and still load it.
constexpr double kVertexTolerance = 0.0001;
// An element of this length or less carries no deviation force.
constexpr double kShortestElement = 0.0001;

} // namespace

clsFrame::PointOnElement clsFrame::PositionOnElement(int32_t element, double x, double y) const {
    const ElementRecord& e = ElementTable.at(element);
    double x1, y1, x2, y2;
    ElementEnds(e, x1, y1, x2, y2);
    PointOnElement p;
    p.FootX = x;
    p.FootY = y;
    quarnel::Functions::PerpendicularFoot(x1, y1, x2, y2, p.FootX, p.FootY);
    p.Length = e.Length;
    p.A = p.Length > 0 ? ((x2 - x1) * (p.FootX - x1) + (y2 - y1) * (p.FootY - y1)) / p.Length
                       : std::numeric_limits<double>::quiet_NaN();
    return p;
}

double clsFrame::PointOnElement::Snapped() const {
    // Within a tenth of the length from an end, the force acts at that end.
    if (A < 0.1 * Length) return 0;
    if (A > 0.9 * Length) return Length;
    return A;
}

void clsFrame::PutCableForce(int32_t psCase, int32_t element, double a, double px, double py,
                             double footX, double footY, double fx, double fy) {
    const LongList saved = SelElements;
    SelElements = LongList{0, element};
    const float at = static_cast<float>(a);
    // Compared as the Single values the loads keep: 0.001 itself gives none.
    auto put = [&](uint8_t direction, double value) {
        const float load = static_cast<float>(value);
        if (std::fabs(load) > kLeastLoad) SetCLoad(psCase, direction, load, at, false, false);
    };
    put(1, fx);
    put(2, -fy);
    put(3, fx * (py - footY) - fy * (px - footX));
    SelElements = saved;
}

void clsFrame::SetCableForces(int32_t psCase, int32_t nl, const SingleList& x, const SingleList& y,
                              const SingleList& fx, const SingleList& fy,
                              const std::string& targetElements) {
    quarnel::Guard([&] {
        const size_t vertices = static_cast<size_t>(std::max(nl, 0)) + 1;
        if (nl < 1 || x.size() < vertices || y.size() < vertices || fx.size() < vertices ||
            fy.size() < vertices)
            quarnel::RaiseError(quarnel::ErrorNumber::SubscriptOutOfRange);
        // An empty list names no element: the current selection is not taken
        // for it.
        DeSelectAll();
        if (targetElements.empty()) return;
        QuickSelect(targetElements, 1);
        const LongList elements = SelElements;
        DeSelectAll();
        if (Rows(elements) == 0) return;

        SetCableEndForce(psCase, x[0], y[0], fx[0], fy[0], elements);
        for (int32_t v = 1; v < nl; ++v) {
            for (size_t k = 1; k < elements.size(); ++k) {
                const int32_t e = elements[k];
                if (ElementTable.at(e).Length <= kShortestElement) continue;
                const PointOnElement p = PositionOnElement(e, x[v], y[v]);
                if (p.A < -kVertexTolerance || p.A > p.Length + kVertexTolerance) continue;
                PutCableForce(psCase, e, p.Snapped(), x[v], y[v], p.FootX, p.FootY, fx[v], fy[v]);
                break;
            }
        }
        SetCableEndForce(psCase, x[nl], y[nl], fx[nl], fy[nl], elements);
    });
    DeSelectAll();
}

void clsFrame::SetCableEndForce(int32_t psCase, float x0, float y0, float fx, float fy,
                                const LongList& elements) {
    for (size_t k = 1; k < elements.size(); ++k) {
        const PointOnElement p = PositionOnElement(elements[k], x0, y0);
        if (!(p.A >= 0 && p.A <= p.Length)) continue;
        PutCableForce(psCase, elements[k], p.Snapped(), x0, y0, p.FootX, p.FootY, fx, fy);
        return;
    }
    // Beside every element: the nearest element end takes the force, the
    // first one met on a tie.
    int32_t nearestElement = 0;
    double nearest = 1e20, at = 0, endX = 0, endY = 0;
    for (size_t k = 1; k < elements.size(); ++k) {
        const ElementRecord& e = ElementTable.at(elements[k]);
        double x1, y1, x2, y2;
        ElementEnds(e, x1, y1, x2, y2);
        const double ends[2][3] = {{x1, y1, 0}, {x2, y2, e.Length}};
        for (const auto& end : ends) {
            const double d = std::hypot(end[0] - x0, end[1] - y0);
            if (d < nearest) {
                nearest = d;
                nearestElement = elements[k];
                endX = end[0];
                endY = end[1];
                at = end[2];
            }
        }
    }
    if (nearestElement != 0) PutCableForce(psCase, nearestElement, at, x0, y0, endX, endY, fx, fy);
}
