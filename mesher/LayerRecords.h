// The records of the construction layer's three tables: its points, its
// elements (plates, beams, columns, walls) and its preliminary sections.
// Coordinates and sizes are metres, angles radians counter-clockwise from
// +x; screen quantities are back-buffer pixels (x to the right, y down).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace quarnel::mesher {

// A pixel of the view's back buffer.
struct PixelPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const PixelPoint&) const = default;
};

// The element types; 0 marks a row whose stored type was invalid.
enum ElementType : std::int32_t { Plate = 1, Beam = 2, Column = 3, Wall = 4 };

// The kinds of a preliminary section.
enum SectionKind : std::int32_t { StraightBeam = 0, InvertedBeam = 1, ColumnSection = 2 };

// One point of the plan; elements share points by row.
struct LayerPoint {
    float X = 0, Y = 0;
    // The 6-pixel grip square: (x-3, y-3), (x+3, y-3), (x+3, y+3), (x-3, y+3).
    std::array<PixelPoint, 4> Grip{};
    bool Selected = false;
    // Vertices using the point; the save-time merge borrows it for the new row.
    std::int32_t UseCount = 0;
    bool operator==(const LayerPoint&) const = default;
};

// One plate, beam, column or wall.
struct ConstructionLayerElement {
    std::int32_t EType = 0;
    std::int32_t Label = 0; // 0 none
    std::int32_t VLS = 0;   // vertical load-bearing structure 1..99, 0 none
    bool Closed = false;
    // Point rows. Column: vertex 0. Beam, wall: 0 start, 1 end. Plate:
    // corners 1..n, vertex 0 repeating corner n once there is a second one.
    std::vector<std::int32_t> Vertices{0};
    // Beams, columns, walls: corners 1..4, row 0 repeating row 4. Plates:
    // the pixel of every vertex 0..n.
    std::vector<PixelPoint> Outline{PixelPoint{}};
    std::int32_t Section = 0; // beams and columns
    float Thickness = 0;      // plates and walls
    // Column: the direction of its H side; beam, wall: from vertex 0 to 1.
    float Angle = 0;
    bool Selected = false;
    // The box of the vertex points.
    float XMin = 0, YMin = 0, XMax = 0, YMax = 0;
    // 0 the weight coefficient, 1..c the preliminary load of each case.
    std::vector<float> Loads{0.f};
    bool operator==(const ConstructionLayerElement&) const = default;
};

// One preliminary section.
struct LayerSection {
    float B = 0; // width
    float H = 0; // height
    std::int32_t UseCount = 0;
    std::int32_t Kind = StraightBeam;
    bool operator==(const LayerSection&) const = default;
};

} // namespace quarnel::mesher
