#include "view/PixelCanvas.h"

#include "model/clsFrame.h"
#include "view/clsView.h"
#include "view/ViewFontSet.h"

#include <array>
#include <cmath>

namespace quarnel::view {

namespace {

constexpr double Pi = 3.14159265358979;

// The points in model co-ordinates, into `world` (whose room is kept from one
// shape to the next).
const std::vector<WorldPoint>& WorldPoints(const PixelCanvas& canvas,
                                           const std::vector<PixelCanvas::Pixel>& points,
                                           std::vector<WorldPoint>& world) {
    world.clear();
    for (const PixelCanvas::Pixel& p : points)
        world.push_back(canvas.World(p));
    return world;
}

// The sine and cosine of a view font's angle from the horizontal, 6 degrees
// a font; the texts of a drawing are written in their thousands.
struct Direction {
    double sin = 0, cos = 1;
};

Direction AngleDirection(int font) {
    const double angle = (ViewFontSet::Horizontal - font) * 6 * Pi / 180;
    return {std::sin(angle), std::cos(angle)};
}

Direction FontDirection(int font) {
    static const std::array<Direction, ViewFontSet::Count> directions = [] {
        std::array<Direction, ViewFontSet::Count> table;
        for (int i = 0; i < ViewFontSet::Count; ++i)
            table[static_cast<std::size_t>(i)] = AngleDirection(i);
        return table;
    }();
    return font >= 0 && font < ViewFontSet::Count ? directions[static_cast<std::size_t>(font)]
                                                  : AngleDirection(font);
}

} // namespace

WorldPoint PixelCanvas::World(Pixel p) const {
    const double zoom = view_.ZoomFactor();
    return {static_cast<float>((p.x + view_.ScrLeft()) / zoom),
            static_cast<float>((view_.ScrTop() - p.y) / zoom)};
}

void PixelCanvas::Line(Pixel a, Pixel b, const ViewPen& pen) {
    const WorldPoint wa = World(a), wb = World(b);
    view_.DrawLine(wa.x, wa.y, wb.x, wb.y, pen);
}

void PixelCanvas::Polyline(const std::vector<Pixel>& points, const ViewPen& pen) {
    view_.DrawPolyline(WorldPoints(*this, points, world_), pen);
}

void PixelCanvas::Polygon(const std::vector<Pixel>& points, const ViewPen& pen,
                          const ViewBrush& brush) {
    view_.DrawPolygon(WorldPoints(*this, points, world_), pen, brush);
}

WorldPoint PixelCanvas::TextTop(Pixel p, int font, Baseline baseline) const {
    // The view places a text by the top of its line; move the point across
    // the text's run so that its centre or bottom line lies on p.
    const double across = baseline == Baseline::Top      ? 0
                          : baseline == Baseline::Centre ? view_.FontSizeZ() / 2.0
                                                         : view_.FontSizeZ();
    const Direction d = FontDirection(font);
    return World({p.x - across * d.sin, p.y - across * d.cos});
}

void PixelCanvas::Text(Pixel p, const std::string& text, int font, TextAlign align,
                       Baseline baseline, Colour colour, const Colour* box) {
    const WorldPoint w = TextTop(p, font, baseline);
    const ViewTextStyle style{colour, align, box != nullptr, box ? *box : 0};
    view_.DrawText(w.x, w.y, text, font, style);
}

void PixelCanvas::Label(Pixel p, const std::string& text, TextAlign align, Baseline baseline,
                        Colour colour) {
    const WorldPoint w = TextTop(p, ViewFontSet::Horizontal, baseline);
    view_.DrawLabel(w.x, w.y, text, {colour, align, false, 0}, baseline != Baseline::Top);
}

std::pair<PixelCanvas::Pixel, PixelCanvas::Pixel>
PixelCanvas::ZoneEnds(const clsFrame& frame, const ElementRecord& e) const {
    const JointRecord& a = frame.JointTable.at(e.End1);
    const JointRecord& b = frame.JointTable.at(e.End2);
    Pixel p1{double(a.ScreenX), double(a.ScreenY)}, p2{double(b.ScreenX), double(b.ScreenY)};
    if (e.Offset >= 1 && e.Offset <= Rows(frame.OffsetTable)) {
        const RigidZoneRecord& z = frame.OffsetTable[e.Offset];
        const double zoom = view_.ZoomFactor();
        p1 = {p1.x + z.DX1 * zoom, p1.y - z.DY1 * zoom};
        p2 = {p2.x + z.DX2 * zoom, p2.y - z.DY2 * zoom};
    }
    return {p1, p2};
}

int PixelCanvas::AngleFont(double degrees) {
    while (degrees > 90)
        degrees -= 180;
    return static_cast<int>(Nearest(15 - degrees / 6));
}

} // namespace quarnel::view
