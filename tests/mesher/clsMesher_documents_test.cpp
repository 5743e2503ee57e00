// The construction layer of whole documents: the document reader hands it
// the model's cases, the reader of another document's block gives the same
// layer, and a damaged block leaves the open document as it was.
#include <gtest/gtest.h>

#include <cctype>

#include "files/DocumentHolder.h"
#include "mesher/clsMesher.h"
#include "PlanFixture.h"

using quarnel::files::DeckReader;
using quarnel::files::DocumentFormatError;
using quarnel::files::testing::DocumentHolder;
using quarnel::files::testing::Fixture;
using quarnel::files::testing::Lines;
using quarnel::files::testing::Join;
using quarnel::mesher::clsMesher;

namespace {

const clsMesher& LayerOf(const DocumentHolder& doc) {
    return dynamic_cast<const clsMesher&>(*doc.mesher);
}

TEST(LayerDocuments, AfterOpeningTheLayerHasTheModelsCasesAndKeepsItsLoads) {
    DocumentHolder doc;
    doc.Read(Fixture("plate.dsk"));
    const clsMesher& layer = LayerOf(doc);
    EXPECT_EQ(layer.GetCases(), doc.frame->CaseNames);
    EXPECT_EQ(layer.GetCombos(), doc.frame->ComboMatrix);
    ASSERT_EQ(layer.ElementCount(), 2);
    // One case in the model: the plate keeps its weight coefficient 1 and
    // its load 5 of case 1.
    EXPECT_EQ(layer.GetLoads(1), (std::vector<float>{1, 5}));
    EXPECT_EQ(layer.GetLoads(2), (std::vector<float>{0, 0}));
}

TEST(LayerDocuments, TheOtherDocumentReaderGivesTheDocumentReadersLayer) {
    for (const char* name : {"v55.dra", "v62.dra", "grillage.dsk"}) {
        DocumentHolder doc;
        doc.Read(Fixture(name));
        const clsMesher& opened = LayerOf(doc);
        quarnel::testing::ScriptedPrompter prompter;
        quarnel::testing::PlanLayer other(prompter);
        DeckReader deck(Fixture(name));
        other.ReadFromDocument(deck);
        other.SetCases(doc.frame->CaseNames);
        other.SetCombos(doc.frame->ComboMatrix);
        std::string next = deck.NextLine();
        for (char& c : next)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(next, "IHAR") << name;
        EXPECT_EQ(other.Visible, opened.Visible) << name;
        EXPECT_EQ(other.Locked, opened.Locked) << name;
        EXPECT_EQ(other.Sections(), opened.Sections()) << name;
        ASSERT_EQ(other.PointCount(), opened.PointCount()) << name;
        for (std::int32_t p = 1; p <= other.PointCount(); ++p) {
            EXPECT_EQ(other.Points()[p].X, opened.Points()[p].X) << name << " point " << p;
            EXPECT_EQ(other.Points()[p].Y, opened.Points()[p].Y) << name << " point " << p;
        }
        EXPECT_EQ(other.Elements(), opened.Elements()) << name;
    }
}

TEST(LayerDocuments, ADamagedBlockIsRefusedAtItsLineAndTheOpenLayerStays) {
    DocumentHolder doc;
    doc.Read(Fixture("grillage.dsk"));
    const std::string before = doc.Write();
    std::vector<std::string> lines = Lines(Fixture("grillage.dsk"));
    // The plate's second vertex line names point 9 of the four.
    std::size_t at = 0;
    while (lines[at] != "MESHER")
        ++at;
    // Past "MESHER", the two flags, the header, two cases, one combination,
    // four points, one section, the plate's line and its vertices 0 and 1.
    const std::size_t vertex = at + 15;
    ASSERT_EQ(lines[vertex], "    2");
    lines[vertex] = "    9";
    try {
        doc.Read(Join(lines));
        ADD_FAILURE() << "read";
    } catch (const DocumentFormatError& e) {
        EXPECT_EQ(e.Line(), static_cast<long>(vertex) + 1);
        EXPECT_NE(e.Description().find("Грешка при четене!"), std::string::npos);
    }
    EXPECT_EQ(doc.Write(), before);
}

} // namespace
