// Bending with axial force: hand-worked designs of the national method, the
// rules of signs, symmetry, provided bars and least bars, and the guards.
//
// The hand method: a rectangular block of Rb over the depth x; the bars yield
// while xi = x/d stays below xiR. With Rb, Rs in kN/cm² (MPa / 10):
//   alpha_m = M/(Rb·b·d²),  xi = 1 - sqrt(1 - 2·alpha_m),  As1 = Rb·b·x/Rs;
//   omega = 0.85 - 0.008·Rb[MPa],  sigma_u = max(Rsc, 400 MPa),
//   xiR = omega/(1 + (Rs/sigma_u)·(1 - omega/1.1)).
// The design stops within 1 % of M, so areas are compared within 1 %.
#include "clsDesignInspector.h"

#include "model/Global.h"
#include "support/RecordingMessageSink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cmath>
#include <limits>

namespace {

using quarnel::testing::RecordingMessageSink;

// The beam of clsDesignInspector.h:
//   omega = 0.85 - 0.008·14.5 = 0.734, sigma_u = 400,
//   xiR = 0.734/(1 + 0.9125·(1 - 0.734/1.1)) = 0.734/1.30362 = 0.56305.
// Least layer: 0.0005·30·45 = 0.675 cm².
constexpr double kRb = 1.45, kRs = 36.5, kB = 30, kD = 45, kA2 = 5; // kN/cm², cm
constexpr double kXiR = 0.56305;
constexpr double kAsMin = 0.675;

// The moment the bars resist by hand equilibrium (no axial force, both
// layers at their design strength), kN·m: x = (Rs·As1 - Rsc·As2)/(Rb·b),
// taken no deeper than xiR·d; Mu = Rb·b·x·(d - x/2) + Rsc·As2·(d - a2).
double ResistingMoment(double As1, double As2, double width = kB) {
    const double x = std::min((kRs * As1 - kRs * As2) / (kRb * width), kXiR * kD);
    return (kRb * width * x * (kD - x / 2) + kRs * As2 * (kD - kA2)) / 100;
}

void ExpectWithinOnePercent(double actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, 0.01 * expected) << what;
}

TEST(LimitZoneRatio, FollowsFromTheConcreteAndTheBars) {
    clsDesign design = Beam(0);
    EXPECT_NEAR(clsDesignInspector(design).LimitZoneRatio(), 0.56305, 1e-4);
    // Seismic: 0.85·0.56305 = 0.47859.
    design.Seizm = true;
    EXPECT_NEAR(clsDesignInspector(design).LimitZoneRatio(), 0.47859, 1e-4);
}

TEST(SteelStressAtDepth, FollowsTheZoneDepthWithinTheStrengths) {
    // sigma = 400·(omega·y/X - 1)/(1 - omega·d/H), 1 - 0.734·45/50 = 0.33940.
    struct Case {
        float X, y;
        bool symmetry;
        double sigma;
    };
    const Case cases[] = {
        // X = 30, y = 45: 400·(0.734·1.5 - 1)/0.3394 = 400·0.101/0.3394 = 119.03.
        {30, 45, false, 119.03},
        // X = 40, y = 45: 400·(0.82575 - 1)/0.3394 = -205.36.
        {40, 45, false, -205.36},
        // X = 10, y = 45: 400·2.303/0.3394 = 2714 -> Rs 365.
        {10, 45, false, 365},
        // X = 48, y = 5: 400·(0.07646 - 1)/0.3394 = -1088 -> -Rsc.
        {48, 5, false, -365},
        // No zone: Rs.
        {0, 5, false, 365},
        // A zone shallower than the top bars in pure bending counts as
        // omega·a2 deep, which leaves the top bars unstressed.
        {3, 5, false, 0},
        // Not so with symmetric bars: 400·(0.734·5/3 - 1)/0.3394 = 263.22.
        {3, 5, true, 263.22},
    };
    for (const Case& c : cases) {
        clsDesign design = Beam(0, -0.001f);
        design.X = c.X;
        design.Symmetry = c.symmetry;
        EXPECT_NEAR(clsDesignInspector(design).SteelStressAtDepth(c.y), c.sigma, 0.02)
            << "X " << c.X << " y " << c.y;
    }
}

