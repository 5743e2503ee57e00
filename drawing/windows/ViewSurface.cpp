#include "drawing/windows/ViewSurface.h"

#include "drawing/clsPoly.h"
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

ViewSurface::ViewSurface(view::clsView& view, clsPoly& poly)
    : view_(view), poly_(poly), canvas_(view) {
    poly_.Viewer(this);
    change_ = view_.Events().Change.Subscribe(
        [this](float zoom, float left, float top) { poly_.View_Change(zoom, left, top); });
    redraw_ = view_.Events().Redraw.Subscribe([this] { poly_.Draw(); });
}

ViewSurface::~ViewSurface() {
    poly_.Viewer(nullptr);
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

void ViewSurface::Label(ScreenPoint at, const std::string& text, view::Colour colour) {
    canvas_.Text({static_cast<double>(at.x), static_cast<double>(at.y)}, text,
                 view::ViewFontSet::Horizontal, view::TextAlign::Left,
                 view::PixelCanvas::Baseline::Bottom, colour);
}

} // namespace quarnel::drawing
