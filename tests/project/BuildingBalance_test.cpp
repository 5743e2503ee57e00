// The statics of the building chain over the small building of
// tests/data/balance, every step run by the real programs and checked by
// sums worked out here:
//   plate 1 (bal.ds1): a grillage 4 x 4 m of beams every 2 m, in both of
//     its cases 40, 20 and 30 kN at its three free joints, in case 1 also
//     5 kN/m on its four edge beams along the walls (so that their shear
//     changes sign along them; in case 2 it keeps its sign), supported on
//     the wall along y = 0 (VNK 1), the wall along x = 0 (VNK 2), the two
//     meeting at (0, 0), and the column K1 at (4, 4); zup solves it, the
//     plate coefficient is 0.9;
//   the VNK frames bal.d01 and bal.d02: 4 m long, columns 0.4 wide at both
//     ends fixed at the base, the floor beam at 3 m through a joint at 2 m,
//     no self weight; kif solves them with the loads of the transfer;
//   the foundation slab: short strips under the four base supports, one of
//     them off-centre, and the joint K1 under the column.
// What goes in must come out at every step: the plate's load times its
// coefficient on the frames and the column, the frames' loads in their base
// reactions, the reactions and the column on the slab.
#include "files/SafeFile.h"
#include "FoundationFixtures.h"
#include "model/Global.h"
#include "project/FoundationLoading.h"
#include "project/PlateLoadTransfer.h"
#include "project/VLSLoadWriter.h"
#include "solvers/common/SolverSteps.h"
#include "solvers/frame/KifProgram.h"
#include "solvers/grillage/ZupProgram.h"
#include "solvers/ListingTables.h"
#include "solvers/SolverTestRun.h"
#include "support/RecordingMessageSink.h"
#include "support/ScriptedPrompter.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <tuple>

