// What an object drawn in the view asks of the view while it answers the
// view's pointer events: the snap services, the owner code of a selected
// object under the pointer, the stretch input of a grip and its rubber band.
// World coordinates throughout. ViewBinding implements it with the view's
// own services; the objects themselves need no Qt.
#pragma once

#include "model/PlaneVector.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quarnel::view {

class ViewInput {
public:
    virtual ~ViewInput() = default;
    // The last input point (OLDX, OLDY): the start of a running line input.
    virtual PlaneVector Anchor() const = 0;
    // A line input runs (perpendicular snaps are offered).
    virtual bool LineMode() const = 0;
    // Shift is held during the input.
    virtual bool ShiftMode() const = 0;
    // The owner code of a selected object under the pointer (0 none; 1 the
    // model, 4 a polygon vertex, 5 a polyline vertex or a point of the
    // construction layer, 7 a point, circle or text).
    virtual std::uint8_t IsOverSelected() const = 0;
    virtual void SetIsOverSelected(std::uint8_t code) = 0;
    // Reports a snap point and its kind.
    virtual void Snapped(float x, float y, const std::string& text) = 0;
    // Intersection snap with the line y = a x + b (x = a when vertical).
    virtual bool NearTo(float a, float b, bool vertical, float& osDist) = 0;
    // Where a grabbed point goes, from (x, y): true with the point when the
    // input was completed, false when it was cancelled or refused.
    virtual bool Stretch(float& x, float& y, const std::string& prompt) = 0;
    // The rubber band of a grip, a polyline over the window; an empty list
    // removes it, and so does the end of the input.
    virtual void Band(const std::vector<PlaneVector>& points) = 0;
    // The screen points are computed again and everything is redrawn.
    virtual void Regenerate() = 0;
};

} // namespace quarnel::view
