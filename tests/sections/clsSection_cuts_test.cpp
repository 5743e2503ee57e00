// Cut widths and first moments for shear stresses: points worked by hand,
// closed forms of the round shapes, and integration in the test (the cut
// widths must add up to the area; the first moments must equal the strip
// integral of the cut-off part of a plate model built here).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "OneSection.h"
#include "sections/clsSection.h"

namespace {

using sections_test::Dimensions;
using sections_test::OneSection;

// Midpoint rule over [a, b].
double Integral(const std::function<double(double)>& f, double a, double b, int steps = 100000) {
    const double h = (b - a) / steps;
    double sum = 0;
    for (int i = 0; i < steps; ++i)
        sum += f(a + (i + 0.5) * h);
    return sum * h;
}

struct Point {
    double at, value;
};

void ExpectCuts(const clsSection& t, bool alongY, const std::vector<Point>& points,
                const char* what) {
    for (const Point& p : points)
        EXPECT_NEAR(alongY ? t.TknsY(p.at) : t.TknsZ(p.at), p.value, 0.005)
            << what << " at " << p.at;
}

// Rolled-like "I" 400 × 200 × 10/15 with root fillets of 20.
TEST(SectionCuts, DoubleTFollowsItsFilletsDownTheDepth) {
    const clsSection t = OneSection({"I", 400, 10, 200, 15, 200, 15, 20, 0});
    ExpectCuts(t, true,
               {{-0.1, 0},
                {0, 200},
                {14.9, 200},
                {15, 50}, // at the junction: web and both full root fillets, 10 + 2·20
                {35, 10},
                {200, 10},
                {385, 50},
                {400, 200},
                {400.1, 0}},
               "I, ro 0");
    // With toe roundings of 5: at z = 12.5 the cut lies half a radius into
    // the rounding, u = 0.5, so each side loses 5·(1 − sin 60°).
    const clsSection r = OneSection({"I", 400, 10, 200, 15, 200, 15, 20, 5});
    const double halfway = 200 - 10 * (1 - std::sqrt(3.0) / 2);
    ExpectCuts(r, true,
               {{10, 200},
                {390, 200},
                {14, 196}, // u = 0.8: 2·5·(1 − 0.6)
                {386, 196},
                {12.5, halfway},
                {387.5, halfway},
                {15 - 1e-9, 190}},
               "I, ro 5");
}

TEST(SectionCuts, HollowsOfTheTubes) {
    const clsSection b = OneSection({"B", 300, 10, 200, 10, 200, 10});
    ExpectCuts(b, true, {{150, 20}, {5, 200}, {295, 200}}, "B across");
    ExpectCuts(b, false, {{100, 20}, {5, 300}, {195, 300}}, "B down");
    // Pipe 100 × 5: at mid-depth the two walls; at z = 5 the outer chord
    // 2·√(50² − 45²) with the hollow just closing.
    const clsSection p = OneSection({"P", 0, 0, 100, 5});
    ExpectCuts(p, true, {{50, 10}, {5, 2 * std::sqrt(50.0 * 50 - 45 * 45)}, {101, 0}}, "P");
    ExpectCuts(p, false, {{50, 10}}, "P down");
}

TEST(SectionCuts, MirroredShapesAndCutsBeyondTheEdge) {
    const clsSection c = OneSection({"C", 200, 8.5, 75, 11.5, 75, 11.5, 11.5, 6});
    const clsSection b = OneSection({"B", 200, 8, 100, 8, 100, 8, 8, 16});
    for (const double z : {0.0, 3.0, 8.0, 10.0, 12.0, 20.0, 60.0})
        for (const clsSection* t : {&c, &b})
            EXPECT_DOUBLE_EQ(t->TknsY(z), t->TknsY(200 - z)) << t->Shape() << " at " << z;
    // Beyond H both read the mirrored negative depth.
    EXPECT_DOUBLE_EQ(c.TknsY(201), 75);
    EXPECT_DOUBLE_EQ(b.TknsY(201), 100 - 2 * 16);
    // Beyond B1 the flanges of "L" and "C" end in their toes: T1 − ro.
    const clsSection l = OneSection({"L", 100, 10, 80, 10, 0, 0, 12, 6});
    EXPECT_DOUBLE_EQ(l.TknsZ(81), 10 - 6);
    EXPECT_DOUBLE_EQ(c.TknsZ(76), 2 * (11.5 - 6));
    EXPECT_DOUBLE_EQ(OneSection({"L", 100, 10, 80, 10}).TknsZ(81), 10);
}

// The independent check of every outline: the cut widths summed over the
// depth, and the cut heights over the width, give the area.
TEST(SectionCuts, CutsAddUpToTheArea) {
    struct Case {
        Dimensions d;
        double depth, width;
    };
    const std::vector<Case> cases{
        {{"I", 300, 7.1, 150, 10.7, 150, 10.7, 15, 3}, 300, 150},
        {{"I", 400, 10, 180, 14, 220, 18, 18, 4}, 400, 220},
        {{"T", 100, 8, 0, 0, 100, 10, 8, 4}, 100, 100},
        {{"L", 100, 10, 80, 10, 0, 0, 12, 6}, 100, 80},
        {{"C", 200, 8.5, 75, 11.5, 75, 11.5, 11.5, 6}, 200, 75},
        {{"B", 200, 8, 100, 8, 100, 8, 8, 16}, 200, 100},
        {{"P", 0, 0, 100, 5}, 100, 100},
        {{"O", 0, 0, 100}, 100, 100},
        {{"R", 200, 0, 100}, 200, 100},
    };
    for (const Case& c : cases) {
        const clsSection t = OneSection(c.d);
        const double down = Integral([&](double z) { return t.TknsY(z); }, 0, c.depth);
        const double across = Integral([&](double y) { return t.TknsZ(y); }, 0, c.width);
        EXPECT_NEAR(down, t.A(), 1e-3 * t.A()) << c.d.shape << " down";
        EXPECT_NEAR(across, t.A(), 1e-3 * t.A()) << c.d.shape << " across";
    }
}

constexpr double kTwoThirds = 2.0 / 3.0;

TEST(SectionFirstMoments, ClosedForms) {
    // Rectangle 100 × 200 cut at mid-depth and mid-width: b·h²/8.
    const clsSection r = OneSection({"R", 200, 0, 100});
    EXPECT_DOUBLE_EQ(r.Sy(100), 500000);
    EXPECT_DOUBLE_EQ(r.Sz(50), 250000);
    // Disc of radius 50: the segment below a chord of half length c has the
    // first moment (2/3)·c³ about the centre line.
    const clsSection o = OneSection({"O", 0, 0, 100});
    for (const double z : {0.0, 10.0, 30.0, 50.0, 75.0, 99.0}) {
        const double c = std::sqrt(50.0 * 50 - (z - 50) * (z - 50));
        EXPECT_NEAR(o.Sy(z), kTwoThirds * c * c * c, 1e-6 * 83333.4) << "O at " << z;
        EXPECT_NEAR(o.Sz(z), o.Sy(z), 1e-9) << "O across at " << z;
    }
    EXPECT_EQ(o.Sy(100), 0);
    EXPECT_EQ(o.Sy(-1), 0);
    // Pipe 100 × 5: outer segment less the concentric hollow's.
    const clsSection p = OneSection({"P", 0, 0, 100, 5});
    EXPECT_NEAR(p.Sy(50), kTwoThirds * (50.0 * 50 * 50 - 45.0 * 45 * 45), 1e-6);
    // At z = 3 the cut does not reach the hollow: c² = 50² − 47².
    EXPECT_NEAR(p.Sy(3), kTwoThirds * std::pow(50.0 * 50 - 47.0 * 47, 1.5), 1e-6);
    // Welded I 200 × 100 × 6/10 at its centroid: flange 100·10 at 95 and the
    // half web 6·90 at 45.
    const clsSection i = OneSection({"I", 200, 6, 100, 10, 100, 10});
    EXPECT_DOUBLE_EQ(i.Sy(100), 100 * 10 * 95 + 6 * 90 * 45);
    EXPECT_EQ(i.Sy(200), 0);
    EXPECT_EQ(i.Sy(-0.1), 0);
}

// A shape without fillets as rectangles (y0, y1) × (z0, z1), built here from
// its drawing: the cut width at z, the cut height at y and the centroid.
struct PlateModel {
    struct Rect {
        double y0, y1, z0, z1;
    };
    std::vector<Rect> rects;
    double depth = 0, width = 0, cy = 0, cz = 0;