TEST(CompressionZone, NetAreaAndFirstMomentInEachPartOfAnISection) {
    // Web 30 x 50; bottom flange 60 x 12 (overhang 360), top flange 100 x 10
    // (overhang 700), A = 2560; As1 = 2 at 5 cm, As2 = 1 at 5 cm.
    struct Case {
        float X;
        double area, moment; // cm², cm³ about the bottom face
    };
    const Case cases[] = {
        // In the top flange: 100·4 = 400 about 50 - 2: 19 200.
        {4, 400, 19200},
        // In the web, past As2: 30·20 + 700 - 1 = 1299;
        // 600·40 + 700·45 - 1·45 = 55 455.
        {20, 1299, 55455},
        // Into the bottom flange by 8 cm, past As1: 30·46 + 700 + 8·30 - 1 - 2
        // = 2317; 1380·27 + 700·45 + 240·8 - 45 - 2·5 = 70 625.
        {46, 2317, 70625},
    };
    for (const Case& c : cases) {
        clsDesign design = Beam(0);
        design.Bf1 = 60;
        design.Hf1 = 12;
        design.Bf2 = 100;
        design.Hf2 = 10;
        design.GetSecProps();
        design.As1 = 2;
        design.As2 = 1;
        design.X = c.X;
        const clsDesignInspector in(design);
        EXPECT_NEAR(in.CompressionZoneArea(), c.area, 1e-3) << "X " << c.X;
        EXPECT_NEAR(in.CompressionZoneMoment(), c.moment, 1e-2) << "X " << c.X;
    }
}

TEST(SectionDesign, SinglyReinforcedBeamsMatchTheHandDesign) {
    struct Case {
        const char* name;
        float M, Bf2, Hf2;
        double As1, width;
    };
    const Case cases[] = {
        // alpha_m = 15000/(1.45·30·45²) = 0.17029, xi = 0.18795, x = 8.458,
        // As1 = 1.45·30·8.458/36.5 = 10.08.
        {"M 150", 150, 0, 0, 10.08, 30},
        // alpha_m = 25000/88087.5 = 0.28381, xi = 0.34244 < xiR 0.563,
        // x = 15.410, As1 = 1.45·30·15.410/36.5 = 18.37.
        {"M 250", 250, 0, 0, 18.37, 30},
        // Top flange 100 x 10: a 100 wide rectangle while x <= 10:
        // alpha_m = 15000/(1.45·100·2025) = 0.051086, xi = 0.052462,
        // x = 2.361 < 10, As1 = 1.45·100·2.361/36.5 = 9.378.
        {"T 150", 150, 100, 10, 9.378, 100},
    };
    for (const Case& c : cases) {
        clsDesign design = Beam(c.M);
        design.Bf2 = c.Bf2;
        design.Hf2 = c.Hf2;
        design.GetSecProps();
        design.SectionDesign();
        EXPECT_EQ(design.ErrorNumber, 0) << c.name;
        ExpectWithinOnePercent(design.As1, c.As1, c.name);
        EXPECT_EQ(design.As2, 0) << c.name;
        // The ratio: As1/(B·d) in percent.
        EXPECT_NEAR(design.Mu1, design.As1 / 1350 * 100, 1e-4) << c.name;
        EXPECT_GE(ResistingMoment(design.As1, 0, c.width), 0.99 * c.M) << c.name;
    }
}

TEST(SectionDesign, BeyondTheLimitDepthCompressionBarsAreAdded) {
    // M 400: alpha_m = 40000/88087.5 = 0.4541 > alpha_R, so x = xiR·d =
    // 0.56305·45 = 25.337; the concrete gives C = 1.45·30·25.337 = 1102.17 kN
    // and C·(d - x/2) = 1102.17·32.331 = 35 635 kN·cm; the rest,
    // 40 000 - 35 635 = 4365, is carried by As2 = 4365/(36.5·40) = 2.99;
    // As1 = (1102.17 + 36.5·2.99)/36.5 = 33.19 cm².
    clsDesign design = Beam(400);
    design.SectionDesign();
    EXPECT_EQ(design.ErrorNumber, 0);
    ExpectWithinOnePercent(design.As1, 33.19, "As1");
    EXPECT_GT(design.As2, kAsMin);
    EXPECT_GE(ResistingMoment(design.As1, design.As2), 0.99 * 400);
}

