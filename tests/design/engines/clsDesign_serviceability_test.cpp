// Serviceability: the transformed and elastic-plastic section values, the
// moment of crack formation, the crack width, the curvature and the
// deflection by Simpson's rule, against closed forms and hand calculations
// of the kind the national-method textbooks work. Moments in kN·cm.
#include "clsDesignInspector.h"

#include <gtest/gtest.h>

namespace {

// 30 x 50 cm, bars 5 cm from the faces (d = 45), concrete Rbn 22, Rbtn 1.8,
// Rbt 1.2 MPa; no bars unless a test gives them; no shrinkage force.
clsDesign ServiceBeam(float Eb, float iniAs1 = 0) {
    clsDesign design = Beam();
    design.Eb = Eb;
    design.Es = 200000;
    design.Rbn = 22;
    design.Rbtn = 1.8f;
    design.Rbt = 1.2f;
    design.iniAs1 = iniAs1;
    design.Type1 = "N";
    design.D1 = 20;
    design.KG = 0.5f;
    design.ni_lt = 0.15f;
    design.fib2_lt = 2;
    return design;
}

TEST(Serviceability, SectionValuesOfAPlainRectangleAndATee) {
    // No bars: Ired = B·H³/12 = 30·125000/12 = 312500; the plastic axis at
    // mid-depth gives Wpl = 2·(H/2)³·B/3/(H/2) + (H/2)²·B/2 = 7·B·H²/24
    // = 21875.
    clsDesign plain = ServiceBeam(30000);
    clsDesignInspector p(plain);
    EXPECT_NEAR(p.ReducedArea(), 1500, 1e-9);
    EXPECT_NEAR(p.ReducedCentroidHeight(), 25, 1e-9);
    EXPECT_NEAR(p.ReducedInertia(), 312500, 1e-6);
    EXPECT_NEAR(p.PlasticModulus(), 21875, 1e-6);
    // A top flange 90 x 10: A = 1500 + 600 = 2100, y = (1500·25 + 600·45)/2100
    // = 30.714286; by the parallel axes I = 312500 + 1500·5.714286² +
    // 60·10³/12 + 600·14.285714² = 361479.59 + 127448.98 = 488928.57.
    clsDesign tee = ServiceBeam(30000);
    tee.Bf2 = 90;
    tee.Hf2 = 10;
    tee.GetSecProps();
    clsDesignInspector t(tee);
    EXPECT_NEAR(t.ReducedCentroidHeight(), 30.714286, 1e-5);
    EXPECT_NEAR(t.ReducedInertia(), 488928.57, 1e-2);
    // With 9.42 cm² at the bottom, alpha = 200000/32500 = 6.153846:
    //   Ared = 1500 + 57.969231 = 1557.969231;
    //   y = (37500 + 5·57.969231)/1557.969231 = 24.255836;
    //   Ired = 30·50³/3 + 25·57.969231 - 24.255836²·1557.969231 = 334824.92;
    //   plastic axis: B/2·(H² - 2·H·x) + (45 - x)·57.969231 = 0 gives
    //   x = (37500 + 45·57.969231)/1557.969231 = 25.744164;
    //   Wpl = 2·(x³·30/3 + 57.969231·(45 - x)²)/(50 - x)
    //       + (50 - x)²·30/2 = 24666.05
    //   (the bisection ends within 0.0001 cm of the axis, where Wpl grows by
    //   about 1380 cm³ per cm: within 0.15).
    clsDesign bars = ServiceBeam(32500, 9.42f);
    clsDesignInspector b(bars);
    EXPECT_NEAR(b.ReducedArea(), 1557.969231, 1e-4);
    EXPECT_NEAR(b.ReducedCentroidHeight(), 24.255836, 1e-5);
    EXPECT_NEAR(b.ReducedInertia(), 334824.92, 0.05);
    EXPECT_NEAR(b.PlasticModulus(), 24666.05, 0.15);
}

TEST(Serviceability, ShrinkageForceByConcreteClass) {
    // (iniAs1 + iniAs2) times 4, 5 or 6 kN/cm²; 10 cm² of bars.
    struct Case {
        float ShrCreep, Rbn;
        double P;
    };
    for (const Case& c : {Case{1, 25.5f, 40}, Case{1, 25.6f, 50}, Case{1, 31.9f, 50},
                          Case{1, 32, 60}, Case{0, 32, 0}}) {
        clsDesign design = ServiceBeam(30000, 6);
        design.iniAs2 = 4;
        design.ShrCreep = c.ShrCreep;
        design.Rbn = c.Rbn;
        EXPECT_DOUBLE_EQ(clsDesignInspector(design).ShrinkageForce(), c.P) << c.Rbn;
    }
}

TEST(Serviceability, BelowTheCrackingMoment) {
    // No shrinkage force and no N: Mcrc = Wpl·Rbtn/10 = 21875·0.18 =
    // 3937.5 kN·cm; M 3000 below it gives no crack.
    clsDesign design = ServiceBeam(30000);
    design.M = 3000;
    EXPECT_FLOAT_EQ(design.Crack(), 0);
    EXPECT_NEAR(design.M_crc, 3937.5, 1e-3);
}

TEST(Serviceability, TheCrackWidthOfACrackedBeam) {
    // 3 Ø 20 = 9.42 cm² at d = 45, M = 15000 kN·cm, KG 0.5, bars "N"
    // (eta 1), Ø 20 mm; Mcrc = 24666.05·0.18 = 4439.89 < 15000: cracked.
    //   mu = 9.42/1350 = 0.0069778, 3.5 - 100·mu = 2.802222;
    //   no top flange or bars: phi_f = lambda = 0, z = d·(1 - xi/2);
    //   full load: delta = 15000/(30·45²·2.2) = 0.112233,
    //     xi = 1/(1.8 + (1 + 5·0.112233)/(10·0.0069778·6.153846)) = 0.183970,
    //     z = 40.860684, sigma_s = 15000/(9.42·40.860684) = 38.970388 kN/cm²,
    //     a1 = 20·1·(389.70388/200000)·2.802222·cbrt(20) = 0.296424 mm;
    //   long-term share, M 7500: delta 0.056117, xi 0.209107, z 40.295103,
    //     sigma_s = 19.758688 kN/cm², a2 = 0.150293 mm short-term, and
    //     a3 = a2·(1.6 - 15·mu) = a2·1.495333 = 0.224737 mm long-term;
    //   a = a1 - a2 + a3 = 0.370869 mm.
    clsDesign design = ServiceBeam(32500, 9.42f);
    design.M = 15000;
    EXPECT_NEAR(design.Crack(), 0.370869, 1e-5);
    EXPECT_NEAR(design.M_crc, 4439.89, 0.01);
    EXPECT_NEAR(design.Mu1, 0.0069778, 1e-7);
    // Other bars than "N": eta 1.3 on every part.
    design.Type1 = "G";
    EXPECT_NEAR(design.Crack(), 1.3 * 0.370869, 1e-5);
}

TEST(Serviceability, CrackWidthsWithTopBarsAndWithMuchSteel) {
    // The beam of the crack width above, M 15000 (cracked in both cases).
    struct Case {
        const char* name;
        float iniAs1, iniAs2;
        double width;
    };
    const Case cases[] = {
        // 4.02 cm² of top bars and no flange: hf' = 2·a2 = 10;
        //   nu 0.45: phi_f = 6.153846·4.02/0.9/1350 = 0.020361, lambda =
        //   phi_f·(1 - 10/90) = 0.018099; M 15000: xi = 0.177103,
        //   z = 45·(1 - (xi² + phi_f·10/45)/(2·(phi_f + xi))) = 40.910499,
        //   sigma_s = 38.922935, a1 = 0.296063; M 7500: xi 0.200281,
        //   z 40.448127, sigma_s 19.683936, a2 = 0.149724;
        //   nu 0.15: phi_f = 0.061083, lambda 0.054296, xi 0.184690,
        //   z 40.634593, sigma_s 19.593609, a3 = 0.222860 (x 1.495333);
        //   a = 0.296063 - 0.149724 + 0.222860 = 0.369199 mm.
        {"top bars", 9.42f, 4.02f, 0.369199},
        // 40.5 cm², mu = 0.03 in xi but 0.02 in 3.5 - 100·mu = 1.5 and in
        //   1.6 - 15·mu = 1.3; M 15000: xi 0.377981, z 36.495417,
        //   sigma_s 10.148408, a1 = 0.041321; M 7500: xi 0.401019,
        //   z 35.977080, sigma_s 5.147310, a2 = 0.020958, a3 = 1.3·a2 =
        //   0.027245; a = 0.047608 mm.
        {"mu 3 %", 40.5f, 0, 0.047608},
    };
    for (const Case& c : cases) {
        clsDesign design = ServiceBeam(32500, c.iniAs1);
        design.iniAs2 = c.iniAs2;
        design.M = 15000;
        EXPECT_NEAR(design.Crack(), c.width, 2e-6) << c.name;
    }
}

TEST(Serviceability, TheCurvatureOfACrackedBeam) {
    // The beam of the crack width, M 15000, bars "N" (psi_l 1.1):
    //   phi_m = 0.18·24666.05/15000 = 0.295993, psi_s = 1.25 - 1.1·phi_m
    //   = 0.924408; 1/r = 10·15000/(45·40.860684)·(0.924408/(200000·9.42)
    //   + 0.9/(0.183970·30·45·32500·0.45)) = 6.024069e-5;
    //   M 7500: phi_m = 0.591985, psi_s = 0.598816, 1/r = 2.216305e-5;
    //   long-term nu 0.15, psi_l 0.8: psi_s = 0.776412, 1/r = 4.409515e-5;
    //   1/r = 6.024069e-5 - 2.216305e-5 + 4.409515e-5 = 8.217280e-5 1/cm.
    clsDesign design = ServiceBeam(32500, 9.42f);
    EXPECT_NEAR(design.Deflection(15000), 8.217280e-5, 1e-10);
}

TEST(Serviceability, UncrackedDeflectionsBySimpsonsRule) {
    // The plain rectangle, largest moment M 2000 < Mcrc 3937.5: every
    // station is uncracked, 1/r = ((fib2_lt - 1)·KG + 1)·m/(0.85·Eb·Ired),
    // linear in m: 1.5·10·2000/(0.85·30000·312500) = 3.764706e-6 1/cm at
    // the largest moment. Simpson's rule integrates the unit-load products
    // (cubic on each half) exactly:
    //   simply supported, L 600: 5/48·L²·(1/r) = 37500·3.764706e-6 = 0.141176;
    //   cantilever, L 300: L²·(1/r)/4 = 22500·3.764706e-6 = 0.0847059.
    struct Case {
        int beamtype;
        float L;
        double deflection;
    };
    for (const Case& c : {Case{1, 600, 0.141176}, Case{-1, 300, 0.0847059}, Case{0, 600, 0},
                          Case{1, 0, 0}}) {
        clsDesign design = ServiceBeam(30000);
        design.M = 2000;
        design.beamtype = c.beamtype;
        design.L = c.L;
        design.X = -1;
        EXPECT_NEAR(design.Deformation(), c.deflection, 1e-6) << c.beamtype << " " << c.L;
        // X is left at the last station, untouched when nothing is computed.
        EXPECT_FLOAT_EQ(design.X, c.deflection != 0 ? c.L : -1) << c.beamtype;
    }
    clsDesign design = ServiceBeam(30000);
    EXPECT_NEAR(design.Deflection(2000), 3.764706e-6, 1e-12);
}

// The beam of the crack width with 3 Ø 20 at the bottom and 2 Ø 16 at the
// top (9.42 and 4.02 cm², alpha = 6.153846), flanges as given, N and M set:
// Ared = 1500 + 13.44·alpha = 1582.707692, y_red = 24.580077 and
// Ired = 345303.99 without flanges; the plastic axis at 25.419923 gives
// Wpl = 25075.35 and Wpl·Rbtn/10 = 4513.56 kN·cm.
clsDesign AxialBeam(float N, float M, float Bf1 = 0, float Hf1 = 0, float Bf2 = 0, float Hf2 = 0) {
    clsDesign design = ServiceBeam(32500, 9.42f);
    design.iniAs2 = 4.02f;
    design.Bf1 = Bf1;
    design.Hf1 = Hf1;
    design.Bf2 = Bf2;
    design.Hf2 = Hf2;
    design.GetSecProps();
    design.N = N;
    design.M = M;
    return design;
}

// One row of the axial-force tables: the beam above with N and M (kN, kN·cm)
// and its flanges; a top flange replaces the top bars.
struct AxialCase {
    const char* name;
    float N, M, Bf1, Hf1, Bf2, Hf2;
    double expected;

