// The last two parts of the model block: the loads of every load case and the
// combination factors. They follow the second "$" line, where the solvers
// begin to read their load cases.
//
// Each case is its name line and five load groups, each group a sequence of
// load records closed by a line "0": temperature loads; joint loads; the
// distributed loads qx (plane frame) or mt (grillage); the generated area
// loads (" AL"), the self weight (" SW") and the distributed loads qy or qz;
// concentrated element loads. A load record is a value line and the numbers
// of the elements (joints) that carry it, closed by "    0".
#pragma once

#include <cstdint>
#include <vector>

#include "files/DeckText.h"
#include "files/ModelBlockImage.h"

class clsFrame;

namespace quarnel::files {

class LoadCaseBlock {
public:
    // Writes the cases (a building frame from case 4) and the combinations.
    static void Write(DeckWriter& out, clsFrame& frame);

    // Reads the cases and combinations into the image, whose counts, kind and
    // element and joint tables are already read. `fileCases` and `combos` are
    // the counts of the counts line.
    static void Parse(DeckReader& deck, long fileCases, long combos, ModelBlockImage& image);

    // Puts the case names, the loads (with `readLoads`) and the factors into
    // the model through its load setters; the selection is left empty.
    static void Apply(const ModelBlockImage& image, clsFrame& frame, bool readLoads);

    // The self weight per unit length of an element (kN/m): its section area
    // times the unit weight of its material. A plate-edge element of a
    // grillage (Id marked -1) carries half the flange (or web) width of a
    // regular RC section. A failure is reported and gives 0.
    static float ElementWeight(clsFrame& frame, int32_t element);

    // The numbers of the lines up to the closing "    0", each in 1..limit
    // (else 9: "<what> <number>").
    static std::vector<int32_t> ReadNumberList(DeckReader& deck, long limit, const char* what);
};

// The self-weight factor of a case: the number after the first TAB of its
// name, 0 without one.
float SelfWeightFactor(const clsFrame& frame, int32_t loadCase);

} // namespace quarnel::files
