// Projection of the 3-D scene: the three projection modes, the rotation, the
// perspective camera and the shaded colours.
#include "view3d/cls3D.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace quarnel::view3d {
namespace {

constexpr float Degree = std::numbers::pi_v<float> / 180;

// A box from (x, y, z) with sides a, b, c along X, Y, Z.
void Box(cls3D& scene, float x, float y, float z, float a, float b, float c,
         std::int32_t color = 0x0000FF) {
    scene.AddSolid("", {x, x + a, x + a, x}, {y, y, y + b, y + b}, {z, z, z, z}, 0, 0, c, color,
                   false);
}

SceneView BigArea() {
    SceneView view;
    view.AreaRight = 4000;
    view.AreaBottom = 4000;
    return view;
}

std::vector<ScreenPoint> Projected(const cls3D& scene) {
    std::vector<ScreenPoint> points;
    for (std::size_t i = 0; i < scene.Vertices().size(); ++i)
        if (!scene.Vertices()[i].Skip) points.push_back(scene.Screen()[i]);
    return points;
}

TEST(SceneProjection, PanAndZoomOutRescaleSmallZoomStepsReprojectEverySecondTimeAndChangesRotate) {
    cls3D scene;
    Box(scene, 0, 0, 0, 1, 2, 3);
    scene.Seed(1);
    scene.CreateScene();
    SceneView view = BigArea();
    constexpr float a = 0.3f, b = 0.4f;
    ASSERT_EQ(scene.View_Change3D(100, -200.3f, 300.7f, a, b, view), Projection::Full);
    const std::vector<ScreenPoint> before = Projected(scene);
    std::vector<std::int32_t> colours;
    for (const BspNode& n : scene.Nodes())
        for (const SceneFace& f : n.Faces)
            colours.push_back(f.ShadeColor);

    // A pan by (50.1, 20.2) pixels of the buffer origin moves every screen
    // point by whole pixels: 50 to the left and 20 down.
    ASSERT_EQ(scene.View_Change3D(100, -150.2f, 320.9f, a, b, view), Projection::Rescale);
    const std::vector<ScreenPoint> after = Projected(scene);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].x, before[i].x - 50);
        EXPECT_EQ(after[i].y, before[i].y + 20);
    }
    std::size_t k = 0;
    for (const BspNode& n : scene.Nodes())
        for (const SceneFace& f : n.Faces)
            EXPECT_EQ(f.ShadeColor, colours[k++]);

    struct Step {
        const char* what;
        float zoom;
        Projection mode;
    } steps[] = {
        {"zoom in 1.5: the first step rescales", 150, Projection::Rescale},
        {"zoom in 1.5 again: the second re-projects", 225, Projection::Reproject},
        {"zoom in 2.5 re-projects at once", 562.5f, Projection::Reproject},
        {"zoom out rescales", 281.25f, Projection::Rescale},
        {"zoom out again rescales", 140.625f, Projection::Rescale},
        {"zoom in 1.5 after a re-projection rescales", 210.9375f, Projection::Rescale},
    };
    for (const Step& s : steps)
        EXPECT_EQ(scene.View_Change3D(s.zoom, -150.2f, 320.9f, a, b, view), s.mode) << s.what;

    // A re-projection gives the points a fresh full projection gives.
    ASSERT_EQ(scene.View_Change3D(316.40625f, -150.2f, 320.9f, a, b, view), Projection::Reproject);
    const std::vector<ScreenPoint> reprojected = Projected(scene);
    scene.SetShade(true); // no change of the picture, but the scene is rotated again
    ASSERT_EQ(scene.View_Change3D(316.40625f, -150.2f, 320.9f, a, b, view), Projection::Full);
    const std::vector<ScreenPoint> full = Projected(scene);
    ASSERT_EQ(full.size(), reprojected.size());
    for (std::size_t i = 0; i < full.size(); ++i) {
        EXPECT_EQ(full[i].x, reprojected[i].x);
        EXPECT_EQ(full[i].y, reprojected[i].y);
    }
}

