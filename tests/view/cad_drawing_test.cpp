// The model drawn into a CAD program, through the recording CAD back end.

#include "files/SteelSectionValues.h"
#include "model/CadProcedure.h"
#include "model/clsFrame.h"
#include "model/Global.h"
#include "support/RecordingCad.h"
#include "support/RecordingMessageSink.h"
#include "view/CadDrawing.h"

#include <gtest/gtest.h>

using namespace quarnel;
using quarnel::testing::CadRecord;
using quarnel::testing::RecordedPolyline;
using quarnel::testing::RecordingCad;

namespace {

using Lines = std::vector<RecordedPolyline>;

struct CadFixture : ::testing::Test {
    void SetUp() override {
        savedConnect = quarnel::CadConnect;
        quarnel::CadConnect = [this](const std::string&) {
            return std::make_unique<RecordingCad>(record, documents);
        };
        savedEngine = files::SteelSectionValues::Engine;
    }
    void TearDown() override {
        quarnel::CadConnect = savedConnect;
        files::SteelSectionValues::Engine = savedEngine;
    }

    void Draw(const std::string& program = "AutoCAD") {
        Global::ScopedMessageSink scoped(messages);
        view::AcadDraw(f, program);
    }

    int32_t Joint(float x, float y) {
        f.SetJoint(0, x, y);
        return f.JointCount();
    }
    void Element(int32_t j1, int32_t j2, uint8_t secType = 0, int32_t section = 1,
                 int32_t offset = 0) {
        ElementRecord e;
        e.Id = f.ElementCount() + 1;
        e.End1 = j1, e.End2 = j2, e.SecType = secType, e.Section = section, e.Offset = offset;
        f.ElementTable.push_back(e);
        f.CalcElementGeometry(e.Id);
    }
    int32_t Zone(float dx1, float dy1, float dx2, float dy2) {
        f.OffsetTable.push_back(RigidZoneRecord{dx1, dy1, dx2, dy2});
        return Rows(f.OffsetTable);
    }

    void ExpectLines(const Lines& expected, std::size_t from = 0) const {
        ASSERT_GE(record.polylines.size(), from + expected.size());
        for (std::size_t k = 0; k < expected.size(); ++k) {
            const RecordedPolyline& line = record.polylines[from + k];
            EXPECT_EQ(line.layer, expected[k].layer) << "line " << from + k;
            ASSERT_EQ(line.xy.size(), 4u) << "line " << from + k;
            for (int c = 0; c < 4; ++c)
                EXPECT_NEAR(line.xy[c], expected[k].xy[c], 1e-3) << "line " << from + k << " " << c;
        }
    }

    clsFrame f;
    CadRecord record;
    int documents = 1; // documents open in the CAD program
    quarnel::testing::RecordingMessageSink messages;
    platform::CadConnector savedConnect;
    files::SteelSectionValues::EngineFunction savedEngine;
};

} // namespace

// A plane frame whose two elements both have rigid zones, RC 0.3 x 0.5
// (D = 500 / 2 = 250, no inner lines):
//   beam (0, 0)-(4, 0), zones +0.2 and -0.3 along x: axis 200..3700 at y 0,
//   normal (0, 1): end lines y -250..250, faces at y -250 and 250;
//   column (0, 0)-(0, 3), zones +0.1 and -0.2 along y: axis y 100..2800,
//   normal (-1, 0): offset t lies at x = -t.
TEST_F(CadFixture, RigidZonesAndRectangularRcFrame) {
    f.SetStructureType(1);
    f.TSectionTable[1] = RcSectionRecord{0.3f, 0, 0, 0.5f, 0, 0, 0};
    const int32_t a = Joint(0, 0), b = Joint(4, 0), c = Joint(0, 3);
    Element(a, b, 0, 1, Zone(0.2f, 0, -0.3f, 0));
    Element(a, c, 0, 1, Zone(0, 0.1f, 0, -0.2f));
    Draw();
    ExpectLines({{"AXES", {200, 0, 3700, 0}},
                 {"CONC", {200, -250, 200, 250}},
                 {"CONC", {3700, -250, 3700, 250}},
                 {"CONC", {200, -250, 3700, -250}},
                 {"CONC", {200, 250, 3700, 250}},
                 {"AXES", {0, 100, 0, 2800}},
                 {"CONC", {250, 100, -250, 100}},
                 {"CONC", {250, 2800, -250, 2800}},
                 {"CONC", {250, 100, 250, 2800}},
                 {"CONC", {-250, 100, -250, 2800}}});
    EXPECT_EQ(record.polylines.size(), 10u);

    const std::vector<std::string> start = {
        "Visible 0",        "Prompt Моля изчакайте, изчертава се...\r\n",
        "Layers.Add AXES",  "Layers.Add CONC",
        "Layers.Add STEEL", "Layers.Add HIDDEN",
        "ActiveLayer AXES"};
    EXPECT_EQ(std::vector<std::string>(record.calls.begin(), record.calls.begin() + 7), start);
    const std::vector<std::string> end = {"Visible 1", "WindowState 3", "ZoomExtents",
                                          "PlaceMainWindow"};
    EXPECT_EQ(std::vector<std::string>(record.calls.end() - 4, record.calls.end()), end);
    EXPECT_TRUE(messages.Listed("Свързване с AutoCAD..."));
    EXPECT_TRUE(messages.Listed("Край на изчертаване. Активиране на AutoCAD..."));
}

