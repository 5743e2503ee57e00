// Local stability of the plates of the steel check: the flange outstand
// limits, the beam web with and without a local stress and the column web,
// against hand calculations (E 206 000, Ry 240 MPa: √(E/Ry) = 29.2973,
// √(Ry/E) = 0.0341328).
#include "RecordingSteel.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A welded plate girder: web 968 × 8, flanges 250 × 16, Iy = (250·1000³ −
// 242·968³)/12 = 2 541 375 488 mm⁴; transverse stiffeners 1500 mm apart,
// the compressed flange held every 3 m; My 800 kN·m, Qz 200 kN.
struct Girder : SteelFixture {
    Girder() : SteelFixture("I", 1000, 8, 250, 16, 250, 16) {
        steel.L = 12000;
        steel.LefB = 3000;
        steel.b_rib = 1500;
        steel.My = 800e6f;
        steel.Qz = 200e3f;
    }
};

TEST(SteelWebStability, GirderWebBetweenStiffeners) {
    // λw = 968/8·√(Ry/E) = 4.13007 (checked, not beyond 6). The web edge at
    // y = 500 − 16 = 484: σ = M·y/Iy = 152.358 MPa; τ = Q/(s·H) = 25 MPa.
    // a = 1500 ≤ 2·968; λef = λw. δ = 0.8·(250/968)·(16/8)³ = 1.65289,
    // ccr = 31.5 + 0.65289·1.8 = 32.6752, σcr = ccr·Ry/λw² = 459.743;
    // μ = 1500/968 = 1.54959, τcr = 10.3·(1 + 0.76/μ²)·0.58·Ry/λef² = 110.658;
    // r = √((σ/σcr)² + (τ/τcr)²) = 0.401081: minS = 8r = 3.20864 mm,
    // maxHefS = 968/3.20864 = 301.685.
    Girder f;
    f.steel.BeamWebBuckling();
    EXPECT_NEAR(f.steel.minS, 3.20864f, 1e-4);
    EXPECT_NEAR(f.steel.maxHefS, 301.685f, 0.01);
    // A web stiffener halving the depth (c_rib 0.5): hw = 484, λw = 2.06503,
    // a held at 2·484 = 968, δ = 3.30579, ccr = 33.3 + 1.30579·0.65 = 34.1488,
    // σcr = 1921.90, μ = 2, τcr = 400.100: r = 0.100940, minS = 0.807516.
    f.steel.c_rib = 0.5f;
    f.steel.BeamWebBuckling();
    EXPECT_NEAR(f.steel.minS, 0.807516f, 1e-5);
    EXPECT_NEAR(f.steel.maxHefS, 599.369f, 0.01);
}

TEST(SteelWebStability, GirderWebUnderALocalStress) {
    // "C1.txt" of one row with c1 = 20 at a/hw 0.5 and 35 at 2 (so c1 at
    // ρ = 1500/968 = 1.54959 is 30.4959 and at ρ/2 22.7479); the local stress
    // limit is the same look-up. λa = 1500/8·√(Ry/E) = 6.39990.
    quarnel::testing::TempFolder folder;
    folder.Write("C1.txt", "1 2  0 0.5 2  1 20 35");
    struct Case {
        float My, b_rib, SigLoc, minS;
        const char* why;
    };
    const Case cases[] = {
        // 50 ≤ 30.4959·152.358: σloc,cr = 22.7479·Ry/λa² = 133.293;
        // r = √((σ/σcr + 50/133.293)² + (τ/τcr)²) = 0.741756.
        {800e6f, 1500, 50, 5.93404f, "long panel, local stress within its limit"},
        // My 1 kN·m: σ = 0.190448, 100 > 30.4959·σ: σcr = c2(1.54959)·Ry/λw²
        // = 59.6810·240/4.13007² = 839.716, σloc,cr as above: r = 0.783724.
        {1e6f, 1500, 100, 6.26979f, "long panel, local stress beyond its limit"},
        // a = 700, ρ = 0.72314 < 0.8: c1 = 22.2314, λa = 2.98662,
        // σloc,cr = 598.16; λef = 2.98662, μ = 1.38286, τcr = 224.619:
        // r = 0.429655.
        {800e6f, 700, 50, 3.43724f, "short panel"},
    };
    for (const Case& c : cases) {
        Girder f;
        f.steel.TableFolder = folder.Path().string();
        f.steel.My = c.My;
        f.steel.b_rib = c.b_rib;
        f.steel.SigLoc = c.SigLoc;
        f.steel.BeamWebBuckling();
        EXPECT_NEAR(f.steel.minS, c.minS, 1e-4) << c.why;
        EXPECT_TRUE(f.prompter.notices.empty()) << c.why;
    }
}

