// Columns: the least bars by slenderness, one second-order trial against a
// hand Ncr and eta, the buckling check out of the plane of bending from the
// tables, the routes to a plain section design, and a designed column
// checked by hand equilibrium at its amplified moment.
//
// The hand method (kN, cm; Eb in MPa times cm² is 0.1 kN, hence 0.64 for
// 6.4·Eb/10):
//   Ncr = 0.64·Eb/l0²·((0.11/(0.1 + deltaE) + 0.1)·I/phiL + (Es/Eb)·Is),
//   Is = As1·(yc - A1)² + As2·(H - yc - a2)²,  eta = 1/(1 - |N|/Ncr),
//   the design moment |N|·e0·eta.
#include "clsDesignInspector.h"

#include "model/Global.h"
#include "support/RecordingMessageSink.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>

namespace {

using quarnel::testing::RecordingMessageSink;

// The beam of clsDesignInspector.h as a column 6 m long, buckling lengths
// 6 m both ways: Eb 30000, Es 200000 MPa, KG 0.8. A = 1500 cm²,
// I = 30·50³/12 = 312 500 cm⁴ (i = 14.434 cm), Iy = 30³·50/12 = 112 500 cm⁴
// (i = 8.660 cm).
clsDesign Column(float M, float N) {
    clsDesign design = Beam(M, N);
    design.Eb = 30000;
    design.Es = 200000;
    design.KG = 0.8f;
    design.L = design.LefX = design.LefY = 600;
    design.Rbn = 18.5f;
    return design;
}

TEST(MinRatioBySlenderness, AStraightLineThroughItsFourPoints) {
    // A 100 x 100 section, where two 12 mm bars, 226.08/10000 = 0.0226 %,
    // stay below the line: the line alone.
    struct Case {
        double lambda, ratio;
        int error;
    };
    const Case cases[] = {
        {10, 0.0005, 0},   {17, 0.0005, 0},  {26, 0.00075, 0}, // 0.05 + 9/18·0.05
        {35, 0.0010, 0},   {59, 0.0015, 0},                   // 0.10 + 24/48·0.10
        {83, 0.0020, 0},   {104, 0.0025, 0}, {104.01, 0.0025, 12},
    };
    for (const Case& c : cases) {
        clsDesign design = Column(0, -100);
        design.B = design.H = 100;
        design.GetSecProps();
        EXPECT_NEAR(clsDesignInspector(design).MinRatioBySlenderness(c.lambda), c.ratio, 1e-8)
            << c.lambda;
        EXPECT_EQ(design.ErrorNumber, c.error) << c.lambda;
    }
}

TEST(MinRatioBySlenderness, NeverFewerThanTwoBarsInTheSection) {
    // 30 x 30, A = 900: two 12 mm bars 2.2608/900 = 0.2512 %, two 14 mm bars
    // (seismic) 3.0772/900 = 0.34191 %, both above the line up to 104
    // (0.25 %); beyond 104 the 0.25 % alone.
    struct Case {
        double lambda;
        bool seismic;
        double ratio;
    };
    const Case cases[] = {
        {17, false, 0.002512}, {90, false, 0.002512}, {104, false, 0.002512},
        {17, true, 0.0034191}, {110, false, 0.0025},
    };
    for (const Case& c : cases) {
        clsDesign design = Column(0, -100);
        design.B = design.H = 30;
        design.Seizm = c.seismic;
        design.GetSecProps();
        EXPECT_NEAR(clsDesignInspector(design).MinRatioBySlenderness(c.lambda), c.ratio, 1e-7)
            << c.lambda << (c.seismic ? " seismic" : "");
    }
}

TEST(SecondMoments, OfARectangleAndOfATSectionEitherWayUp) {
    // Rectangle 30 x 50: 30·50³/12 = 312 500 and 30³·50/12 = 112 500 cm⁴.
    // Web 30 x 50 with a flange 100 x 10 (overhang 70 x 10 = 700 cm²,
    // A = 2200): the centroid (1500·25 + 700·45)/2200 = 31.3636 cm up;
    //   I = 312 500 + 1500·6.3636² + 70·10³/12 + 700·13.6364²
    //     = 312 500 + 60 743.8 + 5 833.3 + 130 165.3 = 509 242.4 cm⁴;
    //   Iy = 30³·40/12 + 100³·10/12 = 90 000 + 833 333.3 = 923 333.3 cm⁴.
    // The flange at the bottom: the centroid 18.6364 cm up, the same values.
    struct Case {
        float Bf1, Hf1, Bf2, Hf2;
        double I, Iy;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 312500, 112500},
        {0, 0, 100, 10, 509242.4, 923333.3},
        {100, 10, 0, 0, 509242.4, 923333.3},
    };
    for (const Case& c : cases) {
        clsDesign design = Column(0, -100);
        design.Bf1 = c.Bf1;
        design.Hf1 = c.Hf1;
        design.Bf2 = c.Bf2;
        design.Hf2 = c.Hf2;
        design.GetSecProps();
        const clsDesignInspector in(design);
        EXPECT_NEAR(in.MajorInertia(), c.I, 0.1) << c.Bf1 << " " << c.Bf2;
        EXPECT_NEAR(in.MinorInertia(), c.Iy, 0.1) << c.Bf1 << " " << c.Bf2;
    }
}

