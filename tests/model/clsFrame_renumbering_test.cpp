// Renumbering the joints for a narrow band: the breadth-first numbering, the
// corner it starts from, the band profile, and every reference to a joint
// following its record.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>

#include "FrameBuilder.h"
#include "ModelInvariants.h"

using model_test::Build;
using model_test::BuildBeamRow;
using model_test::FrameTest;
using model_test::List;

namespace {

using Point = std::pair<float, float>;

class RenumberingTest : public FrameTest {
protected:
    void SetUp() override { frame.SetStructureType(1); }

    Point At(int32_t joint) const { return {frame.JointTable[joint].X, frame.JointTable[joint].Y}; }
    // The joints' positions by row.
    std::vector<Point> Positions() const {
        std::vector<Point> points;
        for (int32_t j = 1; j <= frame.JointCount(); ++j)
            points.push_back(At(j));
        return points;
    }
    // What the model says about its joints, each reference by the position
    // of the joint it names: the elements' ends (in element order), the
    // areas' corners, the links' joints and, per position, the joint's name,
    // support and load rows. Renumbering must leave all of it as it was.
    std::string Physical() const {
        std::ostringstream o;
        auto point = [&](int32_t j) { o << "(" << At(j).first << "," << At(j).second << ")"; };
        for (int32_t i = 1; i <= frame.ElementCount(); ++i) {
            o << "E";
            point(frame.ElementTable[i].End1);
            point(frame.ElementTable[i].End2);
        }
        for (int32_t a = 1; a <= frame.AreaCount(); ++a) {
            o << "A";
            for (int32_t c : frame.AreaTable[a].Joints)
                point(c);
        }
        for (const auto* links : {&frame.FloorTable, &frame.GroupTable})
            for (size_t r = 1; r < links->size(); ++r) {
                o << "L" << (*links)[r].Number;
                for (size_t k = 1; k < (*links)[r].Joints.size(); ++k)
                    point((*links)[r].Joints[k]);
            }
        std::map<Point, std::string> joints;
        for (int32_t j = 1; j <= frame.JointCount(); ++j) {
            std::ostringstream p;
            p << frame.JointTable[j].Name << "/" << frame.JointTable[j].Support << "/";
            for (size_t k = 1; k < frame.JointTable[j].JLoads.size(); ++k) {
                const LoadRecord& l = frame.JLoadTable[frame.JointTable[j].JLoads[k]];
                p << l.LoadType << ":" << l.Q1 << " ";
            }
            joints[At(j)] = p.str();
        }
        for (const auto& [where, what] : joints)
            o << "J(" << where.first << "," << where.second << ")" << what;
        return o.str();
    }
    // Renumbers as the mesh command does (joint 0, left and bottom set) or
    // from the joint given; the profile of the new numbering.
    LongList Renumber(int32_t joint = 0, bool left = true, bool bottom = true) {
        LongList bw;
        frame.OptimiseMeshStart(bw);
        frame.OptimiseMeshEnd(bw, joint, left, bottom);
        return bw;
    }
    LongList Profile() {
        LongList bw;
        frame.OptimiseMeshStart(bw);
        return bw;
    }
    void ExpectRenumberedInPlace() {
        for (int32_t j = 1; j <= frame.JointCount(); ++j)
            EXPECT_EQ(frame.JointTable[j].Id, j);
        EXPECT_EQ(frame.SelJoints, List({}));
        EXPECT_EQ(frame.SelElements, List({}));
        EXPECT_EQ(Rows(frame.JointIndex), 0) << "the index goes with the renumbering";
    }
};

TEST_F(RenumberingTest, ARowRenumberedFromItsLastJointIsReversed) {
    BuildBeamRow(frame, 4); // joints 1..5 at x 0..4, elements 1-2, 2-3, 3-4, 4-5
    frame.JointTable[5].Name = "K5";
    frame.JointTable[5].Support = 4;
    ++frame.SpringTable[4].Use;
    frame.QuickSelect("5", 2);
    frame.SetJLoad(1, 2, -7, false, false);
    frame.QuickSelect("1,3", 1);
    const std::string before = Physical();

    // Joint k has neighbour k + 1: 1 + 1 = 2 for joints 1..4, 1 for joint 5.
    EXPECT_EQ(Profile(), List({2, 2, 2, 2, 1}));
    EXPECT_EQ(Renumber(5), List({2, 2, 2, 2, 1}));

    // 5 -> 1, 4 -> 2, 3 -> 3, 2 -> 4, 1 -> 5.
    EXPECT_EQ(Positions(), (std::vector<Point>{{4, 0}, {3, 0}, {2, 0}, {1, 0}, {0, 0}}));
    EXPECT_EQ(frame.ElementTable[1].End1, 5);
    EXPECT_EQ(frame.ElementTable[1].End2, 4);
    EXPECT_EQ(frame.ElementTable[4].End1, 2);
    EXPECT_EQ(frame.ElementTable[4].End2, 1);
    EXPECT_EQ(frame.JointTable[1].Name, "K5");
    EXPECT_EQ(frame.JointTable[1].Support, 4);
    EXPECT_EQ(Rows(frame.JointTable[1].JLoads), 1);
    EXPECT_EQ(Physical(), before);
    ExpectRenumberedInPlace();
}

TEST_F(RenumberingTest, TheStartIsTheJointNearestTheChosenCornerTheEarlierOnATie) {
    // Rows 1 (2, 2), 2 (1, 0), 3 (0, 1), 4 (3, 3); the model spans x 0..3,
    // y 0..3. Distances |dx| + |dy| from each corner, worked by hand:
    //   (0, 0): 4, 1, 1, 6 -> rows 2 and 3 tie, row 2 is the earlier
    //   (0, 3): 3, 4, 2, 3 -> row 3
    //   (3, 0): 3, 2, 4, 3 -> row 2
    //   (3, 3): 2, 5, 5, 0 -> row 4
    struct Case {
        bool left, bottom;
        int32_t joint; // the joint asked for: 0 or not a joint number
        Point start;
    };
    const Case cases[] = {
        {true, true, 0, {1, 0}},   {true, false, 0, {0, 1}},  {false, true, 0, {1, 0}},
        {false, false, 0, {3, 3}}, {false, false, 9, {3, 3}}, {true, true, -1, {1, 0}},
        {false, false, 1, {2, 2}}, // a joint named by the user wins over the corner
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "left " << c.left << " bottom " << c.bottom << " joint " << c.joint);
        frame.SetStructureType(1);
        Build(frame, {{2, 2}, {1, 0}, {0, 1}, {3, 3}}, {{1, 2}, {1, 3}, {1, 4}});
        Renumber(c.joint, c.left, c.bottom);
        EXPECT_EQ(At(1), c.start);
        ExpectRenumberedInPlace();
        model_test::ExpectInvariants(frame);
    }
}

