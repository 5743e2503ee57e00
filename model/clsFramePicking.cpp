// clsFrame: what the view's pick handlers ask of the model: which kinds may
// be picked, whether a point lies on a joint, an element or a plate area,
// whether an element crosses a window, and the drop of a dragged joint.
//
// Co-ordinates are world co-ordinates (m, ft); the pick tolerance is
// PickRadius, 6 pixels at the view's zoom.
#include <algorithm>
#include <cmath>

#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"

namespace {

int Sign(double v) {
    return (v > 0) - (v < 0);
}

// The segment from (ax, ay) to (bx, by) meets the line u = edge, where u is
// the first co-ordinate and v the second, at a v strictly between v1 and v2.
bool MeetsEdge(double au, double av, double bu, double bv, double edge, double v1, double v2) {
    if (au == bu || Sign(bu - edge) + Sign(au - edge) != 0) return false;
    const double v = av + (bv - av) * (edge - au) / (bu - au);
    return Sign(v1 - v) + Sign(v2 - v) == 0;
}

} // namespace

bool clsFrame::JointsPickable() const {
    return FilterJoints && JointLabels != 0;
}

bool clsFrame::ElementsPickable() const {
    return FilterElements && (ElementLabels != 6 || job_ == 2);
}

bool clsFrame::AreasPickable() const {
    return structureType_ == 2 && FilterAreas && ElementLabels == 6;
}

bool clsFrame::CheckedElementEnds(int32_t i, double& x1, double& y1, double& x2, double& y2) const {
    if (i < 1 || i > Rows(ElementTable)) return false;
    const ElementRecord& e = ElementTable[i];
    const int32_t joints = Rows(JointTable);
    if (e.End1 < 1 || e.End1 > joints || e.End2 < 1 || e.End2 > joints) return false;
    if (e.Offset < 0 || e.Offset > Rows(OffsetTable)) return false;
    ElementEnds(e, x1, y1, x2, y2);
    return true;
}

bool clsFrame::IsNearJoint(int32_t j, double x, double y) const {
    if (j < 1 || j > Rows(JointTable)) return false;
    const JointRecord& p = JointTable[j];
    return std::fabs(p.X - x) < PickRadius && std::fabs(p.Y - y) < PickRadius;
}

bool clsFrame::IsNearElement(int32_t i, double x, double y) const {
    double x1, y1, x2, y2;
    if (!CheckedElementEnds(i, x1, y1, x2, y2)) return false;
    const double t = PickRadius;
    if (x < std::min(x1, x2) - t || x > std::max(x1, x2) + t) return false;
    if (y < std::min(y1, y2) - t || y > std::max(y1, y2) + t) return false;
    return quarnel::Functions::AbsDist(x1, y1, x2, y2, x, y) <= t;
}

bool clsFrame::CrossesWindow(int32_t i, double wx1, double wy1, double wx2, double wy2) const {
    double x1, y1, x2, y2;
    if (!CheckedElementEnds(i, x1, y1, x2, y2)) return false;
    for (const double edge : {wx1, wx2})
        if (MeetsEdge(x1, y1, x2, y2, edge, wy1, wy2)) return true;
    for (const double edge : {wy1, wy2})
        if (MeetsEdge(y1, x1, y2, x2, edge, wx1, wx2)) return true;
    return false;
}

// The crossing rule: a ray from the point towards +x crosses the outline an
// odd number of times when the point is inside. Each edge counts when its
// ends lie on different sides of the ray's line (one end on it counts as
// above), so a ray through a corner is counted once.
bool clsFrame::IsPointInArea(double x, double y, int32_t a) const {
    if (a < 1 || a > Rows(AreaTable)) return false;
    const LongList& corners = AreaTable[a].Joints;
    if (corners.size() < 3) return false;
    for (const int32_t j : corners)
        if (j < 1 || j > Rows(JointTable)) return false;
    bool inside = false;
    for (size_t k = 0, prev = corners.size() - 1; k < corners.size(); prev = k++) {
        const JointRecord& p = JointTable[corners[k]];
        const JointRecord& q = JointTable[corners[prev]];
        if ((p.Y > y) == (q.Y > y)) continue;
        const double crossing =
            p.X + (static_cast<double>(q.X) - p.X) * (y - p.Y) / (static_cast<double>(q.Y) - p.Y);
        if (x < crossing) inside = !inside;
    }
    return inside;
}

void clsFrame::CountPlateEdges() {
    IndexJointElements();
    for (ElementRecord& e : ElementTable)
        e.Use = 0;
    for (int32_t a = 1; a <= Rows(AreaTable); ++a) {
        const LongList& c = AreaTable[a].Joints;
        for (size_t k = 0; k < c.size(); ++k)
            if (const int32_t i = FindElement(c[k], c[(k + 1) % c.size()])) ++ElementTable[i].Use;
    }
}

void clsFrame::StretchJoint(int32_t joint, float x, float y, int32_t into) {
    if (joint < 1 || joint > Rows(JointTable)) return;
    BackUp(ekEverything);
    quarnel::Guard([&] {
        const int32_t elements = Rows(ElementTable);
        if (into < 1 || into > Rows(JointTable) || into == joint) {
            JointRecord& p = JointTable[joint];
            p.X = x;
            p.Y = y;
            UpdateScreenPosition(p);
            for (int32_t i = 1; i <= elements; ++i)
                if (ElementTable[i].End1 == joint || ElementTable[i].End2 == joint)
                    CalcElementGeometry(i);
            return;
        }
        if (structureType_ == 2) {
            for (PlateAreaRecord& area : AreaTable)
                std::replace(area.Joints.begin(), area.Joints.end(), joint, into);
            RemoveBadAreas();
        }
        for (int32_t i = 1; i <= elements; ++i) {
            ElementRecord& e = ElementTable[i];
            if (e.End1 != joint && e.End2 != joint) continue;
            for (int32_t* end : {&e.End1, &e.End2})
                if (*end == joint) {
                    *end = into;
                    --JointTable[joint].Use;
                    ++JointTable[into].Use;
                }
            CalcElementGeometry(i);
        }
        // The corners moved under the areas' edges: each element counts again
        // the edges it lies on, so that the shrunk ones (on no edge any more)
        // can go and the doubled ones add up to the edges they share.
        if (structureType_ == 2) CountPlateEdges();
        RemoveBadElements();
        if (structureType_ == 2) {
            const LongList doubled = FindDuplicateElements(true);
            // The search marks the doubles; the deletion needs them unmarked.
            RestoreElementIDs();
            if (Rows(doubled) > 0) {
                DeSelectAll();
                for (int32_t k = 1; k <= Rows(doubled); ++k)
                    RemoveFromList(UnselElements, doubled[k]);
                AddToSortedList(doubled, SelElements);
                Remove();
            }
        }
        DeSelectAll();
        Purge(pkJoints);
    });
}
