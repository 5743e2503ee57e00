// Small geometric questions the result routines ask of the model: where the
// ends of an element's flexible part lie and which element ends meet at a
// joint. Coordinates in model units (m, ft).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

class clsFrame;

namespace quarnel::files {

struct Point {
    double X = 0, Y = 0;
};

// The two ends of element `element` moved by its rigid-zone offsets: the
// joint of End1 plus (DX1, DY1), the joint of End2 plus (DX2, DY2).
std::array<Point, 2> MovedEnds(const clsFrame& frame, int32_t element);

// An element end meeting at a joint: End 0 when the joint is the element's
// End1, else 1.
struct JointEnd {
    int32_t Element = 0;
    int End = 0;
};

// The element ends at a joint, in element order (the order of the model's
// joint-element index).
std::vector<JointEnd> ElementsAtJoint(const clsFrame& frame, int32_t joint);

} // namespace quarnel::files
