// The storey weight and its moments about the plan's axes, against closed
// forms and hand calculations.
#include "PlanFixture.h"

#include <cmath>
#include <numbers>
#include <random>

namespace {

using quarnel::testing::PlanTest;

// The six fields, in the order Area, Sx, Sy, Ix, Iy, Ixy.
struct Moments {
    double area, sx, sy, ix, iy, ixy;
};

class MassTest : public PlanTest {
protected:
    MassTest() { layer.Hst = 3; }
    // Element `row` alone selected gets `value` in case `loadCase`.
    void Load(std::int32_t row, std::int32_t loadCase, float value) {
        layer.SelectAll(false);
        layer.SelectElementRow(row, true);
        layer.SetQ(value, loadCase, true);
        layer.SelectAll(false);
    }
    Moments Result() const {
        return {layer.Area, layer.Sx, layer.Sy, layer.Ix, layer.Iy, layer.Ixy};
    }
    void ExpectMoments(const Moments& expected, double tolerance = 1e-9) const {
        EXPECT_NEAR(layer.Area, expected.area, tolerance);
        EXPECT_NEAR(layer.Sx, expected.sx, tolerance);
        EXPECT_NEAR(layer.Sy, expected.sy, tolerance);
        EXPECT_NEAR(layer.Ix, expected.ix, tolerance);
        EXPECT_NEAR(layer.Iy, expected.iy, tolerance);
        EXPECT_NEAR(layer.Ixy, expected.ixy, tolerance);
    }
};

// Rectangles [x1, x2] × [y1, y2] of weight 1 per m²: A = ΔxΔy, Sx = A·ȳ,
// Sy = A·x̄, Ix = Δx(y2³ − y1³)/3, Iy = Δy(x2³ − x1³)/3,
// Ixy = (x2² − x1²)(y2² − y1²)/4, drawn both ways round.
TEST_F(MassTest, RectanglesInEitherDirection) {
    struct Case {
        float x1, y1, x2, y2;
        Moments expected;
    };
    const Case cases[] = {
        {0, 0, 1, 1, {1, 0.5, 0.5, 1.0 / 3, 1.0 / 3, 0.25}},
        {1, 2, 3, 5, {6, 21, 12, 78, 26, 42}},
    };
    for (const Case& c : cases)
        for (const bool clockwise : {false, true}) {
            SCOPED_TRACE(std::to_string(c.x2) + (clockwise ? " clockwise" : " counter-clockwise"));
            std::vector<std::pair<float, float>> corners{
                {c.x1, c.y1}, {c.x2, c.y1}, {c.x2, c.y2}, {c.x1, c.y2}};
            if (clockwise) std::reverse(corners.begin(), corners.end());
            layer.SelectAll(true);
            layer.Remove();
            const std::int32_t plate = AddClosedPlate(corners);
            Load(plate, 0, 1);
            layer.Calculate();
            ExpectMoments(c.expected);
        }
}

TEST_F(MassTest, ABeamAndAColumn) {
    // A beam from (0, 0) to (2, 0), 1 per metre: W 2, Sy = 2·1, Iy = ∫x² = 8/3.
    const std::int32_t beam = layer.AddBeam(0, 0, 2, 0, 0, 0);
    Load(beam, 0, 1);
    layer.Calculate();
    ExpectMoments({2, 0, 2, 0, 8.0 / 3, 0});
    // A column at (2, 3) of weight 5: 5, 5·3, 5·2, 5·9, 5·4, 5·6.
    layer.SelectAll(true);
    layer.Remove();
    const std::int32_t column = layer.AddColumn(2, 3, 0, 0);
    Load(column, 0, 5);
    layer.Calculate();
    ExpectMoments({5, 15, 10, 45, 20, 30});
}

TEST_F(MassTest, SelfWeightAndLoadsByTheMassCombination) {
    // A column 0.3 × 0.4 of G 25 and storey height 3 in a case of factor 1.0
    // with 1.35 in the combination: 0.3·0.4·25·3·1.35 = 12.15, and its load
    // 2 times 1.35 = 2.7. A second case without a TAB adds only its load,
    // 4 times 1.5 = 6.
    layer.SetSectionCount(1);
    layer.AddSection(1, 0.3f, 0.4f, 2);
    layer.SetCases({"", "g\t1.0", "q"});
    layer.SetCombos({{0, 0}, {0, 1.35f}, {0, 1.5f}});
    layer.G = 25;
    layer.MassCombo = 1;
    const std::int32_t column = layer.AddColumn(0, 0, 0, 1);
    Load(column, 1, 2);
    Load(column, 2, 4);
    layer.Calculate();
    EXPECT_NEAR(layer.Area, 12.15 + 2.7 + 6, 1e-5);
    // The weight coefficients alone for combination 0.
    Load(column, 0, 7);
    layer.MassCombo = 0;
    layer.Calculate();
    EXPECT_NEAR(layer.Area, 7, 1e-6);
}

TEST_F(MassTest, NothingIsComputedOnAHiddenLayerOrWithoutAStoreyHeight) {
    const std::int32_t column = layer.AddColumn(1, 1, 0, 0);
    Load(column, 0, 5);
    layer.Area = 99;
    layer.Visible = false;
    EXPECT_FALSE(layer.Calculate());
    EXPECT_EQ(layer.Area, 99);
    layer.Visible = true;
    layer.Hst = 0;
    prompter.inputs = {std::string()};
    EXPECT_FALSE(layer.Calculate());
    EXPECT_EQ(layer.Area, 99);
    EXPECT_EQ(layer.Hst, 0);
    EXPECT_EQ(prompter.asked.back(), "Височина на етажа: ");
    prompter.inputs = {std::string("2,8")};
    EXPECT_TRUE(layer.Calculate());
    EXPECT_FLOAT_EQ(layer.Hst, 2.8f);
    EXPECT_NEAR(layer.Area, 5, 1e-9);
}

TEST_F(MassTest, AnIndexOutsideTheCombinationStopsWithError9) {
    layer.SetCases({"", "g\t1", "q"});
    // Factors for case 1 only, in one combination.
    layer.SetCombos({{0, 0}, {0, 1}});
    const std::int32_t first = layer.AddColumn(1, 0, 0, 0);
    Load(first, 1, 3);
    layer.MassCombo = 1;
    EXPECT_FALSE(layer.Calculate());
    EXPECT_TRUE(messages.Listed("9: Subscript out of range in class 'clsMesher'."));
    // Combination 4 does not exist at all.
    layer.SetCombos({{0, 0}, {0, 1}, {0, 1}});
    layer.MassCombo = 4;
    messages.list.clear();
    layer.Calculate();
    EXPECT_TRUE(messages.Listed("9: Subscript out of range in class 'clsMesher'."));
    EXPECT_EQ(layer.Area, 0);
    // Nor does a negative one, which an older file may hold.
    layer.MassCombo = -1;
    messages.list.clear();
    layer.Calculate();
    EXPECT_TRUE(messages.Listed("9: Subscript out of range in class 'clsMesher'."));
}

// Random simple polygons (star-shaped about a random centre) in both
// directions, weight 2 per m², against the sums over the triangles on the
// origin: for O, P1, P2 of signed area A, Σ A, Σ A(y1 + y2)/3,
// Σ A(y1² + y1y2 + y2²)/6, Σ A(x1² + x1x2 + x2²)/6,
// Σ A(2x1y1 + x1y2 + x2y1 + 2x2y2)/12, the signs set by the direction.
TEST_F(MassTest, RandomPolygonsMatchTheirTriangleSums) {
    std::mt19937 generator(2026);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int trial = 0; trial < 40; ++trial) {
        const int n = 3 + trial % 7;
        const double cx = 10 * unit(generator) - 5, cy = 10 * unit(generator) - 5;
        std::vector<double> angles;
        for (int k = 0; k < n; ++k)
            angles.push_back(2 * std::numbers::pi * (k + 0.8 * unit(generator)) / n);
        std::vector<std::pair<float, float>> corners;
        for (const double angle : angles) {
            const double r = 0.5 + 3 * unit(generator);
            corners.emplace_back(float(cx + r * std::cos(angle)), float(cy + r * std::sin(angle)));
        }
        if (trial % 2) std::reverse(corners.begin(), corners.end());
        Moments sums{};
        for (int k = 0; k < n; ++k) {
            const double x1 = corners[k].first, y1 = corners[k].second;
            const double x2 = corners[(k + 1) % n].first, y2 = corners[(k + 1) % n].second;
            const double a = (x1 * y2 - x2 * y1) / 2;
            sums.area += a;
            sums.sx += a * (y1 + y2) / 3;
            sums.sy += a * (x1 + x2) / 3;
            sums.ix += a * (y1 * y1 + y1 * y2 + y2 * y2) / 6;
            sums.iy += a * (x1 * x1 + x1 * x2 + x2 * x2) / 6;
            sums.ixy += a * (2 * x1 * y1 + x1 * y2 + x2 * y1 + 2 * x2 * y2) / 12;
        }
        const double s = sums.area > 0 ? 2 : -2;
        layer.SelectAll(true);
        layer.Remove();
        Load(AddClosedPlate(corners), 0, 2);
        layer.Calculate();
        SCOPED_TRACE(trial);
        const double scale = 1e-9 * (1 + std::abs(sums.ix) + std::abs(sums.iy));
        ExpectMoments({s * sums.area, s * sums.sx, s * sums.sy, s * sums.ix, s * sums.iy,
                       s * sums.ixy},
                      1e-4 + scale);
    }
}