TEST(SceneProjection, SwitchesAndAnglesForceAFullProjectionAndClearTheZoomStep) {
    struct Case {
        const char* what;
        void (*change)(cls3D&, float& alpha);
    } cases[] = {
        {"shading", [](cls3D& s, float&) { s.SetShade(!s.Shade()); }},
        {"outline", [](cls3D& s, float&) { s.SetOutline(!s.Outline()); }},
        {"perspective", [](cls3D& s, float&) { s.SetPerspective(!s.Perspective()); }},
        {"alpha", [](cls3D&, float& alpha) { alpha += 0.01f; }},
    };
    for (const Case& c : cases) {
        cls3D scene;
        Box(scene, 0, 0, 0, 1, 1, 1);
        scene.CreateScene();
        SceneView view = BigArea();
        float alpha = 0.2f;
        scene.View_Change3D(100, 0, 0, alpha, 0.1f, view);
        // The first of two zoom-in steps, then the change.
        ASSERT_EQ(scene.View_Change3D(150, 0, 0, alpha, 0.1f, view), Projection::Rescale);
        c.change(scene, alpha);
        EXPECT_EQ(scene.View_Change3D(150, 0, 0, alpha, 0.1f, view), Projection::Full) << c.what;
        // The full projection cleared the zoom step: the next small step rescales.
        EXPECT_EQ(scene.View_Change3D(225, 0, 0, alpha, 0.1f, view), Projection::Rescale)
            << c.what;
    }
}

using Matrix = std::array<std::array<double, 3>, 3>;

Matrix Times(const Matrix& a, const Matrix& b) {
    Matrix c{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k)
                c[i][j] += a[i][k] * b[k][j];
    return c;
}

TEST(SceneProjection, RotatedCoordinatesFollowTheTurnAboutZThenTheTiltAboutTheScreenAxis) {
    // Rows of the rotated frame (X′ right, depth Y′, Z′ up) in model
    // co-ordinates. Turning by alpha about Z brings the model's X axis to the
    // screen's right; tilting by beta about that right-hand axis lifts the
    // eye above the XY plane (beta 90 degrees: a plan, looking down).
    const double angles[][2] = {{0, 0}, {90, 0}, {0, 90}, {30, 45}, {-120, 10}, {200, -35}};
    const std::array<float, 3> points[] = {{1, 2, 3}, {-4, 0.5f, 2}, {0, 0, 0}, {7, -3, -1}};
    for (const auto& ab : angles) {
        const double a = ab[0] * std::numbers::pi / 180, b = ab[1] * std::numbers::pi / 180;
        const Matrix turn{{{std::cos(a), -std::sin(a), 0}, {std::sin(a), std::cos(a), 0}, {0, 0, 1}}};
        // Acting on (X′, W, z): W (the horizontal depth) and z turn by beta.
        const Matrix tilt{{{1, 0, 0}, {0, std::cos(b), -std::sin(b)}, {0, std::sin(b), std::cos(b)}}};
        const Matrix r = Times(tilt, turn);
        cls3D scene;
        scene.SetPerspective(false);
        for (const auto& p : points)
            scene.AddPoint(p[0], p[1], p[2]);
        scene.AddSolid("", {1, 2, 3}, {2, 0.5f, -3}, {3, 2, -1}, 0, 0, 0, 0x0000FF, false);
        scene.AddSolid("", {-4, 0, 7}, {0.5f, 0, -3}, {2, 0, -1}, 0, 0, 0, 0x0000FF, false);
        scene.CreateScene();
        SceneView view = BigArea();
        scene.View_Change3D(1, 0, 0, float(a), float(b), view);
        ASSERT_EQ(scene.Rotated().size(), scene.Vertices().size());
        for (std::size_t i = 0; i < scene.Vertices().size(); ++i) {
            const SceneVertex& v = scene.Vertices()[i];
            const double p[3] = {v.X, v.Y, v.Z};
            double q[3];
            for (int row = 0; row < 3; ++row)
                q[row] = r[row][0] * p[0] + r[row][1] * p[1] + r[row][2] * p[2];
            EXPECT_NEAR(scene.Rotated()[i].X, q[0], 1e-5) << ab[0] << " " << ab[1];
            EXPECT_NEAR(scene.Rotated()[i].Y, q[1], 1e-5) << ab[0] << " " << ab[1];
            EXPECT_NEAR(scene.Rotated()[i].Z, q[2], 1e-5) << ab[0] << " " << ab[1];
        }
    }
}

