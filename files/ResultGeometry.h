// Where the ends of an element's flexible part lie. Coordinates in model
// units (m, ft).
#pragma once

#include <array>
#include <cstdint>

class clsFrame;

namespace quarnel::files {

struct Point {
    double X = 0, Y = 0;
};

// The two ends of element `element` moved by its rigid-zone offsets: the
// joint of End1 plus (DX1, DY1), the joint of End2 plus (DX2, DY2).
std::array<Point, 2> MovedEnds(const clsFrame& frame, int32_t element);

} // namespace quarnel::files
