// The construction layer as drawn: its palette, the figure of every element
// with its label text, the grips of its points and the order of drawing.

#include "mesher/clsMesher.h"

#include "model/Functions.h"
#include "view/ViewTransform.h"

#include <string>

namespace quarnel::mesher {

namespace {

// 2π in single precision: a band's text sits on the side of its corners 1
// and 2 for directions strictly between 0 and this.
constexpr float kFullTurn = 6.2831855f;

// The sum is taken in double, so two large pixel coordinates cannot overflow before the halving.
PixelPoint Midpoint(PixelPoint a, PixelPoint b) {
    return {static_cast<std::int32_t>(view::Nearest((double(a.x) + b.x) / 2)),
            static_cast<std::int32_t>(view::Nearest((double(a.y) + b.y) / 2))};
}

// Appends a piece of a label, " -" between pieces.
void AppendPiece(std::string& text, const std::string& piece) {
    // Each piece brings its own leading space, so a beam with label 3 and section 2 reads " Гр.3 -
    // S2:0.25/0.50".
    if (!text.empty()) text += " -";
    text += piece;
}

std::string LabelPrefix(const ConstructionLayerElement& element) {
    switch (element.EType) {
    case Plate:
        return " П";
    case Beam:
        return " Гр.";
    case Column:
        return " К";
    case Wall:
        return element.VLS > 0 ? " Ш" : "Ст.";
    default:
        return "";
    }
}

} // namespace

// SetBackColor only stores the colour; a new background or a changed Locked reaches the pens and
// brushes through this call.
void clsMesher::InitColors() {
    palette_ = LayerPalette::For(backColor_, Locked);
}

std::string clsMesher::LabelText(std::int32_t row) const {
    const ConstructionLayerElement& element = elements_.at(row);
    const bool band = element.EType == Beam || element.EType == Column;
    const bool thick = element.EType == Plate || element.EType == Wall;
    const std::int32_t loadCase = VisibleCase();
    // A case number outside the element's loads counts as load 0, which also leaves out the q
    // piece below.
    const float load = loadCase >= 0 && loadCase < static_cast<std::int32_t>(element.Loads.size())
                           ? element.Loads[loadCase]
                           : 0.f;
    std::string text;
    if (DrawLabels()) {
        if (element.Label > 0) text = LabelPrefix(element) + std::to_string(element.Label);
        if (element.VLS > 0) AppendPiece(text, " BHK" + std::to_string(element.VLS));
    }
    if (DrawSections()) {
        // Section 0 means none, and the upper bound keeps a stale section number from indexing
        // past the table.
        if (band && element.Section > 0 && element.Section <= SectionCount()) {
            const LayerSection& section = sections_[element.Section];
            AppendPiece(text, " S" + std::to_string(element.Section) + ":" +
                                  Functions::FormatDot(section.B, "0.00") + "/" +
                                  Functions::FormatDot(section.H, "0.00"));
        } else if (thick && element.Thickness != 0) {
            AppendPiece(text, " t=" + Functions::FormatDot(element.Thickness, "0.00"));
        }
    }
    if (DrawQ() && load != 0) AppendPiece(text, " q=" + Functions::SingleText(load));
    return text;
}

std::vector<PixelPoint> clsMesher::TextAnchors(const ConstructionLayerElement& element) const {
    const std::vector<PixelPoint>& outline = element.Outline;
    switch (element.EType) {
    case Plate:
        // Entry 0 of a plate repeats its last corner, so it is skipped and the text appears once
        // at every corner.
        return {outline.begin() + 1, outline.end()};
    case Column:
        return {outline.at(2)};
    case Beam:
    case Wall:
        // Angle 0 fails this test and takes the side between corners 3 and 4, while a band at π/2
        // takes corners 1 and 2.
        if (element.Angle > 0 && element.Angle < kFullTurn)
            return {Midpoint(outline.at(1), outline.at(2))};
        return {Midpoint(outline.at(3), outline.at(4))};
    default:
        return {};
    }
}

ElementFigure clsMesher::Figure(std::int32_t row, bool withGrips) const {
    const ConstructionLayerElement& element = elements_.at(row);
    // A type outside Plate..Wall falls back to slot 0, the palette entry that Grip uses for
    // points.
    const std::size_t type = element.EType >= Plate && element.EType <= Wall ? element.EType : 0;
    ElementFigure figure;
    figure.Pen = element.Selected ? palette_.SelectedPens[type] : palette_.Pens[type];
    // Black changes the pen of unselected plates only; a selected plate keeps its selection pen.
    if (Black && type == Plate && !element.Selected) figure.Pen.colour = view::Rgb(0, 0, 0);
    figure.Brush = palette_.Brushes[type];
    if (element.Closed) {
        figure.Outline = element.Outline;
        // Plates are never filled, and a beam is filled only once it has a section, so a beam
        // without one shows as a bare outline.
        figure.Filled = !Black && (element.EType == Column || element.EType == Wall ||
                                   (element.EType == Beam && element.Section > 0));
        if (withGrips) figure.Grips = element.Vertices;
    } else if (element.Outline.size() > 1) {
        // Without entry 0, the copy of the last corner, an open plate is drawn as a chain that
        // lacks the edge from its last corner back to its first.
        figure.Outline.assign(element.Outline.begin() + 1, element.Outline.end());
    }
    figure.Text = LabelText(row);
    // Colour and anchors are set only with a text, so an empty Text comes with no anchors.
    if (!figure.Text.empty()) {
        figure.TextColour = LayerPalette::LabelColour(element.EType, Black || palette_.Light);
        figure.TextAnchors = TextAnchors(element);
    }
    return figure;
}

GripFigure clsMesher::Grip(std::int32_t point) const {
    const LayerPoint& at = points_.at(point);
    return {at.Grip, at.Selected ? palette_.SelectedPens[0] : palette_.Pens[0],
            at.Selected ? palette_.SelectedGripBrush : palette_.Brushes[0]};
}

void clsMesher::View_Redraw() {
    if (!Visible || painter_ == nullptr) return;
    // One pass over the table per type fixes the stacking whatever the row order. Grips are turned
    // off here because the loop below draws every point's grip on top of all elements.
    for (const std::int32_t type : {Beam, Column, Wall, Plate})
        for (std::int32_t row = 1; row <= ElementCount(); ++row)
            if (elements_[row].EType == type) painter_->DrawElement(row, false);
    for (std::int32_t point = 1; point <= PointCount(); ++point)
        painter_->DrawGrip(point);
}

} // namespace quarnel::mesher
