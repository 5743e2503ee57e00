// The member checks of the steel check: lateral-torsional buckling, flexural
// buckling and eccentric compression, against hand calculations of the
// code's formulas (E 206 000, Ry 240 MPa; r = Ry/E = 0.00116505,
// √(Ry/E) = 0.0341328) and the code's printed tables.
#include "RecordingSteel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The welded I 200 × 100 × 6/10: A = 3080 mm², Iy = (100·200³ − 94·180³)/12
// = 20.98267e6 mm⁴, Iz = 2·10·100³/12 + 180·6³/12 = 1.669907e6 mm⁴,
// iy = 82.54 mm, iz = 23.285 mm; Wc = Iy/100 = 209 826.7 mm³.
struct WeldedI : SteelFixture {
    WeldedI() : SteelFixture("I", 200, 6, 100, 10, 100, 10) {
        steel.LefY = 3000;
        steel.LefZ = 3000;
    }
};

// A rolled IPE 300 (H 300, b 150, tw 7.1, tf 10.7, r 15) over 6 m under a
// distributed load on its upper flange. The section table gives
// Iy = 83.56109e6, Iz = 6.037784e6, It = 199 140.7 mm⁴ and Cz = 150 mm, so
// Wc = Iy/150 = 557 073.9 mm³.
struct Ipe300 : SteelFixture {
    Ipe300() : SteelFixture("I", 300, 7.1, 150, 10.7, 150, 10.7, 15) {
        section.SetRolled(true);
        section.Properties();
        steel.L = 6000;
        steel.LefB = 6000;
        steel.BendLoadType = 3;
        steel.LoadPos = 2;
        steel.My = 50e6f;
    }
};

TEST(SteelFlexuralBuckling, PinnedWeldedColumnUnderAxialForce) {
    WeldedI f;
    f.steel.N = -200e3f;
    f.steel.Compression();
    // λy = 3000/82.54 = 36.35, λz = 3000/23.285 = 128.84; λ̄y = 1.2406,
    // λ̄z = 4.3977 (the larger, governing).
    EXPECT_NEAR(f.steel.LambdaBarY, 1.2406f, 1e-4);
    EXPECT_NEAR(f.steel.LambdaBarZ, 4.3977f, 1e-4);
    EXPECT_FLOAT_EQ(f.steel.LambdaBar, f.steel.LambdaBarZ);
    // φy = 1 − (0.073 − 5.53r)·1.2406^1.5 = 0.90803; φz (2.5 < λ̄ ≤ 4.5) =
    // 1.47 − 13r − (0.371 − 27.3r)·4.3977 + (0.0275 − 5.53r)·4.3977² = 0.37043.
    EXPECT_NEAR(f.steel.PhiY, 0.90803f, 1e-4);
    EXPECT_NEAR(f.steel.PhiZ, 0.37043f, 1e-4);
    EXPECT_FLOAT_EQ(f.steel.PhiMin, f.steel.PhiZ);
    // σ = N/(φ·A) = 200 000/(0.37043·3080) = 175.30 MPa.
    EXPECT_NEAR(f.steel.SigN, 175.30f, 0.02);
    EXPECT_FALSE(f.steel.IsError);
}

TEST(SteelFlexuralBuckling, CoefficientAgainstThePrintedTable) {
    SteelFixture f("R", 100, 0, 100, 0);
    const float s = std::sqrt(240.0f / 206000);
    // SNiP II-23-81*, Table 72, Ry 240 MPa: φ(50) = 0.852, φ(100) = 0.542.
    EXPECT_NEAR(f.steel.PhiOf(50 * s), 0.852f, 6e-4);
    EXPECT_NEAR(f.steel.PhiOf(100 * s), 0.542f, 6e-4);
    // Beyond λ̄ 4.5 the formula 332/(λ̄²·(52 − λ̄)): at λ 200 (λ̄ 6.8266)
    // 0.15771, about 2 % below the printed 0.161, which the constant 51 gives.
    EXPECT_NEAR(f.steel.PhiOf(200 * s), 0.15771f, 1e-4);
    // λ̄ 2.5 and 4.5 take the lower ranges: 1 − (0.073 − 5.53r)·2.5^1.5 =
    // 0.73691 (the middle formula would give 0.73848); the middle formula at
    // 4.5 gives 0.35489 (the last one 0.34516).
    EXPECT_NEAR(f.steel.PhiOf(2.5f), 0.73691f, 2e-5);
    EXPECT_NEAR(f.steel.PhiOf(4.5f), 0.35489f, 2e-5);
}

