// What the post-processor and the design stages draw on top of the model:
// the joints' displacement values, the deformed lines, the result diagrams
// with their ordinates and the design results at the element ends. It draws
// for the model drawing (FrameDrawing), from the points the result builders
// left in the model (DeformedPoints and their pixels DeformedScreen), in the
// view's pixels.
//
// Written values use the model drawing's number mask. With ShowColorScale
// values are coloured by the result colour scale (ResultColorScale.h), set
// from what each call writes.
#pragma once

#include "model/FrameRecords.h"
#include "view/PixelCanvas.h"
#include "view/ResultColorScale.h"
#include "view/ViewStyle.h"

#include <string>

class clsFrame;

namespace quarnel::view {

class clsView;

class ResultDrawing {
public:
    ResultDrawing(clsFrame& frame, clsView& view, PixelCanvas& canvas,
                  const std::string& precision);

    // Sets the colour scale from the displacement values of the listed
    // joints, smallest to largest (with ShowColorScale).
    void PrepareDisplacements(const LongList& joints);
    // Writes the joint's displacement value (by ShowDisplacement, of row
    // VisiblePostCase, in the listing's units) centred on the joint, in the
    // scale colour or `colour`. False, and nothing written, for a value of
    // 0: the joint then shows its label.
    bool DisplacementValue(int32_t joint, Colour colour);
    // The deformed lines of the listed elements.
    void DeformedLines(const LongList& elements, const ViewPen& pen);
    // The diagram polygons of the listed elements and, with DiagramValues,
    // their ordinates (the first and last, with MidValues every one), per
    // metre of width with DiagramPerMeter, in the element's sign convention.
    void Diagrams(const LongList& elements);
    // The design values of mode AsLabels (the steel check in the steel stage)
    // at both ends of every element (of the selected ones with
    // ShowSelection), along the element, with the design error codes.
    void DesignLabels(Colour colour);

private:
    float Displacement(int32_t joint) const;
    std::string Format(double value) const;

    clsFrame& frame_;
    clsView& view_;
    PixelCanvas& canvas_;
    const std::string& precision_;
    ResultColorScale scale_;
};

} // namespace quarnel::view