TEST(SteelWebStability, BeamWebEdges) {
    // No stiffeners, no local stress, λw = 180/6·√(Ry/E) = 1.024 below 3.5:
    // not verified.
    SteelFixture beam("I", 200, 6, 100, 10, 100, 10);
    beam.steel.My = 10e6f;
    beam.steel.maxHefS = beam.steel.minS = 7;
    beam.steel.BeamWebBuckling();
    EXPECT_EQ(beam.steel.maxHefS, 0.0f);
    EXPECT_EQ(beam.steel.minS, 0.0f);
    // A web 4 mm thick: λw = 968/4·√(Ry/E) = 8.26 > 6, too slender for the
    // verification: −1, kept through the column web check of a compressed
    // member.
    SteelFixture slender("I", 1000, 4, 250, 16, 250, 16);
    slender.steel.My = 100e6f;
    slender.steel.N = -100e3f;
    slender.steel.SteelCheck();
    EXPECT_FALSE(slender.steel.IsError) << slender.steel.ErrMessage;
    EXPECT_EQ(slender.steel.maxHefS, -1.0f);
    EXPECT_EQ(slender.steel.minS, -1.0f);
}

// The welded I 200 × 100 × 6/10 (A 3080, Iy 20.982667e6, Cz 100, web 180)
// with the working values of earlier checks set by hand.
struct Column : SteelFixture {
    explicit Column(const char* shape = "I", double H = 200, double S = 6, double B1 = 100, double T1 = 10)
        : SteelFixture(shape, H, S, B1, T1, B1, T1) {}
    void Web(float N, float My, float Qz, float lambdaBar, float phiY, float phiZ) {
        steel.N = N;
        steel.My = My;
        steel.Qz = Qz;
        steel.LambdaBar = lambdaBar;
        steel.PhiY = phiY;
        steel.PhiZ = phiZ;
        steel.maxHefS = steel.minS = 0;
        steel.ColWebBuckling();
    }
};

TEST(SteelWebStability, ColumnWebUnderAxialForceAndBending) {
    struct Case {
        const char* shape;
        double H, B1;
        float N, My, Qz, maxHefS, minS;
        const char* why;
    };
    const Case cases[] = {
        // σ1 = N/A + My·90/Iy = −22.0425, σ2 = −107.828: α = 0.795576.
        // f1 = min((1.26 + 0.4·4.3977)·29.2973, 75)·√(Ry·A·0.37043/N) =
        // 75·1.17007 = 87.7567; β = 1.4·(2α − 1)·(50e3/1200)/σ = 0.31984,
        // f2 = 4.35·√((2α − 1)·E/((2 − α + √(α² + 4β²))·σ)) = 97.9987; f =
        // f1 + (f2 − f1)·(α − 0.5)/0.5 = 93.8113, minS = 180/f = 1.91875.
        {"I", 200, 100, -200e3f, 10e6f, 50e3f, 93.8113f, 1.91875f, "I, blend of the two limits"},
        // Uniform compression, N 20 kN: f1 = 75·√(240·3080·0.37043/20e3) =
        // 277 held at 90: minS = 180/90 = 2.
        {"I", 200, 100, -20e3f, 0, 0, 90, 2, "I, f1 held at 90"},
        // N 20 kN, My 30 kN·m: α = 1.9039, f2 held at 3.8·√(E/Ry) = 111.330.
        {"I", 200, 100, -20e3f, 30e6f, 0, 111.330f, 1.61682f, "I, f2 held"},
        // A channel 0.75 of the held f2: 83.4974, web H − T2 = 190: 2.27552.
        {"C", 200, 100, -20e3f, 30e6f, 0, 83.4974f, 2.27552f, "C, 0.75·f2"},
        // A square box 200 × 200 × 6 (A = 200² − 188² = 4656) at λ̄ 2 and
        // φ 0.5 under 500 kN: f1 = 0.9·(1.26 + 0.4)·29.2973·√(240·4656·0.5/5e5)
        // = 46.2691; web 200 − 6 = 194: 4.19287.
        {"B", 200, 200, -500e3f, 0, 0, 46.2691f, 4.19287f, "square box, 0.9"},
        // 200 wide, 300 high (A 5856): no 0.9: f1 = 57.6557, web 294: 5.09924.
        {"B", 300, 200, -500e3f, 0, 0, 57.6557f, 5.09924f, "box"},
    };
    for (const Case& c : cases) {
        const bool box = std::string(c.shape) == "B";
        Column f(c.shape, c.H, 6, c.B1, box ? 6 : 10);
        if (box) f.Web(c.N, c.My, c.Qz, 2, 0.6f, 0.5f);
        else f.Web(c.N, c.My, c.Qz, 4.3977f, 0.908f, 0.37043f);
        EXPECT_NEAR(f.steel.maxHefS, c.maxHefS, 2e-3) << c.why;
        EXPECT_NEAR(f.steel.minS, c.minS, 1e-4) << c.why;
        EXPECT_FALSE(f.steel.WebReduction) << c.why; // LocalBuckling off
    }
}

