#include "files/LayerBlocks.h"

#include "files/DeckFields.h"
#include "model/Functions.h"
#include "model/Global.h"
#include "platform/Utf8Text.h"

#include <cmath>

namespace quarnel::files {

using Functions::FL;

std::string DrawingLayerBlock::ColoursLine(long colour, long style, long fillColour,
                                           long fillStyle) {
    return "  " + PrintLong(colour) + "  " + PrintLong(style) + "  " + PrintLong(fillColour) +
           "  " + PrintLong(fillStyle);
}

KeptDrawingLayer::KeptDrawingLayer()
    : lines_{"Слой 0", "True",  "False", "   16777215    0    12632256    0 ", "    0", "    0",
             "    0",  "    0", "    0"} {}

void KeptDrawingLayer::Save(DeckWriter& out) {
    for (const std::string& line : lines_)
        out.Line(line);
    if (!hasTexts_) out.Line(FL(0, 5));
}

void KeptDrawingLayer::Read(DeckReader& deck, bool echo, long version) {
    std::vector<std::string> lines;
    auto take = [&]() -> const std::string& {
        lines.push_back(deck.NextLine());
        return lines.back();
    };
    auto count = [&]() {
        const long n = deck.WholeLine(take());
        if (n < 0) deck.Fail(ErrorNumber::TypeMismatch, "Невалиден брой");
        return n;
    };
    const std::string name = take();
    if (echo) Global::Message("Чете се слой '" + name + "'...");
    deck.BooleanLine(take());
    deck.BooleanLine(take());
    const std::vector<double> colours = deck.NumbersOfLine(take());
    if (colours.size() != 4) deck.Fail(ErrorNumber::TypeMismatch, "Невалидно число");
    lines.back() = ColoursLine(std::lround(colours[0]), std::lround(colours[1]),
                               std::lround(colours[2]), std::lround(colours[3]));
    for (int block = 0; block < 2; ++block) { // polygons, polylines
        for (long n = count(); n > 0; --n) {
            const long last = deck.WholeField(take(), 1, 5);
            if (last < 0) deck.Fail(ErrorNumber::TypeMismatch, "Невалиден брой");
            for (long v = 0; v <= last; ++v)
                deck.Field(take(), 1, 10);
        }
    }
    hasTexts_ = version > 62;
    for (int block = 0; block < (hasTexts_ ? 3 : 2); ++block) // circles, points, texts
        for (long n = count(); n > 0; --n)
            deck.Field(take(), 1, 10);
    if (echo) Global::Message("Край четене на слой '" + name + "'!");
    lines_ = std::move(lines);
}

} // namespace quarnel::files
