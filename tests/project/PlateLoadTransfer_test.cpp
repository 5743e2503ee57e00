// The whole transfer over the solved plate of SolvedPlate.h: the transfer
// reads the plate's document and listing, writes its reactions and the
// column reactions file, and hands the loaded frames of house.d01 and
// house.d02 to the load writer.
#include "files/SafeFile.h"
#include "model/Global.h"
#include "project/PlateLoadTransfer.h"
#include "project/PlateReactions.h"
#include "SolvedPlate.h"
#include "support/RecordingMessageSink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

namespace quarnel::project {
namespace {

using namespace quarnel::project::testing;
namespace fs = std::filesystem;

class PlateLoadTransferTest : public ::testing::Test {
public:
    std::string File(const char* extension) const { return plate.File(extension); }

    bool Run(float tolerance = 0.1f) {
        PlateLoadTransfer transfer(data, [this](std::int32_t vnk, const FrameGeometry& frame) {
            written[vnk] = frame;
            return writes-- > 0;
        });
        const bool failed = transfer.Run(tolerance);
        columns = transfer.Columns();
        return failed;
    }

    SolvedPlate plate;
    quarnel::testing::RecordingMessageSink sink;
    Global::ScopedMessageSink scoped{sink};
    ProjectData data = plate.Project();
    std::map<std::int32_t, FrameGeometry> written;
    std::vector<ColumnEntry> columns;
    int writes = 99; // the writer's successes before it fails
};

// What a frame takes in case 1: its line loads over their clear spans and
// its joint forces.
double Taken(const FrameGeometry& frame) {
    double taken = 0;
    for (std::size_t e = 0; e < frame.Elements.size(); ++e) {
        const FrameGeometry::Element& element = frame.Elements[e];
        taken +=
            frame.LineLoad[0][e] * std::fabs(frame.Joints[element.Second - 1].X + element.Offset2 -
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
    std::ifstream in(File("ls1"), std::ios::binary);
    const PlateCaseReactions reactions = ReadPlateReactions(in, 1, 1);
    ASSERT_EQ(reactions.size(), 1u);
    ASSERT_EQ(reactions[0].size(), 2u);
    EXPECT_NEAR(reactions[0][0].R3 + reactions[0][1].R3, 100, 1e-3);
    // Both frames were written, and between them they carry the 100 kN.
    ASSERT_EQ(written.size(), 2u);
    EXPECT_NEAR(Taken(written[1]) + Taken(written[2]), 100, 1e-2);
    EXPECT_TRUE(fs::exists(File("k")));
    EXPECT_EQ(data.NColumns, 0); // the plate has no joint names: no columns
}

TEST_F(PlateLoadTransferTest, AColumnAtThePlatesJointTakesItsReaction) {
    files::WriteWhole(File("ns1"), "    1 K1\r\n");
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
        {"no listing", [](PlateLoadTransferTest& t) { fs::remove(t.File("ps1")); },
         "Не съществува файл "},
        {"no plate document", [](PlateLoadTransferTest& t) { fs::remove(t.File("ds1")); },
         "Не съществува файл "},
        {"a frame naming joint 9",
         [](PlateLoadTransferTest& t) {
             std::string text = files::ReadWhole(t.File("d02"));
             text.replace(text.find("    4    4    6    3"), 20, "    4    4    9    3");
             files::WriteWhole(t.File("d02"), text);
         },
         "Несъществуващ възел зададен на елемент 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ProjectData kept = data;
        const std::string d02 = files::ReadWhole(File("d02"));
        c.spoil(*this);
        sink.list.clear();
        written.clear();
        EXPECT_TRUE(Run());
        EXPECT_TRUE(sink.Listed(c.message));
        EXPECT_TRUE(written.empty());
        EXPECT_FALSE(sink.Listed("успешно"));
        data = kept;
        plate.Restore();
        files::WriteWhole(File("d02"), d02);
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
    EXPECT_FALSE(fs::exists(File("k")));
}

} // namespace
} // namespace quarnel::project
