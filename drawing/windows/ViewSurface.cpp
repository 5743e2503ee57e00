#include "drawing/windows/ViewSurface.h"

#include "view/clsView.h"
#include "view/ViewFontSet.h"

namespace quarnel::drawing {

namespace {

std::vector<view::PixelCanvas::Pixel> Pixels(const std::vector<ScreenPoint>& points) {
    std::vector<view::PixelCanvas::Pixel> pixels;
    pixels.reserve(points.size());
    for (const ScreenPoint& p : points)
        pixels.push_back({static_cast<double>(p.x), static_cast<double>(p.y)});
    return pixels;
}

} // namespace

ViewSurface::ViewSurface(view::clsView& view, ViewClient& client)
    : view_(view), client_(client), canvas_(view) {
    client_.Viewer(this);
    client_.SetInput(this);
    view::clsViewEvents& events = view_.Events();
    connections_.push_back(events.Change.Subscribe(
        [this](float zoom, float left, float top) { client_.View_Change(zoom, left, top); }));
    connections_.push_back(events.Redraw.Subscribe([this] { client_.View_Redraw(); }));
    connections_.push_back(events.Cancel.Subscribe([this] { client_.View_Cancel(); }));
    connections_.push_back(
        events.Osnap.Subscribe([this](float x, float y, view::OsnapModes& mode, float& osDist) {
            client_.View_Osnap(x, y, mode, osDist);
        }));
    connections_.push_back(events.MouseDownReady.Subscribe(
        [this](bool& cancel, float x, float y) { client_.View_MouseDownReady(cancel, x, y); }));
    connections_.push_back(events.MouseMoveReady.Subscribe(
        [this](int button, float x, float y) { client_.View_MouseMoveReady(button, x, y); }));
    connections_.push_back(events.MouseDownSelect.Subscribe(
        [this](bool& success, int button, int shift, float x, float y) {
            client_.View_MouseDownSelect(success, button, shift, x, y);
        }));
    connections_.push_back(events.MouseDownWindow.Subscribe(
        [this](int button, int shift, float x1, float y1, float x2, float y2) {
            client_.View_MouseDownWindow(button, shift, x1, y1, x2, y2);
        }));
}

ViewSurface::~ViewSurface() {
    client_.Viewer(nullptr);
    client_.SetInput(nullptr);
}

view::Colour ViewSurface::BackColor() const {
    return view_.BackColor();
}

void ViewSurface::Polygon(const std::vector<ScreenPoint>& points, const view::ViewPen& pen,
                          const view::ViewBrush& brush) {
    canvas_.Polygon(Pixels(points), pen, brush);
}

void ViewSurface::Polyline(const std::vector<ScreenPoint>& points, const view::ViewPen& pen) {
    canvas_.Polyline(Pixels(points), pen);
}

void ViewSurface::Ellipse(ScreenPoint topLeft, ScreenPoint bottomRight, const view::ViewPen& pen,
                          const view::ViewBrush& brush) {
    const view::WorldPoint centre =
        canvas_.World({(static_cast<double>(topLeft.x) + bottomRight.x) / 2,
                       (static_cast<double>(topLeft.y) + bottomRight.y) / 2});
    const double radius = (static_cast<double>(bottomRight.x) - topLeft.x) / 2;
    view_.DrawCircle(centre.x, centre.y, static_cast<float>(radius / view_.ZoomFactor()), pen,
                     brush);
}

void ViewSurface::Text(ScreenPoint at, const std::string& text, int font, view::Colour colour) {
    canvas_.Text({static_cast<double>(at.x), static_cast<double>(at.y)}, text, font,
                 view::TextAlign::Left, view::PixelCanvas::Baseline::Bottom, colour);
}

void ViewSurface::Label(ScreenPoint at, const std::string& text, view::Colour colour) {
    canvas_.Text({static_cast<double>(at.x), static_cast<double>(at.y)}, text,
                 view::ViewFontSet::Horizontal, view::TextAlign::Left,
                 view::PixelCanvas::Baseline::Bottom, colour);
}

PlaneVector ViewSurface::Anchor() const {
    return {view_.OLDX(), view_.OLDY()};
}

bool ViewSurface::LineMode() const {
    return view_.LineMode();
}

bool ViewSurface::ShiftMode() const {
    return view_.ShiftMode();
}

std::uint8_t ViewSurface::IsOverSelected() const {
    return view_.IsOverSelected;
}

void ViewSurface::SetIsOverSelected(std::uint8_t code) {
    view_.IsOverSelected = code;
}

void ViewSurface::Snapped(float x, float y, const std::string& text) {
    view_.Snapped(x, y, text);
}

bool ViewSurface::NearTo(float a, float b, bool vertical, float& osDist) {
    return view_.NearTo(a, b, vertical, osDist);
}

bool ViewSurface::Stretch(float& x, float& y, const std::string& prompt) {
    return view_.GetLine2(x, y, true, prompt, -1);
}

void ViewSurface::Band(const std::vector<PlaneVector>& points) {
    std::vector<view::WorldPoint> band;
    band.reserve(points.size());
    for (const PlaneVector& p : points)
        band.push_back({p.x, p.y});
    view_.SetOverlayPolyline(std::move(band));
}

void ViewSurface::Regenerate() {
    view_.Change();
    view_.Regen();
}

} // namespace quarnel::drawing
