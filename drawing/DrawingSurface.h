// What a drawing-object collection draws into: the back buffer of the view it
// is bound to, in back-buffer pixels (x to the right, y downwards). The view's
// side (drawing/windows/ViewSurface) implements it with the view's primitives.
#pragma once

#include "view/ViewStyle.h"
#include "view/ViewTransform.h"

#include <algorithm>
#include <limits>

#include <cstdint>
#include <string>
#include <vector>

namespace quarnel::drawing {

// A vertex in back-buffer pixels.
struct ScreenPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

// A back-buffer pixel coordinate by the view's rounding, kept inside the
// 32-bit range of the screen points.
inline std::int32_t Pixel(double value) {
    constexpr long lowest = std::numeric_limits<std::int32_t>::min();
    constexpr long highest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(view::Nearest(value), lowest, highest));
}

// Where a label stands on its point: above it, its bottom left corner at
// the point, or hanging below it, its top left corner there.
enum class LabelPlace { Above, Below };

class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;
    virtual view::Colour BackColor() const = 0;
    // A closed polygon: outline in the pen, interior in the brush, filled by
    // the odd-even rule.
    virtual void Polygon(const std::vector<ScreenPoint>& points, const view::ViewPen& pen,
                         const view::ViewBrush& brush) = 0;
    // An open polyline, no closing edge, no fill.
    virtual void Polyline(const std::vector<ScreenPoint>& points, const view::ViewPen& pen) = 0;
    // A UTF-8 label at the point: clear of the picture's other labels where
    // moving it up or down by whole lines clears it, and readable over what
    // the drawables after this one draw (clsView::DrawLabel).
    virtual void Label(ScreenPoint at, const std::string& text, view::Colour colour,
                       LabelPlace place = LabelPlace::Above) = 0;
    // The circle inscribed in the box of the two corners, outline in the pen,
    // interior in the brush.
    virtual void Ellipse(ScreenPoint topLeft, ScreenPoint bottomRight, const view::ViewPen& pen,
                         const view::ViewBrush& brush) = 0;
    // A UTF-8 text in the view's font `font` (0..30: 90 degrees, then every 6
    // degrees clockwise down to -90), its bottom left corner at the point.
    virtual void Text(ScreenPoint at, const std::string& text, int font, view::Colour colour) = 0;
};

// The pen of a layer's pen style: 0 solid, 1 dash, 2 dot, 3 dash-dot,
// 4 dash-dot-dot.
inline view::PenStyle PenStyleOf(std::int32_t style) {
    switch (style) {
    case 1:
        return view::PenStyle::Dash;
    case 2:
        return view::PenStyle::Dot;
    case 3:
        return view::PenStyle::DashDot;
    case 4:
        return view::PenStyle::DashDotDot;
    default:
        return view::PenStyle::Solid;
    }
}

// The brush of a fill code (view/ViewStyle.h).
using view::FillBrush;

} // namespace quarnel::drawing