TEST(SteelFlexuralBuckling, SlendernessLimits) {
    {
        // Both axes beyond 200: the message names the later axis, and the
        // check ends before the eccentric-compression checks.
        WeldedI f;
        f.steel.N = -1000;
        f.steel.My = 1e6f;
        f.steel.LefY = f.steel.LefZ = 20000; // λy 242, λz 859
        f.steel.SigNMy = 7;
        f.steel.SteelCheck();
        EXPECT_TRUE(f.steel.IsError);
        EXPECT_EQ(f.steel.ErrMessage, "Стройност lambda z > 200");
        EXPECT_EQ(f.steel.SigNMy, 7.0f);
    }
    {
        // A tie of λy = 350 passes the limit 400 of tension.
        WeldedI f;
        f.steel.N = 1000;
        f.steel.LefY = 350 * 82.539f;
        f.steel.LefZ = 0;
        f.steel.SteelCheck();
        EXPECT_FALSE(f.steel.IsError) << f.steel.ErrMessage;
        EXPECT_EQ(f.steel.PhiMin, 1.0f);
        EXPECT_EQ(f.steel.SigN, 0.0f);
    }
}

TEST(SteelLateralBuckling, RolledBeamUnderDistributedLoad) {
    Ipe300 f;
    f.steel.Bending();
    // Skip limit: b/t = 14.02 → 15, b/h = 0.5, δ = 0.35 + (0.76 − 0.3)·0.5 =
    // 0.58, (0.58 + 0.048)·√(E/Ry) = 18.40, below LefB/b = 40: checked.
    // α = 1.54·(It/Iz)·(6000/300)² = 20.317; ψ = 1.6 + 0.08α = 3.2254;
    // φ1 = ψ·(Iz/Iy)·(300/6000)²·E/Ry = 0.50009 ≤ 0.85: φb = φ1.
    EXPECT_NEAR(f.steel.PhiB, 0.50009f, 1e-4);
    EXPECT_NEAR(f.steel.Wc, 557073.9f, 1);
    // σ = M/(φb·Wc)/0.95 = 50e6/(0.50009·557 073.9)/0.95 = 188.92 MPa.
    EXPECT_NEAR(f.steel.sigMy, 188.92f, 0.02);
}

TEST(SteelLateralBuckling, IntermediateRestraintsOfTheCompressedFlange) {
    struct Case {
        float lengths; // L / LefB
        float phiB;
    };
    // n = L/LefB − 1 rounded half to even: 0, 0, 1, 2. n = 0: φ1 = 0.50009
    // (above); n ≥ 1: ψ1 = 2.25 + 0.07α = 3.6722, times 1.14 for one
    // restraint (4.1863): φ1 = 0.64908; two or more: 0.56937.
    const Case cases[] = {{1, 0.50009f}, {1.5f, 0.50009f}, {2, 0.64908f}, {2.5f, 0.56937f}, {40, 0.56937f}};
    for (const Case& c : cases) {
        Ipe300 f;
        f.steel.L = c.lengths * f.steel.LefB;
        f.steel.Bending();
        EXPECT_NEAR(f.steel.PhiB, c.phiB, 1e-4) << c.lengths;
    }
    // A tiny restraint spacing is no undefined conversion.
    Ipe300 f;
    f.steel.LefB = 1e-30f;
    EXPECT_EQ(f.steel.BeamPhiB(), 1.0f); // LefB/b within the skip limit
}

