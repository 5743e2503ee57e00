// The collection's block of the document file:
//   the count line, FL(count, 5);
//   per object a header: columns 1-5 the upper vertex index n, 6-15 the
//   weight (3 decimals); a cable goes on with 16-25 P0 and 26-35 PN (1
//   decimal), 36-45 Mu and 46-55 K (5 decimals) and its element list from
//   column 56 on. A header of 55 characters or more is a cable's;
//   then n + 1 vertex lines, x in columns 1-10 and y in 11-20 (3 decimals).
#include "drawing/clsPoly.h"

#include "drawing/BlockCount.h"

#include "model/Functions.h"
#include "platform/Utf8Text.h"

namespace quarnel::drawing {

namespace {

constexpr std::size_t CableHeaderLength = 55;

std::string HeaderLine(const PolyRecord& o) {
    std::string line = Functions::FL(o.UpperIndex(), 5) + Functions::FormatFixed(o.Q, 10, 3);
    if (o.Cable) {
        line += Functions::FormatFixed(o.P0, 10, 1) + Functions::FormatFixed(o.PN, 10, 1) +
                Functions::FormatFixed(o.Mu, 10, 5) + Functions::FormatFixed(o.K, 10, 5) +
                o.Elements;
    }
    return line;
}

} // namespace

void clsPoly::Save(files::DeckWriter& out) const {
    // Objects still selected (their layer was hidden before the document
    // deselected it) are written too, after the unselected ones.
    out.Line(Functions::FL(Count(), 5));
    for (const Objects* objects : {&unselected_, &selected_}) {
        for (std::size_t i = 1; i < objects->size(); ++i) {
            const PolyRecord& o = (*objects)[i];
            out.Line(HeaderLine(o));
            for (const Vertex& v : o.Vertices)
                out.Line(Functions::FormatFixed(v.x, 10, 3) + Functions::FormatFixed(v.y, 10, 3));
        }
    }
}

void clsPoly::Read(files::DeckReader& deck) {
    // Read into a copy: a malformed block leaves the collection as it was.
    Objects read(1);
    bool cables = false;
    const long count = BlockCount(deck, deck.LineNumberValue(deck.NextLine()));
    for (long k = 0; k < count; ++k) {
        const std::string header = deck.NextLine();
        PolyRecord& o = read.emplace_back();
        const long n = BlockCount(deck, deck.Field(header, 1, 5));
        o.Q = static_cast<float>(deck.Field(header, 6, 10));
        const std::size_t length = platform::Len(header);
        if (length >= CableHeaderLength) {
            o.Cable = cables = true;
            o.P0 = static_cast<float>(deck.Field(header, 16, 10));
            o.PN = static_cast<float>(deck.Field(header, 26, 10));
            o.Mu = static_cast<float>(deck.Field(header, 36, 10));
            o.K = static_cast<float>(deck.Field(header, 46, 10));
            if (length > CableHeaderLength)
                o.Elements = platform::Mid(header, CableHeaderLength + 1);
        }
        for (long i = 0; i <= n; ++i) {
            const std::string line = deck.NextLine();
            o.Vertices.push_back({static_cast<float>(deck.Field(line, 1, 10)),
                                  static_cast<float>(deck.Field(line, 11, 10))});
        }
        o.ScreenPoints.assign(o.Vertices.size(), ScreenPoint{});
        o.UpdateBounds();
    }
    unselected_ = std::move(read);
    Cable = Cable || cables;
}

} // namespace quarnel::drawing
