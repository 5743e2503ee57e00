// DXFOUT of the document window in the reinforced-concrete design stage: the
// export options, the file name proposed from the document and the design
// value shown, the DXF file, and AutoCAD opening it when asked.
#pragma once

namespace quarnel::shell {
class frmDocument;
}

namespace quarnel::drawing {

// The tool windows close, the options dialog shows modally over the main
// window; a cancelled dialog or save dialog ends it without a message.
void ExportDxf(shell::frmDocument& document);

} // namespace quarnel::drawing
