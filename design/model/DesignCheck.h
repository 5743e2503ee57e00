// The reinforced-concrete design of an analysed model (a plane frame, a
// grillage or plate, or a frame of a building project): every element with a
// regular RC section and complete design data is designed at both ends for
// every combination row of the results, through the model's design object
// (clsFrame::Design, a clsDesign); one block per element goes into the open
// results page (RcResultsBlock), and each designed element keeps, per end,
// the largest reinforcement of each kind with the engine error of the row
// that governs it (MaxReinforcement, GoverningError).
//
// Units: the model's lengths (m, or ft in the kip, ft set) reach the engine
// in cm, its forces in kN and moments in kN·m (tf x 10; kip x 4.4482, kip·ft
// x 1.3558), the grade moduli (10³ MPa) in MPa. The element's projection c
// reaches it in cm when above 0; 0 leaves the engine's own limit.
//
// Failures: an element whose grade, section or factor references name no
// row is skipped with a message naming it; engine errors are results, shown
// on the page. Any other failure ends the run, reported through
// Global::Message. On every way out each element's Id is its row number
// again.
#pragma once

#include <string>

class clsFrame;

namespace quarnel::platform {
class TextFileWriter;
}

namespace quarnel::design {

// `page`: the open results page; `mediaDir`: the full path of its media
// folder (it exists), where the section pictures "s<row>.png" go;
// `selected`: only the selected elements (with none selected, the elements
// whose Id is positive); `combAll`: every designed row is shown, the
// governing ones highlighted (otherwise only the governing ones).
void DesignCheck(clsFrame& frame, platform::TextFileWriter& page, const std::string& mediaDir,
                 bool selected, bool combAll);

} // namespace quarnel::design