    clsDesign Design() const {
        clsDesign design = AxialBeam(N, M, Bf1, Hf1, Bf2, Hf2);
        if (Bf2 != 0) design.iniAs2 = 0;
        return design;
    }
};

TEST(Serviceability, CrackFormationUnderALargeCompression) {
    // N = -2000 kN with the shrinkage force P = 13.44·4 = 53.76 kN (Rbn 22):
    // -(P + N) = 1946.24 passes G, so the core distance Wred/Ared is cut by
    // phi = 1 - [(1 - G/1946.24)/(1 - k·G/(0.6·Ared·Rbn/10))]², and the
    // shrinkage moment Mrp = P·(phi·Wred/Ared + e0) comes off
    // Mcrc = Wpl·Rbtn/10 - Mrp.
    //   no flange: G = (100·24.738462/50 + 1500)·0.66 - (1582.707692 -
    //     45·24.738462/50)·0.12 = 835.698, k 0.9, phi = 1 - (0.570608/
    //     0.639988)² = 0.205062, r = 0.205062·14048.125/1582.708 = 1.820124,
    //     e0 = (9.42·20 - 4.02·20)/13.44 = 8.035714, Mrp = 529.850,
    //     Mcrc = 4513.563 - 529.850 = 3983.713;
    //   top flange 90 x 10 (Ac = 624.738, G 1530.239, k 1.0): phi 0.792190,
    //     r 6.391505, e0 = (9.42·25.714286 - 4.02·14.285714)/13.44 = 13.75,
    //     Mrp 1082.807, Wpl 30662.63, Mcrc = 5519.273 - 1082.807 = 4436.465;
    //   bottom flange 60 x 10 (At = 300 + 57.969 = 357.969, k = 1 - At/1500
    //     = 0.761354, G 799.698): phi 0.391184, r 4.303572, e0 4.702381,
    //     Mrp 484.160, Wpl 34112.57, Mcrc = 6140.263 - 484.160 = 5656.103.
    struct Case {
        const char* name;
        float Bf1, Hf1, Bf2, Hf2;
        double Mcrc;
    };
    for (const Case& c : {Case{"no flange", 0, 0, 0, 0, 3983.713}, Case{"top flange", 0, 0, 90, 10, 4436.465},
                          Case{"bottom flange", 60, 10, 0, 0, 5656.103}}) {
        clsDesign design = AxialBeam(-2000, 60000, c.Bf1, c.Hf1, c.Bf2, c.Hf2);
        design.ShrCreep = 1;
        design.Crack();
        EXPECT_NEAR(design.M_crc, c.Mcrc, 0.01) << c.name;
    }
}

TEST(Serviceability, CrackWidthsWithAnAxialForceOrAFlange) {
    // Each width is a1 - a2 + a3 at M, at M·KG short-term and at M·KG
    // long-term (nu 0.15, phi_l = 1.6 - 15·0.0069778 = 1.495333), with
    // a = 200·delta_a·phi_l·(sigma_s/Es)·2.802222·cbrt(20).
    const AxialCase cases[] = {
        // Tension N 100 (delta_a 1.2) about 5 cm below the centroid: the
        //   eccentricities about the bars es = 30 and 5 are below 0.8·d = 36,
        //   so z = d - a2 = 40; sigma_s = N·(z - (20 - m/N))/(9.42·z):
        //   M 5000: 100·70/376.8 = 18.577495, a1 = 0.169569;
        //   M 2500: 100·45/376.8 = 11.942675, a2 = 0.109009, a3 = 0.163005;
        //   a = 0.223565.
        {"eccentric tension", 100, 5000, 0, 0, 0, 0, 0.223565},
        // Tension alone, N 290: Mr = N·Wpl/(2·alpha·13.44 + 1500) = 290·
        //   15.056513 = 4366.39 stays below Mcrc 4513.56, but N passes
        //   Ared·Rbtn/10 = 284.887: sigma_s = 290/13.44 = 21.577381 in all
        //   three parts, a1 = a2 and a = a3 = 0.294508.
        {"tension beyond the concrete", 290, 0, 0, 0, 0, 0, 0.294508},
        // N 280 is carried by the concrete: no crack.
        {"tension within the concrete", 280, 0, 0, 0, 0, 0, 0},
        // Compression N -200: Ms = m + 200·20, es = Ms/200;
        //   M 20000: Ms 24000, es/d = 2.666667, delta = 24000/133650 =
        //     0.179574, xi = 0.155508 + 1.520361/(-5 + 30.666667) = 0.214743,
        //     z = 40.153712, sigma_s = -200·(z - (24.580077 - 5 + 100))/
        //     (9.42·z) = 41.996982, a1 = 0.319446;
        //   M 10000: Ms 14000, es/d 1.555556, xi = 0.297838, z 38.407514,
        //     sigma_s 17.231989, a2 = 0.131073; long-term xi 0.288321,
        //     z 38.772778, sigma_s 16.869639, a3 = 0.191877;
        //   a = 0.380250.
        {"eccentric compression", -200, 20000, 0, 0, 0, 0, 0.380250},
        // Compression N -1200 with a bottom flange 60 x 10 (yc = 21.666667,
        //   y_red = 21.460090): M 40000: Ms 60000, es 50, xi 0.300001,
        //   z 38.361202, sigma_s = 37.963720, a1 = 0.288767; M 20000: Ms
        //   40000, es 33.333333, xi 0.559906 gives z 32.668717 above 0.97·es =
        //   32.333333, which holds: sigma_s = -1200·(32.333333 - (21.460090
        //   - 5 + 16.666667))/(9.42·32.333333) = 3.125971, a2 = 0.023777,
        //   a3 = 0.035555; a = 0.300545.
        {"compression, lever arm at 0.97 es", -1200, 40000, 60, 10, 0, 0, 0.300545},
        // A tee, top flange 90 x 10, N 0, no top bars: phi_f = 600/1350 =
        //   0.444444 for either nu, lambda = phi_f·(1 - 10/90) = 0.395062;
        //   xi (0.099643 and 0.106583) rises to a2/d = 0.111111, so
        //   z = 45·(1 - (0.012346 + 0.098765)/(2·0.555556)) = 40.5 in every
        //   part: sigma_s = 15000/(9.42·40.5) = 39.317449, a1 = 0.299064,
        //   a2 = a1/2 = 0.149532, a3 = 0.223600; a = 0.373133.
        {"tee", 0, 15000, 0, 0, 90, 10, 0.373133},
    };
    for (const AxialCase& c : cases) {
        clsDesign design = c.Design();
        EXPECT_NEAR(design.Crack(), c.expected, 2e-6) << c.name;
    }
}

TEST(Serviceability, CurvaturesWithAnAxialForceOrAFlange) {
    // 1/r = C(m, 0.45, 1.1) - C(m·KG, 0.45, 1.1) + C(m·KG, 0.15, 0.8), each
    // C = 10·[Ms/(d·z)·(psi_s/(Es·As1) + 0.9/((phi_f + xi)·B·d·Eb·nu))
    //     + psi_s·N/(d·Es·As1)], phi_m = Rbtn/10·Wpl/Mr at most 1 and, with
    // N, psi_s less (1 - phi_m²)/((3.5 - 1.8·phi_m)·max(es/d, 1.2/psi_l)).
    const AxialCase cases[] = {
        // Tension N 100, m 5000: Ms 3000, es/d 0.666667 in xi (0.111111 at
        //   its floor), z 42.112829, Mr 6505.65, phi_m 0.693791, psi_s
        //   0.275637: C = 1.105602e-5; m 2500: Ms 500, es/d 0.111111 taken
        //   as 0.5, Mr 4005.65 below 4513.56 so phi_m = 1: psi_s 0.15 and
        //   0.45, C = 2.894143e-6 and 8.066142e-6; 1/r = 1.622802e-5.
        {"eccentric tension", 100, 5000, 0, 0, 0, 0, 1.622802e-5},
        // Compression N -200, m 20000: z 40.153712, Mr = 20000 - 200·8.876007
        //   = 18224.80, phi_m 0.247660, psi_s 0.862323: C = 6.620451e-5;
        //   m 10000: phi_m 0.548775, psi_s 0.467517 and 0.632150, C =
        //   2.067614e-5 and 4.341533e-5; 1/r = 8.894369e-5.
        {"eccentric compression", -200, 20000, 0, 0, 0, 0, 8.894369e-5},
        // Compression N -1200 with the bottom flange, shrinkage off:
        //   -N = 1200 passes G = 799.698: k 0.761354, phi 0.804786,
        //   r = phi·20712.445/1882.708 = 8.853780, Mr = 40000 - 1200·8.853780
        //   = 29375.46, Wpl 34112.57, phi_m 0.209027, psi_s 0.744544:
        //   C = 8.142973e-5; m 20000: z 32.333333 (0.97·es), Mr 9375.46,
        //   phi_m 0.654929, psi_s 0.304050 and 0.562037, C = 2.292745e-5 and
        //   6.251359e-5; 1/r = 1.210159e-4.
        {"compression with a bottom flange", -1200, 40000, 60, 10, 0, 0, 1.210159e-4},
        // The tee, N 0: z 40.5, Wpl 30547.42, phi_m 0.366569 and 0.733138,
        //   psi_s 0.846774, 0.443548, 0.663490: C = 4.374541e-5,
        //   1.306503e-5, 2.462241e-5; 1/r = 5.530279e-5.
        {"tee", 0, 15000, 0, 0, 90, 10, 5.530279e-5},
    };
    for (const AxialCase& c : cases) {
        clsDesign design = c.Design();
        EXPECT_NEAR(design.Deflection(c.M), c.expected, 1e-5 * c.expected) << c.name;
    }
}

} // namespace
