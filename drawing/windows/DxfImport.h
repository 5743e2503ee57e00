// DXFIN of the document window: a DXF file brought into the document as
// background drawing. Every layer of the file becomes a locked drawing layer
// of the document with its points, polylines, polygons, circles and texts,
// scaled by a factor the user gives; the lines of the layer "STRUCTURE"
// become bar elements of the model.
#pragma once

#include <string>

namespace quarnel::shell {
class frmDocument;
}

namespace quarnel::drawing {

// The open dialog, then DxfIn with the file chosen; a cancelled dialog or a
// missing file ends it without a message.
void ImportDxf(shell::frmDocument& document);

// Asks the scale factor and whether the texts are UTF-8, reads the file and
// adds what it holds to the document; reports through the message list.
//
// Layer names are compared without regard to letter case, as DXF programs
// do. A layer the file names but its layer table lacks is made, locked and
// grey. The objects are added without undo copies. A number value that is
// no finite number, or that leaves single precision once scaled, refuses the
// file with its line: nothing of it is added. A polyline whose X and Y values
// differ in number is left out and reported; what was read before a reading
// stopped stays.
void DxfIn(shell::frmDocument& document, const std::string& path);

} // namespace quarnel::drawing
