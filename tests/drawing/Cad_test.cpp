// The DXF export against files written out by hand from the export's
// layout, its failures, the proposed file names, and the shipped template
// with a written file audited by an independent DXF reader (ezdxf).
#include "drawing/Cad.h"

#include "files/ResultDiagrams.h"
#include "model/ErrorMessageText.h"
#include "model/Global.h"
#include "support/RecordingMessageSink.h"
#include "support/TempFolder.h"
#include "../files/ResultModels.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

using namespace quarnel;
using drawing::CadText;
using drawing::ReinforcementScale;
using files_test::AddElement;
using files_test::AddJoint;

namespace {

// A template with the two places the export looks for, and lines after
// "ENTITIES" that it must not copy.
const std::string kTemplate = "  0\nSECTION\n  2\nHEADER\n  9\n$HANDSEED\n  5\nFFFF\n  0\nENDSEC\n"
                              "  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n  0\nEOF\n";
const std::string kHead = "  0\r\nSECTION\r\n  2\r\nHEADER\r\n  9\r\n$HANDSEED\r\n  5\r\n";
const std::string kTables = "  0\r\nENDSEC\r\n  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\n";
const std::string kEnd = "ENDSEC\r\n  0\r\nEOF\r\n";

const ReinforcementScale kScale{1.5f, 3.35f, 5.03f};

// Lines of text joined with CR LF, each ended by one.
std::string Crlf(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines)
        text.append(line).append("\r\n");
    return text;
}

std::string Seeded(const std::string& seed, const std::string& entities) {
    return kHead + seed + "\r\n" + kTables + entities + kEnd;
}

class CadTest : public ::testing::Test {
protected:
    clsFrame frame;
};

TEST_F(CadTest, NoElementShownGivesTheTemplatePartAndTheFirstSeed) {
    frame.ShowSelection = true;
    AddJoint(frame, 0, 0);
    AddJoint(frame, 4, 0);
    AddElement(frame, 1, 2);
    frame.DeSelectAll();
    EXPECT_EQ(CadText(frame, kTemplate, 0.15f, kScale), Seeded("1001", ""));
}

TEST_F(CadTest, WithoutDesignValuesEveryElementIsOneAxisLineBetweenItsFlexibleEnds) {
    // Element 1 has the rigid zone (0.2, 0.3) at its first joint (0, 0) and
    // (-0.1, 0) at its second (4, 0); element 2 none. Not shown selected:
    // every element is written (and stays selected).
    frame.OffsetTable.push_back(RigidZoneRecord{0.2f, 0.3f, -0.1f, 0, 0, 0, 1});
    AddJoint(frame, 0, 0);
    AddJoint(frame, 4, 0);
    AddJoint(frame, 4, 3);
    AddElement(frame, 1, 2, 1);
    AddElement(frame, 2, 3);
    frame.DeSelectAll();
    const std::string expected = Seeded(
        "1003", Crlf({"LINE", "  5", "1001", "  8", "e", " 10", "0.200000", " 20", "0.300000",
                      " 30", "0.000000", " 11", "3.900000", " 21", "0.000000", " 31", "0.000000",
                      "  0", "LINE", "  5", "1002", "  8", "e", " 10", "4.000000", " 20",
                      "0.000000", " 30", "0.000000", " 11", "4.000000", " 21", "3.000000", " 31",
                      "0.000000", "  0"}));
    EXPECT_EQ(CadText(frame, kTemplate, 0.15f, kScale), expected);
    EXPECT_EQ(Rows(frame.SelElements), 2);
}

