// Joints and elements: merging within the pick radius, element properties,
// removal with the renumbering of every reference, the joint index services.
#include <gtest/gtest.h>

#include "FrameBuilder.h"
#include "ModelInvariants.h"

using model_test::Build;
using model_test::BuildBeamRow;
using model_test::FrameTest;
using model_test::List;

namespace {

class JointsTest : public FrameTest {
protected:
    void SetUp() override { frame.SetStructureType(1); }
};

TEST_F(JointsTest, AddJointMergesWithinThePickRadius) {
    frame.View_Change(100, 0, 0); // 100 pixels a metre: the radius is 0.06 m
    EXPECT_FLOAT_EQ(frame.PickRadius, 0.06f);
    EXPECT_EQ(frame.AddJoint(0, 1, 1, 0), 1);
    EXPECT_EQ(frame.AddJoint(0, 1.05f, 1, 0), 1);
    EXPECT_EQ(frame.AddJoint(0, 1.05f, 1.07f, 0), 2) << "outside on one axis";
    EXPECT_EQ(frame.AddJoint(0, 1.03f, 1.03f, 0), 1) << "within both: the lower number";
    EXPECT_EQ(frame.AddJoint(0, 1, 1, -1), 3) << "a negative radius finds nothing";
    frame.SnapJoint = 3;
    EXPECT_EQ(frame.AddJoint(0, 1, 1, -1), 3) << "the snap joint at exactly the point";
    EXPECT_EQ(frame.AddJoint(0, 1.2f, 1, 0.25f), 1) << "a radius of the caller's";
    EXPECT_EQ(frame.UnselJoints, List({1, 2, 3}));
    // The screen positions follow the zoom.
    EXPECT_EQ(frame.JointTable[2].ScreenX, 105);
    EXPECT_EQ(frame.JointTable[2].ScreenY, -107);
}

TEST_F(JointsTest, AddElementMakesJointsAndRefusesZeroLength) {
    frame.View_Change(100, 0, 0);
    int32_t i = 0;
    frame.AddElement(i, 0, 0, 0, 0, 3, 4, false);
    EXPECT_EQ(i, 1);
    EXPECT_EQ(Rows(frame.JointTable), 2);
    EXPECT_FLOAT_EQ(frame.ElementTable[1].Length, 5);
    EXPECT_NEAR(frame.ElementTable[1].AxisAngle, 53.130102, 1e-4);
    EXPECT_EQ(frame.MaterialTable[1].Use, 1);
    EXPECT_EQ(frame.TSectionTable[1].Use, 1);
    int32_t k = 0;
    frame.AddElement(k, 0, 0, 5, 5, 5.01f, 5, false);
    EXPECT_TRUE(Reported("Забранено създаване на елемент с нулева дължина."));
    EXPECT_EQ(Rows(frame.ElementTable), 1);
    EXPECT_EQ(Rows(frame.JointTable), 3) << "the joint made for the first end stays";
    // Replacing element 1 moves the joint uses.
    frame.AddElement(i, 2, 3, 0, 0, 0, 0, false);
    EXPECT_EQ(frame.JointTable[1].Use, 0);
    EXPECT_EQ(frame.JointTable[3].Use, 1);
}

TEST_F(JointsTest, NumbersOutsideTheTablesAreRefused) {
    BuildBeamRow(frame, 2);
    int32_t i = 0;
    frame.AddElement(i, 1, 7, 0, 0, 0, 0, false);
    EXPECT_TRUE(Reported("9: Стоп!Несъществуващ възел 7."));
    i = 9;
    frame.AddElement(i, 1, 3, 0, 0, 0, 0, false);
    frame.SetElement(0, 1, 99, 3, 1, 1, 0, 0);
    frame.SetElement(0, 1, 3, 3, 5, 1, 0, 0);
    frame.SetJoint(40, 1, 1);
    frame.SetJoint(-2, 1, 1);
    EXPECT_EQ(Rows(frame.ElementTable), 2);
    EXPECT_EQ(Rows(frame.JointTable), 3);
    EXPECT_EQ(frame.MaterialTable[1].Use, 2);
}

TEST_F(JointsTest, SetElementSplitsTheRunningSectionNumber) {
    BuildBeamRow(frame, 1);
    frame.AddTsection(0.3f, 0.6f, 0, 0, 0, 0, 0);
    frame.SSections().Add();
    frame.AddSection(1, 1, 1, 1, 1, 1, 0);
    frame.AddMaterial(1, 0, 0, 0, 0);
    frame.AddOffset(0.5f, 0, 0, 0, 0.5f, 0, 0, false);
    struct Case {
        int32_t section;
        uint8_t secType;
        int32_t row;
    };
    for (const Case& c : {Case{2, 0, 2}, Case{3, 1, 1}, Case{5, 2, 2}, Case{1, 0, 1}}) {
        frame.SetElement(1, 1, 2, 2, 2, c.section, 1, 800);
        EXPECT_EQ(frame.ElementTable[1].SecType, c.secType) << c.section;
        EXPECT_EQ(frame.ElementTable[1].Section, c.row) << c.section;
        model_test::ExpectInvariants(frame);
    }
    EXPECT_FLOAT_EQ(frame.ElementTable[1].Length, 0.5f);
    EXPECT_EQ(frame.ElementTable[1].Type1, 2);
    EXPECT_EQ(frame.ElementTable[1].Winkler, 800);
    frame.SetElement(0, 2, 1, 3, 1, 1, 0, 0);
    EXPECT_EQ(frame.UnselElements, List({1, 2}));
}

TEST_F(JointsTest, RemoveRenumbersElementEndsLoadsAndLinks) {
    frame.SetStructureType(3);
    BuildBeamRow(frame, 4); // joints 1..5, elements 1..4
    frame.QuickSelect("2,4", 1);
    frame.SetDLoad(4, 2, -10, -10, 0, 0, false, false);
    frame.QuickSelect("4", 1);
    frame.SetCLoad(4, 2, -5, 0.5f, false, false);
    frame.QuickSelect("5", 2);
    frame.SetJLoad(4, 1, 3, false, false);
    frame.AddFloor(List({1, 3, 5}));
    frame.AddGroup(7, 2.5f, List({4, 5}));
    frame.JointTable[5].Name = "K05";

    frame.QuickSelect("2,3", 1); // elements 2 and 3 leave joint 3 free
    frame.SelJoints = List({3});
    frame.UnselJoints = List({1, 2, 4, 5});
    frame.Remove();
    EXPECT_TRUE(Reported("Изтрити 2 елемента."));
    EXPECT_TRUE(Reported("Изтрити 1 възела."));
    ASSERT_EQ(Rows(frame.ElementTable), 2);
    EXPECT_EQ(frame.ElementTable[2].End1, 3);
    EXPECT_EQ(frame.ElementTable[2].End2, 4);
    EXPECT_EQ(frame.ElementTable[2].Id, 2);
    EXPECT_EQ(Rows(frame.DLoadTable), 1);
    EXPECT_EQ(frame.ElementTable[2].DistLoads, List({1}));
    EXPECT_EQ(frame.ElementTable[2].PointLoads, List({1}));
    EXPECT_EQ(frame.JointTable[4].JLoads, List({1}));
    EXPECT_EQ(frame.JointTable[4].Name, "K05");
    LongList floor;
    frame.GetFloor(1, floor);
    EXPECT_EQ(floor, List({1, 4})) << "the deleted joint leaves the storey link";
    int32_t number = 0;
    float x = 0;
    LongList group;
    frame.GetGroup(1, number, x, group);
    EXPECT_EQ(group, List({3, 4}));
    EXPECT_EQ(number, 7);
    EXPECT_EQ(frame.LinksCount(), 1);
}

TEST_F(JointsTest, JointsStillInUseStayWithTheirMessage) {
    BuildBeamRow(frame, 3);
    frame.SetJointCount(2);
    EXPECT_TRUE(Reported("Забранено изтриване на несвободни възли."));
    EXPECT_EQ(Rows(frame.JointTable), 4);
    frame.SetJoint(0, 9, 9);
    frame.QuickSelect("5", 2);
    frame.SetJLoad(1, 2, -1, false, false);
    frame.SetJointCount(4);
    EXPECT_EQ(Rows(frame.JointTable), 4);
    EXPECT_EQ(Rows(frame.JLoadTable), 0) << "the load row of the deleted joint goes";
}

TEST_F(JointsTest, ElementCountShrinksThroughRemove) {
    BuildBeamRow(frame, 4);
    frame.SetElementCount(2);
    EXPECT_EQ(Rows(frame.ElementTable), 2);
    EXPECT_EQ(Rows(frame.JointTable), 5) << "free joints stay unless selected";
    frame.SetElementCount(3);
    frame.SetElement(3, 1, 3, 3, 1, 1, 0, 0);
    EXPECT_EQ(frame.MaterialTable[1].Use, 3);
    EXPECT_EQ(frame.UnselElements, List({1, 2, 3}));
}

TEST_F(JointsTest, SwapEndsTwiceRestoresEndsAndAngle) {
    Build(frame, {{0, 0}, {-1, 0}}, {{1, 2}});
    EXPECT_FLOAT_EQ(frame.ElementTable[1].AxisAngle, 180);
    frame.QuickSelect("1", 1);
    frame.SwapEnds();
    EXPECT_FLOAT_EQ(frame.ElementTable[1].AxisAngle, 360);
    EXPECT_EQ(frame.ElementTable[1].End1, 2);
    frame.SwapEnds();
    EXPECT_FLOAT_EQ(frame.ElementTable[1].AxisAngle, 180);
    EXPECT_EQ(frame.ElementTable[1].End1, 1);
    frame.DeSelectAll();
}

TEST_F(JointsTest, DuplicatesAndBadElements) {
    Build(frame, {{0, 0}, {1, 0}, {2, 0}}, {{1, 2}, {2, 3}, {2, 1}, {1, 2}});
    EXPECT_EQ(frame.FindDuplicateElements(false), List({3, 4}));
    EXPECT_EQ(frame.ElementTable[3].Id, -1);
    frame.RestoreElementIDs();
    frame.IndexJointElements();
    EXPECT_EQ(frame.FindElement(3, 2), 2);
    EXPECT_EQ(frame.FindElement(1, 3), 0);
    frame.ElementTable[2].End2 = 2; // a degenerate element
    --frame.JointTable[3].Use;
    ++frame.JointTable[2].Use;
    frame.RemoveBadElements();
    EXPECT_TRUE(Reported("Премахнати са елементи с нулева дължина."));
    EXPECT_EQ(Rows(frame.ElementTable), 3);
    EXPECT_EQ(Rows(frame.JointTable), 3) << "the joint left free is not selected";
    frame.Purge(pkJoints);
    EXPECT_EQ(Rows(frame.JointTable), 2);
}

TEST_F(JointsTest, RemoveKeepsPlateEdgesAndRenumbersCornersAndBeams) {
    frame.SetStructureType(2);
    Build(frame, {{5, 5}, {6, 5}, {0, 0}, {1, 0}, {1, 1}, {0, 1}},
          {{1, 2}, {3, 4}, {4, 5}, {5, 6}, {6, 3}});
    LongList corners{3, 4, 5, 6};
    frame.SetArea(0, corners, 0, SingleList{0, 2.5f}, false);
    for (int32_t i = 2; i <= 5; ++i)
        frame.ElementTable[i].Use = 1;
    frame.SetBeamsCount(1);
    frame.AddBeam(1, 0.3f, 0.6f, 0, 0);
    frame.QuickSelect("3", 1);
    frame.SetBeams(1);
    frame.QuickSelect("1-5", 1);
    frame.SelJoints = List({1, 2});
    frame.UnselJoints = List({3, 4, 5, 6});
    frame.Remove();
    EXPECT_TRUE(Reported("Изтрити 1 елемента."));
    EXPECT_TRUE(Reported("Изтрити 2 възела."));
    EXPECT_EQ(Rows(frame.ElementTable), 4);
    EXPECT_EQ(Rows(frame.JointTable), 4);
    EXPECT_EQ(frame.AreaTable[1].Joints, (LongList{1, 2, 3, 4}));
    EXPECT_EQ(frame.BeamTable[1].Elements, List({2}));
}

} // namespace
