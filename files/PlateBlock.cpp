#include "files/PlateBlock.h"

#include <algorithm>
#include <cmath>

#include "files/DeckFields.h"
#include "files/LoadCaseBlock.h"
#include "model/clsFrame.h"
#include "model/Functions.h"
#include "model/Global.h"

namespace quarnel::files {

namespace {

using Functions::FL;

void WriteList(DeckWriter& out, const LongList& list, std::size_t first) {
    for (std::size_t k = first; k < list.size(); ++k)
        out.Line(FL(list[k], 5));
    out.Line(FL(0, 5));
}

long CountItem(DeckReader& deck) {
    const long n = deck.NextWhole();
    if (n < 0) deck.Fail(ErrorNumber::TypeMismatch, "Невалиден брой");
    return n;
}

// A plate thickness line: the thickness, the fill code (a byte) and the
// colour, three numbers on the one line. A line with a field missing or two
// fields run together is refused, not read into the lines that follow.
PlateBlockImage::Thickness ThicknessLine(DeckReader& deck) {
    const std::string line = deck.NextLine();
    const std::vector<double> fields = deck.NumbersOfLine(line);
    if (fields.size() != 3)
        deck.Fail(ErrorNumber::TypeMismatch,
                  "Редът на дебелина трябва да съдържа дебелина, щриховка и цвят");
    PlateBlockImage::Thickness th;
    th.H = static_cast<float>(fields[0]);
    const long hatch = std::lround(fields[1]);
    if (hatch < 0 || hatch > 255) deck.Fail(ErrorNumber::Overflow, "Невалидна щриховка");
    th.Hatch = static_cast<int32_t>(hatch);
    if (std::fabs(fields[2]) >= 2147483647.5) deck.Fail(ErrorNumber::Overflow, "Невалиден цвят");
    th.Color = static_cast<int32_t>(std::lround(fields[2]));
    return th;
}

} // namespace

void PlateBlock::Write(DeckWriter& out, const clsFrame& frame) {
    if (frame.StructureType() == 2) {
        const int32_t cases = Rows(frame.CaseNames);
        out.Line(FL(Rows(frame.AreaTable), 5));
        for (int32_t a = 1; a <= Rows(frame.AreaTable); ++a) {
            const PlateAreaRecord& area = frame.AreaTable[a];
            WriteList(out, area.Joints, 0);
            for (int32_t c = 1; c <= cases; ++c)
                out.Line(Fixed(c < static_cast<int32_t>(area.Loads.size()) ? area.Loads[c] : 0.0f,
                               10, 3));
        }
        out.Line(FL(Rows(frame.AreaSectionTable), 5));
        for (const PlateThicknessRecord& t : frame.AreaSectionTable) {
            // The fields are read apart at blanks: each keeps one in front.
            out.Line(FixedKeepingValue(t.H, 10, 3) + ' ' + FL(t.Hatch, 2) + ' ' + FL(t.Color, 9));
            WriteList(out, t.Areas, 1);
        }
        out.Line(FL(Rows(frame.BeamTable), 5));
        for (int32_t b = 1; b <= Rows(frame.BeamTable); ++b) {
            const PlateBeamRecord& beam = frame.BeamTable[b];
            out.Line(FixedKeepingValue(beam.H, 10, 3) + FixedKeepingValue(beam.B, 10, 3) +
                     FL(beam.Up != 0 ? -1 : 0, 3) + FL(beam.Color, 10));
            WriteList(out, beam.Elements, 1);
        }
    }
    for (int32_t v : {frame.Width(), frame.ElementColor, frame.OffsetColor, frame.JointColor,
                      frame.LoadColor, frame.BeamColor, frame.PlateColor(), frame.SupportColor})
        out.Line(PrintLong(v));
}

PlateBlockImage PlateBlock::Parse(DeckReader& deck, const ModelBlockImage& model, bool echo) {
    PlateBlockImage image;
    image.grillage = model.kind == 2;
    if (image.grillage) {
        const long joints = static_cast<long>(model.joints.size());
        const long elements = static_cast<long>(model.elements.size());
        const std::size_t cases = model.caseNames.size();
        if (echo) Global::Message("Данни за площи...");
        const long areas = CountItem(deck);
        for (long a = 0; a < areas; ++a) {
            PlateBlockImage::Area area;
            area.corners = LoadCaseBlock::ReadNumberList(deck, joints, "Несъществуващ възел");
            if (area.corners.size() < 3 || area.corners.size() > 4)
                deck.Fail(ErrorNumber::TypeMismatch, "Площ " + std::to_string(a + 1) + " с " +
                                                         std::to_string(area.corners.size()) +
                                                         " ъгъла (очакват се 3 или 4)");
            for (std::size_t c = 0; c < cases; ++c)
                area.loads.push_back(static_cast<float>(deck.NextNumber()));
            image.areas.push_back(std::move(area));
        }
        const long rows = CountItem(deck);
        std::vector<bool> listed(static_cast<std::size_t>(areas) + 1, false);
        for (long t = 0; t <= rows; ++t) {
            image.thicknesses.push_back(ThicknessLine(deck));
            PlateBlockImage::Thickness& th = image.thicknesses.back();
            th.areas = LoadCaseBlock::ReadNumberList(deck, areas, "Несъществуваща площ");
            for (int32_t a : th.areas) {
                if (listed[static_cast<std::size_t>(a)])
                    deck.Fail(ErrorNumber::TypeMismatch,
                              "Площ " + std::to_string(a) + " е в два списъка с дебелини");
                listed[static_cast<std::size_t>(a)] = true;
            }
        }
        if (echo) Global::Message("Данни за греди...");
        const long beams = CountItem(deck);
        for (long b = 0; b < beams; ++b) {
            PlateBlockImage::Beam beam;
            beam.H = static_cast<float>(deck.NextNumber());
            beam.B = static_cast<float>(deck.NextNumber());
            beam.Up = static_cast<int32_t>(deck.NextWhole());
            beam.Color = static_cast<int32_t>(deck.NextWhole());
            beam.elements = LoadCaseBlock::ReadNumberList(deck, elements, "Несъществуващ елемент");
            std::sort(beam.elements.begin(), beam.elements.end());
            beam.line = deck.LineNumber();
            image.beams.push_back(std::move(beam));
        }
    }
    if (echo) Global::Message("Цветове...");
    for (int32_t& v : image.drawing)
        v = static_cast<int32_t>(deck.NextWhole());
    return image;
}

void PlateBlock::CheckBeams(const ModelBlockImage& model, const PlateBlockImage* plates) {
    const std::size_t beams = plates ? plates->beams.size() : 0;
    std::vector<std::vector<int32_t>> members(beams + 1);
    for (std::size_t j = 0; j < model.elements.size(); ++j) {
        const ElementLine& e = model.elements[j];
        if (e.Beam < -1 || e.Beam > static_cast<int32_t>(beams))
            DeckReader::FailAt(e.line, ErrorNumber::SubscriptOutOfRange,
                               "Несъществуваща греда " + std::to_string(e.Beam) + " на елемент " +
                                   std::to_string(j + 1));
        if (e.Beam > 0)
            members[static_cast<std::size_t>(e.Beam)].push_back(static_cast<int32_t>(j + 1));
    }
    for (std::size_t b = 1; b <= beams; ++b)
        if (members[b] != plates->beams[b - 1].elements)
            DeckReader::FailAt(plates->beams[b - 1].line, ErrorNumber::TypeMismatch,
                               "Елементите на греда " + std::to_string(b) +
                                   " се различават от номерата на гредата в редовете им");
}

void PlateBlock::Apply(const PlateBlockImage& image, clsFrame& frame) {
    if (image.grillage) {
        frame.AreaTable.assign(1, PlateAreaRecord{});
        frame.AreaTable[0].Joints.clear();
        frame.UnselAreas = {0};
        frame.IndexJointElements();
        for (const PlateBlockImage::Area& a : image.areas) {
            PlateAreaRecord area;
            area.Joints.assign(a.corners.begin(), a.corners.end());
            area.Loads.assign(1, 0.0f);
            area.Loads.insert(area.Loads.end(), a.loads.begin(), a.loads.end());
            for (std::size_t k = 0; k < a.corners.size(); ++k) {
                const int32_t e =
                    frame.FindElement(a.corners[k], a.corners[(k + 1) % a.corners.size()]);
                if (e > 0) ++frame.ElementTable[e].Use;
            }
            frame.AreaTable.push_back(std::move(area));
            AppendToArray(frame.UnselAreas, Rows(frame.AreaTable));
        }
        frame.AreaSectionTable.assign(image.thicknesses.size(), PlateThicknessRecord{});
        for (std::size_t t = 0; t < image.thicknesses.size(); ++t) {
            const PlateBlockImage::Thickness& th = image.thicknesses[t];
            const int32_t row = static_cast<int32_t>(t);
            frame.AddAreaSection(row, th.H, static_cast<uint8_t>(th.Hatch), th.Color);
            frame.AreaSectionTable[t].Areas.assign(1, 0);
            for (int32_t a : th.areas)
                frame.AreaTable[a].Section = row;
        }
        // Each thickness row lists its areas in ascending order; an area
        // that no list names has none (row 0).
        for (int32_t a = 1; a <= Rows(frame.AreaTable); ++a)
            AppendToArray(frame.AreaSectionTable.at(frame.AreaTable[a].Section).Areas, a);
        frame.BeamTable.assign(image.beams.size() + 1, PlateBeamRecord{});
        for (std::size_t b = 0; b < image.beams.size(); ++b) {
            const PlateBlockImage::Beam& beam = image.beams[b];
            const int32_t row = static_cast<int32_t>(b + 1);
            frame.AddBeam(row, beam.B, beam.H, static_cast<int16_t>(beam.Up != 0 ? -1 : 0),
                          beam.Color);
            frame.BeamTable[row].Elements.assign(1, 0);
            for (int32_t e : beam.elements) // ascending, as the element lines name them
                AppendToArray(frame.BeamTable[row].Elements, e);
        }
    }
    const std::array<int32_t, 8>& d = image.drawing;
    frame.SetWidth(d[0]);
    frame.ElementColor = d[1];
    frame.OffsetColor = d[2];
    frame.JointColor = d[3];
    frame.LoadColor = d[4];
    frame.BeamColor = d[5];
    frame.SetPlateColor(d[6]);
    frame.SupportColor = d[7];
}

} // namespace quarnel::files
