// The collection in the view: object snaps, picks by point and by window,
// and the grip that moves a vertex or inserts one. Hit tests and snaps work
// in world coordinates with the tolerance of six pixels.
#include "drawing/clsPoly.h"

#include "model/ErrorMessageText.h"
#include "model/Functions.h"

#include <algorithm>
#include <cmath>

namespace quarnel::drawing {

namespace {

using Functions::Sgn;

// The signs of a and b are opposite and not zero.
bool Opposite(double a, double b) {
    return Sgn(a) == -Sgn(b) && Sgn(a) != 0;
}

// Strictly between the two values, in either order.
bool StrictlyBetween(double value, double a, double b) {
    return std::min(a, b) < value && value < std::max(a, b);
}

// Does the segment from a to b cross the line at `at` of one coordinate
// (first of each pair) within [low, high] of the other? A segment lying on
// the line crosses it where the two overlap.
bool CrossesLine(double a1, double a2, double b1, double b2, double at, double low, double high) {
    if (a1 == at && b1 == at)
        return std::max(std::min(a2, b2), low) <= std::min(std::max(a2, b2), high);
    if (!Opposite(b1 - at, a1 - at)) return false;
    const double crossing = a2 + (b2 - a2) * (at - a1) / (b1 - a1);
    return Opposite(low - crossing, high - crossing);
}

} // namespace

std::size_t clsPoly::EdgeCount(const PolyRecord& object) const {
    const std::size_t n = object.Vertices.size();
    if (n < 2) return 0;
    return mOutline ? n - 1 : n;
}

// ---- Object snap ----

void clsPoly::View_Osnap(float x, float y, const std::array<bool, 9>& mode, float& osDist) {
    if (!Visible || !input_) return;
    if (std::none_of(mode.begin() + 2, mode.begin() + 7, [](bool on) { return on; })) return;
    Guard([&] {
        ObjectSnap(selected_, x, y, mode, osDist);
        ObjectSnap(unselected_, x, y, mode, osDist);
    });
}

void clsPoly::ObjectSnap(const Objects& objects, float x, float y, const std::array<bool, 9>& mode,
                         float& osDist) {
    const PlaneVector anchor = input_->Anchor();
    // Within osDist in both directions: osDist becomes the larger distance.
    const auto within = [&](double px, double py) {
        const double dx = std::abs(px - x), dy = std::abs(py - y);
        if (dx > osDist || dy > osDist) return false;
        osDist = static_cast<float>(std::max(dx, dy));
        return true;
    };
    for (std::size_t k = 1; k < objects.size(); ++k) {
        const PolyRecord& o = objects[k];
        if ((x - o.Xmin) * (x - o.Xmax) > osDist + std::abs(o.Xmax - o.Xmin) * osDist ||
            (y - o.Ymin) * (y - o.Ymax) > osDist + std::abs(o.Ymax - o.Ymin) * osDist)
            continue;
        const std::vector<Vertex>& v = o.Vertices;
        if (mode[2]) {
            for (std::size_t i = 0; i < v.size(); ++i) {
                if (!within(v[i].x, v[i].y)) continue;
                input_->Snapped(v[i].x, v[i].y, "Връх " + std::to_string(i));
                input_->SetIsOverSelected(mOutline ? 5 : 4);
            }
        }
        const std::size_t edges = EdgeCount(o);
        for (std::size_t i = 0; i < edges; ++i) {
            const Vertex a = v[i], b = v[(i + 1) % v.size()];
            if (mode[3]) {
                const float mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
                if (within(mx, my)) input_->Snapped(mx, my, "Среда");
            }
            if (mode[4] && std::min(a.x, b.x) - osDist < x && x < std::max(a.x, b.x) + osDist &&
                std::min(a.y, b.y) - osDist < y && y < std::max(a.y, b.y) + osDist &&
                Functions::AbsDist(a.x, a.y, b.x, b.y, x, y) <= osDist) {
                if (std::abs(a.x - b.x) >= 0.0001f) {
                    const float slope = (a.y - b.y) / (a.x - b.x);
                    input_->NearTo(slope, a.y - slope * a.x, false, osDist);
                } else {
                    input_->NearTo(a.x, 0, true, osDist);
                }
            }
            if (mode[5] && input_->LineMode()) {
                float fx = anchor.x, fy = anchor.y;
                Functions::PerpendicularFoot(a.x, a.y, b.x, b.y, fx, fy);
                if ((Sgn(fy - b.y) != Sgn(fy - a.y) || Sgn(fx - b.x) != Sgn(fx - a.x)) &&
                    within(fx, fy))
                    input_->Snapped(fx, fy, "Перпендикуляр");
            }
        }
    }
}

// ---- Picks ----

void clsPoly::View_MouseDownSelect(bool& success, int button, int shift, float x, float y) {
    if (!Visible || Locked || success) return;
    Guard([&] {
        const PickAction action = PickActionOf(button, shift);
        if (action == PickAction::Select)
            success = PickAt(unselected_, selected_, x, y, SelectedColour);
        else if (action == PickAction::Deselect)
            success = PickAt(selected_, unselected_, x, y, penColour_);
    });
}

bool clsPoly::PickAt(Objects& from, Objects& to, float x, float y, view::Colour colour) {
    const float t = Tolerance();
    for (std::size_t k = 1; k < from.size(); ++k) {
        const PolyRecord& o = from[k];
        if (!(o.Xmin - t < x && x < o.Xmax + t && o.Ymin - t < y && y < o.Ymax + t)) continue;
        const std::vector<Vertex>& v = o.Vertices;
        bool hit = false;
        for (std::size_t i = 0; i < EdgeCount(o) && !hit; ++i) {
            const Vertex a = v[i], b = v[(i + 1) % v.size()];
            hit = Functions::AbsDist(a.x, a.y, b.x, b.y, x, y) <= t &&
                  (StrictlyBetween(x, a.x, b.x) || StrictlyBetween(y, a.y, b.y));
        }
        if (!hit) continue;
        Selected.Raise();
        if (surface_) {
            // Only the outline is erased: what lies under the object stays.
            surface_->Polyline(o.ScreenPoints, {surface_->BackColor(), 1, PenStyle()});
            DrawObject(o, colour);
        }
        to.push_back(std::move(from[k]));
        if (k != from.size() - 1) from[k] = std::move(from.back());
        from.pop_back();
        return true;
    }
    return false;
}

void clsPoly::View_MouseDownWindow(int button, int shift, float x1, float y1, float x2, float y2) {
    if (!Visible || Locked) return;
    Guard([&] {
        const PickAction action = PickActionOf(button, shift);
        if (action == PickAction::Select)
            PickWindow(unselected_, selected_, x1, y1, x2, y2, SelectedColour);
        else if (action == PickAction::Deselect)
            PickWindow(selected_, unselected_, x1, y1, x2, y2, penColour_);
    });
}

void clsPoly::PickWindow(Objects& from, Objects& to, float x1, float y1, float x2, float y2,
                         view::Colour colour) {
    const float minX = std::min(x1, x2), maxX = std::max(x1, x2);
    const float minY = std::min(y1, y2), maxY = std::max(y1, y2);
    const bool crossing = x2 < x1;
    std::size_t k = 1;
    while (k < from.size()) {
        const PolyRecord& o = from[k];
        const bool inside = minX < o.Xmin && maxX > o.Xmax && minY < o.Ymin && maxY > o.Ymax;
        if (!inside && !(crossing && CrossesWindow(o, minX, minY, maxX, maxY))) {
            ++k;
            continue;
        }
        Selected.Raise();
        if (surface_) DrawObject(o, colour);
        to.push_back(std::move(from[k]));
        // The last object takes the slot and is tested next.
        if (k != from.size() - 1) from[k] = std::move(from.back());
        from.pop_back();
    }
}

bool clsPoly::CrossesWindow(const PolyRecord& o, float minX, float minY, float maxX,
                            float maxY) const {
    if (!(minX <= o.Xmax && maxX >= o.Xmin && minY <= o.Ymax && maxY >= o.Ymin)) return false;
    const std::vector<Vertex>& v = o.Vertices;
    for (std::size_t i = 0; i < EdgeCount(o); ++i) {
        const Vertex a = v[i], b = v[(i + 1) % v.size()];
        for (const float at : {minX, maxX})
            if (CrossesLine(a.x, a.y, b.x, b.y, at, minY, maxY)) return true;
        for (const float at : {minY, maxY})
            if (CrossesLine(a.y, a.x, b.y, b.x, at, minX, maxX)) return true;
    }
    return false;
}

void clsPoly::View_Cancel() {
    DeSelectAll();
    Draw();
}

// ---- The grip ----

void clsPoly::View_MouseDownReady(bool& cancel, float x, float y) {
    grabbing_ = false;
    if (!input_ || input_->IsOverSelected() != (mOutline ? 5 : 4) || selected_.size() < 2 ||
        !Visible || Locked)
        return;
    Guard([&] {
        const float t = Tolerance();
        for (std::size_t k = 1; k < selected_.size() && !grabbing_; ++k) {
            const std::vector<Vertex>& v = selected_[k].Vertices;
            for (std::size_t j = 0; j < v.size(); ++j) {
                if (std::abs(v[j].x - x) < t && std::abs(v[j].y - y) < t) {
                    gripObject_ = k;
                    gripVertex_ = j;
                    grabbing_ = true;
                    break;
                }
            }
        }
        if (!grabbing_) return;
        cancel = true;
        float tx = x, ty = y;
        if (input_->Stretch(tx, ty, "Разтегляне")) {
            MoveGrip(tx, ty);
            input_->Regenerate();
        }
    });
    EndGrip();
}

void clsPoly::EndGrip() {
    grabbing_ = false;
    gripObject_ = gripVertex_ = 0;
}

void clsPoly::View_MouseMoveReady(int, float x, float y) {
    if (!grabbing_ || !input_) return;
    const std::vector<Vertex>& v = selected_[gripObject_].Vertices;
    const std::size_t n = v.size() - 1, j = gripVertex_;
    const std::size_t previous = j == 0 ? n : j - 1, next = j == n ? 0 : j + 1;
    std::vector<PlaneVector> band;
    if (!(mOutline && previous == n)) band.push_back(v[previous]);
    band.push_back({x, y});
    if (!(mOutline && next == 0)) band.push_back(v[next]);
    input_->Band(band);
}

void clsPoly::MoveGrip(float x, float y) {
    if (!grabbing_) return;
    BackUp();
    Editing.Raise();
    PolyRecord& o = selected_[gripObject_];
    if (input_->ShiftMode()) {
        o.Vertices.insert(o.Vertices.begin() + static_cast<long>(gripVertex_) + 1, {x, y});
    } else {
        o.Vertices[gripVertex_] = {x, y};
    }
    UpdateScreenPoints(o);
    for (std::size_t k = 1; k < selected_.size(); ++k)
        selected_[k].UpdateBounds();
}

} // namespace quarnel::drawing
