/*
 * Writes the RC design data as fixed-column text and brings it back into the model in stages.
 * ReadFile gathers the file's data in an RcFile, RequireMaterials checks its material rows, and
 * only then does Apply move the data into the model and Complete fill the gaps, so a failure in
 * the first two stages changes nothing there. Without a file the built-in tables go straight to
 * Complete. The writing functions and their reading partners must agree on the columns.
 */
#include "design/model/RcDesignDataFile.h"

#include <array>
#include <optional>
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

// The model's flags are stored as -1, but the file holds 1, because ByteField, which reads them
// back, takes only 0..255.
constexpr int16_t True = -1;

// The RC design data of one element line.
struct ElementLine {
    int32_t concrete = 0, bars = 0, hoops = 0;
    float A1 = 0, a2 = 0;
    bool symmetry = false;
    float c = 0;
    uint8_t nw = 0;
    bool plate = false;
    float L = 0, leffY = 0, leffZ = 0;
};

// Everything a file holds, read before any of it goes into the model.
struct RcFile {
    std::vector<DesignMaterialRecord> concrete, reinforcement;
    std::vector<ElementLine> elements; // for the elements 1.. of the model
    // gamma b, gamma bt, gamma s, gamma sc of every element and combination,
    // element by element, when the file's count matched the model.
    std::optional<std::vector<std::array<float, 4>>> factors;
};

// A name of 5 and six numbers of 10 make 65 columns; ReadMaterial cuts at the same places, so a
// width changed here shifts the starts after it there.
std::string MaterialLine(const DesignMaterialRecord& m) {
    return Functions::PadRight(m.Name, 5) + FormatFixed(m.E, 10, 3) + FormatFixed(m.Rc, 10, 3) +
           FormatFixed(m.Rt, 10, 3) + FormatFixed(m.Rcn, 10, 3) + FormatFixed(m.Rtn, 10, 3) +
           FormatFixed(m.EpsU, 10, 5);
}

// The flags are tested against 0 and not printed as stored, so -1 becomes 1. The widths add up to
// the 90 columns that ReadElementLine takes apart.
std::string ElementText(const ElementRecord& e) {
    return FL(e.Concrete, 5) + FL(e.Bars, 5) + FL(e.Hoops, 5) + FormatFixed(e.A1, 10, 3) +
           FormatFixed(e.a2, 10, 3) + FL(e.Symmetry != 0 ? 1 : 0, 5) + FormatFixed(e.c, 10, 3) +
           FL(e.nw, 5) + FL(e.Plate != 0 ? 1 : 0, 5) + FormatFixed(e.L, 10, 3) +
           FormatFixed(e.LeffY, 10, 3) + FormatFixed(e.LeffZ, 10, 3);
}

DesignMaterialRecord ReadMaterial(const files::DeckReader& file, const std::string& line) {
    DesignMaterialRecord m;
    m.Name = platform::Mid(line, 1, 5);
    m.E = RealField(file, line, 6, 10);
    m.Rc = RealField(file, line, 16, 10);
    m.Rt = RealField(file, line, 26, 10);
    m.Rcn = RealField(file, line, 36, 10);
    m.Rtn = RealField(file, line, 46, 10);
    m.EpsU = RealField(file, line, 56, 10);
    return m;
}

ElementLine ReadElementLine(const files::DeckReader& file, const std::string& line) {
    ElementLine e;
    e.concrete = static_cast<int32_t>(file.WholeField(line, 1, 5));
    e.bars = static_cast<int32_t>(file.WholeField(line, 6, 5));
    e.hoops = static_cast<int32_t>(file.WholeField(line, 11, 5));
    e.A1 = RealField(file, line, 16, 10);
    e.a2 = RealField(file, line, 26, 10);
    e.symmetry = ByteField(file, line, 36, 5) != 0;
    e.c = RealField(file, line, 41, 10);
    e.nw = ByteField(file, line, 51, 5);
    e.plate = ByteField(file, line, 56, 5) != 0;
    e.L = RealField(file, line, 61, 10);
    e.leffY = RealField(file, line, 71, 10);
    e.leffZ = RealField(file, line, 81, 10);
    return e;
}

RcFile ReadFile(const clsFrame& frame, files::DeckReader& file) {
    RcFile data;
    file.SkipLine();
    const auto material = [&file](const std::string& line) { return ReadMaterial(file, line); };
    data.concrete = ReadTable(file, material);
    data.reinforcement = ReadTable(file, material);
    data.elements = ReadCountedLines(file, frame.ElementCount(), [&file](const std::string& line) {
        return ReadElementLine(file, line);
    });
    // Stays empty when the file's count does not fit the model, which tells Apply to use the
    // defaults.
    data.factors = ReadFactorLines(file, frame, [&file](const std::string& line) {
        const std::vector<double> values = file.NumbersOfLine(line);
        // Fewer or more than four numbers refuse the whole file, since the array below takes
        // exactly places 0 to 3.
        if (values.size() != 4) file.Fail(ErrorNumber::TypeMismatch, "Очакват се четири коефициента");
        return std::array<float, 4>{static_cast<float>(values[0]), static_cast<float>(values[1]),
                                    static_cast<float>(values[2]), static_cast<float>(values[3])};
    });
    return data;
}

void Store(ElementRecord& e, const ElementLine& line) {
    e.Concrete = line.concrete;
    e.Bars = line.bars;
    e.Hoops = line.hoops;
    e.A1 = line.A1;
    e.a2 = line.a2;
    e.Symmetry = line.symmetry ? True : 0;
    e.c = line.c;
    e.nw = line.nw;
    e.Plate = line.plate ? True : 0;
    e.L = line.L;
    e.LeffY = line.leffY;
    e.LeffZ = line.leffZ;
}

