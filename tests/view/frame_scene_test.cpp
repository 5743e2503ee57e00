// The model's 3-D scene: which parts are drawn, where, with which outline,
// and the names of the groups.

#include "RecordingScene.h"

#include "files/SteelSectionValues.h"
#include "model/clsFrame.h"
#include "view/FrameScene.h"

#include <gtest/gtest.h>

using namespace quarnel::view;
using quarnel::view::test::RecordingScene;
using quarnel::view::test::SceneCall;

namespace {

constexpr float Tol = 1e-5f;

int32_t Joint(clsFrame& f, float x, float y) {
    f.SetJoint(0, x, y);
    return f.JointCount();
}

int32_t Element(clsFrame& f, int32_t j1, int32_t j2, uint8_t secType = 0, int32_t section = 1) {
    ElementRecord e;
    e.Id = f.ElementCount() + 1;
    e.End1 = j1;
    e.End2 = j2;
    e.SecType = secType;
    e.Section = section;
    f.ElementTable.push_back(e);
    f.CalcElementGeometry(e.Id);
    return e.Id;
}

void Area(clsFrame& f, LongList corners, int32_t thicknessRow) {
    PlateAreaRecord a;
    a.Joints = std::move(corners);
    a.Section = thicknessRow;
    f.AreaTable.push_back(a);
}

void Rc(clsFrame& f, float b, float h, float bf2 = 0, float hf2 = 0, float bf1 = 0, float hf1 = 0) {
    f.TSectionTable[1] = RcSectionRecord{b, bf1, bf2, h, hf1, hf2, 0};
}

using Points = std::vector<std::array<double, 2>>;

void ExpectPoints(const Points& actual, const Points& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_NEAR(actual[k][0], expected[k][0], 1e-6) << "point " << k << " u";
        EXPECT_NEAR(actual[k][1], expected[k][1], 1e-6) << "point " << k << " v";
    }
}

} // namespace

TEST(FrameScene, NoElementsAddsNothing) {
    clsFrame f;
    f.SetStructureType(2);
    const int32_t a = Joint(f, 0, 0), b = Joint(f, 1, 0), c = Joint(f, 1, 1);
    Area(f, {a, b, c}, 0);
    RecordingScene scene;
    const auto names = Get3D(f, scene, {});
    EXPECT_TRUE(scene.calls.empty());
    EXPECT_EQ(names, std::vector<std::string>{""});
}

// Two plate areas side by side, 2 x 2 each: the element on their common edge
// and the one on an outer edge are left to the plates; the outer-edge element
// with a beam row and an element off the plates are drawn.
TEST(FrameScene, ElementsOnPlateEdgesDrawnOnlyWithBeamRow) {
    clsFrame f;
    f.SetStructureType(2);
    const int32_t j1 = Joint(f, 0, 0), j2 = Joint(f, 2, 0), j3 = Joint(f, 4, 0);
    const int32_t j4 = Joint(f, 0, 2), j5 = Joint(f, 2, 2), j6 = Joint(f, 4, 2);
    const int32_t j7 = Joint(f, 0, -1), j8 = Joint(f, 4, -1);
    Area(f, {j1, j2, j5, j4}, 0);
    Area(f, {j2, j3, j6, j5}, 0);
    Element(f, j2, j5);                      // common edge
    Element(f, j1, j2);                      // outer edge
    const int32_t beam = Element(f, j2, j3); // outer edge, beam row
    Element(f, j7, j8);                      // off the plates
    f.BeamTable.push_back(PlateBeamRecord{0.6f, 0.3f});
    f.ElementTable[beam].Beam = Rows(f.BeamTable);
    Rc(f, 0.3f, 0.5f);

    RecordingScene scene;
    Scene3DOptions o;
    o.Alone = false;
    o.Areas = o.Columns = false;
    Get3D(f, scene, o);
    const auto solids = scene.Of(SceneCall::Solid);
    ASSERT_EQ(solids.size(), 2u);
    // Extruded along the element: (2, 0) for 2-3, (4, 0) for 7-8.
    EXPECT_NEAR(solids[0].dx, 2, Tol);
    EXPECT_NEAR(solids[1].dx, 4, Tol);
    EXPECT_NEAR(solids[1].y[0], -1 - 0.15, Tol); // u = -0.15 across, at y = -1
}

