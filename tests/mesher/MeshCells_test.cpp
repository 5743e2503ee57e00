// The cells, beam segments and supports of a generation: counts against the
// closed form of a rectangle, the cover of fixture plans checked against the
// shoelace formula and an independent ray-casting test, the inside test's
// boundary and corner cases, the compaction, the owners, the beam chains
// and the support codes.

#include "PlanFixture.h"

#include "mesher/MeshCellBuilder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <set>

using quarnel::mesher::CellCorners;
using quarnel::mesher::MeshCellBuilder;
using quarnel::testing::PlanLayer;
using quarnel::testing::PlanTest;

namespace {

using Corner = std::pair<double, double>;
using Ring = std::vector<Corner>;

constexpr double kDegree = std::numbers::pi / 180;

Corner Turned(Corner p, double angle) {
    return {std::cos(angle) * p.first - std::sin(angle) * p.second,
            std::sin(angle) * p.first + std::cos(angle) * p.second};
}

Ring Turned(Ring ring, double angle) {
    for (Corner& corner : ring)
        corner = Turned(corner, angle);
    return ring;
}

// Twice the signed area of a ring (shoelace formula), positive
// counter-clockwise.
double TwiceArea(const Ring& ring) {
    double sum = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Corner& a = ring[i];
        const Corner& b = ring[(i + 1) % ring.size()];
        sum += a.first * b.second - b.first * a.second;
    }
    return sum;
}

// The textbook crossing-number test: whether p lies inside the ring.
bool InsideRing(const Ring& ring, Corner p) {
    bool inside = false;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const Corner& a = ring[i];
        const Corner& b = ring[j];
        if ((a.second > p.second) != (b.second > p.second) &&
            p.first < (b.first - a.first) * (p.second - a.second) / (b.second - a.second) + a.first)
            inside = !inside;
    }
    return inside;
}

// The distance of p from the segment ab.
double SegmentDistance(Corner p, Corner a, Corner b) {
    const double dx = b.first - a.first, dy = b.second - a.second;
    double t = ((p.first - a.first) * dx + (p.second - a.second) * dy) / (dx * dx + dy * dy);
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.first - a.first - t * dx, p.second - a.second - t * dy);
}

// The arrays of one generation.
struct MeshResult {
    std::vector<float> x{0}, y{0};
    std::vector<std::int32_t> support{0}, j1{0}, j2{0}, j3{0}, j4{0}, source{0};

    std::size_t Cells() const { return j3.size() - 1; }
    std::size_t Segments() const { return j1.size() - j3.size(); }
    Corner Node(std::int32_t n) const { return {x.at(n), y.at(n)}; }
    Ring Cell(std::size_t cell) const {
        Ring ring;
        for (const std::int32_t n : {j1.at(cell), j2.at(cell), j3.at(cell), j4.at(cell)})
            if (n != 0) ring.push_back(Node(n));
        return ring;
    }
    // The nodes that cells and segments use.
    std::set<std::int32_t> UsedNodes() const {
        std::set<std::int32_t> used;
        for (std::size_t i = 1; i < j1.size(); ++i) {
            used.insert(j1[i]);
            used.insert(j2[i]);
            if (i < j3.size()) used.insert(j3[i]);
            if (i < j4.size() && j4[i] != 0) used.insert(j4[i]);
        }
        return used;
    }
    // The undirected cell edges with the number of cells along each.
    std::map<std::pair<std::int32_t, std::int32_t>, int> Edges() const {
        std::map<std::pair<std::int32_t, std::int32_t>, int> edges;
        for (std::size_t cell = 1; cell <= Cells(); ++cell) {
            std::vector<std::int32_t> ring{j1[cell], j2[cell], j3[cell]};
            if (j4[cell] != 0) ring.push_back(j4[cell]);
            for (std::size_t i = 0; i < ring.size(); ++i) {
                const std::int32_t a = ring[i], b = ring[(i + 1) % ring.size()];
                ++edges[{std::min(a, b), std::max(a, b)}];
            }
        }
        return edges;
    }
};

