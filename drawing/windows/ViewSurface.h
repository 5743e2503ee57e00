// Binds a polygon or polyline collection to a 2-D view: the collection draws
// into the view's back buffer through the view's primitives, and answers the
// view's Change (new screen points) and Redraw (draw yourself). The binding
// ends with the object; the collection then draws nowhere.
#pragma once

#include "drawing/DrawingSurface.h"
#include "view/PixelCanvas.h"
#include "view/ViewEvent.h"

namespace quarnel::view {
class clsView;
}

namespace quarnel::drawing {

class clsPoly;

class ViewSurface final : public DrawingSurface {
public:
    ViewSurface(view::clsView& view, clsPoly& poly);
    ~ViewSurface() override;
    ViewSurface(const ViewSurface&) = delete;
    ViewSurface& operator=(const ViewSurface&) = delete;

    view::Colour BackColor() const override;
    void Polygon(const std::vector<ScreenPoint>& points, const view::ViewPen& pen,
                 const view::ViewBrush& brush) override;
    void Polyline(const std::vector<ScreenPoint>& points, const view::ViewPen& pen) override;
    void Label(ScreenPoint at, const std::string& text, view::Colour colour) override;

private:
    view::clsView& view_;
    clsPoly& poly_;
    view::PixelCanvas canvas_;
    view::ViewConnection change_, redraw_;
};

} // namespace quarnel::drawing
