// The RC design data file of a document (its "m" companion): the concrete
// and reinforcement tables, every element's RC design data and the RC
// working-condition factors of every element and combination.
//
// Line by line: "Design Data File"; the count line " n ; Concrete types" and
// n material lines; " n ; Reinforcement types" and n material lines;
// " n ; Elements" and one element line per element; " n ; Strength
// reduction factors" and one line per element and combination (element 1's
// combinations first); "; End of data".
//   material line: Name 1-5 (cut or padded to 5), E 6-15, Rc 16-25, Rt 26-35,
//     Rcn 36-45, Rtn 46-55 (10.3 each), EpsU 56-65 (10.5);
//   element line: Concrete 1-5, Bars 6-10, Hoops 11-15, A1 16-25, a2 26-35,
//     Symmetry 36-40 (1 or 0), c 41-50, nw 51-55, Plate 56-60 (1 or 0),
//     L 61-70, LeffY 71-80, LeffZ 81-90 (reals 10.3);
//   factor line: gamma b, gamma bt, gamma s, gamma sc, 10.3 each, read as
//     blank-separated numbers.
// Lengths and covers are in the model's length unit.
#pragma once

#include <string>

#include "files/DeckText.h"

class clsFrame;

namespace quarnel::design {

// Writes the whole file in place of the one at `path`, then reports "Край на
// запис на данни за оразмеряване!". Every element's factor table must hold
// every combination of the model. A failure is reported and leaves the old
// file as it was; the result is then false.
bool SaveDesign(const clsFrame& frame, const std::string& path);

// The built-in concrete and reinforcement tables, then the completion of
// every element's RC data (as after a file).
bool ReadDesign(clsFrame& frame);

// Reads the file into the model: the tables replace the model's, line i of
// the elements goes to element i (lines for elements the model lacks are
// skipped, elements beyond the file keep their data), the factors are taken
// when their count matches the model's elements and combinations and are the
// defaults otherwise. Then every element without RC data gets the defaults,
// every other one the default factors of the combinations it lacks; the
// design labels show combination 1.
// False when the file cannot be read (an early end, a field that is no
// number, a byte field beyond 0..255): the failure is reported and the model
// is as it was before the call.
bool ReadDesign(clsFrame& frame, files::DeckReader& file);

} // namespace quarnel::design