namespace quarnel::project {
namespace {

namespace fs = std::filesystem;
using solvers::testing::ListingTables;

// kN, the loads of bal.ds1 per case
constexpr double kPlateLoad[] = {40 + 20 + 30 + 4 * 2 * 5.0, 40 + 20 + 30};
constexpr int kCases = 2;
constexpr float kCoefficient = 0.9f;
constexpr double kPrint = 5e-4; // half the last decimal of an F10.3 field

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

double Field(const std::string& line, std::size_t from, std::size_t width = 10) {
    return from < line.size() ? std::stod(line.substr(from, width)) : 0;
}

// The " VL" loads of every case of a frame document (entry k - 1 case k),
// read by the layout of the load block: per joint the vertical force of
// group 2, per element the uniform load of group 4.
struct VlLoads {
    std::map<int, double> force, lineLoad;
};

std::vector<VlLoads> ReadVlLoads(const std::string& document) {
    const std::vector<std::string> lines = Lines(document);
    std::size_t at = 0;
    for (int dollars = 0; at < lines.size() && dollars < 2; ++at)
        if (lines[at] == "$") ++dollars;
    std::vector<VlLoads> cases(kCases);
    // at: the case name; every group begins on the line after its
    // predecessor's end, the next case's name after the fifth's.
    for (VlLoads& loads : cases) {
        for (int group = 1; group <= 5 && at < lines.size(); ++group) {
            for (++at; at < lines.size() && lines[at] != "0"; ++at) {
                const std::string& load = lines[at];
                const bool vl = load.find(" VL") != std::string::npos;
                for (++at; at < lines.size() && lines[at] != "    0"; ++at) {
                    const int number = std::stoi(lines[at]);
                    if (vl && group == 2) loads.force[number] += Field(load, 10);
                    if (vl && group == 4) loads.lineLoad[number] += Field(load, 0);
                }
            }
        }
        ++at;
    }
    return cases;
}

// The frames of bal.d01 and bal.d02: the floor beam's elements 3 (x 0 - 2)
// and 4 (x 2 - 4), no rigid ends, so a line load acts over 2 m.
constexpr double kBeamSpan = 2;

double Total(const VlLoads& loads) {
    double total = 0;
    for (const auto& [joint, force] : loads.force)
        total += force;
    for (const auto& [element, q] : loads.lineLoad)
        total += q * kBeamSpan;
    return total;
}

class BuildingBalanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"bal.ds1", "bal.ns1", "bal.d01", "bal.d02"})
            fs::copy_file(quarnel::testing::TestData() + "/balance/" + name, File(name));
        data.FileName = File("bal.dvk");
        data.NStoreys = 1;
        data.Storeys.assign(2, StoreyRecord{});
        data.Storeys[1].Height = 3;
        data.Storeys[1].Plate = 1;
        data.NPlates = 1;
        data.ResizePlateFactors(1);
        data.PlateFactors[1] = kCoefficient;
        data.NVLS = 2;
        data.VLS.assign(3, VlsRecord{});
        data.VLS[1] = {1, 0, 0, 0, 0, 4};
        data.VLS[2] = {1, 0, 0, 90, 0, 4};
        data.Cases = {"", "E", "W", "T", "G", "P"};
        data.Combos.assign(6, std::vector<float>(1, 0.f));
    }

    std::string File(const std::string& name) const { return (folder.path() / name).string(); }
    std::string Read(const std::string& name) const { return files::ReadWhole(File(name)); }

    // zup over the plate, then the transfer with the real load writer.
    void Transfer() {
        const solvers::SolverProgram zup = solvers::ZupProgram();
        const auto run = solvers::testing::RunSolverOn(zup, solvers::SolutionSteps(zup),
                                                       File("bal.ds1"), "{deck}\n\n1.00\n\n\n\n");
        ASSERT_EQ(run.status, 0) << run.console;
        plate = solvers::testing::ReadListingTables(run.listing);
        ASSERT_EQ(plate.cases.size(), std::size_t(kCases));
        const VLSLoadWriter writer(data);
        PlateLoadTransfer transfer(data, [&](std::int32_t vnk, const FrameGeometry& frame) {
            return writer.Write(vnk, frame);
        });
        ASSERT_FALSE(transfer.Run(0.1f)) << ::testing::PrintToString(sink.list);
        columns = transfer.Columns();
        for (const char* name : {"bal.d01", "bal.d02"})
            frames.push_back(ReadVlLoads(Read(name)));
    }

    // kif over the loaded frame document of VNK `vnk`.
    ListingTables SolveFrame(int vnk) const {
        const solvers::SolverProgram kif = solvers::KifProgram();
        const auto run = solvers::testing::RunSolverOn(kif, solvers::SolutionSteps(kif),
                                                       File("bal.d0" + std::to_string(vnk)),
                                                       "{deck}\n\n\n\n\nn\n");
        EXPECT_EQ(run.status, 0) << run.console;
        return solvers::testing::ReadListingTables(run.listing);
    }

    // The plate's reactions in case `k` as zup listed them, at the joint (x, y).
    double PlateReaction(int k, double x, double y) const {
        const int joint = static_cast<int>(std::lround(3 * y / 2 + x / 2)) + 1;
        return plate.cases[k - 1].reactions.at(joint)[2];
    }

    solvers::testing::TemporaryFolder folder;
    quarnel::testing::RecordingMessageSink sink;
    Global::ScopedMessageSink scoped{sink};
    ProjectData data;
    ListingTables plate;
    std::vector<ColumnEntry> columns;
    std::vector<std::vector<VlLoads>> frames; // per VNK from 1, entry VNK - 1, then per case
};

TEST_F(BuildingBalanceTest, ThePlatesLoadReachesTheFramesAndTheColumnOnce) {
    ASSERT_NO_FATAL_FAILURE(Transfer());
    ASSERT_EQ(columns.size(), 1u);
    const std::string k = Read("bal.k");
    for (int c = 1; c <= kCases; ++c) {
        SCOPED_TRACE(::testing::Message() << "case " << c);
        // The plate's own statics: its reactions carry its loads.
        double reactions = 0;
        for (const auto& [joint, r] : plate.cases[c - 1].reactions)
            reactions += r[2];
        ASSERT_NEAR(reactions, kPlateLoad[c - 1], 6 * kPrint);

        // The column K1 takes the reaction at (4, 4), times the coefficient,
        // and the column reactions file prints it for storey 1.
        const double column = columns[0].Value[1][c];
        EXPECT_NEAR(column, kCoefficient * PlateReaction(c, 4, 4), kPrint);
        EXPECT_NE(k.find("  1" + testing::Col(column, 10, 3)), std::string::npos) << k;

        // Everything else is on the walls, each wall carrying the supports in
        // its own plane; the corner (0, 0) belongs to both planes and is
        // carried once.
        const VlLoads& vnk1 = frames[0][c - 1];
        const VlLoads& vnk2 = frames[1][c - 1];
        const double onWalls = Total(vnk1) + Total(vnk2);
        EXPECT_NEAR(onWalls + column, kCoefficient * kPlateLoad[c - 1], 8 * kPrint)
            << "VNK 1 " << Total(vnk1) << ", VNK 2 " << Total(vnk2) << ", column " << column;
        const double corner = PlateReaction(c, 0, 0);
        const double wall1 = PlateReaction(c, 2, 0) + PlateReaction(c, 4, 0);
        const double wall2 = PlateReaction(c, 0, 2) + PlateReaction(c, 0, 4);
        // Each wall takes its edge's share of the corner's reaction with its
        // line load, and half of what is left there: the corner is the first
        // end of edge 1 (along VNK 1) and of edge 7 (along VNK 2), whose
        // shear there is its share when it carries load of its own (its
        // shear changes along it), else the edge gives no line load and the
        // corner keeps its reaction whole.
        const auto share = [&](int edge) {
            const auto& ends = plate.cases[c - 1].endForces.at(edge);
            return std::fabs(ends[2] - ends[6]) > 2 * kPrint ? ends[2] : 0.0;
        };
        const double q1 = share(1), q7 = share(7);
        EXPECT_NEAR(Total(vnk1), kCoefficient * (wall1 + corner / 2 + (q1 - q7) / 2), 6 * kPrint);
        EXPECT_NEAR(Total(vnk2), kCoefficient * (wall2 + corner / 2 + (q7 - q1) / 2), 6 * kPrint);
    }
    // Case 1 puts line loads on the floor beams, case 2 (edges without load
    // of their own) none.
    EXPECT_EQ(frames[0][0].lineLoad.size(), 2u);
    EXPECT_TRUE(frames[0][1].lineLoad.empty());
}

