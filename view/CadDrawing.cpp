#include "view/CadDrawing.h"

#include "files/SteelSectionValues.h"
#include "model/CadProcedure.h"
#include "model/clsFrame.h"
#include "model/Functions.h"

#include <cmath>

namespace quarnel::view {

using platform::CadDocument;

namespace {

constexpr const char* Layers[] = {"AXES", "CONC", "STEEL", "HIDDEN"};

// How an element's section is drawn, millimetres: the outline width W, the
// distance D of the axis from the first face, the inner lines at Ib from the
// first face and Ia from the second (0 none).
struct CadOutline {
    const char* layer = "CONC";
    double W = 0, D = 0, Ib = 0, Ia = 0;
    bool hiddenInner = false;
};

bool ShapeIn(char shape, std::string_view shapes) {
    return shape != 0 && shapes.find(shape) != std::string_view::npos;
}

CadOutline RcOutline(const RcSectionRecord& r, bool grillage) {
    const double b = r.B * 1000, h = r.H * 1000, bf1 = r.Bf1 * 1000, bf2 = r.Bf2 * 1000;
    const double hf1 = r.Hf1 * 1000, hf2 = r.Hf2 * 1000;
    CadOutline o;
    if (grillage) {
        o.W = bf2 > b ? bf2 : (bf1 > b ? bf1 : b);
        o.D = o.W / 2;
        o.Ib = o.Ia = (o.W - b) / 2;
    } else {
        // Centroid from the bottom face: the web and the two flange overhangs.
        const double web = b * h, top = (bf2 - b) * hf2, bottom = (bf1 - b) * hf1;
        const double area = web + top + bottom;
        o.W = h;
        o.D = area > 0 ? (web * h / 2 + top * (h - hf2 / 2) + bottom * hf1 / 2) / area : h / 2;
        o.Ib = hf1;
        o.Ia = hf2;
    }
    o.hiddenInner = o.Ib > 0;
    return o;
}

CadOutline SteelOutline(clsFrame& frame, int32_t section, bool grillage) {
    SteelSectionTable& table = frame.SSections();
    table.SetCurrent(section);
    const SectionRecord s = files::SteelSectionValues::Of(table.Row());
    const char k = s.Shape;
    CadOutline o;
    o.layer = "STEEL";
    if (s.Rotate == grillage) {
        o.W = ShapeIn(k, "OP") ? s.B1 : s.H;
        o.D = s.Cz;
        o.Ib = ShapeIn(k, "ORT") ? 0 : s.T1;
        o.Ia = ShapeIn(k, "ORL") ? 0 : (ShapeIn(k, "IT") ? s.T2 : s.T1);
    } else {
        o.W = ShapeIn(k, "IT") ? s.b2 : s.B1;
        o.D = s.cy;
        if (ShapeIn(k, "LC")) {
            o.Ib = s.S;
        } else if (ShapeIn(k, "IT")) {
            o.Ib = o.Ia = (s.b2 - s.S) / 2;
        } else if (ShapeIn(k, "BP")) {
            o.Ib = o.Ia = s.S;
        }
    }
    o.hiddenInner = grillage ? k != 'L' : ShapeIn(k, "BP");
    return o;
}

CadOutline ArbitraryOutline(const ArbitrarySectionRecord& a, bool grillage) {
    CadOutline o;
    o.W = (grillage ? a.B : a.H) * 1000;
    o.D = grillage ? o.W / 2 : a.y * 1000;
    return o;
}

void DrawElementsToCad(clsFrame& frame, CadDocument& doc) {
    const bool grillage = frame.StructureType() == 2;
    for (int32_t i = 1; i <= frame.ElementCount(); ++i) {
        const ElementRecord& e = frame.ElementTable[i];
        double x1, y1, x2, y2;
        frame.ElementEnds(e, x1, y1, x2, y2);
        x1 *= 1000, y1 *= 1000, x2 *= 1000, y2 *= 1000;
        const double theta = Functions::Angle(x1, y1, x2, y2);
        const double nx = -std::sin(theta), ny = std::cos(theta); // normal, left of the axis

        doc.SetActiveLayer("AXES");
        doc.AddLightWeightPolyline({x1, y1, x2, y2});

        const CadOutline o = e.SecType == 1 ? SteelOutline(frame, e.Section, grillage)
                             : e.SecType == 2
                                 ? ArbitraryOutline(frame.SectionTable.at(e.Section), grillage)
                                 : RcOutline(frame.TSectionTable.at(e.Section), grillage);
        doc.SetActiveLayer(o.layer);
        for (const auto& [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}})
            doc.AddLightWeightPolyline(
                {x - o.D * nx, y - o.D * ny, x + (o.W - o.D) * nx, y + (o.W - o.D) * ny});
        const auto side = [&](double t) {
            doc.AddLightWeightPolyline({x1 + t * nx, y1 + t * ny, x2 + t * nx, y2 + t * ny});
        };
        side(-o.D);
        side(o.W - o.D);
        if (o.hiddenInner) doc.SetActiveLayer("HIDDEN");
        if (o.Ib != 0) side(o.Ib - o.D);
        if (o.Ia != 0) side(o.W - o.Ia - o.D);
    }
}

} // namespace

void AcadDraw(clsFrame& frame, const std::string& cadApp) {
    DrawInCad(
        cadApp,
        [&frame](CadDocument& doc) {
            for (const char* layer : Layers)
                doc.AddLayer(layer);
            DrawElementsToCad(frame, doc);
        },
        false);
}

} // namespace quarnel::view
