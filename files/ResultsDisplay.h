// What the view shows of the results of an analysis: the choices of the
// results window and the display fields of the model they write.
//
// The choices are a result row (0-based list index, -1 for none) and a kind
// (DisplayMode: 0 undeformed model, 1 deformed shape with joint
// displacements, 2 support reactions, 3 bending moment, 4 axial force or, in
// a grillage, torsion, 5 shear force). The diagrams of a row are built only
// when a diagram kind (3 to 5) is chosen for a row other than the one they
// were last built for, or when the row changes while a diagram kind is
// chosen; changing between the diagram kinds only re-places them.
//
// While Filling is set (the window fills its controls) the choices update the
// model's fields and may rebuild the diagrams, but nothing is drawn.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class clsFrame;

namespace quarnel::files {

class ResultsDisplay {
public:
    // The result members the choices call; the defaults are those of
    // ResultDiagrams.h and DeformedShape.h.
    struct Steps {
        std::function<void(clsFrame&, int32_t row)> diagrams;
        std::function<void(clsFrame&)> diagramPoints;
        std::function<void(clsFrame&)> deformedShape;
    };
    static Steps ModelSteps();

    explicit ResultsDisplay(clsFrame& frame, Steps steps = ModelSteps());

    bool Filling = false;
    int32_t CurrentKind() const { return currentKind_; }
    // The row the diagrams were last built for, 0 for none.
    int32_t DiagramsRow() const { return diagramsRow_; }

    // The kind into the model, what it needs computed, and the view drawn
    // again. Nothing while Filling.
    void Apply();

    // The list's selection changed to `selected` (-1: none).
    void RowChosen(int32_t selected);
    // Kind `kind` was chosen while row `selected` is selected.
    void KindChosen(int32_t kind, int32_t selected);
    // The values switch: written values of the diagrams and displacements.
    // Off also takes the displacement component away.
    void ValuesSet(bool on);
    void PerMetreSet(bool on);
    // Only while the switch is offered: the colour scale of the values.
    void ColourScaleSet(bool on);
    // Only the selected objects drawn. False, with the message, when nothing
    // is selected: the view keeps showing everything.
    bool SelectionOnlySet(bool on);
    // The scale box in per cent: 100 draws the largest ordinate one model
    // unit long; a text that is no number reads as 0.
    void ScaleTyped(const std::string& text);
    // The displacement component written at the joints: 0 none, 1 to 3 the
    // row's first to third value, 4 the resultant of the first two.
    void DisplacementChosen(int32_t component);
    // The displacement options are offered with the deformed shape and its
    // values only.
    bool DisplacementOptionsOffered(bool values) const { return currentKind_ == 1 && values; }

    // The window goes: the undeformed model of the pre-processor.
    void Unload();

private:
    void BuildDiagrams(int32_t row);

    clsFrame& frame_;
    Steps steps_;
    int32_t currentKind_ = 0;
    int32_t diagramsRow_ = 0;
};

} // namespace quarnel::files
