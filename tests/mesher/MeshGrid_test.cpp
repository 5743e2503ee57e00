// The node grid of the mesh generator: grid lines, their merging and
// subdivision, the nodes at their crossings with the border ring, the fitting
// to edges and beams, node numbers and the nearest node. Expected values are
// worked by hand from the rules in each test's comment.

#include "mesher/MeshGridBuilder.h"
#include "mesher/NodeGrid.h"
#include "support/RecordingMessageSink.h"
#include "model/Global.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

using namespace quarnel::mesher;

namespace {

// The tables of a small plan, as the layer keeps them (row 0 a placeholder).
struct Plan {
    std::vector<LayerPoint> points{LayerPoint{}};
    std::vector<bool> used{false};
    std::vector<ConstructionLayerElement> elements{ConstructionLayerElement{}};

    std::int32_t Point(float x, float y, bool inSelection = true) {
        LayerPoint point;
        point.X = x;
        point.Y = y;
        points.push_back(point);
        used.push_back(inSelection);
        return static_cast<std::int32_t>(points.size()) - 1;
    }
    void Points(std::initializer_list<PlaneVector> selected) {
        for (const PlaneVector point : selected)
            Point(point.x, point.y);
    }
    // A beam or wall between two new points.
    void Segment(ElementType type, PlaneVector from, PlaneVector to, bool inSelection = true) {
        ConstructionLayerElement element;
        element.EType = type;
        element.Vertices = {Point(from.x, from.y, inSelection), Point(to.x, to.y, inSelection)};
        elements.push_back(element);
    }
    MeshGridBuilder Builder(float tolerance) const {
        return MeshGridBuilder(points, used, elements, tolerance);
    }
};

// Lines being collected: the sentinel, then one line at each position.
std::vector<GridLine> Lines(const std::vector<float>& positions) {
    std::vector<GridLine> lines{GridLine{0, {{MeshGridBuilder::kSentinel, 0}}}};
    for (const float position : positions)
        lines.push_back(GridLine{1, {{position, 0}}});
    return lines;
}

std::vector<float> Positions(const std::vector<GridLine>& lines) {
    std::vector<float> positions;
    for (std::size_t i = 1; i < lines.size(); ++i)
        positions.push_back(lines[i].Points[0].x);
    return positions;
}

void ExpectPoints(const std::vector<PlaneVector>& actual, const std::vector<PlaneVector>& expected,
                  const std::string& what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-5) << what << ", entry " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-5) << what << ", entry " << i;
    }
}

void ExpectPositions(const std::vector<float>& actual, const std::vector<float>& expected,
                     const std::string& what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-5) << what << ", line " << i + 1;
}

// Columns 0..lastColumn and rows 0..lastRow with node (c, r) at (c, r).
NodeGrid UnitGrid(std::int32_t lastColumn, std::int32_t lastRow) {
    NodeGrid grid(lastColumn, lastRow);
    for (std::int32_t c = 0; c <= lastColumn; ++c)
        for (std::int32_t r = 0; r <= lastRow; ++r)
            grid.Node(c, r) = {float(c), float(r)};
    return grid;
}

// Every node of a unit grid is where it was, but for the ones listed.
struct Moved {
    std::int32_t column, row;
    PlaneVector to;
};
void ExpectUnitGridBut(const NodeGrid& grid, const std::vector<Moved>& moved,
                       const std::string& what) {
    for (std::int32_t c = 0; c <= grid.LastColumn(); ++c)
        for (std::int32_t r = 0; r <= grid.LastRow(); ++r) {
            PlaneVector expected{float(c), float(r)};
            for (const Moved& node : moved)
                if (node.column == c && node.row == r) expected = node.to;
            EXPECT_NEAR(grid.Node(c, r).x, expected.x, 1e-5) << what << ", node " << c << ", " << r;
            EXPECT_NEAR(grid.Node(c, r).y, expected.y, 1e-5) << what << ", node " << c << ", " << r;
        }
}

class MeshGridTest : public ::testing::Test {
protected:
    quarnel::testing::RecordingMessageSink messages;
    quarnel::Global::ScopedMessageSink scope{messages};
    void TearDown() override { EXPECT_TRUE(messages.list.empty()) << messages.list.front(); }
};

// ---- Grid lines ----------------------------------------------------------------------