class MeshCellsTest : public PlanTest {
protected:
    MeshResult Mesh(quarnel::mesher::clsMesher& plan, float size, double angle = 0) {
        MeshResult result;
        plan.Mesh(size, result.x, result.y, result.support, result.j1, result.j2, result.j3,
                  result.j4, result.source, static_cast<float>(angle));
        return result;
    }
    std::int32_t AddRing(const Ring& ring, float thickness = 0.2f) {
        std::vector<std::pair<float, float>> corners;
        for (const Corner& c : ring)
            corners.emplace_back(float(c.first), float(c.second));
        return AddClosedPlate(corners, thickness);
    }
};

// ---- Counts --------------------------------------------------------------------------

TEST_F(MeshCellsTest, ARectangleGivesTheClosedFormCounts) {
    // An a × b rectangle at size s has nx = 1 + round(a / s) and ny = 1 +
    // round(b / s) grid lines: nx·ny nodes in use, (nx − 1)(ny − 1) cells and
    // nx(ny − 1) + ny(nx − 1) distinct cell edges (6 m × 4 m at 1 m: 35, 24
    // and 58), every cell the plate's.
    const struct {
        float a, b, size;
        int nx, ny;
    } cases[] = {{6, 4, 1, 7, 5}, {6, 4, 0.5f, 13, 9}, {6, 4, 2, 4, 3}, {3, 2.5f, 0.25f, 13, 11}};
    for (const auto& test : cases) {
        PlanLayer plan(prompter);
        plan.View_Change(100, 0, 0);
        const std::int32_t row = plan.AddPlate(0, 0, 0.2f);
        plan.AddPointToElement(row, test.a, 0, 0);
        plan.AddPointToElement(row, test.a, test.b, 0);
        plan.AddPointToElement(row, 0, test.b, 0);
        plan.CloseElement(row);
        plan.SelectAll(true);
        const MeshResult mesh = Mesh(plan, test.size);
        const std::string what = std::to_string(test.a) + " × " + std::to_string(test.b) +
                                 " at " + std::to_string(test.size);
        EXPECT_EQ(mesh.UsedNodes().size(), std::size_t(test.nx * test.ny)) << what;
        EXPECT_EQ(mesh.Cells(), std::size_t((test.nx - 1) * (test.ny - 1))) << what;
        EXPECT_EQ(mesh.Edges().size(),
                  std::size_t(test.nx * (test.ny - 1) + test.ny * (test.nx - 1)))
            << what;
        EXPECT_EQ(mesh.Segments(), 0u) << what;
        ASSERT_EQ(mesh.source.size(), mesh.Cells() + 1) << what;
        for (std::size_t cell = 1; cell <= mesh.Cells(); ++cell)
            EXPECT_EQ(mesh.source[cell], 1) << what << ", cell " << cell;
    }
    EXPECT_TRUE(messages.errorBoxes.empty());
}

// ---- The cover of fixture plans ------------------------------------------------------

struct CoverCase {
    const char* what;
    // The plates in drawing order; the plan is their even-odd union.
    std::vector<Ring> plates;
    float size;
    double angle;
    // Edges along the grid or at 45° to it: the cells cover the plan exactly.
    bool exact;
};

const Ring kRectangle{{10, 5}, {16, 5}, {16, 9}, {10, 9}};

