// Renumbering, splitting with loads, copying and transforming elements.
#include <gtest/gtest.h>

#include "FrameBuilder.h"
#include "ModelFingerprint.h"
#include "ModelInvariants.h"

using model_test::Build;
using model_test::BuildBeamRow;
using model_test::Fingerprint;
using model_test::FrameTest;
using model_test::List;

namespace {

class EditingTest : public FrameTest {
protected:
    void SetUp() override { frame.SetStructureType(1); }
    void Select(const char* list) { frame.QuickSelect(list, 1); }
    // The distributed loads of an element as (A, L, Q1, Q2).
    std::vector<std::array<float, 4>> DistLoads(int32_t i) {
        std::vector<std::array<float, 4>> out;
        for (size_t k = 1; k < frame.ElementTable[i].DistLoads.size(); ++k) {
            const LoadRecord& l = frame.DLoadTable[frame.ElementTable[i].DistLoads[k]];
            out.push_back({l.A, l.L, l.Q1, l.Q2});
        }
        return out;
    }
};

TEST_F(EditingTest, InsertElementMovesTheOthersByOnePlace) {
    frame.SetStructureType(2);
    BuildBeamRow(frame, 6);
    frame.SetBeamsCount(1);
    Select("5");
    frame.SetBeams(1);
    frame.SelElements = List({2, 5});
    frame.UnselElements = List({1, 3, 4, 6});
    frame.InsertElement(2, 5);
    EXPECT_EQ(frame.ElementTable[5].End1, 2) << "the old element 2";
    EXPECT_EQ(frame.ElementTable[2].End1, 3) << "the old element 3";
    EXPECT_EQ(frame.SelElements, List({5, 4}));
    EXPECT_EQ(frame.BeamTable[1].Elements, List({4}));
    frame.InsertElements(0);
    EXPECT_TRUE(Reported("Нулева стъпка."));
    frame.DeSelectAll();
}

TEST_F(EditingTest, InsertJointRenumbersEveryEnd) {
    BuildBeamRow(frame, 4);
    frame.JointTable[4].Name = "K04";
    frame.InsertJoint(4, 1);
    EXPECT_EQ(frame.JointTable[1].Name, "K04");
    EXPECT_EQ(frame.ElementTable[3].End2, 1);
    EXPECT_EQ(frame.ElementTable[4].End1, 1);
    EXPECT_EQ(frame.ElementTable[1].End1, 2);
    frame.InsertJoint(1, 9); // beyond the table: refused, nothing moves
    EXPECT_TRUE(Reported("9: Стоп!Несъществуващ възел 9."));
    EXPECT_EQ(frame.JointTable[1].Name, "K04");
}

TEST_F(EditingTest, SplitAHingedElementKeepsItsHingeAndLoads) {
    Build(frame, {{0, 0}, {6, 0}}, {{1, 2}});
    frame.ElementTable[1].Type1 = 1;
    Select("1");
    frame.SetDLoad(1, 2, -4, -4, 0, 3, false, false);
    frame.SplitElements(2);
    ASSERT_EQ(frame.ElementCount(), 2);
    const ElementRecord& first = frame.ElementTable[1];
    EXPECT_EQ(first.End1, 3) << "from the middle joint";
    EXPECT_EQ(first.End2, 1) << "to the first end";
    EXPECT_EQ(first.Type1, 2);
    EXPECT_EQ(DistLoads(1), (std::vector<std::array<float, 4>>{{0, 3, -4, -4}}));
    EXPECT_EQ(frame.ElementTable[2].Type1, 2);
    EXPECT_TRUE(DistLoads(2).empty()) << "the load only touches the second piece";
}

TEST_F(EditingTest, SplitCarriesPartialAndVaryingLoads) {
    Build(frame, {{0, 0}, {6, 0}}, {{1, 2}});
    Select("1");
    frame.SetDLoad(1, 2, -1, -1, 2.5f, 0.5f, false, false);
    frame.SetDLoad(1, 1, 2, 8, 0, 0, false, false); // 2 at the start to 8 at the end
    frame.SplitElements(3);
    ASSERT_EQ(frame.ElementCount(), 3);
    const auto middle = DistLoads(2);
    ASSERT_EQ(middle.size(), 2u);
    EXPECT_EQ(middle[0], (std::array<float, 4>{0.5f, 0.5f, -1, -1}));
    // The linear load: 2..4, 4..6, 6..8 on the pieces, resultant 30 in all.
    double resultant = 0;
    for (int32_t i = 1; i <= 3; ++i)
        for (const auto& l : DistLoads(i))
            if (l[2] > 0) {
                const double len = l[1] == 0 ? frame.ElementTable[i].Length - l[0] : l[1];
                resultant += (l[2] + l[3]) / 2 * len;
            }
    EXPECT_NEAR(resultant, 30, 1e-4);
    EXPECT_FLOAT_EQ(DistLoads(3)[0][2], 6);
    EXPECT_FLOAT_EQ(DistLoads(3)[0][3], 8);
}

TEST_F(EditingTest, APointLoadOnADivisionPointGoesToOnePiece) {
    Build(frame, {{0, 0}, {6, 0}}, {{1, 2}});
    Select("1");
    frame.SetCLoad(1, 2, -10, 3, false, false);
    frame.SetCLoad(1, 2, -7, 6, false, false); // at the far end
    frame.SetCLoad(1, 2, -3, 0, false, false); // at the first end
    frame.SplitElements(2);
    EXPECT_EQ(model_test::PointLoadCount(frame), 3);
    EXPECT_EQ(Rows(frame.ElementTable[2].PointLoads), 2);
}

TEST_F(EditingTest, DivisionJointsMergeWithExistingJoints) {
    frame.View_Change(100, 0, 0);
    Build(frame, {{0, 0}, {4, 0}, {2.02f, 0.03f}}, {{1, 2}});
    Select("1");
    frame.SplitElements(2);
    EXPECT_EQ(frame.JointCount(), 3);
    EXPECT_EQ(frame.ElementTable[1].End2, 3);
}

TEST_F(EditingTest, AFailedSplitLeavesTheModelAsItWas) {
    BuildBeamRow(frame, 3);
    Select("1-2");
    frame.SetDLoad(1, 2, -1, -1, 0, 0, false, false);
    const std::string before = Fingerprint(frame);
    frame.SelElements = List({1, 2}); // a number beyond the table fails midway
    frame.SelElements.push_back(17);
    frame.SplitElements(3);
    frame.SelElements = List({1, 2});
    EXPECT_EQ(Fingerprint(frame), before);
    EXPECT_TRUE(Reported("9: Subscript out of range"));
    frame.DeSelectAll();
}

TEST_F(EditingTest, CopiesTakeThePlaceOfTheirOriginalsInTheSelection) {
    frame.View_Change(100, 0, 0);
    BuildBeamRow(frame, 2);
    frame.AddMaterial(1, 0, 0, 0, 0);
    Select("2");
    frame.SetProperty(pkMaterials, 2, false);
    frame.TransformJoints(true, 0, 0, 1, 1, 0, 0, 1); // copy up by 1 m
    EXPECT_EQ(frame.ElementCount(), 3);
    EXPECT_EQ(frame.SelElements, List({3}));
    EXPECT_EQ(frame.ElementTable[3].Material, 2);
    EXPECT_FLOAT_EQ(frame.JointTable[frame.ElementTable[3].End1].Y, 1);
    // Copying a joint onto an existing joint selects that joint.
    frame.QuickSelect("1", 2);
    frame.TransformJoints(true, 0, 1, 0, 1, 0, 0, 1);
    EXPECT_EQ(frame.SelJoints, List({2}));
    // A rotation by 90 degrees about the origin moves the joints.
    frame.QuickSelect("3", 2);
    frame.TransformJoints(false, 0, 0, 0, 0, 1, -1, 1);
    EXPECT_NEAR(frame.JointTable[3].X, 0, 1e-6);
    EXPECT_NEAR(frame.JointTable[3].Y, 2, 1e-6);
    frame.DeSelectAll();
}

TEST_F(EditingTest, CopyAndPasteShifted) {
    frame.PasteElements(1, 1);
    EXPECT_EQ(frame.ElementCount(), 0) << "an empty buffer adds nothing";
    BuildBeamRow(frame, 2);
    Select("1-2");
    frame.CopyElements();
    frame.PasteElements(0, 2);
    EXPECT_EQ(frame.ElementCount(), 4);
    EXPECT_EQ(frame.JointCount(), 6);
    frame.DeSelectAll();
}

} // namespace