TEST(ColumnDesign, AShortSquareColumnGetsTwoBarsALayer) {
    // 30 x 30, bars 6 cm up and 4 cm down (d = 24, mean depth of the
    // layers 25), l0 = 1 m: lambda = 100/8.660 = 11.5, so the two-bar
    // 0.2512 % governs. N -100, M 1: e0 = 1 cm is the accidental H/30; the
    // compression block carries the force with the least bars, 0.002512·30·24
    // = 1.8086 a layer, below 2·(0.002512·30·25) + 0.1 = 3.868 in all: both
    // layers get 1.884, and their ratio is of B·d, 1.884/720 = 0.26167 %.
    clsDesign design = Column(1, -100);
    design.B = design.H = 30;
    design.A1 = 6;
    design.a2 = 4;
    design.L = design.LefX = design.LefY = 100;
    design.GetSecProps();
    design.ColumnDesign();
    EXPECT_NEAR(clsDesignInspector(design).MinRatio(), 0.002512, 1e-7);
    EXPECT_NEAR(design.As1, 1.884, 1e-4);
    EXPECT_NEAR(design.As2, 1.884, 1e-4);
    EXPECT_NEAR(design.Mu1, 0.26167, 1e-4);
    EXPECT_NEAR(design.Mu2, 0.26167, 1e-4);
    EXPECT_EQ(design.ErrorNumber, 0);
}

TEST(SecondOrderFactor, MatchesTheHandCriticalForce) {
    // N -1000: deltaE,min = 0.5 - 0.01·600/50 - 0.145 = 0.235; phiL = 1.8.
    // Bars 5 and 5 at 20 cm from the centroid: Is = 2·5·400 = 4000 cm⁴.
    //   Ncr = 0.64·30000/600²·((0.11/0.335 + 0.1)·312500/1.8 + 6.6667·4000)
    //       = 0.053333·(74 367.7 + 26 666.7) = 5388.50 kN;
    //   eta = 1/(1 - 1000/5388.50) = 1.227868.
    // Under N -5000 Ncr is below 1.1·|N|: eta 8.
    clsDesign design = Column(100, -1000);
    EXPECT_NEAR(clsDesignInspector(design).SecondOrderFactor(10, 0.235, 1.8, 312500, 5, 5), 1.227868,
                1e-5);
    design.N = -5000;
    EXPECT_EQ(clsDesignInspector(design).SecondOrderFactor(10, 0.235, 1.8, 312500, 5, 5), 8);
}

TEST(ColumnDesign, AtTheCriticalForceEtaIsEightAndThirteenComesLast) {
    // l0 = 30 m: lambda = 3000/14.434 = 207.8 > 104 (12). Even the largest
    // trial bars, 0.06·30·45 = 81 cm² a layer (Is = 2·81·400 = 64 800),
    // give Ncr = 0.64·30000/3000²·(74 367.7 + 6.6667·64 800) = 1080.25 kN,
    // below 1.1·1000: eta = 8 at every trial and the design moment is
    // 1000·10·8/100 = 800 kN·m whatever the bars. By hand, about As1:
    // 80 000 + 1000·20 = 100 000 kN·cm; the zone at its limit xiR·d = 25.337
    // gives C = 1.45·30·25.337 = 1102.17 kN at d - x/2 = 32.331, 35 635 kN·cm;
    // the top bars, less the concrete they displace, (36.5 - 1.45)·As2 at 40:
    // As2 = (100 000 - 35 635)/(35.05·40) = 45.91; As1 = (1102.17 + 35.05·45.91
    // - 1000)/36.5 = 46.89 cm², above 3 % of 1350 = 40.5 (4). 13 hides the
    // 12 and the 4.
    clsDesign design = Column(100, -1000);
    design.LefX = 3000;
    design.ColumnDesign();
    EXPECT_EQ(design.ErrorNumber, 13);
    EXPECT_NEAR(design.M, 800, 1e-3);
    EXPECT_NEAR(design.As1, 46.89, 0.01 * 46.89);
    EXPECT_NEAR(design.As2, 45.91, 0.01 * 45.91);
}

