// The display switches of the layers drawn beside the model that the labels
// window sets: the construction layer (the plan of plates, beams, columns
// and walls) and the drawing layers. The classes of those layers implement
// them; the window only switches what they draw and regenerates the view.
#pragma once

#include <cstdint>

namespace quarnel::view {

class ConstructionLayerDisplay {
public:
    virtual ~ConstructionLayerDisplay() = default;
    // The labels of the construction elements.
    virtual bool DrawLabels() const = 0;
    virtual void SetDrawLabels(bool on) = 0;
    // The section texts of the construction elements.
    virtual bool DrawSections() const = 0;
    virtual void SetDrawSections(bool on) = 0;
    // The load values of the visible case on the construction elements.
    virtual void SetDrawQ(bool on) = 0;
    // The load case whose construction-element loads are drawn, 0 none.
    virtual void SetVisibleCase(int32_t loadCase) = 0;
};

class DrawingLayerDisplay {
public:
    virtual ~DrawingLayerDisplay() = default;
    // The weight values of the layer's drawn objects.
    virtual bool DrawQ() const = 0;
    virtual void SetDrawQ(bool on) = 0;
};

} // namespace quarnel::view
