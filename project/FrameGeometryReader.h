// Reads one VNK frame document (p.dNN) into the frame geometry of the load
// transfers (project/FrameGeometry.h): the joints with their storeys and
// column widths, the elements with their rigid offsets, and the frame's own
// load-case count. The document is read from its first line: the counts
// line (line 9), the joints, the sections (their heights), the rigid zones
// and the elements, then the storey links after the line "EWT".
//
// A joint tied to storey link n gets the storey n. Every element whose two
// ends differ in Y by more than 0.1 is a column: each of its end joints
// takes as its column width the largest section height of the columns that
// meet it. Lengths in the frame's units, offsets as the rigid zones give
// them (the offset at the first end, columns 1-10; at the second, 21-30).
//
// Failure rules: an element whose joint is not one of the frame's, whose
// section is not one of its sections or whose rigid zone is not one of its
// zones (nor 0) is reported through Global::Message ("Несъществуващ възел
// зададен на елемент 5" and the like for sections and rigid zones) and gives
// false: the frame is then incomplete and must not be loaded. A document
// that ends early raises 62 (Input past end of file).
#pragma once

#include "project/FrameGeometry.h"

#include <istream>

namespace quarnel::project {

// Replaces `frame`'s joints, elements and load-case count by the document's;
// the accumulators are left to the caller (FrameGeometry::ClearLoads). True
// when every element was read.
bool ReadFrameGeometry(std::istream& document, FrameGeometry& frame);

} // namespace quarnel::project
