// How points, circles and texts are drawn, recorded by a surface: the font of
// a text's angle, the brush of each fill code, the colours of selected,
// unselected and locked objects, the weight labels; and the crossing test of
// a window edge with a circle.
#include "RecordingSurface.h"

#include "drawing/clsCircle.h"
#include "model/Functions.h"

#include <gtest/gtest.h>

namespace quarnel {
namespace {

using drawing::clsCircle;

constexpr view::Colour White = view::Rgb(255, 255, 255);
constexpr view::Colour Red = view::Rgb(255, 0, 0);

// A visible collection drawn at 100 pixels per unit, origin at the buffer's
// top left corner 10 units up.
struct Drawn {
    Drawn() {
        objects.SetVisible(true);
        objects.SetColor(White);
        objects.Viewer(&surface);
        objects.View_Change(100, 0, 1000);
    }
    clsCircle objects;
    testing::RecordingSurface surface;
};

TEST(CircleFonts, EachAngleHasTheFontOfItsDirection) {
    // Font i runs at 90 - 6 i degrees; angles above 90 turn by 180.
    const std::pair<float, std::optional<int>> cases[] = {
        {0, 15},   {30, 10}, {90, 0},
        {-90, 30}, {270, 0}, {180, 15},
        {3, 14},   {9, 14},  {-100, std::nullopt},
        {91, 30},
    };
    for (const auto& [angle, font] : cases)
        EXPECT_EQ(clsCircle::TextFont(angle), font) << angle;
}

TEST(CircleDraw, TextsKeepTheLastFontWhenTheirAngleHasNone) {
    Drawn d;
    d.objects.Add("A", 1, 1, 30);
    d.objects.Add("B", 2, 1, -100);
    d.objects.Draw();
    ASSERT_EQ(d.surface.texts.size(), 2u);
    EXPECT_EQ(d.surface.texts[0].font, 10);
    EXPECT_EQ(d.surface.texts[1].font, 10);
    EXPECT_EQ(d.surface.texts[1].at, (drawing::ScreenPoint{200, 900}));
}

TEST(CircleDraw, FillCodesGiveTheirBrushes) {
    const std::pair<std::uint8_t, view::BrushStyle> styles[] = {
        {0, view::BrushStyle::Solid},   {1, view::BrushStyle::Hollow},
        {2, view::BrushStyle::Hatched}, {7, view::BrushStyle::Hatched},
        {8, view::BrushStyle::Hollow},
    };
    for (const auto& [code, style] : styles) {
        Drawn d;
        d.objects.Add("", 1, 1, 0.5f);
        d.objects.SetFillStyle(code);
        d.objects.SetFillColor(view::Rgb(0, 0, 255));
        d.objects.Draw();
        ASSERT_EQ(d.surface.ellipses.size(), 1u);
        const view::ViewBrush& brush = d.surface.ellipses[0].brush;
        EXPECT_EQ(brush.style, style) << int(code);
        EXPECT_EQ(brush.colour, view::Rgb(0, 0, 255));
        if (style == view::BrushStyle::Hatched) {
            EXPECT_EQ(static_cast<int>(brush.hatch), code - 2) << int(code);
        }
    }
}

TEST(CircleDraw, SelectedRedLockedFadedAndWeightLabelsOnTheOthers) {
    Drawn d;
    d.surface.background = view::Rgb(0, 0, 0);
    // A circle, its box from the screen point of (0.5, 0.5) to that of
    // (1.5, 1.5).
    d.objects.Add("", 1, 1, 0.5f);
    d.objects.Add("", 3, 1, 0); // a point
    d.objects.SelectAll();
    d.objects.Q(2.5f);
    d.objects.DeSelectAll();
    d.objects.Add("", 5, 1, 0.5f);
    d.objects.SelectAll(); // all three selected
    d.objects.SetDrawQ(true);
    d.objects.Draw();
    for (const auto& e : d.surface.ellipses)
        EXPECT_EQ(e.pen.colour, Red);
    EXPECT_TRUE(d.surface.labels.empty()); // selected objects get none

    d.objects.DeSelectAll();
    d.surface.ellipses.clear();
    d.objects.Draw();
    ASSERT_EQ(d.surface.labels.size(), 2u); // the third weighs nothing
    EXPECT_EQ(d.surface.labels[0].text, "q = 2.5");
    EXPECT_EQ(d.surface.labels[0].at, (drawing::ScreenPoint{100, 900}));
    EXPECT_EQ(d.surface.labels[1].at, (drawing::ScreenPoint{300, 900}));
    EXPECT_EQ(d.surface.ellipses[0].points,
              (std::vector<drawing::ScreenPoint>{{50, 950}, {150, 850}}));

    // Locked: halfway to the black background, halves to even (127.5 -> 128).
    d.objects.SetLocked(true);
    d.surface.ellipses.clear();
    d.surface.labels.clear();
    d.objects.Draw();
    EXPECT_EQ(d.surface.ellipses[0].pen.colour, view::Rgb(128, 128, 128));
    EXPECT_EQ(d.surface.labels[0].colour, view::Rgb(128, 128, 128));
}

TEST(CircleDraw, APointIsADiscOfOnePointFivePixelsAtEveryZoom) {
    for (const float zoom : {20.0f, 100.0f, 400.0f}) {
        Drawn d;
        d.objects.View_Change(zoom, 0.5f, 1000.5f);
        d.objects.Add("", 2, 1, 0);
        const drawing::CircleRecord& p = d.objects.Unselected()[0];
        // 1.5 pixels on each side of the point, to whole pixels.
        EXPECT_GE(p.Right - p.Left, 3) << zoom;
        EXPECT_LE(p.Right - p.Left, 4) << zoom;
        EXPECT_GE(p.Top - p.Bottom, 3) << zoom; // Top is the pixel of y - 1.5 pixels
        EXPECT_LE(p.Top - p.Bottom, 4) << zoom;
    }
}

TEST(EdgeCrossesCircle, OnlyASegmentThroughTheCircumferenceCrosses) {
    // Radius 1, a line at distance a: it meets the circle at ±√(1 - a²).
    struct Case {
        float a, b, c;
        bool crosses;
    };
    const Case cases[] = {
        {0.5f, -2, 2, true},        // through both meeting points
        {0.5f, 0, 2, true},         // through the one at +0.866
        {0.5f, -0.5f, 0.5f, false}, // wholly inside
        {0.5f, 1, 2, false},        // wholly outside, beyond
        {1, -2, 2, false},          // a tangent
        {-0.5f, -2, -0.5f, true},   // through the one at -0.866
    };
    for (const Case& c : cases)
        EXPECT_EQ(clsCircle::EdgeCrossesCircle(c.a, c.b, c.c, 1), c.crosses)
            << c.a << " " << c.b << " " << c.c;
}

} // namespace
} // namespace quarnel
