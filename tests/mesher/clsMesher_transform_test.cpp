// Transforms and parallel offsets of the selected elements, against
// hand-worked geometry.

#include "PlanFixture.h"

#include "model/Functions.h"

#include <cmath>
#include <numbers>

using quarnel::mesher::clsMesher;
using quarnel::testing::PlanTest;

namespace {

using Corner = std::pair<float, float>;

constexpr float kPi = std::numbers::pi_v<float>;

std::vector<Corner> Corners(const clsMesher& layer, std::int32_t row) {
    std::vector<Corner> corners;
    const auto& vertices = layer.Elements().at(row).Vertices;
    const std::size_t first = layer.Elements().at(row).EType == quarnel::mesher::Plate ? 1 : 0;
    for (std::size_t i = first; i < vertices.size(); ++i)
        corners.emplace_back(layer.Points()[vertices[i]].X, layer.Points()[vertices[i]].Y);
    return corners;
}

void ExpectCorners(const std::vector<Corner>& actual, const std::vector<Corner>& expected,
                   const char* what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].first, expected[i].first, 1e-5) << what << ", corner " << i + 1;
        EXPECT_NEAR(actual[i].second, expected[i].second, 1e-5) << what << ", corner " << i + 1;
    }
}

// ---- Transform ---------------------------------------------------------------

TEST_F(PlanTest, CopiesAreSelectedAndTheNextCallCopiesTheCopies) {
    layer.SetCases({"", "g\t1"});
    const std::int32_t column = layer.AddColumn(0, 0, 5, 0);
    const std::int32_t beam = layer.AddBeam(1, 0, 3, 0, 6, 0);
    layer.SelectElementRow(column, true);
    layer.SelectElementRow(beam, true);
    layer.SetQ(2.5f, 1, true);
    layer.SetVLS(4);
    // A move by (0, 2): C = 1, S = 0.
    layer.Transform(true, 0, 2, 1, 0, -1, 1);
    ASSERT_EQ(layer.ElementCount(), 4);
    EXPECT_FALSE(Element(1).Selected);
    EXPECT_FALSE(Element(2).Selected);
    for (const std::int32_t copy : {3, 4}) {
        EXPECT_TRUE(Element(copy).Selected) << copy;
        EXPECT_EQ(Element(copy).Label, 0) << copy;
        EXPECT_EQ(Element(copy).VLS, 0) << copy;
        EXPECT_EQ(Element(copy).Loads, (std::vector<float>{0, 2.5f})) << copy;
        EXPECT_EQ(Element(copy).EType, Element(copy - 2).EType) << copy;
    }
    ExpectCorners(Corners(layer, 4), {{1, 2}, {3, 2}}, "the beam's copy");
    layer.Transform(true, 0, 2, 1, 0, -1, 1);
    ASSERT_EQ(layer.ElementCount(), 6);
    EXPECT_FALSE(Element(3).Selected);
    ExpectCorners(Corners(layer, 6), {{1, 4}, {3, 4}}, "the copy's copy");
    ExpectCorners(Corners(layer, 5), {{0, 4}}, "the column's second copy");
}

TEST_F(PlanTest, ACopyWithinTheToleranceOfPointsReusesThem) {
    layer.AddBeam(0, 0, 1, 0, 0, 0);
    layer.SelectElementRow(1, true);
    layer.Transform(true, 1.03f, 0, 1, 0, -1, 1); // its start lands 3 px from (1, 0)
    EXPECT_EQ(Element(2).Vertices[0], Element(1).Vertices[1]);
    EXPECT_EQ(layer.PointCount(), 3);
}

TEST_F(PlanTest, APlateCopyKeepsItsFirstCornerInVertexZero) {
    const std::int32_t plate = AddClosedPlate({{0, 0}, {2, 0}, {2, 1}, {0, 1}});
    layer.SelectElementRow(plate, true);
    layer.Transform(true, 5, 0, 1, 0, -1, 1);
    ExpectCorners(Corners(layer, 2), {{5, 0}, {7, 0}, {7, 1}, {5, 1}}, "the plate's copy");
    EXPECT_EQ(layer.PointCount(), 8);
    EXPECT_EQ(Element(2).Outline.size(), 5u);
}

TEST_F(PlanTest, ARotationTurnsAColumnsPlaceButNotItsAngle) {
    layer.AddColumn(2, 0, 0, 0);
    layer.AddBeam(2, 0, 4, 0, 0, 0);
    layer.SelectAll(true); // marks the points too
    // 90° about the origin: (x, y) -> (-y, x).
    layer.Transform(false, 0, 0, std::cos(kPi / 2), std::sin(kPi / 2), -1, 1);
    ExpectCorners(Corners(layer, 1), {{0, 2}}, "the column");
    ExpectCorners(Corners(layer, 2), {{0, 2}, {0, 4}}, "the beam");
    EXPECT_EQ(Element(1).Angle, 0);
    EXPECT_NEAR(Element(2).Angle, kPi / 2, 1e-6);
    EXPECT_EQ(layer.ElementCount(), 2);
    EXPECT_NEAR(Element(2).YMax, 4, 1e-6);
}

