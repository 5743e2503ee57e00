// The buckling coefficient of a frame column against hand calculations of
// the frame formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "design/model/BucklingCoefficients.h"

using namespace quarnel::design;

namespace {

constexpr double Tolerance = 1e-12;

void ExpectCoefficient(const std::optional<double>& mu, std::optional<double> expected) {
    ASSERT_EQ(mu.has_value(), expected.has_value());
    if (expected) {
        EXPECT_NEAR(*mu, *expected, Tolerance);
    }
}

} // namespace

// n = (lc / Ic) (I1 / l1 + I2 / l2): lc 300, Ic 1000 and a beam of 600 with
// I 2000 give 0.3 · 3.333… = 1; a second beam of 400 with I 1000 adds
// 0.3 · 2.5 = 0.75. A beam without a length and a column without a moment
// of area count nothing.
TEST(BucklingCoefficients, BeamStiffnessRatio) {
    const FrameBar column{300, 1000};
    EXPECT_NEAR(BeamStiffnessRatio(column, {FrameBar{600, 2000}, FrameBar{0, 5000}}), 1, Tolerance);
    EXPECT_NEAR(BeamStiffnessRatio(column, {FrameBar{600, 2000}, FrameBar{400, 1000}}), 1.75,
                Tolerance);
    EXPECT_EQ(BeamStiffnessRatio(FrameBar{300, 0}, {FrameBar{600, 2000}, FrameBar{400, 1000}}), 0);
    EXPECT_EQ(BeamStiffnessRatio(column, {FrameBar{-1, 2000}, FrameBar{0, 1000}}), 0);
}

TEST(BucklingCoefficients, OneStorey) {
    struct Case {
        bool fixedBase;
        double n;
        std::optional<double> mu;
    };
    const Case cases[] = {
        {false, 0, std::nullopt},                       // hinged base, no beam: a mechanism
        {true, 0, 2},                                   // sqrt(0.56 / 0.14) = sqrt(4)
        {false, 1, 2 * std::sqrt(1.38)},                // 2.3495
        {true, 1, std::sqrt(1.56 / 1.14)},              // 1.1698
        {false, 0.38, 2 * std::sqrt(2.0)},              // 1 + 0.38 / 0.38 = 2
        {true, 0.14, std::sqrt(0.7 / 0.28)},            // 1.5811
        {true, -0.14, std::nullopt},                    // a negative ratio: no value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "fixed " << c.fixedBase << " n " << c.n);
        ExpectCoefficient(OneStoreyCoefficient(c.fixedBase, c.n), c.mu);
    }
}

TEST(BucklingCoefficients, TwoAndMoreStoreys) {
    struct Case {
        bool two;
        double ns, ni;
        std::optional<double> mu;
    };
    const Case cases[] = {
        // 0.9 · 1.63 · sqrt(1.28 / (1 · 1 · 1.9 + 0.1)) = 0.9 · 1.63 · 0.8 = 1.1736
        {true, 1, 1, 1.1736},
        {false, 1, 1, 1.304},
        // ns above 50 is taken as 50: 1.63 sqrt(50.28 / (50 · 1.9 + 5))
        {false, 100, 1, 1.63 * std::sqrt(50.28 / 100)},
        {false, 50, 1, 1.63 * std::sqrt(50.28 / 100)},
        // ni above 50: 50.63 sqrt(1.28 / (50 · 50.9 + 0.1))
        {false, 1, 80, 50.63 * std::sqrt(1.28 / 2545.1)},
        {true, 0.2, 1, std::nullopt},   // ns must exceed 0.2
        {true, 1, 0.02, std::nullopt},  // ni must reach 0.03
        // ni = 0.03 is enough: 0.9 · 0.66 sqrt(1.28 / (0.03 · 0.93 + 0.1))
        {true, 1, 0.03, 0.9 * 0.66 * std::sqrt(1.28 / 0.1279)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "two " << c.two << " ns " << c.ns << " ni " << c.ni);
        ExpectCoefficient(MultiStoreyCoefficient(c.two, c.ns, c.ni), c.mu);
    }
}

// The whole frame: ns and ni are half the ratios of the beams at the top and
// at the bottom.
TEST(BucklingCoefficients, FrameColumn) {
    FrameColumn frame;
    frame.column = {300, 1000};
    frame.top = {FrameBar{600, 2000}, FrameBar{600, 2000}};     // n 2, ns 1
    frame.bottom = {FrameBar{300, 1000}, FrameBar{300, 1000}};  // 2, ni 1
    ExpectCoefficient(FrameBucklingCoefficient(FrameKind::TwoStoreys, frame), 1.1736);
    ExpectCoefficient(FrameBucklingCoefficient(FrameKind::MultiStorey, frame), 1.304);
    ExpectCoefficient(FrameBucklingCoefficient(FrameKind::OneStoreyHinged, frame),
                      2 * std::sqrt(1.19));
    ExpectCoefficient(FrameBucklingCoefficient(FrameKind::OneStoreyFixed, frame),
                      std::sqrt(2.56 / 2.14));
    frame.column.inertia = 0;
    ExpectCoefficient(FrameBucklingCoefficient(FrameKind::OneStoreyHinged, frame), std::nullopt);
    ExpectCoefficient(FrameBucklingCoefficient(FrameKind::OneStoreyFixed, frame), 2);
    ExpectCoefficient(FrameBucklingCoefficient(FrameKind::TwoStoreys, frame), std::nullopt);
}