TEST_F(CadTest, ATopReinforcementDiagramGivesFourLinesAndTwoTexts) {
    // A beam (0, 0)-(4, 0) with the top reinforcement 2 and 4 cm² at its
    // ends: the diagram's largest value is half a unit, so its ordinates
    // are 0.25 and 0.5 above the axis (the top side). Text height 0.15:
    // d = 0.015, the start value at (0.015, 0.015), the end value at
    // (3.985, -0.015) right- and top-aligned; 2 lies in step 2 (1.5 ≤ 2 <
    // 3.35), 4 in step 3.
    frame.SetJob(2);
    AddJoint(frame, 0, 0);
    AddJoint(frame, 4, 0);
    AddElement(frame, 1, 2);
    frame.ElementTable[1].MaxReinforcement[2] = {2, 4};
    files::AsLabels(frame, 2);
    const std::string expected = Seeded(
        "1007",
        Crlf({"LINE", "  5", "1001", "  8", "e", " 10", "0.000000", " 20", "0.000000", " 30",
              "0.000000", " 11", "4.000000", " 21", "0.000000", " 31", "0.000000", "  0",
              "LINE", "  5", "1002", "  8", "d", " 10", "0.000000", " 20", "0.000000", " 30",
              "0.000000", " 11", "0.000000", " 21", "0.250000", " 31", "0.000000", "  0",
              "LINE", "  5", "1003", "  8", "d", " 10", "0.000000", " 20", "0.250000", " 30",
              "0.000000", " 11", "4.000000", " 21", "0.500000", " 31", "0.000000", "  0",
              "LINE", "  5", "1004", "  8", "d", " 10", "4.000000", " 20", "0.500000", " 30",
              "0.000000", " 11", "4.000000", " 21", "0.000000", " 31", "0.000000", "  0",
              "TEXT", "  5", "1005", "  8", "s2", " 10", "0.015000", " 20", "0.015000", " 30",
              "0.000000", " 40", "0.150000", "  1", "2.00", " 50", "0.000000", "  0",
              "TEXT", "  5", "1006", "  8", "s3", " 10", "3.985000", " 20", "-0.015000", " 30",
              "0.000000", " 40", "0.150000", "  1", "4.00", " 50", "0.000000", " 72", "     2",
              " 11", "3.985000", " 21", "-0.015000", " 31", "0.000000", " 73", "     3", "  0"}));
    EXPECT_EQ(CadText(frame, kTemplate, 0.15f, kScale), expected);
}