TEST(SceneProjection, ThePerspectiveCameraStandsCentredInFrontOfTheSceneByItsLargestSpan) {
    // A unit cube at the origin. Seen from the front (alpha 0) the rotated
    // co-ordinates are the model's: X′ and Z′ span 0..1, depth 0..1, so the
    // camera is at (0.5, 0 − 1, 0.5) and the depth reference is 0. A point
    // at depth 1 is scaled about the camera by g = (0 + 1) / (1 + 1) = 0.5,
    // one at depth 0 by 1. Seen from alpha 90 degrees X′ = −y (−1..0) and
    // the depth is x: the camera is at (−0.5, −1, 0.5).
    struct Case {
        float alpha;
        ScenePoint3 camera;
        std::array<float, 3> model;
        ScenePoint3 projected; // X′ and Z′ after the scaling
    } cases[] = {
        {0, {0.5f, -1, 0.5f}, {1, 1, 1}, {0.75f, 0, 0.75f}},
        {0, {0.5f, -1, 0.5f}, {0, 1, 0}, {0.25f, 0, 0.25f}},
        {0, {0.5f, -1, 0.5f}, {1, 0, 1}, {1, 0, 1}},
        {90, {-0.5f, -1, 0.5f}, {1, 0, 1}, {-0.25f, 0, 0.75f}},
        {90, {-0.5f, -1, 0.5f}, {0, 1, 0}, {-1, 0, 0}},
    };
    for (const Case& c : cases) {
        cls3D scene;
        scene.SetShade(false); // every vertex of the shown solids is projected
        Box(scene, 0, 0, 0, 1, 1, 1);
        scene.CreateScene();
        SceneView view = BigArea();
        scene.View_Change3D(100, 0, 0, c.alpha * Degree, 0, view);
        EXPECT_NEAR(view.CamX, c.camera.X, 1e-6) << c.alpha;
        EXPECT_NEAR(view.CamY, c.camera.Y, 1e-6) << c.alpha;
        EXPECT_NEAR(view.CamZ, c.camera.Z, 1e-6) << c.alpha;
        EXPECT_NEAR(view.CamScr, 0, 1e-6) << c.alpha;
        EXPECT_TRUE(view.Perspective);
        bool found = false;
        for (std::size_t i = 0; i < scene.Vertices().size(); ++i) {
            const SceneVertex& v = scene.Vertices()[i];
            if (v.X != c.model[0] || v.Y != c.model[1] || v.Z != c.model[2]) continue;
            found = true;
            EXPECT_NEAR(scene.Rotated()[i].X, c.projected.X, 1e-6) << c.alpha;
            EXPECT_NEAR(scene.Rotated()[i].Z, c.projected.Z, 1e-6) << c.alpha;
            // The screen point: ZF · X′ − left, top − ZF · Z′.
            EXPECT_EQ(scene.Screen()[i].x, std::lround(100 * c.projected.X));
            EXPECT_EQ(scene.Screen()[i].y, std::lround(-100 * c.projected.Z));
        }
        EXPECT_TRUE(found);
    }
}

