// Drawing steel sections into a CAD program ("AutoCAD" or "ZWCAD"), as the
// section list and the section library do: the CAD procedure of
// model/CadProcedure with the work on the layer "STEEL".
#pragma once

#include "platform/CadLink.h"

#include <functional>
#include <string>

namespace quarnel::sections {

// The drawing action gets the open drawing and the program's name.
using SectionDrawing =
    std::function<void(platform::CadDocument& document, const std::string& name)>;

// Adds the layer "STEEL" to the drawing and makes it active, then runs the
// drawing; quitAtEnd closes the program afterwards (also after a failure),
// otherwise it is shown in front.
void DrawSectionInCad(const std::string& name, const SectionDrawing& draw, bool quitAtEnd);

} // namespace quarnel::sections