TEST(CadScale, AValueGoesToTheFirstStepAboveIt) {
    const struct {
        float value;
        int step;
    } cases[] = {{1.2f, 1}, {1.5f, 2}, {4, 3}, {5.03f, 0}, {6, 0}, {0, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(drawing::ScaleStep(c.value, kScale), c.step) << c.value;
    EXPECT_EQ(drawing::ScaleStep(1, ReinforcementScale{}), 0);
}

TEST_F(CadTest, TwelveEntitiesGiveTheSeed100DWhateverTheTemplateHeld) {
    for (int j = 0; j < 13; ++j)
        AddJoint(frame, static_cast<float>(j), 0);
    for (int e = 1; e <= 12; ++e)
        AddElement(frame, e, e + 1);
    const std::string text = CadText(frame, kTemplate, 0.15f, kScale);
    EXPECT_EQ(text.substr(kHead.size(), 6), "100D\r\n");
}

TEST_F(CadTest, ATemplateWithoutItsMarkersIsRefused) {
    AddJoint(frame, 0, 0);
    AddJoint(frame, 4, 0);
    AddElement(frame, 1, 2);
    for (const std::string& broken :
         {std::string("  0\nSECTION\n  2\nENTITIES\n  0\n"), std::string("  9\n$HANDSEED\n  5\n"),
          std::string("  9\n$HANDSEED\n  5\n1\n  2\nENTITIES\n")}) {
        EXPECT_THROW(CadText(frame, broken, 0.15f, kScale), ProgramError) << broken;
    }
}

TEST(CadNames, TheProposedNameTellsTheKindAndTheValueShown) {
    const struct {
        const char* document;
        int structureType, asLabels;
        const char* name;
    } cases[] = {
        {"house.ds3", 2, 2, "house_pl3_g.dxf"}, {"a.dra", 1, 0, "a.dxf"},
        {"p.d00", 3, 0, "p.dxf"},               {"p.d03", 3, 1, "p_vnk3_d.dxf"},
        {"g.dsk", 2, 5, "g_nu.dxf"},            {"g.dst", 2, 3, "g_pl0_n.dxf"},
        {"/w/b.dra", 1, 4, "/w/b_u.dxf"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(drawing::ProposedDxfName(c.document, c.structureType, c.asLabels), c.name)
            << c.document;
}

// The shipped template: what an R12 reader needs, and a written file that
// an independent reader audits without an error or a fix.
class CadFileTest : public CadTest {
protected:
    quarnel::testing::TempFolder folder;
};

TEST_F(CadFileTest, AWrittenFilePassesAnIndependentReadersAudit) {
    frame.SetJob(2);
    AddJoint(frame, 0, 0);
    AddJoint(frame, 4, 0);
    AddJoint(frame, 4, 3);
    AddElement(frame, 1, 2);
    AddElement(frame, 2, 3);
    frame.ElementTable[1].MaxReinforcement[2] = {1.2f, 4};
    frame.ElementTable[2].MaxReinforcement[2] = {6, 1.5f};
    files::AsLabels(frame, 2);
    const std::string file = folder.File("house_g.dxf");
    quarnel::testing::RecordingMessageSink sink;
    Global::ScopedMessageSink scoped(sink);
    ASSERT_TRUE(drawing::Cad(frame, file, 0.15f, kScale)) << (sink.list.empty() ? std::string() : sink.list.front());

    // ezdxf reads the file, audits it and prints the version, the errors
    // and fixes, the entities per layer, the end text's alignment and
    // whether every handle is unique, below the seed and on a layer of the
    // template.
    const std::string script = folder.File("audit.py");
    std::ofstream(script) << R"(import sys, collections, ezdxf
doc = ezdxf.readfile(sys.argv[1])
audit = doc.audit()
print(doc.dxfversion, len(audit.errors), len(audit.fixes))
msp = doc.modelspace()
counts = collections.Counter(e.dxf.layer for e in msp)
print(" ".join("%s:%d" % item for item in sorted(counts.items())))
texts = msp.query("TEXT")
print(texts[1].dxf.halign, texts[1].dxf.valign, texts[1].dxf.text)
seed = int(doc.header["$HANDSEED"], 16)
handles = [int(e.dxf.handle, 16) for e in msp]
layers = set(layer.dxf.name for layer in doc.layers)
print(len(set(handles)) == len(handles), max(handles) < seed, all(e.dxf.layer in layers for e in msp))
)";
    const std::string output = folder.File("audit.txt");
    const std::string command =
        "/usr/bin/python3 " + script + " " + file + " > " + output + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(output);
    std::stringstream read;
    read << in.rdbuf();
    // Two axes, six diagram lines, the values 1.2 (s1), 4 (s3), 6 (s0) and
    // 1.5 (s2).
    EXPECT_EQ(read.str(), "AC1009 0 0\nd:6 e:2 s0:1 s1:1 s2:1 s3:1\n2 3 4.00\nTrue True True\n");
}

TEST_F(CadFileTest, AFailingExportLeavesTheChosenFileAsItWas) {
    AddJoint(frame, 0, 0);
    AddJoint(frame, 4, 0);
    AddElement(frame, 1, 2);
    frame.AsLabels = 2; // a design value shown, but no diagram placed
    const std::string file = folder.Write("old.dxf", "the old drawing");
    quarnel::testing::RecordingMessageSink sink;
    Global::ScopedMessageSink scoped(sink);
    EXPECT_FALSE(drawing::Cad(frame, file, 0.15f, kScale));
    EXPECT_EQ(sink.errorBoxes.size(), 1u);
    EXPECT_EQ(quarnel::testing::TempFolder::Read(file), "the old drawing");
}

} // namespace