TEST(SteelWebStability, ColumnWebMerge) {
    Column f;
    // A beam limit smaller than the column's stands; a larger one gives way.
    f.steel.N = -20e3f;
    f.steel.PhiY = f.steel.PhiZ = 0.37043f;
    f.steel.LambdaBar = 4.3977f;
    f.steel.maxHefS = 50;
    f.steel.minS = 1;
    f.steel.ColWebBuckling();
    EXPECT_EQ(f.steel.maxHefS, 50.0f);
    EXPECT_EQ(f.steel.minS, 1.0f);
    f.steel.maxHefS = 120;
    f.steel.ColWebBuckling();
    EXPECT_EQ(f.steel.maxHefS, 90.0f);
    EXPECT_EQ(f.steel.minS, 2.0f);
    // c_rib 0.5 halves the web: 90/90.
    f.steel.c_rib = 0.5f;
    f.steel.maxHefS = f.steel.minS = 0;
    f.steel.ColWebBuckling();
    EXPECT_EQ(f.steel.minS, 1.0f);
}

TEST(SteelFlangeStability, BeamFlanges) {
    // Wc = Iy/100 = 209 826.7 mm³; σc = max(σ1, σ1/φb); k = √(Ry/σc) held
    // within 1 and 1.25; MaxBefT = k·0.5·29.2973; the outstand (100 − 6)/2 = 47.
    struct Case {
        float My, PhiB, MaxBefT, minT;
    };
    const Case cases[] = {
        {20e6f, 1, 18.3108f, 2.56679f},    // σc 95.32: k 1.587 held at 1.25
        {40e6f, 1, 16.4363f, 2.85953f},    // σc 190.63: k 1.12203
        {60e6f, 1, 14.6487f, 3.20848f},    // σc 285.95: k 0.916 held at 1
        {20e6f, 0.5f, 16.4363f, 2.85953f}, // σ1/φb = 190.63
    };
    for (const Case& c : cases)
        for (const char* shape : {"I", "T"}) {
            SteelFixture f(shape, 200, 6, shape == std::string("I") ? 100 : 0, shape == std::string("I") ? 10 : 0,
                           100, 10);
            for (const float sign : {1.0f, -1.0f}) {
                f.steel.Wc = 209826.67f;
                f.steel.PhiB = c.PhiB;
                f.steel.My = sign * c.My;
                f.steel.Mz = 0;
                f.steel.BeamFlangeBuckling();
                EXPECT_NEAR(f.steel.MaxBefT, c.MaxBefT, 1e-3) << shape << c.My << " " << sign;
                // My > 0 compresses flange 2; a tee under My < 0 gets no minT1.
                const bool tee = shape == std::string("T");
                EXPECT_NEAR(f.steel.minT2, sign > 0 ? c.minT : 0, 1e-4) << shape << c.My;
                EXPECT_NEAR(f.steel.minT1, sign < 0 && !tee ? c.minT : 0, 1e-4) << shape << c.My;
            }
        }
}