TEST_F(PlanTest, AMirrorAboutTheDiagonalSwapsTheCoordinates) {
    layer.AddBeam(1, 0, 3, 0, 0, 0);
    layer.SelectAll(true);
    // About the line at φ = 45°: C = cos 90° = 0, S = sin 90° = 1, S1 = 1, S2 = -1.
    layer.Transform(false, 0, 0, 0, 1, 1, -1);
    ExpectCorners(Corners(layer, 1), {{0, 1}, {0, 3}}, "the beam");
}

TEST_F(PlanTest, AHiddenOrLockedLayerIsNotTransformed) {
    layer.AddColumn(1, 1, 0, 0);
    layer.SelectAll(true);
    layer.Locked = true;
    layer.Transform(false, 5, 5, 1, 0, -1, 1);
    layer.Transform(true, 5, 5, 1, 0, -1, 1);
    layer.Locked = false;
    layer.Visible = false;
    layer.Transform(false, 5, 5, 1, 0, -1, 1);
    ExpectCorners(Corners(layer, 1), {{1, 1}}, "the column");
    EXPECT_EQ(layer.ElementCount(), 1);
}

// ---- OffsetVertex -----------------------------------------------------------------

TEST(OffsetVertex, CornersLieOnTheBisectorAtDOverTheHalfSine) {
    struct Case {
        const char* name;
        Corner prev, at, next;
        float d;
        Corner expected;
    };
    const float r2 = std::sqrt(2.f);
    const Case cases[] = {
        // Travel (0,0) -> (4,0): the right-hand side is -y.
        {"start of a way", {0, 0}, {0, 0}, {4, 0}, 0.5f, {0, -0.5f}},
        {"end of a way", {0, 0}, {4, 0}, {4, 0}, 0.5f, {4, -0.5f}},
        // A right angle turning left: the right side is outside; the corner
        // moves d / sin 45° = d √2 along the outer bisector.
        {"right angle", {0, 0}, {4, 0}, {4, 3}, 0.5f, {4.5f, -0.5f}},
        {"right angle, left side", {0, 0}, {4, 0}, {4, 3}, -0.5f, {3.5f, 0.5f}},
        // 60° between the edges: sin 30° = 1/2, so 2 d = 1 from the corner
        // along the outer bisector, at -30°; the point lies 0.5 from both
        // edge lines (y = 0 and the line at 120° through the corner).
        {"sixty degrees", {-1, 0}, {0, 0}, {-0.5f, std::sqrt(3.f) / 2}, 0.5f,
         {std::cos(kPi / 6) * 1.0f, -std::sin(kPi / 6) * 1.0f}},
        // Straight on: along the common normal.
        {"collinear", {0, 0}, {2, 0}, {4, 0}, 0.5f, {2, -0.5f}},
        {"collinear, slanted", {0, 0}, {1, 1}, {2, 2}, r2, {2, 0}},
        // Folding back onto itself: stays.
        {"fold", {0, 0}, {2, 0}, {1, 0}, 0.5f, {2, 0}},
    };
    for (const Case& c : cases) {
        float x, y;
        clsMesher::OffsetVertex(c.prev.first, c.prev.second, c.at.first, c.at.second,
                                c.next.first, c.next.second, c.d, x, y);
        EXPECT_NEAR(x, c.expected.first, 1e-5) << c.name;
        EXPECT_NEAR(y, c.expected.second, 1e-5) << c.name;
    }
}

// ---- Offset ---------------------------------------------------------------------------

TEST_F(PlanTest, ABeamIsOffsetToTheSideOfThePickedPoint) {
    struct Case {
        float pickY, offsetY;
    };
    for (const Case c : {Case{-1, -0.5f}, Case{1, 0.5f}}) {
        quarnel::testing::PlanLayer fresh(prompter);
        fresh.View_Change(100, 0, 0);
        fresh.AddBeam(0, 0, 4, 0, 3, 0);
        fresh.SelectElementRow(1, true);
        fresh.Offset(0.5f, 2, c.pickY, true);
        ASSERT_EQ(fresh.ElementCount(), 2) << c.pickY;
        ExpectCorners(Corners(fresh, 1), {{0, 0}, {4, 0}}, "the source");
        ExpectCorners(Corners(fresh, 2), {{0, c.offsetY}, {4, c.offsetY}}, "the copy");
        EXPECT_EQ(fresh.Elements()[2].Label, 3);
        EXPECT_TRUE(fresh.Elements()[2].Selected);
        EXPECT_TRUE(quarnel::testing::LayerIsSound(fresh));
    }
}

