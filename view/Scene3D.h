// What the 3-D window offers to the objects that fill its scene: groups,
// extruded polygons, points, labels and lines. The scene store implements it;
// the model's 3-D member (FrameScene) only adds to a scene that its caller
// creates, clears and finishes.
//
// Co-ordinates are model lengths (metres, or feet in the kip, ft units set)
// in the scene's frame: X and Y in plan, Z up. Colours are RGB with red in the
// lowest byte.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quarnel::view {

class Scene3D {
public:
    virtual ~Scene3D() = default;

    // Starts a new (visible) group; everything added afterwards belongs to it
    // until the next group.
    virtual void AddKey() = 0;
    // The polygon through the points (x[i], y[i], z[i]) extruded by
    // (dx, dy, dz); fewer than 2 points are ignored and an extrusion shorter
    // than 0.00001 gives a flat face. An empty shape is a plain polygon, a
    // shape letter ("R", "I", "IT", "T", "L", "C", "O", "P", "B") marks a
    // member profile.
    virtual void AddSolid(const std::string& shape, const std::vector<float>& x,
                          const std::vector<float>& y, const std::vector<float>& z, float dx,
                          float dy, float dz, int32_t color, bool doubleSided) = 0;
    // A text at a point.
    virtual void AddLabel(const std::string& text, double x, double y, double z, int32_t color) = 0;
    // A point, drawn in the scene's point colour and width.
    virtual void AddPoint(float x, float y, float z) = 0;
    // A line, drawn in the scene's line colour and width.
    virtual void AddLine(double x1, double y1, double z1, double x2, double y2, double z2) = 0;
};

} // namespace quarnel::view
