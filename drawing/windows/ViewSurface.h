// Binds a drawing-object collection to a 2-D view: the collection draws
// into the view's back buffer through the view's primitives, answers the
// view's events (Change, Redraw, the object snap, the picks, the grip and
// Cancel) and reaches the view's input services (view::ViewBinding). The
// binding ends with the object; the collection then draws nowhere.
#pragma once

#include "drawing/DrawingSurface.h"
#include "drawing/ViewInput.h"
#include "view/PixelCanvas.h"
#include "view/ViewBinding.h"

#include <vector>

namespace quarnel::view {
class clsView;
}

namespace quarnel::drawing {

class ViewSurface final : public DrawingSurface {
public:
    ViewSurface(view::clsView& view, ViewClient& client);
    ~ViewSurface() override;
    ViewSurface(const ViewSurface&) = delete;
    ViewSurface& operator=(const ViewSurface&) = delete;

    view::Colour BackColor() const override;
    void Polygon(const std::vector<ScreenPoint>& points, const view::ViewPen& pen,
                 const view::ViewBrush& brush) override;
    void Polyline(const std::vector<ScreenPoint>& points, const view::ViewPen& pen) override;
    void Label(ScreenPoint at, const std::string& text, view::Colour colour,
               LabelPlace place = LabelPlace::Above) override;
    void Ellipse(ScreenPoint topLeft, ScreenPoint bottomRight, const view::ViewPen& pen,
                 const view::ViewBrush& brush) override;
    void Text(ScreenPoint at, const std::string& text, int font, view::Colour colour) override;

private:
    view::clsView& view_;
    ViewClient& client_;
    view::PixelCanvas canvas_;
    view::ViewBinding binding_;
};

} // namespace quarnel::drawing
