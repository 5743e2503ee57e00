// Parallel offset of the selected elements: the copies' places, their
// properties, where the side point stops it, and the move form.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "FrameBuilder.h"
#include "ModelInvariants.h"

using model_test::Build;
using model_test::FrameTest;
using model_test::List;

namespace {

class OffsetTest : public FrameTest {
protected:
    void SetUp() override { frame.SetStructureType(1); }

    // The ends of an element as (x1, y1, x2, y2).
    std::array<float, 4> Ends(int32_t i) const {
        const ElementRecord& e = frame.ElementTable[i];
        const JointRecord &a = frame.JointTable[e.End1], &b = frame.JointTable[e.End2];
        return {a.X, a.Y, b.X, b.Y};
    }
    void Select(const char* list) { frame.QuickSelect(list, 1); }
};

TEST_F(OffsetTest, ACopyTowardsTheSidePointTakesTheSixPropertiesAndNoLoads) {
    frame.SetStructureType(2);
    frame.SetBeamsCount(1);
    frame.AddBeam(1, 0.3f, 0.6f, 0, 0);
    frame.AddMaterial(3.0e7f, 0.2f, 1e-5f, 25, 0);
    frame.AddTsection(0.25f, 0.5f, 0, 0, 0, 0, 0);
    const int32_t zone = frame.AddOffset(0.1f, 0, -0.1f, 0, 0.1f, 0.1f, 0, false);
    Build(frame, {{0, 0}, {4, 0}}, {});
    frame.SetElement(0, 1, 2, 2, 2, 2, zone, 1500);
    Select("1");
    frame.SetBeams(1);
    Select("1");
    frame.SetDLoad(1, 3, -10, -10, 0, 0, false, false);
    Select("1");

    frame.Offset(1, 2, 5, true);
    ASSERT_EQ(frame.ElementCount(), 2);
    EXPECT_EQ(Ends(2), (std::array<float, 4>{0, 1, 4, 1}));
    const ElementRecord &e = frame.ElementTable[1], &copy = frame.ElementTable[2];
    EXPECT_EQ(copy.Type1, 2);
    EXPECT_EQ(copy.Winkler, 1500);
    EXPECT_EQ(copy.Material, 2);
    EXPECT_EQ(copy.SecType, 0);
    EXPECT_EQ(copy.Section, 2);
    EXPECT_EQ(copy.Offset, zone);
    EXPECT_EQ(copy.Beam, 1);
    EXPECT_FLOAT_EQ(copy.Length, 3.8f) << "between the ends the rigid zone moves";
    EXPECT_EQ(Rows(copy.DistLoads), 0);
    EXPECT_EQ(Rows(e.DistLoads), 1);
    EXPECT_EQ(frame.BeamTable[1].Elements, List({1, 2}));
    EXPECT_EQ(frame.SelElements, List({1})) << "the selection is the command's to clear";
    frame.DeSelectAll();
}

TEST_F(OffsetTest, EachCopyHasTheSectionOfItsOwnElementAndEndsMergeWithJointsThere) {
    frame.AddTsection(0.25f, 0.5f, 0, 0, 0, 0, 0);
    // Elements 1 (0, 0)-(4, 0) of section 1 and 2 (0, 2)-(4, 2) of section
    // 2; the copy of element 1 at y 1 ends on the joint already at (0, 1).
    Build(frame, {{0, 0}, {4, 0}, {0, 2}, {4, 2}, {0, 1}}, {{1, 2}});
    frame.SetElement(0, 3, 4, 3, 1, 2, 0, 0);
    Select("1,2");
    frame.Offset(1, 2, 5, true);
    ASSERT_EQ(frame.ElementCount(), 4);
    EXPECT_EQ(Ends(3), (std::array<float, 4>{0, 1, 4, 1}));
    EXPECT_EQ(Ends(4), (std::array<float, 4>{0, 3, 4, 3}));
    EXPECT_EQ(frame.ElementTable[3].End1, 5);
    EXPECT_EQ(frame.JointCount(), 8);
    const int32_t sections[] = {1, 2, 1, 2};
    for (int32_t i = 1; i <= 4; ++i)
        EXPECT_EQ(frame.ElementTable[i].Section, sections[i - 1]) << "element " << i;
    // A negative distance goes away from the side point.
    Select("1");
    frame.Offset(-0.5f, 2, 5, true);
    EXPECT_EQ(Ends(5), (std::array<float, 4>{0, -0.5f, 4, -0.5f}));
    frame.DeSelectAll();
}

TEST_F(OffsetTest, ASidePointOnAnElementsLineStopsTheOffsetThere) {
    // Element 1 horizontal (0, 0)-(4, 0), element 2 vertical (0, 0)-(0, 4).
    struct Case {
        const char* what;
        float sx, sy;
        std::vector<std::array<float, 4>> copies;
    };
    const Case cases[] = {
        {"on the line of the first", 2, 0, {}},
        {"on the line of the second: only the first", 0, 7, {{0, 1, 4, 1}}},
        {"beside both", 2, 5, {{0, 1, 4, 1}, {1, 0, 1, 4}}},
        {"on the line of the first beyond its end", 9, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frame.SetStructureType(1);
        Build(frame, {{0, 0}, {4, 0}, {0, 4}}, {{1, 2}, {1, 3}});
        Select("1,2");
        frame.Offset(1, c.sx, c.sy, true);
        ASSERT_EQ(frame.ElementCount(), 2 + static_cast<int32_t>(c.copies.size()));
        for (size_t k = 0; k < c.copies.size(); ++k)
            EXPECT_EQ(Ends(3 + static_cast<int32_t>(k)), c.copies[k]);
        frame.DeSelectAll();
        model_test::ExpectInvariants(frame);
    }
}

TEST_F(OffsetTest, TheMoveFormMovesTheElementKeepingUseCountsAndGeometry) {
    // Element 1 (0, 0)-(4, 0); a joint stands at (4.05, 1), within the pick
    // radius 0.1 of the moved end (4, 1): the end goes there, and the element
    // is then sqrt(4.05² + 0²) = 4.05 long.
    Build(frame, {{0, 0}, {4, 0}, {4.05f, 1}, {4, -3}}, {{1, 2}, {2, 4}});
    frame.PickRadius = 0.1f;
    Select("1");
    frame.Offset(1, 2, 5, false);
    ASSERT_EQ(frame.ElementCount(), 2);
    EXPECT_EQ(Ends(1), (std::array<float, 4>{0, 1, 4.05f, 1}));
    EXPECT_EQ(frame.ElementTable[1].End2, 3);
    EXPECT_FLOAT_EQ(frame.ElementTable[1].Length, 4.05f);
    EXPECT_FLOAT_EQ(frame.ElementTable[1].AxisAngle, 0);
    EXPECT_EQ(frame.JointTable[1].Use, 0) << "left free";
    EXPECT_EQ(frame.JointTable[2].Use, 1) << "still the end of element 2";
    // A zero distance does nothing and says so.
    frame.Offset(0, 2, 5, true);
    EXPECT_TRUE(Reported("Нулево отместване."));
    EXPECT_EQ(frame.ElementCount(), 2);
    frame.DeSelectAll();
}

} // namespace
