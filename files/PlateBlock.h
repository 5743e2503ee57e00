// The plate block behind the version line: the plate areas, plate
// thicknesses and beams under plates of a grillage, then the drawing width
// and the seven colours of the model (every kind). Its numbers are read in
// free format.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "files/DeckText.h"
#include "files/ModelBlockImage.h"

class clsFrame;

namespace quarnel::files {

struct PlateBlockImage {
    struct Area {
        std::vector<int32_t> corners; // from entry 0
        std::vector<float> loads;     // cases 1..m
    };
    struct Thickness {
        float H = 0;
        int32_t Hatch = 0, Color = 0;
        std::vector<int32_t> areas;
    };
    struct Beam {
        float H = 0, B = 0;
        int32_t Up = 0, Color = 0;
        std::vector<int32_t> elements; // ascending
        long line = 0;                 // the line that closes its element list
    };
    bool grillage = false;
    std::vector<Area> areas;
    std::vector<Thickness> thicknesses; // rows 0..n
    std::vector<Beam> beams;            // rows 1..n
    std::array<int32_t, 8>
        drawing{}; // Width, then the element, offset, joint, load, beam, plate and support colours
};

class PlateBlock {
public:
    static void Write(DeckWriter& out, const clsFrame& frame);
    // `model` is the model block read before it: its kind, counts and cases.
    // An area stands in one thickness list at most (one that stands in none
    // has no thickness, row 0) and has three or four corners.
    static PlateBlockImage Parse(DeckReader& deck, const ModelBlockImage& model, bool echo);
    // The beam numbers of the element lines against the beams of the plate
    // block (none without one): each is -1 (an edge of a plate area), 0 or a
    // beam row, and every beam's element list names exactly its elements.
    // Refused at the element's line or at the end of the beam's list.
    static void CheckBeams(const ModelBlockImage& model, const PlateBlockImage* plates);
    static void Apply(const PlateBlockImage& image, clsFrame& frame);
};

} // namespace quarnel::files
