// The collection in the view: drawing, picks by point and by window, the
// snaps to points, centres and quadrants, and the grips that move an object
// or change a circle's radius. Hit tests and snaps work in world coordinates
// with the tolerance of six pixels.
#include "drawing/clsCircle.h"

#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "view/ViewTransform.h"

#include <algorithm>
#include <cmath>

namespace quarnel::drawing {

namespace {

using Functions::Sgn;

constexpr double Pi = 3.14159265358979;

double Distance(const CircleRecord& o, float x, float y) {
    return Functions::AbsDist(o.X, o.Y, o.X, o.Y, x, y);
}

// The circle of radius r round (x, y) as a closed polyline.
std::vector<PlaneVector> CircleBand(float x, float y, float r) {
    constexpr int Sides = 72;
    std::vector<PlaneVector> band;
    for (int i = 0; i <= Sides; ++i) {
        const double a = 2 * Pi * i / Sides;
        band.push_back(
            {static_cast<float>(x + r * std::cos(a)), static_cast<float>(y + r * std::sin(a))});
    }
    return band;
}

} // namespace

std::optional<int> clsCircle::TextFont(float angle) {
    double a = angle;
    while (a > 90)
        a -= 180;
    const long i = view::Nearest(15 - a / 6);
    if (i < 0 || i > 30) return std::nullopt;
    return static_cast<int>(i);
}

bool clsCircle::EdgeCrossesCircle(float a, float b, float c, float r) {
    if (std::abs(a) >= r) return false;
    const double h = static_cast<double>(r) * r - static_cast<double>(a) * a;
    const double signedB = Sgn(b) * static_cast<double>(b) * b;
    const double signedC = Sgn(c) * static_cast<double>(c) * c;
    return (signedC > -h && signedB < -h) || (signedC > h && signedB < h);
}

// ---- Drawing ----

view::Colour clsCircle::Shown(view::Colour colour) const {
    return locked_ ? Functions::BlendColor(colour, surface_->BackColor()) : colour;
}

void clsCircle::DrawItem(const CircleRecord& o, const view::ViewPen& pen,
                         const view::ViewBrush& brush, view::Colour textColour) {
    if (o.IsText()) {
        if (const std::optional<int> font = TextFont(o.R)) font_ = *font;
        surface_->Text({o.Left, o.Top}, o.Text, font_, textColour);
    } else {
        surface_->Ellipse({o.Left, o.Top}, {o.Right, o.Bottom}, pen, brush);
    }
}

void clsCircle::DrawItems(const Objects& objects, view::Colour colour) {
    const view::Colour shown = Shown(colour);
    const view::ViewPen pen{shown, 1, PenStyleOf(penStyle_)};
    const view::ViewBrush brush = FillBrush(fillStyle_, Shown(fillColour_));
    for (const CircleRecord& o : objects)
        DrawItem(o, pen, brush, shown);
}

void clsCircle::Draw() {
    if (!visible_ || !surface_) return;
    Guard([&] {
        DrawItems(mSelected, SelectedColour);
        DrawItems(mUnselected, penColour_);
        if (drawQ_) DrawLabels();
    });
}

void clsCircle::DrawLabels() {
    const view::Colour colour = Shown(penColour_);
    for (const CircleRecord& o : mUnselected) {
        if (o.Q == 0) continue;
        const ScreenPoint centre{Pixel((static_cast<double>(o.Left) + o.Right) / 2),
                                 Pixel((static_cast<double>(o.Top) + o.Bottom) / 2)};
        surface_->Label(o.IsText() ? ScreenPoint{o.Left, o.Top} : centre,
                        "q = " + Functions::SingleText(o.Q), colour);
    }
}

void clsCircle::View_Cancel() {
    DeSelectAll();
    Draw();
}

// ---- Picks ----

void clsCircle::View_MouseDownSelect(bool& success, int button, int shift, float x, float y) {
    if (success || !visible_ || locked_) return;
    Guard([&] {
        const PickAction action = PickActionOf(button, shift);
        if (action == PickAction::Select)
            success = PickAt(mUnselected, mSelected, x, y, SelectedColour);
        else if (action == PickAction::Deselect)
            success = PickAt(mSelected, mUnselected, x, y, penColour_);
    });
}

bool clsCircle::PickAt(Objects& from, Objects& to, float x, float y, view::Colour colour) {
    const float t = Tolerance();
    for (std::size_t k = 0; k < from.size(); ++k) {
        const CircleRecord& o = from[k];
        if (std::abs(Distance(o, x, y) - o.Reach()) > t) continue;
        if (surface_) {
            // Erased in the background colour, then drawn in its new one.
            if (!o.IsText()) {
                const view::Colour back = surface_->BackColor();
                DrawItem(o, {back, 1, PenStyleOf(penStyle_)},
                         FillBrush(fillStyle_, Shown(fillColour_)), back);
            }
            DrawItems({o}, colour);
        }
        Selected.Raise();
        to.push_back(std::move(from[k]));
        if (k != from.size() - 1) from[k] = std::move(from.back());
        from.pop_back();
        return true;
    }
    return false;
}

void clsCircle::View_MouseDownWindow(int button, int shift, float x1, float y1, float x2,
                                     float y2) {
    if (!visible_ || locked_) return;
    Guard([&] {
        const PickAction action = PickActionOf(button, shift);
        if (action == PickAction::Select)
            PickWindow(mUnselected, mSelected, x1, y1, x2, y2, SelectedColour);
        else if (action == PickAction::Deselect)
            PickWindow(mSelected, mUnselected, x1, y1, x2, y2, penColour_);
    });
}

void clsCircle::PickWindow(Objects& from, Objects& to, float x1, float y1, float x2, float y2,
                           view::Colour colour) {
    const float xmin = std::min(x1, x2), xmax = std::max(x1, x2);
    const float ymin = std::min(y1, y2), ymax = std::max(y1, y2);
    Objects taken;
    std::size_t k = 0;
    while (k < from.size()) {
        const CircleRecord& o = from[k];
        const float r = o.Reach();
        const bool inside = o.X - r > xmin && o.Y - r > ymin && o.X + r < xmax && o.Y + r < ymax;
        const bool crosses = !o.IsText() && x2 < x1 &&
                             (EdgeCrossesCircle(ymin - o.Y, xmin - o.X, xmax - o.X, o.R) ||
                              EdgeCrossesCircle(ymax - o.Y, xmin - o.X, xmax - o.X, o.R) ||
                              EdgeCrossesCircle(xmin - o.X, ymin - o.Y, ymax - o.Y, o.R) ||
                              EdgeCrossesCircle(xmax - o.X, ymin - o.Y, ymax - o.Y, o.R));
        if (!inside && !crosses) {
            ++k;
            continue;
        }
        Selected.Raise();
        taken.push_back(o);
        to.push_back(std::move(from[k]));
        // The last object takes the slot and is looked at next.
        if (k != from.size() - 1) from[k] = std::move(from.back());
        from.pop_back();
    }
    if (surface_ && !taken.empty()) DrawItems(taken, colour);
}

// ---- Object snap ----

void clsCircle::View_Osnap(float x, float y, const std::array<bool, 9>& mode, float& osDist) {
    if (!visible_ || !input_ || !(mode[7] || mode[8])) return;
    Guard([&] {
        SnapItems(mUnselected, x, y, mode, osDist);
        SnapItems(mSelected, x, y, mode, osDist);
    });
}

void clsCircle::SnapItems(const Objects& objects, float x, float y, const std::array<bool, 9>& mode,
                          float& osDist) {
    for (const CircleRecord& o : objects) {
        const double d = Distance(o, x, y);
        if (mode[7] && d <= osDist) {
            osDist = static_cast<float>(d);
            input_->Snapped(o.X, o.Y, o.R == 0 ? "Точка" : "Център");
            input_->SetIsOverSelected(7);
        }
        if (!o.IsText() && mode[8] && std::abs(d - o.R) <= osDist) {
            if (std::abs(o.X - x) <= osDist) {
                osDist = std::abs(o.X - x);
                input_->Snapped(o.X, o.Y + static_cast<float>(Sgn(y - o.Y)) * o.R, "Квадрант");
            } else if (std::abs(o.Y - y) <= osDist) {
                osDist = std::abs(o.Y - y);
                input_->Snapped(o.X + static_cast<float>(Sgn(x - o.X)) * o.R, o.Y, "Квадрант");
            }
            input_->SetIsOverSelected(7);
            return;
        }
    }
}

// ---- Grips ----

void clsCircle::View_MouseDownReady(bool& cancel, float x, float y) {
    if (!visible_ || locked_) return;
    mGripMode = 0;
    if (!input_ || input_->IsOverSelected() != 7 || mSelected.empty()) return;
    Guard([&] {
        const float t = Tolerance();
        for (std::size_t k = 0; k < mSelected.size() && mGripMode == 0; ++k) {
            const CircleRecord& o = mSelected[k];
            const float dx = std::abs(x - o.X), dy = std::abs(y - o.Y);
            if (dx < t && dy < t) mGripMode = 1;
            if (!o.IsText() && o.R > 0 &&
                ((dx < t && std::abs(dy - o.R) < t) || (dy < t && std::abs(dx - o.R) < t)))
                mGripMode = 2;
            if (mGripMode != 0) mGripIndex = k;
        }
        if (mGripMode == 0) return;
        cancel = true;
        float tx = x, ty = y;
        if (input_->Stretch(tx, ty, "Разтегляне")) ApplyGrip(tx, ty);
        input_->Regenerate();
    });
    mGripIndex = 0;
    mGripMode = 0;
}

void clsCircle::ApplyGrip(float x, float y) {
    BackUp();
    Editing.Raise();
    CircleRecord& o = mSelected[mGripIndex];
    if (mGripMode == 1) {
        o.X = x;
        o.Y = y;
    } else {
        o.R = static_cast<float>(Distance(o, x, y));
    }
    UpdateScreenBox(o);
}

void clsCircle::View_MouseMoveReady(int, float x, float y) {
    if (mGripMode == 0 || !input_) return;
    const CircleRecord& o = mSelected[mGripIndex];
    if (mGripMode == 2)
        input_->Band(CircleBand(o.X, o.Y, static_cast<float>(Distance(o, x, y))));
    else if (!o.IsText() && o.R > 0)
        input_->Band(CircleBand(x, y, o.R));
    else
        input_->Band({{o.X, o.Y}, {x, y}});
}

} // namespace quarnel::drawing