TEST_F(RenumberingTest, AModelWhollyAtNegativeXTakesItsLeastNegativeXWhenLeftIsClear) {
    // Reference point (largest X -1, smallest Y 0): row 2 at distance 0.
    Build(frame, {{-5, 0}, {-1, 0}, {-3, 0}}, {{1, 3}, {3, 2}});
    EXPECT_EQ(Renumber(0, false, true), List({2, 2, 1}));
    EXPECT_EQ(Positions(), (std::vector<Point>{{-1, 0}, {-3, 0}, {-5, 0}}));
}

TEST_F(RenumberingTest, APartNotJoinedToTheFirstIsNumberedOnFromItsFirstJoint) {
    // One piece: rows 1 and 3; the other: rows 2, 4, 5 (elements 4-5 and
    // 2-4). From row 1: 1 -> 1, its neighbour 3 -> 2; that piece is done, so
    // the first row without a number, 2, gets 3; its neighbour 4 gets 4,
    // whose neighbours in element order are 5 (element 2), then 2: 5 -> 5.
    Build(frame, {{0, 0}, {10, 0}, {1, 0}, {11, 0}, {12, 0}}, {{1, 3}, {4, 5}, {2, 4}});
    const std::string before = Physical();
    EXPECT_EQ(Profile(), List({3, 3, 1, 2, 1}));
    EXPECT_EQ(Renumber(), List({2, 1, 2, 2, 1}));
    EXPECT_EQ(Positions(), (std::vector<Point>{{0, 0}, {1, 0}, {10, 0}, {11, 0}, {12, 0}}));
    EXPECT_EQ(Physical(), before);
    ExpectRenumberedInPlace();
}

TEST_F(RenumberingTest, ABadlyNumberedGridGetsTheBreadthFirstNumberingWorkedByHand) {
    // A 3 x 2 grid: a (0,0), b (1,0), c (2,0) below, d (0,1), e (1,1), f (2,1)
    // above, stored as rows a 1, c 2, e 3, b 4, f 5, d 6, with the elements
    // a-b, b-c, d-e, e-f, a-d, b-e, c-f in this order.
    Build(frame, {{0, 0}, {2, 0}, {1, 1}, {1, 0}, {2, 1}, {0, 1}},
          {{1, 4}, {4, 2}, {6, 3}, {3, 5}, {1, 6}, {4, 3}, {2, 5}});
    // As stored: a (1) reaches d (6): 6; c (2) f (5): 4; e (3) d (6): 4;
    // b, f, d have no neighbour above them: 1.
    EXPECT_EQ(Profile(), List({6, 4, 4, 1, 1, 1}));
    // From a, the corner at (0, 0): a 1; its neighbours b 2, d 3 (element
    // order); b's c 4 and e 5; d's are numbered; c's f 6. The profile: a
    // reaches d 3: 3; b reaches e 5: 4; d reaches e 5: 3; c reaches f 6: 3;
    // e reaches f 6: 2; f: 1.
    const std::string before = Physical();
    EXPECT_EQ(Renumber(), List({3, 4, 3, 3, 2, 1}));
    EXPECT_EQ(Positions(), (std::vector<Point>{{0, 0}, {1, 0}, {0, 1}, {2, 0}, {1, 1}, {2, 1}}));
    EXPECT_EQ(Physical(), before);
    // Measuring again gives the same profile: the rows are the numbers now.
    EXPECT_EQ(Profile(), List({3, 4, 3, 3, 2, 1}));
}

