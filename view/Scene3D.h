// What the 3-D window offers to the objects that fill its scene: groups,
// extruded polygons, points, labels and lines. The scene store implements it;
// the model's 3-D member (FrameScene) only adds to a scene that its caller
// creates, clears and finishes.
//
// Co-ordinates are model lengths (metres, or feet in the kip, ft units set)
// in the scene's frame: X and Y in plan, Z up. Colours are RGB with red in the
// lowest byte.
//
// The order in which every builder fills a scene (Scene3DProtocol):
// 1. The 3-D window starts a new, empty scene with a new view, shows itself
//    and empties the scene.
// 2. The builder sets whether the limits box hides solids only.
// 3. Per group: AddKey, then the group's AddSolid calls. Solids added before
//    the first AddKey belong to group 0, which is always visible and listed
//    nowhere. Points, lines and labels belong to no group and may come at
//    any time, also after step 5.
// 4. For every group, in order, one checked entry in the main window's group
//    list, added while the list's selection is locked: entry k−1 is group k.
//    A group the builder skips gets neither a key nor an entry.
// 5. The scene's faces are built once, after the last AddSolid: only the
//    solids present then are drawn.
// 6. At any time after step 1: line and point colours and widths, the
//    display switches and the view angles, as each builder states them.
// 7. Last, the limits are reset: extents, limit boxes, the limits box and a
//    redraw.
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
    // (dx, dy, dz); fewer than three points (the shortest list counts) add
    // nothing and an extrusion of 0.00001 or less gives a flat face. An
    // empty shape is a plain polygon, a shape letter ("R", "I", "IT", "T",
    // "L", "C", "O", "P", "B") marks a member profile.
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
