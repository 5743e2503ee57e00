// Plane geometry of the mesh generator: the meeting point of two segments,
// of a segment with a polyline, and the distance of two points. Coordinates
// are metres in whatever frame the caller works in (the generator's frame
// turned by the grid angle, or the layer's own).
#pragma once

#include "model/PlaneVector.h"

#include <vector>

namespace quarnel::mesher {

// The margin of every test of IntersectSegments: ends and boxes closer than
// this count as touching (metres).
inline constexpr float kSegmentMargin = 0.05f;

// True when segment AB meets segment CD, allowing the margin at both ends of
// both; `p` is then the meeting point. Ends within the margin of each other
// (in x and in y) meet at A or B itself. Segments whose directions differ by
// a sine below 1e-6 are parallel and never meet; for segments that are not
// parallel `p` gets the crossing of their two lines even when the result is
// False (a segment of length 0 is parallel to everything).
bool IntersectSegments(PlaneVector& p, PlaneVector a, PlaneVector b, PlaneVector c,
                       PlaneVector d);

// True when segment AB meets one of the segments (line[i - 1], line[i]) of
// the polyline, tried for i = 1, 2, … in order; `p` is the first meeting point.
bool SegmentCrossesLine(PlaneVector& p, PlaneVector a, PlaneVector b,
                        const std::vector<PlaneVector>& line);

// The distance between two points.
float PointDistance(PlaneVector p, PlaneVector q);

} // namespace quarnel::mesher
