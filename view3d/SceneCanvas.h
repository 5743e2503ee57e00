// Where the 3-D scene draws itself: the back buffer of its view, in pixels
// (x to the right, y downwards). The 3-D window provides it; the tests
// record it. Colours are RGB with red in the lowest byte.
#pragma once

#include "view3d/SceneRecords.h"

#include <cstdint>
#include <span>
#include <string>

namespace quarnel::view3d {

class SceneCanvas {
public:
    virtual ~SceneCanvas() = default;

    // A solid pen of a width in pixels, for lines, polylines and the edges
    // of polygons, until the next one.
    virtual void SetPen(std::int32_t colour, int width) = 0;
    // A solid brush for polygons, until the next one.
    virtual void SetBrush(std::int32_t colour) = 0;
    virtual void Line(ScreenPoint from, ScreenPoint to) = 0;
    // An open polyline; two equal points make a dot of the pen's width.
    virtual void Polyline(std::span<const ScreenPoint> points) = 0;
    // A polygon filled with the brush and edged with the pen.
    virtual void Polygon(std::span<const ScreenPoint> points) = 0;
    // A text whose bottom lies on `at`, starting there, in the view's font.
    virtual void Text(ScreenPoint at, const std::string& text, std::int32_t colour) = 0;
};

} // namespace quarnel::view3d
