// Points, circles and texts: their block of the document file against lines
// written by hand column for column, the transform and offset by hand, the
// section sums against closed forms.
#include "drawing/clsCircle.h"

#include "files/DeckText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace quarnel {
namespace {

using drawing::clsCircle;

constexpr double Pi = 3.14159265358979;

// The lines as the file holds them: Windows-1251, each ended by CR LF.
std::string Block(std::initializer_list<std::string> lines) {
    files::DeckWriter out;
    for (const std::string& line : lines)
        out.Line(line);
    return out.Bytes();
}

std::string Saved(const clsCircle& c) {
    files::DeckWriter out;
    c.Save(out);
    return out.Bytes();
}

clsCircle Visible() {
    clsCircle c;
    c.SetVisible(true);
    return c;
}

clsCircle ReadBlock(const std::string& bytes) {
    clsCircle c = Visible();
    files::DeckReader deck(bytes);
    c.Read(deck);
    EXPECT_TRUE(deck.AtEnd());
    return c;
}

TEST(CircleBlock, ObjectLinesByTheirLength) {
    // 30 characters: X, Y and the weight, no radius; 35: X and Y only; 40
    // and more: X, Y, R, Q and from column 41 the text, leading blanks kept.
    const clsCircle c = ReadBlock(
        Block({"    4", "     1.000     2.000     7.500", "     3.000     4.000     9.000  2.5",
               "     5.000     6.000     0.250     2.000",
               "     0.500     2.500    30.000     0.000  A1"}));
    ASSERT_EQ(c.Count(), 4);
    const auto& o = c.Unselected();
    EXPECT_EQ(o[0].X, 1.0f);
    EXPECT_EQ(o[0].Y, 2.0f);
    EXPECT_EQ(o[0].R, 0.0f);
    EXPECT_EQ(o[0].Q, 7.5f);
    EXPECT_EQ(o[1].X, 3.0f);
    EXPECT_EQ(o[1].Y, 4.0f);
    EXPECT_EQ(o[1].R, 0.0f);
    EXPECT_EQ(o[1].Q, 0.0f);
    EXPECT_EQ(o[2].R, 0.25f);
    EXPECT_EQ(o[2].Q, 2.0f);
    EXPECT_EQ(o[2].Text, "");
    EXPECT_EQ(o[3].R, 30.0f);
    EXPECT_EQ(o[3].Text, "  A1");
}

TEST(CircleBlock, WritesEveryObjectInFullColumns) {
    clsCircle c = Visible();
    c.Add("", 2, 1, 0.3f);
    c.Add("", 1, 1.5f, 0);
    c.Add(" Ос А", 0.5f, 2.5f, 30);
    c.SelectAll();
    c.Q(2.5f);
    c.DeSelectAll();
    EXPECT_EQ(Saved(c), Block({"    3", "     2.000     1.000     0.300     2.500",
                               "     1.000     1.500     0.000     2.500",
                               "     0.500     2.500    30.000     2.500 Ос А"}));
    EXPECT_EQ(Saved(Visible()), Block({"    0"}));
}

TEST(CircleBlock, SelectedObjectsOfAHiddenOrLockedCollectionAreWritten) {
    for (const bool hide : {true, false}) {
        clsCircle c = Visible();
        c.Add("", 1, 2, 0.5f);
        c.Add("", 3, 4, 0);
        c.SelectAll();
        c.DeSelectAll();
        c.Add("", 5, 6, 0);
        c.SelectAll();
        if (hide)
            c.SetVisible(false);
        else
            c.SetLocked(true);
        c.DeSelectAll(); // refused here
        ASSERT_EQ(c.SelCount(), 3);
        const clsCircle back = ReadBlock(Saved(c));
        EXPECT_EQ(back.Count(), 3) << (hide ? "hidden" : "locked");
    }
}

TEST(CircleBlock, ReadReplacesTheUnselectedAndKeepsTheSelected) {
    clsCircle c = Visible();
    c.Add("", 9, 9, 1);
    c.SelectAll();
    c.Add("", 8, 8, 1);
    files::DeckReader deck(Block({"    1", "     1.000     2.000     0.000     1.000"}));
    c.Read(deck);
    ASSERT_EQ(c.Count(), 2);
    EXPECT_EQ(c.Unselected()[0].X, 1.0f);
    EXPECT_EQ(c.SelectedObjects()[0].X, 9.0f);
}

TEST(CircleBlock, MalformedBlocksAreRefusedAndChangeNothing) {
    const std::string line = "     1.000     2.000     0.000     1.000";
    for (const std::string& bytes :
         {Block({"   -1"}), Block({"    3", line, line}), Block({"  1.5", line}), Block({"    x"}),
          Block({"    1", "     1.000     2.000     0.000     x.000"}), std::string()}) {
        clsCircle c = Visible();
        c.Add("", 7, 7, 0);
        files::DeckReader deck(bytes);
        EXPECT_THROW(c.Read(deck), files::DocumentFormatError) << bytes;
        ASSERT_EQ(c.Count(), 1);
        EXPECT_EQ(c.Unselected()[0].X, 7.0f);
    }
}

TEST(CircleTransform, TurnsTextsMovesCirclesAndKeepsTheirRadius) {
    clsCircle c = Visible();
    c.Add("A", 1, 0, 300);
    c.Add("", 1, 0, 2);
    c.SelectAll();
    // A rotation by 90 degrees about the origin: (1, 0) goes to (0, 1) and
    // the text's 300 degrees become 390 - 360 = 30.
    c.Transform(false, 0, 0, 0, 1, -1, 1);
    ASSERT_EQ(c.SelCount(), 2);
    for (const auto& o : c.SelectedObjects()) {
        EXPECT_NEAR(o.X, 0, 1e-6);
        EXPECT_NEAR(o.Y, 1, 1e-6);
    }
    EXPECT_NEAR(c.SelectedObjects()[0].R, 30, 1e-4);
    EXPECT_EQ(c.SelectedObjects()[1].R, 2.0f);
    // A scaling by 3 about the origin with a copy left behind: the circle
    // moves to (0, 3) and keeps its radius 2.
    c.Transform(true, 0, 0, 3, 0, 1, 1);
    EXPECT_EQ(c.Count(), 4);
    EXPECT_EQ(c.SelectedObjects()[1].Y, 3.0f);
    EXPECT_EQ(c.SelectedObjects()[1].R, 2.0f);
    EXPECT_EQ(c.Unselected()[1].Y, 1.0f);
}

TEST(CircleOffset, ShrinksTowardsTheInsideAndGrowsTowardsTheOutside) {
    struct Case {
        float sideX, distance, radius;
    } cases[] = {
        {0.5f, 0.5f, 1.5f}, // side point inside the circle of radius 2
        {3.0f, 0.5f, 2.5f}, // outside
        {1.0f, 3.0f, 1.0f}, // inside by more than the radius: |2 - 3|
    };
    for (const Case& k : cases) {
        clsCircle c = Visible();
        c.Add("", 0, 0, 2);
        c.SelectAll();
        c.Offset(k.distance, k.sideX, 0, true);
        ASSERT_EQ(c.Count(), 2);
        EXPECT_EQ(c.SelectedObjects()[0].R, 2.0f);
        EXPECT_FLOAT_EQ(c.Unselected()[0].R, k.radius) << k.sideX;
        c.Offset(k.distance, k.sideX, 0, false);
        EXPECT_FLOAT_EQ(c.SelectedObjects()[0].R, k.radius);
    }
}

TEST(CircleCalculate, PointsAreConcentratedWeightsAndCirclesDiscs) {
    // A point of weight 2 at (3, 4): area 2, Sx = 2·4, Sy = 2·3, Ix = 2·16,
    // Iy = 2·9, Ixy = 2·12.
    clsCircle points = Visible();
    points.Add("", 3, 4, 0);
    points.SelectAll();
    points.Q(2);
    points.Calculate();
    EXPECT_EQ(points.SelCount(), 0);
    EXPECT_DOUBLE_EQ(points.Area(), 2);
    EXPECT_DOUBLE_EQ(points.Sx(), 8);
    EXPECT_DOUBLE_EQ(points.Sy(), 6);
    EXPECT_DOUBLE_EQ(points.Ix(), 32);
    EXPECT_DOUBLE_EQ(points.Iy(), 18);
    EXPECT_DOUBLE_EQ(points.Ixy(), 24);
    // A disc of radius 1 and weight 1 at the origin: area pi and its own
    // second moment pi r^4 / 4 about each axis.
    clsCircle circles = Visible();
    circles.Add("", 0, 0, 1);
    circles.SelectAll();
    circles.Q(1);
    circles.Calculate();
    EXPECT_NEAR(circles.Area(), Pi, 1e-12);
    EXPECT_NEAR(circles.Ix(), Pi / 4, 1e-12);
    EXPECT_NEAR(circles.Iy(), Pi / 4, 1e-12);
    EXPECT_EQ(circles.Ixy(), 0);
}

TEST(CircleEditing, HiddenOrLockedCollectionsRefuseSelectionAndWeights) {
    clsCircle c;
    c.Add("", 1, 1, 0);
    c.SelectAll(); // hidden
    EXPECT_EQ(c.SelCount(), 0);
    c.SetVisible(true);
    c.SetLocked(true);
    c.SelectAll();
    EXPECT_EQ(c.SelCount(), 0);
    c.SetLocked(false);
    c.SelectAll();
    c.SetVisible(false);
    c.Q(5);
    EXPECT_EQ(c.SelectedObjects()[0].Q, 0.0f);
    // Undo swaps with the copy; a second one swaps back.
    c.SetVisible(true);
    c.BackUp();
    c.Remove();
    EXPECT_EQ(c.Count(), 0);
    c.Undo();
    EXPECT_EQ(c.SelCount(), 1);
    c.Undo();
    EXPECT_EQ(c.Count(), 0);
}

} // namespace
} // namespace quarnel
