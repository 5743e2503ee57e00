// The model built from hand-made generator arrays: two plates of different
// thickness sharing an edge with a beam along it and three columns, counted
// by hand; the bar directions; a mesh joined to a model that has joints.

#include "PlanFixture.h"

#include "../model/ModelInvariants.h"
#include "mesher/MeshTransfer.h"
#include "model/clsFrame.h"

#include <set>

using quarnel::mesher::MeshArrays;
using quarnel::mesher::MeshTransfer;
using quarnel::mesher::MeshTransferOptions;
using quarnel::testing::PlanTest;

namespace {

TEST(MeshTransferDirections, BarsPointIntoTheWindowFromMinus45To135Degrees) {
    const struct {
        double degrees;
        bool reversed;
    } cases[] = {{0, false},   {90, false},  {135, false}, {-45, false}, {134.9, false},
                 {135.1, true}, {180, true},  {-90, true},  {270, true},  {314.9, true},
                 {315, false},  {-44.9, false}, {-45.1, true}, {-135, false}};
    for (const auto& test : cases)
        EXPECT_EQ(MeshTransfer::Reversed(test.degrees), test.reversed) << test.degrees << "°";
}

class MeshTransferTest : public PlanTest {
protected:
    MeshTransferTest() {
        frame.SetStructureType(2);
        layer.SetCases({"", "g\t1.1", "p"});
        layer.SetCombos({{0, 0}, {0, 1}, {0, 1}});
    }
    ~MeshTransferTest() override { model_test::ExpectInvariants(frame); }

    // Every random number 0.5: every colour the middle of its range.
    void Build(MeshArrays& mesh, MeshTransferOptions options) {
        MeshTransfer(frame, layer, [] { return 0.5; }).BuildModel(mesh, options);
    }
    // The joint at (x, y), 0 none.
    std::int32_t JointAt(float x, float y) const {
        for (std::int32_t j = 1; j <= frame.JointCount(); ++j)
            if (std::fabs(frame.JointTable[j].X - x) < 1e-4 &&
                std::fabs(frame.JointTable[j].Y - y) < 1e-4)
                return j;
        return 0;
    }
    // The element between the joints at two points, 0 none.
    std::int32_t ElementAt(float x1, float y1, float x2, float y2) const {
        const std::int32_t a = JointAt(x1, y1), b = JointAt(x2, y2);
        for (std::int32_t e = 1; e <= frame.ElementCount(); ++e) {
            const ElementRecord& row = frame.ElementTable[e];
            if ((row.End1 == a && row.End2 == b) || (row.End1 == b && row.End2 == a)) return e;
        }
        return 0;
    }

    clsFrame frame;
};

// Nodes 1..10 at x 0..4, y 0..1 (node r·5 + c + 1), node 11 a ring node
// nothing uses; cells 1, 2 of plate 1 (0.2 m), cells 3, 4 of plate 2
// (0.25 m); one beam segment from node 8 (2, 1) down to node 3 (2, 0);
// columns labelled 7 at node 1 and 12 at node 5, one with a structure
// number (code −1) at node 6.
MeshArrays TwoPlatesWithABeam(std::int32_t beam) {
    MeshArrays mesh;
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 5; ++c) {
            mesh.NodeX.push_back(float(c));
            mesh.NodeY.push_back(float(r));
        }
    mesh.NodeX.push_back(-0.35f);
    mesh.NodeY.push_back(-0.35f);
    mesh.NodeSupport.assign(12, 0);
    mesh.NodeSupport[1] = 7;
    mesh.NodeSupport[5] = 12;
    mesh.NodeSupport[6] = -1;
    mesh.J1 = {0, 1, 2, 3, 4, 8};
    mesh.J2 = {0, 2, 3, 4, 5, 3};
    mesh.J3 = {0, 7, 8, 9, 10};
    mesh.J4 = {0, 6, 7, 8, 9};
    mesh.Source = {0, 1, 1, 2, 2, beam};
    return mesh;
}

