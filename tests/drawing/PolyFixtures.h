// Small collections for the drawing-object tests.
#pragma once

#include "drawing/clsPoly.h"

#include <vector>

namespace quarnel::testing {

using drawing::Vertex;

// Appends one unselected object with these vertices.
inline void AddObject(drawing::clsPoly& poly, const std::vector<Vertex>& vertices) {
    poly.Add("", vertices.front().x, vertices.front().y);
    for (std::size_t i = 1; i < vertices.size(); ++i)
        poly.AddPoint(vertices[i].x, vertices[i].y);
}

// A visible collection of one selected object of weight q.
inline drawing::clsPoly OneObject(const std::vector<Vertex>& vertices, float q,
                                  bool outline = false) {
    drawing::clsPoly poly;
    poly.Visible = true;
    poly.mOutline = outline;
    AddObject(poly, vertices);
    poly.SelectAll();
    poly.Q(q);
    return poly;
}

} // namespace quarnel::testing
