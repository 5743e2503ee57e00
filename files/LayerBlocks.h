// The construction layer and the drawing layers as the document file holds
// them. Their own classes (the construction layer and automatic meshing, the
// CAD drawing layers of drawing/clsLayer) write and read their blocks through
// these interfaces.
#pragma once

#include <string>
#include <vector>

#include "files/DeckText.h"

namespace quarnel::files {

// The block after the line "MESHER" and the two Boolean lines.
class ConstructionLayerBlock {
public:
    virtual ~ConstructionLayerBlock() = default;
    bool Visible = true; // the layer is shown
    bool Locked = false; // the layer is locked against edits
    virtual void Save(DeckWriter& out) = 0;
    // `version` is 10 times the number of the version line; the element lines
    // of versions up to 65 have the old layout. A malformed block raises a
    // DocumentFormatError and leaves the layer as it was.
    virtual void Read(DeckReader& deck, long version) = 0;
    // The model's case texts and combination factors ([case][combination]),
    // given after the document was read.
    virtual void SetCases(const std::vector<std::string>& texts) = 0;
    virtual void SetCombos(const std::vector<std::vector<float>>& factors) = 0;
};

// One drawing layer's record after the layer count.
class DrawingLayerBlock {
public:
    virtual ~DrawingLayerBlock() = default;
    virtual void Save(DeckWriter& out) = 0;
    // The layer's texts are in files of versions above 62. With `echo` the
    // layer reports what it reads.
    virtual void Read(DeckReader& deck, bool echo, long version) = 0;
    virtual void DeSelectAll() = 0;

    // The record's colours line: two blanks before each of the pen colour,
    // the pen style, the fill colour and the fill style, each printed as a
    // Long (a sign place, the digits, one blank).
    static std::string ColoursLine(long colour, long style, long fillColour, long fillStyle);
};

} // namespace quarnel::files