TEST(SectionDesign, TooMuchReinforcementRaisesFour) {
    // M 600: as above with 60 000 kN·cm, As2 = 24 365/1460 = 16.69,
    // As1 = 30.20 + 16.69 = 46.9 > 3 % of 1350 = 40.5.
    clsDesign design = Beam(600);
    design.SectionDesign();
    EXPECT_EQ(design.ErrorNumber, 4);
    ExpectWithinOnePercent(design.As1, 46.9, "As1");
}

TEST(SectionDesign, AxialTensionAloneSplitsByTheLeverRule) {
    // N 200 kN at the centroid, midway between the layers: each takes
    // 100 kN, 100/36.5 = 2.740 cm².
    clsDesign design = Beam(0, 200);
    design.SectionDesign();
    EXPECT_EQ(design.ErrorNumber, 0);
    ExpectWithinOnePercent(design.As1, 2.740, "As1");
    ExpectWithinOnePercent(design.As2, 2.740, "As2");
    EXPECT_FLOAT_EQ(design.SigS1, 365);
    EXPECT_FLOAT_EQ(design.SigS2, 365);
}

TEST(SectionDesign, NoForcesGiveTheLeastBarsInBothLayers) {
    // N becomes -0.001, the design moment 0.001 kN·cm and
    // X = H + 2·0.001/(-0.001) = 48; the block carries the force, so both
    // layers get 0.675 and both stresses are -Rsc.
    clsDesign design = Beam(0, 0);
    design.SectionDesign();
    EXPECT_FLOAT_EQ(design.N, -0.001f);
    EXPECT_NEAR(design.X, 48, 1e-3);
    EXPECT_NEAR(design.As1, kAsMin, 1e-5);
    EXPECT_NEAR(design.As2, kAsMin, 1e-5);
    EXPECT_FLOAT_EQ(design.SigS1, -365);
    EXPECT_FLOAT_EQ(design.SigS2, -365);
    EXPECT_EQ(clsDesignInspector(design).BendingPasses(), 0);
}

TEST(SectionDesign, SmallEccentricityNeedsNoIteration) {
    // N -1000, M 10: X = 50 + 2·1000/(-1000) = 48 and 1000 <= 48·30·1.45
    // = 2088 kN: the least bars, without a pass.
    clsDesign design = Beam(10, -1000);
    design.SectionDesign();
    EXPECT_NEAR(design.As1, kAsMin, 1e-5);
    EXPECT_NEAR(design.As2, kAsMin, 1e-5);
    EXPECT_FLOAT_EQ(design.SigS1, -365);
    EXPECT_EQ(design.Iter, 1);
    EXPECT_EQ(clsDesignInspector(design).BendingPasses(), 0);
}

TEST(SectionDesign, TheLeastRatioResetsOnlyWithoutCompression) {
    struct Case {
        float N, before;
        double As; // each layer, cm²
    };
    const Case cases[] = {
        // N = 0 resets the ratio to 0.0005: 0.675 each.
        {0, 0.002f, 0.675},
        // Compression keeps what an earlier design left: 0.002·1350 = 2.7.
        {-10, 0.002f, 2.7},
        // Never below 0.0005.
        {-10, 0.0001f, 0.675},
    };
    for (const Case& c : cases) {
        clsDesign design = Beam(0, c.N);
        clsDesignInspector(design).SetMinRatio(c.before);
        design.SectionDesign();
        EXPECT_NEAR(design.As1, c.As, 1e-4) << c.N << " " << c.before;
        EXPECT_NEAR(design.As2, c.As, 1e-4) << c.N << " " << c.before;
    }
}

