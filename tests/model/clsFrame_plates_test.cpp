// Plate areas, their edge elements and the automatic plate sections and
// loads: the bar loads carry the whole area load.
#include <gtest/gtest.h>

#include "FrameBuilder.h"
#include "ModelInvariants.h"

using model_test::FrameTest;
using model_test::List;

namespace {

class PlatesTest : public FrameTest {
protected:
    void SetUp() override {
        frame.SetStructureType(2);
        frame.SetAreaSectionsCount(1);
        frame.AddAreaSection(1, 0.2f, 0, Rgb(200, 200, 200));
    }
    // An area on the points (new joints where none stands), load q in case
    // 1 and q2 in case 2 (where the model has it).
    void Area(const std::vector<std::pair<float, float>>& corners, float q, float q2 = 0) {
        LongList joints;
        for (const auto& [x, y] : corners)
            joints.push_back(frame.AddJoint(0, x, y, 0.001f));
        frame.SetArea(0, joints, 1, SingleList{0, q, q2}, false);
    }
    // Sum over the edge elements of the automatic line load of a case times
    // the element's length.
    double TotalAutoLoad(int32_t loadCase = 1) {
        double total = 0;
        const int32_t ne = frame.ElementCount();
        for (int32_t e = 1; e <= ne; ++e) {
            const LoadRecord& row = frame.ALoadTable[(loadCase - 1) * ne + e];
            EXPECT_EQ(row.Q1, row.Q2);
            if (row.Use) {
                EXPECT_EQ(row.LoadCase, loadCase);
            }
            total += row.Q1 * frame.ElementTable[e].Length;
        }
        return total;
    }
};

TEST_F(PlatesTest, ASquareSharesItsLoadOverItsFourEdges) {
    Area({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 10);
    frame.MakeElements(false);
    ASSERT_EQ(frame.ElementCount(), 4);
    frame.AutoLoadsSections(0.05f);
    for (int32_t e = 1; e <= 4; ++e) {
        EXPECT_FLOAT_EQ(frame.ALoadTable[e].Q1, 10.0f * 4 / 4);
        EXPECT_EQ(frame.ALoadTable[e].LoadType, 3);
        EXPECT_EQ(frame.ElementTable[e].Beam, -1);
        EXPECT_EQ(frame.ElementTable[e].Use, 1);
    }
    EXPECT_NEAR(TotalAutoLoad(), 10.0 * 16, 1e-3);
}

TEST_F(PlatesTest, RectangularAndLShapedPlatesCarryTheirWholeLoad) {
    Area({{0, 0}, {6, 0}, {6, 3}, {0, 3}}, 2.5f);
    frame.MakeElements(false);
    frame.AutoLoadsSections(0.05f);
    EXPECT_NEAR(TotalAutoLoad(), 2.5 * 18, 1e-3);

    frame.SetStructureType(2);
    frame.SetAreaSectionsCount(1);
    frame.AddAreaSection(1, 0.2f, 0, 0);
    // An L of three 2 by 2 squares and a triangle in its corner.
    Area({{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 5);
    Area({{2, 0}, {4, 0}, {4, 2}, {2, 2}}, 5);
    Area({{0, 2}, {2, 2}, {2, 4}, {0, 4}}, 5);
    Area({{2, 2}, {4, 2}, {2, 4}}, 5);
    frame.MakeElements(false);
    frame.AutoLoadsSections(0.05f);
    EXPECT_NEAR(TotalAutoLoad(), 5.0 * (12 + 2), 1e-3);
    model_test::ExpectInvariants(frame);
}

// Each case carries its own area loads, on plates of any convex outline:
// a trapezoid of parallel sides 6 and 3, height 3 (area 13.5), and a square
// of side 3 turned by the angle whose tangent is 3/4.
TEST_F(PlatesTest, EveryCaseCarriesItsOwnAreaLoads) {
    frame.SetCases({"", "Постоянен", "Полезен"});
    Area({{0, 0}, {6, 0}, {4, 3}, {1, 3}}, 4, -1.5f);
    Area({{10, 0}, {12.4f, 1.8f}, {10.6f, 4.2f}, {8.2f, 2.4f}}, 0, 2);
    frame.MakeElements(false);
    frame.AutoLoadsSections(0.05f);
    EXPECT_EQ(Rows(frame.ALoadTable), 2 * frame.ElementCount());
    EXPECT_NEAR(TotalAutoLoad(1), 4 * 13.5, 1e-3);
    EXPECT_NEAR(TotalAutoLoad(2), -1.5 * 13.5 + 2 * 9, 1e-3);
}

TEST_F(PlatesTest, StripWidthsGiveSharedSectionRows) {
    Area({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 1);
    Area({{4, 0}, {8, 0}, {8, 4}, {4, 4}}, 1);
    frame.MakeElements(false);
    // A free element beside no plate: row 1 without a new row.
    int32_t i = 0;
    frame.AddElement(i, 0, 0, 20, 0, 21, 0, false);
    frame.AutoLoadsSections(0.05f);
    frame.IndexJointElements();
    const int32_t shared = frame.FindElement(2, 3);
    ASSERT_NE(shared, 0);
    const RcSectionRecord& wide = frame.TSectionTable[frame.ElementTable[shared].Section];
    EXPECT_FLOAT_EQ(wide.B, 4);
    EXPECT_FLOAT_EQ(wide.H, 0.2f);
    const RcSectionRecord& edge = frame.TSectionTable[frame.ElementTable[1].Section];
    EXPECT_FLOAT_EQ(edge.B, 2);
    EXPECT_EQ(Rows(frame.TSectionTable), 3) << "0.25 x 0.25, 2 x 0.2 and 4 x 0.2";
    EXPECT_EQ(frame.ElementTable[i].Section, 1);
    EXPECT_TRUE(Reported("Нулеви размери на напречно сечение пренебрегнати."));
    EXPECT_EQ(frame.TSectionTable[1].Use, 1);
}

TEST_F(PlatesTest, ABeamUnderThePlateBecomesATee) {
    frame.SetAreaSectionsCount(1);
    frame.AddAreaSection(1, 0.15f, 0, 0);
    Area({{0, 0}, {1.2f, 0}, {1.2f, 4}, {0, 4}}, 1);
    Area({{1.2f, 0}, {2.4f, 0}, {2.4f, 4}, {1.2f, 4}}, 1);
    frame.MakeElements(false);
    frame.SetBeamsCount(1);
    frame.AddBeam(1, 0.3f, 0.6f, 0, 0);
    frame.IndexJointElements();
    const int32_t middle = frame.FindElement(2, 3);
    frame.QuickSelect(std::to_string(middle), 1);
    frame.SetBeams(1);
    frame.DeSelectAll();
    frame.AutoLoadsSections(0.05f);
    const RcSectionRecord& tee = frame.TSectionTable[frame.ElementTable[middle].Section];
    EXPECT_FLOAT_EQ(tee.B, 0.3f);
    EXPECT_FLOAT_EQ(tee.H, 0.6f);
    EXPECT_FLOAT_EQ(tee.Bf2, 1.2f);
    EXPECT_FLOAT_EQ(tee.Hf2, 0.15f);
}

TEST_F(PlatesTest, LockedSectionsKeepTheirRowsButLoadsAreDerived) {
    Area({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 3);
    frame.MakeElements(false);
    frame.LockSections = true;
    frame.AutoLoadsSections(0);
    EXPECT_EQ(Rows(frame.TSectionTable), 1);
    EXPECT_FLOAT_EQ(frame.TSectionTable[1].B, 0.25f);
    EXPECT_NEAR(TotalAutoLoad(), 48, 1e-3);
}

TEST_F(PlatesTest, SharedEdgesAndRemovingAnArea) {
    Area({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 0);
    Area({{1, 0}, {2, 0}, {2, 1}, {1, 1}}, 0);
    frame.MakeElements(false);
    EXPECT_EQ(frame.ElementCount(), 7);
    frame.IndexJointElements();
    const int32_t shared = frame.FindElement(2, 3);
    EXPECT_EQ(frame.ElementTable[shared].Use, 2);
    frame.AreaTable[2].Selected = 1;
    frame.SelAreas = List({2});
    frame.UnselAreas = List({1});
    frame.Remove();
    EXPECT_TRUE(Reported("Изтрити 1 площи."));
    EXPECT_EQ(frame.ElementCount(), 4) << "the generated edges of the area go with it";
}

TEST_F(PlatesTest, SplittingAPlateEdgeReplacesItByItsPieces) {
    Area({{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 1);
    frame.MakeElements(false);
    frame.QuickSelect("1", 1);
    frame.SplitElements(2);
    EXPECT_EQ(frame.ElementCount(), 5);
}

// The pieces of a divided plate edge take the place of the edge element:
// they carry the edge's share of the plate, its load (q a / 4 per unit
// length on a square of side a), its strip width and thickness, and the half
// width of a plate edge in the self weight; the edge elements made again
// leave them alone.
TEST_F(PlatesTest, ThePiecesOfADividedEdgeCarryItsShare) {
    Area({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 10);
    Area({{4, 0}, {8, 0}, {8, 4}, {4, 4}}, 10);
    frame.MakeElements(false);
    frame.IndexJointElements();
    const int32_t bottom = frame.FindElement(1, 2), shared = frame.FindElement(2, 3);
    frame.QuickSelect(std::to_string(bottom) + "," + std::to_string(shared), 1);
    frame.SplitElements(3);
    ASSERT_EQ(frame.ElementCount(), 11);
    frame.MakeElements(false);
    EXPECT_EQ(frame.ElementCount(), 11) << "no element over the pieces";
    frame.AutoLoadsSections(0.05f);
    EXPECT_NEAR(TotalAutoLoad(), 10.0 * 32, 1e-3);
    frame.IndexJointElements();
    for (int32_t e = 1; e <= frame.ElementCount(); ++e) {
        const ElementRecord& el = frame.ElementTable[e];
        const JointRecord &a = frame.JointTable[el.End1], &b = frame.JointTable[el.End2];
        const bool middle = a.X == 4 && b.X == 4;
        SCOPED_TRACE("element " + std::to_string(e));
        EXPECT_FLOAT_EQ(frame.ALoadTable[e].Q1, middle ? 20 : 10);
        EXPECT_FLOAT_EQ(frame.TSectionTable[el.Section].B, middle ? 4 : 2);
        EXPECT_FLOAT_EQ(frame.TSectionTable[el.Section].H, 0.2f);
    }
    frame.MarkPlateEdgeElements();
    for (int32_t e = 1; e <= frame.ElementCount(); ++e)
        EXPECT_EQ(frame.ElementTable[e].Id, -1) << "element " << e << " lies on a plate edge";
    frame.RestoreElementIDs();
}

TEST_F(PlatesTest, AddAreaMakesItsEdgeElements) {
    frame.View_Change(50, 0, 0);
    frame.AddArea(SingleList{0, 3, 3}, SingleList{0, 0, 2});
    EXPECT_EQ(frame.AreaCount(), 1);
    EXPECT_EQ(frame.ElementCount(), 3);
    LongList two{1, 2};
    frame.SetArea(0, two, 0, SingleList{0}, false);
    EXPECT_TRUE(Reported("Не са достатъчни 2 възли за формиране на площ."));
}

} // namespace
