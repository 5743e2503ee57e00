// Drawing of the projected scene, probed pixel by pixel on a test raster:
// the painter's order of the faces, which faces are drawn, the outlines,
// and the lines, points and labels over everything.
#include "SceneRaster.h"
#include "view3d/cls3D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quarnel::view3d {
namespace {

constexpr float Degree = std::numbers::pi_v<float> / 180;
constexpr int Side = 200; // the raster and the drawing area, pixels
constexpr std::int32_t Red = 0x0000FF, Blue = 0xFF0000;

int RedOf(std::int32_t c) { return c & 0xFF; }
int BlueOf(std::int32_t c) { return c >> 16 & 0xFF; }

// A box from (x, y, z) with sides a, b, c along X, Y, Z.
void Box(cls3D& scene, float x, float y, float z, float a, float b, float c, std::int32_t color) {
    scene.AddSolid("", {x, x + a, x + a, x}, {y, y, y + b, y + b}, {z, z, z, z}, 0, 0, c, color,
                   false);
}

// The view of a picture: a drawing area of the raster's size; its zoom
// factor and buffer origin put the rotated point (cx, cz) at the raster's
// centre.
struct Camera {
    float zoom = 40, alpha = 0, beta = 0;
    float cx = 0, cz = 0;
    SceneView view;

