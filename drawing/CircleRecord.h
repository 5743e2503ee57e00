// One point, circle or text of a drawing layer's point collection (clsCircle).
#pragma once

#include <cstdint>
#include <string>

namespace quarnel::drawing {

// The kind follows from the fields: a text has Text; a circle has none and a
// radius R other than 0; a point has neither.
struct CircleRecord {
    std::string Text;
    // World position: centre, point or text insertion point.
    float X = 0, Y = 0;
    // Radius of a circle, 0 for a point, angle of a text in degrees.
    float R = 0;
    // Screen box in back-buffer pixels; a text uses Left, Top only (its
    // insertion point).
    std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
    // Weight in the section totals.
    float Q = 0;

    bool IsText() const { return !Text.empty(); }
    // The reach of the object around its position: 0 for a text.
    float Reach() const { return IsText() ? 0.0f : R; }

    bool operator==(const CircleRecord&) const = default;
};

} // namespace quarnel::drawing