TEST(ColumnDesign, TheLargestBarsThatCannotCarryTheColumnAreErrorTwo) {
    // l0 = 3 m, N -1000, M 1500 kN·m. The largest layer is 0.06·30·45
    // = 81 cm²; whatever the state, two layers of 81 cm² at 365 MPa, 20 cm
    // from the centroid, give at most 2·81·36.5·20 = 118 260 kN·cm and the
    // concrete at most Rb·B·H²/8 = 1.45·30·2500/8 = 13 594 kN·cm about the
    // centroid: 1318.5 kN·m, below even the first-order 1500. Both layers
    // are shown at 81 cm² with 2 (which hides the 4 of more than 3 % of
    // B·d), the moment of those bars amplified; their eta is small
    // (Ncr ≈ 0.64·30000/300²·(0.1·312 500/1.8 + 6.667·64 800) = 95 800 kN).
    clsDesign design = Column(1500, -1000);
    design.L = design.LefX = design.LefY = 300;
    design.ColumnDesign();
    EXPECT_EQ(design.ErrorNumber, 2);
    EXPECT_NEAR(design.As1, 81, 1e-4);
    EXPECT_NEAR(design.As2, 81, 1e-4);
    EXPECT_NEAR(design.Mu1, 81 / 13.5, 1e-4);
    EXPECT_GT(design.M, 1500);
    EXPECT_LT(design.M, 1500 * 1.02);
}

TEST(ColumnDesign, TheLeastBarsAreReturnedOnlyWhenTheyCarryTheirOwnMoment) {
    // 40 x 40, covers 4 cm, l0 = 10 m, N -1500, M 60: lambda = 1000/11.547
    // = 86.6, the least layer 0.2086 % of 40·36 = 3.00 cm²; e0 = 4 cm,
    // deltaE = max(0.1, 0.5 - 0.25 - 0.145) = 0.105;
    //   Ncr = 0.64·30000/1000²·((0.11/0.205 + 0.1)·213 333/1.8
    //         + 6.667·2·3.00·16²) = 1645 kN,
    // not above 1.1·1500: eta 8 at the least bars, whose design moment
    // 1500·4·8/100 = 480 kN·m asks for far more than they are. Whatever the
    // search ends with, it is not the least bars.
    clsDesign design = Column(60, -1500);
    design.B = design.H = 40;
    design.A1 = design.a2 = 4;
    design.L = design.LefX = design.LefY = 1000;
    design.GetSecProps();
    design.ColumnDesign();
    EXPECT_GT(design.As1 + design.As2, 2 * 3.00 + 0.1);
}

TEST(ColumnDesign, AMomentBelowTheAccidentalOneGivesEqualLayers) {
    // N -2500, M 10: e0 = 0.4 cm < ea = max(600/600, 50/30) = 1.667 cm:
    // M = 2500·1.667/100 = 41.67 kN·m before the amplification, Symmetry on.
    // The block of H + 2·Mcm/N ≈ 46 cm carries only 46·30·1.45 = 2000 kN,
    // so the layers are designed, and equal.
    clsDesign design = Column(10, -2500);
    design.ColumnDesign();
    EXPECT_TRUE(design.Symmetry);
    EXPECT_FLOAT_EQ(design.As1, design.As2);
    EXPECT_GT(design.As1, 2.1);
    EXPECT_GT(design.M, 41.66);
}

