// The distribution of plate 1's reactions onto VNK 1 and VNK 2 of the
// hand-made building, worked out by hand from tests/data/transfer.
//
// Plate 1, case 1 (kN): J1 (0, 0) R3 30, edges +X V 12, +Y V 8; J2 (3, 0)
// the column K2, 20; J3 (6, 0) where the two VNK meet, R1 2, R2 3, R3 25,
// edges -X V -12, +Y V 9; J5 (6, 5) R3 20, edge -Y V -9; J6 (7, 0) R3 5
// beyond VNK 1's last column, edge -X V -1; J7 (3, 4) the column K10, 40.
// Case 2 is case 1 halved, without J6.
//
// VNK 1 (along X from (0, 0)): candidates J1 u 0, J3 u 6, J6 u 7. Pair
// J1-J3: q = |12 - (-12)| / 6 = 4 on the beam whose clear span is 0.2 .. 5.8
// (5.6 of the 6); R3 of J1 and of J3 falls by 12 x 5.6 / 6 = 11.2. Pair
// J3-J6: J3 has no edge along +X, no line load.
// VNK 2 (along Y from (6, -0.05)): candidates J3 u 0.05, J5 u 5.05. Pair
// J3-J5: q = |9 - (-9)| / 5 = 3.6 on the 5 m beam; R3 of J3 and J5 fall by 9.
// Pass 2: J1 18.8 to VNK 1's joint at X 0; J3's 25 - 11.2 - 9 = 4.8 split,
// 2.4 to VNK 1 at X 6 (moment c R2 = 3) and 2.4 to VNK 2 at X 0 (moment
// 0.05 x 2.4 - s R1 = 0.12 - 2 = -1.88); J5's 11 to VNK 2 at X 5 (moment
// 0.05 x 11 = 0.55); J6 is 1 from VNK 1's column at X 6, beyond 0.2 + 0.1:
// reported and dropped. Storeys 1 and 2 share plate 1 and get the same.
#include "model/Global.h"
#include "project/ColumnList.h"
#include "project/FrameGeometryReader.h"
#include "project/PlateReactions.h"
#include "project/VLSLoadDistribution.h"
#include "support/RecordingMessageSink.h"
#include "TransferFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quarnel::project {
namespace {

using namespace quarnel::project::testing;

constexpr float kTolerance = 0.1f;
constexpr float kNear = 1e-4f;

class VLSLoadDistributionTest : public ::testing::Test {
protected:
    // The plate's reactions times `coefficient`, the columns taken out, and
    // both frames loaded.
    void Distribute(float coefficient) {
        std::istringstream names = TransferFile("house.ns1");
        ReadColumnNames(names, 1, 1, 3, columns);
        std::istringstream file = TransferFile("house.ls1");
        plates.assign(2, {});
        plates[1] = ReadPlateReactions(file, 2, coefficient);
        TakeColumnReactions(data, 1, plates[1], columns);
        frames.resize(2);
        for (int v = 0; v < 2; ++v) {
            std::istringstream document = TransferFile(v == 0 ? "house.d01" : "house.d02");
            ASSERT_TRUE(ReadFrameGeometry(document, frames[v]));
            frames[v].ClearLoads(2);
        }
        VLSLoadDistribution(data, kTolerance).Distribute(plates, frames);
    }

