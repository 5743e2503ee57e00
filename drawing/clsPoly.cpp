// The collection's objects: selection, undo, the affine transform, screen
// points and drawing.
#include "drawing/clsPoly.h"

#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "view/ViewTransform.h"

#include <algorithm>
#include <limits>

namespace quarnel::drawing {

namespace {

// Appends the objects 1.. of `from` behind those of `to`; `from` keeps only
// its blank slot.
void MoveAll(std::vector<PolyRecord>& from, std::vector<PolyRecord>& to) {
    // The insert starts at slot 1, so `from` must still hold its blank slot; the objects keep
    // their order.
    to.insert(to.end(), std::make_move_iterator(from.begin() + 1),
              std::make_move_iterator(from.end()));
    // The move leaves spent records behind in `from`; cutting back to slot 0 drops them, so that
    // no object is counted in both arrays.
    from.resize(1);
}

} // namespace

// Each array holds a blank slot 0, hence the 2: sizes 3 and 2 mean three objects.
std::int32_t clsPoly::Count() const {
    return static_cast<std::int32_t>(unselected_.size() + selected_.size() - 2);
}

std::int32_t clsPoly::SelCount() const {
    return static_cast<std::int32_t>(selected_.size() - 1);
}

// Swapping rather than copying lets a second call bring back the state before the first. The grip
// ends because gripObject_ is a slot number in selected_, which may hold other objects after the
// swap.
void clsPoly::Undo() {
    grabbing_ = false;
    Guard([&] {
        std::swap(unselected_, undoUnselected_);
        std::swap(selected_, undoSelected_);
    });
}

// There is one level of undo: a call overwrites the copies taken before, so it has to run ahead of
// the change it is to protect.
void clsPoly::BackUp() {
    Guard([&] {
        undoUnselected_ = unselected_;
        undoSelected_ = selected_;
    });
}

// No undo copy is taken here; Undo brings the objects back only if BackUp ran before.
void clsPoly::Remove() {
    if (Visible && !Locked) selected_.resize(1);
}

void clsPoly::SelectAll() {
    if (Visible && !Locked && unselected_.size() > 1)
        Guard([&] { MoveAll(unselected_, selected_); });
}

// A locked collection can still be deselected, while SelectAll refuses it.
void clsPoly::DeSelectAll() {
    if (Visible) MoveSelectionToUnselected();
}

// Tests neither Visible nor Locked, which SelectCables relies on. The objects land behind those
// already unselected, so the last unselected object, the one AddPoint and Cancel work on, may be
// another afterwards.
void clsPoly::MoveSelectionToUnselected() {
    grabbing_ = false;
    Guard([&] { MoveAll(selected_, unselected_); });
}

void clsPoly::Q(float w) {
    if (!Visible) return;
    for (std::size_t i = 1; i < selected_.size(); ++i)
        selected_[i].Q = w;
}

// The box is only widened, so the caller's starting values stand when there are no objects. The
// bounds are the stored ones, which is why each vertex change here is followed by UpdateBounds.
void clsPoly::Extents(float& left, float& bottom, float& right, float& top) const {
    for (const Objects* objects : {&unselected_, &selected_}) {
        for (std::size_t i = 1; i < objects->size(); ++i) {
            const PolyRecord& o = (*objects)[i];
            left = std::min(left, o.Xmin);
            bottom = std::min(bottom, o.Ymin);
            right = std::max(right, o.Xmax);
            top = std::max(top, o.Ymax);
        }
    }
}

void clsPoly::Add(const std::string& name, float x, float y) {
    Guard([&] {
        PolyRecord& o = unselected_.emplace_back();
        o.Name = name;
        o.Vertices.push_back({x, y});
        o.ScreenPoints.push_back(ToScreen({x, y}));
        o.UpdateBounds();
    });
}

void clsPoly::AddPoint(float x, float y, bool draw) {
    if (unselected_.size() < 2) return;
    Guard([&] {
        PolyRecord& o = unselected_.back();
        // Erased with its old points first: once the vertex is added, a polygon's former closing
        // edge is no longer part of the shape and would stay on the screen.
        if (draw && surface_) EraseObject(o);
        o.Vertices.push_back({x, y});
        o.ScreenPoints.push_back(ToScreen({x, y}));
        o.UpdateBounds();
        if (draw && surface_) DrawObject(o, penColour_);
    });
}

void clsPoly::Cancel() {
    if (unselected_.size() < 2) return;
    Guard([&] {
        // Erasing needs the object's screen points, so it comes before the removal.
        if (surface_) EraseObject(unselected_.back());
        unselected_.pop_back();
    });
}

void clsPoly::Transform(bool inc, float x0, float y0, float c, float s, float s1, float s2) {
    if (!Visible || Locked) return;
    Guard([&] {
        // The copies are taken before the loop below moves the selected objects, so they keep the
        // original place.
        if (inc) unselected_.insert(unselected_.end(), selected_.begin() + 1, selected_.end());
        for (std::size_t i = 1; i < selected_.size(); ++i) {
            PolyRecord& o = selected_[i];
            // Both coordinates are worked out from the old v before it is overwritten. With c = 0,
            // s = 1, s1 = -1, s2 = 1 the vertex (1, 0) goes to (x0, y0 + 1), a quarter turn; c =
            // 1, s = 0, s2 = -1 mirrors y.
            for (Vertex& v : o.Vertices)
                v = {x0 + c * v.x + s1 * s * v.y, y0 + s * v.x + s2 * c * v.y};
            o.UpdateBounds();
            UpdateScreenPoints(o);
        }
    });
}

// ---- Screen points and drawing ----

ScreenPoint clsPoly::ToScreen(Vertex v) const {
    // left_ and top_ are in pixels, and y is turned over because screen rows count downwards. With
    // zoom 10, left_ 50 and top_ 400, vertex (12, 8) gives (70, 320).
    const float x = v.x * zoomFactor_ - left_;
    const float y = top_ - v.y * zoomFactor_;
    return {Pixel(x), Pixel(y)};
}

void clsPoly::UpdateScreenPoints(PolyRecord& object) const {
    object.ScreenPoints.resize(object.Vertices.size());
    for (std::size_t i = 0; i < object.Vertices.size(); ++i)
        object.ScreenPoints[i] = ToScreen(object.Vertices[i]);
}

void clsPoly::View_Change(float zoomFactor, float left, float top) {
    // The three values are stored before the loop because ToScreen reads them.
    zoomFactor_ = zoomFactor;
    left_ = left;
    top_ = top;
    for (Objects* objects : {&unselected_, &selected_})
        for (std::size_t i = 1; i < objects->size(); ++i)
            UpdateScreenPoints((*objects)[i]);
}

// A locked collection is drawn paler, mixed with the background. That reads surface_, so callers
// must have checked that one is bound.
view::Colour clsPoly::Shown(view::Colour colour) const {
    return Locked ? Functions::BlendColor(colour, surface_->BackColor()) : colour;
}

view::PenStyle clsPoly::PenStyle() const {
    return PenStyleOf(penStyle_);
}

void clsPoly::DrawObject(const PolyRecord& object, view::Colour colour) {
    const view::ViewBrush brush = FillBrush(fillStyle_, Shown(fillColour_));
    const view::ViewPen pen{Shown(colour), 1, PenStyle()};
    if (mOutline)
        surface_->Polyline(object.ScreenPoints, pen);
    else
        surface_->Polygon(object.ScreenPoints, pen, brush);
}

// Uses the pen width and style of DrawObject to cover the same lines; the solid brush also covers
// a hatched fill.
void clsPoly::EraseObject(const PolyRecord& object) {
    const view::Colour back = surface_->BackColor();
    const view::ViewPen pen{back, 1, PenStyle()};
    if (mOutline)
        surface_->Polyline(object.ScreenPoints, pen);
    else
        surface_->Polygon(object.ScreenPoints, pen, {back, view::BrushStyle::Solid});
}

void clsPoly::DrawObjects(const Objects& objects, const view::ViewPen& pen,
                          const view::ViewBrush& brush) {
    for (std::size_t i = 1; i < objects.size(); ++i) {
        if (mOutline)
            surface_->Polyline(objects[i].ScreenPoints, pen);
        else
            surface_->Polygon(objects[i].ScreenPoints, pen, brush);
    }
}

void clsPoly::Draw() {
    if (!Visible || !surface_) return;
    Guard([&] {
        const view::ViewBrush brush = FillBrush(fillStyle_, Shown(fillColour_));
        const view::PenStyle style = PenStyle();
        // Selected objects go first, so unselected ones lie over them where they overlap; labels
        // come last, clear of later fills.
        DrawObjects(selected_, {Shown(SelectedColour), 1, style}, brush);
        DrawObjects(unselected_, {Shown(penColour_), 1, style}, brush);
        if (DrawQ) DrawLabels();
    });
}

void clsPoly::DrawLabels() {
    const view::Colour colour = Shown(penColour_);
    // The middle of a two-vertex object is that of its one edge, so that a
    // label there stands clear of those at its ends. A cable's coefficients
    // hang below its line, clear of the forces at its ends and of a weight
    // or a load written above the same line.
    const auto middle = [](const std::vector<ScreenPoint>& p, ScreenPoint other) {
        // Summing as double keeps the half: 3 and 6 give 4.5 before Pixel.
        if (p.size() != 2) return other;
        return ScreenPoint{Pixel((static_cast<double>(p[0].x) + p[1].x) / 2),
                           Pixel((static_cast<double>(p[0].y) + p[1].y) / 2)};
    };
    for (std::size_t i = 1; i < unselected_.size(); ++i) {
        const PolyRecord& o = unselected_[i];
        const std::vector<ScreenPoint>& p = o.ScreenPoints;
        if (p.empty()) continue;
        // In a cable collection, objects that are not cables get no label, not even their weight.
        if (Cable) {
            if (!o.Cable) continue;
            surface_->Label(p.front(), "P0 = " + Functions::FormatDot(o.P0, Precision), colour);
            surface_->Label(p.back(), "PN = " + Functions::FormatDot(o.PN, Precision), colour);
            // Integer division picks the middle vertex, the earlier of two: index 2 of five, index
            // 1 of four.
            surface_->Label(middle(p, p[(p.size() - 1) / 2]),
                            "Кабел_mu=" + Functions::SingleText(o.Mu) +
                                "_k=" + Functions::SingleText(o.K),
                            colour, LabelPlace::Below);
        } else if (o.Q != 0) {
            surface_->Label(middle(p, p.front()), "q = " + Functions::FormatDot(o.Q, Precision),
                            colour);
        }
    }
}

} // namespace quarnel::drawing
