// The drawing layer: its record of the document file against lines written
// by hand from the layout, its fan-out to the collections and its weighted
// section values against closed forms.
#include "drawing/clsLayer.h"

#include "files/DeckText.h"
#include "PolyFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace quarnel {
namespace {

using drawing::clsLayer;
using drawing::Vertex;

constexpr double Pi = 3.14159265358979;

// The lines as the file holds them: Windows-1251, each ended by CR LF.
std::string Block(const std::vector<std::string>& lines) {
    files::DeckWriter out;
    for (const std::string& line : lines)
        out.Line(line);
    return out.Bytes();
}

std::string Saved(clsLayer& layer) {
    files::DeckWriter out;
    layer.Save(out);
    return out.Bytes();
}

// A layer of one triangle of weight 1, one cable, one circle, one point of
// weight 10 and one text (the colours line: three blanks before the first
// number, one blank after the last).
const std::vector<std::string> kExample = {
    "Слой 0",
    "True",
    "False",
    "   16777215    0    12632256    0 ",
    "    1",
    "    2     1.000",
    "     0.000     0.000",
    "     4.000     0.000",
    "     4.000     2.000",
    "    1",
    "    1     0.000    1200.0    1100.0   0.20000   0.0050012,13,14",
    "     0.000     1.000",
    "     4.000     1.000",
    "    1",
    "     2.000     1.000     0.300     2.500",
    "    1",
    "     1.000     1.500     0.000    10.000",
    "    1",
    "     0.500     2.500    30.000     0.000A1",
};

void ReadInto(clsLayer& layer, const std::string& bytes, long version = 66) {
    files::DeckReader deck(bytes);
    layer.Read(deck, false, version);
    EXPECT_TRUE(deck.AtEnd());
}

TEST(LayerRecord, TheExampleReadsAndWritesBackByteForByte) {
    clsLayer layer;
    ReadInto(layer, Block(kExample));
    EXPECT_EQ(layer.Name, "Слой 0");
    EXPECT_TRUE(layer.Visible());
    EXPECT_FALSE(layer.Locked());
    EXPECT_EQ(layer.Color(), 16777215);
    EXPECT_EQ(layer.FillColor(), 12632256);
    EXPECT_EQ(layer.Polygons.Count(), 1);
    ASSERT_EQ(layer.Polylines.Count(), 1);
    EXPECT_TRUE(layer.Polylines.Cable);
    EXPECT_EQ(layer.Polylines.Unselected()[1].Elements, "12,13,14");
    EXPECT_EQ(layer.Circles.Unselected()[0].R, 0.3f);
    EXPECT_EQ(layer.Points.Unselected()[0].Q, 10.0f);
    EXPECT_EQ(layer.Texts.Unselected()[0].Text, "A1");
    EXPECT_EQ(Saved(layer), Block(kExample));
}

TEST(LayerRecord, AnOlderRecordHasNoTextsAndGetsThemWhenWritten) {
    // Up to version 62 the record ends after the points.
    std::vector<std::string> old(kExample.begin(), kExample.end() - 2);
    clsLayer layer;
    ReadInto(layer, Block(old), 62);
    EXPECT_EQ(layer.Texts.Count(), 0);
    old.push_back("    0");
    EXPECT_EQ(Saved(layer), Block(old));
}

TEST(LayerRecord, AnEmptyLayerIsNineLinesAndANameKeepsItsBlanks) {
    clsLayer layer;
    layer.Name = "  Ос 1 ";
    layer.SetLocked(true);
    layer.SetColor(255);
    layer.SetStyle(2);
    layer.SetFillStyle(7);
    const std::vector<std::string> lines = {"  Ос 1 ", "True",  "True",  "   255    2    0    7 ",
                                            "    0",   "    0", "    0", "    0",
                                            "    0"};
    EXPECT_EQ(Saved(layer), Block(lines));
    clsLayer back;
    ReadInto(back, Block(lines));
    EXPECT_EQ(back.Name, "  Ос 1 ");
    EXPECT_TRUE(back.Locked());
    EXPECT_EQ(back.Style(), 2);
    EXPECT_EQ(back.FillStyle(), 7);
    EXPECT_EQ(back.Count(), 0);
}

TEST(LayerRecord, MalformedRecordsAreRefused) {
    std::vector<std::vector<std::string>> bad;
    // Cut inside each block and after each header line.
    for (std::size_t n = 0; n < kExample.size(); ++n)
        bad.emplace_back(kExample.begin(), kExample.begin() + n);
    auto changed = [&](std::size_t line, const std::string& text) {
        std::vector<std::string> lines = kExample;
        lines[line] = text;
        bad.push_back(lines);
    };
    changed(3, "   16777215    0    12632256    x ");   // a letter among the colours
    changed(3, "   16777215    300    12632256    0 "); // a style beyond a byte
    changed(3, "   16777215    0    12632256 ");        // three numbers
    changed(1, "Maybe");
    changed(4, "    2"); // more polygons than the lines hold
    changed(5, "   -1     1.000");
    changed(13, "   -1");
    for (const auto& lines : bad) {
        clsLayer layer;
        files::DeckReader deck(Block(lines));
        EXPECT_THROW(layer.Read(deck, false, 66), files::DocumentFormatError)
            << lines.size() << " lines";
    }
}

// A visible layer with one selected object in each collection, weights 0.
struct FiveObjects : ::testing::Test {
    FiveObjects() {
        testing::AddObject(layer.Polygons, {{0, 0}, {1, 0}, {1, 1}});
        testing::AddObject(layer.Polylines, {{0, 0}, {1, 0}});
        layer.Circles.Add("", 0, 0, 1);
        layer.Points.Add("", 0, 0, 0);
        layer.Texts.Add("T", 0, 0, 0);
        layer.SelectAll();
        layer.Changed.Subscribe([this] { ++changes; });
    }
    clsLayer layer;
    int changes = 0;
};

TEST_F(FiveObjects, WeightsFillsAndSectionValuesLeaveTheTextsOut) {
    EXPECT_EQ(layer.SelCount(), 5);
    layer.SetDrawQ(true);
    layer.SetFillColor(0x123456);
    layer.SetFillStyle(3);
    float q = 4;
    layer.SetQ(q);
    EXPECT_TRUE(layer.Polygons.DrawQ);
    EXPECT_TRUE(layer.Points.DrawQ());
    EXPECT_FALSE(layer.Texts.DrawQ());
    EXPECT_EQ(layer.Circles.FillColor(), 0x123456);
    EXPECT_EQ(layer.Texts.FillColor(), 0);
    EXPECT_EQ(layer.Points.FillStyle(), 3);
    EXPECT_EQ(layer.Texts.FillStyle(), 0);
    EXPECT_EQ(layer.Points.SelectedObjects()[0].Q, 4.0f);
    EXPECT_EQ(layer.Texts.SelectedObjects()[0].Q, 0.0f);
    layer.Calculate();
    // Calculate deselects the four weighted collections, never the texts.
    EXPECT_EQ(layer.SelCount(), 1);
    EXPECT_EQ(layer.Texts.SelCount(), 1);
}

// The cable data dialog through the document window's view of a layer: the
// selected polylines become cables with the four values, the polylines show
// their cable data and nothing stays selected; other collections are left as
// they were. With no polyline selected nothing is marked, yet the polylines
// hold cables from then on.
TEST_F(FiveObjects, CableDataGoToTheSelectedPolylinesOnly) {
    testing::AddObject(layer.Polylines, {{0, 2}, {3, 2}}); // a second, unselected
    shell::DrawingLayer& shown = layer;
    EXPECT_EQ(shown.SelectedPolylines(), 1);
    EXPECT_EQ(shown.SetCables(1200, 1100, 0.2f, 0.005f), 1);
    EXPECT_EQ(shown.SelectedPolylines(), 0);
    EXPECT_TRUE(layer.Polylines.Cable);
    EXPECT_TRUE(layer.Polylines.DrawQ);
    EXPECT_FALSE(layer.Polygons.DrawQ);
    EXPECT_EQ(layer.SelCount(), 4); // the other four collections keep theirs
    EXPECT_EQ(layer.Polylines.CountCables(), 1);
    const auto& unselected = layer.Polylines.Unselected();
    ASSERT_EQ(unselected.size(), 3u); // slot 0 and the two polylines
    const drawing::PolyRecord& cable = unselected[2].Cable ? unselected[2] : unselected[1];
    EXPECT_EQ(cable.Vertices.front(), (Vertex{0, 0}));
    EXPECT_EQ(cable.P0, 1200.0f);
    EXPECT_EQ(cable.PN, 1100.0f);
    EXPECT_EQ(cable.Mu, 0.2f);
    EXPECT_EQ(cable.K, 0.005f);

    clsLayer plain;
    EXPECT_EQ(static_cast<shell::DrawingLayer&>(plain).SetCables(1, 1, 0, 0), 0);
    EXPECT_TRUE(plain.Polylines.Cable);
    EXPECT_EQ(plain.Polylines.CountCables(), 0);
}

TEST_F(FiveObjects, AHiddenOrLockedLayerTakesNoUndoCopy) {
    layer.BackUp();
    EXPECT_EQ(changes, 1);
    layer.Remove();
    EXPECT_EQ(layer.Count(), 0);
    for (const bool hide : {true, false}) {
        if (hide)
            layer.SetVisible(false);
        else
            layer.SetLocked(true);
        layer.Undo();
        layer.BackUp();
        EXPECT_EQ(layer.Count(), 0);
        EXPECT_EQ(changes, 1);
        layer.SetVisible(true);
        layer.SetLocked(false);
    }
    layer.Undo();
    EXPECT_EQ(layer.Count(), 5);
    layer.Redo();
    EXPECT_EQ(layer.Count(), 0);
}

TEST_F(FiveObjects, SelectedObjectsOfAHiddenOrLockedLayerSurviveASave) {
    for (const bool hide : {true, false}) {
        clsLayer& l = layer;
        if (hide)
            l.SetVisible(false);
        else
            l.SetLocked(true);
        l.DeSelectAll(); // refused by every collection
        files::DeckWriter out;
        l.Save(out);
        clsLayer back;
        ReadInto(back, out.Bytes());
        EXPECT_EQ(back.Count(), 5) << (hide ? "hidden" : "locked");
        EXPECT_EQ(back.Visible(), !hide);
        EXPECT_EQ(back.Locked(), hide ? false : true);
        l.SetVisible(true);
        l.SetLocked(false);
        l.SelectAll();
    }
}

TEST_F(FiveObjects, ExtentsOfAHiddenLayerAreEmpty) {
    float left = 10, bottom = 10, right = -10, top = -10;
    layer.Extents(left, bottom, right, top);
    EXPECT_EQ(left, -1.0f); // the circle of radius 1 at the origin
    EXPECT_EQ(top, 1.0f);
    layer.SetVisible(false);
    float l = 10, b = 10, r = -10, t = -10;
    layer.Extents(l, b, r, t);
    EXPECT_EQ(l, 10.0f);
    EXPECT_EQ(t, -10.0f);
}

// A layer holding the given polygons, each of weight 1.
std::unique_ptr<clsLayer> Section(const std::vector<std::vector<Vertex>>& polygons) {
    auto layer = std::make_unique<clsLayer>();
    for (const auto& p : polygons)
        testing::AddObject(layer->Polygons, p);
    layer->SelectAll();
    layer->SetQ(1);
    layer->Calculate();
    return layer;
}

std::vector<Vertex> Rectangle(double b, double h, double turn) {
    // A b x h rectangle centred on the origin, turned by `turn` radians.
    const double c = std::cos(turn), s = std::sin(turn);
    std::vector<Vertex> v;
    for (const auto& [x, y] :
         {std::pair{-b / 2, -h / 2}, {b / 2, -h / 2}, {b / 2, h / 2}, {-b / 2, h / 2}})
        v.push_back({static_cast<float>(c * x - s * y), static_cast<float>(s * x + c * y)});
    return v;
}

double Degrees(double radians) {
    return radians * 180 / Pi;
}

TEST(LayerCalculate, PrincipalDirectionsOfRectangles) {
    struct Case {
        double b, h, turn, alpha;
    } cases[] = {
        {2, 4, 0, 0},             // taller than wide: the x axis is the major one
        {4, 2, 0, 90},            // wider than tall: the y axis
        {3, 3, 0, 0},             // a square has no distinct direction
        {0.32, 0.33, Pi / 4, 45}, // I1 = 0.32·0.33³/12 = 0.000958, I2 = 0.000901
    };
    for (const Case& k : cases) {
        const auto section = Section({Rectangle(k.b, k.h, k.turn)});
        const clsLayer& layer = *section;
        const double big = std::max(k.b * k.h * k.h * k.h, k.h * k.b * k.b * k.b) / 12;
        const double small = std::min(k.b * k.h * k.h * k.h, k.h * k.b * k.b * k.b) / 12;
        EXPECT_NEAR(layer.Area, k.b * k.h, 1e-6);
        EXPECT_NEAR(layer.XC, 0, 1e-6);
        EXPECT_NEAR(layer.I1, big, big * 1e-5);
        EXPECT_NEAR(layer.I2, small, big * 1e-5);
        EXPECT_NEAR(Degrees(layer.Alpha), k.alpha, 1e-3) << k.b << " x " << k.h;
    }
}

TEST(LayerCalculate, PointsAndCirclesCountWithTheirWeights) {
    // A point of weight 2 at (1, 0) and a disc of radius 1, weight 1, at the
    // origin: area 2 + pi, centroid x = 2 / (2 + pi); a text's weight counts
    // for nothing.
    clsLayer layer;
    layer.Points.Add("", 1, 0, 0);
    layer.Circles.Add("", 0, 0, 1);
    layer.Texts.Add("T", 5, 5, 0);
    layer.SelectAll();
    layer.Points.Q(2);
    layer.Circles.Q(1);
    layer.Texts.Q(100);
    layer.Calculate();
    EXPECT_NEAR(layer.Area, 2 + Pi, 1e-6);
    EXPECT_NEAR(layer.XC, 2 / (2 + Pi), 1e-7);
    EXPECT_EQ(layer.Yc, 0);
    // About the centroid: Iyc = Iy - XC² A = 2 + pi/4 - 4 / (2 + pi).
    EXPECT_NEAR(layer.Iyc, 2 + Pi / 4 - 4 / (2 + Pi), 1e-6);
    EXPECT_NEAR(layer.Ixc, Pi / 4, 1e-6);
}

TEST(LayerCalculate, EmptyLayersAndZeroAreasGiveZeros) {
    clsLayer empty;
    empty.Calculate();
    for (double v : {empty.Area, empty.Ix, empty.Iy, empty.Ixy, empty.I1, empty.I2, empty.Alpha,
                     empty.XC, empty.Yc})
        EXPECT_EQ(v, 0);
    // Weights +1 and -1 at (1, 1) and (2, 1): total area 0, so the centroid
    // stays at the origin and the moments are those about it.
    clsLayer zero;
    zero.Points.Add("", 1, 1, 0);
    zero.Circles.Add("", 2, 1, 0); // no radius: a concentrated weight too
    zero.SelectAll();
    zero.Points.Q(1);
    zero.Circles.Q(-1);
    zero.Calculate();
    EXPECT_EQ(zero.Area, 0);
    EXPECT_EQ(zero.XC, 0);
    EXPECT_EQ(zero.Yc, 0);
    EXPECT_EQ(zero.Ixc, zero.Ix);
    EXPECT_EQ(zero.Iyc, zero.Iy);
    EXPECT_EQ(zero.Ixyc, zero.Ixy);
    EXPECT_DOUBLE_EQ(zero.Iy, 1 - 4);
    EXPECT_DOUBLE_EQ(zero.Ixy, 1 - 2);
}

} // namespace
} // namespace quarnel
