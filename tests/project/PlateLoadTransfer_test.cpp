// The whole transfer over a project in a folder of its own: plate 1
// (tests/data/transfer/house.ds1) is a beam of two elements along VNK 1's
// plane, (0, 0) - (3, 0) - (6, 0), supported at its two ends and loaded by
// 100 kN at (3, 0); zup solves it here, and the transfer reads its document and listing, writes its
// reactions, the column reactions file and hands the loaded frames of
// house.d01 and house.d02 to the load writer.
#include "files/SafeFile.h"
#include "model/Global.h"
#include "project/PlateLoadTransfer.h"
#include "project/PlateReactions.h"
#include "solvers/SolverTestRun.h"
#include "solvers/common/SolverSteps.h"
#include "solvers/grillage/ZupProgram.h"
#include "support/RecordingMessageSink.h"
#include "TransferFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

namespace quarnel::project {
namespace {

using namespace quarnel::project::testing;
namespace fs = std::filesystem;
namespace solver = quarnel::solvers::testing;

class PlateLoadTransferTest : public ::testing::Test {
public:
    PlateLoadTransferTest() {
        data.FileName = (folder.path() / "house.dvk").string();
        data.NStoreys = 1;
        data.Storeys.resize(2);
        data.Cases = {"", "E", "W", "T", "F"};
        data.Combos.assign(5, std::vector<float>(1, 0.f));
        for (const char* vnk : {"house.d01", "house.d02"})
            fs::copy_file(TransferPath(vnk), folder.path() / vnk);
        const fs::path plate = folder.path() / "house.ds1";
        fs::copy_file(TransferPath("house.ds1"), plate);
        const solvers::SolverProgram zup = solvers::ZupProgram();
        const solver::SolverRunResult run =
            solver::RunSolverOn(zup, solvers::SolutionSteps(zup), plate, "{deck}\n\n1.00\n\n\n");
        EXPECT_EQ(run.status, 0) << run.console;
        listing = run.listing;
        solver::WriteBytes(folder.path() / "house.ps1", listing);
    }

    std::string File(const char* name) const { return (folder.path() / name).string(); }

    bool Run(float tolerance = 0.1f) {
        PlateLoadTransfer transfer(data, [this](std::int32_t vnk, const FrameGeometry& frame) {
            written[vnk] = frame;
            return writes-- > 0;
        });
        const bool failed = transfer.Run(tolerance);
        columns = transfer.Columns();
        return failed;
    }

    solver::TemporaryFolder folder;
    quarnel::testing::RecordingMessageSink sink;
    Global::ScopedMessageSink scoped{sink};
    ProjectData data = TransferProject();
    std::map<std::int32_t, FrameGeometry> written;
    std::vector<ColumnEntry> columns;
    int writes = 99; // the writer's successes before it fails
    std::string listing; // zup's listing of the plate
};

// What a frame takes in case 1: its line loads over their clear spans and
// its joint forces.
double Taken(const FrameGeometry& frame) {
    double taken = 0;
    for (std::size_t e = 0; e < frame.Elements.size(); ++e) {
        const FrameGeometry::Element& element = frame.Elements[e];
        taken += frame.LineLoad[0][e] *
                 std::fabs(frame.Joints[element.Second - 1].X + element.Offset2 -
                           frame.Joints[element.First - 1].X - element.Offset1);
    }
    for (float force : frame.JointForce[0])
        taken += force;
    return taken;
}

TEST_F(PlateLoadTransferTest, ThePlatesLoadReachesTheFramesWhole) {
    ASSERT_FALSE(Run()) << ::testing::PrintToString(sink.list);
    EXPECT_TRUE(sink.Listed("Товарите от плочи прехвърлени успешно на ВНК."));
    // The reactions written beside the plate: the two supports, 50 each.
    std::ifstream in(File("house.ls1"), std::ios::binary);
    const PlateCaseReactions reactions = ReadPlateReactions(in, 1, 1);
    ASSERT_EQ(reactions.size(), 1u);
    ASSERT_EQ(reactions[0].size(), 2u);
    EXPECT_NEAR(reactions[0][0].R3 + reactions[0][1].R3, 100, 1e-3);
    // Both frames were written, and between them they carry the 100 kN.
    ASSERT_EQ(written.size(), 2u);
    EXPECT_NEAR(Taken(written[1]) + Taken(written[2]), 100, 1e-2);
    EXPECT_TRUE(fs::exists(File("house.k")));
    EXPECT_EQ(data.NColumns, 0); // the plate has no joint names: no columns
}

TEST_F(PlateLoadTransferTest, AColumnAtThePlatesJointTakesItsReaction) {
    solver::WriteBytes(folder.path() / "house.ns1", "    1 K1\r\n");
    ASSERT_FALSE(Run()) << ::testing::PrintToString(sink.list);
    ASSERT_EQ(columns.size(), 1u);
    EXPECT_NEAR(columns[0].Value[1][1], 50, 1e-3);
    EXPECT_EQ(data.NColumns, 1);
    EXPECT_NEAR(Taken(written[1]) + Taken(written[2]), 50, 1e-2);
}

TEST_F(PlateLoadTransferTest, EveryStopBeforeTheWriterLeavesTheFramesUntouched) {
    struct Case {
        const char* what;
        std::function<void(PlateLoadTransferTest&)> spoil;
        const char* message;
    };
    const Case cases[] = {
        {"a storey on plate 2 of a project with one",
         [](PlateLoadTransferTest& t) { t.data.Storeys[1].Plate = 2; },
         "Несъществуващ номер на плоча 2 посочен на етаж 1"},
        {"no listing", [](PlateLoadTransferTest& t) { fs::remove(t.File("house.ps1")); },
         "Не съществува файл "},
        {"no plate document", [](PlateLoadTransferTest& t) { fs::remove(t.File("house.ds1")); },
         "Не съществува файл "},
        {"a frame naming joint 9",
         [](PlateLoadTransferTest& t) {
             std::string text = files::ReadWhole(t.File("house.d02"));
             text.replace(text.find("    4    4    6    3"), 20, "    4    4    9    3");
             files::WriteWhole(t.File("house.d02"), text);
         },
         "Несъществуващ възел зададен на елемент 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ProjectData kept = data;
        const std::string d02 = files::ReadWhole(File("house.d02"));
        c.spoil(*this);
        sink.list.clear();
        written.clear();
        EXPECT_TRUE(Run());
        EXPECT_TRUE(sink.Listed(c.message));
        EXPECT_TRUE(written.empty());
        EXPECT_FALSE(sink.Listed("успешно"));
        data = kept;
        fs::copy_file(TransferPath("house.ds1"), folder.path() / "house.ds1",
                      fs::copy_options::overwrite_existing);
        solver::WriteBytes(folder.path() / "house.ps1", listing);
        files::WriteWhole(File("house.d02"), d02);
    }
}

TEST_F(PlateLoadTransferTest, AFailingWriterEndsTheTransfer) {
    writes = 0;
    EXPECT_TRUE(Run());
    EXPECT_EQ(written.size(), 1u); // VNK 2 is not reached
    EXPECT_FALSE(sink.Listed("успешно"));
}

TEST_F(PlateLoadTransferTest, NoStoreyOnAPlateLeavesNothingToTransfer) {
    data.Storeys[1].Plate = 0;
    EXPECT_FALSE(Run());
    EXPECT_TRUE(written.empty());
    EXPECT_FALSE(fs::exists(File("house.k")));
}

} // namespace
} // namespace quarnel::project
