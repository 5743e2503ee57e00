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

} // namespace
