// The construction layer's block of the document file, written and read,
// against blocks written by hand from the file layout.

#include "PlanFixture.h"

#include "files/DeckText.h"

#include <string>
#include <vector>

using quarnel::files::DeckReader;
using quarnel::files::DeckWriter;
using quarnel::files::DocumentFormatError;
using quarnel::testing::LayerIsSound;
using quarnel::testing::PlanLayer;
using quarnel::testing::PlanTest;

namespace {

// The file's bytes of UTF-8 lines: Windows-1251, CR LF.
std::string Bytes(const std::vector<std::string>& lines) {
    DeckWriter out;
    for (const std::string& line : lines)
        out.Line(line);
    return out.Bytes();
}

std::string Saved(quarnel::mesher::clsMesher& layer) {
    DeckWriter out;
    layer.Save(out);
    return out.Bytes();
}

// The worked example: four points, two cases, one combination, mass
// combination 1, one section 0.25 x 0.50 of kind 0, a plate over the points
// (0.2 thick, loads 1, 5, 2) and a beam from point 1 to point 2 of section 1.
const std::vector<std::string> kWorkedExample = {
    "    4    2    1    2    1    1",
    "Собствено тегло\t1.1",
    "Полезен\t1.3",
    "     1.350     1.500",
    "     0.000     0.000",
    "     4.000     0.000",
    "     4.000     3.000",
    "     0.000     3.000",
    "     0.250     0.5000 ",
    "    1    4    0    0    0     0.200     0.000",
    "    4",
    "    1",
    "    2",
    "    3",
    "    4",
    "     1.000",
    "     5.000",
    "     2.000",
    "    2    1    0    0    1     0.000     0.000",
    "    1",
    "    2",
    "     0.000",
    "     0.000",
    "     0.000",
};

TEST_F(PlanTest, TheWorkedExampleIsWrittenLineForLine) {
    layer.SetCases({"", "Собствено тегло\t1.1", "Полезен\t1.3"});
    layer.SetCombos({{0, 0}, {0, 1.35f}, {0, 1.5f}});
    layer.MassCombo = 1;
    layer.SetSectionCount(1);
    layer.AddSection(1, 0.25f, 0.5f, 0);
    const std::int32_t plate = AddClosedPlate({{0, 0}, {4, 0}, {4, 3}, {0, 3}});
    layer.SelectElementRow(plate, true);
    layer.SetQ(1, 0, true);
    layer.SetQ(5, 1, true);
    layer.SetQ(2, 2, true);
    layer.SelectAll(false);
    layer.AddBeam(0, 0, 4, 0, 0, 1);
    ASSERT_EQ(layer.PointCount(), 4);
    EXPECT_EQ(Saved(layer), Bytes(kWorkedExample));
}

TEST_F(PlanTest, TheWorkedExampleReadsBackAsWritten) {
    DeckReader deck(Bytes(kWorkedExample));
    layer.Read(deck, 66);
    EXPECT_TRUE(deck.AtEnd());
    ASSERT_EQ(layer.ElementCount(), 2);
    EXPECT_EQ(layer.GetCases(),
              (std::vector<std::string>{"", "Собствено тегло\t1.1", "Полезен\t1.3"}));
    EXPECT_EQ(layer.GetCombos(), (std::vector<std::vector<float>>{{0, 0}, {0, 1.35f}, {0, 1.5f}}));
    EXPECT_EQ(layer.MassCombo, 1);
    EXPECT_EQ(layer.GetLoads(1), (std::vector<float>{1, 5, 2}));
    EXPECT_FLOAT_EQ(layer.GetPlateThickness(1), 0.2f);
    EXPECT_EQ(layer.GetBeamSection(2), 1);
    EXPECT_TRUE(Element(1).Closed);
    EXPECT_FLOAT_EQ(Element(1).XMax, 4);
    EXPECT_FLOAT_EQ(Element(1).YMax, 3);
    EXPECT_EQ(layer.Sections()[1].UseCount, 1);  // the beam
    EXPECT_EQ(layer.Sections()[0].UseCount, 1);  // the plate counts on row 0
    EXPECT_FLOAT_EQ(layer.Sections()[0].B, 0.25f); // a read table's row 0
    // The outlines are there: the beam's corners 0.125 m = 12.5 px off its
    // line, at -12 and 12 (halves to even).
    EXPECT_EQ(Element(2).Outline[1].y - Element(2).Outline[0].y, 24);
    EXPECT_EQ(Saved(layer), Bytes(kWorkedExample));
}

TEST_F(PlanTest, AnEmptyLayerWritesSixZeros) {
    EXPECT_EQ(Saved(layer), Bytes({"    0    0    0    0    0    0"}));
    DeckReader deck(Bytes({"    0    0    0    0    0    0"}));
    layer.Read(deck, 66);
    EXPECT_EQ(layer.ElementCount(), 0);
    EXPECT_EQ(Saved(layer), Bytes({"    0    0    0    0    0    0"}));
}

TEST_F(PlanTest, SavingMergesPointsWithinAMillimetre) {
    PlanLayer exact(prompter); // no view: every vertex its own point
    exact.AddColumn(1, 1, 0, 0);
    exact.AddColumn(1.0004f, 1.0004f, 0, 0);
    EXPECT_EQ(Saved(exact), Bytes({"    1    2    0    0    0    0", "     1.000     1.000",
                                   "    3    0    0    0    0     0.000     0.000", "    1",
                                   "     0.000", "    3    0    0    0    0     0.000     0.000",
                                   "    1", "     0.000"}));
}

// ---- The old layout (versions 50 to 65) --------------------------------------

// A version-62 document's block: the Boolean lines, then an old wall of
// section 1 (B 0.3) with VLS 7 and the load 2.5, and an old beam line of 15
// characters.
const std::vector<std::string> kVersion62 = {
    "    2    2    1    1    1    1",
    "Товар\t1",
    "     1.000",
    "     0.000     0.000",
    "     4.000     0.000",
    "     0.300     0.500", // 20 characters: kind 0
    "    4    1    1    7     2.500     0.000",
    "    1",
    "    2",
    "    2    1    1",
    "    1",
    "    2",
};

// The same in the current layout, as it is written back.
const std::vector<std::string> kVersion62Written = {
    "    2    2    1    1    1    1",
    "Товар\t1",
    "     1.000",
    "     0.000     0.000",
    "     4.000     0.000",
    "     0.300     0.5000 ",
    "    4    1    0    7    0     0.300     0.000",
    "    1",
    "    2",
    "     2.500",
    "     0.000",
    "    2    1    0    0    1     0.000     0.000",
    "    1",
    "    2",
    "     0.000",
    "     0.000",
};

std::vector<std::string> Document(const std::string& version, bool booleans,
                                  const std::vector<std::string>& block) {
    std::vector<std::string> lines = {" 1 ", "Vertical", version, "mesher"};
    if (booleans) lines.insert(lines.end(), {"False", "True"});
    lines.insert(lines.end(), block.begin(), block.end());
    lines.push_back("IHAR");
    return lines;
}

TEST_F(PlanTest, AnOldLayoutIsReadAndWrittenInTheCurrentOne) {
    DeckReader deck(Bytes(kVersion62));
    layer.Read(deck, 62);
    ASSERT_EQ(layer.ElementCount(), 2);
    const auto& wall = Element(1);
    EXPECT_EQ(wall.EType, quarnel::mesher::Wall);
    EXPECT_FLOAT_EQ(wall.Thickness, 0.3f); // from its section's B
    EXPECT_EQ(wall.Section, 0);
    EXPECT_EQ(wall.VLS, 7);
    EXPECT_EQ(wall.Loads, (std::vector<float>{2.5f, 0}));
    EXPECT_EQ(wall.Label, 0);
    EXPECT_EQ(layer.Sections()[1].Kind, 0);
    EXPECT_EQ(Element(2).Section, 1);
    EXPECT_EQ(Saved(layer), Bytes(kVersion62Written));
}

TEST_F(PlanTest, TheOtherDocumentReaderTakesTheBooleanLinesOnlyAboveVersion60) {
    struct Case {
        const char* version;
        bool booleans;
        bool visible, locked;
    };
    for (const Case c : {Case{"V6.2", true, false, true}, Case{"V5.5", false, true, false}}) {
        PlanLayer read(prompter);
        DeckReader deck(Bytes(Document(c.version, c.booleans, kVersion62)));
        read.ReadFromDocument(deck);
        EXPECT_EQ(read.Visible, c.visible) << c.version;
        EXPECT_EQ(read.Locked, c.locked) << c.version;
        EXPECT_EQ(deck.NextLine(), "IHAR") << c.version;
        EXPECT_EQ(Saved(read), Bytes(kVersion62Written)) << c.version;
        EXPECT_TRUE(LayerIsSound(read)) << c.version;
    }
    // Version 66: the current layout.
    PlanLayer read(prompter);
    DeckReader deck(Bytes(Document("V6.6", true, kWorkedExample)));
    read.ReadFromDocument(deck);
    EXPECT_EQ(Saved(read), Bytes(kWorkedExample));
}

TEST_F(PlanTest, AShortHeaderKeepsTheCasesTheLayerHad) {
    layer.SetCases({"", "g\t1", "p\t1.2"});
    layer.SetCombos({{0, 0}, {0, 1}, {0, 1}});
    // 20 characters: the case count is there, the combinations are not.
    DeckReader deck(Bytes({"    1    1    0    4", "     1.000     2.000",
                           "    3    0    0    0    0     0.000     0.000", "    1",
                           "     7.000", "     8.000", "     9.000"}));
    layer.Read(deck, 66);
    EXPECT_EQ(layer.GetCases(), (std::vector<std::string>{"", "g\t1", "p\t1.2"}));
    EXPECT_EQ(layer.GetCombos(), (std::vector<std::vector<float>>{{0, 0}, {0, 1}, {0, 1}}));
    EXPECT_EQ(layer.GetLoads(1), (std::vector<float>{7, 8, 9}));
    EXPECT_TRUE(deck.AtEnd());
}

TEST_F(PlanTest, AnInvalidTypeOrSectionIsReportedAndTheReadingGoesOn) {
    DeckReader deck(Bytes({"    1    2    0    0    0    0", "     1.000     2.000",
                           "    7    0    0    0    0     0.000     0.000", "    1", "     0.000",
                           "    3    0    0    0    5     0.000     0.000", "    1", "     0.000"}));
    layer.Read(deck, 66);
    EXPECT_TRUE(messages.Listed("Грешка при четене! Невалиден тип елемент от слой конструкция."));
    EXPECT_TRUE(messages.Listed("Грешка при четене! Невалиден тип сечение от слой конструкция."));
    EXPECT_EQ(Element(1).EType, 0);
    EXPECT_EQ(Element(2).Section, 0);
    EXPECT_TRUE(deck.AtEnd());
}

TEST_F(PlanTest, ABeamReadWithOneVertexIsABandFromItToItself) {
    DeckReader deck(Bytes({"    1    1    0    0    0    0", "     1.000     2.000",
                           "    2    0    0    0    0     0.000     0.000", "    1", "     0.000"}));
    layer.Read(deck, 66);
    ASSERT_EQ(Element(1).Outline.size(), 5u);
    // At 100 px/m the point (1, 2) is the pixel (100, -200); section 0 is
    // 0.25 wide: 12.5 px either side, halves to even.
    EXPECT_EQ(Element(1).Outline[1], (quarnel::mesher::PixelPoint{100, -188}));
    EXPECT_EQ(Element(1).Outline[3], (quarnel::mesher::PixelPoint{100, -212}));
}

// ---- Malformed blocks ------------------------------------------------------------

TEST_F(PlanTest, AMalformedBlockIsRefusedAtItsLineAndTheLayerKeptAsItWas) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        long line; // where the reading stops: the last line taken
    };
    const std::vector<std::string> full = kWorkedExample;
    const auto cutAfter = [&](std::size_t count) {
        return std::vector<std::string>(full.begin(), full.begin() + count);
    };
    const auto with = [&](std::size_t row, const std::string& text) {
        std::vector<std::string> lines = full;
        lines[row] = text;
        return lines;
    };
    const std::vector<Case> cases = {
        {"cut in the header", {"    4    2"}, 1},
        {"cut in the case texts", cutAfter(2), 2},
        {"cut in the combinations", cutAfter(3), 3},
        {"cut in the points", cutAfter(6), 6},
        {"cut in the sections", cutAfter(8), 8},
        {"cut in an element line", cutAfter(9), 9},
        {"cut in the vertex lines", cutAfter(12), 12},
        {"cut in the load lines", cutAfter(16), 16},
        {"a letter in a count", with(0, "    4    x    1    2    1    1"), 1},
        {"a negative count", with(0, "   -4    2    1    2    1    1"), 1},
        {"a vertex line of 4 characters", with(11, "   1"), 12},
        {"a vertex line of 6 characters", with(11, "     1"), 12},
        {"a vertex row past the points", with(11, "    5"), 12},
        {"a negative vertex row", with(11, "   -1"), 12},
        {"a negative vertex bound", with(9, "    1   -4    0    0    0     0.200     0.000"), 10},
        {"a point line of 19 characters", with(5, "     4.000     0.00"), 6},
        {"a letter in a coordinate", with(5, "     4.000     0.0x0"), 6},
    };
    for (const Case& c : cases) {
        PlanLayer open(prompter);
        open.View_Change(100, 0, 0);
        open.AddBeam(1, 1, 2, 2, 3, 0);
        const auto before = open.Elements();
        const auto points = open.Points();
        DeckReader deck(Bytes(c.lines));
        try {
            open.Read(deck, 66);
            ADD_FAILURE() << c.name << ": read";
        } catch (const DocumentFormatError& e) {
            EXPECT_EQ(e.Line(), c.line) << c.name << ": " << e.Description();
        }
        EXPECT_EQ(open.Elements(), before) << c.name;
        EXPECT_EQ(open.Points(), points) << c.name;
        EXPECT_TRUE(LayerIsSound(open)) << c.name;
    }
}

} // namespace
