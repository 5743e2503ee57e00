// Golden documents made by hand from the file layout: each reads and writes
// back byte for byte, and the model read holds what the lines say.
#include <gtest/gtest.h>

#include "files/DocumentFile.h"
#include "files/DocumentHolder.h"
#include "model/Global.h"
#include "support/RecordingMessageSink.h"

namespace quarnel::files::testing {
namespace {

class GoldenDocument : public ::testing::TestWithParam<const char*> {};

TEST_P(GoldenDocument, ReadsAndWritesBackByteForByte) {
    quarnel::testing::RecordingMessageSink sink;
    Global::ScopedMessageSink scoped(sink);
    const std::string bytes = Fixture(GetParam());
    ASSERT_FALSE(bytes.empty());
    DocumentHolder doc;
    doc.Read(bytes);
    const std::vector<std::string> expected = Lines(bytes), written = Lines(doc.Write());
    ASSERT_EQ(expected.size(), written.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(expected[i], written[i]) << "line " << i + 1;
    EXPECT_TRUE(sink.errorBoxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, GoldenDocument,
                         ::testing::Values("portal.dra", "grillage.dsk", "plate.dsk",
                                           "building.d00"));

// An older document reads, and writes back in the layout of version 6.6.
class OlderDocument : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(OlderDocument, WritesBackInTheCurrentLayout) {
    quarnel::testing::RecordingMessageSink sink;
    Global::ScopedMessageSink scoped(sink);
    DocumentHolder doc;
    doc.Read(Fixture(GetParam().first));
    const std::vector<std::string> expected = Lines(Fixture(GetParam().second)),
                                   written = Lines(doc.Write());
    ASSERT_EQ(expected.size(), written.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(expected[i], written[i]) << "line " << i + 1;
    EXPECT_TRUE(sink.errorBoxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Versions, OlderDocument,
                         ::testing::Values(std::pair{"old-grillage.dsk",
                                                     "old-grillage.expected.dsk"},
                                           std::pair{"v55.dra", "v55.expected.dra"},
                                           std::pair{"v62.dra", "v62.expected.dra"}));

TEST(GoldenDocument, PortalFrameHoldsItsTablesAndLoads) {
    DocumentHolder doc;
    doc.Read(Fixture("portal.dra"));
    const clsFrame& f = *doc.frame;
    EXPECT_EQ(f.StructureType(), 1);
    EXPECT_EQ(f.Units, 1);
    EXPECT_EQ(f.Obect, "Портална рамка");
    EXPECT_EQ(f.KTK, "Петров");
    ASSERT_EQ(Rows(f.JointTable), 5);
    EXPECT_FLOAT_EQ(f.JointTable[3].X, 3);
    EXPECT_FLOAT_EQ(f.JointTable[3].Y, 4.5f);
    // Element 2 names section 3: after the two RC sections, the library section.
    EXPECT_EQ(f.ElementTable[2].SecType, 1);
    EXPECT_EQ(f.ElementTable[2].Type1, 2);
    EXPECT_EQ(f.ElementTable[2].Offset, 1);
    EXPECT_EQ(f.ElementTable[3].SecType, 2);
    EXPECT_EQ(f.ElementTable[3].Section, 1);
    EXPECT_FLOAT_EQ(f.ElementTable[4].Winkler, 12000);
    // Joint 1 is fixed (row 7); joint 5 sits on the user spring, row 8.
    EXPECT_EQ(f.JointTable[1].Support, 7);
    EXPECT_EQ(f.JointTable[5].Support, 8);
    EXPECT_FLOAT_EQ(f.SpringTable[8].Ky, -1);
    EXPECT_FLOAT_EQ(f.SpringTable[8].Km, 1500);
    EXPECT_EQ(f.SpringTable[8].Use, 1);
    // The library section keeps its shape, dimensions and caption.
    ASSERT_EQ(doc.frame->SSections().Count(), 1);
    EXPECT_EQ(doc.frame->SSections().Row(1).Shape, 'R');
    EXPECT_DOUBLE_EQ(doc.frame->SSections().Row(1).H, 200);
    EXPECT_EQ(doc.frame->SSections().Row(1).Caption, "Плоска шина 100x200");
    // Loads: one shared qy row on two rafters; the " SW" lines add none.
    ASSERT_EQ(Rows(f.DLoadTable), 3);
    EXPECT_EQ(f.DLoadTable[1].LoadType, 2);
    EXPECT_EQ(f.DLoadTable[1].Use, 2);
    EXPECT_FLOAT_EQ(f.DLoadTable[3].A, 0.5f);
    ASSERT_EQ(Rows(f.JLoadTable), 2);
    EXPECT_TRUE(f.JLoadTable[2].Auto);
    EXPECT_EQ(f.JLoadTable[2].LoadType, 2);
    ASSERT_EQ(Rows(f.CLoadTable), 2);
    EXPECT_EQ(f.CLoadTable[2].LoadType, 3);
    EXPECT_FLOAT_EQ(f.CLoadTable[2].Q1, 3.5f);
    ASSERT_EQ(Rows(f.TLoadTable), 1);
    EXPECT_FLOAT_EQ(f.TLoadTable[1].Q1, -5); // bottom
    EXPECT_FLOAT_EQ(f.TLoadTable[1].Q2, 15); // top
    EXPECT_EQ(f.CaseNames[1], "Постоянен\t1");
    EXPECT_FLOAT_EQ(f.ComboMatrix[3][2], 0.9f);
    // Nothing stays selected.
    EXPECT_EQ(Rows(f.SelElements), 0);
    EXPECT_EQ(Rows(f.UnselElements), 4);
    // Layers and view.
    ASSERT_EQ(doc.layers.size(), 1u);
    EXPECT_FLOAT_EQ(doc.view.GridStepX, 0.5f);
    EXPECT_DOUBLE_EQ(doc.view.SnapStepY, 0.1);
    EXPECT_FLOAT_EQ(doc.view.FontSize, 8.25f);
    EXPECT_FLOAT_EQ(doc.round, 0.05f);
}

TEST(GoldenDocument, GrillageHoldsAreasThicknessesAndBeams) {
    DocumentHolder doc;
    doc.Read(Fixture("grillage.dsk"));
    const clsFrame& f = *doc.frame;
    EXPECT_EQ(f.StructureType(), 2);
    EXPECT_EQ(f.Units, 2);
    ASSERT_EQ(Rows(f.AreaTable), 2);
    EXPECT_EQ(f.AreaTable[1].Joints, (LongList{1, 2, 5, 4}));
    EXPECT_FLOAT_EQ(f.AreaTable[1].Loads[2], 2);
    EXPECT_EQ(f.AreaTable[1].Section, 1);
    EXPECT_EQ(f.AreaTable[2].Section, 0);
    EXPECT_FLOAT_EQ(f.AreaSectionTable[1].H, 0.2f);
    EXPECT_EQ(f.AreaSectionTable[1].Color, 255);
    // The middle rib lies on two area edges, the outer edges on one.
    EXPECT_EQ(f.ElementTable[6].Use, 2);
    EXPECT_EQ(f.ElementTable[1].Use, 1);
    ASSERT_EQ(Rows(f.BeamTable), 1);
    EXPECT_NE(f.BeamTable[1].Up, 0);
    EXPECT_EQ(f.BeamTable[1].Elements, (LongList{0, 6}));
    EXPECT_EQ(f.ElementTable[6].Beam, 1);
    // Grillage directions: group 3 is mt (4), group 4 is q (3), joint Fz is 3.
    ASSERT_EQ(Rows(f.DLoadTable), 2);
    EXPECT_EQ(f.DLoadTable[1].LoadType, 4);
    EXPECT_EQ(f.DLoadTable[2].LoadType, 3);
    EXPECT_EQ(f.JLoadTable[1].LoadType, 3);
    EXPECT_TRUE(f.LockSections);
    EXPECT_FLOAT_EQ(f.SpringTable[8].Km, 20000);
}

// A plate whose sections are not locked: on opening, its RC sections and
// automatic loads are made again from the plate (a strip of 2 m either side
// of the centre of a 4 m square, 0.2 m thick; 5 per unit area times 1 m).
// Stored rows that disagree are replaced, so the golden lines come back.
TEST(GoldenDocument, PlateSectionsAndAutomaticLoadsAreDerivedOnOpening) {
    std::vector<std::string> lines = Lines(Fixture("plate.dsk"));
    ASSERT_EQ(lines.at(15), "     2.000     0.200     0.000     0.000     0.000     0.000");
    lines[15] = "     1.000     0.300     0.000     0.000     0.000     0.000";
    for (std::string& line : lines)
        if (line.size() > 40 && line.substr(40) == " AL")
            line = "     9.000     9.000     0.000     0.000 AL";
    DocumentHolder doc;
    doc.Read(Join(lines));
    const clsFrame& f = *doc.frame;
    EXPECT_FALSE(f.LockSections);
    EXPECT_TRUE(f.HasAutoLoads);
    ASSERT_EQ(Rows(f.TSectionTable), 2);
    EXPECT_FLOAT_EQ(f.TSectionTable[2].B, 2);
    EXPECT_FLOAT_EQ(f.TSectionTable[2].H, 0.2f);
    EXPECT_EQ(f.TSectionTable[2].Use, 4);
    for (int32_t e = 1; e <= 4; ++e)
        EXPECT_FLOAT_EQ(f.ALoadTable[e].Q1, 5) << "element " << e;
    EXPECT_EQ(doc.Write(), Fixture("plate.dsk"));
}

TEST(GoldenDocument, BuildingFrameHoldsItsLinksAndBuildingCases) {
    DocumentHolder doc;
    doc.Read(Fixture("building.d00"));
    const clsFrame& f = *doc.frame;
    EXPECT_EQ(f.StructureType(), 3);
    EXPECT_EQ(f.Units, 3);
    EXPECT_EQ(f.CaseNames, (std::vector<std::string>{"", "E", "W", "T", "Постоянен", "Полезен"}));
    ASSERT_EQ(Rows(f.FloorTable), 2);
    EXPECT_EQ(f.FloorTable[2].Joints, (LongList{0, 3, 6}));
    ASSERT_EQ(Rows(f.GroupTable), 1);
    EXPECT_EQ(f.GroupTable[1].Number, 1);
    EXPECT_FLOAT_EQ(f.GroupTable[1].X, 16);
    EXPECT_EQ(f.GroupTable[1].Joints, (LongList{0, 5, 6}));
    // Loads of the file's first case belong to case 4.
    ASSERT_EQ(Rows(f.DLoadTable), 1);
    EXPECT_EQ(f.DLoadTable[1].LoadCase, 4);
    EXPECT_EQ(f.JLoadTable[1].LoadCase, 5);
    EXPECT_FLOAT_EQ(f.ComboMatrix[1][2], 1);
    EXPECT_FLOAT_EQ(f.ComboMatrix[5][2], 0.5f);
}

} // namespace
} // namespace quarnel::files::testing
