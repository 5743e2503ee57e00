#include "drawing/Cad.h"

#include "files/ResultDiagrams.h"
#include "files/ResultGeometry.h"
#include "files/SafeFile.h"
#include "model/Functions.h"
#include "model/Global.h"
#include "model/clsFrame.h"
#include "platform/DxfWriter.h"
#include "platform/ProgramFolder.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

namespace quarnel::drawing {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr int kFirstHandle = 0x1001;
constexpr double kPi = 3.14159265358979;

std::string Real(double value) {
    return Functions::FormatDot(value, "#0.000000");
}

std::string Hex(int handle) {
    char text[16];
    std::snprintf(text, sizeof text, "%X", handle);
    return text;
}

// The template's lines, with CR LF or LF ends.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// The entities, each its keyword, its groups and the "  0" that introduces
// the next, with consecutive handles.
class EntityWriter {
public:
    void DxfLine(double x1, double y1, double x2, double y2, std::string_view layer) {
        Begin("LINE", layer);
        Point(10, x1, y1);
        Point(11, x2, y2);
        dxf_.Line("  0");
    }

    void DxfText(double x, double y, float height, double angle, std::string_view text,
                 bool aligned, std::string_view layer) {
        Begin("TEXT", layer);
        Point(10, x, y);
        dxf_.Group(40, Real(height));
        dxf_.Group(1, text);
        dxf_.Group(50, Real(angle));
        if (aligned) {
            dxf_.Group(72, "     2");
            Point(11, x, y);
            dxf_.Group(73, "     3");
        }
        dxf_.Line("  0");
    }

    // The handle seed: the next free handle.
    int Seed() const { return next_; }
    const std::string& Text() const { return dxf_.Text(); }

private:
    void Begin(std::string_view type, std::string_view layer) {
        dxf_.Line(type);
        dxf_.Group(5, Hex(next_++));
        dxf_.Group(8, layer);
    }

    void Point(int code, double x, double y) {
        dxf_.Group(code, Real(x));
        dxf_.Group(code + 10, Real(y));
        dxf_.Group(code + 20, "0.000000");
    }

    platform::DxfWriter dxf_{kLineEnd};
    int next_ = kFirstHandle;
};

void WriteElement(EntityWriter& out, clsFrame& frame, int32_t element, float textHeight,
                  const ReinforcementScale& scale) {
    const auto ends = files::MovedEnds(frame, element);
    out.DxfLine(ends[0].X, ends[0].Y, ends[1].X, ends[1].Y, "e");
    const int mode = frame.AsLabels;
    if (mode == 0) return;
    const ElementRecord& e = frame.ElementTable[element];
    const std::vector<DrawPoint>& diagram = e.DeformedPoints;
    if (diagram.size() < 5) RaiseError(ErrorNumber::SubscriptOutOfRange);
    for (std::size_t k = 1; k < 4; ++k)
        out.DxfLine(diagram[k].X, diagram[k].Y, diagram[k + 1].X, diagram[k + 1].Y, "d");
    // A step of d along the element and d to its left at the start, back
    // and to its right at the end.
    const double a = Functions::Angle(ends[0].X, ends[0].Y, ends[1].X, ends[1].Y);
    const double d = 0.1 * textHeight;
    const double dx = d * (std::cos(a) - std::sin(a)), dy = d * (std::cos(a) + std::sin(a));
    const double degrees = a * 180 / kPi;
    for (int end = 0; end < 2; ++end) {
        const float value = files::DesignValue(frame, e, mode, end);
        const std::string layer = "s" + std::to_string(ScaleStep(value, scale));
        const double sign = end == 0 ? 1 : -1;
        out.DxfText(ends[end].X + sign * dx, ends[end].Y + sign * dy, textHeight, degrees,
                    Functions::FormatDot(value, "0.00"), end == 1, layer);
    }
}

} // namespace

int ScaleStep(float value, const ReinforcementScale& scale) {
    for (int i = 0; i < ColorScaleSteps; ++i)
        if (value < scale[static_cast<std::size_t>(i)]) return i + 1;
    return 0;
}

std::string CadText(clsFrame& frame, const std::string& cadTemplate, float textHeight,
                    const ReinforcementScale& scale) {
    if (!frame.ShowSelection) {
        // Every element: in the plate view (element labels 6) SelectAll
        // takes the plate areas instead, and the file would hold nothing.
        const std::uint8_t labels = frame.ElementLabels;
        frame.ElementLabels = 0;
        frame.SelectAll();
        frame.ElementLabels = labels;
    }
    EntityWriter entities;
    for (std::size_t k = 1; k < frame.SelElements.size(); ++k) {
        WriteElement(entities, frame, frame.SelElements[k], textHeight, scale);
        Global::KeepAlive();
    }

    const std::vector<std::string_view> lines = Lines(cadTemplate);
    std::string text;
    std::size_t at = 0;
    const auto copyThrough = [&](std::string_view marker, std::size_t after) {
        while (at < lines.size() && lines[at] != marker)
            text.append(lines[at++]).append(kLineEnd);
        if (at + after >= lines.size()) RaiseError(ErrorNumber::InputPastEndOfFile);
        for (std::size_t n = 0; n <= after; ++n)
            text.append(lines[at++]).append(kLineEnd);
    };
    copyThrough("$HANDSEED", 1);
    if (at >= lines.size()) RaiseError(ErrorNumber::InputPastEndOfFile);
    ++at; // the template's seed
    text.append(Hex(entities.Seed())).append(kLineEnd);
    copyThrough("ENTITIES", 1);
    text += entities.Text();
    for (std::string_view line : {"ENDSEC", "  0", "EOF"})
        text.append(line).append(kLineEnd);
    return text;
}

bool Cad(clsFrame& frame, const std::string& fileName, float textHeight,
         const ReinforcementScale& scale) {
    return Guard([&] {
        const std::string cadTemplate =
            files::ReadWhole(platform::ProgramFolder() + "/cad.dxf");
        files::ReplaceWhole(fileName, CadText(frame, cadTemplate, textHeight, scale));
        return true;
    });
}

std::string ProposedDxfName(const std::string& documentPath, int structureType, int asLabels) {
    static constexpr const char* kViewSuffix[] = {"", "_d", "_g", "_n", "_u", "_nu"};
    const std::size_t size = documentPath.size();
    std::string name = documentPath.substr(0, size >= 4 ? size - 4 : 0);
    const auto lastRead = [&](std::size_t count) {
        return static_cast<long>(
            Functions::NumVal(std::string_view(documentPath).substr(size >= count ? size - count : 0)));
    };
    const char last = size > 0 ? documentPath.back() : '\0';
    if (structureType == 2 && last != 'k' && last != 'K') {
        name += "_pl" + std::to_string(lastRead(1));
    } else if (structureType == 3 && lastRead(2) > 0) {
        name += "_vnk" + std::to_string(lastRead(2));
    }
    if (asLabels >= 1 && asLabels <= 5) name += kViewSuffix[asLabels];
    return name + ".dxf";
}

} // namespace quarnel::drawing
