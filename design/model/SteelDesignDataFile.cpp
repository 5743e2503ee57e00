#include "design/model/SteelDesignDataFile.h"

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "design/model/BuiltInMaterials.h"
#include "design/model/DesignFileLines.h"
#include "design/model/ElementDesignData.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/clsFrame.h"
#include "platform/Utf8Text.h"

namespace quarnel::design {

namespace {

using Functions::FL;
using Functions::FormatFixed;

// The steel design data of one element line.
struct ElementLine {
    int32_t steel = 0;
    float L = 0, leffZ = 0, leffY = 0, leffB = 0;
    float ribBeam = 0, ribCol = 0;
    uint8_t loadPos = 0;
    int32_t loadType = 0;
    std::array<HoleRow, 4> holes{}; // web end 1, web end 2, flange end 1, flange end 2
};

// Everything a file holds, read before any of it goes into the model.
struct SteelFile {
    std::vector<DesignMaterialRecord> grades;
    std::vector<ElementLine> elements; // for the elements 1.. of the model
    // The steel factor of every element and combination, element by element,
    // when the file's count matched the model.
    std::optional<std::vector<float>> factors;
};

// The first column of the holes of end e (0, 1).
long HolesStart(int e) {
    return 60 + 30 * e;
}

std::string GradeLine(const DesignMaterialRecord& g) {
    return Functions::PadRight(g.Name, 10) + Functions::PadRight(g.Fabr, 10) +
           FormatFixed(g.E, 10, 0) + FormatFixed(g.Rc, 5, 0) + FormatFixed(g.Rt, 5, 0) +
           FormatFixed(g.Rcn, 5, 0) + FormatFixed(g.Rtn, 5, 0) + FormatFixed(g.EpsU, 5, 0);
}

std::string HoleText(const HoleRow& holes) {
    return FL(holes.Count, 5) + FormatFixed(holes.Diameter, 5, 1) + FormatFixed(holes.Spacing, 5, 1);
}

std::string ElementText(const ElementRecord& e) {
    std::string line = FL(e.Steel, 5) + FormatFixed(e.L, 10, 3) + FormatFixed(e.LeffZ, 10, 3) +
                       FormatFixed(e.LeffY, 10, 3) + FormatFixed(e.LeffB, 10, 3) +
                       FormatFixed(e.RibBeam, 6, 3) + FormatFixed(e.RibCol, 4, 2) +
                       FL(e.LoadPos, 2) + FL(e.LoadType, 2);
    for (int end = 0; end < 2; ++end)
        line += HoleText(e.Holes[end]) + HoleText(e.Holes[2 + end]);
    return line;
}

HoleRow ReadHoles(const files::DeckReader& file, const std::string& line, long start) {
    return {static_cast<int32_t>(file.WholeField(line, start, 5)), RealField(file, line, start + 5, 5),
            RealField(file, line, start + 10, 5)};
}

DesignMaterialRecord ReadGrade(const files::DeckReader& file, const std::string& line) {
    DesignMaterialRecord g;
    g.Name = platform::Mid(line, 1, 8);
    g.Fabr = platform::Mid(line, 11, 8);
    g.E = RealField(file, line, 21, 10);
    g.Rc = RealField(file, line, 31, 5);
    g.Rt = RealField(file, line, 36, 5);
    g.Rcn = RealField(file, line, 41, 5);
    g.Rtn = RealField(file, line, 46, 5);
    g.EpsU = RealField(file, line, 51, 5);
    return g;
}

ElementLine ReadElementLine(const files::DeckReader& file, const std::string& line) {
    ElementLine e;
    e.steel = static_cast<int32_t>(file.WholeField(line, 1, 5));
    e.L = RealField(file, line, 6, 10);
    e.leffZ = RealField(file, line, 16, 10);
    e.leffY = RealField(file, line, 26, 10);
    e.leffB = RealField(file, line, 36, 10);
    e.ribBeam = RealField(file, line, 46, 6);
    e.ribCol = RealField(file, line, 52, 4);
    e.loadPos = ByteField(file, line, 56, 2);
    e.loadType = static_cast<int32_t>(file.WholeField(line, 58, 2));
    for (int end = 0; end < 2; ++end) {
        e.holes[end] = ReadHoles(file, line, HolesStart(end));
        e.holes[2 + end] = ReadHoles(file, line, HolesStart(end) + 15);
    }
    return e;
}

SteelFile ReadFile(const clsFrame& frame, files::DeckReader& file) {
    SteelFile data;
    file.SkipLine();
    data.grades = ReadTable(file, [&file](const std::string& line) { return ReadGrade(file, line); });
    data.elements = ReadCountedLines(file, frame.ElementCount(), [&file](const std::string& line) {
        return ReadElementLine(file, line);
    });
    data.factors = ReadFactorLines(file, frame, [&file](const std::string& line) {
        return static_cast<float>(file.LineNumberValue(line));
    });
    return data;
}

void Store(ElementRecord& e, const ElementLine& line) {
    e.Steel = line.steel;
    // An element of a regular RC section keeps the lengths of its RC design.
    if (e.SecType != 0)
        std::tie(e.L, e.LeffZ, e.LeffY, e.LeffB) =
            std::tie(line.L, line.leffZ, line.leffY, line.leffB);
    e.RibBeam = line.ribBeam;
    e.RibCol = line.ribCol;
    e.LoadPos = line.loadPos;
    e.LoadType = line.loadType;
    e.Holes = line.holes;
}

// The factor table of the element sized to the model's combinations, its
// factors kept; the steel factor of the combinations the table lacked, from
// `from` on, becomes 1.0.
void FitSteelFactors(ElementRecord& e, int32_t combinations, std::size_t from) {
    e.GAMA.resize(static_cast<std::size_t>(combinations) + 1);
    for (std::size_t j = std::max<std::size_t>(from, 1); j < e.GAMA.size(); ++j)
        e.GAMA[j][0] = 1.0f;
}

// The file's data into the model, the factors by the file or 1.0.
void Apply(clsFrame& frame, SteelFile&& data) {
    frame.SteelTypes = std::move(data.grades);
    for (std::size_t k = 0; k < data.elements.size(); ++k)
        Store(frame.ElementTable[k + 1], data.elements[k]);
    const int32_t combinations = frame.CombinationCount();
    for (int32_t i = 1; i <= frame.ElementCount(); ++i) {
        ElementRecord& e = frame.ElementTable[i];
        if (!data.factors) {
            FitSteelFactors(e, combinations, 1);
            continue;
        }
        e.GAMA.resize(static_cast<std::size_t>(combinations) + 1);
        for (int32_t j = 1; j <= combinations; ++j)
            e.GAMA[j][0] = (*data.factors)[static_cast<std::size_t>((i - 1) * combinations + j - 1)];
    }
}

// Every element's grade, the file's or the model's for an element the file
// has no line for, is a row of the file's grade table; one without a grade
// gets the defaults, whose rows the table must hold.
void RequireGrades(const clsFrame& frame, const SteelFile& data) {
    for (int32_t i = 1; i <= frame.ElementCount(); ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        const int32_t steel = k < data.elements.size() ? data.elements[k].steel
                                                       : frame.ElementTable[i].Steel;
        RequireMaterialRow(i, steel == 0 ? kDefaultSteelGrade : steel, Rows(data.grades));
    }
}

// Every element's steel data completed, the use counts of the table set, the
// design labels on combination 1.
void Complete(clsFrame& frame) {
    for (int32_t i = 1; i <= frame.ElementCount(); ++i) {
        ElementRecord& e = frame.ElementTable[i];
        if (e.Steel == 0)
            SetSteelDefaults(frame, i);
        else
            FitSteelFactors(e, frame.CombinationCount(), e.GAMA.size());
    }
    CountGradeUses(frame);
    frame.VisibleCombo = 1;
}

} // namespace

bool SaveSteel(const clsFrame& frame, const std::string& path) {
    return WriteDesignFile(
        path,
        [&frame](files::DeckWriter& text) {
            RequireFactorTables(frame);
            text.Line("Steel Design Data File");
            text.Line(CountLine(Rows(frame.SteelTypes), "; Steel types"));
            for (int32_t r = 1; r <= Rows(frame.SteelTypes); ++r)
                text.Line(GradeLine(frame.SteelTypes[r]));
            text.Line(CountLine(frame.ElementCount(), "; Elements"));
            for (int32_t i = 1; i <= frame.ElementCount(); ++i)
                text.Line(ElementText(frame.ElementTable[i]));
            text.Line(CountLine(FactorLineCount(frame), "; Strength reduction factors"));
            for (int32_t i = 1; i <= frame.ElementCount(); ++i)
                for (int32_t j = 1; j <= frame.CombinationCount(); ++j)
                    text.Line(FormatFixed(frame.ElementTable[i].GAMA[j][0], 10, 3));
            text.Line("; End of data");
        },
        true);
}

bool ReadSteel(clsFrame& frame) {
    return Guard([&] {
        frame.SteelTypes = BuiltInSteelGrades();
        Complete(frame);
        return true;
    });
}

bool ReadSteel(clsFrame& frame, files::DeckReader& file) {
    return Guard([&] {
        SteelFile data = ReadFile(frame, file);
        RequireGrades(frame, data);
        Apply(frame, std::move(data));
        Complete(frame);
        return true;
    });
}

} // namespace quarnel::design
