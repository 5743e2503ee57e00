// Object snap to the construction layer and the dragging of its selected
// points, with the view's input services recorded: at 100 pixels per metre
// the snap distance of six pixels and the pick tolerance are 0.06 m.
#include "PlanFixture.h"
#include "RecordingInput.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

using quarnel::testing::RecordingInput;

std::array<bool, 9> Modes(std::initializer_list<int> on) {
    std::array<bool, 9> modes{};
    for (const int mode : on)
        modes[mode] = true;
    return modes;
}

class Snapping : public quarnel::testing::PlanTest {
protected:
    Snapping() {
        layer.SetInput(&input);
        layer.SetSectionCount(1);
        layer.AddSection(1, 0.2f, 0.5f, 0);
    }
    ~Snapping() override { layer.SetInput(nullptr); }

    // The snaps the layer reports at (x, y) with the modes, from six pixels.
    float Snap(float x, float y, std::initializer_list<int> modes) {
        input.snaps.clear();
        input.lines.clear();
        float osDist = 0.06f;
        layer.View_Osnap(x, y, Modes(modes), osDist);
        return osDist;
    }
    std::string LastSnap() const { return input.snaps.empty() ? "" : input.snaps.back().text; }
    // A left click at (x, y) after the snap found a selected point there.
    bool Grab(float x, float y) {
        bool cancel = false;
        layer.View_MouseDownReady(cancel, x, y);
        return cancel;
    }
    using Corner = std::pair<float, float>;
    // A plate's corners 1..n.
    std::vector<Corner> Corners(std::int32_t row) const {
        std::vector<Corner> corners;
        for (std::size_t k = 1; k < Element(row).Vertices.size(); ++k)
            corners.emplace_back(PointOf(row, k).X, PointOf(row, k).Y);
        return corners;
    }
    void SelectWithPoints(std::int32_t row) {
        layer.SelectElementRow(row, true);
        for (const std::int32_t vertex : Element(row).Vertices)
            layer.SelectPointRow(vertex, true);
    }

    RecordingInput input;
};

TEST_F(Snapping, EndPointsOverSelectedAndUnselectedPoints) {
    layer.AddBeam(0, 3, 4, 3, 0, 1);
    EXPECT_NEAR(Snap(4.03f, 3.02f, {2}), 0.03f, 1e-6);
    EXPECT_EQ(LastSnap(), "Точка 2");
    EXPECT_EQ(layer.LastSnapPoint, 2);
    EXPECT_EQ(input.overSelected, 0);

    layer.SelectPointRow(1, true);
    Snap(0.01f, 2.99f, {2});
    EXPECT_EQ(LastSnap(), "Точка 1");
    EXPECT_EQ(input.overSelected, 5);
    EXPECT_FLOAT_EQ(input.snaps.back().x, 0);
    EXPECT_FLOAT_EQ(input.snaps.back().y, 3);

    input.overSelected = 0;
    EXPECT_FLOAT_EQ(Snap(0.07f, 3, {2}), 0.06f); // beyond six pixels
    EXPECT_TRUE(input.snaps.empty());
    EXPECT_TRUE(Snap(2, 3, {1, 6, 7, 8}) == 0.06f && input.snaps.empty());
}

TEST_F(Snapping, OfTwoEquallyNearPointsTheLaterRow) {
    // 0.0625 apart, the pointer half way: the distances are exact.
    layer.AddColumn(1, 1, 0, 0);
    layer.AddColumn(1.0625f, 1, 0, 0);
    Snap(1.03125f, 1, {2});
    ASSERT_EQ(input.snaps.size(), 2u);
    EXPECT_EQ(LastSnap(), "Точка 2");
    EXPECT_EQ(layer.LastSnapPoint, 2);
}

