// The joint search of a mesh joined to a model against the rule it keeps
// (clsFrame::AddJoint): the first joint in table order within the radius in
// x and in y, the last snapped joint first when it lies exactly on the point;
// here the rule is walked over the whole table for every point.
#include "model/JointGrid.h"
#include "model/clsFrame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {

using quarnel::JointGrid;

std::int32_t FirstWithin(const clsFrame& frame, float x, float y, float r) {
    const std::int32_t snapped = frame.SnapJoint;
    if (snapped > 0 && snapped <= frame.JointCount() && frame.JointTable[snapped].X == x &&
        frame.JointTable[snapped].Y == y)
        return snapped;
    for (std::int32_t k = 1; k <= frame.JointCount(); ++k)
        if (std::fabs(frame.JointTable[k].X - x) <= r && std::fabs(frame.JointTable[k].Y - y) <= r)
            return k;
    return 0;
}

// Joints on and about the squares' edges (multiples of twice the radius),
// clusters closer than the radius, and points that no square holds.
TEST(JointGrid, FindsTheJointTheModelsOwnSearchFinds) {
    constexpr float r = 0.0625f; // a quarter of 0.25 m
    clsFrame frame;
    std::mt19937 engine(111);
    std::uniform_real_distribution<float> across(-3.f, 3.f), near(-1.5f * r, 1.5f * r);
    for (int k = 0; k < 400; ++k)
        frame.SetJoint(0, across(engine), across(engine));
    for (int k = -8; k <= 8; ++k)
        frame.SetJoint(0, 2 * r * k, 2 * r * k + r);
    frame.SetJoint(0, std::numeric_limits<float>::infinity(), 0);
    frame.SetJoint(0, 1e30f, 1e30f);
    JointGrid grid(frame, r);
    std::vector<std::pair<float, float>> points{{0, 0},     {2 * r, r}, {r, r},
                                                {-r, -r},   {1e30f, 1e30f},
                                                {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (int k = 0; k < 2000; ++k) {
        const std::int32_t j = 1 + k % frame.JointCount();
        points.emplace_back(frame.JointTable[j].X + near(engine), frame.JointTable[j].Y + near(engine));
        points.emplace_back(across(engine), across(engine));
    }
    int found = 0;
    for (const auto& [x, y] : points) {
        const std::int32_t expected = FirstWithin(frame, x, y, r);
        ASSERT_EQ(grid.Find(x, y), expected) << x << ", " << y;
        found += expected != 0;
    }
    EXPECT_GT(found, 1000); // most points near a joint find one
}

// The snapped joint comes first when it lies exactly on the point, though a
// joint of a lower number lies within the radius; joints added later are
// found like the first.
TEST(JointGrid, TakesTheSnappedJointFirstAndFindsJointsAddedLater) {
    clsFrame frame;
    frame.SetJoint(0, 1.00f, 1.00f);
    frame.SetJoint(0, 1.01f, 1.00f);
    JointGrid grid(frame, 0.05f);
    EXPECT_EQ(grid.Find(1.01f, 1.00f), 1);
    frame.SnapJoint = 2;
    EXPECT_EQ(grid.Find(1.01f, 1.00f), 2);
    EXPECT_EQ(grid.Find(1.02f, 1.00f), 1);
    EXPECT_EQ(grid.Find(5.f, 5.f), 0);
    frame.SetJoint(0, 5.f, 5.f);
    grid.Add(frame.JointCount(), 5.f, 5.f);
    EXPECT_EQ(grid.Find(5.04f, 4.96f), 3);
}

} // namespace
