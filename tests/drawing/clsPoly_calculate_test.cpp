// The weighted section totals against closed forms and an independent
// computation.
#include "PolyFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace quarnel {
namespace {

using drawing::clsPoly;
using drawing::Vertex;
using testing::OneObject;

struct Totals {
    double area, ix, iy, ixy, sx, sy;
};

void ExpectTotals(const clsPoly& poly, const Totals& t, double tolerance = 1e-9) {
    EXPECT_NEAR(poly.Area(), t.area, tolerance);
    EXPECT_NEAR(poly.Ix(), t.ix, tolerance);
    EXPECT_NEAR(poly.Iy(), t.iy, tolerance);
    EXPECT_NEAR(poly.Ixy(), t.ixy, tolerance);
    EXPECT_NEAR(poly.Sx(), t.sx, tolerance);
    EXPECT_NEAR(poly.Sy(), t.sy, tolerance);
}

std::vector<Vertex> Reversed(std::vector<Vertex> v) {
    std::reverse(v.begin(), v.end());
    return v;
}

struct PolygonCase {
    const char* name;
    std::vector<Vertex> vertices;
    float q;
    Totals expected;
};

// Rectangle 2 <= x <= 5, 1 <= y <= 3, Q 1: A = 3·2 = 6;
//   Ix = ∫y² = 3·(3³ - 1³)/3 = 26;  Iy = ∫x² = 2·(5³ - 2³)/3 = 78;
//   Ixy = ∫x dx·∫y dy = (25 - 4)/2 · (9 - 1)/2 = 42;  Sx = 6·2 = 12;  Sy = 6·3.5 = 21.
// Triangle (0, 0), (4, 0), (0, 3), b = 4, h = 3, Q 2: A = 6 → 12;
//   ∫y² = b·h³/12 = 9 → 18;  ∫x² = h·b³/12 = 16 → 32;  ∫x·y = b²·h²/24 = 6 → 12;
//   ∫y = A·h/3 = 6 → 12;  ∫x = A·b/3 = 8 → 16.  Q -2 negates all six.
const std::vector<PolygonCase> polygonCases = {
    {"rectangle", {{2, 1}, {5, 1}, {5, 3}, {2, 3}}, 1, {6, 26, 78, 42, 12, 21}},
    {"triangle", {{0, 0}, {4, 0}, {0, 3}}, 2, {12, 18, 32, 12, 12, 16}},
    {"opening", {{0, 0}, {4, 0}, {0, 3}}, -2, {-12, -18, -32, -12, -12, -16}},
};

TEST(Calculate, PolygonsMatchClosedFormsInBothVertexOrders) {
    for (const PolygonCase& c : polygonCases) {
        for (const auto& vertices : {c.vertices, Reversed(c.vertices)}) {
            SCOPED_TRACE(c.name);
            clsPoly poly = OneObject(vertices, c.q);
            ASSERT_EQ(poly.SelCount(), 1);
            poly.Calculate();
            ExpectTotals(poly, c.expected);
            // The selected object took part and is unselected now.
            EXPECT_EQ(poly.SelCount(), 0);
            EXPECT_EQ(poly.Count(), 1);
        }
    }
}

TEST(Calculate, PolylineIsAThinStrip) {
    // Segment (0, 0)-(2, 0), Q 0.5: A = 0.5·2 = 1; ∫x² ds = 0.5·2³/3 = 4/3;
    // ∫x ds = 0.5·2²/2 = 1; y = 0 along it, so Ix, Ixy, Sx are 0.
    clsPoly poly = OneObject({{0, 0}, {2, 0}}, 0.5f, true);
    poly.Calculate();
    ExpectTotals(poly, {1, 0, 4.0 / 3.0, 0, 0, 1});

    // An L of (0, 0)-(0, 3)-(4, 3), Q 1, as two strips, each checked by hand:
    //   vertical x = 0, 0 <= y <= 3: L 3, ∫y² = 9, ∫x² = 0, ∫xy = 0, ∫y = 4.5, ∫x = 0;
    //   horizontal y = 3, 0 <= x <= 4: L 4, ∫y² = 36, ∫x² = 64/3, ∫xy = 3·8 = 24,
    //   ∫y = 12, ∫x = 8.  No closing segment back to (0, 0).
    clsPoly ell = OneObject({{0, 0}, {0, 3}, {4, 3}}, 1, true);
    ell.Calculate();
    ExpectTotals(ell, {7, 45, 64.0 / 3.0, 24, 16.5, 8});
}

TEST(Calculate, NothingToSumGivesZeros) {
    clsPoly empty;
    empty.Visible = true;
    empty.Calculate();
    ExpectTotals(empty, {0, 0, 0, 0, 0, 0});
    clsPoly dot = OneObject({{3, 4}}, 1, true);
    dot.Calculate();
    ExpectTotals(dot, {0, 0, 0, 0, 0, 0});
}

TEST(Calculate, HiddenCollectionGivesZerosNotAnEarlierState) {
    clsPoly poly = OneObject({{2, 1}, {5, 1}, {5, 3}, {2, 3}}, 1);
    poly.Calculate();
    ASSERT_NEAR(poly.Area(), 6, 1e-12);
    poly.Visible = false;
    poly.Calculate();
    ExpectTotals(poly, {0, 0, 0, 0, 0, 0});
}

// The same totals by the textbook cross-product sums over the edges, with
// c = xi·yj - xj·yi: A = Σc/2, ∫y = Σc·(yi + yj)/6, ∫x = Σc·(xi + xj)/6,
// ∫y² = Σc·(yi² + yi·yj + yj²)/12, ∫x² = Σc·(xi² + xi·xj + xj²)/12,
// ∫x·y = Σc·(xi·yj + 2·xi·yi + 2·xj·yj + xj·yi)/24; the signs of a
// clockwise polygon turned round.
Totals Reference(const std::vector<Vertex>& v, double q) {
    Totals t{};
    for (std::size_t i = 0; i < v.size(); ++i) {
        const std::size_t j = (i + 1) % v.size();
        const double xi = v[i].x, yi = v[i].y, xj = v[j].x, yj = v[j].y;
        const double c = xi * yj - xj * yi;
        t.area += c / 2;
        t.sx += c * (yi + yj) / 6;
        t.sy += c * (xi + xj) / 6;
        t.ix += c * (yi * yi + yi * yj + yj * yj) / 12;
        t.iy += c * (xi * xi + xi * xj + xj * xj) / 12;
        t.ixy += c * (xi * yj + 2 * xi * yi + 2 * xj * yj + xj * yi) / 24;
    }
    const double sign = t.area < 0 ? -q : q;
    return {t.area * sign, t.ix * sign, t.iy * sign, t.ixy * sign, t.sx * sign, t.sy * sign};
}

TEST(Calculate, RandomSimplePolygonsMatchTheTextbookSums) {
    std::mt19937 random(20261217);
    std::uniform_real_distribution<float> unit(0, 1);
    for (int trial = 0; trial < 50; ++trial) {
        // A star-shaped (so simple) polygon: angles in order round a centre.
        const int n = 3 + trial % 9;
        std::vector<float> angles(n);
        for (float& a : angles)
            a = unit(random) * 2 * std::numbers::pi_v<float>;
        std::sort(angles.begin(), angles.end());
        const float cx = 20 * unit(random) - 10, cy = 20 * unit(random) - 10;
        std::vector<Vertex> v;
        for (float a : angles) {
            const float r = 1 + 4 * unit(random);
            v.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
        }
        if (trial % 2) v = Reversed(v);
        const float q = 4 * unit(random) - 2;
        SCOPED_TRACE(trial);
        clsPoly poly = OneObject(v, q);
        poly.Calculate();
        const Totals t = Reference(v, q);
        const double scale = 1 + std::abs(t.iy) + std::abs(t.ix);
        ExpectTotals(poly, t, 1e-9 * scale);
    }
}

} // namespace
} // namespace quarnel
