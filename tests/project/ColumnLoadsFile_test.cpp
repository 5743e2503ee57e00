// The column loads file of a building project from frame documents and
// route-2 listings written by hand, against sums worked out by hand, and
// read back into a frame by the frame's own reader.
#include "project/ColumnLoadsFile.h"

#include "files/ResultQueries.h"
#include "files/ResultsReader.h"
#include "files/SafeFile.h"
#include "model/Global.h"
#include "model/clsFrame.h"
#include "project/ProjectModelFile.h"
#include "FrameDocuments.h"
#include "support/RecordingMessageSink.h"
#include "support/TempFolder.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace quarnel::project {
namespace {

namespace fs = std::filesystem;

using testing::WriteFrame;

// Three storeys of 3 on the base level 0, one user case, no building cases.
ProjectData Project(const std::string& file) {
    ProjectData data;
    data.FileName = file;
    data.NStoreys = 3;
    data.Storeys.assign(4, StoreyRecord{});
    for (int i = 1; i <= 3; ++i) data.Storeys[static_cast<std::size_t>(i)].Height = 3;
    data.Cases = {"", "E", "W", "T", "Вертикален товар"};
    data.Combos.assign(5, std::vector<float>(1, 0.f));
    return data;
}

class ColumnLoadsFixture : public ::testing::Test {
protected:
    quarnel::testing::TempFolder folder;
    quarnel::testing::RecordingMessageSink sink;
    Global::ScopedMessageSink scoped{sink};
};

// VNK 1 along X and VNK 2 along Y cross at the origin; VNK 3, also along
// Y, stands 0.1 beside it. Their listings give the columns N = -100, -200,
// -300 in storey 1 and -50, -80, -90 in storey 2, with M = ±1, Q = 2 and
// M = ±3, Q = 4 (the same in every frame).
TEST_F(ColumnLoadsFixture, CrossingFramesAddUpWhereTheirColumnsMeet) {
    const std::string base = (folder.Path() / "P.").string();
    ProjectData data = Project(base + "dvk");
    data.NVLS = 3;
    data.VLS.assign(4, VlsRecord{});
    data.VLS[2].Angle = 90;
    data.VLS[3].X = 0.1f;
    data.VLS[3].Angle = 90;
    for (const char* n : {"01", "02", "03"}) {
        WriteFrame(base + "d" + n);
        fs::copy_file(quarnel::testing::TestData() + "/building-report/columns/P.p" + n,
                      base + "p" + n);
    }
    ColumnLoadsFile::Write(data, 0.1f);

    // By hand: at the crossing N = -100 - 200, M cos a = 1 (VNK 1), M sin a
    // = 1 (VNK 2), Q likewise 2 and 2; beside it VNK 3 alone (cos 90 = 0).
    const std::string expected =
        " 3 \r\n     0.000\r\n"
        " 2 \r\n"
        "     0.000     0.000     3.000    1\r\n"
        "  -300.000     1.000     1.000     2.000     2.000  -300.000    -1.000    -1.000     2.000     2.000\r\n"
        "     0.100     0.000     3.000    1\r\n"
        "  -300.000     0.000     1.000     0.000     2.000  -300.000     0.000    -1.000     0.000     2.000\r\n"
        " 2 \r\n"
        "     0.000     0.000     6.000    1\r\n"
        "  -130.000     3.000     3.000     4.000     4.000  -130.000    -3.000    -3.000     4.000     4.000\r\n"
        "     0.100     0.000     6.000    1\r\n"
        "   -90.000     0.000     3.000     0.000     4.000   -90.000     0.000    -3.000     0.000     4.000\r\n"
        " 0 \r\n";
    EXPECT_EQ(files::ReadWhole(base + "lvk"), expected);

    // Read back into VNK 1: its columns carry the axial forces of the
    // crossing, not those of VNK 3 beside it.
    clsFrame frame;
    ReadFrameModel(base + "d01", frame);
    std::ifstream listing(base + "p01", std::ios::binary);
    ASSERT_TRUE(files::ReadPost(frame, listing));
    std::ifstream loads(base + "lvk", std::ios::binary);
    files::ReadColumnLoads(frame, loads);
    EXPECT_FLOAT_EQ(frame.ElementTable[1].EndN[1][0], -300.f);
    EXPECT_FLOAT_EQ(frame.ElementTable[1].EndN[1][1], -300.f);
    EXPECT_FLOAT_EQ(frame.ElementTable[2].EndN[1][0], -130.f);
    EXPECT_FLOAT_EQ(frame.ElementTable[2].EndN[1][1], -130.f);
    EXPECT_TRUE(sink.errorBoxes.empty());
}

TEST_F(ColumnLoadsFixture, AMissingListingWritesNoFileAndRemovesTheOldOne) {
    const std::string base = (folder.Path() / "P.").string();
    ProjectData data = Project(base + "dvk");
    data.NVLS = 1;
    data.VLS.assign(2, VlsRecord{});
    WriteFrame(base + "d01");
    files::WriteWhole(base + "lvk", " 1 \r\n     0.000\r\n 0 \r\n");
    EXPECT_THROW(ColumnLoadsFile::Write(data, 0.1f), ProgramError);
    EXPECT_FALSE(fs::exists(base + "lvk"));
}

// One column end of one result case.
files::ColumnEnd End(float x, int32_t storey, int32_t side, float n, int cases = 1) {
    files::ColumnEnd end;
    end.X = x;
    end.Stor = storey;
    end.Side = side;
    end.N.assign(static_cast<std::size_t>(cases) + 1, n);
    end.M.assign(static_cast<std::size_t>(cases) + 1, 0);
    end.Q.assign(static_cast<std::size_t>(cases) + 1, 0);
    return end;
}

TEST(ColumnLoads, EndsOutsideTheStoreysAreLeftOutAndPositionsKeepTheirOrder) {
    const ProjectData data = Project("P.dvk");
    ColumnLoadsFile loads(data, 0.1f);
    loads.Add({files::ColumnEnd{}, End(0, 0, 0, -1), End(0, 4, 1, -2), End(5, 1, 0, -3),
               End(0, 1, 1, -4), End(5.09f, 1, 1, -5)},
              0, 0, 0);
    ASSERT_EQ(loads.Storey(1).size(), 2u);
    EXPECT_FLOAT_EQ(loads.Storey(1)[0].X, 5);
    EXPECT_FLOAT_EQ(loads.Storey(1)[0].Cases[0][1][0], -3);
    EXPECT_FLOAT_EQ(loads.Storey(1)[0].Cases[1][1][0], -5);
    EXPECT_FLOAT_EQ(loads.Storey(1)[1].Cases[1][1][0], -4);
    EXPECT_TRUE(loads.Storey(2).empty());
    EXPECT_TRUE(loads.Storey(3).empty());
    // A listing of fewer result cases than the project's is not summed.
    ProjectData more = data;
    more.Cases.push_back("Полезен");
    more.Combos.push_back(std::vector<float>(1, 0.f));
    ColumnLoadsFile other(more, 0.1f);
    EXPECT_THROW(other.Add({files::ColumnEnd{}, End(0, 1, 0, -1)}, 0, 0, 0), ProgramError);
}

TEST(ColumnLoads, TheResultCasesOfEveryFrame) {
    ProjectData data = Project("P.dvk");
    // Two user cases, E with three forms, two combinations: one with an
    // earthquake factor (6 rows), one without (1): 2 + 3 + 6 + 1.
    data.Cases.push_back("Полезен");
    data.EarthquakeOn = true;
    data.Modes = 3;
    data.Combos.assign(6, std::vector<float>(3, 0.f));
    data.Combos[1][1] = 1;
    data.Combos[4][1] = 1;
    data.Combos[4][2] = 1.35f;
    EXPECT_EQ(ResultCaseCount(data), 12);
    // With W and T as well: 2 + 3 + 2 + 1 + 6 + 1; a wind combination gives 3.
    data.WindOn = data.TemperatureOn = true;
    EXPECT_EQ(ResultCaseCount(data), 15);
    data.Combos[2][2] = 1;
    EXPECT_EQ(ResultCaseCount(data), 17);
}

} // namespace
} // namespace quarnel::project
