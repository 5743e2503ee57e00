// Writes the model block of a document file: the kind line, the titles, the
// units, the counts, every property table, joints, elements, supports and
// springs, the building-frame links, then the load cases and combinations.
// The block is also the input deck of the solvers, which read it by column.
#pragma once

#include "files/DeckText.h"

class clsFrame;

namespace quarnel::files {

class ModelBlockWriter {
public:
    // Raises a ProgramError when the model cannot be written (a reference to
    // a row that does not exist); the caller then writes no file. The current
    // library section is the last one afterwards.
    static void Save(DeckWriter& out, clsFrame& frame);
};

} // namespace quarnel::files
