// The model's part of a DXF import: the lines drawn on the layer
// "STRUCTURE" become bar elements of the model.
#pragma once

#include <string_view>

#include "drawing/DxfReader.h"

class clsFrame;

namespace quarnel::drawing {

// Layer names are compared without regard to letter case, as DXF programs
// do.
bool SameLayerName(std::string_view a, std::string_view b);

// The entity stands on the layer "STRUCTURE".
bool OnStructureLayer(const DxfEntity& entity);

// A line of the layer "STRUCTURE", its coordinates times `scale`, as an
// element of the model. Its ends join a joint only where one stands (within
// a thousandth of a millimetre), not within the pick radius of a view: the
// drawing's own points decide. A line of no length is refused by the model
// with its message.
void AddStructureLine(clsFrame& frame, const DxfEntity& line, float scale);

} // namespace quarnel::drawing