// The file's data into the model, the factors by the file or by default.
void Apply(clsFrame& frame, RcFile&& data) {
    frame.ConcreteTypes = std::move(data.concrete);
    frame.SteelTypes = std::move(data.reinforcement);
    for (std::size_t k = 0; k < data.elements.size(); ++k)
        Store(frame.ElementTable[k + 1], data.elements[k]);
    const int32_t combinations = frame.CombinationCount();
    for (int32_t i = 1; i <= frame.ElementCount(); ++i) {
        if (!data.factors) {
            // With false, as opposed to the true in Complete, the factors are replaced and not
            // just completed.
            SetDefaultGama(frame, i, false);
            continue;
        }
        ElementRecord& e = frame.ElementTable[i];
        // One row more than the combinations, because row 0 is not used.
        e.GAMA.resize(static_cast<std::size_t>(combinations) + 1);
        for (int32_t j = 1; j <= combinations; ++j) {
            // With 3 combinations, element 2 and combination 1 give (2 - 1) * 3 + 1 - 1 = 3, the
            // fourth line, right after the three of element 1.
            const auto& read = (*data.factors)[static_cast<std::size_t>((i - 1) * combinations + j - 1)];
            // The four factors go to places 1 to 4, the ones SaveDesign writes.
            std::copy(read.begin(), read.end(), e.GAMA[static_cast<std::size_t>(j)].begin() + 1);
        }
    }
}

// Every element's concrete, bars and stirrups, the file's or the model's for
// an element the file has no line for, are rows of the file's tables; one
// without a concrete gets the defaults, whose rows the tables must hold.
void RequireMaterials(const clsFrame& frame, const RcFile& data) {
    const int32_t concretes = Rows(data.concrete), steels = Rows(data.reinforcement);
    for (int32_t i = 1; i <= frame.ElementCount(); ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        const ElementRecord& e = frame.ElementTable[i];
        const bool read = k < data.elements.size();
        // An element past the file's lines keeps its own row numbers, yet these must fit the
        // file's tables, which are about to replace the model's.
        const int32_t concrete = read ? data.elements[k].concrete : e.Concrete;
        // Concrete 0 means no RC data: the bars and hoops given with it are not checked, because
        // Complete gives such an element the defaults.
        const bool defaults = concrete == 0;
        RequireMaterialRow(i, defaults ? kDefaultConcrete : concrete, concretes);
        RequireMaterialRow(i, defaults ? kDefaultBars : read ? data.elements[k].bars : e.Bars,
                           steels);
        RequireMaterialRow(i, defaults ? kDefaultHoops : read ? data.elements[k].hoops : e.Hoops,
                           steels);
    }
}

// Every element's RC data completed, the use counts of the tables set, the
// design labels on combination 1.
void Complete(clsFrame& frame) {
    for (int32_t i = 1; i <= frame.ElementCount(); ++i) {
        if (frame.ElementTable[i].Concrete != 0)
            SetDefaultGama(frame, i, true);
        else
            SetRcDefaults(frame, i);
    }
    // Counted after the loop, when the defaults have settled which rows the elements use.
    CountGradeUses(frame);
    frame.VisibleCombo = 1;
    // Undoes the edge marks that both ReadDesign functions set through MarkPlateEdgeElements
    // before they call Complete.
    if (frame.StructureType() == 2) frame.RestoreElementIDs();
}

} // namespace

bool SaveDesign(const clsFrame& frame, const std::string& path) {
    return WriteDesignFile(
        path,
        [&frame](files::DeckWriter& text) {
            // Comes before the first line is written, since the factor loop below relies on a GAMA
            // row for each combination.
            RequireFactorTables(frame);
            text.Line("Design Data File");
            text.Line(CountLine(Rows(frame.ConcreteTypes), "; Concrete types"));
            for (int32_t r = 1; r <= Rows(frame.ConcreteTypes); ++r)
                text.Line(MaterialLine(frame.ConcreteTypes[r]));
            text.Line(CountLine(Rows(frame.SteelTypes), "; Reinforcement types"));
            for (int32_t r = 1; r <= Rows(frame.SteelTypes); ++r)
                text.Line(MaterialLine(frame.SteelTypes[r]));
            text.Line(CountLine(frame.ElementCount(), "; Elements"));
            for (int32_t i = 1; i <= frame.ElementCount(); ++i)
                text.Line(ElementText(frame.ElementTable[i]));
            text.Line(CountLine(FactorLineCount(frame), "; Strength reduction factors"));
            for (int32_t i = 1; i <= frame.ElementCount(); ++i)
                for (int32_t j = 1; j <= frame.CombinationCount(); ++j) {
                    const WorkingFactors& g = frame.ElementTable[i].GAMA[j];
                    text.Line(FormatFixed(g[1], 10, 3) + FormatFixed(g[2], 10, 3) +
                              FormatFixed(g[3], 10, 3) + FormatFixed(g[4], 10, 3));
                }
            // ReadFile stops after the factor lines and does not look for this one.
            text.Line("; End of data");
        },
        true);
}

bool ReadDesign(clsFrame& frame) {
    return Guard([&] {
        frame.MarkPlateEdgeElements();
        frame.ConcreteTypes = BuiltInConcreteClasses();
        frame.SteelTypes = BuiltInReinforcementKinds();
        Complete(frame);
        return true;
    });
}

bool ReadDesign(clsFrame& frame, files::DeckReader& file) {
    return Guard([&] {
        RcFile data = ReadFile(frame, file);
        // Must stay ahead of Apply, which moves the tables out of data and overwrites the model.
        RequireMaterials(frame, data);
        frame.MarkPlateEdgeElements();
        Apply(frame, std::move(data));
        Complete(frame);
        return true;
    });
}

} // namespace quarnel::design
