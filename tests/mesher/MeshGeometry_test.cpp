// The mesh generator's segment geometry against hand-worked crossings.

#include "mesher/MeshGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using quarnel::mesher::IntersectSegments;
using quarnel::mesher::PointDistance;
using quarnel::mesher::SegmentCrossesLine;

namespace {

struct Crossing {
    const char* what;
    PlaneVector a, b, c, d;
    bool meets;
    PlaneVector p; // checked when the segments meet
};

// A 0.2 m chamfer at 45° whose middle lies at (0, 0.1): ±0.1 m along (1, 1)/√2.
constexpr float kHalfChamfer = 0.1f * std::numbers::sqrt2_v<float> / 2;

TEST(IntersectSegments, MeetsWithinTheMarginsOfBothSegments) {
    const Crossing cases[] = {
        {"a cross through both middles", {0, 0}, {2, 2}, {0, 2}, {2, 0}, true, {1, 1}},
        {"a T whose stem ends 0.04 short", {0, 0}, {2, 0}, {1, 0.04f}, {1, 1}, true, {1, 0}},
        {"a T whose stem ends 0.06 short", {0, 0}, {2, 0}, {1, 0.06f}, {1, 1}, false, {}},
        {"one past the other's end by 0.04", {0, 0}, {1, 0}, {1.04f, -1}, {1.04f, 1}, true,
         {1.04f, 0}},
        {"boxes apart in x", {0, 0}, {1, 1}, {1.06f, 0}, {2, 1}, false, {}},
        {"boxes apart in y", {0, 0}, {1, 1}, {0, 1.06f}, {1, 2}, false, {}},
        {"A within 0.05 of D: A itself", {0, 0}, {2, 2}, {1, 1}, {0.04f, -0.04f}, true, {0, 0}},
        {"B within 0.05 of C: B itself", {0, 0}, {2, 2}, {2.03f, 1.98f}, {3, 0}, true, {2, 2}},
        {"parallel, 0.04 apart", {0, 0}, {2, 0}, {0.5f, 0.04f}, {1.5f, 0.04f}, false, {}},
        {"collinear and overlapping", {0, 0}, {2, 0}, {1, 0}, {3, 0}, false, {}},
        // Short pieces: |det| is 0.04 m² and 0.028 m², yet they cross squarely.
        {"0.2 m crossing 0.2 m squarely", {0, 0}, {0, 0.2f}, {-0.1f, 0.1f}, {0.1f, 0.1f},
         true, {0, 0.1f}},
        {"0.2 m of a grid line against a 0.2 m chamfer", {0, 0}, {0, 0.2f},
         {-kHalfChamfer, 0.1f - kHalfChamfer}, {kHalfChamfer, 0.1f + kHalfChamfer}, true,
         {0, 0.1f}},
        // 20 m and 18 m, 1.1e-7 rad apart (det 4e-5 m², the sine below 1e-6).
        {"long and all but parallel", {-10, 0}, {10, 0}, {-9, -1e-6f}, {9, 1e-6f}, false, {}},
        // 20 m segments at 0.01 rad cross at the middle.
        {"long at a small angle", {-10, 0}, {10, 0}, {-10, -0.1f}, {10, 0.1f}, true, {0, 0}},
    };
    for (const Crossing& test : cases) {
        PlaneVector p{-99, -99};
        EXPECT_EQ(IntersectSegments(p, test.a, test.b, test.c, test.d), test.meets) << test.what;
        if (!test.meets) continue;
        EXPECT_NEAR(p.x, test.p.x, 1e-5) << test.what;
        EXPECT_NEAR(p.y, test.p.y, 1e-5) << test.what;
    }
}

TEST(IntersectSegments, GivesTheCrossingOfTheLinesWhenTheSegmentsMissEachOther) {
    // Boxes that overlap; the lines y = x and y = 0.9 (x − 3) cross at
    // (−27, −27), far from both segments.
    PlaneVector p;
    EXPECT_FALSE(IntersectSegments(p, {0, 0}, {4, 4}, {3, 0}, {4, 0.9f}));
    EXPECT_NEAR(p.x, -27, 1e-3);
    EXPECT_NEAR(p.y, -27, 1e-3);
}

TEST(SegmentCrossesLine, TakesTheFirstSegmentOfThePolylineThatMeets) {
    // A zigzag from (0, 0) over (2, 2) and (4, 0) to (6, 2); the level line
    // y = 1 meets its segments at x = 1, 3 and 5.
    const std::vector<PlaneVector> zigzag{{0, 0}, {2, 2}, {4, 0}, {6, 2}};
    PlaneVector p;
    ASSERT_TRUE(SegmentCrossesLine(p, {2.5f, 1}, {6, 1}, zigzag));
    EXPECT_NEAR(p.x, 3, 1e-6);
    EXPECT_NEAR(p.y, 1, 1e-6);
    EXPECT_FALSE(SegmentCrossesLine(p, {0, 3}, {6, 3}, zigzag));
    EXPECT_FALSE(SegmentCrossesLine(p, {0, 1}, {6, 1}, {PlaneVector{0, 0}}));
}

TEST(PointDistance, IsTheEuclideanDistance) {
    EXPECT_FLOAT_EQ(PointDistance({1, 2}, {4, 6}), 5);
    EXPECT_FLOAT_EQ(PointDistance({-1, -1}, {-1, -1}), 0);
}

} // namespace
