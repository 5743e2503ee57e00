// Vectors of the drawing plane (world units, single precision) and the three
// helpers of parallel offsets and outlines: the drawing layers' polygons and
// the construction layer's elements share them.
#pragma once

#include <cmath>

struct PlaneVector {
    float x = 0;
    float y = 0;
    bool operator==(const PlaneVector&) const = default;
};

inline PlaneVector AddVectors(PlaneVector p, PlaneVector q) {
    return {p.x + q.x, p.y + q.y};
}

inline PlaneVector SubtractVectors(PlaneVector p, PlaneVector q) {
    return {p.x - q.x, p.y - q.y};
}

// Makes p a unit vector and returns its former length; a zero vector stays
// as it is (length 0).
inline float NormaliseVector(PlaneVector& p) {
    const float length = std::sqrt(p.x * p.x + p.y * p.y);
    if (length != 0) {
        p.x /= length;
        p.y /= length;
    }
    return length;
}
