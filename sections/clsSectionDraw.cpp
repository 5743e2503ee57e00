// The picture of the current row: outline, holes, dimensions, axes and grid.
//
// Section co-ordinates y to the right and z upward in mm from the shape's
// reference point: the middle of the bounding box ("B", "I", "T", "R", "O",
// "P"), the back of the web at mid-height ("C"), the heel ("L"). A section
// point (y, z) is the pixel ([x0 + s·y], [y0 − s·z]), s in pixels per mm,
// [·] the nearest integer with halves to even. Outline points got by
// mirroring are mirrored from the rounded pixels, so mirrored outlines are
// symmetric to the pixel.
#include <algorithm>
#include <cmath>

#include "sections/Reported.h"
#include "sections/SectionNumbers.h"
#include "sections/SectionPicture.h"
#include "sections/clsSection.h"

using quarnel::drawing::Pixel;
using quarnel::sections::PlainNumberText;
using quarnel::sections::Reported;
using quarnel::sections::ScreenPoint;
using quarnel::sections::SectionPicture;
namespace view = quarnel::view;

namespace {

constexpr view::Colour kGrid = view::Rgb(225, 225, 205);
constexpr view::Colour kOutlinePen = view::Rgb(100, 125, 150);
constexpr view::Colour kOutlineFill = view::Rgb(150, 175, 200);
constexpr view::Colour kBlack = view::Rgb(0, 0, 0);
constexpr view::Colour kRed = view::Rgb(255, 0, 0);
constexpr view::Colour kBlue = view::Rgb(0, 0, 255);

constexpr int kMargin = 30;       // pixels kept free on every side
constexpr double kRounding = 0.293; // of a corner radius, to the point near the arc's middle

// A unit direction in section co-ordinates.
struct Direction {
    double y, z;
};
constexpr Direction kRight{1, 0}, kLeft{-1, 0}, kUp{0, 1}, kDown{0, -1};

class SectionDrawing {
public:
    SectionDrawing(SectionPicture& picture, const SectionRecord& row,
                   const std::vector<HoleRecord>& holes, bool hideDims)
        : p_(picture), r_(row), holes_(holes), hideDims_(hideDims), turned_(row.Rotate),
          frameWidth_(turned_ ? picture.ScaleHeight() : picture.ScaleWidth()),
          frameHeight_(turned_ ? picture.ScaleWidth() : picture.ScaleHeight()) {}

    void Draw() {
        switch (r_.Shape) {
        case 'L': return DrawAngleSection();
        case 'T': return DrawTSection();
        case 'I': return DrawISection();
        case 'C': return DrawChannelSection();
        case 'R': return DrawRectSection();
        case 'O': return DrawRoundSection();
        case 'P': return DrawTubeSection();
        case 'B': return DrawBoxSection();
        default: return;
        }
    }

private:
    enum class Reference { Centre, WebBack, Heel };

    // The scale that fits width × height mm inside the margins; 0 when a size
    // is not positive, and then the picture is left as it is.
    double FitScale(double width, double height) {
        if (!(width > 0) || !(height > 0)) return 0;
        const double sx = (frameWidth_ - 2 * kMargin) / width;
        const double sz = (frameHeight_ - 2 * kMargin) / height;
        p_.Clear();
        return sx > sz ? sz : sx;
    }

    // Scale, reference pixel and grid; false when there is nothing to draw.
    bool Start(double width, double height, Reference reference) {
        s_ = FitScale(width, height);
        if (!(s_ > 0)) return false;
        x0_ = Pixel(frameWidth_ / 2.0);
        y0_ = Pixel(frameHeight_ / 2.0);
        if (reference != Reference::Centre) x0_ = Pixel((frameWidth_ - s_ * r_.B1) / 2);
        if (reference == Reference::Heel) y0_ = frameHeight_ - kMargin;
        DrawSectionGrid();
        SetSectionStyle();
        return true;
    }

