// Shared load rows: adding, replacing, deleting, sharing between elements,
// compaction; load cases and combinations; the load listing.
#include <gtest/gtest.h>

#include "FrameBuilder.h"
#include "ModelInvariants.h"

using model_test::BuildBeamRow;
using model_test::FrameTest;
using model_test::List;

namespace {

class LoadsTest : public FrameTest {
protected:
    void SetUp() override {
        frame.SetStructureType(1);
        BuildBeamRow(frame, 4);
    }
    void Select(const char* list) { frame.QuickSelect(list, 1); }
};

TEST_F(LoadsTest, EqualLoadsShareOneRow) {
    Select("1");
    frame.SetDLoad(1, 2, -10, -10, 0, 0, false, false);
    frame.SetDLoad(1, 2, -10, -10, 0, 0, false, false);
    EXPECT_EQ(Rows(frame.DLoadTable), 1);
    EXPECT_EQ(frame.DLoadTable[1].Use, 2);
    EXPECT_EQ(frame.ElementTable[1].DistLoads, List({1, 1}));
    Select("2-4");
    frame.SetDLoad(1, 2, -10, -10, 0, 0, false, false);
    EXPECT_EQ(Rows(frame.DLoadTable), 1) << "an equal load reuses the row";
    EXPECT_EQ(frame.DLoadTable[1].Use, 5);
    frame.SetCLoad(1, 2, -5, 0.5f, false, true);
    frame.SetCLoad(1, 2, -5, 0.5f, false, false);
    EXPECT_EQ(Rows(frame.CLoadTable), 2) << "Auto makes another row";
    frame.SetDLoad(1, 1, 0, 0, 0, 0, false, false);
    EXPECT_EQ(Rows(frame.DLoadTable), 1) << "adding zero changes nothing";
}

TEST_F(LoadsTest, ReplaceAndDeleteKeepOtherCasesAndDirections) {
    frame.SetCases({"", "g", "q"});
    Select("1-2");
    frame.SetDLoad(1, 2, -1, -1, 0, 0, false, false);
    frame.SetDLoad(1, 2, -2, -2, 0, 0, false, false);
    frame.SetDLoad(1, 1, 4, 4, 0, 0, false, false);
    frame.SetDLoad(2, 2, -8, -8, 0, 0, false, false);
    Select("1");
    frame.SetDLoad(1, 2, -3, -3, 0, 0, true, false);
    const LongList& list = frame.ElementTable[1].DistLoads;
    ASSERT_EQ(Rows(list), 3);
    EXPECT_EQ(frame.DLoadTable[list[1]].LoadType, 1);
    EXPECT_EQ(frame.DLoadTable[list[2]].LoadCase, 2);
    EXPECT_EQ(frame.DLoadTable[list[3]].Q1, -3);
    // Deleting on element 2: its rows of case 1, direction 2 go when unused.
    Select("2");
    frame.SetDLoad(1, 2, 0, 0, 0, 0, true, false);
    EXPECT_EQ(Rows(frame.DLoadTable), 3);
    EXPECT_EQ(Rows(frame.ElementTable[2].DistLoads), 2);
    frame.SetTLoad(1, 10, -10, false);
    frame.SetTLoad(1, 5, 5, false);
    frame.SetTLoad(1, 0, 0, true);
    EXPECT_EQ(Rows(frame.TLoadTable), 0) << "a temperature replace removes the whole case";
}

TEST_F(LoadsTest, EmptySelectionLeavesNoRowBehind) {
    frame.DeSelectAll();
    frame.SetJLoad(1, 1, 5, false, false);
    EXPECT_EQ(Rows(frame.JLoadTable), 0);
}

TEST_F(LoadsTest, DeletingACaseInTheMiddleKeepsEachLoadWithItsCase) {
    frame.SetCases({"", "g", "q", "w"});
    std::vector<std::vector<float>> combos(4, std::vector<float>(3, 0));
    combos[1][1] = 1.35f;
    combos[2][1] = 1.5f;
    combos[3][2] = 1.1f;
    frame.SetCombos(combos);
    Select("1");
    frame.SetDLoad(1, 2, -1, -1, 0, 0, false, false);
    frame.SetDLoad(2, 2, -2, -2, 0, 0, false, false);
    frame.SetDLoad(3, 1, -3, -3, 0, 0, false, false);
    frame.QuickSelect("2", 2);
    frame.SetJLoad(2, 1, 7, false, false);
    frame.VisibleCase = 3;

    frame.SetCases({"", "g", "w"}, List({1, 3}));
    ASSERT_EQ(Rows(frame.DLoadTable), 2);
    EXPECT_EQ(frame.DLoadTable[1].LoadCase, 1);
    EXPECT_EQ(frame.DLoadTable[1].Q1, -1);
    EXPECT_EQ(frame.DLoadTable[2].LoadCase, 2);
    EXPECT_EQ(frame.DLoadTable[2].Q1, -3) << "the wind load stays with the wind case";
    EXPECT_EQ(Rows(frame.JLoadTable), 0) << "the loads of the deleted case go with it";
    EXPECT_EQ(frame.ComboMatrix[1][1], 1.35f);
    EXPECT_EQ(frame.ComboMatrix[2][1], 0.0f);
    EXPECT_EQ(frame.ComboMatrix[2][2], 1.1f);
    EXPECT_EQ(frame.VisibleCase, 2);
    EXPECT_FALSE(Reported("Текущото товарно състояние е изтрито."));

    // By position: the last case is dropped with its loads and the message.
    frame.SetCases({"", "g"});
    EXPECT_TRUE(Reported("Текущото товарно състояние е изтрито."));
    EXPECT_EQ(frame.VisibleCase, 0);
    EXPECT_EQ(Rows(frame.DLoadTable), 1);
    EXPECT_EQ(frame.GetCases(), (std::vector<std::string>{"", "g"}));
    // Lengthening adds zero factors.
    frame.SetCases({"", "g", "new"});
    EXPECT_EQ(frame.ComboMatrix[2], (std::vector<float>{0, 0, 0}));
}

TEST_F(LoadsTest, SelfWeightFactorAfterTheTab) {
    frame.SetCases({"", "g\t1,2", "q\t", "w", "e\t0.5"});
    EXPECT_FLOAT_EQ(frame.GetSelfWeightFactor(1), 1.2f);
    EXPECT_EQ(frame.GetSelfWeightFactor(2), 0);
    EXPECT_EQ(frame.GetSelfWeightFactor(3), 0);
    EXPECT_FLOAT_EQ(frame.GetSelfWeightFactor(4), 0.5f);
    EXPECT_EQ(frame.GetSelfWeightFactor(5), 0);
    EXPECT_TRUE(Reported("Непозволен номер на товарно състояние."));
    EXPECT_EQ(frame.GetPostCases(), std::vector<std::string>{""});
}

TEST_F(LoadsTest, LoadListingOfAnElement) {
    frame.SetCases({"", "g\t1", "q"});
    Select("2");
    frame.SetCLoad(2, 2, -5, 0.5f, false, false);
    frame.SetDLoad(1, 2, -1, -2, 0, 0.5f, false, false);
    frame.SetTLoad(1, 10, 20, false);
    const auto tree = frame.GetLoadsOfElement(2);
    ASSERT_EQ(tree.size(), 2u * 7 + 3);
    EXPECT_EQ(tree[0].Text, "g");
    EXPECT_EQ(tree[1].Key, "Key1Fx");
    EXPECT_EQ(tree[14].ParentKey, "Key2Fy");
    EXPECT_EQ(tree[14].Text, "Fy = -5, A = 0.5");
    EXPECT_EQ(tree[15].ParentKey, "Key1qy");
    EXPECT_EQ(tree[15].Text, "qy1 = -1, qy2 = -2, A = 0, L = 0.5");
    EXPECT_EQ(tree[16].ParentKey, "Key1T");
    EXPECT_EQ(tree[16].Text, "Tinf = 10, Tsup = 20");
    frame.QuickSelect("3", 2);
    frame.SetJLoad(2, 3, 4, false, false);
    const auto joint = frame.GetLoadsOfJoint(3);
    EXPECT_EQ(joint.back().ParentKey, "Key2Mz");
    EXPECT_EQ(joint.back().Text, "Mz = 4");
}

} // namespace
