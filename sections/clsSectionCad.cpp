// The outline of the current row drawn into a CAD program's model space.
//
// Drawing co-ordinates are millimetres with x to the right and y up. The
// origin is the heel of an "L", the back of the web at mid-height for a "C"
// and the middle of the bounding box for every other shape. Every rounded
// corner is a quarter arc: a bulge of ±tan(90° / 4) on the vertex where the
// arc starts, positive counter-clockwise. The turn flag is not applied.

#include "sections/clsSection.h"

#include "model/ErrorMessageText.h"
#include "platform/CadLink.h"

#include <utility>
#include <vector>

namespace {

constexpr double Bulge = 0.414213562373095; // a quarter arc: tan(90° / 4) to 15 digits

struct Outline {
    std::vector<double> xy;                     // x0, y0, x1, y1, …
    std::vector<std::pair<int, double>> bulges; // in the order they are set
};

void Vertex(Outline& o, double x, double y) {
    o.xy.push_back(x);
    o.xy.push_back(y);
}

// Appends the vertices last … first again, in that order, mirrored by
// negating x (about the vertical axis) or y (about the horizontal one); a
// zero stays +0.
void MirrorBack(Outline& o, int first, int last, bool negateX) {
    for (int v = last; v >= first; --v) {
        const double x = o.xy[2 * v], y = o.xy[2 * v + 1];
        Vertex(o, negateX ? 0.0 - x : x, negateX ? y : 0.0 - y);
    }
}

void Bulges(Outline& o, std::initializer_list<std::pair<int, int>> vertexSign) {
    for (const auto& [vertex, sign] : vertexSign)
        o.bulges.emplace_back(vertex, sign * Bulge);
}

// The closed outline of the shapes drawn as one polyline; empty for a shape
// outside them.
Outline PolylineOutline(char shape, double H, double S, double B1, double T1, double b2, double T2,
                        double ri, double ro) {
    const double h = H / 2;
    Outline o;
    switch (shape) {
    case 'L':
        Vertex(o, 0, 0), Vertex(o, B1, 0), Vertex(o, B1, T1 - ro), Vertex(o, B1 - ro, T1);
        Vertex(o, S + ri, T1), Vertex(o, S, T1 + ri), Vertex(o, S, H - ro), Vertex(o, S - ro, H);
        Vertex(o, 0, H);
        Bulges(o, {{2, +1}, {4, -1}, {6, +1}});
        break;
    case 'T':
        Vertex(o, b2 / 2, h), Vertex(o, b2 / 2, h - T2 + ro), Vertex(o, b2 / 2 - ro, h - T2);
        Vertex(o, S / 2 + ri, h - T2), Vertex(o, S / 2, h - T2 - ri), Vertex(o, S / 2, -h);
        MirrorBack(o, 0, 5, true);
        Bulges(o, {{1, -1}, {3, +1}, {7, +1}, {9, -1}});
        break;
    case 'I':
        Vertex(o, B1 / 2, -h), Vertex(o, B1 / 2, -h + T1 - ro), Vertex(o, B1 / 2 - ro, -h + T1);
        Vertex(o, S / 2 + ri, -h + T1), Vertex(o, S / 2, -h + T1 + ri);
        Vertex(o, S / 2, h - T2 - ri), Vertex(o, S / 2 + ri, h - T2);
        Vertex(o, b2 / 2 - ro, h - T2), Vertex(o, b2 / 2, h - T2 + ro), Vertex(o, b2 / 2, h);
        MirrorBack(o, 0, 9, true);
        Bulges(o, {{1, +1}, {3, -1}, {5, -1}, {7, +1}, {11, +1}, {13, -1}, {15, -1}, {17, +1}});
        break;
    case 'C':
        Vertex(o, 0, -h), Vertex(o, B1, -h), Vertex(o, B1, -h + T1 - ro);
        Vertex(o, B1 - ro, -h + T1), Vertex(o, S + ri, -h + T1), Vertex(o, S, -h + T1 + ri);
        MirrorBack(o, 0, 5, false);
        Bulges(o, {{2, +1}, {4, -1}, {6, -1}, {8, +1}});
        break;
    case 'R':
        Vertex(o, -B1 / 2, -h), Vertex(o, B1 / 2, -h), Vertex(o, B1 / 2, h), Vertex(o, -B1 / 2, h);
        break;
    case 'B': {
        // Clockwise round the outside from the middle of the top wall, down
        // through the wall, counter-clockwise round the inside and up again:
        // one closed line with a slit in the top wall.
        const double bi = B1 / 2 - S, hi = H / 2 - T1;
        Vertex(o, 0, h), Vertex(o, B1 / 2 - ro, h), Vertex(o, B1 / 2, h - ro);
        Vertex(o, B1 / 2, -h + ro), Vertex(o, B1 / 2 - ro, -h);
        MirrorBack(o, 0, 4, true);
        Vertex(o, 0, hi), Vertex(o, -bi + ri, hi), Vertex(o, -bi, hi - ri);
        Vertex(o, -bi, -hi + ri), Vertex(o, -bi + ri, -hi);
        MirrorBack(o, 10, 14, true);
        Bulges(o, {{1, -1}, {3, -1}, {5, -1}, {7, -1}, {11, +1}, {13, +1}, {15, +1}, {17, +1}});
        break;
    }
    default:
        break;
    }
    return o;
}

} // namespace

void clsSection::AcadDrawSection(quarnel::platform::CadDocument& document) const {
    quarnel::Guard([&] {
        const std::string shape = Shape();
        const char k = shape.empty() ? 0 : shape[0];
        if (k == 'P' || k == 'O') {
            document.AddCircle({0, 0, 0}, B1() / 2);
            if (k == 'P') document.AddCircle({0, 0, 0}, B1() / 2 - T1());
            return;
        }
        const Outline o = PolylineOutline(k, H(), S(), B1(), T1(), b2(), T2(), ri(), ro());
        quarnel::platform::CadPolyline& line = document.AddLightWeightPolyline(o.xy);
        for (const auto& [vertex, bulge] : o.bulges)
            line.SetBulge(vertex, bulge);
        line.SetClosed(true);
    });
}
