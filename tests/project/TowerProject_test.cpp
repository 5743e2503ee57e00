// The small building project of tests/data/building/tower.dvk through the
// generators: two storeys of 3 m on plate 1 (tower.ds1, its masses in
// tower.is1), whose construction layer numbers VNK 1 (a wall 0.25 by 3
// from (0, 0) to (3, 0), a beam 0.25 by 0.5 from (3, 0) to (6, 0) and a
// column 0.3 by 0.3 at (6, 0)), VNK 2 (a wall 0.2 by 6 along y at x = 1.5
// from y = -1 to 5, crossing the wall of VNK 1) and VNK 3 (a wall 0.25 by 6
// from (0, 8) to (6, 8)). The answers are worked out by hand below.
#include "GeneratorFakes.h"
#include "files/SafeFile.h"
#include "project/MesherPlateLayers.h"
#include "project/ProjectFile.h"
#include "project/StoreyMassesGenerator.h"
#include "project/VLSModelsGenerator.h"
#include "project/VLSOutlines.h"
#include "support/TestPaths.h"

#include <filesystem>
#include <algorithm>

namespace {

using namespace quarnel;
using namespace quarnel::project;
using namespace quarnel::project::testing;

class TowerProjectTest : public GeneratorTest {
protected:
    TowerProjectTest() {
        for (const char* name : {"tower.dvk", "tower.ds1", "tower.is1"})
            std::filesystem::copy_file(quarnel::testing::TestData() + "/building/" + name,
                                       folder.File(name));
        data.FileName = folder.File("tower.dvk");
        ParseProject(files::ReadWhole(data.FileName), data);
    }
    bool GenerateFrames() {
        MesherPlateLayers plates(prompter);
        return VLSModelsGenerator(data, outlines, plates, pages, prompter).Generate({});
    }
    VLSOutlines outlines;
};

// One bar of a frame by the places of its ends, its section and the rigid
// zone at its first end (the only kind this plan makes).
struct Bar {
    float X1, Y1, X2, Y2, B, H, DX1;
    auto operator<=>(const Bar&) const = default;
};

std::vector<Bar> Bars(clsFrame& frame) {
    std::vector<Bar> bars;
    for (int32_t e = 1; e <= frame.ElementCount(); ++e) {
        const ElementRecord& element = frame.ElementTable[e];
        const JointRecord& a = frame.JointTable[element.End1];
        const JointRecord& b = frame.JointTable[element.End2];
        const RcSectionRecord& section = frame.TSectionTable[element.Section];
        const float dx1 = element.Offset == 0 ? 0 : frame.OffsetTable[element.Offset].DX1;
        bars.push_back({a.X, a.Y, b.X, b.Y, section.B, section.H, dx1});
    }
    std::sort(bars.begin(), bars.end());
    return bars;
}

std::vector<std::pair<float, float>> Supports(clsFrame& frame) {
    std::vector<std::pair<float, float>> joints;
    for (int32_t j = 1; j <= frame.JointCount(); ++j)
        if (frame.JointTable[j].Support == 7) joints.emplace_back(frame.JointTable[j].X, frame.JointTable[j].Y);
    std::sort(joints.begin(), joints.end());
    return joints;
}

// Both storeys stand on plate 1: each takes its weight Q = 490 and mass
// centre (3, 3.5), and IQ = I1 + I2 = 4083.333 + 2000.833.
TEST_F(TowerProjectTest, BothStoreysTakeTheMassesOfTheirPlate) {
    EXPECT_FALSE(StoreyMassesGenerator(data, pages).Generate());
    for (int k = 1; k <= 2; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FLOAT_EQ(data.Storeys[k].Q, 490);
        EXPECT_NEAR(data.Storeys[k].IQ, 6084.166f, 1e-3f);
        EXPECT_FLOAT_EQ(data.Storeys[k].XM, 3);
        EXPECT_FLOAT_EQ(data.Storeys[k].YM, 3.5f);
    }
}

// The VNK table: each VNK's place is its wall's midpoint, its angle the
// wall's direction, its width and length the wall's; all reach storey 2.
// The walls of VNK 1 and 2 cross at (1.5, 0) on the plate of storeys 1 and
// 2: one group, its link without spring over both storeys.
TEST_F(TowerProjectTest, TheVNKTableAndTheGroupComeFromThePlate) {
    ASSERT_FALSE(GenerateFrames());
    ASSERT_EQ(data.NVLS, 3);
    const VlsRecord rows[] = {{}, {2, 1.5f, 0, 0, 0.25f, 3}, {2, 1.5f, 2, 90, 0.2f, 6}, {2, 3, 8, 0, 0.25f, 6}};
    for (int h = 1; h <= 3; ++h) {
        SCOPED_TRACE(h);
        EXPECT_EQ(data.VLS[h].LastStorey, rows[h].LastStorey);
        EXPECT_FLOAT_EQ(data.VLS[h].X, rows[h].X);
        EXPECT_FLOAT_EQ(data.VLS[h].Y, rows[h].Y);
        EXPECT_FLOAT_EQ(data.VLS[h].Angle, rows[h].Angle);
        EXPECT_FLOAT_EQ(data.VLS[h].B, rows[h].B);
        EXPECT_FLOAT_EQ(data.VLS[h].L, rows[h].L);
    }
    ASSERT_EQ(data.NGroups, 1);
    const GroupRecord& group = data.Groups[1];
    EXPECT_EQ(group.VLSCount, 2);
    ASSERT_EQ(group.LinkCount, 1);
    EXPECT_EQ(group.Links[1].VLS1, 1);
    EXPECT_EQ(group.Links[1].VLS2, 2);
    EXPECT_FLOAT_EQ(group.Links[1].C, -1);
    EXPECT_EQ(group.Links[1].NX, 2);
}

// The frames in each VNK's plane, storeys at levels 0, 3 and 6. VNK 1: the
// wall at 0 (its midpoint), the column at 6 - 1.5 = 4.5, both fixed at the
// base; the beam's first end at 3 - 1.5 = 1.5 lies within half the wall's
// length of the wall's top, so it starts at the wall's top joint with a
// rigid zone of 1.5, and its four parts share the clear span 1.5 to 4.5.
// VNK 2 and 3: one wall bar per storey.
TEST_F(TowerProjectTest, TheFramesStandAtTheStoreyLevels) {
    ASSERT_FALSE(GenerateFrames());
    const float wall = 3, beam = 0.5f;
    std::vector<Bar> one = {
        {0, 0, 0, 3, 0.25f, wall, 0}, {0, 3, 0, 6, 0.25f, wall, 0},
        {4.5f, 0, 4.5f, 3, 0.3f, 0.3f, 0}, {4.5f, 3, 4.5f, 6, 0.3f, 0.3f, 0}};
    for (float level : {3.f, 6.f}) {
        one.push_back({0, level, 2.25f, level, 0.25f, beam, 1.5f});
        one.push_back({2.25f, level, 3, level, 0.25f, beam, 0});
        one.push_back({3, level, 3.75f, level, 0.25f, beam, 0});
        one.push_back({3.75f, level, 4.5f, level, 0.25f, beam, 0});
    }
    std::sort(one.begin(), one.end());
    const std::vector<std::vector<Bar>> frames = {
        one,
        {{0, 0, 0, 3, 0.2f, 6, 0}, {0, 3, 0, 6, 0.2f, 6, 0}},
        {{0, 0, 0, 3, 0.25f, 6, 0}, {0, 3, 0, 6, 0.25f, 6, 0}}};
    const std::vector<std::vector<std::pair<float, float>>> supports = {{{0, 0}, {4.5f, 0}}, {{0, 0}}, {{0, 0}}};
    for (int h = 1; h <= 3; ++h) {
        SCOPED_TRACE(h);
        Reopened frame(VLS(h));
        ASSERT_TRUE(frame.opened);
        EXPECT_EQ(Bars(frame.Frame()), frames[h - 1]);
        EXPECT_EQ(Supports(frame.Frame()), supports[h - 1]);
        EXPECT_EQ(frame.Frame().JointCount(), h == 1 ? 12 : 3);
    }
}

} // namespace
