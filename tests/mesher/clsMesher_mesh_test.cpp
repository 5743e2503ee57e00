// One generation of the mesh grid through the layer's entry: node counts and
// coordinates against the closed form of a rectangle, the grid angle, the
// progress messages, and a table of plans whose nodes must all lie on the
// plan.

#include "PlanFixture.h"

#include "mesher/MeshGridBuilder.h"
#include "mesher/NodeGrid.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

using quarnel::mesher::GridDirection;
using quarnel::mesher::GridLine;
using quarnel::mesher::MeshGridBuilder;
using quarnel::mesher::NodeGrid;
using quarnel::testing::PlanLayer;
using quarnel::testing::PlanTest;

namespace {

using Corner = std::pair<float, float>;

constexpr float kDegree = std::numbers::pi_v<float> / 180;

Corner Turned(Corner p, float angle) {
    const double c = std::cos(double(angle)), s = std::sin(double(angle));
    return {float(c * p.first - s * p.second), float(s * p.first + c * p.second)};
}

std::vector<Corner> Turned(std::vector<Corner> corners, float angle) {
    for (Corner& corner : corners)
        corner = Turned(corner, angle);
    return corners;
}

// The tolerance of a generation at `size` while its grid is built.
float FullTolerance(float size) {
    return std::clamp(0.35f * size, 0.1f, 0.5f);
}

// The x (or y) lines of a side from `from` to `to` at `size`: its ends and
// round(length / size) − 1 lines between, at least none.
std::vector<float> SideLines(float from, float to, float size) {
    const int gaps = std::max(1, int(std::floor((to - from) / size + 0.5f)));
    std::vector<float> lines;
    for (int k = 0; k <= gaps; ++k)
        lines.push_back(from + (to - from) * k / gaps);
    return lines;
}

// The nodes of a rectangle's grid in number order (entry 0 being 0): the
// crossings of its lines, with the ring one tolerance outside.
void RectangleNodes(const std::vector<float>& xs, const std::vector<float>& ys, float t,
                    std::vector<Corner>& nodes) {
    std::vector<float> columns{xs.front() - t}, rows{ys.front() - t};
    columns.insert(columns.end(), xs.begin(), xs.end());
    rows.insert(rows.end(), ys.begin(), ys.end());
    columns.push_back(xs.back() + t);
    rows.push_back(ys.back() + t);
    nodes.assign(1, {0, 0});
    for (const float y : rows)
        for (const float x : columns)
            nodes.emplace_back(x, y);
}

class MeshTest : public PlanTest {
protected:
    // Meshes the selection of `plan`; the nodes in number order, entry 0 (0, 0).
    std::vector<Corner> Mesh(quarnel::mesher::clsMesher& plan, float size, float angle = 0) {
        std::vector<float> x{0}, y{0};
        std::vector<std::int32_t> support{0}, j1{0}, j2{0}, j3{0}, j4{0}, source{0};
        plan.Mesh(size, x, y, support, j1, j2, j3, j4, source, angle);
        EXPECT_EQ(x.size(), y.size());
        std::vector<Corner> nodes;
        for (std::size_t i = 0; i < std::min(x.size(), y.size()); ++i)
            nodes.emplace_back(x[i], y[i]);
        return nodes;
    }
    // A layer of its own holding one selected plate through the corners.
    std::unique_ptr<PlanLayer> PlateLayer(const std::vector<Corner>& corners) {
        auto plan = std::make_unique<PlanLayer>(prompter);
        plan->View_Change(100, 0, 0);
        const std::int32_t row = plan->AddPlate(corners[0].first, corners[0].second, 0.2f);
        for (std::size_t i = 1; i < corners.size(); ++i)
            plan->AddPointToElement(row, corners[i].first, corners[i].second, 0);
        plan->CloseElement(row);
        plan->SelectAll(true);
        return plan;
    }
};

void ExpectNodes(const std::vector<Corner>& nodes, const std::vector<Corner>& expected,
                 double within, const std::string& what) {
    ASSERT_EQ(nodes.size(), expected.size()) << what;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_NEAR(nodes[i].first, expected[i].first, within) << what << ", node " << i;
        EXPECT_NEAR(nodes[i].second, expected[i].second, within) << what << ", node " << i;
    }
}

