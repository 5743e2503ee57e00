// The parallel offset of polygons and polylines against corners worked by
// hand: an end vertex moves square to its edge, an inner one along the
// bisector of its corner by d / sin(half the corner), so that both edges lie
// d from their old lines. The side is the one of the side point, judged by
// the edge whose perpendicular foot lies on it and which lies nearest.
#include "PolyFixtures.h"

#include "model/PlaneVector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace quarnel {
namespace {

using drawing::clsPoly;
using drawing::Vertex;

struct OffsetCase {
    const char* name;
    bool polyline;
    std::vector<Vertex> vertices;
    Vertex side;
    std::vector<Vertex> expected;
};

void ExpectVertices(const std::vector<Vertex>& expected, const std::vector<Vertex>& got) {
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, expected[i].x, 1e-5) << "vertex " << i;
        EXPECT_NEAR(got[i].y, expected[i].y, 1e-5) << "vertex " << i;
    }
}

TEST(Offset, HandWorkedCornersInBothVertexOrders) {
    const OffsetCase cases[] = {
        {"line above", true, {{0, 0}, {10, 0}}, {5, 2}, {{0, 1}, {10, 1}}},
        {"line below", true, {{0, 0}, {10, 0}}, {5, -2}, {{0, -1}, {10, -1}}},
        {"line reversed, above", true, {{10, 0}, {0, 0}}, {5, 2}, {{10, 1}, {0, 1}}},
        // The corner (10, 0) of a right angle moves by √2 along its
        // bisector: 1 from both edges.
        {"L", true, {{0, 0}, {10, 0}, {10, 10}}, {5, 2}, {{0, 1}, {9, 1}, {9, 10}}},
        {"L reversed", true, {{10, 10}, {10, 0}, {0, 0}}, {5, 2}, {{9, 10}, {9, 1}, {0, 1}}},
        // A vertex between two edges in one line moves square to them.
        {"straight run", true, {{0, 0}, {5, 0}, {10, 0}}, {5, 2}, {{0, 1}, {5, 1}, {10, 1}}},
        {"square outward",
         false,
         {{0, 0}, {4, 0}, {4, 4}, {0, 4}},
         {2, -1},
         {{-1, -1}, {5, -1}, {5, 5}, {-1, 5}}},
        {"square inward",
         false,
         {{0, 0}, {4, 0}, {4, 4}, {0, 4}},
         {2, 1},
         {{1, 1}, {3, 1}, {3, 3}, {1, 3}}},
        {"square reversed outward",
         false,
         {{0, 0}, {0, 4}, {4, 4}, {4, 0}},
         {2, -1},
         {{-1, -1}, {-1, 5}, {5, 5}, {5, -1}}},
        {"square reversed inward",
         false,
         {{0, 0}, {0, 4}, {4, 4}, {4, 0}},
         {2, 1},
         {{1, 1}, {1, 3}, {3, 3}, {3, 1}}},
        // Folding back at (10, 0): the vertex moves square to the edge it
        // came along, the end (5, 0) square to the edge back, which runs the
        // other way.
        {"fold-back", true, {{0, 0}, {10, 0}, {5, 0}}, {5, 2}, {{0, 1}, {10, 1}, {5, -1}}},
    };
    for (const OffsetCase& c : cases) {
        SCOPED_TRACE(c.name);
        clsPoly poly = testing::OneObject(c.vertices, 0, c.polyline);
        poly.Offset(1, c.side.x, c.side.y, false);
        ASSERT_EQ(poly.SelCount(), 1);
        ExpectVertices(c.expected, poly.SelectedObjects()[1].Vertices);
        const drawing::PolyRecord& o = poly.SelectedObjects()[1];
        float xmin = 1e20f, xmax = -1e20f;
        for (const Vertex& v : c.expected) {
            xmin = std::min(xmin, v.x);
            xmax = std::max(xmax, v.x);
        }
        EXPECT_NEAR(o.Xmin, xmin, 1e-5);
        EXPECT_NEAR(o.Xmax, xmax, 1e-5);
    }
}

TEST(Offset, CornersWithoutABisectorGiveFiniteVertices) {
    // Straight on, folded back, and an end vertex with its neighbour on it.
    const Vertex straight = clsPoly::OffsetVertex({0, 0}, {5, 0}, {10, 0}, -1, true);
    EXPECT_EQ(straight, (Vertex{5, 1}));
    const Vertex folded = clsPoly::OffsetVertex({0, 0}, {10, 0}, {5, 0}, -1, true);
    EXPECT_EQ(folded, (Vertex{10, 1}));
    const Vertex slanted = clsPoly::OffsetVertex({0, 0}, {3, 4}, {6, 8}, 5, true);
    // Square to the direction (0.6, 0.8), to its right: (0.8, -0.6) · 5.
    EXPECT_NEAR(slanted.x, 7, 1e-5);
    EXPECT_NEAR(slanted.y, 1, 1e-5);
}

TEST(Offset, SideIsKeptFromTheObjectBeforeWhenNoEdgeQualifies) {
    // The far line (20, 10) .. (30, 10) has no edge whose perpendicular foot
    // from (5, 2) lies on it: it takes the side of the first line, above.
    clsPoly poly;
    poly.Visible = poly.mOutline = true;
    testing::AddObject(poly, {{0, 0}, {10, 0}});
    testing::AddObject(poly, {{20, 10}, {30, 10}});
    poly.SelectAll();
    poly.Offset(1, 5, 2, false);
    ExpectVertices({{0, 1}, {10, 1}}, poly.SelectedObjects()[1].Vertices);
    ExpectVertices({{20, 11}, {30, 11}}, poly.SelectedObjects()[2].Vertices);
}

TEST(Offset, CopiesAreNewObjectsWithoutWeightOrCable) {
    clsPoly poly = testing::OneObject({{0, 0}, {10, 0}}, 2.5f, true);
    ASSERT_EQ(poly.SetCables(1200, 1100, 0.2f, 0.005f), 1);
    poly.Offset(1, 5, 2, true);
    ASSERT_EQ(poly.SelCount(), 1);
    ExpectVertices({{0, 0}, {10, 0}}, poly.SelectedObjects()[1].Vertices);
    ASSERT_EQ(poly.Unselected().size(), 2u);
    const drawing::PolyRecord& copy = poly.Unselected()[1];
    ExpectVertices({{0, 1}, {10, 1}}, copy.Vertices);
    EXPECT_EQ(copy.Q, 0.0f);
    EXPECT_FALSE(copy.Cable);
    EXPECT_EQ(copy.P0, 0.0f);
    EXPECT_EQ(copy.Elements, "");
    EXPECT_EQ(copy.Ymin, 1.0f);
    EXPECT_EQ(copy.ScreenPoints.size(), 2u);
}

TEST(PlaneVectors, SumsDifferencesAndUnitVectors) {
    EXPECT_EQ(AddVectors({1, 2}, {3, -5}), (PlaneVector{4, -3}));
    EXPECT_EQ(SubtractVectors({1, 2}, {3, -5}), (PlaneVector{-2, 7}));
    PlaneVector p{3, -4};
    EXPECT_EQ(NormaliseVector(p), 5.0f);
    EXPECT_EQ(p, (PlaneVector{0.6f, -0.8f}));
    PlaneVector zero;
    EXPECT_EQ(NormaliseVector(zero), 0.0f);
    EXPECT_EQ(zero, (PlaneVector{0, 0}));
}

} // namespace
} // namespace quarnel