TEST(SteelFlangeStability, ColumnFlanges) {
    // φmin = min(φy 1, φz 0.5, φey 1, φez 1, φexy 1, c·φz 0.5) = 0.5;
    // k2 = √(φmin·Ry·A/N) held within 1 and 1.25.
    struct Case {
        const char* shape;
        double H, B1, T1, b2, T2;
        float N, lambdaBar, limit, minT1, minT2;
        const char* why;
    };
    const Case cases[] = {
        // I: k = 0.36 + 0.1·2 = 0.56, 16.4065; A 3080: k2 at 200 kN
        // √(1.848) held at 1.25: 20.5081, the outstands 47: 2.29177.
        {"I", 200, 100, 10, 100, 10, -200e3f, 2, 20.5081f, 2.29177f, 2.29177f, "I, k2 held at 1.25"},
        {"I", 200, 100, 10, 100, 10, -300e3f, 2, 18.2105f, 2.58093f, 2.58093f, "I, k2 1.10995"},
        {"I", 200, 100, 10, 100, 10, -500e3f, 2, 16.4065f, 2.86472f, 2.86472f, "I, k2 held at 1"},
        // λ̄ held within 0.8 and 4: 0.36 + 0.4 = 0.76 → 22.2660 and 0.44 → 12.8908.
        {"I", 200, 100, 10, 100, 10, -500e3f, 5, 22.2660f, 2.11085f, 2.11085f, "λ̄ held at 4"},
        {"I", 200, 100, 10, 100, 10, -500e3f, 0.5f, 12.8908f, 3.64602f, 3.64602f, "λ̄ held at 0.8"},
        // A tee has no flange 1 (B1 − S − ri < 0): only minT2.
        {"T", 200, 0, 0, 100, 10, -500e3f, 2, 16.4065f, 0, 2.86472f, "T"},
        // Angle 100 × 100 × 10 (A 1900; B1 = H): 0.38 + 0.08·2 = 0.54 →
        // 15.8206 (k2 at 500 kN: √(0.456) held at 1); its leg 90: 5.68880.
        {"L", 100, 100, 10, 0, 0, -500e3f, 2, 15.8206f, 5.68880f, 0, "L"},
        // Channel 200 × 6, flanges 80 × 10 (A 2680): 15.8206 with k2 1; the
        // flange 80 − 6 = 74: 4.67745.
        {"C", 200, 80, 10, 80, 10, -500e3f, 2, 15.8206f, 4.67745f, 0, "C"},
    };
    for (const Case& c : cases) {
        SteelFixture f(c.shape, c.H, std::string(c.shape) == "L" ? 10 : 6, c.B1, c.T1, c.b2, c.T2);
        f.steel.N = c.N;
        f.steel.LambdaBar = c.lambdaBar;
        f.steel.PhiY = f.steel.PhiEYValue = f.steel.PhiEZ = f.steel.PhiEXY = f.steel.CValue = 1;
        f.steel.PhiZ = 0.5f;
        f.steel.ColFlangeBuckling();
        EXPECT_NEAR(f.steel.MaxBefT, c.limit, 1e-3) << c.why;
        EXPECT_NEAR(f.steel.minT1, c.minT1, 1e-4) << c.why;
        EXPECT_NEAR(f.steel.minT2, c.minT2, 1e-4) << c.why;
    }
}

