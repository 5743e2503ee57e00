// How a finite-element model (clsFrame) answers the mouse in the 2-D view:
// object snap to its joints, the click pick of joints, elements and plate
// areas, window and crossing-window selection, clearing the selection (ESC)
// and dragging a selected joint to a new place or onto another joint.
//
// The object binds one model, drawn by one FrameDrawing, to the view for its
// lifetime and handles the view's Osnap, MouseDownSelect, MouseDownWindow,
// MouseDownReady, MouseMoveReady and Cancel events. A pick keeps the model's
// selection lists (selected and not-selected joints, elements and areas)
// consistent, redraws only the layers it changed into the view's buffer and
// raises the model's Click event with the button (1 select, 2 deselect) and
// the joint or element picked (the other 0).
//
// Buttons are the view's (1 left, 2 right); a Shift state of exactly 1 (Shift
// alone) turns a click into a deselecting one. Nothing here picks while the
// model is not Visible or is Locked; the snap works on a locked model.
#pragma once

#include "model/FrameRecords.h"
#include "view/ViewEvent.h"

#include <array>
#include <cstdint>
#include <vector>

class clsFrame;

namespace quarnel::view {

class clsView;
class FrameDrawing;

class FramePicking {
public:
    FramePicking(clsFrame& frame, clsView& view, FrameDrawing& drawing);
    FramePicking(const FramePicking&) = delete;
    FramePicking& operator=(const FramePicking&) = delete;

    // The joint being dragged, 0 when none.
    int32_t GrabbedJoint() const { return grabbed_; }

    // The handlers of the view's events.
    void View_Osnap(float x, float y, std::array<bool, 9>& modes, float& osDist);
    void View_MouseDownSelect(bool& success, int button, int shift, float x, float y);
    void View_MouseDownWindow(int button, int shift, float x1, float y1, float x2, float y2);
    void View_MouseDownReady(bool& cancel, float x, float y);
    void View_MouseMoveReady(int button, float x, float y);
    void View_Cancel();

private:
    bool Pickable() const;
    // The click pick of a joint or an element; true when it picked.
    bool PickAt(int button, float x, float y);
    bool PickJoint(int button, float x, float y, bool& done);
    bool PickElement(int button, float x, float y);
    template <class Near, class Draw>
    bool Deselect(LongList& selected, LongList& rest, Near near, Draw draw);
    template <class Near> LongList Candidates(const LongList& rest, Near near, const char* text);
    bool PickArea(int button, float x, float y);
    // The window selections; `changed` tells whether the window's undo
    // step has been taken.
    void SelectCrossingElements(bool adding, float x1, float y1, float x2, float y2, bool& changed);
    void SelectInsideWindow(bool adding, float x1, float y1, float x2, float y2, bool& changed);
    void SelectAreasInWindow(bool adding, float x1, float y1, float x2, float y2);
    // Redraws the areas and everything drawn over them.
    void DrawAreaLayers(bool selected);
    void StretchJoint(float x, float y);
    void ShowBand(float x, float y);

    clsFrame& frame_;
    clsView& view_;
    FrameDrawing& drawing_;
    int32_t grabbed_ = 0;
    std::vector<ViewConnection> connections_;
};

} // namespace quarnel::view