TEST_F(MeshTest, ARectangleGivesTheClosedFormGridAtEverySize) {
    // An a × b rectangle at size s: nx = 1 + max(1, ⌊a / s + 0.5⌋) x lines
    // (ny likewise) and (nx + 2)(ny + 2) nodes with the ring; the tolerance
    // is 0.35 s within 0.1..0.5 (0.07 raised at 0.2, 0.7 cut at 2), halved
    // after the grid.
    const struct {
        float a, b, size;
        std::size_t nodes; // worked by hand
        float tolerance;   // after the generation
    } cases[] = {
        {6, 4, 1, 63, 0.175f},    // 9 × 7
        {6, 4, 0.2f, 759, 0.05f}, // 33 × 23
        {6, 4, 2, 30, 0.25f},     // 6 × 5
        {2.98f, 3, 2, 20, 0.25f}, // a = 1.49 s: one cell across; b = 1.5 s: two
        {1, 0.5f, 1, 16, 0.175f}, // every side shorter than 1.5 s
    };
    for (const auto& test : cases) {
        const auto plan = PlateLayer({{0, 0}, {test.a, 0}, {test.a, test.b}, {0, test.b}});
        const std::vector<Corner> nodes = Mesh(*plan, test.size);
        const std::string what = std::to_string(test.a) + " × " + std::to_string(test.b) +
                                 " at " + std::to_string(test.size);
        EXPECT_EQ(nodes.size(), test.nodes + 1) << what;
        EXPECT_FLOAT_EQ(plan->MeshTolerance(), test.tolerance) << what;
        std::vector<Corner> expected;
        RectangleNodes(SideLines(0, test.a, test.size), SideLines(0, test.b, test.size),
                       FullTolerance(test.size), expected);
        ExpectNodes(nodes, expected, 1e-5, what);
    }
}

TEST_F(MeshTest, AnUnselectedPlateAddsNoLines) {
    AddClosedPlate({{0, 0}, {6, 0}, {6, 4}, {0, 4}});
    const std::int32_t aside = AddClosedPlate({{20, 20}, {22, 20}, {22, 23}, {20, 23}});
    layer.SelectElementRow(1, true);
    layer.SelectElementRow(aside, false);
    EXPECT_EQ(Mesh(layer, 1).size(), 64u); // 63 nodes, as for the first plate alone
}

TEST_F(MeshTest, NothingSelectedGivesTheFourRingNodes) {
    AddClosedPlate({{2, 1}, {6, 1}, {6, 4}, {2, 4}});
    const float t = 0.35f;
    EXPECT_EQ(Mesh(layer, 1), (std::vector<Corner>{{0, 0}, {-t, -t}, {0, -t}, {-t, 0}, {0, 0}}));
}

TEST_F(MeshTest, AGridAngleGivesTheNodesInTheLayersFrameOnTurnedLines) {
    // The rectangle (2, 1)..(8, 5) turned by 30° about the origin, meshed at
    // 30°: its nodes are those of the rectangle itself, turned by 30°, so
    // the grid lines run at 30° and 120°.
    const float angle = 30 * kDegree;
    AddClosedPlate(Turned({{2, 1}, {8, 1}, {8, 5}, {2, 5}}, angle));
    std::vector<Corner> before;
    for (const auto& point : layer.Points())
        before.emplace_back(point.X, point.Y);
    layer.SelectAll(true);
    const std::vector<Corner> nodes = Mesh(layer, 1, angle);
    std::vector<Corner> expected;
    RectangleNodes(SideLines(2, 8, 1), SideLines(1, 5, 1), 0.35f, expected);
    ExpectNodes(nodes, Turned(expected, angle), 1e-4, "the turned grid");
    // The points come back where they were, but for the last digits.
    ASSERT_EQ(layer.Points().size(), before.size());
    for (std::size_t row = 1; row < before.size(); ++row) {
        EXPECT_NEAR(layer.Points()[row].X, before[row].first, 1e-5) << row;
        EXPECT_NEAR(layer.Points()[row].Y, before[row].second, 1e-5) << row;
    }
}

TEST_F(MeshTest, TheGenerationReportsItsSteps) {
    AddClosedPlate({{0, 0}, {6, 0}, {6, 4}, {0, 4}});
    layer.SelectAll(true);
    messages.list.clear();
    Mesh(layer, 1);
    std::vector<std::string> texts;
    for (auto line = messages.list.rbegin(); line != messages.list.rend(); ++line)
        texts.push_back(line->substr(line->find(" - ") + 3));
    EXPECT_EQ(texts, (std::vector<std::string>{"", "Генериране на мрежа...", "   Плочи...",
                                               "   Греди...", "   Опори...",
                                               "   Опори...", "Край генериране на мрежа!"}));
    EXPECT_TRUE(messages.errorBoxes.empty());
}

