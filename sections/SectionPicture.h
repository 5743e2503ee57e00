// What clsSection::Draw paints on: a picture measured in pixels, x to the
// right and y downward, that keeps what is drawn on it. Like a painter's
// canvas it holds a current pen and fill; every figure is drawn with them,
// every text in the pen's colour. The Qt side (sections/windows/SectionImage)
// paints into an image; tests record the calls.
#pragma once

#include <string>
#include <vector>

#include "drawing/DrawingSurface.h"
#include "view/ViewStyle.h"

namespace quarnel::sections {

using drawing::ScreenPoint;

struct TextSize {
    int width = 0;
    int height = 0;
};

class SectionPicture {
public:
    virtual ~SectionPicture() = default;
    // The inner size in pixels.
    virtual int ScaleWidth() const = 0;
    virtual int ScaleHeight() const = 0;
    // Paints the whole picture in its background colour.
    virtual void Clear() = 0;
    // The desktop's colour of button shadows.
    virtual view::Colour ShadowColour() const = 0;
    virtual void SetPen(const view::ViewPen& pen) = 0;
    // A Solid or Hollow brush.
    virtual void SetFill(const view::ViewBrush& fill) = 0;
    // A closed polygon (the first point not repeated), filled by the odd-even
    // rule; two points draw a line.
    virtual void Polygon(const std::vector<ScreenPoint>& points) = 0;
    virtual void Line(ScreenPoint from, ScreenPoint to) = 0;
    // A circle of `radius` pixels, its line centred on the radius.
    virtual void Circle(ScreenPoint centre, double radius) = 0;
    // The box a one-line text takes in the picture's font.
    virtual TextSize MeasureText(const std::string& text) const = 0;
    // A UTF-8 text whose box has its top left corner at the point; with
    // `opaque` the box is first painted in the background colour.
    virtual void Print(ScreenPoint topLeft, const std::string& text, bool opaque) = 0;
};

} // namespace quarnel::sections
