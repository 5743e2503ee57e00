#include "drawing/PolyRecord.h"

namespace quarnel::drawing {

void PolyRecord::UpdateBounds() {
    if (Vertices.empty()) return;
    Xmax = Xmin = Vertices[0].x;
    Ymax = Ymin = Vertices[0].y;
    for (const Vertex& v : Vertices) {
        if (v.x >= Xmax) Xmax = v.x;
        if (!(v.x > Xmin)) Xmin = v.x;
        if (v.y >= Ymax) Ymax = v.y;
        if (!(v.y > Ymin)) Ymin = v.y;
    }
}

} // namespace quarnel::drawing
