// The steel design data file of a document (its "y" companion): the steel
// grade table, every element's steel design data and the steel
// working-condition factor of every element and combination.
//
// Line by line: "Steel Design Data File"; " n ; Steel types" and n grade
// lines; " n ; Elements" and one element line per element; " n ; Strength
// reduction factors" and one line per element and combination (element 1's
// combinations first), the factor 10.3; "; End of data".
//   grade line: Name 1-10 and Fabr 11-20 (padded or cut to 10, read back as
//     8 characters each), E 21-30 (10.0), Rc 31-35, Rt 36-40, Rcn 41-45,
//     Rtn 46-50, T 51-55 (5.0 each);
//   element line: Steel 1-5, L 6-15, LeffZ 16-25, LeffY 26-35, LeffB 36-45
//     (10.3), RibBeam 46-51 (6.3), RibCol 52-55 (4.2), LoadPos 56-57,
//     LoadType 58-59, then for end 1 from column 60 and end 2 from column 90
//     the web holes (count 5, diameter 5.1, spacing 5.1) and the flange
//     holes (the same).
// Lengths are in the model's length unit, hole sizes in mm.
#pragma once

#include <string>

#include "files/DeckText.h"

class clsFrame;

namespace quarnel::design {

// Writes the whole file in place of the one at `path`, then reports "Край на
// запис на данни за оразмеряване!". Every element's factor table must hold
// every combination of the model. A failure is reported and leaves the old
// file as it was; the result is then false.
bool SaveSteel(const clsFrame& frame, const std::string& path);

// The 36 built-in steel grades, then the completion of every element's steel
// data (as after a file).
bool ReadSteel(clsFrame& frame);

// Reads the file into the model: the grades replace the model's steel table,
// line i of the elements goes to element i (lines for elements the model
// lacks are skipped, elements beyond the file keep their data; an element of
// a regular RC section keeps its lengths), the steel factors are taken when
// their count matches the model's elements and combinations and are 1.0
// otherwise. Then every element without steel data gets the defaults, every
// other one the factor 1.0 in the combinations it lacks; the design labels
// show combination 1.
// False when the file cannot be read (an early end, a field that is no
// number, a LoadPos beyond 0..255): the failure is reported and the model is
// as it was before the call.
bool ReadSteel(clsFrame& frame, files::DeckReader& file);

} // namespace quarnel::design
