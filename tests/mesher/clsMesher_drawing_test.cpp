// What the construction layer draws: its palette by the background and the
// lock, the label texts of its elements, which outlines are filled, where the
// texts sit, and the order of drawing. Colours and texts from the layer's
// own tables of colours, prefixes and formats; pixels worked out by hand at
// 100 pixels per metre with the buffer's origin at world (0, 0), so that a
// world point (X, Y) is the pixel (100 X, -100 Y).
#include "PlanFixture.h"

#include "mesher/LayerPalette.h"

#include <gmock/gmock.h>

namespace {

using quarnel::mesher::ConstructionLayerElement;
using quarnel::mesher::LayerPalette;
using quarnel::mesher::PixelPoint;
using quarnel::view::Colour;
using quarnel::view::Rgb;

// ---- The palette ----

struct PaletteCase {
    const char* name;
    const char* what;
    Colour background;
    bool locked;
    int index;  // 0 grips, 1 plates, 2 beams, 3 columns, 4 walls
    bool brush; // the brush, else the pen
    Colour expected;
};

class PaletteTest : public ::testing::TestWithParam<PaletteCase> {};

TEST_P(PaletteTest, ColourByBackgroundAndLock) {
    const PaletteCase& c = GetParam();
    const LayerPalette palette = LayerPalette::For(c.background, c.locked);
    const Colour colour = c.brush ? palette.Brushes[c.index].colour : palette.Pens[c.index].colour;
    EXPECT_EQ(colour, c.expected) << c.what;
}

// Light when (R + G + B) / 255 / 3 > 0.5: grey 128 is 0.502, grey 127 0.498,
// pure blue 0.333. Light levels L 192, F 255, T 192; dark L 255, F 128, T 0.
// Locked: each component the mean with the background, halves to even.
INSTANTIATE_TEST_SUITE_P(
    Levels, PaletteTest,
    ::testing::Values(PaletteCase{"Grey128IsLight", "grey 128 is light: plate pen L",
                                  Rgb(128, 128, 128), false, 1, false, Rgb(192, 192, 192)},
                      PaletteCase{"Grey127IsDark", "grey 127 is dark: plate pen L",
                                  Rgb(127, 127, 127), false, 1, false, Rgb(255, 255, 255)},
                      PaletteCase{"BlueIsDark", "blue is dark: beam brush (T, F, T)",
                                  Rgb(0, 0, 255), false, 2, true, Rgb(0, 128, 0)},
                      PaletteCase{"LightGripBrush", "light grip brush (T, T, 255)",
                                  Rgb(255, 255, 255), false, 0, true, Rgb(192, 192, 255)},
                      PaletteCase{"DarkColumnBrush", "dark column brush (F, T, F)", Rgb(0, 0, 0),
                                  false, 3, true, Rgb(128, 0, 128)},
                      PaletteCase{"LightWallPen", "light wall pen (0, L, L)", Rgb(255, 255, 255),
                                  false, 4, false, Rgb(0, 192, 192)},
                      PaletteCase{"LockedOnWhiteBeamPen", "locked on white: beam pen 0, 192, 0",
                                  Rgb(255, 255, 255), true, 2, false, Rgb(128, 224, 128)},
                      PaletteCase{"LockedOnWhiteGripPen", "locked on white: grip pen 128",
                                  Rgb(255, 255, 255), true, 0, false, Rgb(192, 192, 192)},
                      PaletteCase{"LockedOnBlackPlatePen",
                                  "locked on black: plate pen 255 to 127.5", Rgb(0, 0, 0), true, 1,
                                  false, Rgb(128, 128, 128)},
                      PaletteCase{"LockedOnBlackWallBrush",
                                  "locked on black: wall brush (0, 128, 128)", Rgb(0, 0, 0), true,
                                  4, true, Rgb(0, 64, 64)}),
    [](const ::testing::TestParamInfo<PaletteCase>& info) { return info.param.name; });

TEST(LayerPalette, SelectedPensAndWidthsAreNeverFaded) {
    for (const bool locked : {false, true}) {
        const LayerPalette palette = LayerPalette::For(Rgb(255, 255, 255), locked);
        for (const auto& pen : palette.SelectedPens)
            EXPECT_EQ(pen.colour, Rgb(192, 0, 0));
        EXPECT_EQ(palette.SelectedGripBrush.colour, Rgb(255, 0, 0));
        EXPECT_EQ(palette.Pens[3].width, 2);
        EXPECT_EQ(palette.SelectedPens[3].width, 2);
        EXPECT_EQ(palette.Pens[1].style, quarnel::view::PenStyle::Dash);
        EXPECT_EQ(palette.Pens[2].style, quarnel::view::PenStyle::Solid);
    }
}

TEST(LayerPalette, LabelColoursNormalAndForPictures) {
    const std::vector<std::tuple<int, Colour, Colour>> table = {
        {quarnel::mesher::Plate, Rgb(255, 255, 255), Rgb(0, 0, 0)},
        {quarnel::mesher::Beam, Rgb(0, 255, 0), Rgb(0, 128, 0)},
        {quarnel::mesher::Column, Rgb(255, 0, 255), Rgb(128, 0, 128)},
        {quarnel::mesher::Wall, Rgb(0, 255, 255), Rgb(0, 128, 128)}};
    for (const auto& [type, normal, black] : table) {
        EXPECT_EQ(LayerPalette::LabelColour(type, false), normal) << type;
        EXPECT_EQ(LayerPalette::LabelColour(type, true), black) << type;
    }
}

// ---- The layer's drawing ----

class LayerDrawing : public quarnel::testing::PlanTest {
protected:
    // Gives the one element the label, structure number and loads.
    void Mark(std::int32_t row, std::int32_t label, std::int32_t vls) {
        layer.SelectElementRow(row, true);
        layer.SetLabel(label);
        layer.SetVLS(vls);
        layer.SelectElementRow(row, false);
    }
};

TEST_F(LayerDrawing, LabelTexts) {
    layer.SetSectionCount(2);
    layer.AddSection(1, 0.2f, 0.5f, 0);
    layer.AddSection(2, 0.3f, 0.4f, 2);
    layer.SetCases({"", "G\t1.1"});
    const std::int32_t column = layer.AddColumn(1, 1, 12, 2);
    Mark(column, 12, 3);
    const std::int32_t wall7 = layer.AddWall(0, 3, 4, 3, 7, 0.25f);
    const std::int32_t wall3 = layer.AddWall(0, 5, 4, 5, 0, 0.25f);
    Mark(wall3, 3, 2);
    const std::int32_t beam = layer.AddBeam(0, 7, 4, 7, 0, 1);
    Mark(beam, 0, 4);
    const std::int32_t thin = AddClosedPlate({{5, 0}, {7, 0}, {7, 2}}, 0);
    const std::int32_t plate = AddClosedPlate({{8, 0}, {9, 0}, {9, 1}}, 0.2f);
    Mark(plate, 5, 0);
    layer.SelectElementRow(plate, true);
    layer.SetQ(2.5f, 1, true);
    layer.SelectElementRow(plate, false);

    struct Case {
        bool labels, sections, q;
        std::int32_t row;
        std::string text;
    };
    const std::vector<Case> table = {
        {true, true, false, column, " К12 - BHK3 - S2:0.30/0.40"},
        {true, true, false, wall7, "Ст.7 - t=0.25"},
        {true, false, false, wall3, " Ш3 - BHK2"},
        {true, false, false, beam, " BHK4"}, // label 0: only the structure
        {false, true, false, beam, " S1:0.20/0.50"},
        {false, true, false, thin, ""}, // thickness 0: nothing to write
        {true, true, true, plate, " П5 - t=0.20 - q=2.5"},
        {false, false, true, plate, ""}, // the load of case 0 is 0
        {false, false, false, column, ""}};
    for (const Case& c : table) {
        layer.SetDrawLabels(c.labels);
        layer.SetDrawSections(c.sections);
        layer.SetDrawQ(c.q);
        layer.SetVisibleCase(c.row == plate && c.q && c.labels ? 1 : 0);
        EXPECT_EQ(layer.LabelText(c.row), c.text) << "row " << c.row;
        EXPECT_EQ(layer.Figure(c.row, false).Text, c.text);
    }
}

TEST_F(LayerDrawing, FillsBySectionAndNoneInPictures) {
    layer.SetSectionCount(1);
    layer.AddSection(1, 0.2f, 0.5f, 0);
    const std::int32_t bare = layer.AddBeam(0, 0, 4, 0, 0, 0);
    const std::int32_t sized = layer.AddBeam(0, 1, 4, 1, 0, 1);
    const std::int32_t column = layer.AddColumn(6, 6, 0, 0);
    const std::int32_t wall = layer.AddWall(0, 2, 4, 2, 0, 0.25f);
    const std::int32_t plate = AddClosedPlate({{5, 0}, {7, 0}, {7, 2}});
    EXPECT_FALSE(layer.Figure(bare, false).Filled);
    EXPECT_TRUE(layer.Figure(sized, false).Filled);
    EXPECT_TRUE(layer.Figure(column, false).Filled);
    EXPECT_TRUE(layer.Figure(wall, false).Filled);
    EXPECT_FALSE(layer.Figure(plate, false).Filled);
    EXPECT_EQ(layer.Figure(plate, false).Pen.colour, Rgb(255, 255, 255)); // dark view

    layer.Black = true;
    for (const std::int32_t row : {bare, sized, column, wall, plate})
        EXPECT_FALSE(layer.Figure(row, false).Filled) << row;
    EXPECT_EQ(layer.Figure(plate, false).Pen.colour, Rgb(0, 0, 0));
    EXPECT_EQ(layer.Figure(plate, false).Pen.style, quarnel::view::PenStyle::Dash);
    EXPECT_EQ(layer.Figure(sized, false).Pen.colour, Rgb(0, 255, 0));
}

TEST_F(LayerDrawing, TextsSitOnTheUpperOrRightLongSide) {
    layer.SetSectionCount(2);
    layer.AddSection(1, 0.2f, 0.5f, 0);
    layer.AddSection(2, 0.3f, 0.5f, 2);
    layer.SetDrawSections(true);
    // Beams 0.2 wide: their long sides lie 0.1 (10 px) off the centre line.
    const std::vector<std::pair<std::array<float, 4>, PixelPoint>> beams = {
        {{1, 1, 3, 1}, {200, -110}}, // to the right: the upper side
        {{3, 2, 1, 2}, {200, -210}}, // to the left: the upper side too
        {{1, 3, 1, 5}, {110, -400}}, // upwards: the right side
        {{2, 5, 2, 3}, {210, -400}}, // downwards: the right side too
    };
    for (const auto& [ends, anchor] : beams) {
        const std::int32_t row = layer.AddBeam(ends[0], ends[1], ends[2], ends[3], 0, 1);
        EXPECT_THAT(layer.Figure(row, false).TextAnchors, ::testing::ElementsAre(anchor)) << row;
    }
    // A column 0.3 by 0.5 at (6, 1), its H side along x: the text at corner
    // 2, (+H/2, +B/2) = (6.25, 1.15).
    const std::int32_t column = layer.AddColumn(6, 1, 0, 2);
    EXPECT_THAT(layer.Figure(column, false).TextAnchors,
                ::testing::ElementsAre(PixelPoint{625, -115}));
    // A plate repeats its text at every corner.
    const std::int32_t plate = AddClosedPlate({{5, 3}, {7, 3}, {7, 4}});
    EXPECT_THAT(layer.Figure(plate, false).TextAnchors,
                ::testing::ElementsAre(PixelPoint{500, -300}, PixelPoint{700, -300},
                                       PixelPoint{700, -400}));
    EXPECT_EQ(layer.Figure(plate, false).TextColour, Rgb(255, 255, 255));
    EXPECT_EQ(layer.Figure(column, false).TextColour, Rgb(255, 0, 255));
    // A light background takes the dark texts of pictures: white would not show.
    layer.SetBackColor(Rgb(255, 255, 255));
    layer.InitColors();
    EXPECT_EQ(layer.Figure(plate, false).TextColour, Rgb(0, 0, 0));
    EXPECT_EQ(layer.Figure(column, false).TextColour, Rgb(128, 0, 128));
}

TEST_F(LayerDrawing, GripsOfClosedElementsAndSelectedColours) {
    const std::int32_t beam = layer.AddBeam(0, 0, 4, 0, 0, 0);
    const std::int32_t open = layer.AddPlate(5, 0, 0.2f);
    layer.AddPointToElement(open, 6, 0, 0);
    EXPECT_THAT(layer.Figure(beam, true).Grips, ::testing::ElementsAre(1, 2));
    EXPECT_TRUE(layer.Figure(beam, false).Grips.empty());
    // A plate being drawn: an open line through its corners, no grips.
    const auto figure = layer.Figure(open, true);
    EXPECT_TRUE(figure.Grips.empty());
    EXPECT_THAT(figure.Outline, ::testing::ElementsAre(PixelPoint{500, 0}, PixelPoint{600, 0}));

    layer.SelectElementRow(beam, true);
    layer.SelectPointRow(1, true);
    EXPECT_EQ(layer.Figure(beam, false).Pen.colour, Rgb(255, 0, 0));
    EXPECT_EQ(layer.Grip(1).Pen.colour, Rgb(255, 0, 0));
    EXPECT_EQ(layer.Grip(1).Brush.colour, Rgb(128, 0, 0));
    EXPECT_EQ(layer.Grip(2).Pen.colour, Rgb(128, 128, 128));
    EXPECT_EQ(layer.Grip(2).Brush.colour, Rgb(0, 0, 255));
    EXPECT_EQ(layer.Grip(2).Corners[0], (PixelPoint{397, -3}));
}

TEST_F(LayerDrawing, ColoursAreBuiltWithoutAnUndoCopy) {
    layer.AddColumn(1, 1, 0, 0);
    layer.BackUp();
    layer.AddColumn(2, 2, 0, 0);
    layer.SetBackColor(Rgb(255, 255, 255));
    layer.InitColors();
    EXPECT_EQ(layer.Palette().Pens[2].colour, Rgb(0, 192, 0));
    layer.Undo();
    EXPECT_EQ(layer.ElementCount(), 1); // the copy before the second column
}

// The painter sees beams, columns, walls, then plates, then every grip.
class RecordingPainter final : public quarnel::mesher::LayerPainter {
public:
    void DrawElement(std::int32_t row, bool withGrips) override {
        calls.push_back("E" + std::to_string(row) + (withGrips ? "+" : ""));
    }
    void DrawGrip(std::int32_t point) override { calls.push_back("G" + std::to_string(point)); }
    void Regen() override { calls.push_back("R"); }
    std::vector<std::string> calls;
};

TEST_F(LayerDrawing, RedrawOrderAndNothingWhileHidden) {
    const std::int32_t plate = AddClosedPlate({{0, 0}, {2, 0}, {2, 2}});
    const std::int32_t wall = layer.AddWall(3, 0, 3, 2, 0, 0.2f);
    const std::int32_t column = layer.AddColumn(5, 5, 0, 0);
    const std::int32_t beam = layer.AddBeam(0, 0, 0, 2, 0, 0);
    RecordingPainter painter;
    layer.SetPainter(&painter);
    layer.View_Redraw();
    std::vector<std::string> expected = {"E" + std::to_string(beam), "E" + std::to_string(column),
                                         "E" + std::to_string(wall), "E" + std::to_string(plate)};
    for (std::int32_t point = 1; point <= layer.PointCount(); ++point)
        expected.push_back("G" + std::to_string(point));
    EXPECT_EQ(painter.calls, expected);

    // Selecting everything redraws every grip but that of the placeholder row 0.
    painter.calls.clear();
    layer.SelectAll(true);
    EXPECT_THAT(painter.calls, ::testing::Contains("G1"));
    EXPECT_THAT(painter.calls, ::testing::Not(::testing::Contains("G0")));
    EXPECT_TRUE(layer.Points()[0].Selected);

    painter.calls.clear();
    layer.Visible = false;
    layer.View_Redraw();
    layer.SelectAll(false);
    layer.AddColumn(6, 6, 0, 0);
    EXPECT_TRUE(painter.calls.empty());
    layer.SetPainter(nullptr);
}

} // namespace
