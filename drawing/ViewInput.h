// What a drawing-object collection asks of the view it is bound to while it
// answers the view's pointer events: the snap services, the grip code of the
// object under the pointer, the stretch input of a grip and the rubber band.
// World coordinates throughout. The view's side (drawing/windows/ViewSurface)
// implements it with the view's own services.
#pragma once

#include "drawing/DrawingSurface.h"
#include "model/PlaneVector.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quarnel::drawing {

class ViewInput {
public:
    virtual ~ViewInput() = default;
    // The last input point (OLDX, OLDY): the start of a running line input.
    virtual PlaneVector Anchor() const = 0;
    // A line input runs (perpendicular snaps are offered).
    virtual bool LineMode() const = 0;
    // Shift is held during the input.
    virtual bool ShiftMode() const = 0;
    // The owner code of a selected object under the pointer (0 none; 4 a
    // polygon vertex, 5 a polyline vertex, 7 a point, circle or text).
    virtual std::uint8_t IsOverSelected() const = 0;
    virtual void SetIsOverSelected(std::uint8_t code) = 0;
    // Reports a snap point and its kind.
    virtual void Snapped(float x, float y, const std::string& text) = 0;
    // Intersection snap with the line y = a x + b (x = a when vertical).
    virtual bool NearTo(float a, float b, bool vertical, float& osDist) = 0;
    // Where a grabbed point goes, from (x, y): true with the point when the
    // input was completed, false when it was cancelled.
    virtual bool Stretch(float& x, float& y, const std::string& prompt) = 0;
    // The rubber band of a grip, a polyline over the window; an empty list
    // removes it.
    virtual void Band(const std::vector<PlaneVector>& points) = 0;
    // The screen points are computed again and everything is redrawn.
    virtual void Regenerate() = 0;
};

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
class ViewClient {
public:
    virtual ~ViewClient() = default;
    virtual void Viewer(DrawingSurface* surface) = 0;
    virtual void SetInput(ViewInput* input) = 0;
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

} // namespace quarnel::drawing
