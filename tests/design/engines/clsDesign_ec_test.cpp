// Bending with axial force and columns after EN 1992-1-1: the two material
// laws, the Simpson integral of the compression zone, the strain
// equilibrium's bounded searches, designs worked by hand, the M-N chart
// against an independent fibre integration, and columns by the
// nominal-stiffness method.
//
// The section of most tests: 30 x 50 cm, bars 5 cm from either face
// (d = 45), fck 30, fcd 20, fctd 1.35 MPa, fyd = fyc = 434.8, Es 200 000 MPa
// (yield strain 0.002174), eps_cu 0.0035.
#include "clsDesignInspector.h"

#include "model/Global.h"
#include "support/RecordingMessageSink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using quarnel::testing::RecordingMessageSink;

clsDesign Section(float M = 0, float N = 0, float EpsSu = 0.045f) {
    clsDesign design = Beam(M, N);
    design.Rb = 20;
    design.Rbt = 1.35f;
    design.Rbn = 30;
    design.Rs = design.Rsc = 434.8f;
    design.Es = 200000;
    design.EpsBu = 0.0035f;
    design.EpsSu = EpsSu;
    design.GetSecProps();
    return design;
}

// The parabola-rectangle law of the test, compression negative, MPa.
double Parabola(double eps, double fcd) {
    if (eps >= 0) return 0;
    if (eps <= -0.002) return -fcd;
    const double r = 1 + eps / 0.002;
    return -fcd * (1 - r * r);
}

TEST(MaterialLawsEC, ParabolaRectangleAndElasticPlasticBars) {
    // Concrete: -20·(1 - (1 - 0.5)²) = -15 = -0.75·Rb at -0.001; the top
    // of the parabola at -0.002; the rectangle beyond it.
    clsDesign design = Section();
    const clsDesignInspector in(design);
    EXPECT_NEAR(in.ConcreteStress(-0.001), -15, 1e-9);
    EXPECT_NEAR(in.ConcreteStress(-0.002), -20, 1e-9);
    EXPECT_NEAR(in.ConcreteStress(-0.0035), -20, 1e-9);
    // Bars: elastic up to 434.8/200 000 = 0.002174 either way, then the
    // design strength.
    struct Case {
        double eps, sigma;
    };
    const Case cases[] = {{0.001, 200},       {0.002174, 434.8}, {0.0022, 434.8}, {0.045, 434.8},
                          {-0.002174, -434.8}, {-0.0022, -434.8}, {-0.001, -200}};
    for (const Case& c : cases) EXPECT_NEAR(in.SteelStress(c.eps), c.sigma, 1e-3) << c.eps;
}

TEST(ConcreteForceEC, OneSegmentOfWidthBAndTheKinkOfTheLaw) {
    // Plane -0.001 at the top, +0.001 at d = 45: the zone is 22.5 cm. Below
    // the top of the parabola the stress is quadratic in depth, so Simpson
    // is exact: with t = |eps|/0.002 running 0.5 ... 0 the mean of 2t - t²
    // is (0.25 - 0.5³/3)/0.5 = 0.41667, F = -0.41667·20·30·22.5·0.1
    // = -562.5 kN. The rectangle (a top flange of thickness 0) and a top
    // flange of width B deeper than the zone (one segment) agree.
    struct Case {
        float Bf2, Hf2;
    };
    for (const Case& c : {Case{0, 0}, Case{30, 30}}) {
        clsDesign design = Section();
        design.Bf2 = c.Bf2;
        design.Hf2 = c.Hf2;
        design.GetSecProps();
        EXPECT_NEAR(clsDesignInspector(design).ConcreteForceEC(-0.001, 0.001), -562.5, 1e-3) << c.Hf2;
    }
    // Plane -0.0035 at the top, 0.0035 at d: zone 22.5 cm across the kink
    // at 0.0015/0.007·45 = 9.643 cm. Exact: the mean stress is 17/21
    // = 0.80952·fcd, F = -0.80952·20·30·2.25 = -1092.86 kN. One Simpson
    // parabola over the whole zone would give (1 + 4·(1 - 0.125²) + 0)/6
    // = 0.82292·fcd, F = -1110.94 kN, 1.65 % too much compression; the zone
    // is integrated in two pieces at the kink, each exact.
    clsDesign design = Section();
    EXPECT_NEAR(clsDesignInspector(design).ConcreteForceEC(-0.0035, 0.0035), -1092.86, 0.01);
    // A plane in tension has no concrete force.
    EXPECT_EQ(clsDesignInspector(design).ConcreteForceEC(0.001, 0.002), 0);
}

