// How a drawing-object collection meets the view it is bound to: the view's
// input services, its events, and what a pick by button and shift does.
#pragma once

#include "drawing/DrawingSurface.h"
#include "view/ViewEventHandler.h"
#include "view/ViewInput.h"

namespace quarnel::drawing {

// The view's input services (view/ViewInput.h).
using ViewInput = view::ViewInput;

// What a pick by the view's button and shift state does: the left button
// without Shift selects, the right button or Shift deselects.
enum class PickAction { None, Select, Deselect };

inline PickAction PickActionOf(int button, int shift) {
    if (button == 1 && shift != 1) return PickAction::Select;
    if (button == 2 || shift == 1) return PickAction::Deselect;
    return PickAction::None;
}

// A collection as its view drives it: the view's side binds it to the
// surface and the input services and hands it the view's events.
class ViewClient : public view::ViewEventHandler {
public:
    virtual void Viewer(DrawingSurface* surface) = 0;
    virtual void SetInput(ViewInput* input) = 0;
};

} // namespace quarnel::drawing