TEST_F(Snapping, MidpointsAndEdgeLinesForTheIntersection) {
    layer.AddBeam(0, 3, 4, 3, 0, 1);
    Snap(2.02f, 3.03f, {3});
    EXPECT_EQ(LastSnap(), "Среда");
    EXPECT_FLOAT_EQ(input.snaps.back().x, 2);

    // The edge line goes to the view only within the snap distance of the
    // line and inside the edge's box grown by it.
    struct Case {
        float x, y;
        bool given;
    };
    for (const Case c : {Case{2, 3.05f, true},
                         {2, 3.07f, false},
                         {4.05f, 3, true},
                         {4.07f, 3, false},
                         {-0.05f, 2.98f, true}}) {
        Snap(c.x, c.y, {4});
        EXPECT_EQ(input.lines.size(), c.given ? 1u : 0u) << c.x << ", " << c.y;
        if (!input.lines.empty()) {
            EXPECT_FLOAT_EQ(input.lines[0].a, 0);
            EXPECT_FLOAT_EQ(input.lines[0].b, 3);
            EXPECT_FALSE(input.lines[0].vertical);
        }
    }
    // A sloped edge: y = 0.5 x + 1; a vertical one: x = 6.
    layer.AddBeam(0, 1, 2, 2, 0, 1);
    layer.AddWall(6, 0, 6, 2, 0, 0.2f);
    Snap(1, 1.52f, {4});
    ASSERT_EQ(input.lines.size(), 1u);
    EXPECT_FLOAT_EQ(input.lines[0].a, 0.5f);
    EXPECT_FLOAT_EQ(input.lines[0].b, 1);
    Snap(6.03f, 1, {4});
    ASSERT_EQ(input.lines.size(), 1u);
    EXPECT_FLOAT_EQ(input.lines[0].a, 6);
    EXPECT_TRUE(input.lines[0].vertical);
}

TEST_F(Snapping, PerpendicularOnlyWhileALineIsTakenAndOnTheEdge) {
    layer.AddBeam(0, 3, 4, 3, 0, 1);
    input.anchor = {2.5f, 5};
    Snap(2.52f, 3.02f, {5});
    EXPECT_TRUE(input.snaps.empty()); // no line input
    input.lineMode = true;
    Snap(2.52f, 3.02f, {5});
    ASSERT_FALSE(input.snaps.empty());
    EXPECT_EQ(LastSnap(), "Перпендикуляр");
    EXPECT_FLOAT_EQ(input.snaps.back().x, 2.5f);
    EXPECT_FLOAT_EQ(input.snaps.back().y, 3);
    input.anchor = {4.04f, 5}; // the foot (4.04, 3) lies beyond the end
    Snap(4.04f, 3, {5});
    EXPECT_TRUE(input.snaps.empty());
}

TEST_F(Snapping, HiddenOffersNothingLockedSnapsButDoesNotDrag) {
    layer.AddBeam(0, 3, 4, 3, 0, 1);
    SelectWithPoints(1);
    layer.Visible = false;
    Snap(0, 3, {2, 3, 4});
    EXPECT_TRUE(input.snaps.empty() && input.lines.empty());
    layer.Visible = true;
    layer.Locked = true;
    Snap(0, 3, {2});
    EXPECT_EQ(LastSnap(), "Точка 1");
    EXPECT_EQ(input.overSelected, 5);
    input.drop = PlaneVector{1, 1};
    EXPECT_FALSE(Grab(0, 3));
    EXPECT_TRUE(input.stretchCommands.empty());
    layer.Locked = false;
}

// ---- Drags ----