TEST(SteelLateralBuckling, StockyBeamAndShapesWithoutCoefficient) {
    {
        // LefB/b = 2000/150 = 13.3 ≤ 18.40: φb = 1, σ = M/Wc = 89.755 MPa
        // without the 0.95.
        Ipe300 f;
        f.steel.LefB = 2000;
        f.steel.Bending();
        EXPECT_EQ(f.steel.PhiB, 1.0f);
        EXPECT_NEAR(f.steel.sigMy, 89.755f, 0.01);
    }
    // After a beam that had one, an angle, a box and a solid rectangle get
    // φb 0 and σ 0.
    Ipe300 f;
    f.steel.LoadPos = 0;
    f.steel.Bending();
    EXPECT_GT(f.steel.sigMy, 0);
    EXPECT_EQ(f.steel.LoadPos, 2); // unset is the upper flange
    for (const char* shape : {"L", "B", "R"}) {
        clsSection other;
        other.Add();
        other.SetShape(shape);
        other.SetH(100);
        other.SetS(8);
        other.SetB1(100);
        other.SetT1(8);
        other.Properties();
        f.steel.Section = &other;
        f.steel.Bending();
        EXPECT_EQ(f.steel.PhiB, 0.0f) << shape;
        EXPECT_EQ(f.steel.sigMy, 0.0f) << shape;
        EXPECT_GT(f.steel.Wc, 0) << shape;
    }
}

TEST(SteelEccentricCompression, InPlaneWithMy) {
    WeldedI f;
    f.steel.N = -200e3f;
    f.steel.My = 10e6f;
    f.steel.Bending();
    f.steel.ComprBendY();
    // m = M·A/(N·Wc) = 10e6·3080/(200e3·209 826.7) = 0.73394; equal flanges:
    // type 5, Af/Aw = 1000/1200 = 0.8333, λ̄ = 1.2406. η at the ratios 0.5
    // and 1.0: 1.75 − 0.1m − 0.02(5 − m)λ̄ = 1.57075 and
    // 1.9 − 0.1m − 0.02(6 − m)λ̄ = 1.69594; at 0.8333: 1.65421; mef = 1.21409.
    // φe·1000 of the printed table (SP 16.13330.2011, Table D.3): λ̄ 1.0 at
    // mef 1.0, 1.25: 653, 600 → 607.61; λ̄ 1.5: 593, 548 → 554.46; at λ̄
    // 1.2406: 582.04.
    EXPECT_NEAR(f.steel.PhiEYValue, 0.58204f, 5e-5);
    // σ = N/(φe·A) = 200e3/(0.58204·3080) = 111.566 MPa.
    EXPECT_NEAR(f.steel.SigNMy, 111.566f, 0.01);
}

// My of a relative eccentricity m at N, not beyond m in single precision.
float MomentOfEccentricity(RecordingSteel& steel, float m) {
    const float A = static_cast<float>(steel.Section->A());
    float My = m * std::fabs(steel.N) * steel.Wc / A;
    while (std::fabs(My) * A / (std::fabs(steel.N) * steel.Wc) > m) My = std::nextafter(My, 0.0f);
    return My;
}

TEST(SteelEccentricCompression, EccentricityRangeOfTheTable) {
    WeldedI f;
    f.steel.N = -100e3f;
    f.steel.My = 1;
    f.steel.Bending();
    f.steel.My = MomentOfEccentricity(f.steel, 20);
    f.steel.ComprBendY();
    // m = 20: type 5 with m > 5: η = 1.25 + (0.8333 − 0.5)/0.5·(1.4 − 0.02λ̄
    // − 1.25) = 1.33346, mef = 26.7 beyond the table: the column 20, λ̄ 1.0
    // and 1.5: 74, 70 → 72.075; σ = 100e3/(0.072075·3080) = 450.47 MPa.
    EXPECT_NEAR(f.steel.SigNMy, 450.47f, 0.05);
    f.steel.My = MomentOfEccentricity(f.steel, 20.5f);
    f.steel.ComprBendY();
    EXPECT_EQ(f.steel.SigNMy, 0.0f);
}