TEST(ColumnDesign, NoCompressionOrNoBucklingLengthIsASectionDesign) {
    // The same forces through SectionDesign on a twin whose least ratio is
    // set by hand: tension resets it to 0.0005 and clears Symmetry; without
    // a buckling length (lambda 0) or with a negligible force (|N| = 10 <=
    // 0.001·14.5·1500 = 21.75 kN; lambda = 600/14.434 = 41.6, 0.114 %) it is
    // the two-bar minimum 2.2608/1500 = 0.15072 %.
    struct Case {
        const char* name;
        float M, N, LefX;
        bool symmetry;
        float ratio;
    };
    const Case cases[] = {
        {"tension", 100, 200, 600, true, 0.0005f},
        {"no buckling length", 100, -1000, 0, false, 0.0015072f},
        {"negligible force", 100, -10, 600, false, 0.0015072f},
    };
    for (const Case& c : cases) {
        clsDesign column = Column(c.M, c.N);
        column.LefX = c.LefX;
        column.Symmetry = c.symmetry;
        column.ColumnDesign();
        clsDesign section = Beam(c.M, c.N);
        clsDesignInspector(section).SetMinRatio(c.ratio);
        section.SectionDesign();
        EXPECT_FALSE(column.Symmetry) << c.name;
        EXPECT_NEAR(clsDesignInspector(column).MinRatio(), c.ratio, 1e-7) << c.name;
        EXPECT_FLOAT_EQ(column.As1, section.As1) << c.name;
        EXPECT_FLOAT_EQ(column.As2, section.As2) << c.name;
        EXPECT_FLOAT_EQ(column.X, section.X) << c.name;
        EXPECT_EQ(column.M, c.M) << c.name; // not amplified
        EXPECT_EQ(column.Astotw, 0) << c.name;
    }
}

TEST(OutOfPlaneBars, TheTablesByTheSlendernessOutOfPlane) {
    // N -2500, KG 0.8, Rb·A = 2175 kN; As = (2500/phi - 2175)/36.5; the row
    // position p = LefY/B/2 - 3; row i of a table at KG: T(i,0) + 0.8·(T(i,1)
    // - T(i,0)). The least total 2·0.0015072·1500 = 4.5216 (the two-bar
    // minimum above the line at lambda_y = LefY/8.660 for 41.6 and 52.0).
    struct Case {
        const char* name;
        float LefY, N;
        double Ast, As;
    };
    const Case cases[] = {
        // LefY/B = 12, p = 3: the reinforced section's table only, row 3:
        // 0.90 - 0.8·0.02 = 0.884; As = (2828.05 - 2175)/36.5 = 17.8919.
        {"12", 360, -2500, 17.9, 17.8919},
        // The same under N -1000: 1131.2 - 2175 < 0, the least 4.5216.
        {"12 light", 360, -1000, 4.5, 4.5216},
        // LefY/B = 15, p = 4.5: steel rows 4 and 5 at 0.866 and 0.840,
        // phi_sb = 0.853, As = 20.7077; concrete rows 0.834 and 0.784,
        // phi_b = 0.809; phi = 0.809 + 2·0.044·20.7077·365/21750 = 0.839581;
        // As = (2977.68 - 2175)/36.5 = 21.9911.
        {"15", 450, -2500, 22, 21.9911},
        // LefY/B = 25 is read at the end, p = 6.9999: steel 0.804 and 0.760,
        // phi_sb = 0.7600044, As = (3289.46 - 2175)/36.5 = 30.5330; concrete
        // 0.724 and 0.656, phi_b = 0.6560068; phi_b + 2·0.104·30.533·365/21750
        // = 0.7626 is held to phi_sb: As = 30.5330.
        {"25", 750, -2500, 30, 30.5330},
        // The bars in the plane, 10 cm², fall short by more than a third:
        // the side table, rows 0.732 and 0.670, phi_sb = 0.6700062,
        // As = (3731.31 - 2175)/36.5 = 42.6386 (phi again held to phi_sb).
        {"25 short", 750, -2500, 10, 42.6386},
    };
    for (const Case& c : cases) {
        clsDesign design = Column(0, c.N);
        design.LefY = c.LefY;
        EXPECT_NEAR(clsDesignInspector(design).OutOfPlaneBars(c.Ast), c.As, 1e-3) << c.name;
    }
}

TEST(OutOfPlaneBars, TheLongTermShareIsHeldToTheTable) {
    // KG 1.5 is read as 0.9999: row 3 = 0.90 - 0.9999·0.02 = 0.880002,
    // As = (2840.90 - 2175)/36.5 = 18.2439, and KG keeps 0.9999.
    clsDesign design = Column(0, -2500);
    design.LefY = 360;
    design.KG = 1.5f;
    EXPECT_NEAR(clsDesignInspector(design).OutOfPlaneBars(18.2), 18.2439, 1e-3);
    EXPECT_FLOAT_EQ(design.KG, 0.9999f);
}