TEST(SteelFlangeStability, MergeTubeAndNegativeCoefficient) {
    // A beam limit smaller than the column's stays with its thicknesses.
    SteelFixture i("I", 200, 6, 100, 10, 100, 10);
    i.steel.N = -500e3f;
    i.steel.LambdaBar = 2;
    i.steel.PhiY = i.steel.PhiZ = i.steel.PhiEYValue = i.steel.PhiEZ = i.steel.PhiEXY = i.steel.CValue = 1;
    i.steel.MaxBefT = 14.6487f;
    i.steel.minT1 = 0;
    i.steel.minT2 = 3.20848f;
    i.steel.ColFlangeBuckling(); // its own limit: 0.56·29.2973 = 16.4065 (k2 held at 1)
    EXPECT_EQ(i.steel.MaxBefT, 14.6487f);
    EXPECT_EQ(i.steel.minT1, 0.0f);
    EXPECT_EQ(i.steel.minT2, 3.20848f);
    // A negative buckling coefficient: the box "fim<0", nothing changed.
    i.steel.PhiEZ = -0.1f;
    i.steel.MaxBefT = 0;
    i.steel.ColFlangeBuckling();
    EXPECT_EQ(i.prompter.notices, std::vector<std::string>{"fim<0"});
    EXPECT_EQ(i.steel.MaxBefT, 0.0f);
    // A round tube, under any force: 3.14·√(E/Ry) = 91.9936, half the
    // diameter 114.3/2 over it: 0.621239.
    SteelFixture p("P", 0, 0, 114.3, 4);
    p.steel.ColFlangeBuckling();
    EXPECT_NEAR(p.steel.MaxBefT, 91.9936f, 1e-3);
    EXPECT_NEAR(p.steel.minT1, 0.621239f, 1e-5);
}

TEST(SteelLocalStability, UnloadedMemberHasNoLimits) {
    // My 0 and N ≥ 0: the five outputs 0, but for a tube.
    for (const char* shape : {"I", "C", "B", "T", "L", "P"}) {
        SteelFixture f(shape, 200, 6, 100, 10, 100, 10);
        f.steel.MaxBefT = f.steel.minT1 = f.steel.minT2 = f.steel.maxHefS = f.steel.minS = 7;
        f.steel.SteelCheck();
        const bool tube = shape == std::string("P");
        EXPECT_EQ(f.steel.MaxBefT == 0, !tube) << shape;
        EXPECT_EQ(f.steel.minT1 == 0, !tube) << shape;
        EXPECT_EQ(f.steel.minT2, 0.0f) << shape;
        EXPECT_EQ(f.steel.maxHefS, 0.0f) << shape;
        EXPECT_EQ(f.steel.minS, 0.0f) << shape;
    }
}

} // namespace