TEST(SteelEccentricCompression, WithMzOutsideTheTableKeepsACoefficient) {
    // W = Iz/cy = 1.669907e6/50 = 33 398.1 mm³; λ̄z = 4.3977.
    WeldedI f;
    f.steel.N = -100e3f;
    f.steel.Compression();
    struct Case {
        float m, phiEZ;
    };
    // m 25 is held at 20: type 8 beyond m 5 has η 1, the column 20, λ̄ 4.0
    // and 4.5: 57, 55 → 55.409. m 0.05 is held at 0.1: type 8 at the web to
    // flanges ratio 1200/2000 = 0.6: 0.5 + 0.1m + 0.02(5 − m)λ̄ = 0.94098 and
    // 0.25 + 0.15m + 0.03(6 − m)λ̄ = 1.04339 → 0.96145, mef 0.0961 below the
    // first column: 505, 418 → 435.81.
    for (const Case c : {Case{25, 0.055409f}, Case{0.05f, 0.43581f}}) {
        f.steel.Mz = c.m * 100e3f * 33398.13f / 3080;
        f.steel.PhiEZ = 1;
        f.steel.SigNMz = 7;
        f.steel.ComprBendZ();
        EXPECT_NEAR(f.steel.PhiEZ, c.phiEZ, 5e-5) << c.m;
        EXPECT_EQ(f.steel.SigNMz, 0.0f) << c.m;
    }
}

TEST(SteelOutOfPlane, CoefficientCByEccentricity) {
    // Equal flanges: kind 1. LefZ 1500: λ = 1500/23.285 = 64.42 below
    // λc = 3.14·√(E/Ry) = 91.99, so β = 1 and no upper bound below mx 10.
    // PhiZ 0.8, PhiB 0.9.
    struct Case {
        float mx, c;
    };
    const Case cases[] = {
        {0.5f, 0.74074f},  // 1/(1 + 0.7·0.5)
        {3, 0.29412f},     // 1/(1 + (0.65 + 0.15)·3)
        {7.5f, 0.14147f},  // c5 = 1/(1 + 5·0.9) = 0.18182, c10 = 1/(1 + 10·0.8/0.9) = 0.10112:
                           // 0.18182·0.5 + 0.10112·0.5
        {12, 0.085714f},   // 1/(1 + 12·0.8/0.9); its bound (λc 0) 0.16202 is larger
    };
    for (const Case& c : cases) {
        WeldedI f;
        f.steel.LefZ = 1500;
        f.steel.N = -100e3f;
        f.steel.Wc = 209826.67f;
        f.steel.PhiZ = 0.8f;
        f.steel.PhiB = 0.9f;
        f.steel.My = c.mx * 100e3f * f.steel.Wc / 3080;
        EXPECT_NEAR(f.steel.CoefficientC(), c.c, 2e-5) << c.mx;
    }
}

TEST(SteelOutOfPlane, UpperBoundOfTheCoefficient) {
    // LefZ 3000: λ = 128.84 beyond λc. φc = φ(λ̄ 3.14) = 0.59740, PhiZ 0.37:
    // β = √(0.59740/0.37) = 1.27067; mx 0.2: c = β/(1 + 0.7·0.2) = 1.11462.
    // Bound: e = mx·Wc/A = 13.625 mm, h = 190, It = 77 610.7 (the table):
    // μ = 0.156·It·λ²/(A·h²) + 2 = 3.80755, ρ = (Iz + Iy)/(A·h²) = 0.20373,
    // δ = 4ρ/μ = 0.21403; cmax = 2/(1 + δ + √((1 − δ)² + 16/μ·(e/h)²)) = 0.99323.
    WeldedI f;
    f.steel.N = -100e3f;
    f.steel.Wc = 209826.67f;
    f.steel.PhiZ = 0.37f;
    f.steel.PhiB = 0.9f;
    f.steel.My = 0.2f * 100e3f * f.steel.Wc / 3080;
    EXPECT_NEAR(f.steel.CoefficientC(), 0.99323f, 2e-5);
}

