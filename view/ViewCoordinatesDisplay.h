// Where the view shows the pointer position at every move (the document
// window puts it into the status bar).
#pragma once

#include <string>

namespace quarnel::view {

class ViewCoordinatesDisplay {
public:
    virtual ~ViewCoordinatesDisplay() = default;
    // The tracked point in world units; (dx, dy), when not both 0, its offset
    // from the last input point; `osnapText` the kind of object snap, or
    // empty (UTF-8).
    virtual void Coordinates(float x, float y, float dx, float dy,
                             const std::string& osnapText) = 0;
};

} // namespace quarnel::view
