// Opening a written DXF file in AutoCAD, the last step of the DXF export.
#pragma once

#include <string>

namespace quarnel::platform {
class Prompter;
}

namespace quarnel::drawing {

// AutoCAD (the running program, else a new one) shown, a drawing opened when
// it has none, the file imported at (0, 0, 0) at scale 1 and everything
// zoomed into view: true. Otherwise false, after a critical box with the
// failure's description, or the box "AutoCAD не може да бъде намерен." when
// there is no program (or it cannot be created, error 429).
bool OpenInAutoCad(const std::string& fileName, platform::Prompter& prompter);

} // namespace quarnel::drawing