TEST_F(RenumberingTest, AGrillageKeepsItsAreaCornersSupportsAndLoadsOnTheirPoints) {
    frame.SetStructureType(2);
    frame.SetAreaSectionsCount(1);
    frame.AddAreaSection(1, 0.2f, 0, Rgb(200, 200, 200));
    // Two areas side by side on joints numbered against the grain.
    Build(frame, {{2, 1}, {0, 0}, {1, 1}, {2, 0}, {0, 1}, {1, 0}}, {});
    for (LongList corners : {LongList{2, 6, 3, 5}, LongList{6, 4, 1, 3}})
        frame.SetArea(0, corners, 1, SingleList{0, 2.5f}, false);
    frame.MakeElements(false);
    frame.JointTable[4].Name = "K4";
    frame.QuickSelect("2,4", 2);
    frame.SetProperty(9, 7, true);
    frame.QuickSelect("3", 2);
    frame.SetJLoad(1, 3, -12, false, false);
    frame.QuickSelect("1-3", 1);
    const std::string before = Physical();
    Renumber();
    EXPECT_EQ(At(1), (Point{0, 0}));
    EXPECT_EQ(Physical(), before);
    ExpectRenumberedInPlace();
}

TEST_F(RenumberingTest, ABuildingFrameKeepsItsStoreyAndGroupLinksOnTheirJoints) {
    frame.SetStructureType(3);
    // Two columns of a storey, joints numbered top down.
    Build(frame, {{0, 3}, {4, 3}, {0, 0}, {4, 0}}, {{3, 1}, {4, 2}, {1, 2}});
    frame.AddFloor(List({1, 2}));
    frame.AddGroup(2, 4, List({2}));
    frame.JointTable[3].Support = 7;
    ++frame.SpringTable[7].Use;
    const std::string before = Physical();
    Renumber();
    EXPECT_EQ(At(1), (Point{0, 0}));
    // From row 3 at (0, 0): 3 -> 1, then along its element 1 -> 2, along
    // element 3 2 -> 3, and 4 -> 4.
    EXPECT_EQ(frame.FloorTable[1].Joints, List({2, 3}));
    EXPECT_EQ(frame.GroupTable[1].Joints, List({3}));
    EXPECT_EQ(Physical(), before);
    ExpectRenumberedInPlace();
}

TEST_F(RenumberingTest, AnUndoCopyOfTheElementsAloneIsDroppedOneOfTheJointsUndoesIt) {
    // Stored from the right end: renumbering reverses the row.
    Build(frame, {{2, 0}, {1, 0}, {0, 0}}, {{1, 2}, {2, 3}});
    frame.BackUp(ekMaterials); // the elements, without the joints
    Renumber();
    const std::string renumbered = Physical();
    frame.Undo();
    EXPECT_EQ(Physical(), renumbered) << "the old element ends would name other joints";
    EXPECT_EQ(Positions(), (std::vector<Point>{{0, 0}, {1, 0}, {2, 0}}));

    frame.BackUp(ekEverything);
    Renumber(3);
    EXPECT_EQ(Positions(), (std::vector<Point>{{2, 0}, {1, 0}, {0, 0}}));
    frame.Undo();
    EXPECT_EQ(Positions(), (std::vector<Point>{{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_EQ(Physical(), renumbered);
}

TEST_F(RenumberingTest, AnEmptyModelAndFreeJointsAreNumberedToo) {
    EXPECT_EQ(Renumber(), List({}));
    // Free joints are parts of their own, numbered in table order after the
    // part of the start.
    Build(frame, {{5, 5}, {1, 0}, {0, 0}}, {{2, 3}});
    EXPECT_EQ(Renumber(), List({2, 1, 1}));
    EXPECT_EQ(Positions(), (std::vector<Point>{{0, 0}, {1, 0}, {5, 5}}));
    EXPECT_EQ(frame.JointTable[3].Use, 0);
}

} // namespace
