// A canvas for the drawing tests: it records every call in order and paints
// it into a small raster of its own (polygons by their pixel centres, lines
// and polylines by their pixels, a text as a filled box standing on its
// point), so that a test can ask which colour a pixel ends up with.
#pragma once

#include "view3d/SceneCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace quarnel::view3d {

class SceneRaster : public SceneCanvas {
public:
    static constexpr std::int32_t Background = -1;

    struct Call {
        enum Kind { Pen, Brush, Line, Polyline, Polygon, Text } kind;
        std::int32_t colour = 0; // of the pen, brush or text; of the pen for shapes
        int width = 0;
        std::vector<ScreenPoint> points;
    };

    SceneRaster(int width, int height)
        : width_(width), height_(height), pixels_(std::size_t(width) * height, Background) {}

    std::int32_t At(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }
    const std::vector<Call>& Calls() const { return calls_; }
    std::size_t Count(Call::Kind kind) const {
        return std::count_if(calls_.begin(), calls_.end(),
                             [&](const Call& c) { return c.kind == kind; });
    }
    // The total length in pixels of the lines drawn in a colour.
    double LineLength(std::int32_t colour) const {
        double length = 0;
        for (const Call& c : calls_)
            if (c.kind == Call::Line && c.colour == colour)
                length += std::hypot(c.points[1].x - c.points[0].x, c.points[1].y - c.points[0].y);
        return length;
    }

    void SetPen(std::int32_t colour, int width) override {
        pen_ = colour;
        calls_.push_back({Call::Pen, colour, width, {}});
    }
    void SetBrush(std::int32_t colour) override {
        brush_ = colour;
        calls_.push_back({Call::Brush, colour, 0, {}});
    }
    void Line(ScreenPoint from, ScreenPoint to) override {
        calls_.push_back({Call::Line, pen_, 0, {from, to}});
        Stroke(from, to);
    }
    void Polyline(std::span<const ScreenPoint> points) override {
        calls_.push_back({Call::Polyline, pen_, 0, {points.begin(), points.end()}});
        for (std::size_t k = 0; k + 1 < points.size(); ++k)
            Stroke(points[k], points[k + 1]);
    }
    void Polygon(std::span<const ScreenPoint> points) override {
        calls_.push_back({Call::Polygon, brush_, 0, {points.begin(), points.end()}});
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                if (Inside(points, x + 0.5, y + 0.5)) Set(x, y, brush_);
    }
    void Text(ScreenPoint at, const std::string& text, std::int32_t colour) override {
        calls_.push_back({Call::Text, colour, 0, {at}});
        const int w = 4 * static_cast<int>(text.size());
        for (int y = at.y - 6; y < at.y; ++y)
            for (int x = at.x; x < at.x + w; ++x)
                Set(x, y, colour);
    }

private:
    void Set(int x, int y, std::int32_t colour) {
        if (x >= 0 && y >= 0 && x < width_ && y < height_) pixels_[std::size_t(y) * width_ + x] = colour;
    }
    void Stroke(ScreenPoint a, ScreenPoint b) {
        const int steps = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
        for (int k = 0; k <= steps; ++k) {
            const double t = steps ? double(k) / steps : 0;
            Set(static_cast<int>(std::lround(a.x + t * (b.x - a.x))),
                static_cast<int>(std::lround(a.y + t * (b.y - a.y))), pen_);
        }
    }
    static bool Inside(std::span<const ScreenPoint> polygon, double x, double y) {
        bool inside = false;
        for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
            const ScreenPoint &p = polygon[i], &q = polygon[j];
            if ((p.y > y) != (q.y > y) && x < (q.x - p.x) * (y - p.y) / double(q.y - p.y) + p.x)
                inside = !inside;
        }
        return inside;
    }

    int width_, height_;
    std::vector<std::int32_t> pixels_;
    std::vector<Call> calls_;
    std::int32_t pen_ = 0, brush_ = 0;
};

} // namespace quarnel::view3d
