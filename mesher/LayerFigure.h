// What the view side paints of the construction layer, in back-buffer pixels
// (x to the right, y down): one element's outline with its text, or one
// point's grip. The layer decides pens, fills and texts; the painter only
// hands them to the view's primitives.
#pragma once

#include "mesher/LayerRecords.h"
#include "view/ViewStyle.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quarnel::mesher {

struct ElementFigure {
    // A filled polygon (`Filled`) or an open polyline through the points.
    std::vector<PixelPoint> Outline;
    bool Filled = false;
    view::ViewPen Pen{};
    view::ViewBrush Brush{};
    // The label text, drawn with its bottom left corner at every anchor in
    // the view's horizontal font; empty for none.
    std::string Text;
    view::Colour TextColour = 0;
    std::vector<PixelPoint> TextAnchors;
    // The points whose grips are drawn after the element.
    std::vector<std::int32_t> Grips;
};

struct GripFigure {
    std::array<PixelPoint, 4> Corners{};
    view::ViewPen Pen{};
    view::ViewBrush Brush{};
};

} // namespace quarnel::mesher