    // Lines every g mm through the reference pixel, g one of 5, 10, 20, 25,
    // 50, 100 so that the picture's height holds about 5 to 10 steps.
    void DrawSectionGrid() {
        if (hideDims_) return;
        const int width = p_.ScaleWidth(), height = p_.ScaleHeight();
        const auto steps = [&](double g) { return height / (s_ * g); };
        double g = 10;
        if (steps(10) > 10) g = 20;
        if (steps(g) > 10) g = 2.5 * g;
        if (steps(g) > 10) g = 2 * g;
        if (steps(g) < 5) g = g / 2;
        p_.SetPen({kGrid, 1, view::PenStyle::Solid});
        for (int k = 0;; ++k) {
            const int y = Pixel(y0_ - s_ * k * g);
            p_.Line({0, y}, {width, y});
            if (y < 0) break;
        }
        for (int k = 1;; ++k) {
            const int y = Pixel(y0_ + s_ * k * g);
            p_.Line({0, y}, {width, y});
            if (y > height) break;
        }
        for (int k = 0;; ++k) {
            const int x = Pixel(x0_ - s_ * k * g);
            p_.Line({x, 0}, {x, height});
            if (x < 0) break;
        }
        for (int k = 1;; ++k) {
            const int x = Pixel(x0_ + s_ * k * g);
            p_.Line({x, 0}, {x, height});
            if (x > width) break;
        }
    }

    void SetSectionStyle() {
        p_.SetPen({kOutlinePen, 1, view::PenStyle::Solid});
        p_.SetFill({kOutlineFill, view::BrushStyle::Solid});
    }

    // The quarter turn clockwise as seen, (x, y) → (ScaleHeight − y, x) of
    // the upright frame, which is the picture's width.
    ScreenPoint Turned(ScreenPoint q) const { return {frameHeight_ - q.y, q.x}; }

    // Draws a polygon of pixel points, turned in place when the section is.
    void DrawPolygon(std::vector<ScreenPoint>& points) {
        if (turned_)
            for (ScreenPoint& q : points) q = Turned(q);
        p_.Polygon(points);
    }

    ScreenPoint At(double y, double z) const { return {Pixel(x0_ + s_ * y), Pixel(y0_ - s_ * z)}; }

    // The three points of a corner at (y, z) of radius r, arrived at along a
    // and left along d.
    void Corner(std::vector<ScreenPoint>& points, double y, double z, double r, Direction a,
                Direction d) const {
        points.push_back(At(y - r * a.y, z - r * a.z));
        points.push_back(At(y - kRounding * r * a.y + kRounding * r * d.y,
                            z - kRounding * r * a.z + kRounding * r * d.z));
        points.push_back(At(y + r * d.y, z + r * d.z));
    }

    // Appends the points mirrored about the vertical (or horizontal) line
    // through the reference pixel, in reverse order.
    void AppendMirrored(std::vector<ScreenPoint>& points, bool aboutVertical) const {
        const std::size_t n = points.size();
        for (std::size_t i = n; i-- > 0;) {
            const ScreenPoint q = points[i];
            points.push_back(aboutVertical ? ScreenPoint{2 * x0_ - q.x, q.y}
                                           : ScreenPoint{q.x, 2 * y0_ - q.y});
        }
    }

    // The hole's rectangle; for "P" turned about its centre so that its
    // width lies along the radius through the centre.
    std::vector<ScreenPoint> HolePolygon(const HoleRecord& hole) const {
        const double y = hole.Y, z = hole.Z, w = hole.Width / 2.0, h = hole.Height / 2.0;
        std::vector<ScreenPoint> corners{At(y - w, z - h), At(y + w, z - h), At(y + w, z + h),
                                         At(y - w, z + h)};
        if (r_.Shape == 'P') {
            const double t = r_.B1 / 2 - r_.T1 / 2; // the mid-wall radius the holes lie on
            const double cos = y / t, sin = z / t;
            const ScreenPoint c = At(y, z);
            for (ScreenPoint& q : corners) {
                const double dx = q.x - c.x, dy = q.y - c.y;
                q = {Pixel(c.x + dx * cos - dy * sin), Pixel(c.y - (dy * cos + dx * sin))};
            }
        }
        return corners;
    }

    void DrawHoles() {
        for (std::size_t i = 1; i < holes_.size(); ++i) {
            p_.SetPen({p_.ShadowColour(), 1, view::PenStyle::Solid});
            p_.SetFill({holes_[i].Color, view::BrushStyle::Solid});
            std::vector<ScreenPoint> corners = HolePolygon(holes_[i]);
            DrawPolygon(corners);
        }
    }