TEST(SectionDesign_EC, SingleBarsByStrainCompatibility) {
    // Pure bending, no compression bars (mu = M/(b·d²·fck) = 0.110 and
    // 0.055, below 0.168). With the concrete at eps_cu (alpha 0.8095, beta
    // 0.416): 0.8095·30·x·2.0 = 48.57·x kN, M = 48.57·x·(45 - 0.416·x):
    //   M 200: 20.205x² - 2185.65x + 20000 = 0, x = 10.092 cm,
    //          As1 = 48.57·10.092/43.48 = 11.27 cm², eps_s = 0.0121;
    //   M 100: x = 4.787 cm, As1 = 232.5/43.48 = 5.35 cm², eps_s = 0.0294.
    // Both bar strains are below 0.045: the concrete governs. With the bars'
    // limit 0.01 the bars pivot: eps_s = 0.01 and eps_c follows from
    // M = F·(d - y_F) with the parabola-rectangle resultant:
    //   M 200: eps_c = 0.003037, As1 = 11.29 cm²;
    //   M 100: eps_c = 0.001678 (parabola only), As1 = 5.39 cm².
    // The tolerance 0.01 of the design stays within 1 %.
    struct Case {
        float M, EpsSu;
        double As1;
    };
    const Case cases[] = {{200, 0.045f, 11.27}, {100, 0.045f, 5.35}, {200, 0.01f, 11.29},
                          {100, 0.01f, 5.39}};
    for (const Case& c : cases) {
        clsDesign design = Section(c.M, 0, c.EpsSu);
        design.SectionDesign_EC();
        EXPECT_NEAR(design.As1, c.As1, 0.01 * c.As1) << c.M << " " << c.EpsSu;
        EXPECT_EQ(design.As2, 0) << c.M << " " << c.EpsSu;
        EXPECT_EQ(design.ErrorNumber, 0);
        // A hogging moment gives the same bars at the top.
        clsDesign hogging = Section(-c.M, 0, c.EpsSu);
        hogging.SectionDesign_EC();
        EXPECT_NEAR(hogging.As2, design.As1, 1e-4);
        EXPECT_EQ(hogging.As1, 0);
    }
}

TEST(SectionDesign_EC, CompressionBarsAndTooMuchForTheSection) {
    // M 1100 kN·m: mu = 110000/(30·45²·3) = 0.6036 > 0.168, so compression
    // bars As2 = (0.6036 - 0.168)·30·30·2025/434.8/40 = 45.64 cm² take the
    // excess. The concrete takes mu = 0.168, 30 618 kN·cm:
    // 20.205x² - 2185.65x + 30618 = 0, x = 16.52 cm (bars at 5 cm strained
    // 0.0035·11.52/16.52 = 0.00244, yielding), F = 48.57·16.52 = 802.4 kN;
    // As1 = 802.4/43.48 + 45.64 = 64.09 cm², above 0.04·1350 = 54: error 4.
    clsDesign design = Section(1100, 0);
    design.SectionDesign_EC();
    EXPECT_NEAR(design.As2, 45.64, 0.01 * 45.64);
    EXPECT_NEAR(design.As1, 64.09, 0.01 * 64.09);
    EXPECT_EQ(design.ErrorNumber, 4);
}

