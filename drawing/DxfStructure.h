// The model's part of a DXF import: the lines drawn on the layer
// "STRUCTURE" become bar elements of the model.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "drawing/DxfReader.h"
#include "model/JointGrid.h"

class clsFrame;

namespace quarnel::drawing {

// Layer names are compared without regard to letter case, as DXF programs
// do.
bool SameLayerName(std::string_view a, std::string_view b);

// The entity stands on the layer "STRUCTURE".
bool OnStructureLayer(const DxfEntity& entity);

// The lines of the layer "STRUCTURE" of one drawing, their coordinates
// times `scale`, as elements of the model, one after the other. A line's
// ends join a joint only where one stands (within a thousandth of a
// millimetre, the joint clsFrame::AddJoint would take), not within the pick
// radius of a view: the drawing's own points decide. The joints are found
// through a grid of the model's joints, made at the first line, so the model
// must not change otherwise while the lines are added. A line of no length
// is refused by the model with its message.
class StructureLines {
public:
    StructureLines(clsFrame& frame, float scale);
    void Add(const DxfEntity& line);

private:
    std::int32_t Joint(float x, float y);

    clsFrame& frame_;
    float scale_;
    std::optional<JointGrid> joints_;
};

} // namespace quarnel::drawing