    // A dimension of the edge a → b: its line lies 20 pixels to the right of
    // the direction a → b as seen, with arrows inside when the edge is long
    // enough for them and the text, else outside; the text in the middle of
    // the line, or beyond its second end when the line is too short for it.
    void DrawDimension(ScreenPoint a, ScreenPoint b, const std::string& name, double value) {
        p_.SetPen({kBlack, 1, view::PenStyle::Solid});
        p_.SetFill({kBlack, view::BrushStyle::Solid});
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        if (length == 0) return;
        const double ux = (b.x - a.x) / length, uy = (b.y - a.y) / length;
        const double nx = -uy, ny = ux;
        const std::string text = hideDims_ ? PlainNumberText(value) : name + PlainNumberText(value);
        const quarnel::sections::TextSize size = p_.MeasureText(text);
        const int extent = Pixel(std::abs(uy) * size.width + std::abs(ux) * size.height);
        const auto off = [](ScreenPoint q, double dx, double dy) {
            return ScreenPoint{Pixel(q.x + dx), Pixel(q.y + dy)};
        };
        for (ScreenPoint q : {a, b}) {
            std::vector<ScreenPoint> extension{off(q, 15 * nx, 15 * ny), off(q, 25 * nx, 25 * ny)};
            DrawPolygon(extension);
        }
        const double arrow = length >= extent + 20 ? 10 : -10;
        const ScreenPoint t1 = off(a, 20 * nx, 20 * ny), t2 = off(b, 20 * nx, 20 * ny);
        std::vector<ScreenPoint> line{t1,
                                      off(t1, arrow * ux - 2 * uy, arrow * uy - 2 * ux),
                                      off(t1, arrow * ux + 2 * uy, arrow * uy + 2 * ux),
                                      t1,
                                      t2,
                                      off(t2, -arrow * ux - 2 * uy, -arrow * uy - 2 * ux),
                                      off(t2, -arrow * ux + 2 * uy, -arrow * uy + 2 * ux),
                                      t2};
        DrawPolygon(line);
        const ScreenPoint tip1 = line[0], tip2 = line[4];
        double cx = (tip1.x + tip2.x) / 2.0, cy = (tip1.y + tip2.y) / 2.0;
        if (!(length > extent + 10)) {
            const double dx = tip2.x - tip1.x, dy = tip2.y - tip1.y, d = std::hypot(dx, dy);
            cx = tip2.x + 20 * dx / d;
            cy = tip2.y + 20 * dy / d;
        }
        // A text by the picture's edge would be cut off: it is kept inside.
        const int left = std::clamp(Pixel(cx - size.width / 2.0), 0,
                                    std::max(0, p_.ScaleWidth() - size.width));
        const int top = std::clamp(Pixel(cy - size.height / 2.0), 0,
                                   std::max(0, p_.ScaleHeight() - size.height));
        p_.Print({left, top}, text, true);
    }

    void Dimension(double y1, double z1, double y2, double z2, const char* name, double value) {
        DrawDimension(At(y1, z1), At(y2, z2), name, value);
    }

    // The centroidal axes at the centroid pixel: Y to the left, Z downward
    // whatever the turn, and the mark "C".
    void DrawAxes(ScreenPoint c) {
        if (hideDims_) return;
        if (turned_) c = Turned(c);
        p_.SetPen({kRed, 1, view::PenStyle::DashDot});
        p_.Line(c, {c.x - 30, c.y});
        p_.Print({c.x - 30, c.y - p_.MeasureText("Y").height}, "Y", false);
        p_.SetPen({kBlue, 1, view::PenStyle::DashDot});
        p_.Line(c, {c.x, c.y + 30});
        const quarnel::sections::TextSize z = p_.MeasureText("Z");
        p_.Print({c.x + z.width, c.y + 30 - z.height}, "Z", false);
        p_.SetPen({kBlack, 1, view::PenStyle::Solid});
        const quarnel::sections::TextSize mark = p_.MeasureText("C");
        p_.Print({Pixel(c.x + 1.1 * mark.width), Pixel(c.y - 1.1 * mark.height)}, "C", false);
    }