TEST_F(MeshTransferTest, TwoPlatesABeamAndColumnsBecomeTheGrillage) {
    AddClosedPlate({{0, 0}, {2, 0}, {2, 1}, {0, 1}}, 0.2f);
    AddClosedPlate({{2, 0}, {4, 0}, {4, 1}, {2, 1}}, 0.25f);
    layer.SetSectionCount(1);
    layer.AddSection(1, 0.3f, 0.6f, 1); // an inverted beam
    const std::int32_t beam = layer.AddBeam(2, 1, 2, 0, 0, 1);
    layer.SelectAll(false);
    layer.SelectElementRow(beam, true);
    layer.SetQ(12.5f, 1, true);
    layer.SetQ(-4, 2, true);
    layer.SelectAll(false);
    MeshArrays mesh = TwoPlatesWithABeam(beam);
    Build(mesh, {});

    // 10 joints (the ring node purged), 4 areas, and the grillage elements
    // on the 13 distinct area edges (5 × 2 nodes: 4 · 2 across, 5 up), the
    // beam's bar being the one on x = 2.
    EXPECT_EQ(frame.JointCount(), 10);
    EXPECT_EQ(frame.AreaCount(), 4);
    EXPECT_EQ(frame.ElementCount(), 13);
    EXPECT_TRUE(messages.Listed("Генерирани 10 възела и 13 елемента."));
    EXPECT_TRUE(messages.Listed("Оптимизиране на номерацията..."));
    EXPECT_EQ(frame.JointLabels, 3);
    EXPECT_EQ(frame.ElementLabels, 6);

    // One thickness row per plate, in the order first met: hatch 5, then 4;
    // the colour RGB(165 − 40, 140 − 40, 140 − 40).
    ASSERT_EQ(frame.AreaSectionTable.size(), 3u);
    EXPECT_FLOAT_EQ(frame.AreaSectionTable[1].H, 0.2f);
    EXPECT_EQ(frame.AreaSectionTable[1].Hatch, 5);
    EXPECT_FLOAT_EQ(frame.AreaSectionTable[2].H, 0.25f);
    EXPECT_EQ(frame.AreaSectionTable[2].Hatch, 4);
    EXPECT_EQ(frame.AreaSectionTable[1].Color, Rgb(125, 100, 100));
    for (std::int32_t area = 1; area <= 4; ++area)
        EXPECT_EQ(frame.AreaTable[area].Section, area <= 2 ? 1 : 2) << area;

    // The beam row: 0.3 × 0.6, upturned, RGB(125, 155, 125); the bar along
    // x = 2 points up (its segment ran down) and carries it and both loads.
    ASSERT_EQ(frame.BeamTable.size(), 2u);
    EXPECT_FLOAT_EQ(frame.BeamTable[1].B, 0.3f);
    EXPECT_FLOAT_EQ(frame.BeamTable[1].H, 0.6f);
    EXPECT_NE(frame.BeamTable[1].Up, 0);
    EXPECT_EQ(frame.BeamTable[1].Color, Rgb(125, 155, 125));
    const std::int32_t bar = ElementAt(2, 0, 2, 1);
    ASSERT_NE(bar, 0);
    EXPECT_EQ(frame.ElementTable[bar].End1, JointAt(2, 0));
    EXPECT_EQ(frame.ElementTable[bar].Beam, 1);
    std::set<std::pair<std::int32_t, float>> loads;
    for (std::size_t i = 1; i < frame.ElementTable[bar].DistLoads.size(); ++i) {
        const LoadRecord& load = frame.DLoadTable.at(frame.ElementTable[bar].DistLoads[i]);
        if (load.Auto) continue;
        EXPECT_EQ(load.LoadType, 3);
        EXPECT_EQ(load.Q1, load.Q2);
        loads.emplace(load.LoadCase, load.Q1);
    }
    EXPECT_EQ(loads, (std::set<std::pair<std::int32_t, float>>{{1, 12.5f}, {2, -4.f}}));
    // The other edges are generated on the areas.
    EXPECT_EQ(frame.ElementTable[ElementAt(0, 0, 1, 0)].Beam, -1);

    // Support kind 3 at the three column nodes only, K07 and K12 named.
    std::set<std::int32_t> supported;
    for (std::int32_t j = 1; j <= frame.JointCount(); ++j)
        if (frame.JointTable[j].Support != 0) {
            EXPECT_EQ(frame.JointTable[j].Support, 3) << j;
            supported.insert(j);
        }
    EXPECT_EQ(supported, (std::set<std::int32_t>{JointAt(0, 0), JointAt(4, 0), JointAt(0, 1)}));
    EXPECT_EQ(frame.JointTable[JointAt(0, 0)].Name, "K07");
    EXPECT_EQ(frame.JointTable[JointAt(4, 0)].Name, "K12");
    EXPECT_EQ(frame.JointTable[JointAt(0, 1)].Name, "");
    // The cases are the layer's.
    EXPECT_EQ(frame.GetCases(), layer.GetCases());
}