const CoverCase kCovers[] = {
    {"rectangle", {kRectangle}, 1, 0, true},
    {"L shape", {{{10, 5}, {16, 5}, {16, 7}, {13, 7}, {13, 9}, {10, 9}}}, 1, 0, true},
    {"an opening holding an island",
     {{{10, 5}, {20, 5}, {20, 13}, {10, 13}},
      {{12, 7}, {18, 7}, {18, 11}, {12, 11}},
      {{14, 8}, {16, 8}, {16, 10}, {14, 10}}},
     1, 0, true},
    {"45° corner cut", {{{10, 5}, {14, 5}, {14, 8}, {13, 9}, {10, 9}}}, 0.5f, 0, true},
    {"20° edge", {{{10, 5}, {20, 5}, {20, 12}, {10, 12 - 10 * std::tan(20 * kDegree)}}}, 0.5f, 0,
     false},
    {"L shape turned 30° meshed at 30°",
     {Turned({{10, 5}, {16, 5}, {16, 7}, {13, 7}, {13, 9}, {10, 9}}, 30 * kDegree)}, 1,
     30 * kDegree, true},
    {"triangle", {{{10, 5}, {14, 5}, {10, 9}}}, 0.5f, 0, true},
};

TEST_F(MeshCellsTest, TheCellsCoverEveryPlanOnce) {
    for (const CoverCase& plan : kCovers) {
        PlanLayer layer(prompter);
        layer.View_Change(100, 0, 0);
        double planArea = 0;
        std::vector<Ring> rings;
        for (const Ring& plate : plan.plates) {
            std::vector<std::pair<float, float>> corners;
            for (const Corner& c : plate)
                corners.emplace_back(float(c.first), float(c.second));
            const std::int32_t row = layer.AddPlate(corners[0].first, corners[0].second, 0.2f);
            for (std::size_t i = 1; i < corners.size(); ++i)
                layer.AddPointToElement(row, corners[i].first, corners[i].second, 0);
            layer.CloseElement(row);
            rings.push_back(plate);
        }
        // Nested plates: the even-odd union adds and takes away in turn.
        for (std::size_t k = 0; k < rings.size(); ++k)
            planArea += (k % 2 == 0 ? 0.5 : -0.5) * std::fabs(TwiceArea(rings[k]));
        layer.SelectAll(true);
        const MeshResult mesh = Mesh(layer, plan.size, plan.angle);
        ASSERT_GT(mesh.Cells(), 0u) << plan.what;

        // Every cell counter-clockwise with a positive area, none repeated.
        double cellArea = 0;
        std::set<std::vector<std::int32_t>> seen;
        for (std::size_t cell = 1; cell <= mesh.Cells(); ++cell) {
            const double area = TwiceArea(mesh.Cell(cell)) / 2;
            EXPECT_GT(area, 1e-6) << plan.what << ", cell " << cell;
            cellArea += area;
            std::vector<std::int32_t> corners{mesh.j1[cell], mesh.j2[cell], mesh.j3[cell],
                                              mesh.j4[cell]};
            std::sort(corners.begin(), corners.end());
            EXPECT_TRUE(seen.insert(corners).second) << plan.what << ", cell " << cell;
        }
        if (plan.exact)
            EXPECT_NEAR(cellArea, planArea, 1e-6 * planArea) << plan.what;
        else
            EXPECT_NEAR(cellArea, planArea, 0.01 * planArea) << plan.what;

        // Every edge is shared by two cells, or by one on the plan's outline.
        for (const auto& [edge, count] : mesh.Edges()) {
            EXPECT_LE(count, 2) << plan.what;
            if (count == 2 || !plan.exact) continue;
            const Corner a = mesh.Node(edge.first), b = mesh.Node(edge.second);
            const Corner middle{(a.first + b.first) / 2, (a.second + b.second) / 2};
            double nearest = 1e9;
            for (const Ring& ring : rings)
                for (std::size_t i = 0; i < ring.size(); ++i)
                    nearest = std::min(nearest, SegmentDistance(middle, ring[i],
                                                                ring[(i + 1) % ring.size()]));
            EXPECT_LT(nearest, 1e-4) << plan.what << ", edge " << edge.first << "-"
                                     << edge.second;
        }

        // Sample points inside the plan lie in exactly one cell, outside in
        // none (the 20° plan: away from its slanted edge).
        const double step = 0.2371;
        for (double sx = 8.03; sx < 22; sx += step)
            for (double sy = 3.01; sy < 15; sy += step) {
                const Corner p{sx, sy};
                bool inside = false;
                double edgeDistance = 1e9;
                for (const Ring& ring : rings) {
                    if (InsideRing(ring, p)) inside = !inside;
                    for (std::size_t i = 0; i < ring.size(); ++i)
                        edgeDistance = std::min(
                            edgeDistance, SegmentDistance(p, ring[i], ring[(i + 1) % ring.size()]));
                }
                if (edgeDistance < (plan.exact ? 1e-4 : plan.size)) continue;
                int holding = 0;
                for (std::size_t cell = 1; cell <= mesh.Cells(); ++cell)
                    holding += InsideRing(mesh.Cell(cell), p);
                ASSERT_EQ(holding, inside ? 1 : 0)
                    << plan.what << " at (" << sx << ", " << sy << ")";
            }

        // No two nodes in use closer than 1 mm.
        const std::set<std::int32_t> used = mesh.UsedNodes();
        for (auto a = used.begin(); a != used.end(); ++a)
            for (auto b = std::next(a); b != used.end(); ++b) {
                const Corner p = mesh.Node(*a), q = mesh.Node(*b);
                EXPECT_GE(std::hypot(p.first - q.first, p.second - q.second), 0.001)
                    << plan.what << ", nodes " << *a << " and " << *b;
            }
    }
    EXPECT_TRUE(messages.errorBoxes.empty());
}