TEST_F(Snapping, ASelectedBeamsEndLeavesAnUnselectedWall) {
    const std::int32_t beam = layer.AddBeam(0, 0, 2, 0, 0, 1);
    const std::int32_t wall = layer.AddWall(2, 0, 2, 2, 0, 0.2f);
    ASSERT_EQ(Element(beam).Vertices[1], Element(wall).Vertices[0]);
    SelectWithPoints(beam);
    input.overSelected = 5;
    input.drop = PlaneVector{3, -1};
    EXPECT_TRUE(Grab(2, 0));
    EXPECT_THAT(input.stretchCommands, ::testing::ElementsAre("Разтегляне"));
    EXPECT_EQ(input.regenerations, 1);
    ASSERT_FALSE(input.bands.empty());
    EXPECT_EQ(input.bands[0], (std::vector<PlaneVector>{{2, 0}, {2, 0}}));

    EXPECT_EQ(PointOf(beam, 1).X, 3);
    EXPECT_EQ(PointOf(beam, 1).Y, -1);
    EXPECT_TRUE(PointOf(beam, 1).Selected);
    EXPECT_EQ(PointOf(wall, 0).X, 2);
    EXPECT_EQ(PointOf(wall, 0).Y, 0);
    EXPECT_FALSE(PointOf(wall, 0).Selected);
    EXPECT_EQ(layer.PointCount(), 4);
    EXPECT_EQ(Element(beam).XMax, 3);
    EXPECT_EQ(Element(beam).YMin, -1);
    // The new outline: the beam now runs down to the right.
    EXPECT_NEAR(Element(beam).Angle, std::atan(-1.0 / 3), 1e-6);
    // The drag took its undo copy.
    layer.Undo();
    EXPECT_EQ(PointOf(beam, 1).X, 2);
    EXPECT_EQ(Element(beam).Vertices[1], Element(wall).Vertices[0]);
}

TEST_F(Snapping, APointSelectedAloneMovesWithItsElements) {
    const std::int32_t beam = layer.AddBeam(0, 0, 2, 0, 0, 1);
    const std::int32_t wall = layer.AddWall(2, 0, 2, 2, 0, 0.2f);
    layer.SelectPointRow(Element(beam).Vertices[1], true);
    input.overSelected = 5;
    input.drop = PlaneVector{2.5f, 0.5f};
    EXPECT_TRUE(Grab(2.01f, 0.01f));
    EXPECT_EQ(layer.PointCount(), 3);
    EXPECT_EQ(Element(beam).Vertices[1], Element(wall).Vertices[0]);
    EXPECT_EQ(PointOf(wall, 0).X, 2.5f);
    EXPECT_EQ(PointOf(wall, 0).Y, 0.5f);
    EXPECT_TRUE(PointOf(wall, 0).Selected);
    EXPECT_EQ(Element(wall).YMin, 0.5f);
}

TEST_F(Snapping, NoDragWithoutTheLayersCodeOrAwayFromTheSelectedPoint) {
    const std::int32_t beam = layer.AddBeam(0, 0, 2, 0, 0, 1);
    SelectWithPoints(beam);
    input.drop = PlaneVector{3, 3};
    input.overSelected = 4; // a polygon's vertex
    EXPECT_FALSE(Grab(2, 0));
    input.overSelected = 5;
    EXPECT_FALSE(Grab(1, 0));
    bool cancel = true; // another owner took the click
    layer.View_MouseDownReady(cancel, 2, 0);
    EXPECT_TRUE(input.stretchCommands.empty());
    EXPECT_EQ(PointOf(beam, 1).X, 2);
}

TEST_F(Snapping, EscapeChangesNothingAndTakesNoUndoCopy) {
    const std::int32_t beam = layer.AddBeam(0, 0, 2, 0, 0, 1);
    layer.BackUp();
    layer.AddColumn(5, 5, 0, 0);
    SelectWithPoints(beam);
    const auto points = layer.Points();
    input.overSelected = 5;
    input.drop.reset();
    EXPECT_TRUE(Grab(2, 0));
    EXPECT_EQ(input.stretchCommands.size(), 1u);
    EXPECT_EQ(input.regenerations, 0);
    EXPECT_EQ(layer.Points(), points);
    // A rubber line drawn after the input is none of the layer's.
    layer.View_MouseMoveReady(1, 4, 4);
    EXPECT_EQ(input.bands.size(), 1u);
    layer.Undo();
    EXPECT_EQ(layer.ElementCount(), 1); // the copy before the column
}

