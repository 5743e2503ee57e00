#pragma once

#include <string>

namespace quarnel::shell {

class frmDocument;

// The commands that draw the model straight into the view of the document
// window, JOINT, ELEMENT and AREA, and DISTANCE, which measures between two
// points. Their points are picked, snapped or typed; ESC at any prompt ends
// the command and keeps what was added before. Each does nothing while its
// menu item is disabled (AREA also while the item is hidden: a plane frame
// has no plate areas).
class ModelDrawingCommands {
public:
    // Adds the commands to the document window's command table.
    explicit ModelDrawingCommands(frmDocument& document);

    // One joint; a joint already at the point is used instead of a new one.
    void Command_JOINT();
    // A chain of elements, each from the end of the one before, under one
    // undo copy of the model taken before the first.
    void Command_ELEMENT();
    // A plate area of three or four corners: the fourth corner adds it at
    // once, Enter or Space after the third adds a triangle, anything else
    // adds nothing. No undo copy.
    void Command_AREA();
    void Command_DISTANCE();

private:
    frmDocument& document_;
};

// The line DISTANCE reports for the points (x1, y1) and (x2, y2): the length,
// the direction in degrees (from -90 included to 270 excluded) and the two
// differences, each in the number format (with a decimal point).
std::string DistanceText(float x1, float y1, float x2, float y2, const std::string& format);

} // namespace quarnel::shell