    void DrawOutline(std::vector<ScreenPoint>& points) {
        DrawPolygon(points);
        DrawHoles();
    }

    void DrawBoxSection() {
        const double h = r_.H / 2, b = r_.B1 / 2, hi = h - r_.T1, bi = b - r_.S;
        if (!Start(r_.B1, r_.H, Reference::Centre)) return;
        std::vector<ScreenPoint> q{At(0, -h)};
        Corner(q, b, -h, r_.ro, kRight, kUp);
        Corner(q, b, h, r_.ro, kUp, kLeft);
        Corner(q, -b, h, r_.ro, kLeft, kDown);
        Corner(q, -b, -h, r_.ro, kDown, kRight);
        q.push_back(At(0, -h));
        q.push_back(At(0, -hi));
        Corner(q, -bi, -hi, r_.ri, kLeft, kUp);
        Corner(q, -bi, hi, r_.ri, kUp, kRight);
        Corner(q, bi, hi, r_.ri, kRight, kDown);
        Corner(q, bi, -hi, r_.ri, kDown, kLeft);
        q.push_back(At(0, -hi));
        DrawOutline(q);
        Dimension(-b, -h, b, -h, "b=", r_.B1);
        Dimension(-b, h, -b, -h, "h=", r_.H);
        Dimension(b, -h, b, -h + r_.T1, "t=", r_.T1);
        Dimension(b, h, b - r_.S, h, "s=", r_.S);
        DrawAxes({x0_, y0_});
    }

    void DrawISection() {
        const double h = r_.H / 2, m = std::max(r_.B1, r_.b2) / 2;
        if (!Start(2 * m, r_.H, Reference::Centre)) return;
        std::vector<ScreenPoint> q{At(r_.B1 / 2, -h)};
        Corner(q, r_.B1 / 2, -h + r_.T1, r_.ro, kUp, kLeft);
        Corner(q, r_.S / 2, -h + r_.T1, r_.ri, kLeft, kUp);
        Corner(q, r_.S / 2, h - r_.T2, r_.ri, kUp, kRight);
        Corner(q, r_.b2 / 2, h - r_.T2, r_.ro, kRight, kUp);
        q.push_back(At(r_.b2 / 2, h));
        AppendMirrored(q, true);
        DrawOutline(q);
        Dimension(-r_.B1 / 2, -h, r_.B1 / 2, -h, "b=", r_.B1);
        Dimension(-m, h, -m, -h, "h=", r_.H);
        Dimension(r_.B1 / 2, -h, r_.B1 / 2, -h + r_.T1, "t=", r_.T1);
        const double web = h - r_.T2 - r_.ri;
        Dimension(-r_.S / 2, web, r_.S / 2, web, "s=", r_.S);
        if (r_.B1 != r_.b2 || r_.T1 != r_.T2) {
            Dimension(r_.b2 / 2, h - r_.T2, r_.b2 / 2, h, "t`=", r_.T2);
            Dimension(r_.b2 / 2, h, -r_.b2 / 2, h, "b`=", r_.b2);
        }
        DrawAxes(At(0, -h + r_.Cz));
    }

    void DrawTSection() {
        const double h = r_.H / 2;
        if (!Start(r_.b2, r_.H, Reference::Centre)) return;
        std::vector<ScreenPoint> q{At(r_.b2 / 2, h)};
        Corner(q, r_.b2 / 2, h - r_.T2, r_.ro, kDown, kLeft);
        Corner(q, r_.S / 2, h - r_.T2, r_.ri, kLeft, kDown);
        q.push_back(At(r_.S / 2, -h));
        AppendMirrored(q, true);
        DrawOutline(q);
        Dimension(r_.b2 / 2, h, -r_.b2 / 2, h, "b=", r_.b2);
        Dimension(-r_.b2 / 2, h, -r_.b2 / 2, -h, "h=", r_.H);
        Dimension(r_.b2 / 2, h - r_.T2, r_.b2 / 2, h, "t=", r_.T2);
        Dimension(-r_.S / 2, -h, r_.S / 2, -h, "s=", r_.S);
        DrawAxes(At(0, -h + r_.Cz));
    }

