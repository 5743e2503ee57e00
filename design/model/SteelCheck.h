// The steel check of an analysed model (a plane frame, a grillage or plate,
// or a frame of a building project): every element with a library section
// and a steel grade is checked at both ends for every combination row of the
// results with one steel member check (clsSteel); its tables go into the
// open results page (SteelReportTables), and each checked element keeps, per
// end, the largest utilisation ratio over all rows and items (MaxRatio) and
// whether any of its checks failed (SteelFailed).
//
// Units: the model's forces reach the check in N and its moments in N·mm
// (kN x 1000 and 10⁶; tf x 10⁴ and 10⁷; kip x 4448.2 and kip·ft x
// 1355817.875), its lengths (m, or ft in the kip, ft set) in mm; hole sizes
// are stored in mm. A grillage gives its twisting moment as T and no axial
// force; the others N, My and Qz.
//
// Ratios: stresses over RyG = Ry·γc (shear stresses over 0.58 RyG, the
// reduced stress over 1.15 RyG), only when RyG > 0; the least web and flange
// thicknesses over the section's. A failed check stores -1 for its values
// and ratios, and marks its end failed.
//
// Failures: an element whose grade, section or factor references name no
// row is skipped with a message naming it; a failed check is a result,
// reported and shown. Any other failure ends the run, reported through
// Global::Message. On every way out each element's Id is its row number
// again.
#pragma once

#include <string>

class clsFrame;
class clsSteel;

namespace quarnel::platform {
class TextFileWriter;
}

namespace quarnel::design {

// `check`: the run's one steel check; its section table becomes the model's.
// `page`: the open results page; `mediaDir`: the full path of its media
// folder (it exists), where the section pictures "s<row>.png" go;
// `selected`: only the selected elements (with none selected, the elements
// whose Id is positive); `combAll`: every combination row is shown (else
// only the governing ones); `localBuckling`: a slender web may be taken
// with its effective zones.
void SteelCheck(clsFrame& frame, clsSteel& check, platform::TextFileWriter& page,
                const std::string& mediaDir, bool selected, bool combAll, bool localBuckling);

} // namespace quarnel::design
