// Selection, undo, the affine transform, screen points and drawing of the
// collection.
#include "PolyFixtures.h"
#include "RecordingSurface.h"

#include <gtest/gtest.h>

#include "files/DeckText.h"

#include <functional>

namespace quarnel {
namespace {

using drawing::clsPoly;
using drawing::ScreenPoint;
using drawing::Vertex;

std::vector<Vertex> VerticesOf(const std::vector<drawing::PolyRecord>& objects, std::size_t i) {
    return objects.at(i).Vertices;
}

TEST(Transform, QuarterTurnAboutAPoint) {
    // 90° about (3, 1): c 0, S 1, S1 -1, S2 1, and the centre stays when
    // X0 = 3 - 0·3 + 1·1 = 4, Y0 = 1 - 1·3 - 0·1 = -2; so (x, y) goes to
    // (4 - y, x - 2): (1, 1) → (3, -1), (2, 1) → (3, 0), (2, 2) → (2, 0),
    // (1, 2) → (2, -1).
    clsPoly poly = testing::OneObject({{1, 1}, {2, 1}, {2, 2}, {1, 2}}, 1);
    poly.Transform(false, 4, -2, 0, 1, -1, 1);
    const drawing::PolyRecord& o = poly.SelectedObjects()[1];
    EXPECT_EQ(o.Vertices, (std::vector<Vertex>{{3, -1}, {3, 0}, {2, 0}, {2, -1}}));
    EXPECT_EQ(o.Xmin, 2);
    EXPECT_EQ(o.Xmax, 3);
    EXPECT_EQ(o.Ymin, -1);
    EXPECT_EQ(o.Ymax, 0);
    EXPECT_EQ(poly.Count(), 1);
}

TEST(Transform, ReflectionInALineKeepsCopiesWithInc) {
    // Reflection in y = x (a = 45°): c = cos 90° = 0, S = sin 90° = 1, S1 1,
    // S2 -1, X0 = Y0 = 0: (x, y) goes to (y, x).
    clsPoly poly = testing::OneObject({{1, 0}, {3, 0}, {3, 1}}, 2);
    poly.Transform(true, 0, 0, 0, 1, 1, -1);
    EXPECT_EQ(VerticesOf(poly.SelectedObjects(), 1), (std::vector<Vertex>{{0, 1}, {0, 3}, {1, 3}}));
    // The original stays behind unselected, weight and all.
    ASSERT_EQ(poly.Count(), 2);
    EXPECT_EQ(poly.SelCount(), 1);
    EXPECT_EQ(VerticesOf(poly.Unselected(), 1), (std::vector<Vertex>{{1, 0}, {3, 0}, {3, 1}}));
    EXPECT_EQ(poly.Unselected()[1].Q, 2);
}

TEST(Undo, TwiceRestores) {
    clsPoly poly = testing::OneObject({{0, 0}, {1, 0}, {1, 1}}, 1);
    testing::AddObject(poly, {{5, 5}, {6, 5}});
    poly.BackUp();
    const auto unselected = poly.Unselected();
    const auto selected = poly.SelectedObjects();
    poly.Remove();
    poly.Undo();
    EXPECT_EQ(poly.Unselected(), unselected);
    EXPECT_EQ(poly.SelectedObjects(), selected);
    poly.Undo();
    EXPECT_EQ(poly.SelCount(), 0);
    EXPECT_EQ(poly.Count(), 1);
}

TEST(Selection, DeSelectAllPutsTheSelectedBehindTheOthers) {
    clsPoly poly;
    poly.Visible = true;
    for (float x : {1, 2})
        testing::AddObject(poly, {{x, 0}});
    poly.SelectAll();
    for (float x : {3, 4, 5})
        testing::AddObject(poly, {{x, 0}});
    EXPECT_EQ(poly.Count(), 5);
    EXPECT_EQ(poly.SelCount(), 2);
    poly.DeSelectAll();
    std::vector<float> order;
    for (std::size_t i = 1; i < poly.Unselected().size(); ++i)
        order.push_back(poly.Unselected()[i].Vertices[0].x);
    EXPECT_EQ(order, (std::vector<float>{3, 4, 5, 1, 2}));
}

// One unselected and one selected square of side 1, at x 0 and x 10.
clsPoly TwoSquares() {
    clsPoly poly = testing::OneObject({{10, 0}, {11, 0}, {11, 1}, {10, 1}}, 1);
    testing::AddObject(poly, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    return poly;
}

TEST(HiddenAndLocked, WhatEachStateAllows) {
    enum State { Shown, Hidden, LockedState };
    struct Case {
        const char* name;
        std::function<void(clsPoly&)> act;
        // The effect seen: shown, hidden, locked.
        std::function<bool(const clsPoly&)> acted;
        bool expected[3];
    };
    const auto selCount = [](int n) { return [n](const clsPoly& p) { return p.SelCount() == n; }; };
    const std::vector<Case> cases = {
        {"Remove", [](clsPoly& p) { p.Remove(); }, selCount(0), {true, false, false}},
        {"SelectAll", [](clsPoly& p) { p.SelectAll(); }, selCount(2), {true, false, false}},
        {"DeSelectAll", [](clsPoly& p) { p.DeSelectAll(); }, selCount(0), {true, false, true}},
        {"Transform",
         [](clsPoly& p) { p.Transform(false, 5, 0, 1, 0, -1, 1); },
         [](const clsPoly& p) { return p.SelectedObjects()[1].Xmin == 15; },
         {true, false, false}},
        {"Q",
         [](clsPoly& p) { p.Q(7); },
         [](const clsPoly& p) { return p.SelectedObjects()[1].Q == 7; },
         {true, false, true}},
    };
    for (const Case& c : cases) {
        for (State state : {Shown, Hidden, LockedState}) {
            SCOPED_TRACE(std::string(c.name) + " in state " + std::to_string(state));
            clsPoly poly = TwoSquares();
            poly.Visible = state != Hidden;
            poly.Locked = state == LockedState;
            c.act(poly);
            EXPECT_EQ(c.acted(poly), c.expected[state]);
        }
    }
}

TEST(HiddenAndLocked, HiddenCollectionStillCountsAndWidensTheBox) {
    clsPoly poly = TwoSquares();
    poly.Visible = false;
    EXPECT_EQ(poly.Count(), 2);
    EXPECT_EQ(poly.SelCount(), 1);
    float left = 0.5f, bottom = 0.5f, right = 0.5f, top = 0.5f;
    poly.Extents(left, bottom, right, top);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(bottom, 0);
    EXPECT_EQ(right, 11);
    EXPECT_EQ(top, 1);
    // Nothing is drawn.
    testing::RecordingSurface surface;
    poly.Viewer(&surface);
    poly.Draw();
    EXPECT_TRUE(surface.shapes.empty());
    // An empty collection leaves the box as it was.
    clsPoly empty;
    empty.Extents(left, bottom, right, top);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 11);
}

TEST(ScreenPoints, NearestPixelHalvesToEven) {
    // Zoom 2, left 1, top 10: sx = 2x - 1, sy = 10 - 2y.
    //   (1.75, 2.25): 2.5 → 2, 5.5 → 6;  (2.25, 2.75): 3.5 → 4, 4.5 → 4.
    clsPoly poly = testing::OneObject({{1.75f, 2.25f}, {2.25f, 2.75f}}, 0, true);
    poly.View_Change(2, 1, 10);
    EXPECT_EQ(poly.SelectedObjects()[1].ScreenPoints, (std::vector<ScreenPoint>{{2, 6}, {4, 4}}));
}

TEST(Draw, SelectedRedThenThePenColourWithTheFillBrush) {
    clsPoly poly = TwoSquares();
    testing::RecordingSurface surface;
    poly.Viewer(&surface);
    poly.SetColor(view::Rgb(0, 0, 255));
    poly.SetFillColor(view::Rgb(0, 255, 0));
    poly.SetStyle(1);
    poly.SetFillStyle(5); // hatch 3, the backward diagonal
    poly.Draw();
    ASSERT_EQ(surface.shapes.size(), 2u);
    EXPECT_EQ(surface.shapes[0].pen.colour, view::Rgb(255, 0, 0));
    EXPECT_EQ(surface.shapes[1].pen.colour, view::Rgb(0, 0, 255));
    for (const auto& shape : surface.shapes) {
        EXPECT_TRUE(shape.closed);
        EXPECT_EQ(shape.pen.style, view::PenStyle::Dash);
        EXPECT_EQ(shape.brush.style, view::BrushStyle::Hatched);
        EXPECT_EQ(shape.brush.hatch, view::Hatch::BackwardDiagonal);
        EXPECT_EQ(shape.brush.colour, view::Rgb(0, 255, 0));
    }
}

TEST(Draw, LockedCollectionIsFaded) {
    // Each component the mean with the background (10, 20, 30), halves to
    // even: red (255, 0, 0) → (132.5 → 132, 10, 15); blue pen (0, 0, 255) →
    // (5, 10, 142.5 → 142); fill (100, 200, 50) → (55, 110, 40).
    clsPoly poly = TwoSquares();
    poly.Locked = true;
    poly.DrawQ = true;
    testing::RecordingSurface surface;
    surface.background = view::Rgb(10, 20, 30);
    poly.Viewer(&surface);
    poly.SetColor(view::Rgb(0, 0, 255));
    poly.SetFillColor(view::Rgb(100, 200, 50));
    poly.Draw();
    ASSERT_EQ(surface.shapes.size(), 2u);
    EXPECT_EQ(surface.shapes[0].pen.colour, view::Rgb(132, 10, 15));
    EXPECT_EQ(surface.shapes[1].pen.colour, view::Rgb(5, 10, 142));
    EXPECT_EQ(surface.shapes[0].brush.colour, view::Rgb(55, 110, 40));
}

// A visible polyline collection drawing its labels onto `surface`, at zoom
// 1 and origin 0 (sx = x, sy = -y), with the objects of a hand-made block.
clsPoly Labelled(testing::RecordingSurface& surface, const std::string& block) {
    clsPoly poly;
    poly.Visible = poly.DrawQ = poly.mOutline = true;
    poly.Precision = "0.0";
    poly.SetColor(view::Rgb(0, 128, 0));
    poly.Viewer(&surface);
    files::DeckReader deck(block);
    poly.Read(deck);
    poly.View_Change(1, 0, 0);
    return poly;
}

TEST(Draw, WeightLabels) {
    // Only unselected objects with Q not 0 are labelled: a two-vertex
    // polyline at its middle, ((1 + 4)/2, (-2 - 2)/2) = (2.5 → 2, -2); the
    // others at vertex 0.
    testing::RecordingSurface surface;
    clsPoly poly = Labelled(surface, "    1\r\n    1     3.000\r\n     7.000     7.000\r\n"
                                     "     8.000     8.000\r\n");
    poly.SelectAll(); // the selected object gets no label
    files::DeckReader deck("    3\r\n"
                           "    1     2.250\r\n     1.000     2.000\r\n     4.000     2.000\r\n"
                           "    2    -1.000\r\n     5.000     1.000\r\n     6.000     1.000\r\n"
                           "     6.000     3.000\r\n"
                           "    1     0.000\r\n     9.000     9.000\r\n     9.000    10.000\r\n");
    poly.Read(deck);
    poly.View_Change(1, 0, 0);
    poly.Draw();
    ASSERT_EQ(surface.labels.size(), 2u);
    EXPECT_EQ(surface.labels[0].text, "q = 2.3"); // 2.25 rounded half away from zero
    EXPECT_EQ(surface.labels[0].at, (ScreenPoint{2, -2}));
    EXPECT_EQ(surface.labels[1].text, "q = -1.0");
    EXPECT_EQ(surface.labels[1].at, (ScreenPoint{5, -1}));
    EXPECT_EQ(surface.labels[0].colour, view::Rgb(0, 128, 0));
}

TEST(Draw, CableLabels) {
    // A cable of four vertices (n = 3): P0 at vertex 0, PN at vertex 3, the
    // coefficients at vertex int(3 / 2) = 1; the plain polyline gets none.
    testing::RecordingSurface surface;
    clsPoly poly =
        Labelled(surface, "    2\r\n"
                          "    3     0.000    1500.0     -12.5   0.20000   0.00500\r\n"
                          "     0.000     0.000\r\n     1.000    -1.000\r\n     2.000    -1.000\r\n"
                          "     3.000     0.000\r\n"
                          "    1     4.000\r\n     5.000     5.000\r\n     6.000     5.000\r\n");
    poly.Draw();
    ASSERT_EQ(surface.labels.size(), 3u);
    EXPECT_EQ(surface.labels[0].text, "P0 = 1500.0");
    EXPECT_EQ(surface.labels[0].at, (ScreenPoint{0, 0}));
    EXPECT_EQ(surface.labels[1].text, "PN = -12.5");
    EXPECT_EQ(surface.labels[1].at, (ScreenPoint{3, 0}));
    EXPECT_EQ(surface.labels[2].text, "Кабел_mu=0.2_k=0.005");
    EXPECT_EQ(surface.labels[2].at, (ScreenPoint{1, 1}));
    // The forces stand above their points, the coefficients hang below.
    EXPECT_EQ(surface.labels[0].place, drawing::LabelPlace::Above);
    EXPECT_EQ(surface.labels[1].place, drawing::LabelPlace::Above);
    EXPECT_EQ(surface.labels[2].place, drawing::LabelPlace::Below);
}

TEST(Draw, ACableAndALoadAlongTheSameLineWriteOnEitherSideOfIt) {
    // A load polyline q = 2.5 and a cable over the same edge (0, 0) .. (4, 0):
    // both label the middle (2, 0), the load above the line, the cable's
    // coefficients below it.
    testing::RecordingSurface loads, cables;
    clsPoly load = Labelled(loads, "    1\r\n"
                                   "    1     2.500\r\n     0.000     0.000\r\n     4.000     0.000\r\n");
    load.Draw();
    clsPoly cable = Labelled(cables, "    1\r\n"
                                     "    1     0.000    1500.0    1400.0   0.20000   0.00500\r\n"
                                     "     0.000     0.000\r\n     4.000     0.000\r\n");
    cable.Draw();
    ASSERT_EQ(loads.labels.size(), 1u);
    ASSERT_EQ(cables.labels.size(), 3u);
    EXPECT_EQ(loads.labels[0].at, cables.labels[2].at);
    EXPECT_EQ(loads.labels[0].place, drawing::LabelPlace::Above);
    EXPECT_EQ(cables.labels[2].place, drawing::LabelPlace::Below);
}

TEST(Draw, TheCoefficientsOfATwoVertexCableStandClearOfItsEnds) {
    // The cable (0, 0) .. (4, 0): P0 and PN at its ends, the coefficients at
    // the middle of its one edge, (2, 0).
    testing::RecordingSurface surface;
    clsPoly poly = Labelled(surface, "    1\r\n"
                                     "    1     0.000    1500.0    1400.0   0.20000   0.00500\r\n"
                                     "     0.000     0.000\r\n     4.000     0.000\r\n");
    poly.Draw();
    ASSERT_EQ(surface.labels.size(), 3u);
    EXPECT_EQ(surface.labels[0].at, (ScreenPoint{0, 0}));
    EXPECT_EQ(surface.labels[1].at, (ScreenPoint{4, 0}));
    EXPECT_EQ(surface.labels[2].at, (ScreenPoint{2, 0}));
}

} // namespace
} // namespace quarnel
