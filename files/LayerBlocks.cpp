#include "files/LayerBlocks.h"

#include "files/DeckFields.h"
#include "model/Functions.h"
#include "platform/Utf8Text.h"


namespace quarnel::files {

namespace {

using Functions::FL;
using platform::Len;

constexpr const char* kMesherError = "Грешка при четене!";

// A line of at least `length` characters, else the construction layer's
// reading error.
std::string MesherLine(DeckReader& deck, std::size_t length) {
    std::string line = deck.NextLine();
    if (Len(line) < length) deck.Fail(ErrorNumber::TypeMismatch, kMesherError);
    return line;
}

long MesherCount(DeckReader& deck, const std::string& line, long start) {
    const long n = deck.WholeField(line, start, 5);
    if (n < 0) deck.Fail(ErrorNumber::TypeMismatch, kMesherError);
    return n;
}

std::string VertexLine(DeckReader& deck) {
    std::string line = deck.NextLine();
    if (Len(line) != 5) deck.Fail(ErrorNumber::TypeMismatch, kMesherError);
    deck.WholeField(line, 1, 5);
    return line;
}

// An old-layout element line (type, section row, vertex bound, VLS, load,
// angle) in the layout of version 66, with its load lines for `cases` cases.
std::vector<std::string> NewLayoutElement(DeckReader& deck, const std::string& line, long cases,
                                          const std::vector<float>& sectionWidths,
                                          std::vector<std::string> vertices) {
    const std::size_t length = Len(line);
    const long type = deck.WholeField(line, 1, 5);
    long section = deck.WholeField(line, 6, 5);
    const long bound = deck.WholeField(line, 11, 5);
    const long vls = length >= 20 ? deck.WholeField(line, 16, 5) : 0;
    const float load = length >= 30 ? static_cast<float>(deck.Field(line, 21, 10)) : 0.0f;
    const float angle =
        length >= 40 ? static_cast<float>(deck.Field(line, static_cast<long>(length) - 9, 10))
                     : 0.0f;
    float thickness = 0;
    if (type == 4) { // a wall took its thickness from its section row
        if (section >= 0 && section < static_cast<long>(sectionWidths.size()))
            thickness = sectionWidths[section];
        section = 0;
    }
    std::vector<std::string> out{FL(type, 5) + FL(bound, 5) + FL(0, 5) + FL(vls, 5) +
                                 FL(section, 5) + Fixed(thickness, 10, 3) + Fixed(angle, 10, 3)};
    out.insert(out.end(), vertices.begin(), vertices.end());
    out.push_back(Fixed(load, 10, 3));
    for (long c = 0; c < cases; ++c)
        out.push_back(Fixed(0.0f, 10, 3));
    return out;
}

} // namespace

void KeptConstructionLayer::Save(DeckWriter& out) {
    for (const std::string& line : lines_)
        out.Line(line);
}

void KeptConstructionLayer::Read(DeckReader& deck, long version) {
    const bool newLayout = version >= 66;
    std::vector<std::string> lines;
    std::string header = MesherLine(deck, 15);
    const std::size_t length = Len(header);
    const long points = MesherCount(deck, header, 1), elements = MesherCount(deck, header, 6),
               sections = MesherCount(deck, header, 11);
    const bool withCases = length >= 25;
    const long cases = withCases ? MesherCount(deck, header, 16) : 0;
    const long combos = withCases ? MesherCount(deck, header, 21) : 0;
    if (!newLayout) { // the full header of the layout written
        const long mass = length >= 30 ? deck.WholeField(header, 26, 5) : 0;
        header = FL(points, 5) + FL(elements, 5) + FL(sections, 5) + FL(cases, 5) + FL(combos, 5) +
                 FL(mass, 5);
    }
    lines.push_back(header);
    for (long i = 0; i < cases + combos; ++i)
        lines.push_back(deck.NextLine());
    for (long p = 0; p < points; ++p) {
        lines.push_back(MesherLine(deck, 20));
        deck.Field(lines.back(), 1, 10);
        deck.Field(lines.back(), 11, 10);
    }
    std::vector<float> widths{0.25f};
    for (long s = 0; s < sections; ++s) {
        lines.push_back(MesherLine(deck, 20));
        widths.push_back(static_cast<float>(deck.Field(lines.back(), 1, 10)));
    }
    for (long e = 0; e < elements; ++e) {
        const std::string line = MesherLine(deck, 15);
        const long bound = deck.WholeField(line, newLayout ? 6 : 11, 5);
        if (bound < 0) deck.Fail(ErrorNumber::TypeMismatch, kMesherError);
        std::vector<std::string> vertices;
        for (long v = 0; v <= bound; ++v)
            vertices.push_back(VertexLine(deck));
        if (!newLayout) {
            for (std::string& l : NewLayoutElement(deck, line, cases, widths, std::move(vertices)))
                lines.push_back(std::move(l));
            continue;
        }
        lines.push_back(line);
        lines.insert(lines.end(), vertices.begin(), vertices.end());
        for (long c = 0; c <= cases; ++c) {
            lines.push_back(deck.NextLine());
            deck.LineNumberValue(lines.back());
        }
    }
    lines_ = std::move(lines);
}

std::string DrawingLayerBlock::ColoursLine(long colour, long style, long fillColour,
                                           long fillStyle) {
    return "  " + PrintLong(colour) + "  " + PrintLong(style) + "  " + PrintLong(fillColour) +
           "  " + PrintLong(fillStyle);
}

} // namespace quarnel::files
