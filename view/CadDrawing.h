// The bar elements of the model as a line drawing in a CAD program: every
// element's axis, the outline of its cross-section seen from the side (plane
// frames) or from above (grillages and plates) and the inner edges of its
// flanges, webs and walls, on the layers "AXES", "CONC" (RC and arbitrary
// sections), "STEEL" (library sections) and "HIDDEN" (inner lines).
//
// Co-ordinates are millimetres: model lengths times 1000, library section
// dimensions as stored. Progress and failures go to the message list.
#pragma once

#include <string>

class clsFrame;

namespace quarnel::view {

// Draws the model into the active document of the CAD program named
// ("AutoCAD" or "ZWCAD") through the CAD procedure (model/CadProcedure) and
// shows the program with what was drawn.
void AcadDraw(clsFrame& frame, const std::string& cadApp);

} // namespace quarnel::view
