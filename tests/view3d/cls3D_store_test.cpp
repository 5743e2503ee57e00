// The scene store: shared vertices, groups, the limits box, the extents and
// the grid.
#include "cls3DInspector.h"
#include "model/Global.h"
#include "support/RecordingMessageSink.h"
#include "view3d/cls3D.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarnel::view3d {
namespace {

// A triangle with one corner at p, the two others far from every other.
void Corner(cls3D& scene, const Point3& p, float far) {
    // With no extrusion a solid has just its three corners. The far ones are (far, far, 0) and
    // (far, far + 1, 0), so two calls with different values of far can have only p in common.
    scene.AddSolid("", {float(p[0]), far, far}, {float(p[1]), far, far + 1}, {float(p[2]), 0, 0}, 0,
                   0, 0, 0, false);
}

// A flat square of side 1 from (x, y) at level z.
void Square(cls3D& scene, float x, float y, float z) {
    // Corners run counter-clockwise from (x, y); a zero extrusion leaves one ring of four
    // vertices.
    scene.AddSolid("", {x, x + 1, x + 1, x}, {y, y, y + 1, y + 1}, {z, z, z, z}, 0, 0, 0, 0, false);
}

TEST(SceneVertices, PointsInOneHundredthAndCloserThanAMillimetreShareAVertex) {
    struct Case {
        Point3 p, q;
        bool shared;
    } cases[] = {
        {{2, 3, 0}, {2.0009, 3, 0}, true},
        // Same hundredth (200.15 rounds to 200), but 1.5 mm apart.
        {{2, 3, 0}, {2.0015, 3, 0}, false},
        // 0.2 mm apart, but 200.49 and 200.51 round to different hundredths.
        {{2.0049, 3, 0}, {2.0051, 3, 0}, false},
        {{-5, -7, -1}, {-5.0005, -7.0005, -1.0005}, true},
    };
    // A fresh scene for each case, so that no vertex of an earlier case can be picked up.
    for (const Case& c : cases) {
        cls3D scene;
        // The far corners at 50 and 80 never meet, so whether p and q share decides the count
        // alone: 3 + 3 = 6 vertices, or 5 when they do.
        Corner(scene, c.p, 50);
        Corner(scene, c.q, 80);
        EXPECT_EQ(scene.Vertices().size(), c.shared ? 5u : 6u) << c.q[0];
        // A solid holds indices into the scene's vertex list, so equal indices mean one shared
        // vertex, not just equal co-ordinates.
        EXPECT_EQ(scene.Solids()[0].Vertices[0] == scene.Solids()[1].Vertices[0], c.shared);
    }
}

TEST(SceneVertices, TheHashKeySumsTheDigitsOfTheHundredthsRoundedHalfToEven) {
    // Digits of each co-ordinate in hundredths, five each, 15 in a row, summed
    // in threes, the sums weighted 10^4 .. 1, then divided by 3:
    //   (1.23, 4.56, 7.89): 00123 00456 00789 -> 0+0+1, 2+3+0, 0+4+5, 6+0+0, 7+8+9
    //     = 1, 5, 9, 6, 24 -> 15984 -> 5328.
    //   0.125 -> 12.5 -> 12 (even): 00012 -> 0, 1+2+0 -> 3000 -> 1000.
    //   0.375 -> 37.5 -> 38 (even): 3+8 -> 11000 -> 3666.
    //   -0.01 -> -1: last digit -1 + 10 = 9: 00009 -> 9000 -> 3000.
    //   -0.125 -> -12: -12 mod 10 = -2 -> 8, -1 mod 10 -> 9: 00098 -> 17000 -> 5666.
    //   999.99 on every axis: every digit 9, every sum 27 -> 299997 -> 99999.
    struct Case {
        Point3 p;
        // The division drops its remainder: 11000 / 3 gives 3666. As the digits are 0 to 9, a sum
        // is at most 27 and the key at most 99999.
        int key;
    } cases[] = {
        {{1.23, 4.56, 7.89}, 5328},
        {{0.125, 0, 0}, 1000},
        {{0.375, 0, 0}, 3666},
        {{-0.01, 0, 0}, 3000},
        {{-0.125, 0, 0}, 5666},
        {{999.99, 999.99, 999.99}, 99999},
        {{0, 0, 0}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cls3DInspector::VertexHashKey(c.p[0], c.p[1], c.p[2]), c.key) << c.p[0];
}

TEST(SceneSolids, FewerThanThreePointsAddNothingAndTheShortestListCounts) {
    cls3D scene;
    scene.AddSolid("", {0, 1}, {0, 0}, {0, 0}, 0, 0, 1, 0, false);
    // X and Y have three entries but Z only two, so the solid counts as two points and is dropped,
    // like the one before it.
    scene.AddSolid("", {0, 1, 1}, {0, 0, 1}, {0, 0}, 0, 0, 1, 0, false);
    EXPECT_EQ(scene.Count(), 0);
    EXPECT_TRUE(scene.Vertices().empty());

    // Lists of 5, 4 and 6 entries give four points; the X of 9 and the last two Z values are
    // ignored.
    scene.AddSolid("R", {0, 1, 1, 0, 9}, {0, 0, 1, 1}, {0, 0, 0, 0, 0, 0}, 0, 0, 2, 255, true);
    ASSERT_EQ(scene.Count(), 1);
    const SceneSolid& s = scene.Solids()[0];
    EXPECT_EQ(s.Vertices.size(), 8u); // four base corners, four above them
    EXPECT_DOUBLE_EQ(s.Length, 2);
    EXPECT_EQ(s.Shape, "R");
    EXPECT_EQ(s.Color, 255);
    EXPECT_TRUE(s.DoubleSided);
    // The extruded ring follows the base ring in the same order, so corner i of the base lies
    // under entry 4 + i.
    for (int i = 0; i < 4; ++i) {
        const SceneVertex &b = scene.Vertices()[s.Vertices[i]],
                          &t = scene.Vertices()[s.Vertices[4 + i]];
        EXPECT_EQ(b.X, t.X);
        EXPECT_EQ(b.Y, t.Y);
        EXPECT_EQ(t.Z, b.Z + 2);
    }
}

TEST(SceneSolids, AnExtrusionOfTenMicronsOrLessLeavesTheSolidFlat) {
    cls3D scene;
    scene.AddSolid("", {0, 1, 0}, {0, 0, 1}, {0, 0, 0}, 0, 0, 0.00001f, 0, false);
    // This extrusion lies in the plane of the triangle; its length alone decides whether the solid
    // counts as extruded.
    scene.AddSolid("", {0, 1, 0}, {0, 0, 1}, {0, 0, 0}, 0.00002f, 0, 0, 0, false);
    EXPECT_FALSE(scene.Solids()[0].Extruded());
    EXPECT_EQ(scene.Solids()[0].Vertices.size(), 3u);
    EXPECT_TRUE(scene.Solids()[1].Extruded());
}

TEST(SceneSolids, SolidsSharingCornersShareVertices) {
    cls3D scene;
    Square(scene, 0, 0, 0);
    Square(scene, 1, 0, 0); // shares its left edge
    Square(scene, 1, 1, 0); // shares one corner with the first, two with the second
    // The second square brings (2, 0) and (2, 1), the third (2, 2) and (1, 2). The corner (1, 1)
    // belongs to all three squares but is stored once.
    EXPECT_EQ(scene.Vertices().size(), 4u + 2 + 2);
}

TEST(SceneKeys, SolidsBelongToTheKeyCountAtTheirTimeAndFollowTheirKeysVisibility) {
    cls3D scene;
    // The box is far wider than the squares, so that only the keys can hide anything in this test.
    scene.Limits(-100, 100, -100, 100, -100, 100);
    Square(scene, 0, 0, 0); // key 0
    scene.AddKey();
    Square(scene, 2, 0, 0);
    scene.AddKey();
    Square(scene, 4, 0, 0);
    // The count is also the highest key: after two calls of AddKey the keys 0, 1 and 2 exist, key
    // 0 without any call.
    EXPECT_EQ(scene.KeyCount(), 2);
    EXPECT_EQ(scene.Solids()[0].Key, 0);
    EXPECT_EQ(scene.Solids()[1].Key, 1);
    EXPECT_EQ(scene.Solids()[2].Key, 2);

    struct Step {
        int key;
        bool visible;
        std::vector<bool> solids; // after Bounds
    } steps[] = {
        {1, false, {true, false, true}},
        {3, false, {true, false, true}},  // beyond the key count: nothing
        {-1, false, {true, false, true}}, // no such key either
        {0, false, {false, false, true}},
        {1, true, {false, true, true}},
    };
    std::vector<bool> before{true, true, true};
    // The steps build on each other in one scene: key 0, hidden in the fourth, is still hidden in
    // the fifth, which shows key 1 again.
    for (const Step& s : steps) {
        scene.Show(s.key, s.visible);
        // Show only records the key's state. The solids keep their old flags until Bounds carries
        // it over, so a caller that skips Bounds sees no change in them.
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(scene.Solids()[i].Visible, before[i]) << "before Bounds, key " << s.key;
        scene.Bounds();
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(scene.Solids()[i].Visible, s.solids[i]) << "key " << s.key << " solid " << i;
        before = s.solids;
    }
}

TEST(SceneSwitches, EveryChangeOfWhatIsDrawnAsksForAFullProjection) {
    struct Case {
        const char* what;
        // Lambdas without captures convert to plain function pointers, so a table row can hold its
        // own change.
        void (*change)(cls3D&);
    } cases[] = {
        {"shade", [](cls3D& s) { s.SetShade(false); }},
        {"outline", [](cls3D& s) { s.SetOutline(true); }},
        {"perspective", [](cls3D& s) { s.SetPerspective(false); }},
        {"show", [](cls3D& s) { s.Show(0, true); }},
        {"limits", [](cls3D& s) { s.Limits(0, 1, 0, 1, 0, 1); }},
        {"faces",
         [](cls3D& s) {
             // The square is needed: without solids CreateScene leaves Changed() as it was, which
             // the end of this test checks. The row for Show differs from the switches: key 0 is
             // visible already, and setting it to the same state still asks for a projection.
             Square(s, 0, 0, 0);
             s.CreateScene();
         }},
    };
    for (const Case& c : cases) {
        cls3D scene;
        EXPECT_FALSE(scene.Changed());
        c.change(scene);
        EXPECT_TRUE(scene.Changed()) << c.what;
    }
    // A second, untouched scene pins the defaults that the first three rows above move away from,
    // then the calls that must not ask for a projection.
    cls3D scene;
    EXPECT_TRUE(scene.Shade());
    EXPECT_FALSE(scene.Outline());
    EXPECT_TRUE(scene.Perspective());
    scene.Show(1, false); // no key 1
    scene.CreateScene();  // no solids
    EXPECT_FALSE(scene.Changed());
    EXPECT_TRUE(scene.Nodes().empty());
}

// Back, front, left, right, bottom, top.
void ExpectExtents(const ViewExtents& view, const std::array<float, 6>& e) {
    // Back and front take the X span, left and right the Y span, bottom and top the Z span. In the
    // scene with the 10 x 4 x 3 box, X from -2.05 to 10.05 goes to ExtentBack and ExtentFront.
    EXPECT_FLOAT_EQ(view.ExtentBack, e[0]);
    EXPECT_FLOAT_EQ(view.ExtentFront, e[1]);
    EXPECT_FLOAT_EQ(view.ExtentLeft, e[2]);
    EXPECT_FLOAT_EQ(view.ExtentRight, e[3]);
    EXPECT_FLOAT_EQ(view.ExtentBottom, e[4]);
    EXPECT_FLOAT_EQ(view.ExtentTop, e[5]);
}

// Least and greatest X, Y, Z.
void ExpectBox(const SceneBox& box, const std::array<double, 6>& e) {
    // The expected values come in pairs by axis: axis 1 reads e[2] as its least value and e[3] as
    // its greatest.
    for (int a = 0; a < 3; ++a) {
        EXPECT_NEAR(box.Min[a], e[2 * a], 1e-9) << "axis " << a;
        EXPECT_NEAR(box.Max[a], e[2 * a + 1], 1e-9) << "axis " << a;
    }
}

TEST(SceneExtents, AnEmptySceneSpansTwoAboutTheOriginWithAGridOfThreeByThree) {
    cls3D scene;
    ViewExtents view;
    // Besides filling the view, Extents sets the scene's limits box and grid, so it has to run
    // before either is read.
    scene.Extents(view);
    // 0 widened to -0.05 .. 0.05, then to the least span 2 about its centre.
    ExpectExtents(view, {-1, 1, -1, 1, -1, 1});
    // An eighth of the span more in X and Y.
    ExpectBox(scene.LimitsBox(), {-1.25, 1.25, -1.25, 1.25, -1, 1});
    // Span 2.5 rounds to 2 steps (half to even): three lines each way, at
    // the bottom of the box.
    ASSERT_EQ(scene.Grid().size(), 6u);
    // Two steps over 2.5 are 1.25 apart, which puts the middle line at 0.
    const float at[] = {-1.25f, 0, 1.25f};
    for (int k = 0; k < 3; ++k) {
        // The grid lists the lines of constant X first and those of constant Y after them, here
        // from index 3.
        const GridLine &alongY = scene.Grid()[k], &alongX = scene.Grid()[3 + k];
        EXPECT_FLOAT_EQ(alongY.P1.X, at[k]);
        EXPECT_FLOAT_EQ(alongY.P2.X, at[k]);
        EXPECT_FLOAT_EQ(alongY.P1.Y, -1.25f);
        EXPECT_FLOAT_EQ(alongY.P2.Y, 1.25f);
        EXPECT_FLOAT_EQ(alongX.P1.Y, at[k]);
        EXPECT_FLOAT_EQ(alongX.P1.X, -1.25f);
        EXPECT_FLOAT_EQ(alongX.P2.X, 1.25f);
        EXPECT_FLOAT_EQ(alongY.P1.Z, -1);
        EXPECT_FLOAT_EQ(alongX.P2.Z, -1);
    }
}

TEST(SceneExtents, EverythingCountsWidenedToHundredthsWithAGridOfAboutOneUnit) {
    cls3D scene;
    // A box 10 x 4 x 3 from the origin, a label above it, a point and a line
    // end beside it; hidden things count too.
    scene.AddSolid("", {0, 10, 10, 0}, {0, 0, 4, 4}, {0, 0, 0, 0}, 0, 0, 3, 0, false);
    // The label alone sets the top: 600.1 + 5 is cut to 605, hence 6.05. The point sets the least
    // X and the line's second end the greatest Y.
    scene.AddLabel("A", 5, 2, 6.001, 0);
    scene.AddPoint(-2, 1, 1);
    scene.AddLine(1, 1, 1, 1, 7, 1);
    scene.AddKey();
    // Key 0 holds the box, the only thing that reaches X = 10; the expected front of 10.05 shows
    // that hiding its key does not shrink the extents.
    scene.Show(0, false);
    ViewExtents view;
    scene.Extents(view);
    // X -2 .. 10, Y 0 .. 7, Z 0 .. 6.001: max Int(100 max + 5)/100, min
    // Int(100 min - 5)/100.
    ExpectExtents(view, {-2.05f, 10.05f, -0.05f, 7.05f, -0.05f, 6.05f});
    // X span 12.1: margin 1.5125; Y span 7.1: margin 0.8875.
    ExpectBox(scene.LimitsBox(), {-3.5625, 11.5625, -0.9375, 7.9375, -0.05, 6.05});
    // Spans 15.125 and 8.875: 15 and 9 steps, 16 + 10 lines.
    ASSERT_EQ(scene.Grid().size(), 26u);
    EXPECT_NEAR(scene.Grid()[1].P1.X, -3.5625 + 15.125 / 15, 1e-5);
    EXPECT_NEAR(scene.Grid()[17].P1.Y, -0.9375 + 8.875 / 9, 1e-5);
}

TEST(SceneExtents, AFlatSceneGetsASpanOfTwoAboutItsLevel) {
    cls3D scene;
    Square(scene, 0, 0, 3);
    ViewExtents view;
    scene.Extents(view);
    // X and Y 0 .. 1 widened to -0.05 .. 1.05, less than 2: -0.5 .. 1.5; Z
    // 2.95 .. 3.05: 2 .. 4.
    ExpectExtents(view, {-0.5f, 1.5f, -0.5f, 1.5f, 2, 4});
}

TEST(SceneBounds, TheBoxHidesWhatLiesMoreThanOneHundredthOutsideIt) {
    struct Case {
        const char* what;
        bool solidsOnly;
        void (*add)(cls3D&);
        bool visible;
    } cases[] = {
        {"solid 0.005 outside", false,
         [](cls3D& s) {
             s.AddSolid("", {0, 1.005f, 0}, {0, 0, 1}, {0, 0, 0}, 0, 0, 0, 0, false);
         },
         true},
        {"solid 0.02 outside", false,
         [](cls3D& s) {
             s.AddSolid("", {0, 1.02f, 0}, {0, 0, 1}, {0, 0, 0}, 0, 0, 0, 0, false);
         },
         false},
        {"solid 0.02 outside, its top", true,
         [](cls3D& s) {
             s.AddSolid("", {0, 1, 0}, {0, 0, 1}, {0, 0, 0}, 0, 0, 1.02f, 0, false);
         },
         false},
        {"point 0.005 outside", false, [](cls3D& s) { s.AddPoint(0.5f, -0.005f, 0.5f); }, true},
        {"point 0.02 outside", false, [](cls3D& s) { s.AddPoint(0.5f, -0.02f, 0.5f); }, false},
        {"point 0.02 outside, solids only", true, [](cls3D& s) { s.AddPoint(0.5f, -0.02f, 0.5f); },
         true},
        {"label outside", false, [](cls3D& s) { s.AddLabel("A", 0.5, 0.5, 3, 0); }, false},
        {"label outside, solids only", true, [](cls3D& s) { s.AddLabel("A", 0.5, 0.5, 3, 0); },
         true},
        {"line with both ends on the boundary", false,
         [](cls3D& s) { s.AddLine(0, 0.5, 0.5, 1, 0.5, 0.5); }, false},
        {"line with one end inside", false, [](cls3D& s) { s.AddLine(0.5, 0.5, 0.5, 5, 5, 5); },
         true},
        {"line across the box, both ends outside", false,
         [](cls3D& s) { s.AddLine(-1, 0.5, 0.5, 2, 0.5, 0.5); }, false},
        {"line outside, solids only", true, [](cls3D& s) { s.AddLine(3, 3, 3, 4, 4, 4); }, true},
    };
    for (const Case& c : cases) {
        cls3D scene;
        scene.BoundSolidsOnly = c.solidsOnly;
        c.add(scene);
        // Limits applies the new box to what is already in the scene, without a call of Bounds, so
        // it comes after the item and the BoundSolidsOnly switch.
        scene.Limits(0, 1, 0, 1, 0, 1);
        // Each scene holds one item and the other lists are empty, so combining all the flags
        // gives the flag of that item.
        bool visible = true;
        for (const SceneSolid& s : scene.Solids())
            visible = visible && s.Visible;
        for (const ScenePoint& p : scene.Points())
            visible = visible && p.Visible;
        for (const SceneLabel& l : scene.Labels())
            visible = visible && l.Visible;
        // Lines are judged by their ends alone and get no slack: one end must lie strictly inside.
        // From X = 0 to 1 both ends are on the boundary, and from -1 to 2 both are outside, so
        // both lines are hidden although they run through the box.
        for (const SceneLine& l : scene.Lines())
            visible = visible && l.Visible;
        EXPECT_EQ(visible, c.visible) << c.what;
    }
}

TEST(SceneBounds, TheFacesFollowTheirSolids) {
    cls3D scene;
    scene.Limits(-10, 10, -10, 10, -10, 10);
    Square(scene, 0, 0, 0);
    scene.AddKey();
    Square(scene, 5, 0, 0);
    // The tree is built while both keys are visible, so the faces can learn of the hidden key only
    // through the Bounds call below.
    scene.CreateScene();
    scene.Show(1, false);
    scene.Bounds();
    int shown = 0, hidden = 0;
    // The squares share a plane, so neither cuts the other and each stays one face. The faces are
    // counted over all nodes, since one node can hold several.
    for (const BspNode& node : scene.Nodes())
        for (const SceneFace& face : node.Faces)
            (face.Visible ? shown : hidden) += 1;
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 1);
}

TEST(SceneRemove, EmptiesTheSceneAndLeavesItReadyForNewSolids) {
    cls3D scene;
    scene.AddKey();
    Square(scene, 0, 0, 0);
    scene.AddPoint(1, 2, 3);
    scene.AddLine(0, 0, 0, 1, 1, 1);
    scene.AddLabel("A", 0, 0, 0, 0);
    scene.CreateScene();
    // Hiding key 0 gives Remove something to undo, which KeyVisible(0) checks.
    scene.Show(0, false);
    scene.Remove();
    EXPECT_EQ(scene.Count(), 0);
    EXPECT_EQ(scene.KeyCount(), 0);
    EXPECT_TRUE(scene.KeyVisible(0));
    EXPECT_TRUE(scene.Vertices().empty());
    EXPECT_TRUE(scene.Nodes().empty());
    EXPECT_TRUE(scene.Points().empty());
    EXPECT_TRUE(scene.Lines().empty());
    EXPECT_TRUE(scene.Labels().empty());
    // CreateScene had closed the scene to new solids, so Remove must open it again. The count of
    // 6, four corners and two more, also shows that shared corners are still found after the
    // vertices were emptied.
    Square(scene, 0, 0, 0);
    Square(scene, 1, 0, 0);
    EXPECT_EQ(scene.Vertices().size(), 6u);
    scene.CreateScene();
    EXPECT_FALSE(scene.Nodes().empty());
}

TEST(SceneFailures, AreReportedAndAddNothing) {
    // Declared before the guard that installs it, so it is destroyed after it: locals go in
    // reverse order.
    testing::RecordingMessageSink sink;
    Global::ScopedMessageSink installed(sink);
    cls3D scene;
    // A co-ordinate beyond the range of whole hundredths.
    scene.AddSolid("", {0, 1e8f, 0}, {0, 0, 1}, {0, 0, 0}, 0, 0, 0, 0, false);
    // The first corner is valid and the second, at 1e10 hundredths, is not; the solid is dropped
    // whole, not kept with fewer corners.
    EXPECT_EQ(scene.Count(), 0);
    // ASSERT ends the test when the count differs, so the index below cannot run past the list.
    ASSERT_EQ(sink.errorBoxes.size(), 1u);
    EXPECT_EQ(sink.errorBoxes[0], "6: Overflow");

    // Solids come before the faces are built.
    Square(scene, 0, 0, 0);
    scene.CreateScene();
    Square(scene, 5, 0, 0);
    EXPECT_EQ(scene.Count(), 1);
    // The sink keeps the earlier message, so the refused square is the second entry.
    ASSERT_EQ(sink.errorBoxes.size(), 2u);
    EXPECT_EQ(sink.errorBoxes[1], "5: Invalid procedure call or argument");
    // Points, lines and labels still come.
    scene.AddPoint(1, 1, 1);
    EXPECT_EQ(scene.Points().size(), 1u);
}

} // namespace
} // namespace quarnel::view3d
