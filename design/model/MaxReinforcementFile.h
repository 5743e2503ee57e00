// The maximum-reinforcement file of a document (its "c" companion): the
// largest reinforcement the last RC design run found at both ends of every
// element.
//
// A header line, then one line per element: the element number in columns
// 1-4, then for end 1 and then end 2 the reinforcement of the kinds 1 to 5
// (bottom bars, top bars, shear stirrups, longitudinal torsion bars, torsion
// stirrups), 8.2 each: the field of kind k and end e (0, 1) starts at column
// 8 (k - 1 + 5 e) + 5. Areas in the unit the RC design gives them.
#pragma once

#include <string>

#include "files/DeckText.h"

class clsFrame;

namespace quarnel::design {

// Writes the whole file in place of the one at `path`. A failure is reported
// and leaves the old file as it was; the result is then false.
bool SaveReinfocemnt(const clsFrame& frame, const std::string& path);

// Reads the file into the elements' maximum reinforcement. The values of a
// line go to the element whose turn it is (element 1 first); the number on
// the line decides the next turn (that number + 1). A file that ends before
// the last element's turn is reported as "Край на файла преди елемент " and
// the element, ". Четенето неуспешно."; lines after the last element are not
// read. A number that turns back before element 1, or a field that is no
// number, stops the reading with the error reported; elements filled before
// keep their values.
void ReadReinfocemnt(clsFrame& frame, files::DeckReader& file);

} // namespace quarnel::design