// Random bars of weight 1.5 per metre against Simpson's rule along the bar,
// exact for the quadratics x², y² and xy.
TEST_F(MassTest, RandomBarsMatchTheIntegralAlongThem) {
    std::mt19937 generator(17);
    std::uniform_real_distribution<double> coordinate(-6.0, 6.0);
    for (int trial = 0; trial < 40; ++trial) {
        const float x1 = float(coordinate(generator)), y1 = float(coordinate(generator));
        const float x2 = float(coordinate(generator)), y2 = float(coordinate(generator));
        layer.SelectAll(true);
        layer.Remove();
        const std::int32_t bar = trial % 2 ? layer.AddWall(x1, y1, x2, y2, 0, 0.2f)
                                           : layer.AddBeam(x1, y1, x2, y2, 0, 0);
        Load(bar, 0, 1.5f);
        layer.Calculate();
        const double length = std::hypot(double(x2) - x1, double(y2) - y1);
        const double w = 1.5 * length;
        const auto simpson = [&](auto f) {
            const double xm = (double(x1) + x2) / 2, ym = (double(y1) + y2) / 2;
            return w * (f(x1, y1) + 4 * f(xm, ym) + f(x2, y2)) / 6;
        };
        SCOPED_TRACE(trial);
        ExpectMoments({w, simpson([](double, double y) { return y; }),
                       simpson([](double x, double) { return x; }),
                       simpson([](double, double y) { return y * y; }),
                       simpson([](double x, double) { return x * x; }),
                       simpson([](double x, double y) { return x * y; })},
                      1e-6 * (1 + w * 100));
    }
}

} // namespace
