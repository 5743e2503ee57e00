// The bar elements of the model as a line drawing in a CAD program: every
// element's axis, the outline of its cross-section seen from the side (plane
// frames) or from above (grillages and plates) and the inner edges of its
// flanges, webs and walls, on the layers "AXES", "CONC" (RC and arbitrary
// sections), "STEEL" (library sections) and "HIDDEN" (inner lines).
//
// Co-ordinates are millimetres: model lengths times 1000, library section
// dimensions as stored. Progress and failures go to the message list.
#pragma once

#include "platform/CadLink.h"

#include <string>

class clsFrame;

namespace quarnel::view {

// The CAD application of a program name; by default this platform's, which
// writes the drawing as a DXF file and opens it with the desktop's program.
extern platform::CadConnector CadConnect;

// Draws the model into the active document of the CAD program named
// ("AutoCAD" or "ZWCAD") and shows the program. After an error the program
// is still shown with what was drawn, unless it has gone away (error 462).
void AcadDraw(clsFrame& frame, const std::string& cadApp);

} // namespace quarnel::view