TEST_F(MeshCellsTest, ACornerCutSplitsTheCellsOnItsDiagonalIntoTriangles) {
    // A 4 m square with the corner (4, 4) cut from (4, 3) to (3, 4), at
    // 0.5 m: the cut runs along the diagonals of the two cells between
    // x 3..4 and y 3..4 that it crosses; their inner triangles stay.
    AddRing({{0, 0}, {4, 0}, {4, 3}, {3, 4}, {0, 4}});
    layer.SelectAll(true);
    const MeshResult mesh = Mesh(layer, 0.5f);
    int triangles = 0;
    for (std::size_t cell = 1; cell <= mesh.Cells(); ++cell)
        if (mesh.j4[cell] == 0) {
            ++triangles;
            EXPECT_NEAR(TwiceArea(mesh.Cell(cell)) / 2, 0.125, 1e-6) << cell;
        }
    EXPECT_EQ(triangles, 2);
    // 8 × 8, less the cell beyond the cut; the two halved keep their inner
    // triangles.
    EXPECT_EQ(mesh.Cells(), 63u);
}

// ---- The inside test -----------------------------------------------------------------

TEST_F(MeshCellsTest, TheInsideTestCountsCrossingsOfAllSelectedPlates) {
    // An L shape (its reflex corner at (3, 2)), a triangle and, unselected,
    // a square over the triangle.
    AddRing({{0, 0}, {6, 0}, {6, 2}, {3, 2}, {3, 4}, {0, 4}});
    AddRing({{10, 0}, {12, 0}, {10, 2}});
    const std::int32_t aside = AddRing({{9, -1}, {13, -1}, {13, 3}, {9, 3}});
    layer.SelectAll(true);
    layer.SelectElementRow(aside, false);
    const MeshCellBuilder test(layer.Points(), layer.Elements(), layer.Sections(), 0.1f);
    const struct {
        float x, y;
        std::int32_t plate, expected;
    } cases[] = {
        {1, 1, 0, 1},      {1, 1, 1, 1},   {1, 1, 2, -1},  {5, 3, 0, -1},
        {-1, 1, 0, -1},    {3, 3, 0, 0},   {6, 1, 0, 0},   {4, 0, 0, -1}, // along an edge
        {1, 2, 0, 1},      // the line through the reflex corner's run (3, 2)-(6, 2)
        {7, 2, 0, -1},     {1, 4, 0, -1}, // the top edge's run
        {10.5f, 0.5f, 0, 1}, {11.5f, 1.5f, 0, -1}, {10.5f, 0.5f, 3, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(test.PointInPlate({c.x, c.y}, c.plate), c.expected)
            << "(" << c.x << ", " << c.y << ") in plate " << c.plate;
    EXPECT_FALSE(messages.Listed("Двусмислен"));
}

// ---- Compaction ----------------------------------------------------------------------

TEST(CompactCells, HolesAreFilledFromTheEnd) {
    const struct {
        std::vector<std::int32_t> before, after;
    } cases[] = {
        {{0}, {0}},
        {{0, 0}, {0}},
        {{0, 1, 2, 3}, {0, 1, 2, 3}},
        {{0, 0, 2, 3}, {0, 3, 2}},
        {{0, 1, 0, 3, 0}, {0, 1, 3}},
        {{0, 0, 0, 5, 0, 7}, {0, 7, 5}},
        {{0, 4, 0, 0}, {0, 4}},
    };
    for (const auto& test : cases) {
        std::vector<std::int32_t> j1 = test.before, j2 = test.before, j3 = test.before,
                                  j4 = test.before;
        for (std::size_t i = 1; i < j2.size(); ++i)
            j2[i] *= 10, j3[i] *= 100, j4[i] *= 1000;
        MeshCellBuilder::CompactCells(CellCorners{j1, j2, j3, j4});
        EXPECT_EQ(j1, test.after);
        ASSERT_EQ(j4.size(), test.after.size());
        for (std::size_t i = 1; i < j1.size(); ++i) {
            EXPECT_EQ(j2[i], 10 * j1[i]);
            EXPECT_EQ(j3[i], 100 * j1[i]);
            EXPECT_EQ(j4[i], 1000 * j1[i]);
        }
    }
}

// ---- Owners --------------------------------------------------------------------------

TEST_F(MeshCellsTest, TheIslandBelongsToItsOwnPlateAndTheRestToTheLargest) {
    const std::int32_t outer = AddRing({{0, 0}, {10, 0}, {10, 8}, {0, 8}}, 0.2f);
    AddRing({{2, 2}, {8, 2}, {8, 6}, {2, 6}}, 0.25f);
    const std::int32_t island = AddRing({{4, 3}, {6, 3}, {6, 5}, {4, 5}}, 0.3f);
    // A larger unselected plate and a long wall never own a cell.
    const std::int32_t aside = AddRing({{-20, -20}, {40, -20}, {40, 40}, {-20, 40}});
    layer.AddWall(-30, 0, 60, 50, 0, 0.2f);
    layer.SelectAll(true);
    layer.SelectElementRow(aside, false);
    const MeshResult mesh = Mesh(layer, 1);
    std::size_t inIsland = 0;
    for (std::size_t cell = 1; cell <= mesh.Cells(); ++cell) {
        const Ring ring = mesh.Cell(cell);
        double x = 0, y = 0;
        for (const Corner& c : ring)
            x += c.first / ring.size(), y += c.second / ring.size();
        const bool insideIsland = x > 4 && x < 6 && y > 3 && y < 5;
        inIsland += insideIsland;
        EXPECT_EQ(mesh.source[cell], insideIsland ? island : outer) << "cell " << cell;
    }
    EXPECT_EQ(inIsland, 4u);
    EXPECT_EQ(mesh.Cells(), 80u - 24u + 4u);
}

// ---- Beams ---------------------------------------------------------------------------

TEST_F(MeshCellsTest, ABeamBecomesOneChainAlongItsLine) {
    // Beams at 0°, 30° and 60° over a 12 m × 10 m plate at 0.5 m, b = 0.25:
    // a chain of segments from the node nearest to one end to the node
    // nearest to the other, every node within b / 2 of the line.
    for (const double degrees : {0.0, 30.0, 60.0}) {
        PlanLayer plan(prompter);
        plan.View_Change(100, 0, 0);
        plan.SetSectionCount(1);
        plan.AddSection(1, 0.25f, 0.5f, 0);
        const std::int32_t row = plan.AddPlate(0, 0, 0.2f);
        plan.AddPointToElement(row, 12, 0, 0);
        plan.AddPointToElement(row, 12, 10, 0);
        plan.AddPointToElement(row, 0, 10, 0);
        plan.CloseElement(row);
        const Corner from{1, 1}, to{1 + 8 * std::cos(degrees * kDegree),
                                    1 + 8 * std::sin(degrees * kDegree)};
        const std::int32_t beam =
            plan.AddBeam(1, 1, float(to.first), float(to.second), 0, 1);
        plan.SelectAll(true);
        const MeshResult mesh = Mesh(plan, 0.5f);
        const std::string what = std::to_string(degrees) + "°";
        ASSERT_GT(mesh.Segments(), 10u) << what;
        std::int32_t previous = 0;
        for (std::size_t i = mesh.Cells() + 1; i < mesh.j1.size(); ++i) {
            EXPECT_EQ(mesh.source.at(i), beam) << what;
            if (previous != 0) {
                EXPECT_EQ(mesh.j1[i], previous) << what << ", segment " << i;
            }
            previous = mesh.j2[i];
            for (const std::int32_t n : {mesh.j1[i], mesh.j2[i]}) {
                const Corner p = mesh.Node(n);
                EXPECT_LT(SegmentDistance(p, from, to), 0.125 + 1e-6) << what << ", node " << n;
            }
            EXPECT_NE(mesh.j1[i], mesh.j2[i]) << what;
        }
        const Corner first = mesh.Node(mesh.j1[mesh.Cells() + 1]);
        const Corner last = mesh.Node(mesh.j2.back());
        EXPECT_LT(std::hypot(first.first - from.first, first.second - from.second), 0.125)
            << what;
        EXPECT_LT(std::hypot(last.first - to.first, last.second - to.second), 0.125) << what;
    }
}

// ---- Supports ------------------------------------------------------------------------

TEST_F(MeshCellsTest, ColumnsAndWallsMarkTheirNodes) {
    AddRing({{0, 0}, {6, 0}, {6, 4}, {0, 4}});
    const std::int32_t k12 = layer.AddColumn(1, 1, 12, 0);
    layer.AddColumn(3, 1, 7, 0);
    layer.AddColumn(5, 1, 0, 0);
    const std::int32_t vls = layer.AddColumn(5, 3, 9, 0);
    layer.SelectAll(true);
    layer.SelectAll(false);
    layer.SelectElementRow(vls, true);
    layer.SetVLS(3);
    layer.AddWall(0, 4, 6, 4, 0, 0.2f);
    layer.AddColumn(3, 3, 4, 0); // not selected
    layer.SelectAll(true);
    layer.SelectElementRow(layer.ElementCount(), false);
    ASSERT_EQ(Element(vls).VLS, 3);
    ASSERT_EQ(Element(k12).Label, 12);
    const MeshResult mesh = Mesh(layer, 1);
    std::map<Corner, std::int32_t> codes;
    for (std::size_t n = 1; n < mesh.support.size(); ++n)
        if (mesh.support[n] != 0)
            codes[{std::round(mesh.x[n] * 1000) / 1000, std::round(mesh.y[n] * 1000) / 1000}] =
                mesh.support[n];
    std::map<Corner, std::int32_t> expected{{{1, 1}, 12}, {{3, 1}, 7}, {{5, 1}, -1}, {{5, 3}, -1}};
    for (int x = 0; x <= 6; ++x)
        expected[{x, 4}] = -1;
    EXPECT_EQ(codes, expected);
    EXPECT_EQ(mesh.support.size(), mesh.x.size());
}

} // namespace