// A horizontal frame element 10 long with Offset 0.1: each end moves in by
// 0.1 x 10 = 1, so it is drawn from x = 1 to 9 (extrusion 8). The RC section
// 0.3 x 0.5 is drawn with its thicknesses single-sided, thin double-sided.
TEST(FrameScene, OffsetShortensAndThinSectionsAreDoubleSided) {
    for (bool thick : {true, false}) {
        clsFrame f;
        f.SetStructureType(1);
        const int32_t a = Joint(f, 0, 0), b = Joint(f, 10, 0);
        Element(f, a, b);
        Rc(f, 0.3f, 0.5f);
        RecordingScene scene;
        Scene3DOptions o;
        o.Offset = 0.1f;
        o.Thick = thick;
        Get3D(f, scene, o);
        const auto solids = scene.Of(SceneCall::Solid);
        ASSERT_EQ(solids.size(), 1u);
        EXPECT_EQ(solids[0].text, "R");
        // Frame at A = 0: plan x = x1 - v sin 0 = 1 for every outline point.
        for (float x : solids[0].x)
            EXPECT_NEAR(x, 1, Tol);
        EXPECT_NEAR(solids[0].dx, 8, Tol);
        EXPECT_NEAR(solids[0].dz, 0, Tol);
        EXPECT_EQ(solids[0].doubleSided, !thick);
        // Across the frame's plane (plan y) the outline is +-0.15 or the line 0.
        EXPECT_NEAR(solids[0].y[1], thick ? 0.15 : 0, Tol);
        EXPECT_NEAR(solids[0].z[2], 0.25, Tol);
    }
}

// A rectangle 0.3 x 0.5: half width 0.15, half height 0.25 about the axis;
// without thicknesses the web line u = 0 from v = -0.25 to 0.25.
TEST(FrameScene, RectangularRcOutline) {
    clsFrame f;
    f.SetStructureType(1);
    Rc(f, 0.3f, 0.5f);
    const SectionProfile thick = SectionOutline(f, 0, 1, 0, 0, true);
    EXPECT_EQ(thick.Shape, "R");
    ExpectPoints(thick.Points, {{-0.15, -0.25}, {0.15, -0.25}, {0.15, 0.25}, {-0.15, 0.25}});
    const SectionProfile thin = SectionOutline(f, 0, 1, 0, 0, false);
    ExpectPoints(thin.Points, {{0, -0.25}, {0, -0.25}, {0, 0.25}, {0, 0.25}});
}

// Flanged RC section, web 0.3 x 0.6 with a top flange 1.0 x 0.1:
//   A = 0.1*1.0 + 0.5*0.3 = 0.25
//   S = 0.5*0.3*(0 + 0.25) + 0.1*1.0*(0.6 - 0.05) = 0.0375 + 0.055 = 0.0925
//   cz = 0.0925 / 0.25 = 0.37 from the bottom face.
// Shape "T", halved widths 0.15 and 0.5, every v lowered by 0.37.
TEST(FrameScene, FlangedRcOutlineAboutItsCentroid) {
    clsFrame f;
    f.SetStructureType(1);
    Rc(f, 0.3f, 0.6f, 1.0f, 0.1f);
    const SectionProfile p = SectionOutline(f, 0, 1, 0, 0, true);
    EXPECT_EQ(p.Shape, "T");
    ExpectPoints(p.Points, {{-0.15, -0.37},
                            {0.15, -0.37},
                            {0.15, 0.13},
                            {0.5, 0.13},
                            {0.5, 0.23},
                            {-0.5, 0.23},
                            {-0.5, 0.13},
                            {-0.15, 0.13}});
}

// A beam 0.3 x 0.6 under a plate: lowered by half its height below the axis
// at the plate's mid-plane, v from -0.6 to 0; a plate 0.2 thick (below the
// half height 0.3) moves its top to -0.2; 0.35 is not below 0.3 and the top
// stays at 0.
TEST(FrameScene, BeamUnderPlate) {
    clsFrame f;
    f.SetStructureType(2);
    f.BeamTable.push_back(PlateBeamRecord{0.6f, 0.3f});
    const int32_t beam = Rows(f.BeamTable);
    ExpectPoints(SectionOutline(f, beam, 1, 0, 0.2, true).Points,
                 {{-0.15, -0.6}, {0.15, -0.6}, {0.15, -0.2}, {-0.15, -0.2}});
    ExpectPoints(SectionOutline(f, beam, 1, 0, 0.35, true).Points,
                 {{-0.15, -0.6}, {0.15, -0.6}, {0.15, 0}, {-0.15, 0}});

    // The same through the scene: a square plate 0.2 thick at level 3 with the
    // beam on its edge (0, 0)-(4, 0); z = 3 + v.
    const int32_t a = Joint(f, 0, 0), b = Joint(f, 4, 0), c = Joint(f, 4, 4), d = Joint(f, 0, 4);
    f.AreaSectionTable.push_back(PlateThicknessRecord{0.2f});
    Area(f, {a, b, c, d}, Rows(f.AreaSectionTable));
    Element(f, a, b);
    f.ElementTable[1].Beam = beam;
    RecordingScene scene;
    Scene3DOptions o;
    o.Z = 3;
    o.Columns = false;
    Get3D(f, scene, o);
    const auto solids = scene.Of(SceneCall::Solid);
    ASSERT_FALSE(solids.empty());
    const SceneCall& member = solids.back();
    EXPECT_EQ(member.text, "R");
    EXPECT_NEAR(member.z[0], 2.4, Tol);
    EXPECT_NEAR(member.z[2], 2.8, Tol);
}

