// The procedure around every drawing sent to a CAD program ("AutoCAD" or
// "ZWCAD"): connect, open a drawing when none is, run the caller's drawing,
// then show the program in front (or close it). Its status lines and failures
// go to the message list.
#pragma once

#include "platform/CadLink.h"

#include <functional>
#include <memory>
#include <string>

namespace quarnel {

// The CAD application of a program name; none until the main program installs
// its platform's link (then the running program, else a new one).
extern platform::CadConnector CadConnect;

// The CAD application of the name, or null; a failing connection is null too
// and reports nothing.
std::unique_ptr<platform::CadApplication> ConnectCad(const std::string& name);

using CadDrawingAction = std::function<void(platform::CadDocument& document)>;

// 1. "Свързване с <name>..."; without a program, "<name> не може да бъде
//    намерен." and the end.
// 2. The program hidden while drawing; a drawing added when none is open; the
//    status line "Моля изчакайте, изчертава се..." and the same on the
//    program's command line; the drawing action on the active drawing;
//    "Край на изчертаване. Активиране на <name>...".
// 3. The finish: quitAtEnd closes the program; otherwise it is shown
//    maximised, zoomed to the drawing and in front, and "ZWCAD" regenerates.
// A failure in step 2 is reported and skips the rest of it; the finish still
// runs, unless the program has gone away (error 462). A failure in the
// finish is reported and ends the procedure.
void DrawInCad(const std::string& name, const CadDrawingAction& draw, bool quitAtEnd);

} // namespace quarnel
