// The events of the view as an object drawn in it handles them (see
// clsViewEvents): ViewBinding subscribes an object's handlers to a view. The
// objects themselves need no Qt.
#pragma once

#include <array>

namespace quarnel::view {

class ViewEventHandler {
public:
    virtual ~ViewEventHandler() = default;
    // The transform changed: pixels per world unit and the back buffer's
    // origin.
    virtual void View_Change(float zoomFactor, float left, float top) = 0;
    virtual void View_Redraw() = 0;
    // ESC while idle: the selection goes.
    virtual void View_Cancel() = 0;
    // The modes are those of the view's snap toolbar (1 joint .. 8
    // quadrant); each accepted snap narrows osDist.
    virtual void View_Osnap(float x, float y, const std::array<bool, 9>& mode, float& osDist) = 0;
    // A left click over a grip of a selected object.
    virtual void View_MouseDownReady(bool& cancel, float x, float y) = 0;
    virtual void View_MouseMoveReady(int button, float x, float y) = 0;
    virtual void View_MouseDownSelect(bool& success, int button, int shift, float x, float y) = 0;
    virtual void View_MouseDownWindow(int button, int shift, float x1, float y1, float x2,
                                      float y2) = 0;
};

} // namespace quarnel::view
