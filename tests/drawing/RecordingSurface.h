// A drawing surface for tests: records every call.
#pragma once

#include "drawing/DrawingSurface.h"

#include <string>
#include <vector>

namespace quarnel::testing {

class RecordingSurface : public drawing::DrawingSurface {
public:
    struct Shape {
        bool closed;
        std::vector<drawing::ScreenPoint> points;
        view::ViewPen pen;
        view::ViewBrush brush;
    };
    struct Text {
        drawing::ScreenPoint at;
        std::string text;
        view::Colour colour;
    };
    view::Colour background = view::Rgb(255, 255, 255);
    std::vector<Shape> shapes;
    std::vector<Text> labels;

    view::Colour BackColor() const override { return background; }
    void Polygon(const std::vector<drawing::ScreenPoint>& points, const view::ViewPen& pen,
                 const view::ViewBrush& brush) override {
        shapes.push_back({true, points, pen, brush});
    }
    void Polyline(const std::vector<drawing::ScreenPoint>& points,
                  const view::ViewPen& pen) override {
        shapes.push_back({false, points, pen, {}});
    }
    void Label(drawing::ScreenPoint at, const std::string& text, view::Colour colour) override {
        labels.push_back({at, text, colour});
    }
};

} // namespace quarnel::testing