class PlateCorners : public Snapping {
protected:
    // The square (0, 0), (2, 0), (2, 2), (0, 2), its corner (2, 0) selected.
    PlateCorners() : plate(AddClosedPlate({{0, 0}, {2, 0}, {2, 2}, {0, 2}})) {
        layer.SelectPointRow(Element(plate).Vertices[2], true);
        input.overSelected = 5;
    }
    const std::int32_t plate;
};

TEST_F(PlateCorners, DroppedOnItsNeighbourTheCornerGoes) {
    input.drop = PlaneVector{2.03f, 1.96f};
    EXPECT_TRUE(Grab(2, 0));
    EXPECT_THAT(Corners(plate), ::testing::ElementsAre(Corner{0, 0}, Corner{2, 2}, Corner{0, 2}));
    EXPECT_EQ(layer.PointCount(), 3);
    EXPECT_EQ(Element(plate).XMax, 2);
    EXPECT_EQ(Element(plate).YMin, 0);
}

TEST_F(PlateCorners, ShiftInsertsACornerUnlessDroppedOnANeighbour) {
    input.shift = true;
    input.drop = PlaneVector{2.06f, 1.94f}; // on the neighbour (2, 2), at the tolerance
    EXPECT_TRUE(Grab(2, 0));
    EXPECT_EQ(Element(plate).Vertices.size(), 5u);
    input.drop = PlaneVector{3, 1};
    EXPECT_TRUE(Grab(2, 0));
    EXPECT_THAT(Corners(plate), ::testing::ElementsAre(Corner{0, 0}, Corner{2, 0}, Corner{3, 1},
                                                       Corner{2, 2}, Corner{0, 2}));
    EXPECT_EQ(Element(plate).XMax, 3);
    EXPECT_TRUE(layer.Points()[Element(plate).Vertices[2]].Selected); // the dragged one stays
}

// A selected beam ends at the corner (0, 2) of plate A, whose neighbour
// (0, 0) is the last point of the table; plate B shares A's corners (2, 0)
// and (2, 2). Dropped on (0, 0), the beam takes that point and A loses its
// corner: the point rows the drag holds stay valid through the loop.
TEST_F(Snapping, ACornerGoesWhilePlatesShareCorners) {
    const std::int32_t beam = layer.AddBeam(-2, 2, 0, 2, 0, 1);
    const std::int32_t b = AddClosedPlate({{2, 0}, {4, 0}, {4, 2}, {2, 2}});
    const std::int32_t a = AddClosedPlate({{2, 0}, {2, 2}, {0, 2}, {0, 0}});
    ASSERT_EQ(layer.PointCount(), 7);
    ASSERT_EQ(Element(a).Vertices[4], 7);
    SelectWithPoints(beam);
    input.overSelected = 5;
    input.drop = PlaneVector{0.02f, 0.03f};
    EXPECT_TRUE(Grab(0, 2));

    EXPECT_EQ(PointOf(beam, 1).X, 0);
    EXPECT_EQ(PointOf(beam, 1).Y, 0);
    EXPECT_TRUE(PointOf(beam, 1).Selected);
    EXPECT_TRUE(PointOf(beam, 0).Selected);
    EXPECT_THAT(Corners(a), ::testing::ElementsAre(Corner{2, 0}, Corner{2, 2}, Corner{0, 0}));
    EXPECT_THAT(Corners(b),
                ::testing::ElementsAre(Corner{2, 0}, Corner{4, 0}, Corner{4, 2}, Corner{2, 2}));
    EXPECT_EQ(Element(a).Vertices[0], Element(a).Vertices[3]);
    EXPECT_EQ(layer.PointCount(), 6); // (0, 2) is no vertex any more
    EXPECT_EQ(layer.SelCount(), 1);
}

} // namespace
