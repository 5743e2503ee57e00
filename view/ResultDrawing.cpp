#include "view/ResultDrawing.h"

#include "files/ResultDiagrams.h"
#include "model/clsFrame.h"
#include "model/Functions.h"
#include "view/clsView.h"
#include "view/ViewFontSet.h"

#include <algorithm>
#include <cmath>

namespace quarnel::view {

namespace {

using Pixel = PixelCanvas::Pixel;
using Baseline = PixelCanvas::Baseline;

Pixel PixelOf(const ScreenPoint& p) {
    return {static_cast<double>(p.X), static_cast<double>(p.Y)};
}

// An element whose direction points backwards (left or down).
bool Backwards(float angle) {
    return (angle > 135 && angle <= 315) || angle <= -45;
}

// A value written with a blank on each side.
std::string Padded(const std::string& value) {
    return std::string(" ").append(value).append(" ");
}

// A design error code that does not stop the value from counting.
bool Note(int code) {
    return code <= 0 || code == 7 || code == 9;
}

} // namespace

ResultDrawing::ResultDrawing(clsFrame& frame, clsView& view, PixelCanvas& canvas,
                             const std::string& precision)
    : frame_(frame), view_(view), canvas_(canvas), precision_(precision),
      scale_(frame.ScaleColors) {}

std::string ResultDrawing::Format(double value) const {
    return Functions::FormatDot(value, precision_);
}

// ---- Displacements -------------------------------------------------------------

float ResultDrawing::Displacement(int32_t joint) const {
    const int32_t row = frame_.VisiblePostCase;
    const JointRecord& j = frame_.JointTable.at(joint);
    if (row < 1 || row > Rows(j.Displacements)) return 0;
    const auto& d = j.Displacements[row];
    switch (frame_.ShowDisplacement) {
    case 1:
    case 2:
    case 3:
        return d[frame_.ShowDisplacement - 1] * 1000;
    case 4:
        return std::sqrt(d[0] * d[0] + d[1] * d[1]) * 1000;
    default:
        return 0;
    }
}

void ResultDrawing::PrepareDisplacements(const LongList& joints) {
    if (!frame_.ShowColorScale || Rows(joints) < 1) return;
    float low = 0, high = 0;
    bool first = true;
    for (int32_t k = 1; k <= Rows(joints); ++k) {
        if (joints[k] < 1 || joints[k] > frame_.JointCount()) continue;
        const float v = Displacement(joints[k]);
        low = first ? v : std::min(low, v);
        high = first ? v : std::max(high, v);
        first = false;
    }
    scale_.SetRange(low, high);
}

bool ResultDrawing::DisplacementValue(int32_t joint, Colour colour) {
    const float v = Displacement(joint);
    if (v == 0) return false;
    const JointRecord& j = frame_.JointTable[joint];
    const Colour back = view_.BackColor();
    canvas_.Text({double(j.ScreenX), double(j.ScreenY)}, Padded(Format(v)), ViewFontSet::Horizontal,
                 TextAlign::Centre, Baseline::Centre,
                 frame_.ShowColorScale ? scale_.ColourOf(v) : colour, &back);
    return true;
}

// ---- Deformed lines and diagrams ---------------------------------------------------

void ResultDrawing::DeformedLines(const LongList& elements, const ViewPen& pen) {
    for (int32_t k = 1; k <= Rows(elements); ++k) {
        if (elements[k] < 1 || elements[k] > frame_.ElementCount()) continue;
        const ElementRecord& e = frame_.ElementTable[elements[k]];
        if (Rows(e.DeformedScreen) < 2) continue;
        std::vector<Pixel> line;
        for (int32_t i = 1; i <= Rows(e.DeformedScreen); ++i)
            line.push_back(PixelOf(e.DeformedScreen[i]));
        canvas_.Polyline(line, pen);
    }
}

void ResultDrawing::Diagrams(const LongList& elements) {
    const ViewPen pen{Rgb(255, 0, 0), 1, PenStyle::Solid};
    const bool outline = frame_.DiagramValues || frame_.AsLabels != 0;
    const ViewBrush brush{view_.BackColor() != Rgb(255, 255, 255) ? Rgb(128, 0, 0)
                                                                  : Rgb(255, 155, 150),
                          outline ? BrushStyle::Hollow : BrushStyle::Solid, Hatch::Horizontal};
    const bool grillage = frame_.StructureType() == 2;
    const bool moment = frame_.DisplayMode == 3;
    for (int32_t k = 1; k <= Rows(elements); ++k) {
        const int32_t i = elements[k];
        if (i < 1 || i > frame_.ElementCount()) continue;
        const ElementRecord& e = frame_.ElementTable[i];
        const int32_t last = std::min(Rows(e.DeformedScreen), Rows(e.DeformedPoints));
        if (last < 1) continue;
        std::vector<Pixel> polygon;
        for (int32_t p = 1; p <= last; ++p)
            polygon.push_back(PixelOf(e.DeformedScreen[p]));
        canvas_.Polygon(polygon, pen, brush);
        if (!frame_.DiagramValues) continue;

        // Values run across the element; the builder mirrored the ordinates
        // of a backward element unless its side flag equals the grillage
        // kind, and then the sign of the written value turns instead.
        const float angle = e.AxisAngle;
        const int font = PixelCanvas::AngleFont(angle + 90.0);
        const float divisor = files::PerMetreDivisor(frame_, i);
        const bool negate = Backwards(angle) && frame_.DiagramSideFlag == grillage;
        const int32_t n = last - 1;
        for (int32_t p = 2; p <= n; ++p) {
            if (p != 2 && p != n && !frame_.MidValues) continue;
            if (e.DeformedPoints[p].Value == 0) continue;
            float w = e.DeformedPoints[p].Value / divisor;
            if (negate) w = -w;
            const bool bottom = (p == 2 && angle > 0) || (p == n && angle <= 0);
            bool left = moment != (w < 0);
            if ((angle <= 0 || angle >= 180) && w != 0) left = !left;
            canvas_.Text(PixelOf(e.DeformedScreen[p]), Padded(Format(w)), font,
                         left ? TextAlign::Left : TextAlign::Right,
                         bottom ? Baseline::Bottom : Baseline::Top, frame_.ElementColor);
        }
    }
}

// ---- Design results ----------------------------------------------------------------

void ResultDrawing::DesignLabels(Colour colour) {
    const int mode = frame_.AsLabels;
    if (mode < 1 || mode > 5) return;
    const bool steel = frame_.Job() == 3;
    LongList all{0};
    for (int32_t i = 1; i <= frame_.ElementCount(); ++i)
        all.push_back(i);
    const LongList& elements = frame_.ShowSelection ? frame_.SelElements : all;
    auto valueOf = [&](const ElementRecord& e, int end) {
        return files::DesignValue(frame_, e, mode, end);
    };
    if (frame_.ShowColorScale) {
        if (steel) {
            scale_.SetRange(0.1f, 1.1f);
        } else {
            float high = 0;
            for (int32_t k = 1; k <= Rows(elements); ++k)
                if (elements[k] >= 1 && elements[k] <= frame_.ElementCount())
                    for (int end = 0; end < 2; ++end) {
                        const float v = valueOf(frame_.ElementTable[elements[k]], end);
                        if (v > -1) high = std::max(high, v);
                    }
            scale_.SetRange(0, high);
        }
    }
    for (int32_t k = 1; k <= Rows(elements); ++k) {
        const int32_t i = elements[k];
        if (i < 1 || i > frame_.ElementCount()) continue;
        const ElementRecord& e = frame_.ElementTable[i];
        const int font = PixelCanvas::AngleFont(e.AxisAngle);
        const auto ends = canvas_.ZoneEnds(frame_, e);
        // Along the element's run: the first end's value before its end
        // point's line, the second's after, both inside the element.
        const bool forwards = e.AxisAngle <= 90 || e.AxisAngle >= 270;
        for (int end = 0; end < 2; ++end) {
            const int code = steel ? 0 : e.GoverningError[mode][end];
            std::string text = Functions::FormatFixed(valueOf(e, end), 5, 2);
            if (!steel && !Note(code)) text.append(" (").append(std::to_string(code)).append(") ");
            // A steel end where some check failed is marked and drawn red,
            // whatever the ratio of its passing checks.
            const bool failed = steel && e.SteelFailed[static_cast<std::size_t>(end)];
            if (failed) text.append(" (!) ");
            Colour c = colour;
            if (frame_.ShowColorScale)
                c = Note(code) ? scale_.ColourOf(static_cast<float>(Functions::NumVal(text)))
                               : Rgb(255, 255, 255);
            if (failed) c = Rgb(255, 0, 0);
            const bool bottomLeft = (end == 0) == forwards;
            canvas_.Text(end == 0 ? ends.first : ends.second, text, font,
                         bottomLeft ? TextAlign::Left : TextAlign::Right,
                         bottomLeft ? Baseline::Bottom : Baseline::Top, c);
        }
    }
}

} // namespace quarnel::view