TEST_F(MeshGridTest, LinesGoThroughTheirOwnVerticesAndEndOneToleranceOut) {
    // Tolerance 0.35, size 10 (no gap wide enough to split).
    // x: 0 and 2 (the second vertex at x 2 joins the first, as does the one
    // at (0, 4)); y: 0, 1.0 and 1.2 joined at their mean 1.1, and 4.
    // Along x line 2 the vertex at y 1.2 lies within 0.35 of the one at 1.0
    // and is left out; along y line 1.1 the same vertex at x 2 is left out.
    // Every line runs from the least other coordinate − 0.35 to the greatest
    // + 0.35 (y: 0..4, x: 0..2).
    Plan plan;
    plan.Points({{0, 0}, {2, 1.0f}, {2, 1.2f}, {0, 4}});
    plan.Point(7, 7, false); // not selected: no line
    std::vector<GridLine> x, y;
    const MeshGridBuilder builder = plan.Builder(0.35f);
    builder.CollectGridLines(x, GridDirection::XLines, 10);
    builder.CollectGridLines(y, GridDirection::YLines, 10);
    ASSERT_EQ(x.size(), 3u);
    ExpectPoints(x[1].Points, {{0, -0.35f}, {0, 0}, {0, 4}, {0, 4.35f}}, "x line 1");
    ExpectPoints(x[2].Points, {{2, -0.35f}, {2, 1}, {2, 4.35f}}, "x line 2");
    EXPECT_EQ(x[1].PointCount, 3);
    EXPECT_EQ(x[2].PointCount, 2);
    ASSERT_EQ(y.size(), 4u);
    ExpectPoints(y[1].Points, {{-0.35f, 0}, {0, 0}, {2.35f, 0}}, "y line 1");
    ExpectPoints(y[2].Points, {{-0.35f, 1.1f}, {2, 1}, {2.35f, 1.1f}}, "y line 2");
    ExpectPoints(y[3].Points, {{-0.35f, 4}, {0, 4}, {2.35f, 4}}, "y line 3");
}

TEST_F(MeshGridTest, TwoVerticesCloserThanTheToleranceShareALineAtTheirMean) {
    Plan plan;
    plan.Points({{1, 0}, {1.05f, 3}});
    std::vector<GridLine> x;
    plan.Builder(0.35f).CollectGridLines(x, GridDirection::XLines, 10);
    ASSERT_EQ(x.size(), 2u);
    ExpectPoints(x[1].Points, {{1.025f, -0.35f}, {1, 0}, {1.05f, 3}, {1.025f, 3.35f}}, "the line");
}

TEST_F(MeshGridTest, NothingSelectedGivesNoLines) {
    Plan plan;
    plan.Point(1, 1, false);
    std::vector<GridLine> x;
    plan.Builder(0.35f).CollectGridLines(x, GridDirection::XLines, 1);
    EXPECT_EQ(x.size(), 1u); // the sentinel alone
}

TEST_F(MeshGridTest, InteriorLinesCloserThanOneAndAHalfTolerancesMerge) {
    // Tolerance 0.35: lines closer than 0.525 merge, size 10 splits nothing.
    struct Case {
        const char* what;
        std::vector<float> before, after;
    } cases[] = {
        // 0 and 0.3 (the first line) and 1.4, 1.7 (the last) stay; 1.0 and
        // 1.4 become 1.2, which stays beside the last line.
        {"the first and the last never", {0, 0.3f, 1.0f, 1.4f, 1.7f}, {0, 0.3f, 1.2f, 1.7f}},
        {"fewer than four lines", {0, 0.2f, 0.4f}, {0, 0.2f, 0.4f}},
        // 1.0 and 1.3 give 1.15, compared again with 1.6: 1.375.
        {"a merged line merges again", {0, 1.0f, 1.3f, 1.6f, 3}, {0, 1.375f, 3}},
        {"0.53 apart stay", {0, 1, 1.53f, 3}, {0, 1, 1.53f, 3}},
    };
    for (const Case& test : cases) {
        std::vector<GridLine> lines = Lines(test.before);
        Plan().Builder(0.35f).SubdivideGridLines(lines, 10);
        ExpectPositions(Positions(lines), test.after, test.what);
    }
}

