// A section picture for tests: records every call with the pen and fill it
// was made with. Its font is a fixed 6 × 13 pixels per character.
#pragma once

#include "sections/SectionPicture.h"

#include <string>
#include <vector>

namespace sections_test {

using quarnel::sections::ScreenPoint;

class RecordingPicture : public quarnel::sections::SectionPicture {
public:
    enum class Kind { Clear, Polygon, Line, Circle, Print };
    struct Call {
        Kind kind;
        std::vector<ScreenPoint> points; // the polygon, the line's ends, the circle's centre,
                                         // the text's top left corner
        quarnel::view::ViewPen pen;
        quarnel::view::ViewBrush fill;
        double radius = 0;
        std::string text;
        bool opaque = false;
    };
    static constexpr int kCharWidth = 6, kCharHeight = 13;
    static constexpr quarnel::view::Colour kShadow = quarnel::view::Rgb(160, 160, 160);

    RecordingPicture(int width, int height) : width_(width), height_(height) {}

    std::vector<Call> calls;

    int ScaleWidth() const override { return width_; }
    int ScaleHeight() const override { return height_; }
    void Clear() override { Record(Kind::Clear, {}); }
    quarnel::view::Colour ShadowColour() const override { return kShadow; }
    void SetPen(const quarnel::view::ViewPen& pen) override { pen_ = pen; }
    void SetFill(const quarnel::view::ViewBrush& fill) override { fill_ = fill; }
    void Polygon(const std::vector<ScreenPoint>& points) override {
        Record(Kind::Polygon, points);
    }
    void Line(ScreenPoint from, ScreenPoint to) override {
        Record(Kind::Line, {from, to});
    }
    void Circle(ScreenPoint centre, double radius) override {
        Record(Kind::Circle, {centre}, radius);
    }
    quarnel::sections::TextSize MeasureText(const std::string& text) const override {
        int characters = 0;
        for (unsigned char c : text) characters += (c & 0xC0) != 0x80;
        return {kCharWidth * characters, kCharHeight};
    }
    void Print(ScreenPoint topLeft, const std::string& text, bool opaque) override {
        Record(Kind::Print, {topLeft}, 0, text, opaque);
    }

    // The calls of one kind, in order.
    std::vector<Call> Of(Kind kind) const {
        std::vector<Call> found;
        for (const Call& c : calls)
            if (c.kind == kind) found.push_back(c);
        return found;
    }
    // The printed texts, in order.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const Call& c : Of(Kind::Print)) texts.push_back(c.text);
        return texts;
    }

private:
    void Record(Kind kind, std::vector<ScreenPoint> points, double radius = 0,
                std::string text = {}, bool opaque = false) {
        calls.push_back({kind, std::move(points), pen_, fill_, radius, std::move(text), opaque});
    }

    int width_, height_;
    quarnel::view::ViewPen pen_;
    quarnel::view::ViewBrush fill_;
};

} // namespace sections_test