TEST(SectionDesign, ANegativeMomentGivesTheMirroredDesign) {
    // An inverted T (bottom flange 100 x 10) under M -150 is the T of the
    // hand design turned over: the top bars take 9.378 cm², the bottom none.
    clsDesign design = Beam(-150);
    design.Bf1 = 100;
    design.Hf1 = 10;
    design.GetSecProps();
    design.SectionDesign();
    ExpectWithinOnePercent(design.As2, 9.378, "As2");
    EXPECT_EQ(design.As1, 0);
    EXPECT_EQ(design.Mu1, 0);
    // The section is as it was given.
    EXPECT_EQ(design.Bf1, 100);
    EXPECT_EQ(design.Hf1, 10);
    EXPECT_EQ(design.Bf2, 0);
    EXPECT_EQ(design.Hf2, 0);
    EXPECT_EQ(design.A1, 5);
    EXPECT_EQ(design.a2, 5);
    EXPECT_EQ(clsDesignInspector(design).EffectiveDepth(), 45);
    EXPECT_EQ(design.M, -150);
}

TEST(SectionDesign, ANegativeMomentEqualsThePositiveOneOnTheTurnedSection) {
    // Unequal covers, flanges and provided bars, with compression: the
    // design for -M swaps the layers of the design for M on the section
    // turned over by hand.
    auto section = [](float M, bool turned) {
        clsDesign design = Beam(M, -300);
        const float bottom[] = {60, 12, 4, 1}, top[] = {100, 8, 6, 5}; // Bf, Hf, cover, provided
        const float* lower = turned ? top : bottom;
        const float* upper = turned ? bottom : top;
        design.Bf1 = lower[0];
        design.Hf1 = lower[1];
        design.A1 = lower[2];
        design.iniAs1 = lower[3];
        design.Bf2 = upper[0];
        design.Hf2 = upper[1];
        design.a2 = upper[2];
        design.iniAs2 = upper[3];
        design.GetSecProps();
        design.SectionDesign();
        return design;
    };
    const clsDesign hogging = section(-220, false);
    const clsDesign sagging = section(220, true);
    EXPECT_FLOAT_EQ(hogging.As1, sagging.As2);
    EXPECT_FLOAT_EQ(hogging.As2, sagging.As1);
    EXPECT_FLOAT_EQ(hogging.SigS1, sagging.SigS2);
    EXPECT_FLOAT_EQ(hogging.SigS2, sagging.SigS1);
    EXPECT_EQ(hogging.A1, 4);
    EXPECT_EQ(hogging.iniAs2, 5);
}

TEST(SectionDesign, SymmetryGivesEqualLayers) {
    struct Case {
        float M, N;
    };
    const Case cases[] = {{150, 0}, {150, -300}, {80, 150}, {1, 0}};
    for (const Case& c : cases) {
        clsDesign design = Beam(c.M, c.N);
        design.Symmetry = true;
        design.SectionDesign();
        EXPECT_FLOAT_EQ(design.As1, design.As2) << c.M << " " << c.N;
        EXPECT_GE(design.As1, kAsMin) << c.M << " " << c.N;
    }
}

TEST(SectionDesign, ProvidedBarsAboveTheDemandAreReturned) {
    // The demand at M 150 is 10.08 / 0 cm².
    clsDesign design = Beam(150);
    design.iniAs1 = 15;
    design.iniAs2 = 4;
    design.SectionDesign();
    EXPECT_EQ(design.As1, 15);
    EXPECT_EQ(design.As2, 4);
    // Below the demand they change nothing.
    clsDesign less = Beam(150);
    less.iniAs1 = 5;
    less.SectionDesign();
    ExpectWithinOnePercent(less.As1, 10.08, "As1");
}

TEST(MNDesign, ConvergingDesignsStayWellBelowThePassBound) {
    struct Case {
        float M, N;
        bool symmetry;
    };
    const Case cases[] = {{150, 0, false},   {250, 0, false},  {400, 0, false},  {600, 0, false},
                          {-250, 0, false},  {0, 200, false},  {80, 150, false}, {200, -800, false},
                          {150, -300, true}, {300, -1500, true}, {50, -2500, false}};
    for (const Case& c : cases) {
        clsDesign design = Beam(c.M, c.N);
        design.Symmetry = c.symmetry;
        design.MNDesign();
        const int32_t passes = clsDesignInspector(design).BendingPasses();
        std::printf("M %6.0f N %6.0f%s: %d passes, As1 %.3f, As2 %.3f\n", c.M, c.N,
                    c.symmetry ? " symmetric" : "", passes, design.As1, design.As2);
        EXPECT_NE(design.ErrorNumber, 2) << c.M << " " << c.N;
        EXPECT_LT(passes, 2000) << c.M << " " << c.N;
    }
}

