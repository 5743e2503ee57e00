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
    : view_(view), client_(client), canvas_(view), binding_(view, client) {
    client_.Viewer(this);
    client_.SetInput(&binding_);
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

void ViewSurface::Label(ScreenPoint at, const std::string& text, view::Colour colour,
                        LabelPlace place) {
    canvas_.Label({static_cast<double>(at.x), static_cast<double>(at.y)}, text,
                  view::TextAlign::Left,
                  place == LabelPlace::Above ? view::PixelCanvas::Baseline::Bottom
                                             : view::PixelCanvas::Baseline::Top,
                  colour);
}

} // namespace quarnel::drawing