TEST(SceneProjection, ViewLimitsAreTheRangeOfTheProjectedPicture) {
    // Without perspective, a box 2 × 1 × 3 seen from alpha 90 degrees:
    // X′ = −y spans −1..0 and Z′ spans 0..3.
    cls3D scene;
    scene.SetPerspective(false);
    Box(scene, 0, 0, 0, 2, 1, 3);
    scene.CreateScene();
    SceneView view = BigArea();
    scene.View_Change3D(10, 0, 0, 90 * Degree, 0, view);
    EXPECT_NEAR(view.LimitLeft, -1, 1e-6);
    EXPECT_NEAR(view.LimitRight, 0, 1e-6);
    EXPECT_NEAR(view.LimitBottom, 0, 1e-6);
    EXPECT_NEAR(view.LimitTop, 3, 1e-6);
    EXPECT_FALSE(view.Perspective);
}

TEST(SceneProjection, AFaceOfAFlatSceneHasTheMiddleDepthCue) {
    // A double-sided plate seen from above: every vertex at one depth, so
    // Depth 0.5 and h = 155, l = 108.5 → 108; its normal is square to the
    // light, Light 5: red 155 + 30, green and blue 108 + 30.
    for (bool perspective : {false, true}) {
        cls3D scene;
        scene.SetPerspective(perspective);
        scene.AddSolid("", {0, 1, 1, 0}, {0, 0, 1, 1}, {0, 0, 0, 0}, 0, 0, 0, 0x0000FF, true);
        scene.CreateScene();
        SceneView view = BigArea();
        scene.View_Change3D(10, 0, 0, 0.3f, 90 * Degree, view);
        const SceneFace& face = scene.Nodes().at(0).Faces.at(0);
        EXPECT_EQ(face.Depth, 0.5) << perspective;
        EXPECT_EQ(face.Light, 5) << perspective;
        EXPECT_EQ(face.ShadeColor, 185 | 138 << 8 | 138 << 16) << perspective;
    }
}

std::int32_t Rgb(int r, int g, int b) {
    return r | g << 8 | b << 16;
}

TEST(SceneShadeColor, EachBaseColourHasItsOwnMixOfTheBrightAndTheDimComponent) {
    // h = 100·depth + 105 and l = 0.7·h, rounded halves to even:
    //   depth 1: h 205, l 143.5 → 144, 0.95·h 194.75 → 195
    //   depth 0: h 105, l 73.5 → 74,   0.95·h 99.75 → 100
    //   depth 0.5: h 155, l 108.5 → 108, 0.95·h 147.25 → 147
    // then 6·light added to each and cut at 255.
    struct Case {
        std::int32_t color;
        int light;
        double depth;
        std::int32_t expected;
    } cases[] = {
        {0x0000FF, 0, 1, Rgb(205, 144, 144)},  {0x00FF00, 0, 1, Rgb(144, 205, 144)},
        {0x00FFFF, 0, 1, Rgb(205, 195, 144)},  {0xFF0000, 0, 1, Rgb(144, 144, 205)},
        {0xFF00FF, 0, 1, Rgb(205, 144, 205)},  {0xFFFF00, 0, 1, Rgb(144, 205, 205)},
        {0xFFFFFF, 0, 1, Rgb(205, 205, 205)},  {0x0000FF, 0, 0, Rgb(105, 74, 74)},
        {0x00FFFF, 0, 0, Rgb(105, 100, 74)},   {0x00FFFF, 10, 0.5, Rgb(215, 207, 168)},
        {0xFFFFFF, 10, 1, Rgb(255, 255, 255)}, {0x0000FF, 10, 1, Rgb(255, 204, 204)},
        {0x0000FF, 0, 2, Rgb(205, 144, 144)},  {0x0000FF, 0, -1, Rgb(105, 74, 74)},
        {0x808080, 3, 1, Rgb(18, 18, 18)},     {0x000000, 0, 1, Rgb(0, 0, 0)},
        {0x0000FE, 10, 0, Rgb(60, 60, 60)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cls3D::ShadeColor(c.color, c.light, c.depth), c.expected)
            << std::hex << c.color << " light " << c.light << " depth " << c.depth;
}

} // namespace
} // namespace quarnel::view3d
