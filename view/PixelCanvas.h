// Drawing in back-buffer pixels onto a view whose primitives take model
// co-ordinates: the model drawing computes its geometry in whole pixels (the
// joints' cached screen points, pixel symbols scaled by PictureScale) and
// draws it through here.
#pragma once

#include "view/ViewStyle.h"

#include <string>
#include <utility>
#include <vector>

class clsFrame;
struct ElementRecord;

namespace quarnel::view {

class clsView;

class PixelCanvas {
public:
    // A back-buffer pixel position, x to the right, y downwards.
    struct Pixel {
        double x = 0, y = 0;
    };
    // Which line of a text lies on its point, across the text's run.
    enum class Baseline { Top, Centre, Bottom };

    explicit PixelCanvas(clsView& view) : view_(view) {}

    WorldPoint World(Pixel p) const;
    void Line(Pixel a, Pixel b, const ViewPen& pen);
    void Polyline(const std::vector<Pixel>& points, const ViewPen& pen);
    void Polygon(const std::vector<Pixel>& points, const ViewPen& pen, const ViewBrush& brush);
    // A text at p in view font `font` (0..30), aligned along its run and
    // across it; with `box` on a filled box of that colour.
    void Text(Pixel p, const std::string& text, int font, TextAlign align, Baseline baseline,
              Colour colour, const Colour* box = nullptr);
    // A label at p in the horizontal font, aligned as Text aligns it: it
    // keeps clear of the other labels of the picture, moving across its run
    // away from p first, and stays readable over what the drawables after
    // this one draw (clsView::DrawLabel).
    void Label(Pixel p, const std::string& text, TextAlign align, Baseline baseline,
               Colour colour);
    // The ends of an element's flexible part: its joints' screen points moved
    // by the element's rigid zone.
    std::pair<Pixel, Pixel> ZoneEnds(const clsFrame& frame, const ElementRecord& e) const;

    // The view font whose direction is nearest to an angle in degrees.
    static int AngleFont(double degrees);

private:
    // Where the view is to place a text of the font whose line `baseline`
    // lies on p: the top of its line.
    WorldPoint TextTop(Pixel p, int font, Baseline baseline) const;

    clsView& view_;
    std::vector<WorldPoint> world_; // the points of the shape being drawn
};

} // namespace quarnel::view
