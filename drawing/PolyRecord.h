// One polygon or polyline of a drawing layer's collection (clsPoly).
#pragma once

#include "drawing/DrawingSurface.h"
#include "model/PlaneVector.h"

#include <string>
#include <vector>

namespace quarnel::drawing {

using Vertex = PlaneVector;

struct PolyRecord {
    // World coordinates. A polygon does not repeat its first vertex: its
    // closing edge runs from the last vertex back to vertex 0.
    std::vector<Vertex> Vertices;
    // The text given when the object was built; not kept in the file.
    std::string Name;
    // The bounds of the vertices.
    float Xmax = 0, Ymax = 0, Xmin = 0, Ymin = 0;
    // The vertices in back-buffer pixels, parallel to Vertices.
    std::vector<ScreenPoint> ScreenPoints;
    // Weight for the section totals: per unit area of a polygon, per unit
    // length of a polyline.
    float Q = 0;
    // A prestressing cable: jacking forces at the first and the last vertex
    // (kN), friction per radian of deviation, wobble per unit of length, and
    // the model elements it loads, numbers joined by ",".
    bool Cable = false;
    float P0 = 0, PN = 0, Mu = 0, K = 0;
    std::string Elements;

    // The upper vertex index (vertex count - 1).
    long UpperIndex() const { return static_cast<long>(Vertices.size()) - 1; }
    // Sets the four bounds from the vertices.
    void UpdateBounds();

    bool operator==(const PolyRecord&) const = default;
};

} // namespace quarnel::drawing
