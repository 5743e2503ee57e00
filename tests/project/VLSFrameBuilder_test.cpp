// The plane frame of one VNK from its members on the storeys' plates,
// turned into its plane already: joints, elements, sections, rigid end
// zones and supports, each worked out by hand from the drawing in the test.
#include "GeneratorFakes.h"
#include "project/VLSFrameBuilder.h"

#include <numbers>

namespace {

using namespace quarnel::project;
using namespace quarnel::project::testing;

constexpr float kTolerance = 0.1f;
constexpr float kQuarter = std::numbers::pi_v<float> / 2;

VLSFrame Build(const std::vector<VLSFrameBuilder::Storey>& storeys, float level = 0) {
    return VLSFrameBuilder(kTolerance, 1, 0).Build(level, storeys);
}

void ExpectJoints(const VLSFrame& frame, const std::vector<VLSFrame::Joint>& joints) {
    ASSERT_EQ(frame.Joints.size(), joints.size());
    for (std::size_t k = 0; k < joints.size(); ++k) {
        SCOPED_TRACE("joint " + std::to_string(k + 1));
        EXPECT_NEAR(frame.Joints[k].X, joints[k].X, 1e-4);
        EXPECT_NEAR(frame.Joints[k].Y, joints[k].Y, 1e-4);
    }
}

void ExpectElements(const VLSFrame& frame, const std::vector<VLSFrame::Element>& elements) {
    ASSERT_EQ(frame.Elements.size(), elements.size());
    for (std::size_t k = 0; k < elements.size(); ++k) {
        SCOPED_TRACE("element " + std::to_string(k + 1));
        EXPECT_EQ(frame.Elements[k].First, elements[k].First);
        EXPECT_EQ(frame.Elements[k].Second, elements[k].Second);
        EXPECT_EQ(frame.Elements[k].Section, elements[k].Section);
        EXPECT_EQ(frame.Elements[k].Zone, elements[k].Zone);
    }
}

void ExpectZone(const VLSFrame::Zone& z, float dx1, float dx2, float a1, float a2) {
    EXPECT_NEAR(z.Dx1, dx1, 1e-4);
    EXPECT_EQ(z.Dy1, 0);
    EXPECT_NEAR(z.Dx2, dx2, 1e-4);
    EXPECT_EQ(z.Dy2, 0);
    EXPECT_NEAR(z.A1, a1, 1e-6);
    EXPECT_NEAR(z.A2, a2, 1e-6);
}

// Two storeys of 3 m, the same plan on both: a wall 0.2 by 4 with its axis
// at 0, a beam 0.25 by 0.5 from 2.05 to 8 (within 2 + 0.1 of the wall's
// axis) and a column 0.3 by 0.4 at 8 turned by 90 degrees to the plane.
TEST(VLSFrameBuilderTest, WallBeamAndTurnedColumnOverTwoStoreys) {
    const std::vector<VLSMember> plan = {Wall(0, 0, 0, 0.2f, 4), Beam(5.025f, 0, 0, 0.25f, 0.5f, 5.95f),
                                         Column(8, 0, kQuarter, 0.3f, 0.4f)};
    const VLSFrame frame = Build({{3, plan}, {3, plan}});
    // Storey 1: wall 1-2, column 3-4, beam 5-4; storey 2: wall 2-6,
    // column 4-7, beam 8-7. The beams' first ends move to the wall's top
    // joints, 2.05 away, which leaves joints 5 and 8 to no element.
    ExpectJoints(frame, {{0, 0}, {0, 3}, {8, 0}, {8, 3}, {2.05f, 3}, {0, 6}, {8, 6}, {2.05f, 6}});
    ExpectElements(frame, {{1, 2, 1, 0}, {3, 4, 2, 0}, {2, 4, 3, 1}, {2, 6, 1, 0}, {4, 7, 2, 0},
                           {6, 7, 3, 1}});
    ASSERT_EQ(frame.Sections.size(), 3u);
    EXPECT_FLOAT_EQ(frame.Sections[0].B, 0.2f);
    EXPECT_FLOAT_EQ(frame.Sections[0].H, 4);
    // The turned column: (h, b).
    EXPECT_FLOAT_EQ(frame.Sections[1].B, 0.4f);
    EXPECT_FLOAT_EQ(frame.Sections[1].H, 0.3f);
    EXPECT_FLOAT_EQ(frame.Sections[2].B, 0.25f);
    EXPECT_FLOAT_EQ(frame.Sections[2].H, 0.5f);
    // One zone serves both beams: 2.05 at the first end, rigid length h / 4.
    ASSERT_EQ(frame.Zones.size(), 1u);
    ExpectZone(frame.Zones[0], 2.05f, 0, 0.125f, 0);
    EXPECT_EQ(frame.Supports, (std::vector<int>{1, 3}));
    EXPECT_EQ(frame.LastStorey, 2);
}

// A beam whose end meets a wall of 4 m from the other side joins it at its
// second end; one just beyond the half length plus the tolerance does not.
TEST(VLSFrameBuilderTest, ABeamJoinsAWallOnlyWithinHalfItsLengthPlusTheTolerance) {
    struct Case {
        float beamFrom, beamTo;
        bool joined;
    };
    for (const Case c : {Case{-6, -2.05f, true}, Case{-6, -2.2f, false}, Case{2.2f, 6, false}}) {
        SCOPED_TRACE(std::to_string(c.beamFrom) + " to " + std::to_string(c.beamTo));
        const float middle = (c.beamFrom + c.beamTo) / 2, length = c.beamTo - c.beamFrom;
        const VLSFrame frame =
            Build({{3, {Wall(0, 0, 0, 0.2f, 4), Beam(middle, 0, 0, 0.25f, 0.5f, length)}}});
        ASSERT_EQ(frame.Elements.size(), 2u);
        const VLSFrame::Element& beam = frame.Elements[1];
        if (!c.joined) {
            EXPECT_EQ(beam.Zone, 0);
            EXPECT_TRUE(frame.Zones.empty());
            continue;
        }
        EXPECT_EQ(beam.Second, 2);
        ASSERT_EQ(beam.Zone, 1);
        ExpectZone(frame.Zones[0], 0, -2.05f, 0, 0.125f);
    }
}

// Columns of two storeys 0.03 apart share their joint (closer than half the
// tolerance); 0.06 apart they do not.
TEST(VLSFrameBuilderTest, ColumnsCloserThanHalfTheToleranceShareJoints) {
    const VLSFrame close =
        Build({{3, {Column(0, 0, 0, 0.3f, 0.3f)}}, {3, {Column(0.03f, 0, 0, 0.3f, 0.3f)}}});
    ExpectJoints(close, {{0, 0}, {0, 3}, {0.03f, 6}});
    ExpectElements(close, {{1, 2, 1, 0}, {2, 3, 1, 0}});
    const VLSFrame apart =
        Build({{3, {Column(0, 0, 0, 0.3f, 0.3f)}}, {3, {Column(0.06f, 0, 0, 0.3f, 0.3f)}}});
    ExpectJoints(apart, {{0, 0}, {0, 3}, {0.06f, 3}, {0.06f, 6}});
}

// Storey 2 without members: the member of storey 3 runs from the top of
// storey 1 (3 m above the level of -1) to the top of storey 3.
TEST(VLSFrameBuilderTest, AVNKThatSkipsAStoreyRunsFromItsLastLevel) {
    const VLSFrame frame = Build(
        {{3, {Wall(0, 0, 0, 0.25f, 2)}}, {3, {}}, {2.5f, {Wall(0, 0, 0, 0.25f, 2)}}}, -1);
    ExpectJoints(frame, {{0, -1}, {0, 2}, {0, 7.5f}});
    ExpectElements(frame, {{1, 2, 1, 0}, {2, 3, 1, 0}});
    EXPECT_EQ(frame.Supports, (std::vector<int>{1}));
    EXPECT_EQ(frame.LastStorey, 3);
}

// Its first member starts from the last level it reached, the foundation.
TEST(VLSFrameBuilderTest, AVNKAbsentFromStoreyOneHasNoSupports) {
    const VLSFrame frame = Build({{3, {}}, {3, {Column(0, 0, 0, 0.4f, 0.4f)}}});
    ExpectJoints(frame, {{0, 0}, {0, 6}});
    EXPECT_TRUE(frame.Supports.empty());
    EXPECT_EQ(frame.LastStorey, 2);
}

} // namespace
