#pragma once

#include <string>

namespace quarnel::shell {

class frmDocument;

// Pictures of the document: the model drawn in black on white into a bitmap
// or a vector picture of a given size, saved to a file or put on the
// clipboard (the calculation report's pictures and COPYIMAGE); the model
// drawn into a CAD program (ACAD and ZWCAD).
class PictureCommands {
public:
    // Adds COPYIMAGE, ACAD and ZWCAD to the document window's command table.
    explicit PictureCommands(frmDocument& document);

    // Draws the whole model (`wholeModel`) or what the window shows into a
    // picture of width × height pixels: kind "BITMAP" a bitmap, any other a
    // vector picture; an empty `file` puts it on the clipboard. Texts are
    // the view's text size × scale × 0.6, at least 2. Everything it changes
    // for the picture (the model's colours, the construction layer's black
    // pen, the text size, the drawables' binding, a running capture) is put
    // back on every way out; afterwards the window shows the picture's
    // rectangle. True when the picture was saved.
    bool ExportPicture(const std::string& file, const std::string& kind, int width, int height,
                       float scale, bool wholeModel);

    // Copies the picture of the document window, as large as the window, to
    // the clipboard: a bitmap (argument empty or BITMAP) or a vector picture
    // (METAFILE).
    void Command_COPYIMAGE(const std::string& argument);

private:
    // The model drawn into the CAD program ("AutoCAD" or "ZWCAD").
    void DrawInCadProgram(const std::string& program);

    frmDocument& document_;
};

} // namespace quarnel::shell