TEST_F(MeshGridTest, GapsOfOneAndAHalfSizesOrMoreAreSplitInRoundedEqualParts) {
    // round(gap / size) parts, halves upwards; nothing before the first line.
    struct Case {
        const char* what;
        float size;
        std::vector<float> before, after;
    } cases[] = {
        {"3.6 at 1: four parts of 0.9", 1, {0, 3.6f}, {0, 0.9f, 1.8f, 2.7f, 3.6f}},
        {"2.5 at 1: three parts", 1, {0, 2.5f}, {0, 2.5f / 3, 5.f / 3, 2.5f}},
        {"1.49 sizes: one cell", 2, {0, 2.98f}, {0, 2.98f}},
        {"1.5 sizes: two cells of 0.75 size", 2, {0, 3}, {0, 1.5f, 3}},
        {"gaps one after another", 1, {5, 5.6f, 8.6f}, {5, 5.6f, 6.6f, 7.6f, 8.6f}},
    };
    for (const Case& test : cases) {
        std::vector<GridLine> lines = Lines(test.before);
        Plan().Builder(0.1f).SubdivideGridLines(lines, test.size);
        ExpectPositions(Positions(lines), test.after, test.what);
    }
    // A new line has its position alone.
    std::vector<GridLine> lines = Lines({0, 3});
    Plan().Builder(0.1f).SubdivideGridLines(lines, 2);
    EXPECT_EQ(lines[2].PointCount, 0);
    ExpectPoints(lines[2].Points, {{1.5f, 0}}, "the new line");
}

TEST_F(MeshGridTest, ASizeOfZeroIsReportedAndSplitsNothing) {
    std::vector<GridLine> lines = Lines({0, 3});
    Plan().Builder(0.1f).SubdivideGridLines(lines, 0);
    ExpectPositions(Positions(lines), {0, 3}, "the lines");
    ASSERT_EQ(messages.errorBoxes.size(), 1u);
    EXPECT_EQ(messages.errorBoxes[0], "5: Invalid procedure call or argument in 'Mesher'.");
    messages.list.clear();
}

TEST_F(MeshGridTest, APointGoesToTheNearerOfTheLinesAroundItTheUpperOnATie) {
    // Lines at 0, 1 and 2 are lines 1, 2 and 3; line 0 is the sentinel.
    const std::vector<GridLine> lines = Lines({0, 1, 2});
    const struct {
        float main;
        std::int32_t line;
    } cases[] = {{0.5f, 2}, {0.49f, 1}, {1.5f, 3}, {1.25f, 2}, {1, 2}, {0, 1}, {-5, 1}, {9, 3}};
    for (const auto& test : cases)
        EXPECT_EQ(MeshGridBuilder::NearestGridLine(lines, test.main), test.line) << test.main;
}

TEST_F(MeshGridTest, AVertexOffItsMergedLineStaysOnThePolyline) {
    // Tolerance 0.35, size 1: x lines 0, 2.0, 2.5 and 6; 2.0 and 2.5 merge
    // into 2.25, the gaps are then split (1.125 below; 3.1875, 4.125,
    // 5.0625 above). Both vertices go to the line at 2.25, the nearer one.
    Plan plan;
    plan.Points({{0, 0}, {2, 1}, {2.5f, 2}, {6, 3}});
    std::vector<GridLine> x;
    plan.Builder(0.35f).CollectGridLines(x, GridDirection::XLines, 1);
    ExpectPositions(Positions(x), {0, 1.125f, 2.25f, 3.1875f, 4.125f, 5.0625f, 6}, "x lines");
    ExpectPoints(x[3].Points, {{2.25f, -0.35f}, {2, 1}, {2.5f, 2}, {2.25f, 3.35f}}, "line 2.25");
    ExpectPoints(x[2].Points, {{1.125f, -0.35f}, {1.125f, 3.35f}}, "line 1.125");
}

// ---- Nodes -------------------------------------------------------------------------------

TEST_F(MeshGridTest, NodesLieWhereTheLinesMeetInsideABorderRingOneToleranceOut) {
    // x line 1 zigzags through (1.2, 1); x line 2 runs at 3; the y line at
    // 0.5 meets them at (1.1, 0.5) and (3, 0.5). Tolerance 0.25.
    std::vector<GridLine> x(1), y(1);
    x.push_back(GridLine{2, {{1, 0}, {1.2f, 1}, {1, 2}}});
    x.push_back(GridLine{1, {{3, -1}, {3, 3}}});
    y.push_back(GridLine{1, {{0, 0.5f}, {4, 0.5f}}});
    NodeGrid grid;
    Plan().Builder(0.25f).FormGridNodes(grid, x, y);
    ASSERT_EQ(grid.LastColumn(), 3);
    ASSERT_EQ(grid.LastRow(), 2);
    const float t = 0.25f;
    const PlaneVector expected[3][4] = {
        {{1.1f - t, 0.5f - t}, {1.1f, 0.5f - t}, {3, 0.5f - t}, {3 + t, 0.5f - t}},
        {{1.1f - t, 0.5f}, {1.1f, 0.5f}, {3, 0.5f}, {3 + t, 0.5f}},
        {{1.1f - t, 0.5f + t}, {1.1f, 0.5f + t}, {3, 0.5f + t}, {3 + t, 0.5f + t}},
    };
    for (std::int32_t r = 0; r <= 2; ++r)
        for (std::int32_t c = 0; c <= 3; ++c) {
            EXPECT_NEAR(grid.Node(c, r).x, expected[r][c].x, 1e-6) << c << ", " << r;
            EXPECT_NEAR(grid.Node(c, r).y, expected[r][c].y, 1e-6) << c << ", " << r;
        }
}