    PlateModel(const Dimensions& d) {
        const double H = d.H, S = d.S, B1 = d.B1, T1 = d.T1, b2 = d.b2, T2 = d.T2;
        const double W = std::max(B1, b2);
        switch (d.shape[0]) {
        case 'I':
            rects = {{(W - B1) / 2, (W + B1) / 2, 0, T1},
                     {(W - S) / 2, (W + S) / 2, T1, H - T2},
                     {(W - b2) / 2, (W + b2) / 2, H - T2, H}};
            break;
        case 'T':
            rects = {{(W - S) / 2, (W + S) / 2, 0, H - T2}, {0, b2, H - T2, H}};
            break;
        case 'L':
            rects = {{0, B1, 0, T1}, {0, S, T1, H}};
            break;
        case 'C':
            rects = {{0, B1, 0, T1}, {0, S, T1, H - T1}, {0, B1, H - T1, H}};
            break;
        case 'B':
            rects = {
                {0, B1, 0, T1}, {0, S, T1, H - T1}, {B1 - S, B1, T1, H - T1}, {0, B1, H - T1, H}};
            break;
        }
        depth = H, width = W;
        double a = 0, my = 0, mz = 0;
        for (const Rect& r : rects) {
            const double ar = (r.y1 - r.y0) * (r.z1 - r.z0);
            a += ar, my += ar * (r.y0 + r.y1) / 2, mz += ar * (r.z0 + r.z1) / 2;
        }
        cy = my / a, cz = mz / a;
    }
    // ∫ f from a to b, piece by piece between the plates' edges (f is
    // smooth on each piece).
    double Integral(const std::function<double(double)>& f, double a, double b, bool alongZ) const {
        std::vector<double> edges{a, b};
        for (const Rect& r : rects)
            for (double e :
                 alongZ ? std::vector<double>{r.z0, r.z1} : std::vector<double>{r.y0, r.y1})
                if (e > a && e < b) edges.push_back(e);
        std::sort(edges.begin(), edges.end());
        double sum = 0;
        for (std::size_t k = 1; k < edges.size(); ++k)
            sum += ::Integral(f, edges[k - 1], edges[k], 1000);
        return sum;
    }
    double WidthAt(double z) const {
        double w = 0;
        for (const Rect& r : rects)
            if (z > r.z0 && z < r.z1) w += r.y1 - r.y0;
        return w;
    }
    double HeightAt(double y) const {
        double h = 0;
        for (const Rect& r : rects)
            if (y > r.y0 && y < r.y1) h += r.z1 - r.z0;
        return h;
    }
};

TEST(SectionFirstMoments, StripIntegralsOfTheCutOffPart) {
    for (const Dimensions& d :
         {Dimensions{"I", 200, 6, 100, 10, 100, 10}, Dimensions{"I", 300, 8, 120, 12, 200, 16},
          Dimensions{"T", 150, 8, 0, 0, 120, 12}, Dimensions{"L", 100, 10, 80, 8},
          Dimensions{"C", 200, 8, 80, 10, 80, 10}, Dimensions{"B", 300, 10, 200, 12, 200, 12}}) {
        const clsSection t = OneSection(d);
        const PlateModel m(d);
        ASSERT_NEAR(t.Cz(), m.cz, 1e-9) << d.shape;
        ASSERT_NEAR(t.cy(), m.cy, 1e-9) << d.shape;
        EXPECT_NEAR(t.Sy(0), 0, 1e-6) << d.shape << ": the whole section about its centroid";
        const double scale = t.Sy(t.Cz());
        for (int k = 0; k < 20; ++k) {
            const double z = m.depth * (k + 0.5) / 20, y = m.width * (k + 0.5) / 20;
            const double sy =
                m.Integral([&](double s) { return m.WidthAt(s) * (s - m.cz); }, z, m.depth, true);
            const double sz =
                m.Integral([&](double s) { return m.HeightAt(s) * (s - m.cy); }, y, m.width, false);
            EXPECT_NEAR(t.Sy(z), sy, 1e-9 * scale) << d.shape << " Sy at " << z;
            EXPECT_NEAR(t.Sz(y), sz, 1e-9 * std::abs(t.Sz(t.cy()))) << d.shape << " Sz at " << y;
        }
    }
}

} // namespace
