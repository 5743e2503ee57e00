// What the picking asks of the model: a point on an element (with rigid
// zones), an element crossing a window edge, a point inside a plate area of
// any simple outline, and the drop of a dragged joint (move, merge, undo).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "FrameBuilder.h"
#include "ModelFingerprint.h"
#include "ModelInvariants.h"

using model_test::Build;
using model_test::FrameTest;
using model_test::List;

namespace {

class PickingTest : public FrameTest {
protected:
    // 100 pixels per metre: the pick tolerance is 0.06 m.
    void Zoom() { frame.View_Change(100, 0, 0); }
};

// One element from (0, 0) to (4, 0) whose rigid zones cut 0.5 m off each end.
void BuildZonedBeam(clsFrame& f) {
    Build(f, {{0, 0}, {4, 0}}, {{1, 2}});
    f.ElementTable[1].Offset = f.AddOffset(0.5f, 0, -0.5f, 0, 0.5f, 0.5f, 1, false);
    f.CalcElementGeometry(1);
}

TEST_F(PickingTest, PointNearElementBetweenItsZoneEnds) {
    frame.SetStructureType(1);
    BuildZonedBeam(frame);
    Zoom();
    struct Case {
        double x, y;
        bool near;
    };
    const Case cases[] = {
        {2, 0.05, true},  {2, -0.05, true},
        {2, 0.07, false}, {0.46, 0.03, true}, // just before the zone end, within the tolerance
        {0.2, 0, false},                      // on the rigid zone
        {3.9, 0, false},  {3.53, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frame.IsNearElement(1, c.x, c.y), c.near) << c.x << ", " << c.y;
    EXPECT_FALSE(frame.IsNearElement(2, 2, 0)) << "no element 2";
}

TEST_F(PickingTest, ElementCrossesAWindowEdge) {
    frame.SetStructureType(1);
    BuildZonedBeam(frame);
    struct Case {
        double x1, y1, x2, y2;
        bool crosses;
        const char* what;
    };
    const Case cases[] = {
        {2, -1, 1, 1, true, "through both vertical edges"},
        {3, 1, 3.8, -1, true, "through one vertical edge"},
        {-1, 1, 5, -1, false, "wholly inside"},
        {1, 1, 2, 0.5, false, "above"},
        {0.3, 1, 0.1, -1, false, "across the rigid zone only"},
        {3.5, 1, 5, -1, false, "the zone end on an edge"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frame.CrossesWindow(1, c.x1, c.y1, c.x2, c.y2), c.crosses) << c.what;
    // A vertical element and the horizontal edges.
    Build(frame, {{6, -1}, {6, 1}}, {{3, 4}});
    EXPECT_TRUE(frame.CrossesWindow(2, 5, 0.5, 7, 2));
    EXPECT_FALSE(frame.CrossesWindow(2, 5, -2, 7, 2));
}

struct InsideCase {
    double x, y;
    bool inside;
};

void ExpectInside(const clsFrame& f, int32_t area, const std::vector<InsideCase>& cases) {
    for (const InsideCase& c : cases)
        EXPECT_EQ(f.IsPointInArea(c.x, c.y, area), c.inside)
            << "area " << area << " at " << c.x << ", " << c.y;
}

// A dart: four corners, the one at (2, 2) turned inwards. From a point in
// either wing the corners do not turn one way, which a sum of absolute angle
// steps took for outside.
TEST_F(PickingTest, PointInANonConvexArea) {
    frame.SetStructureType(2);
    Build(frame, {{0, 0}, {4, 2}, {0, 4}, {2, 2}}, {});
    LongList dart{1, 2, 3, 4};
    frame.SetArea(0, dart, 0, SingleList{0}, false);
    ExpectInside(frame, 1,
                 {{1.5, 1, true},
                  {1.5, 3, true},
                  {3, 2, true},
                  {1.5, 2, false},
                  {0.5, 2, false},
                  {4.5, 2, false},
                  {1, 0.2, false}});
    frame.AreaTable[1].Joints = {1, 2, 99};
    EXPECT_FALSE(frame.IsPointInArea(1, 0.2, 1)) << "a corner that is no joint";
    frame.AreaTable[1].Joints = dart;
}

// The test holds for any simple outline: an L of six corners whose notch is
// the square 1 < x < 4, 1 < y < 3 (the model's areas have three or four).
TEST(PickingOutline, PointInAnL) {
    clsFrame f;
    f.SetStructureType(2);
    Build(f, {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}}, {});
    f.SetAreaCount(1);
    f.AreaTable[1].Joints = {1, 2, 3, 4, 5, 6};
    ExpectInside(f, 1,
                 {{3, 0.5, true},
                  {0.5, 2.5, true},
                  {0.5, 0.5, true},
                  {1.2, 0.9, true},
                  {2, 2, false},
                  {1.1, 1.1, false},
                  {3.9, 2.9, false},
                  {-0.1, 1, false},
                  {4.5, 0.5, false}});
}

TEST_F(PickingTest, DraggedJointMovesWithItsElements) {
    frame.SetStructureType(1);
    Build(frame, {{0, 0}, {0, 3}, {2, 3}}, {{1, 2}, {2, 3}});
    Zoom();
    frame.StretchJoint(3, 2, 4, 0);
    EXPECT_EQ(frame.JointTable[3].X, 2);
    EXPECT_EQ(frame.JointTable[3].Y, 4);
    EXPECT_NEAR(frame.ElementTable[2].Length, std::sqrt(5.0), 1e-6);
    EXPECT_NEAR(frame.ElementTable[2].AxisAngle, std::atan(0.5) * 180 / std::numbers::pi, 1e-4);
    EXPECT_EQ(frame.JointTable[3].ScreenY, -400) << "its screen point follows";
    EXPECT_EQ(frame.UndoKind(), ekEverything);
}

TEST_F(PickingTest, DroppedOnAnotherJointMergesAndUndoRestoresBoth) {
    frame.SetStructureType(1);
    // Two columns and half a beam from the left one; its free end 5 is
    // dropped on the top of the right column, 4.
    Build(frame, {{0, 0}, {0, 3}, {4, 0}, {4, 3}, {2, 3}}, {{1, 2}, {3, 4}, {2, 5}});
    const std::string before = model_test::Fingerprint(frame);
    frame.StretchJoint(5, 4, 3, 4);
    ASSERT_EQ(frame.JointCount(), 4);
    ASSERT_EQ(frame.ElementCount(), 3);
    EXPECT_EQ(frame.ElementTable[3].End1, 2);
    EXPECT_EQ(frame.ElementTable[3].End2, 4);
    EXPECT_FLOAT_EQ(frame.ElementTable[3].Length, 4);
    EXPECT_EQ(frame.JointTable[4].Use, 2);
    EXPECT_EQ(Rows(frame.SelJoints) + Rows(frame.SelElements), 0);
    model_test::ExpectInvariants(frame);
    frame.Undo();
    EXPECT_EQ(model_test::Fingerprint(frame), before);
}

TEST_F(PickingTest, GrillageMergeRemovesCollapsedAreasAndDoubledElements) {
    frame.SetStructureType(2);
    // Triangles 1-2-3 and the sliver 1-3-4 with their edge elements, and an
    // element 4-2 on no edge; joint 4 lies just above 3.
    Build(frame, {{0, 0}, {2, 0}, {1, 1}, {1, 1.02f}}, {{4, 2}});
    LongList big{1, 2, 3}, sliver{1, 3, 4};
    frame.SetArea(0, big, 0, SingleList{0}, false);
    frame.SetArea(0, sliver, 0, SingleList{0}, false);
    frame.MakeElements(false);
    ASSERT_EQ(frame.ElementCount(), 6);
    const std::string before = model_test::Fingerprint(frame);
    frame.StretchJoint(4, 1, 1, 3);
    EXPECT_EQ(frame.JointCount(), 3);
    ASSERT_EQ(frame.AreaCount(), 1);
    EXPECT_EQ(frame.AreaTable[1].Joints, LongList({1, 2, 3}));
    // 1-4 and 4-2 doubled 3-1 and 2-3; 3-4 shrank to nothing. What is left
    // are the edges of the triangle, each on one edge.
    ASSERT_EQ(frame.ElementCount(), 3);
    for (int32_t i = 1; i <= 3; ++i) {
        const ElementRecord& e = frame.ElementTable[i];
        EXPECT_NE(e.End1, e.End2);
        EXPECT_EQ(e.Use, 1) << "element " << i;
        for (int32_t k = i + 1; k <= 3; ++k) {
            const ElementRecord& o = frame.ElementTable[k];
            EXPECT_FALSE(std::min(e.End1, e.End2) == std::min(o.End1, o.End2) &&
                         std::max(e.End1, e.End2) == std::max(o.End1, o.End2))
                << "elements " << i << " and " << k << " join the same joints";
        }
    }
    EXPECT_TRUE(Reported("Премахнати са площи с нулева площ."));
    model_test::ExpectInvariants(frame);
    frame.Undo();
    EXPECT_EQ(model_test::Fingerprint(frame), before);
}

TEST_F(PickingTest, SelectionListHelpers) {
    LongList list = List({9, 2, 7});
    AddToSortedList(List({5, 1}), list);
    EXPECT_EQ(list, List({1, 2, 5, 7, 9}));
    EXPECT_TRUE(RemoveFromList(list, 2));
    EXPECT_EQ(list, List({1, 9, 5, 7})) << "the last entry takes the place";
    EXPECT_FALSE(RemoveFromList(list, 2));
    LongList empty{0};
    EXPECT_FALSE(RemoveFromList(empty, 0)) << "entry 0 is no row";
}

} // namespace
