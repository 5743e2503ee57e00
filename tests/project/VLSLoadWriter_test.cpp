// The plate loads written into a VNK frame document: compared with the
// documents of tests/data/vnklinks written by hand from the file layout,
// and read back as a model.

#include "files/DeckDocument.h"
#include "files/SafeFile.h"
#include "model/clsFrame.h"
#include "model/Global.h"
#include "model/ModelInvariants.h"
#include "project/VLSLoadWriter.h"
#include "support/RecordingMessageSink.h"
#include "support/TempFolder.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>

namespace quarnel::project {
namespace {

std::string Fixture(const std::string& name) {
    return files::ReadWhole(quarnel::testing::TestData() + "/vnklinks/" + name);
}

// The frame of loads.d01: columns 1-2 and 4-3, beam 2-3; two cases of its own.
FrameGeometry Portal(int cases) {
    FrameGeometry frame;
    frame.Joints.resize(4);
    frame.Elements.resize(3);
    frame.LoadCases = 2;
    frame.ClearLoads(cases);
    // Case 1: joint 1 only a moment that prints 0.001, joint 3 a force of
    // 0.8 (under the old limit of 1), joint 4 a force that prints 0.000;
    // element 1 a line load of exactly the limit 0.001.
    frame.JointForce[0] = {0.0f, 120.5f, 0.8f, 0.0004f};
    frame.JointMoment[0] = {0.0006f, -3.25f, 0.0f, 0.0f};
    frame.LineLoad[0] = {0.001f, 15.25f, 0.0f};
    if (cases >= 2) {
        frame.JointForce[1] = {0.0f, 0.0f, 40.0f, 0.0f};
        frame.LineLoad[1] = {0.0f, -8.0f, 0.0f};
    }
    if (cases >= 3) {
        frame.JointForce[2] = {0.0f, 7.5f, 0.0f, 0.0f};
        frame.LineLoad[2] = {0.0f, 3.0f, 0.0f};
    }
    return frame;
}

class VLSLoadWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        data.FileName = folder.File("house.dvk");
        document = folder.File("house.d01");
        backup = folder.File("house.b01");
        folder.Write("house.d01", Fixture("loads.d01"));
    }

    // Three user cases; combination 1 = E + cases 1 and 2, combination 2 =
    // 1.35 case 1 + 1.5 cases 2 and 3.
    void ThreeCases() {
        data.Cases = {"", "E", "W", "T", "Постоянен", "Полезен", "Сняг"};
        data.Combos.assign(7, std::vector<float>(3, 0.0f));
        data.Combos[1][1] = data.Combos[4][1] = data.Combos[5][1] = 1.0f;
        data.Combos[4][2] = 1.35f;
        data.Combos[5][2] = data.Combos[6][2] = 1.5f;
    }

    quarnel::testing::TempFolder folder;
    quarnel::testing::RecordingMessageSink sink;
    Global::ScopedMessageSink scoped{sink};
    ProjectData data;
    std::string document, backup;
};

TEST_F(VLSLoadWriterTest, MoreProjectCasesGetAllFiveGroupsAndTheBackupKeepsTheFrameAsItWas) {
    ThreeCases();
    ASSERT_TRUE(VLSLoadWriter(data).Write(1, Portal(3)));
    EXPECT_EQ(files::ReadWhole(document), Fixture("loads-three-cases.d01"));
    EXPECT_EQ(files::ReadWhole(backup), Fixture("loads.d01"));
    EXPECT_TRUE(sink.errorBoxes.empty());
}

TEST_F(VLSLoadWriterTest, ASecondTransferReplacesTheProjectLoadsAndKeepsTheHandMadeOnes) {
    ThreeCases();
    FrameGeometry frame = Portal(3);
    ASSERT_TRUE(VLSLoadWriter(data).Write(1, frame));
    // Read again, as the transfer does: the frame has three cases now.
    frame.LoadCases = 3;
    ASSERT_TRUE(VLSLoadWriter(data).Write(1, frame));
    EXPECT_EQ(files::ReadWhole(document), Fixture("loads-three-cases.d01"));
    EXPECT_EQ(files::ReadWhole(backup), Fixture("loads-three-cases.d01"));
}

TEST_F(VLSLoadWriterTest, FewerProjectCasesKeepTheFirstOnes) {
    data.Cases = {"", "E", "W", "T", "Постоянен"};
    data.Combos.assign(5, std::vector<float>(2, 0.0f));
    data.Combos[1][1] = data.Combos[4][1] = 1.0f;
    ASSERT_TRUE(VLSLoadWriter(data).Write(1, Portal(1)));
    EXPECT_EQ(files::ReadWhole(document), Fixture("loads-one-case.d01"));
}

TEST_F(VLSLoadWriterTest, TheRewrittenDocumentReadsBackWithItsLoads) {
    ThreeCases();
    ASSERT_TRUE(VLSLoadWriter(data).Write(1, Portal(3)));
    files::DeckDocument read;
    read.Read(document, false);
    clsFrame& frame = read.Frame();
    model_test::ExpectInvariants(frame);
    ASSERT_EQ(frame.CaseNames.size(), 7u);
    EXPECT_EQ(frame.CaseNames[6], "Сняг");
    EXPECT_EQ(frame.CombinationCount(), 2);
    EXPECT_FLOAT_EQ(frame.ComboMatrix[4][2], 1.35f);
    EXPECT_FLOAT_EQ(frame.ComboMatrix[6][2], 1.5f);
    // Case 1 (entry 4 after E, W, T): the project loads are marked as
    // generated, the hand-made force on joint 2 is not. The 0.001 moment on
    // joint 1 is written, but a model keeps loads above 0.001 only.
    int generated = 0, handMade = 0;
    bool small = false;
    for (int r = 1; r < static_cast<int>(frame.JLoadTable.size()); ++r) {
        const LoadRecord& load = frame.JLoadTable[r];
        if (load.LoadCase != 4 || load.Q1 == 0) continue;
        (load.Auto ? generated : handMade) += 1;
        small = small || (load.Auto && load.Q1 == 0.8f);
    }
    EXPECT_EQ(generated, 3); // joint 2 force and moment, joint 3 force
    EXPECT_EQ(handMade, 1);
    EXPECT_TRUE(small);
}

// Each failure leaves the document as it was, byte for byte.
TEST_F(VLSLoadWriterTest, AFailureLeavesTheDocumentAsItWas) {
    ThreeCases();
    struct Case {
        const char* what;
        std::string bytes;
        bool nan;
    };
    const std::string whole = Fixture("loads.d01");
    const Case cases[] = {
        {"a load that is no number", whole, true},
        {"a document ending inside its cases", whole.substr(0, whole.find("33.000")), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        folder.Write("house.d01", c.bytes);
        sink.list.clear();
        FrameGeometry frame = Portal(3);
        if (c.nan) frame.LineLoad[1][1] = std::numeric_limits<float>::quiet_NaN();
        EXPECT_FALSE(VLSLoadWriter(data).Write(1, frame));
        EXPECT_EQ(files::ReadWhole(document), c.bytes);
        EXPECT_FALSE(sink.list.empty());
    }
    // A missing document is a failure too, with nothing written.
    EXPECT_FALSE(VLSLoadWriter(data).Write(2, Portal(3)));
    EXPECT_FALSE(std::filesystem::exists(folder.File("house.d02")));
}

} // namespace
} // namespace quarnel::project
