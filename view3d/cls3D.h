// The 3-D scene: extruded solids (plates, members, columns) gathered in
// groups (keys) that are shown and hidden as one, with points, lines and
// labels, a limits box that hides what lies outside it, and the floor grid.
//
// A builder fills the scene through the Scene3D interface in the order that
// view/Scene3D.h writes down; then CreateScene turns the solids into planar
// convex faces sorted into a depth-sorting (binary space partitioning) tree:
// for any view direction, a walk that visits the far side of each node's
// splitting plane first paints the faces back to front.
//
// Co-ordinates are model lengths in a right-handed frame with Z up (see
// SceneRecords.h). Plain C++: the 3-D window binds the scene to its view and
// draws it.
#pragma once

#include "view/Scene3D.h"
#include "view3d/PictureTiles.h"
#include "view3d/SceneRecords.h"

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace quarnel::view3d {

// The scene's extents as the view keeps them: X from back to front, Y from
// left to right, Z from bottom to top.
struct ViewExtents {
    float ExtentBack = 0, ExtentFront = 0;
    float ExtentLeft = 0, ExtentRight = 0;
    float ExtentBottom = 0, ExtentTop = 0;
};

// What the scene reads of its view and writes back to it when it projects
// itself and draws. The 3-D window copies these to and from its clsView.
struct SceneView {
    // Read: the depth reference that a re-projection takes, the grid switch
    // and colour, and the back buffer's drawing area in pixels.
    bool GridOn = false;
    std::int32_t GridColor = 0;
    long AreaLeft = 0, AreaRight = 0, AreaTop = 0, AreaBottom = 0;
    // Read by Draw: the canvas is a raster of those pixels, so the faces
    // wholly painted over by nearer ones may be left out (not so in a
    // vector picture, which may be shown at any scale).
    bool Raster = false;
    // Read by Draw: when the view keeps the last picture moved by whole
    // pixels, the strips it draws again (PictureMove's); only what may paint
    // a pixel of them need be drawn. Empty: the whole picture.
    std::vector<PixelStrip> Exposed;
    // Read and written: the depth reference (the nearest depth of the
    // scene).
    float CamScr = 0;
    // Written after a re-projection: the projected picture's range, the
    // camera in rotated co-ordinates and the perspective switch.
    float LimitLeft = 0, LimitRight = 0, LimitBottom = 0, LimitTop = 0;
    float CamX = 0, CamY = 0, CamZ = 0;
    bool Perspective = false;
};

// How a view change projected the scene.
enum class Projection {
    Rescale = 1,   // the integer screen points scaled and shifted
    Reproject = 2, // the rotated co-ordinates mapped to the screen again
    Full = 3,      // rotated, lit and projected from the model co-ordinates
};

class SceneCanvas;

// A box by its least and greatest X, Y and Z.
struct SceneBox {
    std::array<double, 3> Min{}, Max{};
};

class cls3D : public view::Scene3D {
public:
    cls3D();

    // ---- Display switches ----
    bool DrawPoints = false, DrawLines = false, DrawLabels = false;
    std::int32_t LineColor = 0, LineWidth = 0; // RGB, pixels
    std::int32_t PointColor = 0, PointWidth = 0;
    // The limits box hides only solids; points, lines and labels keep their
    // visibility.
    bool BoundSolidsOnly = false;

    bool Shade() const { return shade_; }
    void SetShade(bool on);
    bool Outline() const { return outline_; }
    void SetOutline(bool on);
    bool Perspective() const { return perspective_; }
    void SetPerspective(bool on);
    // Set by every change of the switches, groups shown, limits box and by
    // CreateScene: the next view change projects everything again.
    bool Changed() const { return changed_; }

    // ---- Filling (view::Scene3D) ----
    void AddKey() override;
    // Fewer than three points (the shortest of the three lists counts) add
    // nothing. The solid belongs to the current key; points closer than
    // 0.001 on every axis share one vertex.
    void AddSolid(const std::string& shape, const std::vector<float>& x,
                  const std::vector<float>& y, const std::vector<float>& z, float dx, float dy,
                  float dz, std::int32_t color, bool doubleSided) override;
    void AddLabel(const std::string& text, double x, double y, double z,
                  std::int32_t color) override;
    void AddPoint(float x, float y, float z) override;
    void AddLine(double x1, double y1, double z1, double x2, double y2, double z2) override;

    // ---- Groups, limits and extents ----
    std::int32_t Count() const { return static_cast<std::int32_t>(solids_.size()); }
    std::int32_t KeyCount() const { return static_cast<std::int32_t>(keys_.size()) - 1; }
    bool KeyVisible(std::int32_t key) const { return keys_.at(key); }
    // Shows or hides a group (key 0: the solids added before the first
    // group); a key above the key count changes nothing. The solids follow
    // at the next Bounds.
    void Show(std::int32_t key, bool visible);
    // Sets the limits box and recomputes visibility.
    void Limits(double xMin, double xMax, double yMin, double yMax, double zMin, double zMax);
    const SceneBox& LimitsBox() const { return box_; }
    // Visibility from the groups and the limits box: a solid with a vertex
    // more than 0.01 outside the box is hidden, and so are (unless
    // BoundSolidsOnly) such points and labels, and the lines with neither end
    // more than 0.01 inside it.
    void Bounds();
    // The extents of everything in the scene, widened to whole hundredths
    // and to a span of at least 2 on each axis, go to the view; widened by
    // an eighth of the span in X and Y they become the limits box, and the
    // grid is laid at the bottom of the box with steps of about one unit.
    void Extents(ViewExtents& view);
    // Empties the scene: one visible key 0 and nothing in it.
    void Remove();

    // ---- Faces and the depth-sorting tree ----
    // Turns every solid present into faces and sorts them into the tree
    // (node 0 the root). Does nothing without solids or when built already;
    // solids cannot be added afterwards.
    void CreateScene();
    // Seeds the generator that chooses the splitting faces (from the clock
    // at creation).
    void Seed(std::uint32_t seed) { random_.seed(seed); }

    // ---- Projection and drawing ----
    // The view's zoom factor (pixels per unit), its back buffer's origin
    // (pixels) and the view angles (radians: alpha about Z from the X axis,
    // beta up from the XY plane) changed. The rotated co-ordinates are
    // X′ to the right on the screen, Z′ upwards and the depth Y′ growing
    // away from the viewer; a screen point is
    //     x = ZF · X′ − left,  y = top − ZF · Z′.
    Projection View_Change3D(float zoom, float left, float top, float alpha, float beta,
                             SceneView& view);
    // The grid, the solids (shaded back to front, or outlined), and over
    // them the lines, points and labels, as last projected.
    void Draw(SceneCanvas& canvas, const SceneView& view);
    // The move (pixels right, pixels down) that turns the last picture
    // drawn on the view's raster into the one Draw would draw now, with the
    // strips of the buffer that must be drawn again (see PictureTiles):
    // the view changes since have only moved every screen point by whole
    // pixels (a pan), and nothing else that is drawn has changed. Nothing
    // when the whole picture must be drawn, or drawing it costs about as
    // much. The next Draw with those strips draws only what touches them.
    struct MovedPicture {
        long Dx = 0, Dy = 0;
        std::vector<PixelStrip> Strips;
    };
    std::optional<MovedPicture> PictureMove(const SceneView& view);
    // A shaded face's colour from its solid's base colour (one of seven;
    // any other gives black), its light 0..10 and its depth cue 0..1.
    static std::int32_t ShadeColor(std::int32_t color, int light, double depth);

    // ---- The tables ----
    const std::vector<SceneVertex>& Vertices() const { return vertices_; }
    const std::vector<SceneSolid>& Solids() const { return solids_; }
    const std::vector<BspNode>& Nodes() const { return nodes_; }
    const std::vector<SceneLine>& Lines() const { return lines_; }
    const std::vector<ScenePoint>& Points() const { return points_; }
    const std::vector<SceneLabel>& Labels() const { return labels_; }
    const std::vector<GridLine>& Grid() const { return grid_; }
    // Per vertex, sized by CreateScene: the rotated co-ordinates (X′, depth
    // Y′, Z′) and the screen point of the current projection.
    const std::vector<ScenePoint3>& Rotated() const { return rotated_; }
    const std::vector<ScreenPoint>& Screen() const { return screen_; }

private:
    friend class cls3DInspector; // the tests' view of the face-building steps

    // Where a face lies against a splitting plane.
    enum class Side { InPlane = 0, Negative = 1, Positive = 2, Crossing = 3 };
    struct Plane {
        std::array<double, 3> Normal;
        double D;
    };
    struct Classification {
        Side side = Side::InPlane;
        std::optional<SceneFace> negative, positive; // the pieces of a crossing face
    };
    // The convex pieces of a member profile's outline, four positions each.
    using ProfileRows = std::vector<std::array<int, 4>>;

    std::int32_t FindOrAddVertex(double x, double y, double z);
    static std::int32_t VertexHashKey(double x, double y, double z);
    static const ProfileRows& ProfileTable(const std::string& shape);

    // Caps and walls of every solid, in the order of the solids.
    std::vector<SceneFace> SolidFaces();
    void AddCapFaces(const std::vector<std::int32_t>& polygon, const ProfileRows& table,
                     bool reversed, std::int32_t solid, std::vector<SceneFace>& faces);
    void AddWalls(const SceneSolid& solid, std::int32_t number, std::vector<SceneFace>& faces);
    void AddFace(const std::vector<std::int32_t>& vertices, std::int32_t solid,
                 std::vector<SceneFace>& faces, const std::vector<bool>& hidden = {});
    std::optional<SceneFace> FaceOf(std::vector<std::int32_t> vertices, std::vector<bool> hidden,
                                    std::int32_t solid) const;
    std::optional<Plane> MakeFace(const std::vector<std::int32_t>& vertices) const;
    void BuildBspTree(std::vector<SceneFace> faces);
    Classification ClassifyFace(const SceneFace& splitter, const SceneFace& face);
    static bool SamePlane(const SceneFace& splitter, const SceneFace& face);
    double Distance(const SceneFace& splitter, std::int32_t vertex) const;
    double Random();

    // Projection.
    ScreenPoint ProjectPoint(const ScenePoint3& p) const;
    void Rotate();
    void LightFaces();
    void ScreenVertices(Projection mode, double m, long dx, long dy);
    void FaceScreenBoxes(Projection mode);
    void ProjectMarks(Projection mode, double m, long dx, long dy);
    void UpdateView(SceneView& view) const;
    // Shown and turned to the viewer, or showing either side.
    static bool Drawable(const SceneFace& face) {
        return face.Visible && (face.Facing > SceneFace::FacingTolerance || face.DoubleSided);
    }
    // Drawing.
    void DrawGrid(SceneCanvas& canvas, const SceneView& view);
    void DrawOutlines(SceneCanvas& canvas);
    void DrawTree(SceneCanvas& canvas, std::int32_t root, const SceneView& view);
    void LeaveOutUntouched(const PictureTiles& tiles);
    PictureTiles TilesToRedraw(const SceneView& view) const;
    static PixelStrip PaintedBox(const SceneFace& face);
    void WalkTree(std::int32_t node, std::vector<std::int32_t>& order) const;
    void HideCoveredFaces(const std::vector<std::int32_t>& order);
    void DrawNode(SceneCanvas& canvas, const BspNode& node);
    bool OnScreen(const SceneFace& face) const;
    void SetPen(SceneCanvas& canvas, std::int32_t colour, int width);
    void SetBrush(SceneCanvas& canvas, std::int32_t colour);

    // The previous view change, and the rotation of the last full one.
    double zoom_ = 0, left_ = 0, top_ = 0, alpha_ = 0, beta_ = 0;
    double sa_ = 0, ca_ = 1, sb_ = 0, cb_ = 1;
    bool zoomStep_ = false; // the first of two zoom-in steps has rescaled
    ScenePoint3 camera_;    // rotated co-ordinates
    float depthReference_ = 0, depthMax_ = 0, depthRange_ = 0;
    long areaLeft_ = 0, areaRight_ = 0, areaTop_ = 0, areaBottom_ = 0;
    std::optional<std::pair<std::int32_t, int>> pen_; // made last
    std::optional<std::int32_t> brush_;
    std::vector<std::int32_t> paintOrder_; // the nodes as the last drawing painted them
    // What decides the picture besides the screen points, at the last
    // drawing on the view's raster, and the whole-pixel move of the screen
    // points since (none after any other change of the projection).
    struct PictureState {
        bool Shade, Outline, Points, Lines, Labels, BoundSolidsOnly, GridOn;
        std::int32_t LineColor, LineWidth, PointColor, PointWidth, GridColor;
        long AreaLeft, AreaRight, AreaTop, AreaBottom;
        bool operator==(const PictureState&) const = default;
    };
    PictureState StateFor(const SceneView& view) const;
    std::optional<PictureState> drawn_;
    long moveX_ = 0, moveY_ = 0;
    std::optional<PictureTiles> redraw_; // of the last PictureMove

    bool shade_ = true, outline_ = false, perspective_ = true;
    bool changed_ = false;
    bool built_ = false;
    SceneBox box_;
    std::vector<bool> keys_; // visibility of keys 0..count
    std::vector<SceneVertex> vertices_;
    std::vector<std::vector<std::int32_t>> hash_; // vertex numbers per hash key
    std::vector<SceneSolid> solids_;
    std::vector<BspNode> nodes_;
    std::vector<SceneLine> lines_;
    std::vector<ScenePoint> points_;
    std::vector<SceneLabel> labels_;
    std::vector<GridLine> grid_;
    std::vector<ScenePoint3> rotated_;
    std::vector<ScreenPoint> screen_;
    std::mt19937 random_;
};

} // namespace quarnel::view3d