// The frames solved by kif with the transfer's loads carry them to their
// bases: the base reactions' vertical sum is the loads of the document (no
// self weight), and about the frame's origin the moments balance, the loads
// downwards, the reactions upwards and RM as kif prints it (turning as a
// downward load beyond the origin does).
TEST_F(BuildingBalanceTest, TheFramesCarryTheirLoadsToTheirBases) {
    ASSERT_NO_FATAL_FAILURE(Transfer());
    const double x[] = {0, 4, 0, 2, 4}; // the frames' joints
    for (int vnk = 1; vnk <= 2; ++vnk) {
        const ListingTables frame = SolveFrame(vnk);
        ASSERT_EQ(frame.cases.size(), std::size_t(kCases));
        for (int c = 1; c <= kCases; ++c) {
            SCOPED_TRACE(::testing::Message() << "VNK " << vnk << " case " << c);
            const VlLoads& loads = frames[vnk - 1][c - 1];
            double moment = 0; // of the loads about x = 0, a downward load at x > 0 positive
            for (const auto& [joint, force] : loads.force)
                moment += x[joint - 1] * force;
            for (const auto& [element, q] : loads.lineLoad)
                moment += q * kBeamSpan * (element == 3 ? 1 : 3);
            double ry = 0, reactionMoment = 0, rm = 0;
            for (const auto& [joint, r] : frame.cases[c - 1].reactions) {
                ry += r[1];
                reactionMoment += x[joint - 1] * r[1];
                rm += r[2];
            }
            EXPECT_NEAR(ry, Total(loads), 4 * kPrint);
            // RM turns as the loads' moments do: the one that is to balance them.
            EXPECT_NEAR(moment - reactionMoment + rm, 0, 20 * kPrint);
        }
    }
}

// The foundation slab: short strips along the walls under their base
// supports, at (-0.2, 0, 0.2) under VNK 1's x 0, (3.8, 4, 4.25) under its
// x 4 (off the support's middle), (-0.2, 0, 0.2) and (3.8, 4, 4.2) under
// VNK 2's, joined by long elements, and the joint K1 (12) under the column.
testing::SlabSketch Slab() {
    testing::SlabSketch slab;
    slab.joints = {{-0.2, 0}, {0, 0},   {0.2, 0}, {3.8, 0}, {4, 0},   {4.25, 0},
                   {0, -0.2}, {0, 0.2}, {0, 3.8}, {0, 4},   {0, 4.2}, {4, 4}};
    slab.elements = {{1, 2}, {2, 3}, {3, 4},  {4, 5},   {5, 6},  {7, 2},
                     {2, 8}, {8, 9}, {9, 10}, {10, 11}, {6, 12}, {11, 12}};
    return slab;
}