    quarnel::testing::RecordingMessageSink sink;
    Global::ScopedMessageSink scoped{sink};
    ProjectData data = TransferProject();
    std::vector<ColumnEntry> columns;
    std::vector<PlateCaseReactions> plates;
    std::vector<FrameGeometry> frames;
};

TEST_F(VLSLoadDistributionTest, LineLoadsOnTheBeamsBetweenTwoCandidates) {
    Distribute(1);
    struct Case {
        int vnk, element, userCase;
        float q;
    };
    // Elements 5 and 6 are the beams of storeys 1 and 2; the columns get none.
    const Case cases[] = {{1, 5, 1, 4}, {1, 6, 1, 4},    {2, 5, 1, 3.6f}, {2, 6, 1, 3.6f},
                          {1, 5, 2, 2}, {2, 6, 2, 1.8f}, {1, 1, 1, 0},    {2, 4, 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "VNK " << c.vnk << " element " << c.element << " case " << c.userCase);
        EXPECT_NEAR(frames[c.vnk - 1].LineLoad[c.userCase - 1][c.element - 1], c.q, kNear);
    }
}

TEST_F(VLSLoadDistributionTest, PointLoadsAndMomentsAtTheJoints) {
    Distribute(1);
    struct Case {
        int vnk, joint, userCase;
        float force, moment;
    };
    const Case cases[] = {
        {1, 3, 1, 18.8f, 0},     {1, 4, 1, 2.4f, 3},      {2, 3, 1, 2.4f, -1.88f},
        {2, 4, 1, 11, 0.55f},    {1, 5, 1, 18.8f, 0},     {1, 6, 1, 2.4f, 3},
        {2, 5, 1, 2.4f, -1.88f}, {2, 6, 1, 11, 0.55f},    {1, 3, 2, 9.4f, 0},
        {1, 4, 2, 1.2f, 1.5f},   {2, 3, 2, 1.2f, -0.94f}, {2, 4, 2, 5.5f, 0.275f},
        {1, 1, 1, 0, 0},         {2, 2, 2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "VNK " << c.vnk << " joint " << c.joint << " case " << c.userCase);
        EXPECT_NEAR(frames[c.vnk - 1].JointForce[c.userCase - 1][c.joint - 1], c.force, kNear);
        EXPECT_NEAR(frames[c.vnk - 1].JointMoment[c.userCase - 1][c.joint - 1], c.moment, kNear);
    }
}

TEST_F(VLSLoadDistributionTest, ColumnsAreTakenOutBeforeTheDistribution) {
    // J2 lies in VNK 1's plane between J1 and J3. As the column K2 it goes
    // to the column alone: J1-J3 stay one pair over the whole beam, and no
    // joint is looked for at X 3.
    Distribute(1);
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_FLOAT_EQ(columns[1].Value[1][1], 20); // K2, case 1
    EXPECT_FLOAT_EQ(columns[1].Value[1][2], 10);
    EXPECT_FLOAT_EQ(columns[0].Value[1][1], 40); // K10
    EXPECT_NEAR(frames[0].LineLoad[0][4], 4, kNear);
    EXPECT_FALSE(sink.Listed("възел 2 "));

    // Left among the records, J2 would part the beam into two pairs, neither
    // holding its span, and find no joint of its own.
    std::vector<PlateCaseReactions> untaken = plates;
    untaken[1][0][1].Joint = 2;
    std::vector<FrameGeometry> loaded = frames;
    for (FrameGeometry& frame : loaded)
        frame.ClearLoads(2);
    VLSLoadDistribution(data, kTolerance).Distribute(untaken, loaded);
    EXPECT_FLOAT_EQ(loaded[0].LineLoad[0][4], 0);
    EXPECT_TRUE(sink.Listed("възел 2 на плоча 1, състояние 1"));
}

TEST_F(VLSLoadDistributionTest, ARecordNoJointTakesIsReportedAndDropped) {
    Distribute(1);
    // J6 of case 1, once per storey of plate 1; case 2 has no J6.
    int reported = 0;
    for (const std::string& line : sink.list)
        if (line.find("възел 6 на плоча 1, състояние 1") != std::string::npos &&
            line.find("R3 = 5.000") != std::string::npos)
            ++reported;
    EXPECT_EQ(reported, 2);
    EXPECT_TRUE(sink.Listed("етаж 1,"));
    EXPECT_TRUE(sink.Listed("етаж 2,"));
    EXPECT_FALSE(sink.Listed("състояние 2"));
    EXPECT_TRUE(sink.errorBoxes.empty());
}

// Case 2 of a plate with coefficient 2: its edges carry opposite shears at
// the two ends of every span and J3 stands where the walls meet. What the
// frames and columns take on each of the two storeys is the plate's R3
// total, 2 x (15 + 10 + 12.5 + 10 + 20) = 135.
TEST_F(VLSLoadDistributionTest, WhatTheFramesAndColumnsTakeIsThePlatesReactions) {
    Distribute(2);
    double taken = 0;
    for (const FrameGeometry& frame : frames) {
        for (std::size_t e = 0; e < frame.Elements.size(); ++e) {
            const FrameGeometry::Element& element = frame.Elements[e];
            const double span = std::fabs(frame.Joints[element.Second - 1].X + element.Offset2 -
                                          frame.Joints[element.First - 1].X - element.Offset1);
            taken += frame.LineLoad[1][e] * span;
        }
        for (float force : frame.JointForce[1])
            taken += force;
    }
    for (const ColumnEntry& column : columns)
        taken += 2 * column.Value[1][2]; // once per storey
    EXPECT_NEAR(taken, 2 * 135.0, 1e-3);
}

// Two supports on VNK 1, J1 (0, 0) R3 10 and J3 (6, 0) R3 20, joined by a
// plate edge whose end shears are VA at J1 and VB at J3. The edge gives V to
// the reaction at its first end and -V at its second, so A and B lose
// between them exactly what the beam gets, q x 5.6 = |VA - VB| x 5.6 / 6,
// and the frames take the 30 of each storey whatever the shears: also an
// edge of constant shear (no load of its own, q = 0), and one whose shear
// keeps its sign along it (a loaded edge with a large end moment).
TEST_F(VLSLoadDistributionTest, TheEdgeSharesOfTheReactionsAreWhatTheBeamGets) {
    Distribute(1);
    const std::pair<float, float> shears[] = {{12, -12}, {-3, -3}, {14, 2}, {-2, -14}};
    for (const auto& [va, vb] : shears) {
        SCOPED_TRACE(::testing::Message() << "VA " << va << " VB " << vb);
        std::vector<PlateCaseReactions> plate(2);
        plate[1] = {{{1, 0, 0, 0, 0, 10, {{va, 1, 0}}}, {3, 6, 0, 0, 0, 20, {{vb, -1, 0}}}}};
        std::vector<FrameGeometry> loaded = frames;
        for (FrameGeometry& frame : loaded)
            frame.ClearLoads(2);
        VLSLoadDistribution(data, kTolerance).Distribute(plate, loaded);
        const float q = std::fabs(va - vb) / 6;
        EXPECT_NEAR(loaded[0].LineLoad[0][4], q, kNear);
        double taken = 0;
        for (const FrameGeometry& frame : loaded)
            for (float force : frame.JointForce[0])
                taken += force;
        EXPECT_NEAR(taken + 2 * q * 5.6, 2 * 30.0, 1e-3);
    }
}

TEST_F(VLSLoadDistributionTest, AStoreyOnNoPlateTakesNothing) {
    // Storeys 1 and 2 share plate 1 and take the same loads (above); with
    // storey 2 on no plate, its joints 5, 6 and its beam 6 get nothing and
    // storey 1 keeps its share.
    data.Storeys[2].Plate = 0;
    Distribute(1);
    for (int v = 0; v < 2; ++v) {
        SCOPED_TRACE(v + 1);
        EXPECT_FLOAT_EQ(frames[v].JointForce[0][4], 0);
        EXPECT_FLOAT_EQ(frames[v].JointForce[0][5], 0);
        EXPECT_FLOAT_EQ(frames[v].LineLoad[0][5], 0);
    }
    EXPECT_NEAR(frames[0].JointForce[0][2], 18.8f, kNear);
    EXPECT_NEAR(frames[1].LineLoad[0][4], 3.6f, kNear);
}

TEST_F(VLSLoadDistributionTest, ACandidateBeyondTheColumnAndTheToleranceIsDropped) {
    // With a tolerance of 0.1 a column 0.4 wide reaches 0.3 either side: J1
    // moved to X 0.31 finds no joint (reported), at 0.29 it is taken, with
    // its eccentricity in the moment.
    Distribute(1);
    for (const float x : {0.29f, 0.31f}) {
        SCOPED_TRACE(x);
        std::vector<PlateCaseReactions> moved = plates;
        moved[1][0][0].X = x;
        std::vector<FrameGeometry> loaded = frames;
        for (FrameGeometry& frame : loaded)
            frame.ClearLoads(2);
        sink.list.clear();
        VLSLoadDistribution(data, kTolerance).Distribute(moved, loaded);
        const bool taken = x < 0.3f;
        EXPECT_EQ(sink.Listed("възел 1 на плоча 1, състояние 1"), !taken);
        const float force = loaded[0].JointForce[0][2];
        if (taken) {
            // L = 6 - x, q = 24 / L, the beam's 5.6 covered: R3 falls by 12 x 5.6 / L.
            const double left = 30 - 12 * 5.6 / (6 - x);
            EXPECT_NEAR(force, left, kNear);
            EXPECT_NEAR(loaded[0].JointMoment[0][2], x * left, kNear);
            EXPECT_NEAR(loaded[0].LineLoad[0][4], 24 / (6 - x), kNear);
        } else {
            EXPECT_FLOAT_EQ(force, 0);
        }
    }
}

} // namespace
} // namespace quarnel::project