TEST(ColumnDesign, ADesignedColumnIsInEquilibriumAtItsAmplifiedMoment) {
    // N -500, M 150: e0 = 30 cm, deltaE = 30/50 = 0.6 (above 0.235). With the
    // bars it returns, Ncr and eta by hand give the design moment
    // 500·30·eta/100; the bars must carry it with N. The top bars displace
    // their area of concrete. Both layers at their strengths:
    //   1.45·(30·x - As2) + 36.5·As2 - 36.5·As1 = 500,
    // which holds while the top bars are squeezed to Rsc, x >= 0.734·5/0.6903
    // = 5.32 cm, and the bottom ones stretched to Rs, x <= 0.734·45/1.3097 =
    // 25.22 cm (the stress law: 400·(0.734·y/x - 1)/0.3394 beyond -365 and
    // 365). The moment about the centroid, 25 cm down, kN·cm:
    //   1.45·30·x·(25 - x/2) + (36.5 - 1.45)·As2·20 + 36.5·As1·20.
    clsDesign design = Column(150, -500);
    design.ColumnDesign();
    EXPECT_EQ(design.ErrorNumber, 0);
    const double As1 = design.As1, As2 = design.As2;
    const double Is = (As1 + As2) * 400;
    const double Ncr =
        0.64 * 30000 / (600.0 * 600) * ((0.11 / 0.7 + 0.1) * 312500 / 1.8 + 200000.0 / 30000 * Is);
    const double eta = 1 / (1 - 500 / Ncr);
    const double Md = 500 * 30 * eta / 100; // kN·m
    // The search stops within 1 % of its trial bars.
    EXPECT_NEAR(design.M, Md, 0.01 * Md);
    const double x = (500 + 36.5 * As1 - (36.5 - 1.45) * As2) / (1.45 * 30);
    EXPECT_GT(x, 5.32);
    EXPECT_LT(x, 25.22);
    const double resisted =
        (1.45 * 30 * x * (25 - x / 2) + (36.5 - 1.45) * As2 * 20 + 36.5 * As1 * 20) / 100;
    EXPECT_NEAR(resisted, design.M, 0.01 * design.M);
    // The top layer is the least, 0.0015072·30·45 = 2.0347 cm².
    EXPECT_NEAR(As2, 2.0347, 1e-3);
}

TEST(ColumnDesign, ATrialStoppedByTheBendingGuardEndsTheSearchWithTwo) {
    // Without concrete strength a force of 0.001 kN cannot be balanced
    // within its tolerance, 0.01 % of it (1e-7 kN, below what single
    // precision resolves): the bending design of the first trial runs into
    // its pass bound, and the search stops there with 2.
    RecordingMessageSink sink;
    quarnel::Global::ScopedMessageSink scope(sink);
    clsDesign design = Column(-150, -0.001f);
    design.Rb = 0;
    const auto start = std::chrono::steady_clock::now();
    design.ColumnDesign();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    EXPECT_EQ(design.ErrorNumber, 2);
    EXPECT_EQ(clsDesignInspector(design).BendingPasses(), 2000);
    EXPECT_TRUE(sink.errorBoxes.empty());
    // An undefined strength stops the first trial at once.
    clsDesign undefined = Column(100, -1000);
    undefined.Rs = std::numeric_limits<float>::quiet_NaN();
    undefined.ColumnDesign();
    EXPECT_EQ(undefined.ErrorNumber, 2);
    EXPECT_EQ(clsDesignInspector(undefined).BendingPasses(), 0);
}

TEST(ColumnDesign, TheErrorsOfTheSection) {
    // No area: 1 and nothing designed.
    clsDesign empty = Column(100, -1000);
    empty.B = 0;
    empty.GetSecProps();
    empty.As1 = 3;
    empty.ColumnDesign();
    EXPECT_EQ(empty.ErrorNumber, 1);
    EXPECT_EQ(empty.As1, 3);
    // Seismic, N 3000 > 0.05·1500·18.5 = 1387.5 kN: 3, and the design goes
    // on (the bars come out above the least).
    clsDesign seismic = Column(100, -3000);
    seismic.Seizm = true;
    seismic.ColumnDesign();
    EXPECT_EQ(seismic.ErrorNumber, 3);
    EXPECT_GT(seismic.As1, 2.1);
}

} // namespace
