// The construction layer's block of the document file: fixed columns, one
// record a line. The header (five columns each: points, elements, sections,
// cases, combinations, the mass combination), the case texts, one line of
// factors per combination (ten columns a case), the points (X, Y), the
// sections (B, H, kind), then every element with its vertex lines (five
// characters each) and its load lines (ten columns each). Elements of files
// up to version 65 have the old layout: type, section, vertex bound, VLS, one
// load, the angle in the last ten columns, and no load lines.

#include "mesher/clsMesher.h"

#include "files/DeckFields.h"
#include "files/DocumentInsert.h"
#include "model/Functions.h"
#include "model/Global.h"
#include "platform/Utf8Text.h"

#include <cmath>
#include <cstdlib>

namespace quarnel::mesher {

namespace {

using files::DeckReader;
using files::DeckWriter;
using files::Fixed;
using Functions::FL;
using platform::Len;

constexpr char kReadError[] = "Грешка при четене!";
constexpr char kInvalidType[] = "Грешка при четене! Невалиден тип елемент от слой конструкция.";
constexpr char kInvalidSectionRow[] =
    "Грешка при четене! Невалиден тип сечение от слой конструкция.";

// The first version whose element lines have the current layout.
constexpr long kCurrentLayout = 66;

std::int32_t UpperBound(const auto& table) {
    return static_cast<std::int32_t>(table.size()) - 1;
}

// The next line, refused below `length` characters.
std::string LineOfAtLeast(DeckReader& deck, std::size_t length) {
    std::string line = deck.NextLine();
    if (Len(line) < length) deck.Fail(ErrorNumber::TypeMismatch, kReadError);
    return line;
}

// A whole field of the line, refused below 0 or above `highest`.
std::int32_t RowField(DeckReader& deck, const std::string& line, long start, long width,
                      long highest) {
    const long value = deck.WholeField(line, start, width);
    if (value < 0 || value > highest) deck.Fail(ErrorNumber::TypeMismatch, kReadError);
    return static_cast<std::int32_t>(value);
}

// Counts and rows stay below 100000: the five columns of their fields.
constexpr long kMostRows = 99999;

} // namespace

void clsMesher::Save(DeckWriter& out) {
    MergeLayerPoints();
    const std::int32_t cases = UpperBound(caseTexts_);
    const std::int32_t combos = comboFactors_.empty() ? 0 : UpperBound(comboFactors_[0]);
    out.Line(FL(PointCount(), 5) + FL(ElementCount(), 5) + FL(SectionCount(), 5) + FL(cases, 5) +
             FL(combos, 5) + FL(MassCombo, 5));
    for (std::int32_t c = 1; c <= cases; ++c)
        out.Line(caseTexts_[c]);
    for (std::int32_t j = 1; j <= combos; ++j) {
        std::string line;
        for (std::int32_t i = 1; i <= cases; ++i) {
            const bool held = i < static_cast<std::int32_t>(comboFactors_.size()) &&
                              j < static_cast<std::int32_t>(comboFactors_[i].size());
            line += Fixed(held ? comboFactors_[i][j] : 0.f, 10, 3);
        }
        out.Line(line);
    }
    for (std::int32_t p = 1; p <= PointCount(); ++p)
        out.Line(Fixed(points_[p].X, 10, 3) + Fixed(points_[p].Y, 10, 3));
    for (std::int32_t s = 1; s <= SectionCount(); ++s) {
        const LayerSection& section = sections_[s];
        out.Line(Fixed(section.B, 10, 3) + Fixed(section.H, 10, 3) +
                 Functions::PadRight(std::to_string(std::abs(section.Kind)), 2));
    }
    for (std::int32_t row = 1; row <= ElementCount(); ++row) {
        const ConstructionLayerElement& element = elements_[row];
        out.Line(FL(element.EType, 5) + FL(UpperBound(element.Vertices), 5) +
                 FL(element.Label, 5) + FL(element.VLS, 5) + FL(element.Section, 5) +
                 Fixed(element.Thickness, 10, 3) + Fixed(element.Angle, 10, 3));
        for (const std::int32_t vertex : element.Vertices)
            out.Line(FL(vertex, 5));
        for (const float load : element.Loads)
            out.Line(Fixed(load, 10, 3));
    }
}

void clsMesher::Read(DeckReader& deck, long version) {
    const bool currentLayout = version >= kCurrentLayout;
    const std::string header = LineOfAtLeast(deck, 15);
    const std::size_t headerLength = Len(header);
    const std::int32_t pointCount = RowField(deck, header, 1, 5, kMostRows);
    const std::int32_t elementCount = RowField(deck, header, 6, 5, kMostRows);
    const std::int32_t sectionCount = RowField(deck, header, 11, 5, kMostRows);

    // A full header brings the case texts and the combination factors.
    std::vector<std::string> texts = caseTexts_;
    std::vector<std::vector<float>> factors = comboFactors_;
    std::int32_t massCombo = MassCombo;
    if (headerLength >= 25) {
        const std::int32_t cases = RowField(deck, header, 16, 5, kMostRows);
        const std::int32_t combos = RowField(deck, header, 21, 5, kMostRows);
        if (headerLength >= 30) massCombo = static_cast<std::int32_t>(deck.WholeField(header, 26, 5));
        texts.assign(1, std::string());
        for (std::int32_t c = 1; c <= cases; ++c)
            texts.push_back(deck.NextLine());
        // Line by line first, so that a count the file does not hold ends
        // the reading before the matrix is made.
        std::vector<std::vector<float>> byCombination;
        for (std::int32_t j = 1; j <= combos; ++j) {
            const std::string line = deck.NextLine();
            std::vector<float>& row = byCombination.emplace_back();
            for (std::int32_t i = 1; i <= cases; ++i)
                row.push_back(static_cast<float>(deck.Field(line, 10L * i - 9, 10)));
        }
        factors.assign(static_cast<std::size_t>(cases) + 1,
                       std::vector<float>(static_cast<std::size_t>(combos) + 1, 0.f));
        for (std::int32_t j = 1; j <= combos; ++j)
            for (std::int32_t i = 1; i <= cases; ++i)
                factors[i][j] = byCombination[j - 1][i - 1];
    }

    std::vector<LayerPoint> points(static_cast<std::size_t>(pointCount) + 1);
    for (std::int32_t p = 1; p <= pointCount; ++p) {
        const std::string line = LineOfAtLeast(deck, 20);
        points[p].X = static_cast<float>(deck.Field(line, 1, 10));
        points[p].Y = static_cast<float>(deck.Field(line, 11, 10));
    }

    std::vector<LayerSection> sections(static_cast<std::size_t>(sectionCount) + 1);
    sections[0].B = sections[0].H = 0.25f;
    for (std::int32_t s = 1; s <= sectionCount; ++s) {
        const std::string line = LineOfAtLeast(deck, 20);
        sections[s].B = static_cast<float>(deck.Field(line, 1, 10));
        sections[s].H = static_cast<float>(deck.Field(line, 11, 10));
        if (Len(line) >= 22) sections[s].Kind = static_cast<std::int32_t>(deck.WholeField(line, 21, 2));
    }

    std::vector<ConstructionLayerElement> elements(static_cast<std::size_t>(elementCount) + 1);
    for (std::int32_t row = 1; row <= elementCount; ++row) {
        ConstructionLayerElement& element = elements[row];
        element.Loads.assign(texts.size(), 0.f);
        const std::string line = LineOfAtLeast(deck, 15);
        const std::size_t length = Len(line);
        element.EType = static_cast<std::int32_t>(deck.WholeField(line, 1, 5));
        std::int32_t bound;
        if (currentLayout) {
            bound = RowField(deck, line, 6, 5, kMostRows);
            element.Label = static_cast<std::int32_t>(deck.WholeField(line, 11, 5));
            element.VLS = static_cast<std::int32_t>(deck.WholeField(line, 16, 5));
            element.Section = static_cast<std::int32_t>(deck.WholeField(line, 21, 5));
            element.Thickness = static_cast<float>(deck.Field(line, 26, 10));
            element.Angle = static_cast<float>(deck.Field(line, 36, 10));
        } else {
            element.Section = static_cast<std::int32_t>(deck.WholeField(line, 6, 5));
            bound = RowField(deck, line, 11, 5, kMostRows);
            if (length >= 20) element.VLS = static_cast<std::int32_t>(deck.WholeField(line, 16, 5));
            if (length >= 30) element.Loads[0] = static_cast<float>(deck.Field(line, 21, 10));
            if (length >= 40)
                element.Angle =
                    static_cast<float>(deck.Field(line, static_cast<long>(length) - 9, 10));
        }
        if (element.EType < 0 || element.EType > Wall) {
            Global::Message(kInvalidType);
            element.EType = 0;
        }
        if (element.Section < 0 || element.Section > sectionCount) {
            Global::Message(kInvalidSectionRow);
            element.Section = 0;
        }
        if (!currentLayout && element.EType == Wall) {
            // An old wall took its thickness from its section row.
            element.Thickness = sections[element.Section].B;
            element.Section = 0;
        }
        ++sections[element.Section].UseCount;
        element.Vertices.resize(static_cast<std::size_t>(bound) + 1);
        element.Outline.resize(element.EType == Plate ? element.Vertices.size() : 5);
        for (std::int32_t& vertex : element.Vertices) {
            const std::string vertexLine = deck.NextLine();
            if (Len(vertexLine) != 5) deck.Fail(ErrorNumber::TypeMismatch, kReadError);
            vertex = RowField(deck, vertexLine, 1, 5, pointCount);
        }
        element.Closed = true;
        if (currentLayout)
            for (float& load : element.Loads)
                load = static_cast<float>(deck.LineNumberValue(deck.NextLine()));
    }

    // Everything was read: the layer takes it.
    points_ = std::move(points);
    sections_ = std::move(sections);
    elements_ = std::move(elements);
    caseTexts_ = std::move(texts);
    comboFactors_ = std::move(factors);
    MassCombo = massCombo;
    LastSnapPoint = 0;
    for (std::int32_t row = 1; row <= ElementCount(); ++row)
        UpdateBounds(row);
    RefreshOutlines();
}

void clsMesher::ReadFromDocument(DeckReader& deck) {
    long version = 0;
    files::DocumentInsert::SkipToMarker(deck, "MESHER", version);
    bool visible = Visible, locked = Locked;
    files::DocumentInsert::ReadLayerFlags(deck, version, visible, locked);
    Read(deck, version);
    Visible = visible;
    Locked = locked;
}

} // namespace quarnel::mesher
