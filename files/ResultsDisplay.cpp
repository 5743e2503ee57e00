#include "files/ResultsDisplay.h"

#include "files/DeformedShape.h"
#include "files/ResultDiagrams.h"
#include "model/clsFrame.h"
#include "model/Functions.h"
#include "model/Global.h"

namespace quarnel::files {

ResultsDisplay::Steps ResultsDisplay::ModelSteps() {
    return {Diagrams, DiagramPoints, DeformedShape};
}

ResultsDisplay::ResultsDisplay(clsFrame& frame, Steps steps)
    : frame_(frame), steps_(std::move(steps)) {}

void ResultsDisplay::Apply() {
    if (Filling) return;
    frame_.DisplayMode = currentKind_;
    if (currentKind_ == 1)
        steps_.deformedShape(frame_);
    else if (currentKind_ >= 3)
        steps_.diagramPoints(frame_);
    frame_.Refresh();
}

void ResultsDisplay::BuildDiagrams(int32_t row) {
    diagramsRow_ = row;
    steps_.diagrams(frame_, row);
}

void ResultsDisplay::RowChosen(int32_t selected) {
    frame_.VisiblePostCase = selected + 1;
    if (currentKind_ > 2 && selected >= 0) BuildDiagrams(selected + 1);
    Apply();
}

void ResultsDisplay::KindChosen(int32_t kind, int32_t selected) {
    if (selected + 1 != diagramsRow_ && currentKind_ < 3 && kind > 2) BuildDiagrams(selected + 1);
    currentKind_ = kind;
    Apply();
}

void ResultsDisplay::ValuesSet(bool on) {
    frame_.DiagramValues = on;
    if (!on) frame_.ShowDisplacement = 0;
    Apply();
}

void ResultsDisplay::PerMetreSet(bool on) {
    frame_.DiagramPerMeter = on;
    Apply();
}

void ResultsDisplay::ColourScaleSet(bool on) {
    frame_.ShowColorScale = on;
    frame_.Refresh();
}

bool ResultsDisplay::SelectionOnlySet(bool on) {
    if (on && Rows(frame_.SelJoints) == 0 && Rows(frame_.SelElements) == 0) {
        Global::Message("Няма маркирани елементи/възли.");
        return false;
    }
    frame_.ShowSelection = on;
    Apply();
    return true;
}

void ResultsDisplay::ScaleTyped(const std::string& text) {
    frame_.MaxOrdinate = static_cast<float>(Functions::NumVal(text) / 100);
    Apply();
}

void ResultsDisplay::DisplacementChosen(int32_t component) {
    frame_.ShowDisplacement = static_cast<uint8_t>(component);
    Apply();
}

void ResultsDisplay::Unload() {
    frame_.DisplayMode = 0;
    frame_.ShowDisplacement = 0;
    frame_.ShowSelection = false;
    currentKind_ = 0;
    frame_.SetJob(0);
    frame_.Refresh();
    diagramsRow_ = 0;
}

} // namespace quarnel::files
