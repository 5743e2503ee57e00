// What the construction layer's editing asks of the view it is bound to:
// draw one element or one point's grip into the back buffer now, or have
// the whole view drawn again. The view side of the layer implements it.
#pragma once

#include <cstdint>

namespace quarnel::mesher {

class LayerPainter {
public:
    virtual ~LayerPainter() = default;
    virtual void DrawElement(std::int32_t row, bool withGrips) = 0;
    virtual void DrawGrip(std::int32_t point) = 0;
    virtual void Regen() = 0;
};

} // namespace quarnel::mesher