TEST_F(MeshGridTest, LinesThatNeverMeetGiveTheCrossingOfTheirPositions) {
    // The x line at 5 spans y 0..1, the y line at 3 spans x 0..1: they miss
    // each other by metres. The node goes where the two positions cross.
    std::vector<GridLine> x(1), y(1);
    x.push_back(GridLine{1, {{5, 0}, {5, 1}}});
    y.push_back(GridLine{1, {{0, 3}, {1, 3}}});
    NodeGrid grid;
    Plan().Builder(0.2f).FormGridNodes(grid, x, y);
    EXPECT_FLOAT_EQ(grid.Node(1, 1).x, 5);
    EXPECT_FLOAT_EQ(grid.Node(1, 1).y, 3);
    EXPECT_FLOAT_EQ(grid.Node(0, 0).x, 4.8f);
    EXPECT_FLOAT_EQ(grid.Node(0, 0).y, 2.8f);
}

TEST_F(MeshGridTest, NoLinesGiveTheFourRingNodes) {
    NodeGrid grid;
    Plan().Builder(0.35f).FormGridNodes(grid, std::vector<GridLine>(1), std::vector<GridLine>(1));
    ASSERT_EQ(grid.LastColumn(), 1);
    ASSERT_EQ(grid.LastRow(), 1);
    const float t = 0.35f;
    EXPECT_EQ(grid.Node(0, 0), (PlaneVector{-t, -t}));
    EXPECT_EQ(grid.Node(1, 0), (PlaneVector{0, -t}));
    EXPECT_EQ(grid.Node(0, 1), (PlaneVector{-t, 0}));
    EXPECT_EQ(grid.Node(1, 1), (PlaneVector{0, 0}));
}

// ---- Fitting to edges ----------------------------------------------------------------

TEST_F(MeshGridTest, SlantedEdgesAreFittedByColumnsByRowsOrBothByTheirSlope) {
    // On the unit grid 0..4: a flat edge moves the nearer node of each grid
    // column it crosses (vertically, pass A), a steep edge that of each grid
    // row (horizontally, pass B), one at 45° both. t = tan 20°.
    // 20° from (0.8, 0.8): crosses x = 2 at y = 0.8 + 1.2t (nearer node
    // (2, 1)) and y = 1 at x = 0.8 + 0.2/t (nearer node (1, 1), which only
    // pass B would move). 70° is the same mirrored about y = x. 45° from
    // (0.8, 0.2): crosses x = 1 at y = 0.4 (node (1, 0)) and y = 1 at x = 1.6
    // (node (2, 1)).
    const float t = std::tan(20 * std::numbers::pi_v<float> / 180);
    const float atColumn = 0.8f + 1.2f * t;
    const struct {
        const char* what;
        PlaneVector from, to;
        std::vector<Moved> moved;
    } cases[] = {
        {"20°", {0.8f, 0.8f}, {2.8f, 0.8f + 2 * t}, {{2, 1, {2, atColumn}}}},
        {"70°", {0.8f, 0.8f}, {0.8f + 2 * t, 2.8f}, {{1, 2, {atColumn, 2}}}},
        {"45°", {0.8f, 0.2f}, {1.8f, 1.2f}, {{1, 0, {1, 0.4f}}, {2, 1, {1.6f, 1}}}},
    };
    for (const auto& test : cases) {
        Plan plan;
        plan.Segment(Wall, test.from, test.to, false);
        NodeGrid grid = UnitGrid(4, 4);
        plan.Builder(0.35f).FitGridToEdges(grid);
        ExpectUnitGridBut(grid, test.moved, test.what);
    }
}