// The loads of a foundation load file (p.lj1 or p.ld1): per joint or
// element its load line's values.
std::map<int, std::vector<double>> LoadLines(const std::string& text, int values) {
    std::map<int, std::vector<double>> loads;
    const std::vector<std::string> lines = Lines(text);
    for (std::size_t at = 0; at + 2 < lines.size(); at += 3) {
        std::vector<double>& load = loads[std::stoi(lines[at + 1])];
        for (int k = 0; k < values; ++k)
            load.push_back(Field(lines[at], 10 * k));
    }
    return loads;
}

// The reactions of the frames and the column's force reach the slab whole:
// its joint loads and its line loads (linear along each element) add up to
// them, and the strip under VNK 1's support at x 4 carries that support's
// N = RY at its middle with the moment M' = -RM - N (dmin + dmax) / 2 about
// it, worked here from kif's listing.
TEST_F(BuildingBalanceTest, TheFramesAndTheColumnLoadTheFoundationWhole) {
    ASSERT_NO_FATAL_FAILURE(Transfer());
    std::array<double, kCases> reactions{};
    std::array<std::array<double, 3>, kCases> support{}; // RX, RY, RM of VNK 1's joint 2 (x 4)
    for (int vnk = 1; vnk <= 2; ++vnk) {
        const ListingTables frame = SolveFrame(vnk);
        ASSERT_EQ(frame.cases.size(), std::size_t(kCases));
        for (int c = 1; c <= kCases; ++c) {
            for (const auto& [joint, r] : frame.cases[c - 1].reactions)
                reactions[c - 1] += r[1];
            if (vnk == 1) support[c - 1] = frame.cases[c - 1].reactions.at(2);
        }
    }
    const testing::SlabSketch slab = Slab();
    files::WriteWhole(File("bal.ds0"), slab.Document());
    files::WriteWhole(File("bal.ns0"), "   12 K1\r\n");
    quarnel::testing::ScriptedPrompter prompter;
    FoundationLoading(data, prompter).Run(0.1);
    ASSERT_TRUE(sink.Listed("Край натоварване на фундаментна конструкция."))
        << ::testing::PrintToString(sink.list);

    const auto length = [&](int element) {
        const auto& [a, b] = slab.elements[element - 1];
        return std::hypot(slab.joints[b - 1].first - slab.joints[a - 1].first,
                          slab.joints[b - 1].second - slab.joints[a - 1].second);
    };
    for (int c = 1; c <= kCases; ++c) {
        SCOPED_TRACE(::testing::Message() << "case " << c);
        const auto joints = LoadLines(Read("bal.lj" + std::to_string(c)), 3);
        const auto lines = LoadLines(Read("bal.ld" + std::to_string(c)), 2);
        double onSlab = 0;
        for (const auto& [joint, load] : joints)
            onSlab += load[2];
        for (const auto& [element, q] : lines)
            onSlab += (q[0] + q[1]) / 2 * length(element);
        // The column as the column reactions file printed it.
        const double column = std::round(1000.0 * columns[0].Value[1][c]) / 1000;
        ASSERT_EQ(joints.count(12), 1u);
        EXPECT_NEAR(joints.at(12)[2], column, kPrint);
        EXPECT_NEAR(onSlab, reactions[c - 1] + column, 20 * kPrint)
            << "reactions " << reactions[c - 1] << ", column " << column;
        // ... which is the plate's load times its coefficient: nothing was
        // lost or doubled from the floor to the foundation.
        EXPECT_NEAR(onSlab, kCoefficient * kPlateLoad[c - 1], 20 * kPrint);

        // The strip at x 4: elements 4 (d -0.2 .. 0) and 5 (0 .. 0.25).
        const double n = support[c - 1][1], middle = (-0.2 + 0.25) / 2;
        const double moment = -support[c - 1][2] - n * middle;
        double force = 0, about = 0;
        for (const auto& [element, from, to] :
             {std::tuple{4, -0.2, 0.0}, std::tuple{5, 0.0, 0.25}}) {
            ASSERT_EQ(lines.count(element), 1u) << element;
            const double qa = lines.at(element)[0], qb = lines.at(element)[1], l = to - from;
            force += (qa + qb) / 2 * l;
            about +=
                l / 6 * (qa * (2 * from + to) + qb * (from + 2 * to)) - middle * (qa + qb) / 2 * l;
        }
        EXPECT_NEAR(force, n, 4 * kPrint);
        EXPECT_NEAR(about, moment, 4 * kPrint) << "N " << n << ", RM " << support[c - 1][2];
        EXPECT_EQ(lines.count(3), 0u); // the long elements carry nothing
        EXPECT_EQ(lines.count(8), 0u);
    }
}

} // namespace
} // namespace quarnel::project