TEST(SteelOutOfPlane, BiaxialCoefficientAndSectionsWithoutFlanges) {
    // Equal flanges, kind 1, mx = 0.5 and a short LefZ (β 1, no bound):
    // c = 1/(1 + 0.7·0.5) = 0.74074. φexy = φez·(0.6·c^(1/3) + 0.4·c^(1/4))
    // = 0.6·0.913971 = 0.548383 at φez 0.6; an angle or a channel 1.25 times:
    // 0.685478.
    struct Case {
        const char* shape;
        float phiEXY;
    };
    for (const Case c : {Case{"I", 0.548383f}, Case{"C", 0.685478f}, Case{"L", 0.685478f}}) {
        SteelFixture f(c.shape, 200, 6, 100, 10, 100, 10);
        f.steel.N = -100e3f;
        f.steel.Mz = 1e6f;
        f.steel.LefZ = 100;
        f.steel.PhiEZ = 0.6f;
        f.steel.Wc = 1e5f;
        f.steel.My = 0.5f * 100e3f * f.steel.Wc / static_cast<float>(f.section.A());
        f.steel.ComprBendYZ();
        EXPECT_NEAR(f.steel.CValue, 0.74074f, 1e-5) << c.shape;
        EXPECT_NEAR(f.steel.PhiEXY, c.phiEXY, 1e-5) << c.shape;
        EXPECT_NEAR(f.steel.SigNMyMz, 100e3f / (c.phiEXY * f.section.A()), 1e-3) << c.shape;
    }
    // A solid rectangle has no flanges: c 0, so no out-of-plane stress.
    SteelFixture f("R", 200, 0, 100, 0);
    f.steel.N = -100e3f;
    f.steel.My = 1e6f;
    f.steel.Wc = 1e5f;
    f.steel.SigNMyCz = 7;
    f.steel.ComprBendYBuckZ();
    EXPECT_EQ(f.steel.CValue, 0.0f);
    EXPECT_EQ(f.steel.SigNMyCz, 0.0f);
}

