// The shear-wall coefficients, unit states, joint moments and flexibility
// against the coefficients by hand, the cantilever's closed forms and a
// Timoshenko beam solved densely.
#include "solvers/building/WallFocalRatios.h"
#include "solvers/building/WallMatrix.h"
#include "solvers/building/WallMoments.h"

#include "solvers/building/WallBeam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace quarnel::solvers::building::testing {
namespace {

constexpr double kE = 3e7, kNu = 0.2, kG2 = 2 * (1 + kNu);

// A building of the heights h whose VNK 1 is a wall of the sections i, a
// (as many storeys as given) with the base springs vcv, vcf.
BuildingModel WallModel(const std::vector<double>& h, std::vector<double> i,
                        std::vector<double> a, double vcv = -1, double vcf = -1) {
    BuildingModel model;
    model.nst = static_cast<int>(h.size());
    model.hst = h;
    model.emod = kE;
    model.pois = kNu;
    model.g2 = kG2;
    BuildingVnk wall;
    wall.vnst = static_cast<int>(i.size());
    wall.vcv = vcv;
    wall.vcf = vcf;
    wall.wi = std::move(i);
    wall.wa = std::move(a);
    wall.wi.resize(h.size());
    wall.wa.resize(h.size());
    model.vnk = {wall};
    model.nvnk = model.nwall = 1;
    return model;
}

WallBeam Beam(const BuildingModel& model, double baseSpring = -1) {
    const BuildingVnk& wall = model.vnk[0];
    const auto n = static_cast<std::size_t>(wall.vnst);
    return {kE, kG2, std::vector<double>(model.hst.begin(), model.hst.begin() + n),
            std::vector<double>(wall.wi.begin(), wall.wi.begin() + n),
            std::vector<double>(wall.wa.begin(), wall.wa.begin() + n), baseSpring};
}

double Relative(double value, double expected) {
    return std::abs(value - expected) / std::max(std::abs(expected), 1e-300);
}

TEST(WallFocalRatios, CoefficientsOfATwoStoreyWallByHand) {
    // H 3 and 4, I 2 and 1, A 1.5 and 1, G2 2.4:
    //   f(1) = 3/6 + 2.4/4.5 = 31/30      F1(1) = 3/12 - 2.4/4.5 = -17/60
    //   f(2) = 4/3 + 2.4/4   = 29/15      F1(2) = 4/6 - 2.4/4    = 1/15
    //   F2(1) = f(1) = 31/30, with VCF 1e7 plus 3e7/1e7 = 3
    //   F2(2) = f(1) + f(2) = 89/30; F2(3) = F2(4) = 1
    //   D1(2) = F2(1)/F1(1) = -62/17; D1(3) = (F2(2) - F1(1)/D1(2))/F1(2)
    //         = (89/30 - 17/60 * 17/62) * 15 = 43.335...; D1(4..5) = 1
    //   D2(3) = 1e10; D2(2) = (F2(2) - F1(2)/1e10)/F1(1) = -(89/30)(60/17)
    for (double vcf : {-1.0, 1e7}) {
        const BuildingModel model = WallModel({3, 4}, {2, 1}, {1.5, 1}, -1, vcf);
        const WallFocalRatios c(model, 1);
        const double spring = vcf == -1 ? 0 : 3;
        const double f1 = 31.0 / 30, f2 = 29.0 / 15, c1 = -17.0 / 60, c2 = 1.0 / 15;
        const struct {
            const char* name;
            double value, expected;
        } cases[] = {
            {"F1(1)", c.F1(1), c1},
            {"F1(2)", c.F1(2), c2},
            {"F1(3)", c.F1(3), 0},
            {"F2(1)", c.F2(1), f1 + spring},
            {"F2(2)", c.F2(2), f1 + f2},
            {"F2(3)", c.F2(3), 1},
            {"F2(4)", c.F2(4), 1},
            {"B1(1)", c.B1(1), 1e10},
            {"B1(2)", c.B1(2), 2.0 / 3},
            {"B1(3)", c.B1(3), 0.25},
            {"B1(4)", c.B1(4), 1e10},
            {"B1(5)", c.B1(5), 1e10},
            {"B2(2)", c.B2(2), 4.5},
            {"B2(3)", c.B2(3), 4},
            {"B2(4)", c.B2(4), 1e10},
            {"D1(1)", c.D1(1), 1},
            {"D1(2)", c.D1(2), (f1 + spring) / c1},
            {"D1(3)", c.D1(3), (f1 + f2 - c1 / ((f1 + spring) / c1)) / c2},
            {"D1(4)", c.D1(4), 1},
            {"D1(5)", c.D1(5), 1},
            {"D2(3)", c.D2(3), 1e10},
            {"D2(2)", c.D2(2), (f1 + f2 - c2 / 1e10) / c1},
            {"D2(4)", c.D2(4), 1},
            {"D2(5)", c.D2(5), 1},
            {"H(1)", c.Height(1), 3},
            {"H(3)", c.Height(3), 1e10},
            {"H(4)", c.Height(4), 1e10},
        };
        for (const auto& test : cases)
            EXPECT_LT(Relative(test.value, test.expected), 1e-14) << test.name << " VCF " << vcf;
    }
}

TEST(WallFocalRatios, AOneStoreyWallRunsNoInnerStep) {
    const BuildingModel model = WallModel({3, 3, 3}, {2}, {1.5});
    const WallFocalRatios c(model, 1);
    const double f = 0.5 + 2.4 / 4.5, f1 = 0.25 - 2.4 / 4.5;
    EXPECT_DOUBLE_EQ(c.D1(2), f / f1);
    EXPECT_EQ(c.D2(2), 1e10);
    for (int k = 3; k <= 6; ++k) {
        EXPECT_EQ(c.D1(k), 1.0) << k;
        EXPECT_EQ(c.D2(k), 1.0) << k;
    }
}

// The moments of unit state k (joint J at [J-1]).
std::vector<double> State(const std::vector<double>& record, int nst, int k) {
    const auto row = static_cast<std::size_t>(nst + 2);
    return {record.begin() + static_cast<std::ptrdiff_t>((k - 1) * row),
            record.begin() + static_cast<std::ptrdiff_t>(k * row)};
}

// The storey stiffness of the wall from its unit states.
Dense StiffnessFromStates(const BuildingModel& model) {
    WallFocalRatios c(model, 1);
    const std::vector<double> record = WallMatrix(c, model.nst);
    const int n = model.vnk[0].vnst;
    Dense k = DenseZero(static_cast<std::size_t>(n), static_cast<std::size_t>(n));
    for (int state = 1; state <= n; ++state)
        for (int t = 1; t <= n; ++t)
            k[static_cast<std::size_t>(t - 1)][static_cast<std::size_t>(state - 1)] =
                WallStoreyForce(c, State(record, model.nst, state), t);
    return k;
}

// The inverse of a symmetric positive definite matrix.
Dense Inverse(const Dense& f) {
    Dense inverse = DenseZero(f.size(), f.size());
    for (std::size_t c = 0; c < f.size(); ++c) {
        std::vector<double> unit(f.size(), 0.0);
        unit[c] = 1;
        const std::vector<double> column = SolveDense(f, unit);
        for (std::size_t r = 0; r < f.size(); ++r)
            inverse[r][c] = column[r];
    }
    return inverse;
}

void ExpectMatrixNear(const Dense& k, const Dense& expected, double tolerance,
                      const std::string& what) {
    double scale = 0;
    for (const auto& row : expected)
        for (double term : row)
            scale = std::max(scale, std::abs(term));
    ASSERT_EQ(k.size(), expected.size()) << what;
    for (std::size_t r = 0; r < k.size(); ++r)
        for (std::size_t c = 0; c < k.size(); ++c)
            EXPECT_NEAR(k[r][c], expected[r][c], tolerance * scale) << what << " " << r + 1 << ","
                                                                    << c + 1;
}

TEST(WallMatrix, AUniformWallIsTheInverseOfTheCantileverFlexibility) {
    // Uniform EI, shear area A: for levels z_i <= z_j
    //   f_ij = z_i^2 (3 z_j - z_i) / (6 E I) + z_i G2 / (E A),
    // the second term nought with a huge A.
    const double i = 2;
    for (double a : {1e12, 1.5})
        for (int n : {2, 3, 5}) {
            const std::vector<double> h(static_cast<std::size_t>(n), 3.0);
            const BuildingModel model =
                WallModel(h, std::vector<double>(h.size(), i), std::vector<double>(h.size(), a));
            Dense f = DenseZero(h.size(), h.size());
            for (int p = 1; p <= n; ++p)
                for (int q = 1; q <= n; ++q) {
                    const double zi = 3.0 * std::min(p, q), zj = 3.0 * std::max(p, q);
                    f[p - 1][q - 1] = zi * zi * (3 * zj - zi) / (6 * kE * i) + zi * kG2 / (kE * a);
                }
            ExpectMatrixNear(StiffnessFromStates(model), Inverse(f), 1e-9,
                             "n " + std::to_string(n) + " A " + std::to_string(a));
        }
}

TEST(WallMatrix, AWallOfVaryingSectionsOnABaseSpringIsTheTimoshenkoBeam) {
    struct Case {
        std::vector<double> h, i, a;
        double vcf;
        int nst;
    };
    const Case cases[] = {
        {{3, 4}, {2, 1}, {1.5, 1}, -1, 2},
        {{3.2, 2.8, 3, 3.5}, {4, 3, 2.5, 1}, {2, 1.8, 0.4, 0.9}, -1, 4},
        {{3.2, 2.8, 3, 3.5}, {4, 3, 2.5, 1}, {2, 1.8, 0.4, 0.9}, 2e7, 4},
        {{3, 3, 3, 3, 3}, {2, 2, 1.5}, {1, 1, 1}, 5e8, 5}, // three storeys of five
    };
    for (const Case& test : cases) {
        std::vector<double> h = test.h;
        h.resize(static_cast<std::size_t>(test.nst), 3.0);
        const BuildingModel model = WallModel(h, test.i, test.a, -1, test.vcf);
        const WallBeam beam = Beam(model, test.vcf);
        ExpectMatrixNear(StiffnessFromStates(model), beam.StoreyStiffness(), 1e-9,
                         "storeys " + std::to_string(test.i.size()));
        // Every unit state's joint moments are the beam's.
        WallFocalRatios c(model, 1);
        const std::vector<double> record = WallMatrix(c, model.nst);
        const int n = static_cast<int>(test.i.size());
        for (int k = 1; k <= n; ++k) {
            std::vector<double> w(static_cast<std::size_t>(n), 0.0);
            w[static_cast<std::size_t>(k - 1)] = 1;
            const auto ends =
                beam.Moments(w, std::vector<double>(static_cast<std::size_t>(n + 1), 0.0));
            const std::vector<double> m = State(record, model.nst, k);
            const double scale = std::abs(ends[0].bottom);
            for (int s = 1; s <= n; ++s) {
                EXPECT_NEAR(m[static_cast<std::size_t>(s - 1)], ends[s - 1].bottom, 1e-9 * scale)
                    << "state " << k << " joint " << s;
                EXPECT_NEAR(m[static_cast<std::size_t>(s)], ends[s - 1].top, 1e-9 * scale)
                    << "state " << k << " joint " << s + 1;
            }
        }
    }
}

TEST(WallMatrix, StatesAboveTheTopAndTheTopJointAreNought) {
    const BuildingModel model = WallModel({3, 3, 3, 3, 3}, {2, 2, 1.5}, {1, 1, 1});
    WallFocalRatios c(model, 1);
    const std::vector<double> record = WallMatrix(c, 5);
    ASSERT_EQ(record.size(), 5u * 7u);
    for (int k = 1; k <= 5; ++k) {
        const std::vector<double> m = State(record, 5, k);
        EXPECT_EQ(m[6], 0.0) << "top joint of state " << k;
        if (k >= 4) {
            for (double moment : m)
                EXPECT_EQ(moment, 0.0) << "state " << k;
        }
    }
    // The wall's top joint (4) is free of moment in every state of it.
    for (int k = 1; k <= 3; ++k)
        EXPECT_LT(std::abs(State(record, 5, k)[3]), 1e-6 * std::abs(State(record, 5, k)[0]));
}

TEST(WallMoments, UniformStoreyMomentsAgainstTheHeldBeam) {
    // One storey, fixed base, level held, moment q along the storey: the
    // base must not turn, so the continuity moment at the base is
    //   M(1) = -q H / (2 I f),  f = H / (3 I) + G2 / (A H),
    // and nothing at the top.
    {
        const BuildingModel model = WallModel({3, 3}, {2}, {1.5});
        const WallFocalRatios c(model, 1);
        const double q = 100, f = 0.5 + 2.4 / 4.5;
        const std::vector<double> jm = WallMoments(c, std::vector<double>{q}, 2);
        EXPECT_LT(Relative(jm[0], -q * 3 / (4 * f)), 1e-9);
        EXPECT_LT(std::abs(jm[1]), 1e-6);
    }
    // Several storeys: the beam with the couples +q at the bottom and -q at
    // the top of each storey (the whole moment of storey s is the
    // continuity moment plus q(s)).
    const BuildingModel model =
        WallModel({3.2, 2.8, 3, 3.5, 3}, {4, 3, 2.5, 1}, {2, 1.8, 0.4, 0.9});
    const WallFocalRatios c(model, 1);
    const WallBeam beam = Beam(model);
    const std::vector<double> q = {120, -40, 75, 30};
    std::vector<double> couples(5, 0.0);
    for (std::size_t s = 0; s < q.size(); ++s) {
        couples[s] += q[s];
        couples[s + 1] -= q[s];
    }
    const auto ends = beam.Moments(std::vector<double>(4, 0.0), couples);
    const std::vector<double> jm = WallMoments(c, q, 5);
    ASSERT_EQ(jm.size(), 7u);
    for (int s = 1; s <= 4; ++s) {
        EXPECT_NEAR(jm[static_cast<std::size_t>(s - 1)] + q[static_cast<std::size_t>(s - 1)],
                    ends[s - 1].bottom, 1e-9 * 120)
            << "bottom of storey " << s;
        EXPECT_NEAR(jm[static_cast<std::size_t>(s)] + q[static_cast<std::size_t>(s - 1)],
                    ends[s - 1].top, 1e-9 * 120)
            << "top of storey " << s;
    }
    const std::vector<double> none = WallMoments(c, std::vector<double>(4, 0.0), 5);
    for (double moment : none)
        EXPECT_EQ(moment, 0.0);
}

TEST(WallFlexibility, TheRotationAcrossEachStoreyUnderAUniformStoreyMoment) {
    // One storey by hand: the whole moment runs from q + M(1) at the base
    // to q at the top, so the rotation across the storey is
    //   (q + M(1)/2) H / I,  M(1) = -q H / (2 I f).
    {
        const BuildingModel model = WallModel({3}, {2}, {1.5});
        const double f = 0.5 + 2.4 / 4.5;
        const std::vector<double> w = WallFlexibility(model, 1);
        ASSERT_EQ(w.size(), 1u);
        EXPECT_LT(Relative(w[0], (1 - 3 / (8 * f)) * 3 / 2), 1e-9);
        // The spring VCV adds E / VCV to W(1, 1) alone.
        const std::vector<double> sprung = WallFlexibility(WallModel({3}, {2}, {1.5}, 2e8), 1);
        EXPECT_LT(Relative(sprung[0], w[0] + kE / 2e8), 1e-12);
    }
    const BuildingModel model =
        WallModel({3.2, 2.8, 3, 3.5}, {4, 3, 2.5, 1}, {2, 1.8, 0.4, 0.9});
    const std::vector<double> w = WallFlexibility(model, 1);
    ASSERT_EQ(w.size(), 10u);
    const WallBeam beam = Beam(model);
    BuildingModel sprung = model;
    sprung.vnk[0].vcv = 4e8;
    const std::vector<double> withSpring = WallFlexibility(sprung, 1);
    for (int k = 1; k <= 4; ++k) {
        std::vector<double> couples(5, 0.0);
        couples[static_cast<std::size_t>(k - 1)] = 1;
        couples[static_cast<std::size_t>(k)] = -1;
        const auto ends = beam.Moments(std::vector<double>(4, 0.0), couples);
        for (int j = 1; j <= 4; ++j) {
            // E times the curvature integrated over storey j.
            const double expected = (ends[j - 1].bottom + ends[j - 1].top) / 2 *
                                    model.hst[static_cast<std::size_t>(j - 1)] /
                                    model.vnk[0].wi[static_cast<std::size_t>(j - 1)];
            const int lo = std::min(j, k), hi = std::max(j, k);
            const auto at = static_cast<std::size_t>(hi * (hi - 1) / 2 + hi - lo);
            EXPECT_NEAR(w[at], expected, 1e-8 * std::abs(expected)) << "W(" << j << "," << k << ")";
            EXPECT_EQ(withSpring[at], w[at] + (at == 0 ? kE / 4e8 : 0.0));
        }
    }
}

} // namespace
} // namespace quarnel::solvers::building::testing
