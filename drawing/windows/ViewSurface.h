// Binds a drawing-object collection to a 2-D view: the collection draws
// into the view's back buffer through the view's primitives, answers the
// view's events (Change, Redraw, the object snap, the picks, the grip and
// Cancel) and reaches the view's input services. The binding ends with the
// object; the collection then draws nowhere.
#pragma once

#include "drawing/DrawingSurface.h"
#include "drawing/ViewInput.h"
#include "view/PixelCanvas.h"
#include "view/ViewEvent.h"

#include <vector>

namespace quarnel::view {
class clsView;
}

namespace quarnel::drawing {

class ViewSurface final : public DrawingSurface, public ViewInput {
public:
    ViewSurface(view::clsView& view, ViewClient& client);
    ~ViewSurface() override;
    ViewSurface(const ViewSurface&) = delete;
    ViewSurface& operator=(const ViewSurface&) = delete;

    view::Colour BackColor() const override;
    void Polygon(const std::vector<ScreenPoint>& points, const view::ViewPen& pen,
                 const view::ViewBrush& brush) override;
    void Polyline(const std::vector<ScreenPoint>& points, const view::ViewPen& pen) override;
    void Label(ScreenPoint at, const std::string& text, view::Colour colour) override;
    void Ellipse(ScreenPoint topLeft, ScreenPoint bottomRight, const view::ViewPen& pen,
                 const view::ViewBrush& brush) override;
    void Text(ScreenPoint at, const std::string& text, int font, view::Colour colour) override;

    PlaneVector Anchor() const override;
    bool LineMode() const override;
    bool ShiftMode() const override;
    std::uint8_t IsOverSelected() const override;
    void SetIsOverSelected(std::uint8_t code) override;
    void Snapped(float x, float y, const std::string& text) override;
    bool NearTo(float a, float b, bool vertical, float& osDist) override;
    bool Stretch(float& x, float& y, const std::string& prompt) override;
    void Band(const std::vector<PlaneVector>& points) override;
    void Regenerate() override;

private:
    view::clsView& view_;
    ViewClient& client_;
    view::PixelCanvas canvas_;
    std::vector<view::ViewConnection> connections_;
};

} // namespace quarnel::drawing