TEST(StrainEquilibrium, EverySearchEndsInBoundedTime) {
    // No bars. N far beyond what the section carries either way, or not a
    // number, leaves the ends of each pass without N between them; the
    // exact force of the first midpoint of the first pass (bars at 0.045,
    // top at -0.0035/2) ends that pass at the midpoint even with a
    // tolerance of 0, where no force ever "converges". Each search stays
    // within its two passes of 101 halvings.
    struct Case {
        double N;
        bool exactMidpoint;
    };
    const Case cases[] = {{-1e6, false},
                          {1e6, false},
                          {std::numeric_limits<double>::quiet_NaN(), false},
                          {0, true}};
    for (const Case& c : cases) {
        clsDesign design = Section();
        design.As1 = design.As2 = 0;
        design.Error = 0;
        clsDesignInspector in(design);
        // The first midpoint in the precision of the strain limits.
        const double mid = -static_cast<double>(design.EpsBu) / 2, su = design.EpsSu;
        design.N = static_cast<float>(c.exactMidpoint ? in.InternalForceEC(mid, su) : c.N);
        const int64_t before = design.StressStateCount();
        in.StrainEquilibrium();
        EXPECT_LT(design.StressStateCount() - before, 2 * 105) << c.N;
        if (c.exactMidpoint) {
            EXPECT_EQ(in.EpsC(), mid);
            EXPECT_EQ(in.EpsS(), su);
        }
    }
}

TEST(MNDesign_EC, StopsAtThePassBoundWhenNothingBalances) {
    // N -100 000 kN is thirty times the concrete's 3000 kN: no plane carries
    // it, the equilibrium never holds, and the design stops at its pass
    // bound with error 2 and the message instead of iterating for ever.
    RecordingMessageSink sink;
    quarnel::Global::ScopedMessageSink scope(sink);
    clsDesign design = Section(10, -100000);
    design.MNDesign_EC();
    EXPECT_EQ(design.ErrorNumber, 2);
    EXPECT_EQ(clsDesignInspector(design).BendingPasses(), 2000);
    EXPECT_TRUE(sink.Listed("Няма сходимост при оразмеряване на огъване с осова сила!"));
}

TEST(DesignEC, LimitStrainsOfZeroOrLessAreReported) {
    struct Case {
        float EpsBu, EpsSu;
    };
    for (const Case& c : {Case{0, 0.045f}, Case{0.0035f, 0}, Case{-0.0035f, 0.045f}}) {
        RecordingMessageSink sink;
        quarnel::Global::ScopedMessageSink scope(sink);
        clsDesign design = Section(100, 0);
        design.EpsBu = c.EpsBu;
        design.EpsSu = c.EpsSu;
        design.MNDesign_EC();
        EXPECT_TRUE(sink.Listed("5 : ")) << c.EpsBu << " " << c.EpsSu;
        std::vector<double> Mu, Nu;
        EXPECT_EQ(design.GetMuNuChart(Mu, Nu), 0);
    }
}

// The internal force (kN) and moment about the centroid (kN·cm) of a
// rectangle with two bar layers under the plane (ec, es), by 1000 strips.
struct Resultant {
    double N, M;
};
Resultant Fibres(const clsDesign& s, double ec, double es) {
    const double d = s.H - s.A1, yc = s.H / 2;
    auto strain = [&](double y) { return ec - (ec - es) * y / d; };
    auto bar = [&](double eps) { return std::clamp<double>(eps * s.Es, -s.Rsc, s.Rs); };
    Resultant r{0, 0};
    const int strips = 1000;
    const double dy = s.H / strips;
    for (int i = 0; i < strips; ++i) {
        const double y = (i + 0.5) * dy;
        const double F = Parabola(strain(y), s.Rb) * s.B * dy * 0.1;
        r.N += F;
        r.M -= F * ((s.H - y) - yc);
    }
    const double F1 = bar(es) * s.As1 * 0.1, F2 = bar(strain(s.a2)) * s.As2 * 0.1;
    r.N += F1 + F2;
    r.M += F1 * (yc - s.A1) - F2 * (s.H - s.a2 - yc);
    return r;
}

