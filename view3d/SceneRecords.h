// The tables of the 3-D scene (cls3D) and of the faces and depth-sorting
// tree it builds from them.
//
// Co-ordinates are model lengths (metres, or feet in the kip, ft units set)
// in a right-handed frame with Z up. Every table is 0-based: a vertex, solid,
// face or node number is its position in its table. Colours are RGB with red
// in the lowest byte.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quarnel::view3d {

// A point of the back buffer in pixels, x to the right, y downwards.
struct ScreenPoint {
    std::int32_t x = 0, y = 0;
};

struct ScenePoint3 {
    float X = 0, Y = 0, Z = 0;
};

struct SceneVertex {
    float X = 0, Y = 0, Z = 0;
    // No drawn face (or, without shading, no solid of a visible group) uses
    // the vertex in the current projection: it is not projected.
    bool Skip = false;
};

// A polygon, extruded or flat. Vertices 0..n are the base polygon; of an
// extruded solid n+1..2n+1 are the top, n+1+i above i.
struct SceneSolid {
    std::int32_t Key = 0; // the group it belongs to
    bool Visible = true;
    double Length = 0; // of the extrusion vector
    std::string Shape; // "" a plain polygon, else a member profile letter
    std::vector<std::int32_t> Vertices;
    std::vector<ScreenPoint> Points; // one per vertex, for outline drawing
    std::int32_t Color = 0;
    bool DoubleSided = false;

    // An extrusion shorter than this leaves the solid flat.
    static constexpr double MinLength = 0.00001;
    bool Extruded() const { return Length > MinLength; }
};

// A box of the back buffer, in its pixels: Left <= x < Right,
// Top <= y < Bottom.
struct PixelStrip {
    long Left = 0, Top = 0, Right = 0, Bottom = 0;
};

struct SceneLine {
    ScenePoint3 P1, P2;
    ScreenPoint S1, S2;
    bool Visible = true;
};

struct ScenePoint {
    ScenePoint3 P;
    ScreenPoint S1, S2; // a stroke of length zero
    bool Visible = true;
};

struct SceneLabel {
    ScenePoint3 P;
    ScreenPoint S;
    std::int32_t Color = 0;
    std::string Text;
    bool Visible = true;
};

struct GridLine {
    ScenePoint3 P1, P2;
    ScreenPoint S1, S2;
};

// One planar convex face: a cap piece or a wall of a solid, or a piece of
// one cut by a splitting plane.
struct SceneFace {
    std::int32_t Solid = 0;
    // The unit normal, by the right-hand rule over the vertex order, and the
    // plane constant Normal · (any vertex).
    double Normal[3] = {0, 0, 0};
    double D = 0;
    std::vector<std::int32_t> Vertices; // in order around the face
    std::vector<ScreenPoint> Points;    // one per vertex
    // Hidden[k]: the edge that ends at vertex k (from vertex k−1; vertex 0's
    // from the last) is not outlined: a cut, not an outline of the solid.
    std::vector<bool> Hidden;
    bool Visible = true;
    bool DoubleSided = false; // its solid's
    std::int32_t Color = 0;

    // Of the last full projection (see cls3D::View_Change3D):
    // Facing > FacingTolerance: the face turns its front to the viewer.
    double Facing = 0;
    std::uint8_t Light = 0;     // 0..10, from the side light
    double Depth = 0;           // 0 farthest .. 1 nearest
    std::int32_t ShadeColor = 0; // RGB
    // Of every projection: the screen box of Points and the smaller of its
    // two sides, in pixels.
    std::int32_t MinX = 0, MaxX = 0, MinY = 0, MaxY = 0, Size = 0;
    // Left out of the last drawing: not drawable or off the drawing area,
    // wholly painted over by faces drawn after it, or (a moved picture)
    // wholly outside the strips drawn.
    bool Covered = false;

    static constexpr double FacingTolerance = 0.00001;
};

// A node of the depth-sorting tree. Faces[0] is the splitter; the other
// faces lie in its plane. Positive is the subtree on the side the splitter's
// normal points to, Negative the other one.
struct BspNode {
    static constexpr std::int32_t None = -1;
    std::vector<SceneFace> Faces;
    std::int32_t Positive = None;
    std::int32_t Negative = None;
};

} // namespace quarnel::view3d