TEST_F(MeshGridTest, ABeamAlongAGridColumnPullsTheNodesBetweenItsEndsOntoItsLine) {
    {
        Plan plan;
        plan.Segment(Beam, {2.2f, 1}, {2.2f, 3}, false);
        NodeGrid grid = UnitGrid(4, 4);
        plan.Builder(0.35f).FitGridToEdges(grid);
        ExpectUnitGridBut(grid, {{2, 1, {2.2f, 1}}, {2, 2, {2.2f, 2}}, {2, 3, {2.2f, 3}}},
                          "a beam at x 2.2");
    }
    {
        // A wall there moves nothing.
        Plan plan;
        plan.Segment(Wall, {2.2f, 1}, {2.2f, 3}, false);
        NodeGrid grid = UnitGrid(4, 4);
        plan.Builder(0.35f).FitGridToEdges(grid);
        ExpectUnitGridBut(grid, {}, "a wall at x 2.2");
    }
    {
        // A beam from (2.1, 1) to (2.3, 3) leans within column 2: each node
        // goes to the foot of its perpendicular, P1 + ((n − P1)·d / d·d) d.
        const PlaneVector p1{2.1f, 1}, d{0.2f, 2};
        std::vector<Moved> moved;
        for (std::int32_t r = 1; r <= 3; ++r) {
            const double along = ((2 - p1.x) * d.x + (r - p1.y) * d.y) / (d.x * d.x + d.y * d.y);
            moved.push_back({2, r, {float(p1.x + along * d.x), float(p1.y + along * d.y)}});
        }
        Plan plan;
        plan.Segment(Beam, p1, {2.3f, 3}, false);
        NodeGrid grid = UnitGrid(4, 4);
        plan.Builder(0.35f).FitGridToEdges(grid);
        ExpectUnitGridBut(grid, moved, "a leaning beam");
    }
}

// ---- Node numbers and the nearest node --------------------------------------------

TEST_F(MeshGridTest, NodesAreNumberedRowByRowFromTheBottomLeft) {
    // Last column 8 (nx = 7): nine nodes a row.
    const struct {
        std::int32_t column, row, number;
    } cases[] = {{0, 0, 1}, {8, 0, 9}, {0, 1, 10}, {3, 2, 22}, {8, 6, 63}};
    for (const auto& test : cases) {
        EXPECT_EQ(NodeGrid::NodeNumber(test.column, test.row, 8), test.number);
        std::int32_t column = -1, row = -1;
        NodeGrid::NodeColRow(test.number, 8, column, row);
        EXPECT_EQ(column, test.column) << test.number;
        EXPECT_EQ(row, test.row) << test.number;
    }
}

TEST_F(MeshGridTest, FlatteningStoresEveryNodeAtItsNumber) {
    NodeGrid grid = UnitGrid(2, 1);
    grid.Node(1, 1) = {7, 8};
    std::vector<float> x{0}, y{0};
    grid.FlattenNodeGrid(x, y);
    EXPECT_EQ(x, (std::vector<float>{0, 0, 1, 2, 0, 7, 2}));
    EXPECT_EQ(y, (std::vector<float>{0, 0, 0, 0, 1, 8, 1}));
}

TEST_F(MeshGridTest, TheNearestNodeIsFoundByColumnThenRowTwice) {
    const NodeGrid grid = UnitGrid(4, 4);
    const struct {
        PlaneVector p;
        std::int32_t column, row;
    } cases[] = {
        {{2.5f, 1.2f}, 3, 1},      // halfway in x: the upper column
        {{2.49f, 1.5f}, 2, 2},     // halfway in y: the upper row
        {{-3, 7}, 0, 4},           // beyond both ends
        {{1.9999995f, 3}, 2, 3},   // within 1e-6 of a node
        {{3.7f, 0.2f}, 4, 0},
    };
    for (const auto& test : cases) {
        std::int32_t column = -1, row = -1;
        grid.NearestGridNode(test.p, column, row);
        EXPECT_EQ(column, test.column) << test.p.x << ", " << test.p.y;
        EXPECT_EQ(row, test.row) << test.p.x << ", " << test.p.y;
    }
    // Row 3 shifted by −0.6 in x: the first round searches along row 0 and
    // finds column 2 for x 2.3; the second searches along row 3, where x 2.3
    // lies nearer to column 3 (at 2.4) than to column 2 (at 1.4).
    NodeGrid sheared = UnitGrid(4, 4);
    for (std::int32_t c = 0; c <= 4; ++c)
        sheared.Node(c, 3).x = c - 0.6f;
    std::int32_t column = -1, row = -1;
    sheared.NearestGridNode({2.3f, 3}, column, row);
    EXPECT_EQ(column, 3);
    EXPECT_EQ(row, 3);
}

} // namespace
