// Picking in the construction layer at 100 pixels per metre, so that the
// pick tolerance of six pixels is 0.06 m: clicks on points and elements,
// selection windows and crossing windows, and the selection count.
#include "PlanFixture.h"

namespace {

class Picking : public quarnel::testing::PlanTest {
protected:
    Picking() {
        layer.SetSectionCount(2);
        layer.AddSection(1, 0.2f, 0.5f, 0);
        layer.AddSection(2, 0.3f, 0.5f, 2);
        layer.Selected.Subscribe([this] { ++selections; });
    }
    bool Chosen(std::int32_t row) const { return Element(row).Selected; }
    int selections = 0;
};

TEST_F(Picking, ClickOnAColumnBySideAndButton) {
    // A column 0.3 (B, along y) by 0.5 (H, along x) at (1, 1): its box grown
    // by the tolerance reaches 0.25 + 0.06 in x and 0.15 + 0.06 in y.
    const std::int32_t column = layer.AddColumn(1, 1, 0, 2);
    struct Case {
        float x, y;
        bool hit;
    };
    for (const Case c : {Case{1.30f, 1, true},
                         {1.32f, 1, false},
                         {1, 1.20f, true},
                         {1, 1.22f, false},
                         {0.71f, 0.8f, true}}) {
        layer.SelectElementRow(column, false);
        EXPECT_EQ(layer.SelectPoint(1, c.x, c.y), c.hit) << c.x << ", " << c.y;
        EXPECT_EQ(Chosen(column), c.hit);
    }
    // Turned by 90 degrees its H side runs along y.
    layer.SelectElementRow(column, true);
    layer.SetAngle(1.5707964f);
    layer.SelectElementRow(column, false);
    EXPECT_FALSE(layer.SelectPoint(1, 1.30f, 1));
    EXPECT_TRUE(layer.SelectPoint(1, 1, 1.30f));

    // Right on a selected column deselects it (true); left on it is no change.
    EXPECT_TRUE(layer.SelectPoint(2, 1, 1.2f));
    EXPECT_FALSE(Chosen(column));
    EXPECT_TRUE(layer.SelectPoint(1, 1, 1.2f));
    EXPECT_FALSE(layer.SelectPoint(1, 1, 1.2f));
    EXPECT_TRUE(Chosen(column));
    // A shifted left click offered by the view deselects.
    bool success = false;
    layer.View_MouseDownSelect(success, 1, 1, 1, 1.2f);
    EXPECT_TRUE(success);
    EXPECT_FALSE(Chosen(column));
    // A click another object took already is left alone.
    success = true;
    layer.View_MouseDownSelect(success, 1, 0, 1, 1.2f);
    EXPECT_FALSE(Chosen(column));
    EXPECT_EQ(selections, 8); // every hit, changed or not
}

TEST_F(Picking, BeamsAndWallsNearTheirLongSidesPlatesNearTheirEdges) {
    // A beam 0.2 wide along y = 3 from x 0 to 4: caught where the distance
    // from its centre line is within 0.06 of its half width 0.1.
    const std::int32_t beam = layer.AddBeam(0, 3, 4, 3, 0, 1);
    const std::int32_t wall = layer.AddWall(6, 0, 6, 4, 0, 0.4f);
    const std::int32_t plate = AddClosedPlate({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    struct Case {
        float x, y;
        std::int32_t hit; // 0 none
    };
    const std::vector<Case> table = {
        {2, 3.1f, beam},    {2, 2.85f, beam}, {2, 3.15f, beam}, {2, 3.17f, 0},
        {2, 3.0f, 0},     // the middle of the band
        {4.05f, 3.1f, 0}, // past the end
        {6.25f, 2, wall},   {6.0f, 2, 0},     {5.75f, 2, wall}, {1, 0.05f, plate},
        {1, -0.05f, plate}, {1, 0.07f, 0},    {1, 1, 0}, // inside the plate
        {2.04f, 1, plate},
    };
    for (const Case& c : table) {
        layer.SelectAll(false);
        // Points are not in the way: every click is off the corners.
        const bool changed = layer.SelectPoint(1, c.x, c.y);
        EXPECT_EQ(changed, c.hit != 0) << c.x << ", " << c.y;
        for (const std::int32_t row : {beam, wall, plate})
            EXPECT_EQ(Chosen(row), row == c.hit) << c.x << ", " << c.y << " row " << row;
    }
    // A pick marks the element's points with it.
    layer.SelectAll(false);
    layer.SelectPoint(1, 2, 3.1f);
    EXPECT_TRUE(PointOf(beam, 0).Selected);
    EXPECT_TRUE(PointOf(beam, 1).Selected);
    EXPECT_EQ(layer.SelCount(), 1);
}

TEST_F(Picking, PointsComeFirstUnlessATypeIsFilteredOut) {
    const std::int32_t column = layer.AddColumn(1, 1, 0, 2);
    EXPECT_TRUE(layer.SelectPoint(1, 1.02f, 0.98f));
    EXPECT_TRUE(PointOf(column, 0).Selected);
    EXPECT_FALSE(Chosen(column)); // the point alone
    EXPECT_EQ(selections, 0);
    EXPECT_FALSE(layer.SelectPoint(1, 1.02f, 0.98f)); // already so
    layer.SelectAll(false);

    layer.SetFilter(4); // walls left out: the click reaches the column
    EXPECT_TRUE(layer.SelectPoint(1, 1.02f, 0.98f));
    EXPECT_TRUE(Chosen(column));
    layer.SelectAll(false);
    layer.SetFilter(3); // columns left out: nothing, not even the point
    EXPECT_FALSE(layer.SelectPoint(1, 1.02f, 0.98f));
    EXPECT_FALSE(PointOf(column, 0).Selected);
    EXPECT_FALSE(Chosen(column));
    layer.SetFilter(0);
}

TEST_F(Picking, NothingIsPickedWhileHiddenOrLocked) {
    const std::int32_t column = layer.AddColumn(1, 1, 0, 2);
    for (const bool hidden : {true, false}) {
        layer.Visible = !hidden;
        layer.Locked = !hidden;
        bool success = false;
        layer.View_MouseDownSelect(success, 1, 0, 1, 1.2f);
        EXPECT_FALSE(success);
        layer.View_MouseDownWindow(1, 0, 0, 0, 2, 2);
        EXPECT_FALSE(Chosen(column));
        EXPECT_EQ(layer.SelCount(), 0);
    }
    layer.Locked = false;
}

TEST_F(Picking, WindowsInsideAndCrossing) {
    const std::int32_t beam = layer.AddBeam(0, 3, 4, 3, 0, 1);
    // Left to right over the right half: the end point lies inside, the
    // beam does not.
    layer.View_MouseDownWindow(1, 0, 2, 2.5f, 5, 3.5f);
    EXPECT_FALSE(Chosen(beam));
    EXPECT_TRUE(PointOf(beam, 1).Selected);
    EXPECT_FALSE(PointOf(beam, 0).Selected);
    EXPECT_EQ(selections, 0);
    // Right to left over the same half: its centre line crosses the left side.
    layer.View_MouseDownWindow(1, 0, 5, 2.5f, 2, 3.5f);
    EXPECT_TRUE(Chosen(beam));
    EXPECT_TRUE(PointOf(beam, 0).Selected);
    EXPECT_EQ(selections, 1);
    // Shift takes it out again, points and all.
    layer.View_MouseDownWindow(1, 1, 5, 2.5f, 2, 3.5f);
    EXPECT_FALSE(Chosen(beam));
    EXPECT_FALSE(PointOf(beam, 0).Selected);
    EXPECT_EQ(layer.SelCount(), 0);
}

TEST_F(Picking, ColumnsOnlyStrictlyInside) {
    const std::int32_t column = layer.AddColumn(1, 1, 0, 2);
    for (const bool crossing : {false, true}) {
        // The window's left side runs through the column's point.
        crossing ? layer.SelectWindow(0, 2, 0, 1, 2) : layer.SelectWindow(0, 1, 0, 2, 2);
        EXPECT_FALSE(Chosen(column)) << crossing;
    }
    layer.SelectWindow(0, 1.5f, 0.5f, 0.5f, 1.5f);
    EXPECT_TRUE(Chosen(column));
}

TEST_F(Picking, CrossingEdgesOfPlatesAndEdgesOnASide) {
    const std::int32_t plate = AddClosedPlate({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    const std::int32_t upright = layer.AddBeam(5, 0, 5, 4, 0, 1);
    struct Case {
        std::int32_t row;
        std::array<float, 4> window; // x min, y min, x max, y max
        bool crosses;
    };
    const std::vector<Case> table = {
        {plate, {1, 1, 3, 3}, true}, // the right and top edges
        {plate, {-1, 0.5f, 3, 1.5f}, true},
        {plate, {0.5f, 0.5f, 1.5f, 1.5f}, false}, // inside the plate, no edge
        {plate, {3, 3, 4, 4}, false},             // apart
        {plate, {1, 2, 3, 3}, false},             // the top edge lies on the bottom side
        {upright, {5, 1, 6, 3}, false},           // on the left side: both ends on its line
        {upright, {4, 1, 6, 3}, true},
        {upright, {4, 4, 6, 5}, false}, // an end on the bottom side only
    };
    for (const Case& c : table)
        EXPECT_EQ(layer.CrossesWindow(c.row, c.window[0], c.window[1], c.window[2], c.window[3]),
                  c.crosses)
            << c.row << ": " << c.window[0] << ", " << c.window[1] << ", " << c.window[2] << ", "
            << c.window[3];
}

TEST_F(Picking, SelectionCountElementsElsePoints) {
    layer.AddBeam(0, 0, 1, 0, 0, 0);
    layer.AddBeam(0, 1, 1, 1, 0, 0);
    layer.AddBeam(2, 0, 3, 0, 0, 0);
    layer.SelectPointRow(1, true);
    layer.SelectPointRow(4, true);
    EXPECT_EQ(layer.SelCount(), 2);
    for (std::int32_t point = 1; point <= 5; ++point)
        layer.SelectPointRow(point, true);
    layer.SelectElementRow(2, true);
    EXPECT_EQ(layer.SelCount(), 1);
}

} // namespace