TEST_F(MeshTest, AFailingStepIsReportedAndTheGenerationGoesOn) {
    // Size 0 cannot split a gap: the subdivision of each direction reports
    // it, and the grid is made of the plate's own lines (2 × 2 and the ring)
    // at the least tolerance, 0.1.
    AddClosedPlate({{0, 0}, {6, 0}, {6, 4}, {0, 4}});
    layer.SelectAll(true);
    const std::vector<Corner> nodes = Mesh(layer, 0);
    std::vector<Corner> expected;
    RectangleNodes({0, 6}, {0, 4}, 0.1f, expected);
    ExpectNodes(nodes, expected, 1e-6, "the grid without subdivision");
    EXPECT_EQ(messages.errorBoxes,
              std::vector<std::string>(2, "5: Invalid procedure call or argument in 'Mesher'."));
    EXPECT_TRUE(messages.Listed("Край генериране на мрежа!"));
}

// ---- Plans whose nodes must lie on them --------------------------------------------

struct PlanCase {
    const char* what;
    std::vector<Corner> corners;
    float size;
    float angle;
};

// Away from the origin, so that a node left at (0, 0) cannot pass for one of
// the plan's.
const PlanCase kPlans[] = {
    {"rectangle", {{10, 5}, {16, 5}, {16, 9}, {10, 9}}, 1, 0},
    {"L shape", {{10, 5}, {16, 5}, {16, 7}, {13, 7}, {13, 9}, {10, 9}}, 1, 0},
    {"45° corner cut", {{10, 5}, {14, 5}, {14, 8}, {13, 9}, {10, 9}}, 0.5f, 0},
    {"0.2 m chamfer at 0.2 m", {{10, 5}, {12, 5}, {12, 6.8f}, {11.8f, 7}, {10, 7}}, 0.2f, 0},
    // Its lines cross in pieces 0.22 m and 0.21 m long.
    {"diamond 0.22 m across at 0.2 m", {{11, 5.89f}, {11.11f, 6}, {11, 6.11f}, {10.89f, 6}},
     0.2f, 0},
    {"L shape turned 30°",
     Turned({{10, 5}, {16, 5}, {16, 7}, {13, 7}, {13, 9}, {10, 9}}, 30 * kDegree), 1,
     30 * kDegree},
};

TEST_F(MeshTest, NoNodeOfAPlanIsLeftAtTheOrigin) {
    for (const PlanCase& plan : kPlans) {
        const std::vector<Corner> nodes = Mesh(*PlateLayer(plan.corners), plan.size, plan.angle);
        ASSERT_GT(nodes.size(), 5u) << plan.what;
        for (std::size_t node = 1; node < nodes.size(); ++node)
            EXPECT_FALSE(std::fabs(nodes[node].first) < 1e-3 && std::fabs(nodes[node].second) < 1e-3)
                << plan.what << ", node " << node;
    }
    EXPECT_TRUE(messages.errorBoxes.empty());
}

TEST_F(MeshTest, EveryInnerNodeLiesWithinTheToleranceOfItsLines) {
    for (const PlanCase& plan : kPlans) {
        // The plan's vertices in the grid's frame, turned by −angle.
        std::vector<quarnel::mesher::LayerPoint> points(1);
        for (const Corner& corner : Turned(plan.corners, -plan.angle)) {
            points.emplace_back();
            points.back().X = corner.first;
            points.back().Y = corner.second;
        }
        const std::vector<bool> used(points.size(), true);
        const std::vector<quarnel::mesher::ConstructionLayerElement> elements(1);
        const float t = FullTolerance(plan.size);
        const MeshGridBuilder builder(points, used, elements, t);
        std::vector<GridLine> xLines, yLines;
        builder.CollectGridLines(xLines, GridDirection::XLines, plan.size);
        builder.CollectGridLines(yLines, GridDirection::YLines, plan.size);
        NodeGrid grid;
        builder.FormGridNodes(grid, xLines, yLines);
        ASSERT_EQ(grid.LastColumn(), static_cast<std::int32_t>(xLines.size())) << plan.what;
        for (std::int32_t c = 1; c < grid.LastColumn(); ++c)
            for (std::int32_t r = 1; r < grid.LastRow(); ++r) {
                const auto node = grid.Node(c, r);
                EXPECT_LE(std::fabs(node.x - xLines[c].Points[0].x), t)
                    << plan.what << ", node " << c << ", " << r;
                EXPECT_LE(std::fabs(node.y - yLines[r].Points[0].y), t)
                    << plan.what << ", node " << c << ", " << r;
            }
    }
    EXPECT_TRUE(messages.errorBoxes.empty());
}

} // namespace
