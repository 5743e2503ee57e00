#pragma once

#include <string>

namespace quarnel::shell {

class frmDocument;

// The two interactive drawing tools of the document window, on the fixed
// routes of the command interpreter. DrawObjectTool draws on the current
// drawing layer: POINT, LINE (a chain of two-vertex polylines), RECTANGLE,
// POLYGON, POLYLINE, CIRCLE and TEXT. DrawStructureTool draws on the
// construction layer: PLATE (an outline corner by corner), BEAM (a chain),
// COLUMN and WALL, with the section panel of the main window offering the
// thickness or the preliminary section meanwhile.
//
// A run takes one document-wide undo copy just before its first object, so
// that one UNDO takes back all it drew; a cancelled first input changes
// nothing. The commands stay frozen for the whole run, and every way out
// (an error included) releases them, hides the section panel and ends the
// plate outline.
class DrawingTools {
public:
    // Puts both tools on their routes.
    explicit DrawingTools(frmDocument& document);

    void DrawObjectTool(const std::string& word);
    void DrawStructureTool(const std::string& word);

private:
    void DrawPoint();
    void DrawLines();
    void DrawRectangle();
    // A polygon (true) or a polyline: ESC drops it, Enter or Space keeps the
    // corners given.
    void DrawOutline(bool polygon);
    void DrawCircle();
    void DrawText();

    void DrawColumn();
    void DrawBeams();
    void DrawWall();
    void DrawPlate();

    frmDocument& document_;
};

} // namespace quarnel::shell