// The unequal I of 300 height, web 10, flanges 200 x 20 and 100 x 10 in a
// plane frame, not turned. Its centroid from the first flange's outer face:
//   (4000*10 + 2700*155 + 1000*295) / 7700 = 753500 / 7700 = 97.857142857 mm.
// Faces at -Cz and 300 - Cz, inner lines at 20 - Cz and 300 - 10 - Cz, all
// on "STEEL". ZWCAD also regenerates the document.
TEST_F(CadFixture, IShapeInAPlaneFrame) {
    constexpr double cz = 753500.0 / 7700.0;
    files::SteelSectionValues::Engine = [](SectionRecord& r) { r.Cz = cz; };
    f.SetStructureType(1);
    f.SSections().Add();
    SectionRecord& s = f.SSections().Row();
    s.Shape = 'I';
    s.H = 300, s.S = 10, s.B1 = 200, s.T1 = 20, s.b2 = 100, s.T2 = 10;
    const int32_t a = Joint(0, 0), b = Joint(5, 0);
    Element(a, b, 1, 1);
    Draw("ZWCAD");
    ExpectLines({{"AXES", {0, 0, 5000, 0}},
                 {"STEEL", {0, -cz, 0, 300 - cz}},
                 {"STEEL", {5000, -cz, 5000, 300 - cz}},
                 {"STEEL", {0, -cz, 5000, -cz}},
                 {"STEEL", {0, 300 - cz, 5000, 300 - cz}},
                 {"STEEL", {0, 20 - cz, 5000, 20 - cz}},
                 {"STEEL", {0, 290 - cz, 5000, 290 - cz}}});
    EXPECT_EQ(record.polylines.size(), 7u);
    EXPECT_EQ(record.calls.back(), "Regen");
}

// A grillage with an RC T: web 0.3, height 0.6, top flange 1.0 x 0.1.
// W = Bf2 = 1000, D = 500, inner lines at (1000 - 300) / 2 = 350 from both
// faces, i.e. at offsets -150 and 150, on "HIDDEN".
TEST_F(CadFixture, TShapedRcInAGrillage) {
    f.SetStructureType(2);
    f.TSectionTable[1] = RcSectionRecord{0.3f, 0, 1.0f, 0.6f, 0, 0.1f, 0};
    const int32_t a = Joint(0, 0), b = Joint(6, 0);
    Element(a, b);
    Draw();
    ExpectLines({{"AXES", {0, 0, 6000, 0}},
                 {"CONC", {0, -500, 0, 500}},
                 {"CONC", {6000, -500, 6000, 500}},
                 {"CONC", {0, -500, 6000, -500}},
                 {"CONC", {0, 500, 6000, 500}},
                 {"HIDDEN", {0, -150, 6000, -150}},
                 {"HIDDEN", {0, 150, 6000, 150}}});
}

// A flanged RC section in a plane frame, mm: web 300 x 600, top flange
// 1000 x 100, bottom flange 500 x 150. Centroid from the bottom face:
//   web      300*600 = 180000 at 300  -> 54 000 000
//   top      700*100 =  70000 at 550  -> 38 500 000
//   bottom   200*150 =  30000 at 75   ->  2 250 000
//   D = 94 750 000 / 280 000 = 338.392857 mm
// Inner lines at 150 - D and 600 - 100 - D on "HIDDEN".
TEST_F(CadFixture, FlangedRcCentroidInAFrame) {
    constexpr double d = 94750000.0 / 280000.0;
    f.SetStructureType(1);
    f.TSectionTable[1] = RcSectionRecord{0.3f, 0.5f, 1.0f, 0.6f, 0.15f, 0.1f, 0};
    const int32_t a = Joint(0, 0), b = Joint(2, 0);
    Element(a, b);
    Draw();
    ExpectLines({{"CONC", {0, -d, 2000, -d}},
                 {"CONC", {0, 600 - d, 2000, 600 - d}},
                 {"HIDDEN", {0, 150 - d, 2000, 150 - d}},
                 {"HIDDEN", {0, 500 - d, 2000, 500 - d}}},
                3);
}

TEST_F(CadFixture, NoOpenDocumentAddsOneFirst) {
    documents = 0;
    f.SetStructureType(1);
    Draw();
    ASSERT_GE(record.calls.size(), 3u);
    EXPECT_EQ(record.calls[0], "Visible 0");
    EXPECT_EQ(record.calls[1], "Documents.Add");
    EXPECT_EQ(record.calls[2].rfind("Prompt ", 0), 0u);
}

// An error while drawing is reported and the application still shown with
// what was drawn; when the CAD program has gone away (462) it is not.
TEST_F(CadFixture, ErrorsWhileDrawing) {
    for (int number : {5, 462}) {
        SCOPED_TRACE(number);
        record = {};
        record.failAtLine = 2;
        record.failNumber = number;
        f.SetStructureType(1);
        const int32_t a = Joint(0, 0), b = Joint(2, 0);
        Element(a, b);
        messages = {};
        Draw();
        EXPECT_EQ(record.polylines.size(), 1u);
        EXPECT_TRUE(messages.Listed(std::to_string(number) + ": The drawing failed"));
        const bool shown =
            std::find(record.calls.begin(), record.calls.end(), "Visible 1") != record.calls.end();
        EXPECT_EQ(shown, number != 462);
    }
}

TEST_F(CadFixture, NoCadProgram) {
    quarnel::CadConnect = [](const std::string&) { return nullptr; };
    Global::ScopedMessageSink scoped(messages);
    view::AcadDraw(f, "AutoCAD");
    EXPECT_TRUE(messages.Listed("AutoCAD не може да бъде намерен."));
}