// A frame turned by 90 degrees and placed at (5, 7): its x runs along plan y,
// so joint (2, 3) is at (5, 7 + 2, 3).
TEST(FrameScene, TurnedFramePlacesItsJoints) {
    clsFrame f;
    f.SetStructureType(1);
    const int32_t a = Joint(f, 0, 0), b = Joint(f, 2, 3);
    Element(f, a, b);
    RecordingScene scene;
    Scene3DOptions o;
    o.X = 5;
    o.Y = 7;
    o.A = 90;
    const auto names = Get3D(f, scene, o);
    const auto points = scene.Of(SceneCall::Point);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points[1].x[0], 5, Tol);
    EXPECT_NEAR(points[1].y[0], 9, Tol);
    EXPECT_NEAR(points[1].z[0], 3, Tol);
    EXPECT_EQ(scene.Of(SceneCall::Label)[1].text, "2");
    EXPECT_EQ(names, (std::vector<std::string>{
                         "", "E\xd0\xbb\xd0\xb5\xd0\xbc\xd0\xb5\xd0\xbd\xd1\x82 1"}));
}

// A floor plate of a building at level 3: each group name carries the level
// with a sign and two decimals. The area given clockwise is turned round.
TEST(FrameScene, FloorPlateGroupNamesAndCounterClockwiseCorners) {
    clsFrame f;
    f.SetStructureType(2);
    const int32_t a = Joint(f, 0, 0), b = Joint(f, 0, 4), c = Joint(f, 4, 4), d = Joint(f, 4, 0);
    Area(f, {a, b, c, d}, 0);
    Element(f, a, b);
    RecordingScene scene;
    Scene3DOptions o;
    o.Alone = false;
    o.Z = 3;
    const auto names = Get3D(f, scene, o);
    EXPECT_EQ(names, (std::vector<std::string>{"", "Плоча +3.00", "Греди +3.00", "Колони +3.00"}));
    EXPECT_EQ(f.AreaTable[1].Joints, (LongList{d, c, b, a}));
}

namespace {

// An unequal I: height 300, web 10, first flange 200 x 20, second 100 x 10 (mm).
// Centroid from the outer face of the first flange, by hand:
//   flange 1: 200*20 = 4000 at 10      -> 40000
//   web:      270*10 = 2700 at 20+135  -> 418500
//   flange 2: 100*10 = 1000 at 295     -> 295000
//   Cz = 753500 / 7700 = 97.857142857 mm
constexpr double IShapeCz = 753500.0 / 7700.0;

struct SteelFixture : ::testing::Test {
    void SetUp() override {
        saved = quarnel::files::SteelSectionValues::Engine;
        quarnel::files::SteelSectionValues::Engine = [](SectionRecord& r) { r.Cz = IShapeCz; };
        f.SetStructureType(1);
        f.SSections().Add();
        SectionRecord& s = f.SSections().Row();
        s.Shape = 'I';
        s.H = 300, s.S = 10, s.B1 = 200, s.T1 = 20, s.b2 = 100, s.T2 = 10;
    }
    void TearDown() override { quarnel::files::SteelSectionValues::Engine = saved; }
    quarnel::files::SteelSectionValues::EngineFunction saved;
    clsFrame f;
};

// In metres with the widths halved: b1 0.1, w 0.005, b2 0.05, t1 0.02,
// t2 0.01, h 0.3; v lowered by cz = 0.097857142857.
const double cz = IShapeCz / 1000;
const Points IShape = {{-0.1, -cz},         {0.1, -cz},          {0.1, 0.02 - cz},
                       {0.005, 0.02 - cz},  {0.005, 0.29 - cz},  {0.05, 0.29 - cz},
                       {0.05, 0.3 - cz},    {-0.05, 0.3 - cz},   {-0.05, 0.29 - cz},
                       {-0.005, 0.29 - cz}, {-0.005, 0.02 - cz}, {-0.1, 0.02 - cz}};

} // namespace

