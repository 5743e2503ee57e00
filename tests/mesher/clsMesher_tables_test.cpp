// The construction layer's tables: the type filter, load cases, sections,
// the setters, the two point merges, the purge, the outlines and the undo
// copy.

#include "PlanFixture.h"

#include <cmath>
#include <numbers>

using quarnel::mesher::Beam;
using quarnel::mesher::Column;
using quarnel::mesher::Plate;
using quarnel::mesher::Wall;
using quarnel::testing::PlanLayer;
using quarnel::testing::PlanTest;

namespace {

// ---- The type filter -------------------------------------------------------

struct FilterCase {
    const char* name;
    std::vector<std::pair<char, int>> calls; // 's' SetFilter, 'a' AddFilter, 'i' InvertFilter
    std::array<bool, 4> passes;              // plate, beam, column, wall
};

TEST_F(PlanTest, TypeFilterLetsThroughWhatItsCallsLeave) {
    const std::vector<FilterCase> cases = {
        {"nothing set", {}, {true, true, true, true}},
        {"only beams: set 2 then invert", {{'s', 2}, {'i', 0}}, {false, true, false, false}},
        {"set 0 clears", {{'s', 2}, {'i', 0}, {'s', 0}}, {true, true, true, true}},
        {"the VLS command skips plates", {{'s', 1}}, {false, true, true, true}},
        {"the thickness command skips beams and columns",
         {{'s', 2}, {'a', 3}},
         {true, false, false, true}},
        {"only walls: set 4 then invert", {{'s', 4}, {'i', 0}}, {false, false, false, true}},
    };
    for (const FilterCase& c : cases) {
        PlanLayer fresh(prompter);
        for (const auto& [call, type] : c.calls) {
            if (call == 's') fresh.SetFilter(static_cast<std::uint8_t>(type));
            if (call == 'a') fresh.AddFilter(static_cast<std::uint8_t>(type));
            if (call == 'i') fresh.InvertFilter();
        }
        for (int type = 1; type <= 4; ++type)
            EXPECT_EQ(fresh.PassesFilter(type), c.passes[type - 1]) << c.name << ", type " << type;
    }
}

TEST_F(PlanTest, SelectAllUnderAFilterTakesOneTypeAndItsPoints) {
    AddClosedPlate({{0, 0}, {4, 0}, {4, 4}});
    layer.AddBeam(0, 5, 4, 5, 0, 0);
    layer.SetFilter(Beam);
    layer.InvertFilter();
    layer.SelectAll(true);
    layer.SetFilter(0);
    EXPECT_FALSE(Element(1).Selected);
    EXPECT_TRUE(Element(2).Selected);
    EXPECT_TRUE(PointOf(2, 0).Selected);
    EXPECT_TRUE(PointOf(2, 1).Selected);
    EXPECT_FALSE(PointOf(1, 1).Selected);
    EXPECT_EQ(layer.SelCount(), 1);
}

// ---- Load cases ------------------------------------------------------------------

TEST_F(PlanTest, FewerCasesThanTheVisibleOneResetItAndKeepTheOtherLoads) {
    layer.SetCases({"", "g\t1.1", "p\t1.3", "s\t1.4"});
    const std::int32_t column = layer.AddColumn(1, 1, 0, 0);
    layer.SelectElementRow(column, true);
    for (std::int32_t loadCase = 0; loadCase <= 3; ++loadCase)
        layer.SetQ(10.f * loadCase + 1, loadCase, true);
    layer.SetVisibleCase(3);

    layer.SetCases({"", "g\t1.1", "p\t1.3"});
    EXPECT_TRUE(messages.Listed("Текущото товарно състояние е изтрито."));
    EXPECT_EQ(layer.VisibleCase(), 0);
    EXPECT_EQ(layer.GetLoads(column), (std::vector<float>{1, 11, 21}));

    // Growing again adds zero loads; the visible case within bounds stays.
    messages.list.clear();
    layer.SetVisibleCase(2);
    layer.SetCases({"", "g\t1.1", "p\t1.3", "w\t1.5", "e\t1"});
    EXPECT_FALSE(messages.Listed("изтрито"));
    EXPECT_EQ(layer.VisibleCase(), 2);
    EXPECT_EQ(layer.GetLoads(column), (std::vector<float>{1, 11, 21, 0, 0}));
}

TEST_F(PlanTest, ANewLayerHasAnEmptyCombinationMatrixAndOneEmptyCaseText) {
    EXPECT_EQ(layer.GetCombos(), (std::vector<std::vector<float>>{{0.f}}));
    EXPECT_EQ(layer.GetCases(), (std::vector<std::string>{""}));
    const std::vector<std::vector<float>> factors = {{0, 0, 0}, {0, 1.35f, 1}, {0, 1.5f, 0}};
    layer.SetCombos(factors);
    EXPECT_EQ(layer.GetCombos(), factors);
}

TEST_F(PlanTest, SetQReplacesOrAddsOnlyWhereTheLoadsReachTheCase) {
    layer.SetCases({"", "g\t1"});
    layer.AddColumn(0, 0, 0, 0);
    layer.AddColumn(1, 0, 0, 0);
    layer.SelectElementRow(1, true);
    layer.SetQ(5, 1, true);
    layer.SetQ(2, 1, false);
    layer.SetQ(7, 2, true); // past the cases: nothing
    EXPECT_EQ(layer.GetLoads(1), (std::vector<float>{0, 7}));
    EXPECT_EQ(layer.GetLoads(2), (std::vector<float>{0, 0}));
    layer.Visible = false;
    layer.SetQ(100, 1, true);
    EXPECT_EQ(layer.GetLoads(1), (std::vector<float>{0, 7}));
}

// ---- Sections ------------------------------------------------------------------------

TEST_F(PlanTest, ANewLayerHasTheDefaultSectionZero) {
    float b = 0, h = 0;
    std::uint8_t kind = 9;
    std::int32_t use = 9;
    layer.GetSection(0, b, h, kind, use);
    EXPECT_FLOAT_EQ(b, 0.15f);
    EXPECT_FLOAT_EQ(h, 0.25f);
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(use, 0);
    EXPECT_EQ(layer.SectionCount(), 0);
}

TEST_F(PlanTest, GetSectionOutsideTheTableGivesMinusOneAndLeavesTheRest) {
    layer.SetSectionCount(2);
    for (const std::int32_t index : {-1, 3}) {
        float b = 5, h = 5;
        std::uint8_t kind = 7;
        std::int32_t use = 8;
        layer.GetSection(index, b, h, kind, use);
        EXPECT_EQ(b, -1) << index;
        EXPECT_EQ(h, -1) << index;
        EXPECT_EQ(kind, 7) << index;
        EXPECT_EQ(use, 8) << index;
    }
}

TEST_F(PlanTest, SectionRowsOutsideTheTableAreRefused) {
    layer.SetSectionCount(1);
    layer.AddColumn(0, 0, 0, 0);
    layer.SelectElementRow(1, true);
    layer.SetSectionCount(-3); // ignored
    EXPECT_EQ(layer.SectionCount(), 1);
    for (const std::int32_t index : {-1, 2}) {
        messages.list.clear();
        EXPECT_TRUE(layer.SetSection(index).empty()) << index;
        EXPECT_TRUE(messages.Listed("Невалиден номер сечение!")) << index;
        messages.list.clear();
        layer.AddSection(index, 1, 1, 0);
        EXPECT_TRUE(messages.Listed("Невалиден номер сечение!")) << index;
    }
    EXPECT_EQ(Element(1).Section, 0);
}

TEST_F(PlanTest, AColumnSectionGoesToSelectedColumnsOnlyAndTheCountsCoverTheTable) {
    layer.SetSectionCount(2);
    layer.AddSection(1, 0.25f, 0.5f, 0); // beam
    layer.AddSection(2, 0.3f, 0.4f, 2);  // column
    layer.AddColumn(0, 0, 0, 0);         // 1 selected column
    layer.AddColumn(5, 0, 0, 0);         // 2 unselected column
    layer.AddBeam(0, 0, 5, 0, 0, 1);     // 3 selected beam with section 1
    layer.AddWall(0, 3, 5, 3, 0, 0.25f); // 4 selected wall
    layer.AddColumn(9, 0, 0, 2);         // 5 unselected column with section 2
    for (const std::int32_t row : {1, 3, 4})
        layer.SelectElementRow(row, true);

    const std::vector<std::int32_t> use = layer.SetSection(2);
    EXPECT_EQ(use, (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(Element(1).Section, 2);
    EXPECT_EQ(Element(2).Section, 0);
    EXPECT_EQ(Element(3).Section, 1);
    EXPECT_EQ(Element(4).Section, 0);
    float b, h;
    std::uint8_t kind;
    std::int32_t count;
    layer.GetSection(2, b, h, kind, count);
    EXPECT_EQ(count, 2);
    // The column's outline now has the new size: 0.3 by 0.4 m at 100 px/m,
    // H along x at angle 0.
    EXPECT_EQ(Element(1).Outline[2].x - Element(1).Outline[1].x, 40);
    EXPECT_EQ(Element(1).Outline[1].y - Element(1).Outline[0].y, -30);
}

// ---- Setters ---------------------------------------------------------------------------

TEST_F(PlanTest, VlsNumbersGoToSelectedBeamsColumnsAndWallsBelowOneHundred) {
    AddClosedPlate({{0, 0}, {3, 0}, {3, 3}});
    layer.AddBeam(0, 4, 3, 4, 0, 0);
    layer.AddColumn(5, 5, 0, 0);
    layer.AddWall(0, 6, 3, 6, 0, 0.25f);
    layer.AddWall(0, 8, 3, 8, 0, 0.25f); // not selected
    for (std::int32_t row = 1; row <= 4; ++row)
        layer.SelectElementRow(row, true);

    layer.SetVLS(7);
    const std::vector<std::int32_t> seven = {0, 0, 7, 7, 7, 0};
    for (std::int32_t row = 1; row <= 5; ++row)
        EXPECT_EQ(Element(row).VLS, seven[row]) << row;
    layer.SetVLS(100);
    EXPECT_EQ(Element(2).VLS, 7);
    layer.Visible = false;
    layer.SetVLS(3);
    EXPECT_EQ(Element(2).VLS, 7);
    layer.Visible = true;
    EXPECT_EQ(layer.ListVlsWalls(), (std::vector<std::int32_t>{0, 4}));
    layer.SetVLS(0);
    for (std::int32_t row = 1; row <= 5; ++row)
        EXPECT_EQ(Element(row).VLS, 0) << row;
}

TEST_F(PlanTest, LabelsThicknessAndColumnNumbers) {
    layer.AddColumn(0, 0, 9, 0);
    layer.AddWall(0, 1, 2, 1, 0, 0.2f);
    layer.AddColumn(3, 0, 9, 0);
    layer.SelectElementRow(2, true);
    layer.SetThickness(0.3f);
    layer.SetLabel(12);
    EXPECT_FLOAT_EQ(Element(2).Thickness, 0.3f);
    EXPECT_EQ(Element(2).Label, 12);
    // The wall's outline is 0.3 m = 30 px wide across its length.
    EXPECT_EQ(Element(2).Outline[1].y - Element(2).Outline[0].y, 30);
    layer.AutoNumber();
    EXPECT_EQ(Element(1).Label, 1);
    EXPECT_EQ(Element(2).Label, 12);
    EXPECT_EQ(Element(3).Label, 2);
    EXPECT_EQ(layer.GetPlateThickness(2), 0);
    EXPECT_EQ(layer.GetBeamSection(1), 0);
    EXPECT_TRUE(layer.GetLoads(4).empty());
    EXPECT_TRUE(layer.GetLoads(0).empty());
}

// ---- Outlines ------------------------------------------------------------------------------

TEST_F(PlanTest, AColumnTurnedByAQuarterHasItsHSideAlongY) {
    // Origin of the buffer at world (-5, 5): pixel x = 100 X + 500, y = 500 - 100 Y.
    layer.View_Change(100, -500, 500);
    layer.SetSectionCount(1);
    layer.AddSection(1, 0.3f, 0.5f, 2);
    const std::int32_t column = layer.AddColumn(1, 1, 0, 1);
    layer.SelectElementRow(column, true);
    layer.SetAngle(static_cast<float>(std::numbers::pi / 2));
    const auto& outline = Element(column).Outline;
    ASSERT_EQ(outline.size(), 5u);
    EXPECT_EQ(outline[0], outline[4]);
    // u = (0, 1), v = (-1, 0): corner 1 = P - 0.25 u + 0.15 v = (0.85, 0.75),
    // corner 2 = P + 0.25 u + 0.15 v = (0.85, 1.25), corner 3 = (1.15, 1.25),
    // corner 4 = (1.15, 0.75).
    EXPECT_EQ(outline[1], (quarnel::mesher::PixelPoint{585, 425}));
    EXPECT_EQ(outline[2], (quarnel::mesher::PixelPoint{585, 375}));
    EXPECT_EQ(outline[3], (quarnel::mesher::PixelPoint{615, 375}));
    EXPECT_EQ(outline[4], (quarnel::mesher::PixelPoint{615, 425}));
}

TEST_F(PlanTest, ABeamOutlineIsItsSectionWidthAcrossItsDirection) {
    layer.View_Change(100, -500, 500);
    layer.SetSectionCount(1);
    layer.AddSection(1, 0.2f, 0.6f, 0);
    // From (0, 0) to (0, 2): a = 90°, n = (-1, 0); corner 1 = P0 - 0.1 n.
    const std::int32_t beam = layer.AddBeam(0, 0, 0, 2, 0, 1);
    const auto& outline = Element(beam).Outline;
    EXPECT_FLOAT_EQ(Element(beam).Angle, static_cast<float>(std::numbers::pi / 2));
    EXPECT_EQ(outline[1], (quarnel::mesher::PixelPoint{510, 500}));
    EXPECT_EQ(outline[2], (quarnel::mesher::PixelPoint{510, 300}));
    EXPECT_EQ(outline[3], (quarnel::mesher::PixelPoint{490, 300}));
    EXPECT_EQ(outline[4], (quarnel::mesher::PixelPoint{490, 500}));
    EXPECT_EQ(outline[0], outline[4]);
    // Its grip squares are 6 px around the points.
    EXPECT_EQ(PointOf(beam, 1).Grip[0], (quarnel::mesher::PixelPoint{497, 297}));
    EXPECT_EQ(PointOf(beam, 1).Grip[2], (quarnel::mesher::PixelPoint{503, 303}));
}

// ---- The point table ----------------------------------------------------------------------

TEST_F(PlanTest, NewVerticesWithinSixPixelsShareAPoint) {
    // 100 px/m: 5 px = 0.05 m merges, 7 px = 0.07 m does not.
    layer.AddColumn(1, 1, 0, 0);
    layer.AddColumn(1.05f, 1.05f, 0, 0);
    layer.AddColumn(1.07f, 1.0f, 0, 0);
    EXPECT_EQ(Element(2).Vertices[0], Element(1).Vertices[0]);
    EXPECT_NE(Element(3).Vertices[0], Element(1).Vertices[0]);
    EXPECT_EQ(layer.PointCount(), 2);
    // Two beams drawn to one end within the tolerance share it.
    layer.AddBeam(0, 3, 2, 3, 0, 0);
    layer.AddBeam(4, 3, 2.04f, 3.03f, 0, 0);
    EXPECT_EQ(Element(4).Vertices[1], Element(5).Vertices[1]);
}

TEST(PointTable, BeforeTheFirstViewChangeOnlyAnExactSnapMerges) {
    quarnel::testing::ScriptedPrompter prompter;
    PlanLayer layer(prompter);
    EXPECT_EQ(layer.PickTolerance(), 0);
    layer.AddColumn(1, 1, 0, 0);
    layer.AddColumn(1, 1, 0, 0);
    EXPECT_EQ(layer.PointCount(), 2);
    layer.LastSnapPoint = 1;
    layer.AddColumn(1, 1, 0, 0);
    EXPECT_EQ(layer.Elements()[3].Vertices[0], 1);
    layer.LastSnapPoint = 9; // past the table: forgotten
    EXPECT_EQ(layer.MergeOrAddPoint(1, 1), 3);
    EXPECT_EQ(layer.LastSnapPoint, 0);
    EXPECT_TRUE(quarnel::testing::LayerIsSound(layer));
}

TEST_F(PlanTest, PurgeFillsTheHolesWithTheLastUsedPoints) {
    for (int i = 1; i <= 5; ++i)
        layer.AddColumn(static_cast<float>(i), 0, i, 0);
    for (const std::int32_t row : {1, 3, 4})
        layer.SelectElementRow(row, true);
    layer.Remove(); // purges: points 2 and 5 are left
    ASSERT_EQ(layer.PointCount(), 2);
    EXPECT_FLOAT_EQ(layer.Points()[1].X, 5); // point 5 became row 1
    EXPECT_FLOAT_EQ(layer.Points()[2].X, 2); // point 2 stayed row 2
    ASSERT_EQ(layer.ElementCount(), 2);
    for (std::int32_t row = 1; row <= 2; ++row)
        EXPECT_FLOAT_EQ(PointOf(row, 0).X, static_cast<float>(Element(row).Label)) << row;
}

TEST(PointHash, KeysFromTheLastDigitsOfTheHundredths) {
    struct Case {
        float x, y;
        std::int32_t key;
    };
    // p = round(100 x), q = round(100 y), half to even; digits d1..d5 of p,
    // d6..d10 of q; key = (10000 (d1+d2) + 1000 (d3+d4) + 100 (d5+d6) +
    // 10 (d7+d8)) / 2.
    const Case cases[] = {
        {-1.23f, 0, 8850},        // p = -123: 0 0 9 8 7; (17000 + 700) / 2
        {123.45f, 678.90f, 19125}, // 1 2 3 4 5 | 6 7 8 9 0: (30000+7000+1100+150) / 2
        {0.125f, 0, 600},          // 12.5 -> 12: 0 0 0 1 2: (1000 + 200) / 2
        {0.375f, 0, 1900},         // 37.5 -> 38: 0 0 0 3 8: (3000 + 800) / 2
        {0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(quarnel::mesher::clsMesher::PointHashKey(c.x, c.y), c.key) << c.x << " " << c.y;
}

TEST_F(PlanTest, TheSaveMergeJoinsPointsCloserThanAMillimetre) {
    // Exact placement: no tolerance while drawing.
    PlanLayer exact(prompter);
    exact.AddBeam(1, 1, 3, 1, 0, 0);
    exact.AddBeam(1.0004f, 1.0004f, 1, 3, 0, 0); // 0.4 mm from (1, 1): one point
    exact.AddBeam(3, 1.001f, 3, 3, 0, 0);        // 1 mm (and a little) from (3, 1): apart
    ASSERT_EQ(exact.PointCount(), 6);
    exact.MergeLayerPoints();
    EXPECT_EQ(exact.PointCount(), 5);
    const auto& elements = exact.Elements();
    EXPECT_EQ(elements[2].Vertices[0], elements[1].Vertices[0]);
    EXPECT_NE(elements[3].Vertices[0], elements[1].Vertices[1]);
    EXPECT_EQ(exact.Points()[elements[1].Vertices[0]].UseCount, 2);
    EXPECT_TRUE(quarnel::testing::LayerIsSound(exact));
}

// ---- Extents, selection count ---------------------------------------------------------------

TEST_F(PlanTest, ExtentsWidenByEveryPointAndSelCountFallsBackToPoints) {
    float left = 0, bottom = 0, right = 1, top = 1;
    layer.Extents(left, bottom, right, top);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 1);
    layer.AddBeam(-2, 0.5f, 3, 4, 0, 0);
    layer.Visible = false;
    layer.Extents(left, bottom, right, top);
    EXPECT_EQ(left, -2);
    EXPECT_EQ(bottom, 0);
    EXPECT_EQ(right, 3);
    EXPECT_EQ(top, 4);
    layer.Visible = true;
    EXPECT_EQ(layer.SelCount(), 0);
    layer.SelectPointRow(1, true);
    layer.SelectPointRow(2, true);
    EXPECT_EQ(layer.SelCount(), 2);
    layer.SelectElementRow(1, true);
    EXPECT_EQ(layer.SelCount(), 1);
}

// ---- The undo copy ------------------------------------------------------------------------------

TEST_F(PlanTest, UndoSwapsTheTablesAndRedoSwapsThemBack) {
    layer.AddColumn(0, 0, 1, 0);
    layer.BackUp();
    const auto points = layer.Points();
    const auto elements = layer.Elements();
    const auto sections = layer.Sections();
    layer.AddBeam(1, 1, 2, 2, 0, 0);
    layer.SetSectionCount(2);
    const auto editedElements = layer.Elements();

    layer.Undo();
    EXPECT_EQ(layer.Points(), points);
    EXPECT_EQ(layer.Elements(), elements);
    EXPECT_EQ(layer.Sections(), sections);
    layer.Redo();
    EXPECT_EQ(layer.Elements(), editedElements);
    EXPECT_EQ(layer.SectionCount(), 2);
    layer.Undo();
    layer.Undo(); // twice: as if not undone
    EXPECT_EQ(layer.Elements(), editedElements);
}

TEST_F(PlanTest, UndoAfterACaseWasAddedSizesTheLoadsToTheCases) {
    layer.SetCases({"", "g\t1"});
    layer.AddColumn(0, 0, 0, 0);
    layer.SelectElementRow(1, true);
    layer.SetQ(4, 1, true);
    layer.BackUp();
    layer.SetCases({"", "g\t1", "p\t1.2", "s\t1.4"});
    layer.Undo();
    EXPECT_EQ(layer.GetLoads(1), (std::vector<float>{0, 4, 0, 0}));
    layer.SetCases({"", "g\t1", "p\t1.2"});
    layer.BackUp();
    layer.SetCases({""});
    layer.Redo();
    EXPECT_EQ(layer.GetLoads(1), (std::vector<float>{0}));
}

} // namespace
