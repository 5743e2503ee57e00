// Steel section outlines drawn into a CAD program, and the procedure round
// them, through the recording CAD back end and the DXF one.
//
// Every vertex below is worked by hand from the outline rules: millimetres,
// x right, y up; origin the heel of an "L", the back of the web at mid-height
// of a "C", else the middle of the bounding box; b = tan(22.5°) on the
// vertex where a quarter arc starts, + counter-clockwise.

#include "model/CadProcedure.h"
#include "model/Global.h"
#include "platform/DxfCadApplication.h"
#include "sections/DrawSectionInCad.h"
#include "support/RecordingCad.h"
#include "support/RecordingMessageSink.h"

#include "OneSection.h"

#include <gtest/gtest.h>

#include <fstream>
#include <utility>
#include <vector>
#include "support/TestPaths.h"

using namespace quarnel;
using quarnel::testing::CadRecord;
using quarnel::testing::RecordingCad;
using sections_test::Dimensions;
using sections_test::OneSection;

namespace {

constexpr double b = 0.414213562373095;

using Bulges = std::vector<std::pair<int, double>>;

// clang-format off: the vertex tables keep one line per group of vertices.

struct OutlineCase {
    Dimensions section;
    std::vector<double> xy;
    Bulges bulges;
};

// The I of the worked example: B1 200, b2 150, H 300, T1 = T2 10, S 6,
// ri 12, ro 0; h = 150, S/2 = 3.
const OutlineCase I_Example = {
    {"I", 300, 6, 200, 10, 150, 10, 12, 0},
    {100, -150, 100, -140, 100,  -140, 15,   -140, 3,    -128,  // 0-4: bottom flange, root
     3,   128,  15,  140,  75,   140,  75,   140,  75,   150,   // 5-9: root, top flange
     -75, 150,  -75, 140,  -75,  140,  -15,  140,  -3,   128,   // 10-14: 9 … 5 mirrored
     -3,  -128, -15, -140, -100, -140, -100, -140, -100, -150}, // 15-19: 4 … 0 mirrored
    {{1, b}, {3, -b}, {5, -b}, {7, b}, {11, b}, {13, -b}, {15, -b}, {17, b}}};

const OutlineCase Outlines[] = {
    I_Example,
    // L: B1 100, H 80, T1 10, S 8, ri 12, ro 6.
    {{"L", 80, 8, 100, 10, 0, 0, 12, 6},
     {0, 0, 100, 0, 100, 4, 94, 10, 20, 10, 8, 22, 8, 74, 2, 80, 0, 80},
     {{2, b}, {4, -b}, {6, b}}},
    // T: flange b2 120 × T2 10, H 100 (h 50), S 8, ri 6, ro 4.
    {{"T", 100, 8, 0, 0, 120, 10, 6, 4},
     {60, 50,  60, 44, 56,  40, 10,  40, 4,   34, 4,   -50,
      -4, -50, -4, 34, -10, 40, -56, 40, -60, 44, -60, 50},
     {{1, -b}, {3, b}, {7, b}, {9, -b}}},
    // C: B1 60, H 200 (h 100), T1 10, S 6, ri 8, ro 4.
    {{"C", 200, 6, 60, 10, 60, 10, 8, 4},
     {0, -100, 60, -100, 60, -94, 56, -90, 14, -90, 6, -82,
      6, 82,   14, 90,   56, 90,  60, 94,  60, 100, 0, 100},
     {{2, b}, {4, -b}, {6, -b}, {8, b}}},
    // R: B1 40 × H 20.
    {{"R", 20, 0, 40}, {-20, -10, 20, -10, 20, 10, -20, 10}, {}},
    // B: B1 100 × H 200, S 5, T1 8, ri 5, ro 10; inside bi 45, hi 92; the
    // slit at the middle of the top wall, no bulge at vertex 9.
    {{"B", 200, 5, 100, 8, 100, 8, 5, 10},
     {0,   100, 40,  100, 50, 90,  50, -90, 40,  -100, -40, -100, -50, -90,
      -50, 90,  -40, 100, 0,  100, 0,  92,  -40, 92,   -45, 87,   -45, -87,
      -40, -92, 40,  -92, 45, -87, 45, 87,  40,  92,   0,   92},
     {{1, -b}, {3, -b}, {5, -b}, {7, -b}, {11, b}, {13, b}, {15, b}, {17, b}}},
};

// clang-format on

// The texts of the message list, oldest first, without their numbers.
std::vector<std::string> Texts(const quarnel::testing::RecordingMessageSink& sink) {
    std::vector<std::string> texts;
    for (auto line = sink.list.rbegin(); line != sink.list.rend(); ++line)
        texts.push_back(line->substr(line->find(" - ") + 3));
    return texts;
}

struct SectionCad : ::testing::Test {
    void SetUp() override {
        saved = CadConnect;
        CadConnect = [this](const std::string& name) -> std::unique_ptr<platform::CadApplication> {
            connected.push_back(name);
            if (!installed) return nullptr;
            return std::make_unique<RecordingCad>(record, documents);
        };
    }
    void TearDown() override { CadConnect = saved; }