namespace {

// The acceptance test of the steel check: a rolled HEA 200 column (h 190,
// b 200, tw 6.5, tf 10, r 18) pinned over 4 m in both planes and between
// lateral restraints, under N −400 kN, My 40 kN·m (pure bending) and Qz 20 kN.
//
// Section, by hand with the fillets k·r² (k = 1 − π/4) at 0.22337·r from the
// faces: A = 2·200·10 + 170·6.5 + 4·0.21460·18² = 5383.12 mm²,
// Iy = 36.92155e6 and Iz = 13.35509e6 mm⁴ (the table agrees); It = 201 038.5
// mm⁴ is the table's.
//  Strength: σ = N/A + M·95/Iy = 74.306 + 102.921 = 177.227. τxz at the
//  centroid: S = 200·10·90 + 6.5·85²/2 = 203 481.3 mm³, τ = Q·S/(Iy·6.5) =
//  16.9575. At the junction with the lower flange, d = 190 − 10 − 0.3·18 =
//  174.6: S = 6.5·15.4·87.3 + 193.5·10·90 = 182 888.7 mm³ across the web and
//  its fillets, 6.5 + 2·18·(1 − sin(arccos 0.7)) = 16.7909 mm: τw = 5.90016;
//  σ = −74.306 − M·79.6/Iy = −160.543: σred = √(σ² + 3τw²) = 160.868; the
//  shear of the junction τw/2 stays below τxz.
//  Lateral-torsional buckling: Wc = Iy/95 = 388 647.9 mm³; b/h = 200/190 ≥ 1,
//  no skip limit; α = 1.54·(It/Iz)·(4000/190)² = 10.2746, ψ = 1.75 + 0.09α =
//  2.67472, φ1 = ψ·(Iz/Iy)·(190/4000)²·E/Ry = 1.87365 > 0.85: 0.68 + 0.21φ1 =
//  1.07 held at 1; σ = M/Wc = 102.921 without the 0.95.
//  Flexural buckling: λy = 48.299, λz = 80.307; λ̄y = 1.64858, λ̄z = 2.74111;
//  φy = 0.859117 (the first range), φz = 0.683305 (the middle range, λ̄ above
//  2.5); σ = N/(φz·A) = 108.745.
//  In-plane: m = M·A/(N·Wc) = 1.38509; equal flanges, type 5, Af/Aw =
//  2000/1235 = 1.619 beyond 1.0: η = 1.9 − 0.1m − 0.02(6 − m)λ̄y = 1.60933,
//  mef = 2.22907; φe·1000 of the printed table at λ̄ 1.5 (439, 388) and 2.0
//  (397, 352) for mef 2.0 and 2.5: 415.635 and 376.384, at λ̄y 403.971;
//  σ = N/(φe·A) = 183.939.
//  Out of plane: kind 1, 1 < mx ≤ 5: α = 0.65 + 0.05mx = 0.719255; λz below
//  λc = 91.99: β = 1, no bound; c = 1/(1 + α·mx) = 0.500944;
//  σ = N/(c·φz·A) = 217.081.
//  Flanges: beam k = √(240/102.921) held at 1.25: 18.3108, the outstand
//  (200 − 6.5)/2 − 18 = 78.75: 4.30073 of the lower flange. Column: k =
//  0.36 + 0.1·2.74111, k2 = √(φmin·Ry·A/N) = 1.05146 with φmin = c·φz =
//  0.342297: 19.5338, larger, so the beam values stand.
//  Web: hw = 190 − 20 − 36 = 134, λw = 0.704: no beam check. Column:
//  σ1 = −74.306 + M·67/Iy = −1.71996, σ2 = −146.893, α = 0.988291; f1 =
//  min((1.26 + 0.4·2.74111)·29.2973, 75)·√(Ry·A·φz/N) = 102.6 held at 90;
//  β = 1.4(2α − 1)·(20e3/1235)/σ = 0.150730, f2 = 4.35·√((2α − 1)·E/((2 − α +
//  √(α² + 4β²))·σ)) = 119 held at 111.330; f = 90 + 21.330·(α − 0.5)/0.5 =
//  110.830; minS = 134/f = 1.20906.
TEST(SteelCheckAcceptance, RolledColumnUnderAxialForceBendingAndShear) {
    SteelFixture f("I", 190, 6.5, 200, 10, 200, 10, 18);
    f.section.SetRolled(true);
    RecordingSteel& s = f.steel;
    s.L = s.LefY = s.LefZ = s.LefB = 4000;
    s.BendLoadType = 4;
    s.LoadPos = 2;
    s.N = -400e3f;
    s.My = 40e6f;
    s.Qz = 20e3f;
    s.SteelCheck();
    EXPECT_FALSE(s.IsError) << s.ErrMessage;
    EXPECT_EQ(s.ErrMessage, "");
    struct Output {
        const char* name;
        float value, expected, tolerance;
    };
    const Output outputs[] = {
        {"SigMax", s.SigMax, 177.227f, 0.005f},     {"TauXY", s.TauXY, 0, 0},
        {"TauXZ", s.TauXZ, 16.9575f, 5e-4f},        {"TauT", s.TauT, 0, 0},
        {"TauMax", s.TauMax, 16.9575f, 5e-4f},      {"SigRed", s.SigRed, 160.868f, 0.005f},
        {"sigMy", s.sigMy, 102.921f, 0.005f},       {"SigN", s.SigN, 108.745f, 0.01f},
        {"SigNMy", s.SigNMy, 183.939f, 0.02f},      {"SigNMz", s.SigNMz, 0, 0},
        {"SigNMyCz", s.SigNMyCz, 217.081f, 0.02f}, {"SigNMyMz", s.SigNMyMz, 0, 0},
        {"MaxBefT", s.MaxBefT, 18.3108f, 5e-4f},    {"minT1", s.minT1, 0, 0},
        {"minT2", s.minT2, 4.30073f, 5e-5f},        {"maxHefS", s.maxHefS, 110.830f, 0.005f},
        {"minS", s.minS, 1.20906f, 5e-5f},
    };
    for (const Output& o : outputs) EXPECT_NEAR(o.value, o.expected, o.tolerance) << o.name;
    EXPECT_EQ(s.PhiB, 1.0f);
    EXPECT_TRUE(f.prompter.notices.empty());
}

} // namespace
