// The statics of the building chain over the small building of
// tests/data/balance, every step run by the real programs and checked by
// sums worked out here:
//   plate 1 (bal.ds1): a grillage 4 x 4 m of beams every 2 m, 40, 20 and
//     30 kN at its three free joints, supported on the wall along y = 0
//     (VNK 1), the wall along x = 0 (VNK 2), the two meeting at (0, 0), and
//     the column K1 at (4, 4); zup solves it, the plate coefficient is 0.9;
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
#include "project/ColumnReactionsFile.h"
#include "project/FoundationLoading.h"
#include "project/PlateLoadTransfer.h"
#include "project/PlateReactions.h"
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

#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>

namespace quarnel::project {
namespace {

namespace fs = std::filesystem;
using solvers::testing::ListingTables;

constexpr double kPlateLoad = 40 + 20 + 30; // kN, the joint loads of bal.ds1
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

// The " VL" loads of case 1 of a frame document, read by the layout of the
// load block: per joint the vertical force of group 2, per element the
// uniform load of group 4.
struct VlLoads {
    std::map<int, double> force, lineLoad;
};

VlLoads ReadVlLoads(const std::string& document) {
    const std::vector<std::string> lines = Lines(document);
    std::size_t at = 0;
    for (int dollars = 0; at < lines.size() && dollars < 2; ++at)
        if (lines[at] == "$") ++dollars;
    // at: the case name; every group begins on the line after its predecessor's end
    VlLoads loads;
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
    return loads;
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
        data.Cases = {"", "E", "W", "T", "G"};
        data.Combos.assign(5, std::vector<float>(1, 0.f));
    }

    std::string File(const std::string& name) const { return (folder.path() / name).string(); }
    std::string Read(const std::string& name) const { return files::ReadWhole(File(name)); }

    // zup over the plate, then the transfer with the real load writer.
    void Transfer() {
        const solvers::SolverProgram zup = solvers::ZupProgram();
        const auto run = solvers::testing::RunSolverOn(zup, solvers::SolutionSteps(zup),
                                                       File("bal.ds1"), "{deck}\n\n1.00\n\n\n");
        ASSERT_EQ(run.status, 0) << run.console;
        plate = solvers::testing::ReadListingTables(run.listing);
        ASSERT_EQ(plate.cases.size(), 1u);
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
        const auto run =
            solvers::testing::RunSolverOn(kif, solvers::SolutionSteps(kif),
                                          File("bal.d0" + std::to_string(vnk)), "{deck}\n\n\n\nn\n");
        EXPECT_EQ(run.status, 0) << run.console;
        return solvers::testing::ReadListingTables(run.listing);
    }

    // The plate's reactions as zup listed them, at the joint (x, y).
    double PlateReaction(double x, double y) const {
        const int joint = static_cast<int>(std::lround(3 * y / 2 + x / 2)) + 1;
        return plate.cases[0].reactions.at(joint)[2];
    }

    solvers::testing::TemporaryFolder folder;
    quarnel::testing::RecordingMessageSink sink;
    Global::ScopedMessageSink scoped{sink};
    ProjectData data;
    ListingTables plate;
    std::vector<ColumnEntry> columns;
    std::vector<VlLoads> frames; // per VNK from 1, entry VNK - 1
};

TEST_F(BuildingBalanceTest, ThePlatesLoadReachesTheFramesAndTheColumnOnce) {
    ASSERT_NO_FATAL_FAILURE(Transfer());
    // The plate's own statics: its reactions carry its joint loads.
    double reactions = 0;
    for (const auto& [joint, r] : plate.cases[0].reactions)
        reactions += r[2];
    ASSERT_NEAR(reactions, kPlateLoad, 6 * kPrint);

    // The column K1 takes the reaction at (4, 4), times the coefficient.
    ASSERT_EQ(columns.size(), 1u);
    const double column = columns[0].Value[1][1];
    EXPECT_NEAR(column, kCoefficient * PlateReaction(4, 4), kPrint);
    // ... and the column reactions file prints it for storey 1.
    const std::string k = Read("bal.k");
    EXPECT_NE(k.find("  1" + testing::Col(column, 10, 3)), std::string::npos) << k;

    // Everything else is on the walls, each wall carrying the supports in
    // its own plane; the corner (0, 0) belongs to both planes and is to be
    // carried once.
    const double onWalls = Total(frames[0]) + Total(frames[1]);
    EXPECT_NEAR(onWalls + column, kCoefficient * kPlateLoad, 8 * kPrint)
        << "VNK 1 " << Total(frames[0]) << ", VNK 2 " << Total(frames[1]) << ", column "
        << column;
    const double corner = PlateReaction(0, 0);
    const double wall1 = PlateReaction(2, 0) + PlateReaction(4, 0);
    const double wall2 = PlateReaction(0, 2) + PlateReaction(0, 4);
    EXPECT_NEAR(onWalls, kCoefficient * (corner + wall1 + wall2), 8 * kPrint);
    // The corner's reaction (an uplift here) is shared equally by the walls.
    EXPECT_NEAR(Total(frames[0]), kCoefficient * (wall1 + corner / 2), 6 * kPrint);
    EXPECT_NEAR(Total(frames[1]), kCoefficient * (wall2 + corner / 2), 6 * kPrint);
}

} // namespace
} // namespace quarnel::project