    void Draw(const clsSection& table) {
        Global::ScopedMessageSink scoped(messages);
        RecordingCad cad(record);
        table.AcadDrawSection(cad);
    }
    void Procedure(const std::string& name, const sections::SectionDrawing& draw, bool quit) {
        Global::ScopedMessageSink scoped(messages);
        sections::DrawSectionInCad(name, draw, quit);
    }

    CadRecord record;
    int documents = 1;
    bool installed = true;
    std::vector<std::string> connected;
    quarnel::testing::RecordingMessageSink messages;
    platform::CadConnector saved;
};

} // namespace

TEST_F(SectionCad, PolylineOutlinesOfTheSixShapes) {
    for (const OutlineCase& c : Outlines) {
        SCOPED_TRACE(c.section.shape);
        record = {};
        Draw(OneSection(c.section));
        ASSERT_EQ(record.polylines.size(), 1u);
        EXPECT_TRUE(record.circles.empty());
        const auto& line = record.polylines[0];
        ASSERT_EQ(line.xy.size(), c.xy.size());
        for (std::size_t k = 0; k < c.xy.size(); ++k)
            EXPECT_DOUBLE_EQ(line.xy[k], c.xy[k]) << "vertex " << k / 2 << (k % 2 ? " y" : " x");
        EXPECT_EQ(line.bulges, c.bulges);
        EXPECT_TRUE(line.closed);
        EXPECT_TRUE(messages.list.empty());
    }
}

// The round shapes are circles round the origin, radius B1/2 (and, inside a
// tube, B1/2 - T1), never a polyline.
TEST_F(SectionCad, RoundShapesAreCircles) {
    Draw(OneSection({"P", 0, 0, 168.3, 8}));
    ASSERT_EQ(record.circles.size(), 2u);
    EXPECT_DOUBLE_EQ(record.circles[0].radius, 84.15);
    EXPECT_DOUBLE_EQ(record.circles[1].radius, 76.15);
    for (const auto& circle : record.circles)
        EXPECT_EQ(circle.centre, (std::array<double, 3>{0, 0, 0}));
    record = {};
    Draw(OneSection({"O", 0, 0, 50}));
    ASSERT_EQ(record.circles.size(), 1u);
    EXPECT_DOUBLE_EQ(record.circles[0].radius, 25);
    EXPECT_TRUE(record.polylines.empty());
}

// A shape outside the eight has no outline: the CAD program refuses the empty
// polyline and its failure is reported; a CAD failure likewise.
TEST_F(SectionCad, FailuresAreReported) {
    Draw(OneSection({"X", 100, 5, 50, 5}));
    EXPECT_TRUE(record.polylines.empty());
    EXPECT_EQ(Texts(messages), std::vector<std::string>{"5: Invalid procedure call or argument"});

    messages = {};
    record.failAtLine = 1;
    record.failNumber = 462;
    Draw(OneSection(I_Example.section));
    EXPECT_EQ(Texts(messages), std::vector<std::string>{"462: The drawing failed"});
}