    Camera(float alphaDegrees, float betaDegrees, float x = 0, float z = 0)
        : alpha(alphaDegrees * Degree), beta(betaDegrees * Degree), cx(x), cz(z) {
        view.AreaRight = Side;
        view.AreaBottom = Side;
    }
    float Left() const { return zoom * cx - Side / 2.0f - 0.3f; }
    float Top() const { return zoom * cz + Side / 2.0f + 0.3f; }
    SceneRaster Draw(cls3D& scene) {
        scene.View_Change3D(zoom, Left(), Top(), alpha, beta, view);
        SceneRaster raster(Side, Side);
        scene.Draw(raster, view);
        return raster;
    }
    // Where a model point lands, from the rotation and the perspective of
    // the camera the scene reported.
    ScreenPoint Pixel(double x, double y, double z, bool perspective) const {
        const double sa = std::sin(alpha), ca = std::cos(alpha);
        const double sb = std::sin(beta), cb = std::cos(beta);
        const double w = x * sa + y * ca;
        double px = x * ca - y * sa, pz = z * cb + w * sb;
        const double depth = w * cb - z * sb;
        if (perspective) {
            const double g = (view.CamScr - view.CamY) / (depth - view.CamY);
            px = view.CamX + g * (px - view.CamX);
            pz = view.CamZ + g * (pz - view.CamZ);
        }
        return {int(std::lround(zoom * px - Left())), int(std::lround(Top() - zoom * pz))};
    }
};

TEST(SceneDrawing, TheNearerOfTwoOverlappingBoxesShowsWhateverTheTreeAndTheOrderOfAdding) {
    // A unit box A at the origin and a box B three times its size behind it
    // along the view direction V = (sin α cos β, cos α cos β, −sin β): the
    // pixel of A's centre shows A; one beside A shows B.
    const float a = 30 * Degree, b = 20 * Degree;
    const double v[3] = {std::sin(a) * std::cos(b), std::cos(a) * std::cos(b), -std::sin(b)};
    for (bool perspective : {false, true})
        for (bool nearFirst : {true, false})
            for (std::uint32_t seed = 1; seed <= 20; ++seed) {
                cls3D scene;
                scene.SetPerspective(perspective);
                auto addA = [&] { Box(scene, -0.5f, -0.5f, -0.5f, 1, 1, 1, Red); };
                auto addB = [&] {
                    Box(scene, float(6 * v[0] - 1.5), float(6 * v[1] - 1.5), float(6 * v[2] - 1.5),
                        3, 3, 3, Blue);
                };
                if (nearFirst) addA(), addB();
                else addB(), addA();
                scene.Seed(seed);
                scene.CreateScene();
                Camera camera(30, 20);
                camera.zoom = 20;
                const SceneRaster raster = camera.Draw(scene);
                const ScreenPoint centre = camera.Pixel(0, 0, 0, perspective);
                const std::int32_t near = raster.At(centre.x, centre.y);
                EXPECT_GT(RedOf(near), BlueOf(near)) << seed << perspective << nearFirst;
                const ScreenPoint beside = camera.Pixel(6 * v[0] + 1.3 * std::cos(a),
                                                        6 * v[1] - 1.3 * std::sin(a), 6 * v[2],
                                                        perspective);
                const std::int32_t far = raster.At(beside.x, beside.y);
                EXPECT_GT(BlueOf(far), RedOf(far)) << seed << perspective << nearFirst;
            }
}

TEST(SceneDrawing, APlateWhollyBehindABoxIsNotDrawnAndOneBesideItIs) {
    // Seen from the front (along +Y), a red square plate of side 1, 7 units
    // behind the front of a blue box of side 3 (no plane of one crosses the
    // other: nothing is cut): every pixel of the plate would be painted over
    // by the box's front, so the plate is not drawn, shaded or outlined.
    // Moved 1.5 units aside it shows in part, and is drawn. On a canvas that
    // is not a raster every face is drawn.
    for (bool outline : {false, true})
        for (float shift : {0.0f, 1.5f}) {
            cls3D scene;
            scene.SetPerspective(false);
            scene.SetOutline(outline);
            Box(scene, -1.5f, -1.5f, -1.5f, 3, 3, 3, Blue);
            scene.AddSolid("", {shift - 0.5f, shift + 0.5f, shift + 0.5f, shift - 0.5f},
                           {5.5f, 5.5f, 5.5f, 5.5f}, {-0.5f, -0.5f, 0.5f, 0.5f}, 0, 0, 0, Red,
                           true);
            scene.Seed(1);
            scene.CreateScene();
            Camera camera(0, 0);
            camera.zoom = 20;
            camera.view.Raster = true;
            const SceneRaster raster = camera.Draw(scene);
            std::size_t red = 0;
            for (const SceneRaster::Call& call : raster.Calls())
                if (call.kind == SceneRaster::Call::Polygon && RedOf(call.colour) > BlueOf(call.colour))
                    ++red;
            EXPECT_EQ(red > 0, shift > 0) << outline << shift;
            const ScreenPoint right = camera.Pixel(1.8, 0, 0, false);
            const std::int32_t shown = raster.At(right.x, right.y);
            EXPECT_EQ(shown != SceneRaster::Background && RedOf(shown) > BlueOf(shown), shift > 0)
                << outline << shift;
            camera.view.Raster = false;
            const SceneRaster vector = camera.Draw(scene);
            EXPECT_GT(std::count_if(vector.Calls().begin(), vector.Calls().end(),
                                    [](const SceneRaster::Call& call) {
                                        return call.kind == SceneRaster::Call::Polygon &&
                                               RedOf(call.colour) > BlueOf(call.colour);
                                    }),
                      0)
                << outline << shift;
        }
}

TEST(SceneDrawing, SingleSidedFacesShowOnlyTheirFrontAndDoubleSidedOnesShowBothWithMirroredLight) {
    // A plan square outlined counter-clockwise has its front (normal) up:
    // shown from below (beta < 0), not from above. A wall in the plane
    // x = 0 outlined along +Y then up has its normal along +X; at alpha 30
    // degrees that is cos 30° along the light: Light 5 + 5·0.866 → 9 for a
    // single-sided face, 5 − 5·0.866 → 1 for a double-sided one.
    struct Case {
        const char* what;
        bool wall, doubleSided;
        float beta;
        bool drawn;
        int light;
    } cases[] = {
        {"plan, single, from above", false, false, 40, false, 0},
        {"plan, single, from below", false, false, -40, true, 5},
        {"plan, double, from above", false, true, 40, true, 5},
        {"plan, double, from below", false, true, -40, true, 5},
        {"wall, single, front", true, false, 0, true, 9},
        {"wall, double, front", true, true, 0, true, 1},
    };
    for (const Case& c : cases) {
        cls3D scene;
        scene.SetPerspective(false);
        if (c.wall)
            scene.AddSolid("", {0, 0, 0, 0}, {-1, 1, 1, -1}, {-1, -1, 1, 1}, 0, 0, 0, Red,
                           c.doubleSided);
        else
            scene.AddSolid("", {-1, 1, 1, -1}, {-1, -1, 1, 1}, {0, 0, 0, 0}, 0, 0, 0, Red,
                           c.doubleSided);
        scene.CreateScene();
        Camera camera(30, c.beta);
        const SceneRaster raster = camera.Draw(scene);
        EXPECT_EQ(raster.At(Side / 2, Side / 2) != SceneRaster::Background, c.drawn) << c.what;
        EXPECT_EQ(raster.Count(SceneRaster::Call::Polygon), c.drawn ? 1u : 0u) << c.what;
        if (c.drawn) {
            const SceneFace& face = scene.Nodes().at(0).Faces.at(0);
            EXPECT_EQ(face.Light, c.light) << c.what;
            EXPECT_EQ(raster.At(Side / 2, Side / 2), face.ShadeColor) << c.what;
        }
    }
}

TEST(SceneDrawing, AFaceSeenEdgeOnOrOffTheAreaIsNotDrawnAndOnePixelThinIsAPolyline) {
    struct Case {
        const char* what;
        float width; // of a double-sided square in the plane y = 0, along X
        float alpha, x;
        std::size_t polygons, polylines;
    } cases[] = {
        {"edge on", 1, 90, 0, 0, 0},
        {"one pixel thin", 1.0f / 40, 0, 0, 0, 1},
        {"two pixels wide", 2.0f / 40, 0, 0, 1, 0},
        {"off the drawing area", 1, 0, 10, 0, 0},
    };
    for (const Case& c : cases) {
        cls3D scene;
        scene.SetPerspective(false);
        scene.AddSolid("", {c.x, c.x + c.width, c.x + c.width, c.x}, {0, 0, 0, 0}, {0, 0, 1, 1}, 0,
                       0, 0, Red, true);
        scene.CreateScene();
        Camera camera(c.alpha, 0);
        const SceneRaster raster = camera.Draw(scene);
        EXPECT_EQ(raster.Count(SceneRaster::Call::Polygon), c.polygons) << c.what;
        EXPECT_EQ(raster.Count(SceneRaster::Call::Polyline), c.polylines) << c.what;
    }
}

TEST(SceneDrawing, LinesPointsAndLabelsStayOnTopOfTheSolidsInFrontOfThem) {
    for (bool shaded : {true, false}) {
        cls3D scene;
        scene.SetPerspective(false);
        scene.SetShade(shaded);
        scene.SetOutline(true);
        Box(scene, -1, -1, -1, 2, 2, 2, Red);
        // All of them behind the box, seen from the front.
        scene.AddLine(-3, 5, 0, 3, 5, 0);
        scene.AddPoint(-0.5f, 5, -0.5f);
        scene.AddLabel("A", 0.5, 5, 0.5, 0xFFFF00);
        scene.DrawLines = scene.DrawPoints = scene.DrawLabels = true;
        scene.LineColor = 0x00FF00, scene.LineWidth = 1;
        scene.PointColor = 0xFF00FF, scene.PointWidth = 3;
        scene.CreateScene();
        Camera camera(0, 0);
        const SceneRaster raster = camera.Draw(scene);
        const ScreenPoint line = camera.Pixel(0.2, 5, 0, false);
        const ScreenPoint point = camera.Pixel(-0.5, 5, -0.5, false);
        const ScreenPoint label = camera.Pixel(0.5, 5, 0.5, false);
        EXPECT_EQ(raster.At(line.x, line.y), 0x00FF00) << shaded;
        EXPECT_EQ(raster.At(point.x, point.y), 0xFF00FF) << shaded;
        // The label stands on its point: the pixel just above it is the text's.
        EXPECT_EQ(raster.At(label.x + 1, label.y - 1), 0xFFFF00) << shaded;
        // Shaded, the box covers the pixels away from the marks.
        const ScreenPoint inside = camera.Pixel(-0.5, 0, 0.5, false);
        EXPECT_EQ(raster.At(inside.x, inside.y) != SceneRaster::Background, shaded);
    }
}

TEST(SceneDrawing, OutlinesFollowTheSolidsButNotTheCutsBetweenTheirConvexPieces) {
    // An L-shaped plate, in plan: corners (0,0) (2,0) (2,1) (1,1) (1,2) (0,2),
    // cut into two convex pieces. Its outline is 8 units long, 160 pixels at
    // 20 pixels a unit; the cut (1 unit) is not drawn.
    cls3D scene;
    scene.SetPerspective(false);
    scene.SetOutline(true);
    scene.AddSolid("", {0, 2, 2, 1, 1, 0}, {0, 0, 1, 1, 2, 2}, {0, 0, 0, 0, 0, 0}, 0, 0, 0,
                   0x123456, true);
    scene.CreateScene();
    Camera camera(0, 90, 1, 1);
    camera.zoom = 20;
    SceneRaster shaded = camera.Draw(scene);
    EXPECT_GE(shaded.Count(SceneRaster::Call::Polygon), 2u);
    EXPECT_NEAR(shaded.LineLength(0x808080), 160, 1e-9);
    // A colour outside the table shades black with only the light added.
    EXPECT_EQ(shaded.At(Side / 2 - 10, Side / 2 + 10), 5 * 6 * 0x010101);

    // Without shading: the solid's closed outline in its own colour, from
    // its last corner through all of them.
    scene.SetShade(false);
    SceneRaster outlined = camera.Draw(scene);
    ASSERT_EQ(outlined.Count(SceneRaster::Call::Polyline), 1u);
    const SceneRaster::Call& ring = outlined.Calls().back();
    EXPECT_EQ(ring.colour, 0x123456);
    ASSERT_EQ(ring.points.size(), 7u);
    EXPECT_EQ(ring.points.front().x, ring.points.back().x);
    EXPECT_EQ(ring.points.front().y, ring.points.back().y);
}

TEST(SceneDrawing, AnExtrudedSolidsWireFrameHasItsTwoRingsAndTheEdgesBetween) {
    cls3D scene;
    scene.SetShade(false);
    scene.SetOutline(true);
    Box(scene, 0, 0, 0, 1, 1, 1, Red);
    scene.CreateScene();
    Camera camera(30, 20);
    const SceneRaster raster = camera.Draw(scene);
    EXPECT_EQ(raster.Count(SceneRaster::Call::Polyline), 2u + 4u);
    EXPECT_EQ(raster.Count(SceneRaster::Call::Polygon), 0u);
    // Neither shading nor outline: no solid drawn.
    scene.SetOutline(false);
    EXPECT_EQ(camera.Draw(scene).Calls().size(), 0u);
}

TEST(SceneDrawing, APenOrBrushIsMadeOnlyWhenItsColourChanges) {
    cls3D scene;
    scene.SetOutline(true);
    for (int i = 0; i < 4; ++i)
        Box(scene, 1.5f * i - 3, 0, 0, 1, 1, 1 + i, i % 2 ? Red : Blue);
    scene.CreateScene();
    Camera camera(25, 30);
    camera.zoom = 15;
    const SceneRaster raster = camera.Draw(scene);
    ASSERT_GT(raster.Count(SceneRaster::Call::Polygon), 0u);
    const SceneRaster::Call* pen = nullptr;
    const SceneRaster::Call* brush = nullptr;
    for (const SceneRaster::Call& c : raster.Calls()) {
        if (c.kind == SceneRaster::Call::Pen) {
            if (pen) {
                EXPECT_FALSE(pen->colour == c.colour && pen->width == c.width);
            }
            pen = &c;
        } else if (c.kind == SceneRaster::Call::Brush) {
            if (brush) {
                EXPECT_NE(brush->colour, c.colour);
            }
            brush = &c;
        }
    }
}

} // namespace
} // namespace quarnel::view3d
