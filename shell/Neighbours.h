#pragma once

// What the main window and the document window ask of the subsystems that
// come after the shell (construction layer, drawing layers, member design,
// 3-D view) or that supply windows of their own (results window). Each
// subsystem plugs its own class in through ShellServices; until then the
// shell runs with the least each interface allows, named with it.

#include "model/FrameEvent.h"
#include "view/LayerDisplay.h"

#include <cstdint>
#include <string>

namespace quarnel::view {
class clsView;
}

namespace quarnel::shell {

class frmDocument;

// One step of the editing transformations, the plane affine map
//   x' = c x + s1 s y + x0,   y' = s x + s2 c y + y0
// (coordinates in the model's units). With Copy the selected objects stay
// and their mapped copies are added and become the selection; without it the
// selected objects themselves move.
struct AffineStep {
    bool Copy = false;
    float x0 = 0, y0 = 0, c = 1, s = 0, s1 = 0, s2 = 1;
};

// The editing every layer kind offers its selected objects.
class LayerEditing {
public:
    virtual ~LayerEditing() = default;
    // Deletes the selected objects.
    virtual void Remove() = 0;
    virtual void Transform(const AffineStep& step) = 0;
    // Parallel copies of the selected objects at the distance, on the side of
    // the point (sideX, sideY); the originals stay.
    virtual void Offset(float distance, float sideX, float sideY) = 0;
};

// The construction layer of a document. Its display switches (the labels
// window sets them) are kept here for the layer's drawing to read.
class ConstructionLayer : public view::ConstructionLayerDisplay, public LayerEditing {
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

// A drawing layer of a document; Name is its key in the document's layers.
// Its Offset works on the layer's polygons, polylines and circles.
class DrawingLayer : public view::DrawingLayerDisplay, public LayerEditing {
public:
    virtual void Viewer(view::clsView& view) = 0;
    // Widens the rectangle by the layer's objects; a hidden layer adds nothing.
    virtual void Extents(float& left, float& bottom, float& right, float& top) const = 0;
    // The number of selected objects over the layer's collections.
    virtual std::int32_t SelCount() const = 0;
    virtual void SelectAll() = 0;
    virtual void DeSelectAll() = 0;
    // The one-level undo copy of the layer's collections; it raises Changed.
    // Undo and Redo swap the layer with it. None of the three acts while the
    // layer is hidden or locked.
    virtual void BackUp() = 0;
    virtual void Undo() = 0;
    virtual void Redo() = 0;

    bool DrawQ() const override { return drawQ_; }
    void SetDrawQ(bool on) override { drawQ_ = on; }

    std::string Name;
    bool Visible = true;
    bool Locked = false;
    int FillColor = 0; // RGB, red in the lowest byte
    int Color = 0;
    // Raised when the layer takes its undo copy.
    FrameEvent<> Changed;

private:
    bool drawQ_ = false;
};

// A construction layer or drawing layer that holds no objects: what a new
// document has, and all the document has until the subsystem that edits it
// supplies its own.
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
    void Remove() override {}
    void Transform(const AffineStep&) override {}
    void Offset(float, float, float) override {}
};

class EmptyDrawingLayer final : public DrawingLayer {
public:
    void Viewer(view::clsView&) override {}
    void Extents(float&, float&, float&, float&) const override {}
    std::int32_t SelCount() const override { return 0; }
    void SelectAll() override {}
    void DeSelectAll() override {}
    void BackUp() override {
        if (Visible && !Locked) Changed.Raise();
    }
    void Undo() override {}
    void Redo() override {}
    void Remove() override {}
    void Transform(const AffineStep&) override {}
    void Offset(float, float, float) override {}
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