// Every edge of the offset outline lies at `d` from the line of its source
// edge, on the outside of a counter-clockwise outline.
void ExpectParallelAt(const std::vector<Corner>& source, const std::vector<Corner>& offset,
                      float d) {
    ASSERT_EQ(source.size(), offset.size());
    const std::size_t n = source.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Corner &a = source[i], &b = source[(i + 1) % n];
        for (const Corner& p : {offset[i], offset[(i + 1) % n]})
            // Dist is positive on the left, the inside of a ccw outline.
            EXPECT_NEAR(quarnel::Functions::Dist(a.first, a.second, b.first, b.second, p.first,
                                                 p.second),
                        -d, 1e-5)
                << "edge " << i + 1;
    }
}

TEST_F(PlanTest, ARectangleIsOffsetOutwardsByHalfAMetre) {
    const std::vector<Corner> rectangle = {{0, 0}, {4, 0}, {4, 3}, {0, 3}};
    const std::int32_t plate = AddClosedPlate(rectangle);
    layer.SelectElementRow(plate, true);
    layer.Offset(0.5f, 5, 1.5f, true); // right of the right edge
    ASSERT_EQ(layer.ElementCount(), 2);
    // Each corner moved 0.5 √2 along its outer bisector.
    ExpectCorners(Corners(layer, 2), {{-0.5f, -0.5f}, {4.5f, -0.5f}, {4.5f, 3.5f}, {-0.5f, 3.5f}},
                  "the offset rectangle");
    ExpectParallelAt(rectangle, Corners(layer, 2), 0.5f);
    EXPECT_EQ(Element(2).Vertices[0], Element(2).Vertices[4]);
    EXPECT_FLOAT_EQ(Element(2).XMin, -0.5f);
    EXPECT_FLOAT_EQ(Element(2).YMax, 3.5f);
    // Picked inside, it shrinks.
    layer.SelectAll(false);
    layer.SelectElementRow(plate, true);
    layer.Offset(0.5f, 2, 1, true);
    ExpectCorners(Corners(layer, 3), {{0.5f, 0.5f}, {3.5f, 0.5f}, {3.5f, 2.5f}, {0.5f, 2.5f}},
                  "the inner rectangle");
}

TEST_F(PlanTest, AnLShapedPlateIsOffsetWithItsInnerCornerOnTheBisector) {
    const std::vector<Corner> shape = {{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}};
    const std::int32_t plate = AddClosedPlate(shape);
    layer.SelectElementRow(plate, true);
    layer.Offset(0.5f, 5, 1, true);
    // The inner corner (2, 2) of 270° moves d / sin 45° = 0.5 √2 outwards
    // along its bisector, to (2.5, 2.5).
    ExpectCorners(Corners(layer, 2),
                  {{-0.5f, -0.5f}, {4.5f, -0.5f}, {4.5f, 2.5f}, {2.5f, 2.5f}, {2.5f, 4.5f},
                   {-0.5f, 4.5f}},
                  "the offset L");
    ExpectParallelAt(shape, Corners(layer, 2), 0.5f);
}

TEST_F(PlanTest, AVertexOnAStraightEdgeStaysOnTheOffsetEdge) {
    const std::vector<Corner> shape = {{0, 0}, {2, 0}, {4, 0}, {4, 3}, {0, 3}};
    const std::int32_t plate = AddClosedPlate(shape);
    layer.SelectElementRow(plate, true);
    layer.Offset(0.5f, 2, -1, true);
    ExpectCorners(Corners(layer, 2),
                  {{-0.5f, -0.5f}, {2, -0.5f}, {4.5f, -0.5f}, {4.5f, 3.5f}, {-0.5f, 3.5f}},
                  "the offset outline");
}

TEST_F(PlanTest, ColumnsAreNeitherOffsetNorCopied) {
    layer.AddColumn(1, 1, 0, 0);
    layer.AddWall(0, 0, 0, 4, 0, 0.25f);
    layer.SelectAll(true);
    layer.Offset(1, 3, 2, true);
    ASSERT_EQ(layer.ElementCount(), 3);
    ExpectCorners(Corners(layer, 1), {{1, 1}}, "the column");
    ExpectCorners(Corners(layer, 3), {{1, 0}, {1, 4}}, "the wall's copy");
}

TEST_F(PlanTest, ADistanceBelowTheToleranceMovesInsteadOfCopying) {
    // 0.04 m is below the 0.06 m tolerance: the beam's own points move.
    layer.AddBeam(0, 0, 4, 0, 0, 0);
    layer.AddColumn(4, 0, 0, 0); // shares the beam's end and follows it
    layer.SelectElementRow(1, true);
    layer.Offset(0.04f, 2, 1, true);
    EXPECT_EQ(layer.ElementCount(), 2);
    ExpectCorners(Corners(layer, 1), {{0, 0.04f}, {4, 0.04f}}, "the beam");
    ExpectCorners(Corners(layer, 2), {{4, 0.04f}}, "the column on its end");
    // A negative distance also moves, away from the picked side.
    layer.Offset(-0.5f, 2, 1, true);
    EXPECT_EQ(layer.ElementCount(), 2);
    ExpectCorners(Corners(layer, 1), {{0, -0.46f}, {4, -0.46f}}, "the beam moved back");
    EXPECT_NEAR(Element(1).YMax, -0.46f, 1e-6);
}

} // namespace