    void DrawChannelSection() {
        const double h = r_.H / 2;
        if (!Start(r_.B1, r_.H, Reference::WebBack)) return;
        std::vector<ScreenPoint> q{At(0, h), At(r_.B1, h)};
        Corner(q, r_.B1, h - r_.T1, r_.ro, kDown, kLeft);
        Corner(q, r_.S, h - r_.T1, r_.ri, kLeft, kDown);
        AppendMirrored(q, false);
        DrawOutline(q);
        Dimension(0, -h, r_.B1, -h, "b=", r_.B1);
        Dimension(0, h, 0, -h, "h=", r_.H);
        Dimension(r_.B1, -h, r_.B1, -h + r_.T1, "t=", r_.T1);
        const double web = h - r_.T1 - r_.ri;
        Dimension(0, web, r_.S, web, "s=", r_.S);
        DrawAxes(At(r_.cy, 0));
    }

    void DrawRectSection() {
        const double h = r_.H / 2, b = r_.B1 / 2;
        if (!Start(r_.B1, r_.H, Reference::Centre)) return;
        std::vector<ScreenPoint> q{At(-b, -h), At(b, -h), At(b, h), At(-b, h)};
        DrawOutline(q);
        Dimension(-b, -h, b, -h, "b=", r_.B1);
        Dimension(-b, h, -b, -h, "h=", r_.H);
        DrawAxes({x0_, y0_});
    }

    void DrawAngleSection() {
        if (!Start(r_.B1, r_.H, Reference::Heel)) return;
        std::vector<ScreenPoint> q{At(0, 0), At(r_.B1, 0)};
        Corner(q, r_.B1, r_.T1, r_.ro, kUp, kLeft);
        Corner(q, r_.S, r_.T1, r_.ri, kLeft, kUp);
        Corner(q, r_.S, r_.H, r_.ro, kUp, kLeft);
        q.push_back(At(0, r_.H));
        DrawOutline(q);
        Dimension(0, 0, r_.B1, 0, "b=", r_.B1);
        Dimension(0, r_.H, 0, 0, "h=", r_.H);
        Dimension(r_.B1, 0, r_.B1, r_.T1, "t=", r_.T1);
        if (r_.T1 != r_.S) Dimension(r_.S, r_.H, 0, r_.H, "s=", r_.S);
        DrawAxes(At(r_.cy, r_.Cz));
    }

    void DrawRoundSection() {
        const double d = r_.B1 / 2;
        if (!Start(r_.B1, r_.B1, Reference::Centre)) return;
        p_.Circle({x0_, y0_}, s_ * d);
        DrawHoles();
        Dimension(-d, -d, d, -d, "d=", r_.B1);
        DrawAxes({x0_, y0_});
    }

    // The wall is one circle drawn with a pen as wide as the wall; a wall
    // thinner than half a pixel still shows, one pixel wide.
    void DrawTubeSection() {
        const double d = r_.B1 / 2;
        if (!Start(r_.B1, r_.B1, Reference::Centre)) return;
        p_.SetFill({kOutlineFill, view::BrushStyle::Hollow});
        p_.SetPen({kOutlinePen, std::max(1, Pixel(s_ * r_.T1)), view::PenStyle::Solid});
        p_.Circle({x0_, y0_}, s_ * (d - r_.T1 / 2));
        SetSectionStyle();
        DrawHoles();
        Dimension(d - r_.T1, 0, d, 0, "t=", r_.T1);
        Dimension(-d, -d, d, -d, "d=", r_.B1);
        DrawAxes({x0_, y0_});
    }

    SectionPicture& p_;
    const SectionRecord& r_;
    const std::vector<HoleRecord>& holes_;
    const bool hideDims_;
    const bool turned_;
    // The frame the section is laid out in before it is turned: the picture,
    // or for a turned section the picture turned back (width and height
    // exchanged), so that the turned drawing fills the picture.
    const int frameWidth_, frameHeight_;
    double s_ = 0;     // pixels per mm
    int x0_ = 0, y0_ = 0; // the reference pixel
};

} // namespace

void clsSection::Draw(quarnel::sections::SectionPicture& picture) const {
    Reported([&] { SectionDrawing(picture, Row(), holes_, HideDims).Draw(); });
}
