// The lines of the layer "STRUCTURE" against the model's own joint search
// (clsFrame::AddJoint with a thousandth of a millimetre, a pass over the
// table per line end): the same joints merged, made and joined in the same
// order, over a model that has joints already.
#include "drawing/DxfStructure.h"

#include "model/clsFrame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

using quarnel::drawing::DxfEntity;
using quarnel::drawing::StructureLines;

namespace {

constexpr float kReach = 1e-6f;

DxfEntity Line(double x1, double y1, double x2, double y2) {
    DxfEntity line;
    line.layer = "STRUCTURE";
    line.x = {x1, x2};
    line.y = {y1, y2};
    return line;
}

// A model with joints at whole metres, one a little off, and the snapped
// joint on a point that an earlier joint lies near.
void Existing(clsFrame& frame) {
    frame.SetJoint(0, 0, 0);
    frame.SetJoint(0, 1, 0);
    frame.SetJoint(0, 1.0000005f, 0); // within the reach of joint 2: never taken
    frame.SetJoint(0, 2.9999995f, 1);
    frame.SetJoint(0, 3, 1); // taken first where a line ends exactly on it
    frame.SnapJoint = 5;
}

// The lines as the model's own search joins them.
void ByTheModelsSearch(clsFrame& frame, const std::vector<DxfEntity>& lines, float scale) {
    for (const DxfEntity& line : lines) {
        const float x1 = static_cast<float>(line.x[0]) * scale, y1 = static_cast<float>(line.y[0]) * scale;
        const float x2 = static_cast<float>(line.x[1]) * scale, y2 = static_cast<float>(line.y[1]) * scale;
        const std::int32_t start = frame.AddJoint(0, x1, y1, kReach);
        const std::int32_t end = frame.AddJoint(0, x2, y2, kReach);
        std::int32_t element = 0;
        frame.AddElement(element, start, end, x1, y1, x2, y2, false);
    }
}

void ExpectSameModel(const clsFrame& expected, const clsFrame& actual) {
    ASSERT_EQ(actual.JointCount(), expected.JointCount());
    ASSERT_EQ(actual.ElementCount(), expected.ElementCount());
    for (std::int32_t j = 1; j <= expected.JointCount(); ++j) {
        EXPECT_EQ(actual.JointTable[j].X, expected.JointTable[j].X) << "joint " << j;
        EXPECT_EQ(actual.JointTable[j].Y, expected.JointTable[j].Y) << "joint " << j;
    }
    for (std::int32_t i = 1; i <= expected.ElementCount(); ++i) {
        EXPECT_EQ(actual.ElementTable[i].End1, expected.ElementTable[i].End1) << "element " << i;
        EXPECT_EQ(actual.ElementTable[i].End2, expected.ElementTable[i].End2) << "element " << i;
    }
}

TEST(StructureLines, JoinTheJointsTheModelsOwnSearchJoins) {
    // In metres, scale 1: ends on the model's joints, just within and just
    // beyond the reach, exactly on the snapped joint, a line of no length,
    // and ends that meet only each other.
    const std::vector<DxfEntity> lines = {
        Line(0, 0, 1, 0),         Line(1.0000004, 0, 3, 1),   Line(2.9999996, 1, 3, 3),
        Line(1.000002, 0, 1.000002, 0.5), Line(0, 0, 0, 0),   Line(5, 5, 6, 5),
        Line(6, 5, 6.0000009, 5.0000009), Line(-3, -2, 5, 5),
    };
    clsFrame expected, actual;
    Existing(expected);
    Existing(actual);
    ByTheModelsSearch(expected, lines, 1);
    StructureLines structure(actual, 1);
    for (const DxfEntity& line : lines)
        structure.Add(line);
    ExpectSameModel(expected, actual);
    EXPECT_EQ(actual.ElementTable[2].End2, 5) << "the snapped joint first";
}

TEST(StructureLines, AGridOfLinesSharesItsCrossingsAsTheModelsSearchDoes) {
    // A grid drawn line by line, some ends moved by less than the reach,
    // over the joints of the model; then a second drawing onto it.
    std::mt19937 engine(20261218);
    std::uniform_real_distribution<double> jitter(-0.0008, 0.0008);
    std::vector<DxfEntity> lines;
    for (int r = 0; r <= 12; ++r)
        for (int c = 0; c < 12; ++c) {
            lines.push_back(Line(c * 500.0 + jitter(engine), r * 500.0, (c + 1) * 500.0, r * 500.0));
            lines.push_back(Line(r * 500.0, c * 500.0, r * 500.0 + jitter(engine), (c + 1) * 500.0));
        }
    clsFrame expected, actual;
    Existing(expected);
    Existing(actual);
    for (int drawing = 0; drawing < 2; ++drawing) {
        ByTheModelsSearch(expected, lines, 0.001f);
        StructureLines structure(actual, 0.001f);
        for (const DxfEntity& line : lines)
            structure.Add(line);
    }
    ExpectSameModel(expected, actual);
}

} // namespace
