// The construction layer and the drawing layers as the document file holds
// them. Their own classes (the construction layer and automatic meshing, the
// CAD drawing layers of drawing/clsLayer) write and read their blocks through
// these interfaces; until the construction layer does, KeptConstructionLayer
// keeps its block line for line as it was read, so that a document holding
// one survives a round trip unchanged.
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
    // of versions up to 65 have the old layout.
    virtual void Read(DeckReader& deck, long version) = 0;
    // The model's case names and combination factors ([case][combination]),
    // given after the document was read.
    virtual void SetCases(const std::vector<std::string>& names) = 0;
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

// Keeps the construction-layer block as read; an old-layout block (versions
// 50 to 65) is written in the layout of version 66. A new one is the empty
// layer (a header of six zeros).
class KeptConstructionLayer : public ConstructionLayerBlock {
public:
    void Save(DeckWriter& out) override;
    void Read(DeckReader& deck, long version) override;
    // The kept block holds its own copy of the cases; it takes the model's
    // names and factors only when they are the ones its lines were written with.
    void SetCases(const std::vector<std::string>&) override {}
    void SetCombos(const std::vector<std::vector<float>>&) override {}

private:
    std::vector<std::string> lines_{"    0    0    0    0    0    0"};
};

} // namespace quarnel::files