TEST(Guards, UndefinedInputsStopAtOnceWithTwo) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        float clsDesign::*field;
        float value;
    };
    const Case cases[] = {
        {"moment NaN", &clsDesign::M, nan},
        {"force infinite", &clsDesign::N, -inf},
        {"strength NaN", &clsDesign::Rb, nan},
        {"bars infinite", &clsDesign::Rs, inf},
        {"cover NaN", &clsDesign::a2, nan},
    };
    for (const Case& c : cases) {
        RecordingMessageSink sink;
        quarnel::Global::ScopedMessageSink scope(sink);
        clsDesign design = Beam(150);
        design.As1 = 12; // left by an earlier design
        design.*c.field = c.value;
        const auto start = std::chrono::steady_clock::now();
        design.SectionDesign();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << c.name;
        EXPECT_EQ(design.ErrorNumber, 2) << c.name;
        EXPECT_EQ(design.As1, 0) << c.name;
        EXPECT_EQ(clsDesignInspector(design).BendingPasses(), 0) << c.name;
        EXPECT_TRUE(sink.Listed("огъване с осова сила")) << c.name;
        EXPECT_TRUE(sink.errorBoxes.empty()) << c.name;
    }
}

TEST(Guards, ASectionWithoutAreaStopsWithOne) {
    // SectionDesign takes the section values itself when none were taken.
    RecordingMessageSink sink;
    quarnel::Global::ScopedMessageSink scope(sink);
    clsDesign design;
    design.Rb = 14.5f;
    design.Rbt = 1.05f;
    design.Rs = design.Rsc = 365;
    design.Error = 0.01f;
    design.M = 150;
    design.SectionDesign();
    EXPECT_EQ(design.ErrorNumber, 1);
    EXPECT_EQ(design.As1, 0);
    EXPECT_EQ(design.As2, 0);
    EXPECT_TRUE(sink.list.empty());
    // The same once the section values are taken: a web of no width.
    clsDesign flat = Beam(150);
    flat.B = 0;
    flat.GetSecProps();
    flat.MNDesign();
    EXPECT_EQ(flat.ErrorNumber, 1);
}

TEST(Guards, ADesignThatNeverSettlesEndsAtThePassBound) {
    // Without concrete strength nothing balances the bars: the bisection
    // cannot meet a tolerance of 0 kN (it ends each pass after 101 halvings
    // with its own status line) and the loop would run on for ever.
    RecordingMessageSink sink;
    quarnel::Global::ScopedMessageSink scope(sink);
    clsDesign design = Beam(-150);
    design.Rb = 0;
    const auto start = std::chrono::steady_clock::now();
    design.SectionDesign();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    EXPECT_EQ(design.ErrorNumber, 2);
    EXPECT_EQ(clsDesignInspector(design).BendingPasses(), 2000);
    // Iter starts at 1 and counts every pass; reaching 20 it starts at 0
    // again and widens the tolerance by 0.005: after passes 19, 39, ...,
    // 1999, 100 widenings in all (0.01 + 0.5), and Iter = 2001 mod 20 = 1.
    EXPECT_NEAR(design.Error, 0.51, 1e-4);
    EXPECT_EQ(design.Iter, 1);
    EXPECT_TRUE(sink.Listed("Няма сходимост при оразмеряване на огъване с осова сила!"));
    EXPECT_TRUE(sink.Listed("Няма сходимост при определяне на височината на натисковата зона!"));
    EXPECT_TRUE(sink.errorBoxes.empty());
    // The section is given back as it was.
    EXPECT_EQ(clsDesignInspector(design).EffectiveDepth(), 45);
}

} // namespace
