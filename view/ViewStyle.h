// Colours, pens, brushes and text styles of the view's drawing primitives.
//
// Colours are RGB values in one 32-bit integer with red in the lowest byte,
// as the documents store them: Rgb(255, 0, 0) is 255, Rgb(0, 0, 255) is
// 16711680.
#pragma once

#include <cstdint>

namespace quarnel::view {

using Colour = std::int32_t;

constexpr Colour Rgb(int red, int green, int blue) {
    return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}
constexpr int RedOf(Colour c) {
    return c & 0xFF;
}
constexpr int GreenOf(Colour c) {
    return (c >> 8) & 0xFF;
}
constexpr int BlueOf(Colour c) {
    return (c >> 16) & 0xFF;
}

enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot };

// Width in pixels; 0 and 1 both draw one pixel wide.
struct ViewPen {
    Colour colour = 0;
    int width = 1;
    PenStyle style = PenStyle::Solid;
};

enum class BrushStyle { Solid, Hollow, Hatched };

// Hatch patterns, numbered as the documents store them.
enum class Hatch {
    Horizontal = 0,
    Vertical = 1,
    ForwardDiagonal = 2,
    BackwardDiagonal = 3,
    Cross = 4,
    DiagonalCross = 5
};

struct ViewBrush {
    Colour colour = 0;
    BrushStyle style = BrushStyle::Hollow;
    Hatch hatch = Hatch::Horizontal;
};

// The brush of a fill code, as plate types and drawing layers store it: 0
// solid, 2..7 the hatches 0..5 of Hatch, any other code (1 hollow) no fill.
inline ViewBrush FillBrush(std::uint8_t code, Colour colour) {
    if (code == 0) return {colour, BrushStyle::Solid, Hatch::Horizontal};
    if (code >= 2 && code <= 7)
        return {colour, BrushStyle::Hatched, static_cast<Hatch>(code - 2)};
    return {colour, BrushStyle::Hollow, Hatch::Horizontal};
}

enum class TextAlign { Left, Centre, Right };

// A text's reference point is the top of its line at the aligned end, in the
// text's own (rotated) direction. With `opaque` the text's box is first filled
// with `background`.
struct ViewTextStyle {
    Colour colour = 0;
    TextAlign align = TextAlign::Left;
    bool opaque = false;
    Colour background = Rgb(255, 255, 255);
};

struct WorldPoint {
    float x = 0;
    float y = 0;
};

} // namespace quarnel::view