TEST_F(SteelFixture, IShapeOutlineShiftedByItsCentroid) {
    const SectionProfile p = SectionOutline(f, 0, 1, 1, 0, true);
    EXPECT_EQ(p.Shape, "I");
    ExpectPoints(p.Points, IShape);
}

TEST_F(SteelFixture, TurnedSteelSectionMapsUvToVMinusU) {
    f.SSections().Row().Rotate = true;
    Points turned;
    for (const auto& [u, v] : IShape)
        turned.push_back({v, -u});
    ExpectPoints(SectionOutline(f, 0, 1, 1, 0, true).Points, turned);
}

TEST_F(SteelFixture, SteelMembersAreCyan) {
    const int32_t a = Joint(f, 0, 0), b = Joint(f, 0, 3);
    Element(f, a, b, 1, 1);
    RecordingScene scene;
    Get3D(f, scene, {});
    ASSERT_EQ(scene.Of(SceneCall::Solid).size(), 1u);
    EXPECT_EQ(scene.Of(SceneCall::Solid)[0].color, 0xFFFF00);
}

// A named supported joint of a floor plate at (2, 3), level 3 with columns 3
// high: a post 0.25 square, corners 2 -+ 0.125 and 3 -+ 0.125, from z = 0 up
// by 3. An unnamed joint with a support restraining the deflection (third
// constant) gets a vertical line 0.4 long through it.
TEST(FrameScene, ColumnsAndSupportLines) {
    clsFrame f;
    f.SetStructureType(2);
    const int32_t a = Joint(f, 2, 3), b = Joint(f, 6, 3);
    Element(f, a, b);
    f.JointTable[a].Name = "C1";
    f.JointTable[a].Support = 1;
    f.SpringTable.push_back(SpringRecord{0, 0, -1});
    f.JointTable[b].Support = Rows(f.SpringTable);
    RecordingScene scene;
    Scene3DOptions o;
    o.Z = 3;
    o.A = 3;
    Get3D(f, scene, o);
    const SceneCall post = scene.Of(SceneCall::Solid).back();
    EXPECT_EQ(post.text, "R");
    EXPECT_EQ(post.color, 0xFF00FF);
    EXPECT_EQ(post.x, (std::vector<float>{1.875f, 2.125f, 2.125f, 1.875f}));
    EXPECT_EQ(post.y, (std::vector<float>{2.875f, 2.875f, 3.125f, 3.125f}));
    EXPECT_EQ(post.z, (std::vector<float>{0, 0, 0, 0}));
    EXPECT_NEAR(post.dz, 3, Tol);
    const auto lines = scene.Of(SceneCall::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].x, (std::vector<float>{6, 6}));
    EXPECT_NEAR(lines[0].z[0], 2.8, Tol);
    EXPECT_NEAR(lines[0].z[1], 3.2, Tol);
}

// A building frame in its plane (A = 0): a group link at x = 4 through the
// joint at height 3 is a vertical line 3 -+ 0.25 with the label "   L1"; a
// storey link through the joint (1, 3) a line from x = 1.25 to 0.75.
TEST(FrameScene, LinksOfABuildingFrame) {
    clsFrame f;
    f.SetStructureType(3);
    const int32_t a = Joint(f, 4, 3), b = Joint(f, 1, 3);
    Element(f, a, b);
    f.GroupTable.push_back(GroupLinkRecord{2, 4, {0, a}});
    f.FloorTable.push_back(FloorLinkRecord{0, 0, {0, b}});
    RecordingScene scene;
    Get3D(f, scene, {});
    const auto lines = scene.Of(SceneCall::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].x, (std::vector<float>{4, 4}));
    EXPECT_EQ(lines[0].z, (std::vector<float>{2.75f, 3.25f}));
    EXPECT_EQ(lines[1].x, (std::vector<float>{1.25f, 0.75f}));
    EXPECT_EQ(lines[1].z, (std::vector<float>{3, 3}));
    EXPECT_EQ(scene.Of(SceneCall::Label).back().text, "   L1");
}