TEST_F(MeshTransferTest, AFoundationPlateGetsNoSupports) {
    AddClosedPlate({{0, 0}, {4, 0}, {4, 1}, {0, 1}});
    MeshArrays mesh = TwoPlatesWithABeam(0);
    mesh.Source = {0, 1, 1, 1, 1};
    mesh.J1.pop_back();
    mesh.J2.pop_back();
    MeshTransferOptions options;
    options.Foundation = true;
    Build(mesh, options);
    EXPECT_EQ(frame.AreaSectionTable.size(), 2u);
    for (std::int32_t j = 1; j <= frame.JointCount(); ++j)
        EXPECT_EQ(frame.JointTable[j].Support, 0) << j;
    // Named all the same: the column labels are not supports.
    EXPECT_EQ(frame.JointTable[JointAt(4, 0)].Name, "K12");
}

TEST_F(MeshTransferTest, AMeshJoinedToAModelReusesItsNearJoints) {
    // The model: a bar from (4.2, 0) to (8, 0) and one from (−3, 5) to
    // (−1, 5). At size 1 the node (4, 0) lies within 0.25 of (4.2, 0) and
    // takes that joint; no other node comes that near a joint.
    AddClosedPlate({{0, 0}, {4, 0}, {4, 1}, {0, 1}});
    int32_t element = 0;
    frame.AddElement(element, 0, 0, 4.2f, 0, 8, 0, false);
    element = 0;
    frame.AddElement(element, 0, 0, -3, 5, -1, 5, false);
    frame.DeSelectAll();
    MeshArrays mesh = TwoPlatesWithABeam(0);
    mesh.Source = {0, 1, 1, 1, 1};
    mesh.J1.pop_back();
    mesh.J2.pop_back();
    MeshTransferOptions options;
    options.AddToModel = true;
    Build(mesh, options);
    // 4 old joints and 10 nodes, one of them shared; 4 new areas; the 2 old
    // bars and the 13 edges.
    EXPECT_EQ(frame.JointCount(), 13);
    EXPECT_EQ(frame.AreaCount(), 4);
    EXPECT_EQ(frame.ElementCount(), 15);
    EXPECT_NE(JointAt(4.2f, 0), 0);
    EXPECT_EQ(JointAt(4, 0), 0);
    EXPECT_NE(ElementAt(3, 0, 4.2f, 0), 0);
    EXPECT_NE(ElementAt(4.2f, 0, 8, 0), 0);
    EXPECT_NE(ElementAt(-3, 5, -1, 5), 0);
    // No joint is left unused.
    for (std::int32_t j = 1; j <= frame.JointCount(); ++j)
        EXPECT_GT(frame.JointTable[j].Use, 0) << j;
}

} // namespace