TEST(GetMuNuChart, SymmetricSectionAgainstFibres) {
    clsDesign design = Section();
    design.As1 = design.As2 = 10;
    std::vector<double> Mu, Nu;
    ASSERT_EQ(design.GetMuNuChart(Mu, Nu), 70);
    ASSERT_EQ(Mu.size(), 71u);
    // Uniform tension 0.045: both layers yield, 0.1·434.8·20 = 869.6 kN.
    EXPECT_NEAR(Nu[0], 869.6, 1e-3);
    EXPECT_NEAR(Mu[0], 0, 1e-6);
    // Uniform -0.002: concrete -20·1500·0.1 = -3000 kN, bars -0.002·200 000
    // = -400 MPa, -400·0.1·20 = -800 kN; no moment.
    EXPECT_NEAR(Nu[35], -3800, 0.01);
    EXPECT_NEAR(Mu[35], 0, 0.01);
    for (int j = 0; j <= 34; ++j) {
        EXPECT_NEAR(Mu[70 - j], -Mu[j], 1e-3 * (1 + std::fabs(Mu[j]))) << j;
        EXPECT_NEAR(Nu[70 - j], Nu[j], 1e-3 * (1 + std::fabs(Nu[j]))) << j;
    }
    // The planes of the first half: 5 steps of the top strain from 0.045 to
    // 0, 10 of -0.00035 to -0.0035, 10 of the bar strain by -0.0045 to 0,
    // then 10 steps of -0.0002 about the -0.002 point at the depth
    // c = (1 - 0.002/0.0035)·50 = 21.43 cm: ec = (-0.002 - es)·k - 0.002,
    // k = c/(50 - c - 5).
    const double c = (1 - 0.002 / 0.0035) * 50, k = c / (45 - c);
    double ec = 0.045, es = 0.045;
    double mMax = 0, nMax = 0;
    std::vector<Resultant> fibres;
    for (int j = 0; j <= 35; ++j) {
        fibres.push_back(Fibres(design, ec, es));
        mMax = std::max(mMax, std::fabs(fibres.back().M));
        nMax = std::max(nMax, std::fabs(fibres.back().N));
        if (j < 5)
            ec -= 0.009;
        else if (j < 15)
            ec -= 0.00035;
        else if (j < 25)
            es -= 0.0045;
        else {
            es -= 0.0002;
            ec = (-0.002 - es) * k - 0.002;
        }
    }
    for (int j = 1; j < 35; ++j) {
        EXPECT_NEAR(Nu[j], fibres[j].N, 0.02 * std::max(std::fabs(fibres[j].N), 0.02 * nMax)) << j;
        EXPECT_NEAR(Mu[j], fibres[j].M, 0.02 * std::max(std::fabs(fibres[j].M), 0.02 * mMax)) << j;
    }
}

TEST(GetMuNuChart, LeavesTheSectionAndBarsAsTheyWere) {
    clsDesign design = Section();
    design.Bf2 = 60;
    design.Hf2 = 10;
    design.a2 = 4;
    design.GetSecProps();
    design.As1 = 12;
    design.As2 = 3;
    const clsDesignInspector in(design);
    const double yc = in.CentroidHeight(), d = in.EffectiveDepth();
    std::vector<double> Mu, Nu;
    ASSERT_EQ(design.GetMuNuChart(Mu, Nu), 70);
    EXPECT_EQ(design.As1, 12);
    EXPECT_EQ(design.As2, 3);
    EXPECT_EQ(design.Bf2, 60);
    EXPECT_EQ(design.Hf2, 10);
    EXPECT_EQ(design.Bf1, 0);
    EXPECT_EQ(design.A1, 5);
    EXPECT_EQ(design.a2, 4);
    EXPECT_EQ(in.CentroidHeight(), yc);
    EXPECT_EQ(in.EffectiveDepth(), d);
    // Uniform tension 0.1·434.8·15 = 652.2 kN at both ends.
    EXPECT_NEAR(Nu[0], 652.2, 1e-3);
    EXPECT_NEAR(Nu[70], 652.2, 1e-3);
}

} // namespace

