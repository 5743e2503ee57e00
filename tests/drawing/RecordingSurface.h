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
    struct Written {
        drawing::ScreenPoint at;
        std::string text;
        view::Colour colour;
        int font = 15; // the horizontal font of labels
        drawing::LabelPlace place = drawing::LabelPlace::Above;
    };
    view::Colour background = view::Rgb(255, 255, 255);
    std::vector<Shape> shapes;   // polygons and polylines
    std::vector<Shape> ellipses; // each its box's two corners
    std::vector<Written> labels;
    std::vector<Written> texts;

    view::Colour BackColor() const override { return background; }
    void Polygon(const std::vector<drawing::ScreenPoint>& points, const view::ViewPen& pen,
                 const view::ViewBrush& brush) override {
        shapes.push_back({true, points, pen, brush});
    }
    void Polyline(const std::vector<drawing::ScreenPoint>& points,
                  const view::ViewPen& pen) override {
        shapes.push_back({false, points, pen, {}});
    }
    void Label(drawing::ScreenPoint at, const std::string& text, view::Colour colour,
               drawing::LabelPlace place = drawing::LabelPlace::Above) override {
        labels.push_back({at, text, colour, 15, place});
    }
    void Ellipse(drawing::ScreenPoint topLeft, drawing::ScreenPoint bottomRight,
                 const view::ViewPen& pen, const view::ViewBrush& brush) override {
        ellipses.push_back({true, {topLeft, bottomRight}, pen, brush});
    }
    void Text(drawing::ScreenPoint at, const std::string& text, int font,
              view::Colour colour) override {
        texts.push_back({at, text, colour, font});
    }
};

} // namespace quarnel::testing