TEST(SteelEccentricCompression, ShapeCoefficients) {
    WeldedI f;
    struct Case {
        uint8_t type;
        float ratio, lambdaBar, m, eta;
    };
    const Case cases[] = {
        {1, 0.5f, 2, 1, 1},
        {2, 0.5f, 2, 1, 0.85f},
        {3, 0.5f, 2, 1, 0.79f},     // 0.75 + 0.02·2
        {3, 0.5f, 6, 1, 0.85f},
        {4, 0.5f, 2, 1, 1.22f},     // 1.35 − 0.05 − 0.01·4·2
        {4, 0.5f, 2, 6, 1.1f},
        {5, 0.1f, 2, 1, 1.32f},     // below 0.25: 1.45 − 0.05 − 0.01·4·2
        {5, 3, 2, 1, 1.6f},         // beyond 1.0: 1.9 − 0.1 − 0.02·5·2
        {5, 0.5f, 6, 1, 1.25f},
        {5, 1, 2, 6, 1.36f},        // 1.4 − 0.02·2
        {8, 0.5f, 6, 1, 1},
        {8, 0.25f, 2, 1, 0.88f},    // 0.75 + 0.05 + 0.01·4·2
        {9, 0.75f, 2, 1, 1.18f},    // half way from 1.25 − 0.05 − 0.08 to 1.5 − 0.1 − 0.16
        {10, 1.5f, 2, 6, 1.7f},     // between 1.6 and 1.8
        {10, 2, 6, 2, 1.5f},        // 1.3 + 0.1·2
        {10, 1, 2, 2, 1.54f},       // 1.6 − 0.01·3·2
        {11, 1, 2, 1, 1.92f},       // 1.8 + 0.12
        {11, 0.5f, 2, 6, 1.65f},
        {11, 1.25f, 2, 6, 2.925f},  // between 2.4 and 3.25 + 0.1·2
        {11, 1.5f, 2, 6, 3.45f},    // 3.25 + 0.1·2, as m = 5 gives: 2 + 1.25 + 0.2
        {11, 2, 2, 6, 4.45f},       // 4.25 + 0.1·2
        {11, 3, 2, 5, 4.45f},       // beyond 2.0: 3 + 1.25 + 0.2
        {6, 1, 2, 1, 0},
        {7, 1, 2, 1, 0},
        {12, 1, 2, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(f.steel.EtaOf(c.type, c.ratio, c.lambdaBar, c.m), c.eta, 1e-5)
            << int(c.type) << " " << c.ratio << " " << c.lambdaBar << " " << c.m;
}

} // namespace

namespace {

TEST(SteelLateralBuckling, SinglySymmetricSections) {
    {
        // A welded tee: web 188 × 8, flange b2 150 × 12 at the bottom,
        // compressed by My > 0; the table gives Iy = 12.645086e6,
        // Iz = 3.383021e6 mm⁴, Cz = 148.4794 mm. LefB = L = 6 m, distributed
        // load on the upper flange. b/h = 150/194: limit 22.08 < 40, checked.
        // I1 = 0, I2 = 3.375e6: n' = 1. Jt = 1.2·(8³·188 + 150·12³)/3 =
        // 142 182.4; α = 1.54·(Jt/Iz)·(6000/194)² = 61.910 (no factor f).
        // D 2.247, CT = 0.1202α, k 1.145; ρ = 150/194, β = 0.51682;
        // B = n' + kβ + 1 − 2 = 0.59176; ψ = D·(B + √(B² + CT)) = 7.6019.
        // q = ψ·(Iz/Iy)·2·194/6000²·E/Ry = 0.018814; at the flange axis
        // φ1 = (200 − 6 − Cz)·q = 0.85644, at the free end φ2 = Cz·q = 2.7936
        // > 0.85: φb = φ1·(0.21 + 0.68·(1/φ1)) = 0.85985.
        SteelFixture f("T", 200, 8, 0, 0, 150, 12);
        f.steel.L = f.steel.LefB = 6000;
        f.steel.BendLoadType = 3;
        f.steel.LoadPos = 2;
        f.steel.My = 20e6f;
        f.steel.Bending();
        EXPECT_NEAR(f.steel.PhiB, 0.85985f, 1e-4);
        // σ = M/(φb·Wc)/0.95, Wc = Iy/(200 − Cz) = 245 437.6 mm³: 99.757 MPa.
        EXPECT_NEAR(f.steel.sigMy, 99.757f, 0.01);
    }
    {
        // A welded I 400 × 8 with the flanges 200 × 12 on top and 120 × 10
        // below, compressed on top (My < 0); Iy = 164.11746e6,
        // Iz = 9.456128e6 mm⁴, Cz = 165.4928 mm; LefB = L = 8 m, a
        // concentrated load at mid-span on the upper flange. h = 389; the limit
        // 18.24 < 40. I1 = 8e6, I2 = 1.44e6: n' = 0.84746 ≤ 0.9, ψ of the I.
        // Jt = 1.25·(8³·378 + 200·12³ + 120·10³)/3 = 274 640;
        // μ = n'(1 − n')·(9.87 + 0.385·(8000/389)²·Jt·(I1 + I2)/(I1·I2)) =
        // 6.0133; D 3.265, CI = 0.33μ, k 0.734; β = 0.34531; the larger
        // flange compressed: B = n' + kβ + 1 − 2 = 0.10091;
        // ψ = D·(B + √(B² + CI)) = 4.9406; q = 0.0029703; φ1 = (Cz − 6)·q =
        // 0.47373, φ2 = (400 − 5 − Cz)·q = 0.68170 ≤ 0.85: φb = φ1.
        SteelFixture f("I", 400, 8, 200, 12, 120, 10);
        f.steel.L = f.steel.LefB = 8000;
        f.steel.BendLoadType = 1;
        f.steel.LoadPos = 2;
        f.steel.My = -100e6f;
        f.steel.Bending();
        EXPECT_NEAR(f.steel.PhiB, 0.47373f, 1e-4);
    }
}

TEST(SteelFlexuralBuckling, ChannelAndAngle) {
    {
        // A channel 200 × 6 with flanges 80 × 10: A = 2680, Iy = 17.369333e6,
        // Iz = 1.739272e6, It = 67 059.5 (the table). LefY 3 m, LefZ 2.5 m,
        // LefB 6 m: λ̄y = 1.27195, λ̄z = 3.34962 < 3λ̄y, bending-torsional.
        // n = 2.5: α = 4·5.5/(4.5·8.5) = 0.57516, ρ = ((Iz + Iy)/A)/80² + α² =
        // 1.44489, ω = 44/8.5² = 0.60900, μ = 0.156·λy²·It/A/80² + 8ω = 5.71894,
        // δ = 4ρ/μ = 1.01060; c = 2/(1 + δ + √((1 − δ)² + 16α²/μ)) = 0.67279.
        // φ(3.34962) = 0.55494; σ = 100e3/(c·φ·A) = 99.939 MPa.
        SteelFixture f("C", 200, 6, 80, 10, 80, 10);
        f.steel.N = -100e3f;
        f.steel.LefY = 3000;
        f.steel.LefZ = 2500;
        f.steel.LefB = 6000;
        f.steel.Compression();
        EXPECT_NEAR(f.steel.PhiMin, 0.55494f, 1e-4);
        EXPECT_NEAR(f.steel.SigN, 99.939f, 0.02);
    }
    {
        // An angle 100 × 100 × 10: A = 1900, I2 = 734 254 mm⁴ (minor
        // principal), Iy = Iz = 1.800044e6. Buckling lengths of L: about the
        // minor axis, 3000/√(I2/A)·√(Ry/E) = 5.2089; of 0.9·L: the larger of
        // the own axes, 2700/√(Iy/A)·√(Ry/E) = 2.9941.
        SteelFixture f("L", 100, 10, 100, 10);
        f.steel.N = -10e3f;
        f.steel.LefY = f.steel.LefZ = 3000;
        f.steel.Compression();
        EXPECT_NEAR(f.steel.LambdaBar, 5.2089f, 1e-3);
        f.steel.LefY = f.steel.LefZ = 2700;
        f.steel.Compression();
        EXPECT_NEAR(f.steel.LambdaBar, 2.9941f, 1e-3);
    }
}

TEST(SteelEccentricCompression, TeeTakesItsTypeByTheSignOfTheMoment) {
    // The tee above, LefY 2 m (λ̄ = 2000·√(A/Iy)·√(Ry/E) = 1.10347), N −100 kN,
    // |My| 5 kN·m; Af/Aw = 1800/1600 = 1.125. φe·1000 from the printed table
    // (SP 16.13330.2011, Table D.3), rows 1.0 and 1.5.
    struct Case {
        float My, sigma;
    };
    const Case cases[] = {
        // My < 0, the free end of the web compressed: Wc = Iy/Cz = 85 163.9,
        // m = 1.93979; type 9, beyond the ratio 1.0: η = 1.5 − 0.1m −
        // 0.02(5 − m)λ̄ = 1.23848, mef = 2.40240; mef 2.0, 2.5: 484, 427 →
        // 438.13 and 439, 388 → 397.96; φe = 0.42981; σ = 70.417 MPa.
        {-5e6f, 70.417f},
        // My > 0, the flange compressed: Wc = 245 437.6, m = 0.67308; type
        // 11: 1.8 + 0.12m = 1.88077 at 1.0, 2 + 0.25m + 0.1λ̄ = 2.27862 at
        // 1.5, η = 1.98023 at 1.125, mef = 1.33286; mef 1.25, 1.5: 600, 563
        // and 548, 507; φe = 0.57670; σ = 52.482 MPa.
        {5e6f, 52.482f},
    };
    for (const Case& c : cases) {
        SteelFixture f("T", 200, 8, 0, 0, 150, 12);
        f.steel.N = -100e3f;
        f.steel.My = c.My;
        f.steel.LefY = 2000;
        f.steel.Bending();
        f.steel.ComprBendY();
        EXPECT_NEAR(f.steel.SigNMy, c.sigma, 0.01) << c.My;
    }
}

} // namespace
