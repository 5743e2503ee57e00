#pragma once

// What the main window and the document window ask of the subsystems that
// come after the shell (construction layer, drawing layers, member design,
// 3-D view) or that supply windows of their own (results window). Each
// subsystem plugs its own class in through ShellServices; until then the
// shell runs with the least each interface allows, named with it.

#include "files/LayerBlocks.h"
#include "model/FrameEvent.h"
#include "view/LayerDisplay.h"
#include "view/ViewStyle.h"

#include <cstdint>
#include <string>

namespace quarnel::view {
class clsView;
}

namespace quarnel::shell {

class frmDocument;

// The construction layer of a document. Its display switches (the labels
// window sets them) are kept here for the layer's drawing to read.
class ConstructionLayer : public view::ConstructionLayerDisplay {
public:
    // Binds the layer to the view it draws into.
    virtual void Viewer(view::clsView& view) = 0;
    // Widens the rectangle to hold every point of the layer, hidden or not.
    virtual void Extents(float& left, float& bottom, float& right, float& top) const = 0;
    // The number of selected elements, or when none, of selected points.
    virtual std::int32_t SelCount() const = 0;
    // Selects (true) or deselects every element that passes the type filter;
    // selecting is refused while the layer is hidden or locked.
    virtual void SelectAll(bool select) = 0;
    // The selection type filter, a mask of the element types (1 plate, 2
    // beam, 3 column, 4 wall) that SelectAll and the picks leave out:
    // SetFilter makes it the one type (0 clears it), AddFilter adds a type,
    // InvertFilter flips the four types.
    virtual void SetFilter(std::uint8_t type) = 0;
    virtual void AddFilter(std::uint8_t type) = 0;
    virtual void InvertFilter() = 0;
    // The one-level undo copy of the points, elements and sections; Undo and
    // Redo swap the layer with it.
    virtual void BackUp() = 0;
    virtual void Undo() = 0;
    virtual void Redo() = 0;

    bool DrawLabels() const override { return drawLabels_; }
    void SetDrawLabels(bool on) override { drawLabels_ = on; }
    bool DrawSections() const override { return drawSections_; }
    void SetDrawSections(bool on) override { drawSections_ = on; }
    bool DrawQ() const { return drawQ_; }
    void SetDrawQ(bool on) override { drawQ_ = on; }
    std::int32_t VisibleCase() const { return visibleCase_; }
    void SetVisibleCase(std::int32_t loadCase) override { visibleCase_ = loadCase; }

    bool Visible = true;
    bool Locked = false;
    // Draws its pen in black (pictures on white).
    bool Black = false;

private:
    bool drawLabels_ = false, drawSections_ = false, drawQ_ = false;
    std::int32_t visibleCase_ = 0;
};

// A drawing layer of a document (drawing/clsLayer): Name is its key in the
// document's layers; the document file reads and writes its record.
class DrawingLayer : public files::DrawingLayerBlock, public view::DrawingLayerDisplay {
public:
    // Binds the layer to the view it draws into; binding again brings the
    // layer to the top of the view's drawing order.
    virtual void Viewer(view::clsView& view) = 0;
    // Widens the rectangle by the layer's objects; a hidden layer adds nothing.
    virtual void Extents(float& left, float& bottom, float& right, float& top) const = 0;
    // The number of selected objects over the layer's collections.
    virtual std::int32_t SelCount() const = 0;
    virtual void SelectAll() = 0;
    // The one-level undo copy of the layer's collections; it raises Changed.
    // Undo and Redo swap the layer with it. None of the three acts while the
    // layer is hidden or locked.
    virtual void BackUp() = 0;
    virtual void Undo() = 0;
    virtual void Redo() = 0;

    // A hidden layer is neither drawn nor edited; a locked one is drawn
    // faded and refuses selection and editing.
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool on) = 0;
    virtual bool Locked() const = 0;
    virtual void SetLocked(bool on) = 0;
    // RGB, red in the lowest byte: the pen and text colour, the fill colour.
    virtual view::Colour Color() const = 0;
    virtual void SetColor(view::Colour colour) = 0;
    virtual view::Colour FillColor() const = 0;
    virtual void SetFillColor(view::Colour colour) = 0;

    // ---- The layer's polylines as the cable data dialog treats them ----
    // The number of selected polylines.
    virtual std::int32_t SelectedPolylines() const = 0;
    // Marks the polylines as holding prestressing cables, gives the selected
    // ones the jacking forces at the start and at the end (kN), the friction
    // coefficient mu and the wobble coefficient k (per unit length), labels
    // the polylines with their cable data and deselects them. Returns the
    // number of polylines that were not cables before.
    virtual std::int32_t SetCables(float p0, float pn, float mu, float k) = 0;

    std::string Name;
    // Raised when the layer takes its undo copy.
    FrameEvent<> Changed;
};

// A construction layer that holds no objects: what a new document has, and
// all the document has until the subsystem that edits it supplies its own.
class EmptyConstructionLayer final : public ConstructionLayer {
public:
    void Viewer(view::clsView&) override {}
    void Extents(float&, float&, float&, float&) const override {}
    std::int32_t SelCount() const override { return 0; }
    void SelectAll(bool) override {}
    void SetFilter(std::uint8_t) override {}
    void AddFilter(std::uint8_t) override {}
    void InvertFilter() override {}
    void BackUp() override {}
    void Undo() override {}
    void Redo() override {}
};

// The results window of the post-processor.
class ResultsWindow {
public:
    virtual ~ResultsWindow() = default;
    virtual bool Visible() const = 0;
    // Closing it returns the model to the pre-processor stage.
    virtual void Unload() = 0;
};

// The design data of the two design stages.
class DesignData {
public:
    virtual ~DesignData() = default;
    virtual void SaveConcreteData(frmDocument& document) = 0; // the "m" companion
    virtual void SaveSteelData(frmDocument& document) = 0;    // the "y" companion
};

// The 3-D window.
class ThreeDWindow {
public:
    virtual ~ThreeDWindow() = default;
    virtual bool Visible() const = 0;
};

} // namespace quarnel::shell