namespace {

// The section as a column: Ecd 27 000 MPa, l = l0 = 10 m, creep 2 with 70 %
// of the load long-term.
clsDesign ColumnEC(float M, float N) {
    clsDesign design = Section(M, N);
    design.Eb = 27000;
    design.L = design.LefX = design.LefY = 1000;
    design.Fi8t0 = 2;
    design.KG = 0.7f;
    return design;
}

TEST(ColumnDesign_EC, NominalStiffnessByHand) {
    // Without creep, l = l0 = 6 m, N -2700, M 10: I = 312 500 cm⁴,
    // i = 14.434, lambda = 600/14.434 = 41.57; n = 2700·10/(1500·20) = 0.9,
    // n·lambda/170 = 0.2201, capped k2 = 0.20; k1 = sqrt(30/20) = 1.224745:
    //   EIc = 312 500·2700·1.224745·0.20 = 2.066756e8 kN·cm².
    // alpha_h = 2/sqrt(6) = 0.816497: e0 = 0.37037 + 0.816497·0.005·600/2
    // = 1.5951 cm, below e_min = max(50/30, 2) = 2: e0 = 2 and equal layers.
    // The bars returned, 20 cm from the centroid, give
    //   Ncr = (Is·20 000 + EIc)·pi²/600², eta = 1/(1 - 2700/Ncr),
    // and their own moment 2700·2·eta/100, which the design moment matches
    // from above within the 1 % of the search. Uncapped, k2 = 0.2201 would
    // make it some 5 % smaller.
    clsDesign design = ColumnEC(10, -2700);
    design.Fi8t0 = 0;
    design.L = design.LefX = design.LefY = 600;
    design.ColumnDesign_EC();
    EXPECT_EQ(design.ErrorNumber, 0);
    EXPECT_TRUE(design.Symmetry);
    EXPECT_FLOAT_EQ(design.As1, design.As2);
    const double Is = (design.As1 + design.As2) * 400.0;
    const double Ncr = (Is * 20000 + 2.066756e8) * 9.86960440108934 / (600.0 * 600);
    const double own = 2700 * 2 / (1 - 2700 / Ncr) / 100;
    EXPECT_GE(design.M, own * (1 - 1e-5));
    EXPECT_LE(design.M, own / 0.99);
    EXPECT_NEAR(clsDesignInspector(design).MinRatio(), 0.001, 1e-9);
}

TEST(ColumnDesign_EC, TheLeastBarsOfASlenderColumnAreNotADesign) {
    // Creep 2 with 70 % of the load long-term, l0 = 10 m, N -1800, M 18. k2 = 0.20
    // (n·lambda/170 = 0.6·69.28/170 = 0.2445), EIc = 312 500·2700·1.2247
    // ·0.20/2.4 = 8.6115e7 kN·cm²; with the least bars, 1.35 a layer,
    // Ncr = (1080·20 000 + 8.6115e7)·pi²/1000² = 1063.1 kN, below |N|:
    // those bars buckle. The design ends with more bars or an error.
    clsDesign design = ColumnEC(18, -1800);
    design.ColumnDesign_EC();
    EXPECT_TRUE(design.ErrorNumber != 0 || design.As1 + design.As2 > 2 * 1.35 + 0.1);
}

TEST(ColumnDesign_EC, InadequateColumnIsErrorFour) {
    // N -2000 with M 1500 kN·m. About the bottom bars the section must
    // resist at least M + |N|·(yc - A1) = 150 000 + 2000·20 = 190 000 kN·cm
    // (more with the second-order moment). The concrete gives at most
    // fcd everywhere: 2.0·30·(45·50 - 50²/2) = 60 000 kN·cm; the top bars
    // at zs = 40 must take the rest, As2 >= 130 000/(40·43.48) = 74.7 cm²,
    // above 0.04·30·45 = 54: error 4.
    clsDesign design = ColumnEC(1500, -2000);
    design.ColumnDesign_EC();
    EXPECT_EQ(design.ErrorNumber, 4);
    EXPECT_GT(design.As2, 74.7);
}

TEST(ColumnDesign_EC, NoCompressionIsASectionDesign) {
    // N 0: the beam of the pure-bending case, As1 = 11.27 cm² for M 200;
    // the least ratio 0.0013 for N >= 0.
    clsDesign design = ColumnEC(200, 0);
    design.ColumnDesign_EC();
    EXPECT_NEAR(design.As1, 11.27, 0.01 * 11.27);
    EXPECT_NEAR(clsDesignInspector(design).MinRatio(), 0.0013, 1e-9);
}

} // namespace