// Connect, a drawing added when none is open, the layer, the drawing, then
// the program shown in front; only ZWCAD regenerates.
TEST_F(SectionCad, ProcedureShowsTheProgram) {
    const clsSection table = OneSection({"R", 20, 0, 40});
    for (const std::string name : {"AutoCAD", "ZWCAD"}) {
        SCOPED_TRACE(name);
        record = {};
        messages = {};
        documents = 0;
        Procedure(
            name,
            [&](platform::CadDocument& doc, const std::string&) { table.AcadDrawSection(doc); },
            false);
        std::vector<std::string> calls = {
            "Visible 0",        "Documents.Add",     "Prompt Моля изчакайте, изчертава се...\r\n",
            "Layers.Add STEEL", "ActiveLayer STEEL", "Polyline",
            "Visible 1",        "WindowState 3",     "ZoomExtents",
            "PlaceMainWindow"};
        if (name == "ZWCAD") calls.push_back("Regen");
        EXPECT_EQ(record.calls, calls);
        EXPECT_EQ(record.polylines.at(0).layer, "STEEL");
        EXPECT_EQ(Texts(messages), (std::vector<std::string>{
                                       "Свързване с " + name + "...",
                                       "Моля изчакайте, изчертава се...",
                                       "Край на изчертаване. Активиране на " + name + "...",
                                   }));
    }
    EXPECT_EQ(connected, (std::vector<std::string>{"AutoCAD", "ZWCAD"}));
}

// With quit at end the program is closed, also after a failing drawing; a
// program that has gone away (462) ends the procedure at once.
TEST_F(SectionCad, ProcedureQuitsAtEnd) {
    struct Case {
        int failure; // 0: the drawing succeeds
        std::vector<std::string> tail;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {0,
         {"Polyline", "Quit"},
         {"Свързване с ZWCAD...", "Моля изчакайте, изчертава се...",
          "Край на изчертаване. Активиране на ZWCAD..."}},
        {5,
         {"Polyline", "Quit"},
         {"Свързване с ZWCAD...", "Моля изчакайте, изчертава се...", "5: Row 2 failed"}},
        {462,
         {"Polyline"},
         {"Свързване с ZWCAD...", "Моля изчакайте, изчертава се...", "462: Row 2 failed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failure);
        record = {};
        messages = {};
        Procedure(
            "ZWCAD",
            [&](platform::CadDocument& doc, const std::string& name) {
                EXPECT_EQ(name, "ZWCAD");
                doc.AddLightWeightPolyline({0, 0, 1, 1});
                if (c.failure) throw platform::CadError(c.failure, "Row 2 failed");
            },
            true);
        const std::vector<std::string> tail(record.calls.end() - c.tail.size(), record.calls.end());
        EXPECT_EQ(tail, c.tail);
        EXPECT_EQ(Texts(messages), c.texts);
    }
}

TEST_F(SectionCad, NoProgramOfThatName) {
    installed = false;
    bool drawn = false;
    Procedure(
        "AutoCAD", [&](platform::CadDocument&, const std::string&) { drawn = true; }, false);
    EXPECT_FALSE(drawn);
    EXPECT_EQ(Texts(messages), (std::vector<std::string>{"Свързване с AutoCAD...",
                                                         "AutoCAD не може да бъде намерен."}));
}

// The DXF back end writes the worked I as one closed R12 polyline; the
// expected entities were typed from the vertex list above.
TEST(SectionCadDxf, IOutlineEntitiesByteForByte) {
    platform::DxfCadApplication dxf(::testing::TempDir(), {});
    dxf.AddDocument();
    dxf.SetActiveLayer("STEEL");
    OneSection(I_Example.section).AcadDrawSection(dxf.ActiveDocument());
    const std::string text = dxf.Drawing();
    const std::string begin = "  2\nENTITIES\n", end = "  0\nENDSEC\n";
    const std::size_t from = text.find(begin);
    ASSERT_NE(from, std::string::npos);
    const std::size_t to = text.find(end, from);
    ASSERT_NE(to, std::string::npos);

    std::ifstream golden(quarnel::testing::TestData() + "/sections/I-outline-entities.dxf", std::ios::binary);
    ASSERT_TRUE(golden) << "golden file missing";
    const std::string expected{std::istreambuf_iterator<char>(golden), {}};
    EXPECT_EQ(text.substr(from + begin.size(), to - from - begin.size()), expected);
}
