#pragma once

// What the main window and the document window ask of the subsystems that
// come after the shell (construction layer, drawing layers, member design,
// 3-D view) or that supply windows of their own (results window). Each
// subsystem plugs its own class in through ShellServices; until then the
// shell runs with the least each interface allows, named with it.

#include "model/FrameEvent.h"

#include <string>

namespace quarnel::view {
class clsView;
}

namespace quarnel::shell {

class frmDocument;

// The construction layer of a document.
class ConstructionLayer {
public:
    virtual ~ConstructionLayer() = default;
    // Binds the layer to the view it draws into.
    virtual void Viewer(view::clsView& view) = 0;
    // Widens the rectangle to hold every point of the layer, hidden or not.
    virtual void Extents(float& left, float& bottom, float& right, float& top) const = 0;

    bool Visible = true;
    bool Locked = false;
};

// A drawing layer of a document; Name is its key in the document's layers.
class DrawingLayer {
public:
    virtual ~DrawingLayer() = default;
    virtual void Viewer(view::clsView& view) = 0;
    // Widens the rectangle by the layer's objects; a hidden layer adds nothing.
    virtual void Extents(float& left, float& bottom, float& right, float& top) const = 0;

    std::string Name;
    bool Visible = true;
    bool Locked = false;
    int FillColor = 0; // RGB, red in the lowest byte
    int Color = 0;
    // Raised when the layer takes its undo copy.
    FrameEvent<> Changed;
};

// A construction layer or drawing layer that holds no objects: what a new
// document has, and all the document has until the subsystem that edits it
// supplies its own.
class EmptyConstructionLayer final : public ConstructionLayer {
public:
    void Viewer(view::clsView&) override {}
    void Extents(float&, float&, float&, float&) const override {}
};

class EmptyDrawingLayer final : public DrawingLayer {
public:
    void Viewer(view::clsView&) override {}
    void Extents(float&, float&, float&, float&) const override {}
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
