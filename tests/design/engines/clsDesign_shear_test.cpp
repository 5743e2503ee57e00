// Shear and torsion: hand-worked stirrup designs of the national method
// (the concrete's share Mb/c over the projection of the inclined crack, the
// stirrups for the rest, the crushing limit) and the thin-tube design of the
// parts that take torsion.
//
// The beam of clsDesignInspector.h, 30 x 50, d = 45, B·d = 1350, Rb 14.5,
// Rbt 1.05, Rs 365 MPa, with stirrups Rsw 290 MPa and Esw/Eb = 210000/30000
// = 7. Working in kN and cm:
//   Rbt·B·d = 0.105·1350 = 141.75 kN;  phiB1 = 1 - 0.145 = 0.855;
//   Rb·B·d = 1.45·1350 = 1957.5 kN, 0.3·phiB1·Rb·B·d = 502.09875 kN;
//   a stirrup leg takes 0.8·Rsw = 23.2 kN/cm², two legs 46.4.
#include "clsDesignInspector.h"

#include <gtest/gtest.h>

namespace {

clsDesign ShearBeam(float Q, float N = 0) {
    clsDesign design = Beam(0, N);
    design.Q = Q;
    design.Rsw = 290;
    design.Esw = 210000;
    design.Eb = 30000;
    design.nw = 2;
    return design;
}

TEST(QDesign, TheTextbookBeam) {
    // Q 200, N 0, so kn = 1:
    //   Qbmin = 0.6·141.75 = 85.05 kN; Mb = 1.5·141.75·45 = 9568.125 kN·cm;
    //   c = 2·Mb/Q = 95.681 cm, within d = 45 ... 2.25·d = 101.25;
    //   Qb = Mb/c = 100 kN; qsw = (200 - 100)/95.681 = 1.04514 kN/cm, above
    //   Qbmin/(2d) = 0.945; Asw = 104.514/46.4 = 2.25246 cm²/m a leg;
    //   phiW1 = 1 + 5·7·2·2.25246/3000 = 1.052557;
    //   Qmax = 502.09875·1.052557 = 528.487 kN; Muw = 2·2.25246/30 = 0.150164 %;
    //   s_max = 0.75·9568.125/200 = 35.880 cm.
    clsDesign design = ShearBeam(200);
    design.QDesign();
    EXPECT_EQ(design.ErrorNumber, 0);
    EXPECT_NEAR(design.Qbmin, 85.05, 1e-3);
    EXPECT_NEAR(design.Asw, 2.25246, 1e-4);
    EXPECT_NEAR(design.Qmax, 528.487, 1e-2);
    EXPECT_NEAR(design.Muw, 0.150164, 1e-5);
    EXPECT_NEAR(design.s_max, 35.880, 1e-3);
    // The sign of the shear does not matter.
    clsDesign negative = ShearBeam(-200);
    negative.QDesign();
    EXPECT_FLOAT_EQ(negative.Asw, design.Asw);
}

TEST(QDesign, TheProjectionOfTheCrackAndItsLimits) {
    struct Case {
        const char* name;
        float Q, c;
        double Asw, Qmax, s_max;
    };
    const Case cases[] = {
        // A limit c = 80 below 95.681: Qb = 9568.125/80 = 119.602,
        // qsw = 80.398/80 = 1.004980, Asw = 100.498/46.4 = 2.165904;
        // phiW1 = 1 + 70·2.165904/3000 = 1.050538, Qmax = 527.474.
        {"c 80", 200, 80, 2.165904, 527.474, 35.880},
        // A limit c = 30 is raised to d = 45: Qb = 212.625 > Q, qsw falls to
        // Qbmin/(2d) = 0.945, Asw = 94.5/46.4 = 2.036638;
        // phiW1 = 1 + 70·2.036638/3000 = 1.047522, Qmax = 525.959.
        {"c 30", 200, 30, 2.036638, 525.959, 35.880},
        // Q 500: 2·Mb/Q = 38.27 is raised to d = 45: Qb = 212.625,
        // qsw = 287.375/45 = 6.386111, Asw = 638.6111/46.4 = 13.76317;
        // phiW1 = 1 + 70·13.76317/3000 = 1.3211 -> 1.3, Qmax = 652.728;
        // s_max = 0.75·9568.125/500 = 14.352.
        {"phiW1 at 1.3", 500, 0, 13.76317, 652.728, 14.352},
    };
    for (const Case& c : cases) {
        clsDesign design = ShearBeam(c.Q);
        design.c = c.c;
        design.QDesign();
        EXPECT_EQ(design.ErrorNumber, 0) << c.name;
        EXPECT_NEAR(design.Asw, c.Asw, 1e-4) << c.name;
        EXPECT_NEAR(design.Qmax, c.Qmax, 1e-2) << c.name;
        EXPECT_NEAR(design.s_max, c.s_max, 1e-3) << c.name;
    }
}

TEST(QDesign, TheConcreteAloneAndTheCrushingLimit) {
    struct Case {
        const char* name;
        float Q;
        int error;
        double Asw, Qmax, s_max;
    };
    const Case cases[] = {
        // No shear: 7, no stirrups, phiW1 = 1, Qmax = 502.099, s_max 50.
        {"Q 0", 0, 7, 0, 502.099, 50},
        // Q 50 < Qbmin 85.05: 7; s_max = 0.75·9568.125/50 = 143.522.
        {"Q 50", 50, 7, 0, 502.099, 143.522},
        // Q 700: qsw = (700 - 212.625)/45 = 10.830556, Asw = 1083.0556/46.4
        // = 23.34172; phiW1 1.3, Qmax 652.728 < 700: 5.
        {"Q 700", 700, 5, 23.34172, 652.728, 10.252},
    };
    for (const Case& c : cases) {
        clsDesign design = ShearBeam(c.Q);
        design.Asw = 9; // left by an earlier design
        design.Muw = 9;
        design.QDesign();
        EXPECT_EQ(design.ErrorNumber, c.error) << c.name;
        EXPECT_NEAR(design.Asw, c.Asw, 1e-4) << c.name;
        EXPECT_NEAR(design.Muw, 2 * c.Asw / 30, 1e-5) << c.name;
        EXPECT_NEAR(design.Qmax, c.Qmax, 1e-2) << c.name;
        EXPECT_NEAR(design.s_max, c.s_max, 1e-3) << c.name;
    }
}

TEST(QDesign, TheAxialForceFactorWithinItsClamps) {
    // kn·Rbt·B·d: tension 141.75 - 0.2·N, compression 141.75 - 0.1·N, then
    // kn kept within 0.2 ... 1.5. Qbmin = 0.6·kn·141.75, Mb = 1.5·kn·141.75·45,
    // s_max = 0.75·Mb/200.
    struct Case {
        float N;
        double Qbmin, s_max;
    };
    const Case cases[] = {
        // 141.75 - 20 = 121.75: Qbmin 73.05, Mb 8218.125, s_max 30.818.
        {100, 73.05, 30.818},
        // 141.75 - 200 < 0.2·141.75: kn 0.2, Qbmin 17.01, Mb 1913.625, s_max 7.176.
        {1000, 17.01, 7.176},
        // 4·141.75 = 567 is where the clamp begins: kn = 1 - 0.8 = 0.2 exactly.
        {567, 17.01, 7.176},
        // 141.75 + 30 = 171.75: Qbmin 103.05, Mb 11593.125, s_max 43.474.
        {-300, 103.05, 43.474},
        // 141.75 + 100 > 1.5·141.75: kn 1.5, Qbmin 127.575, Mb 14352.1875,
        // s_max 53.821.
        {-1000, 127.575, 53.821},
    };
    for (const Case& c : cases) {
        clsDesign design = ShearBeam(200, c.N);
        design.QDesign();
        EXPECT_NEAR(design.Qbmin, c.Qbmin, 1e-3) << c.N;
        EXPECT_NEAR(design.s_max, c.s_max, 1e-3) << c.N;
    }
}

TEST(QDesign, LegsOfNoneMeanTwoAndMoreLegsShareTheArea) {
    // nw 0 becomes 2 and stays 2: the textbook 2.25246.
    clsDesign design = ShearBeam(200);
    design.nw = 0;
    design.QDesign();
    EXPECT_EQ(design.nw, 2);
    EXPECT_NEAR(design.Asw, 2.25246, 1e-4);
    // Four legs: 104.514/(4·23.2) = 1.12623 a leg; nw·Asw and so phiW1,
    // Qmax and Muw are those of two legs.
    clsDesign four = ShearBeam(200);
    four.nw = 4;
    four.QDesign();
    EXPECT_NEAR(four.Asw, 1.12623, 1e-4);
    EXPECT_NEAR(four.Muw, 0.150164, 1e-5);
    EXPECT_NEAR(four.Qmax, 528.487, 1e-2);
}

// Torsion of the beam with closed stirrups 5 cm in from each face: Q 100,
// Rsw 290, Rs 365, so 0.9·Rsw = 26.1 and 0.9·Rs = 32.85 kN/cm²;
// tau_min = 0.6·1.05 = 0.63 MPa, tau_max = min(0.3·14.5, 5.1) = 4.35 MPa.
// The web 30 x 50: core 20 x 40, Ak = 800, Aq = (50 - 5)·30 = 1350;
//   Wt = 30²·50·1.6/(3 + 2.6/(50/30 + 0.45)) = 72000/4.228346 = 17027.93 cm³;
//   its constant 30⁴·(0.333·5/3 - 0.209·tanh(2.61833)) = 810000·0.348211
//   = 282051 cm⁴.
clsDesign TorsionBeam(float T, float M = 150) {
    clsDesign design = ShearBeam(100);
    design.M = M;
    design.T = T;
    design.aw = 5;
    design.X = 10; // left by the bending design
    return design;
}

TEST(TDesign, ARectangleTakesItAllInTheWeb) {
    // T 20 kN·m = 2000 kN·cm, all in the web:
    //   tau = 10·(100/1350 + 1.2·2000/17027.93) = 10·(0.074074 + 0.140945)
    //   = 2.15019 MPa; qt = 2000/(2·800) = 1.25 kN/cm;
    //   stirrups 125/26.1 = 4.78927 cm²/m a leg; bars 1.25·2·60/32.85 = 4.56621;
    //   MaxQT = 2.15019/4.35 = 0.494296; MinQT = 2.15019/0.63 = 3.41300.
    clsDesign design = TorsionBeam(20);
    design.TDesign();
    EXPECT_EQ(design.ErrorNumber, 0);
    EXPECT_TRUE(design.TwOn); // none was on: the web takes it
    EXPECT_NEAR(design.Aswt, 4.78927, 1e-4);
    EXPECT_NEAR(design.Astotw, 4.56621, 1e-4);
    EXPECT_NEAR(design.Tauw, 2.15019, 1e-4);
    EXPECT_NEAR(design.MaxQT, 0.494296, 1e-5);
    EXPECT_NEAR(design.MinQT, 3.41300, 1e-4);
    EXPECT_EQ(design.Asf1, 0);
    EXPECT_EQ(design.Astotf2, 0);
    EXPECT_EQ(design.Tauf1, 0);
}

TEST(TDesign, TheConcreteAloneAndCrushing) {
    // T 1, Q 0: tau = 10·1.2·100/17027.93 = 0.07047 < 0.63: 9, no stirrups.
    clsDesign small = TorsionBeam(1);
    small.Q = 0;
    small.TDesign();
    EXPECT_EQ(small.ErrorNumber, 9);
    EXPECT_EQ(small.Aswt, 0);
    EXPECT_NEAR(small.Tauw, 0.07047, 1e-4);
    // T 60: tau = 10·(0.074074 + 1.2·6000/17027.93) = 4.96909 > 4.35: 10,
    // designed all the same: qt = 6000/1600 = 3.75, stirrups 375/26.1 =
    // 14.36782; MaxQT = 4.96909/4.35 = 1.14232.
    clsDesign large = TorsionBeam(60);
    large.TDesign();
    EXPECT_EQ(large.ErrorNumber, 10);
    EXPECT_NEAR(large.Aswt, 14.36782, 1e-3);
    EXPECT_NEAR(large.MaxQT, 1.14232, 1e-4);
}

TEST(TDesign, ATSectionSharesByTheConstantsUnlessTheFlangeIsInTension) {
    // Top flange 90 x 15, T 30: its constant 15⁴·(0.333·6 - 0.209·tanh(9.426))
    // = 50625·1.789 = 90568; the web takes 282051/372619 = 0.756942 of it,
    // 2270.83 kN·cm, the flange 729.17.
    //   Web: tau = 10·(0.074074 + 1.2·2270.83/17027.93) = 2.34105;
    //   qt = 2270.83/1600 = 1.419266: stirrups 5.43780, bars 1.419266·120/32.85
    //   = 5.18453.
    //   Flange 15 x 90: core 5 x 80, Ak 400; Wt = 15²·90·1.6/(3 + 2.6/6.45)
    //   = 9520.73; tau = 12·729.17/9520.73 = 0.919057; qt = 729.17/800 =
    //   0.911468: stirrups 3.49221, bars 0.911468·2·85/32.85 = 4.71688.
    // Under a hogging moment with the zone 10 cm deep (above H - Hf2 = 35)
    // the flange is in tension and the web takes 3000 alone:
    //   tau = 10·(0.074074 + 1.2·3000/17027.93) = 2.85491; qt = 1.875:
    //   stirrups 187.5/26.1 = 7.18391, bars 1.875·120/32.85 = 6.84932.
    struct Case {
        float M;
        bool flangeOn;
        double Aswt, Astotw, Tauw, Asf2, Astotf2, Tauf2;
    };
    const Case cases[] = {
        {150, true, 5.43780, 5.18453, 2.34105, 3.49221, 4.71688, 0.919057},
        {-150, false, 7.18391, 6.84932, 2.85491, 0, 0, 0},
    };
    for (const Case& c : cases) {
        clsDesign design = TorsionBeam(30, c.M);
        design.Bf2 = 90;
        design.Hf2 = 15;
        design.GetSecProps();
        design.TwOn = design.Tf2On = true;
        design.TDesign();
        EXPECT_EQ(design.ErrorNumber, 0) << c.M;
        EXPECT_EQ(design.Tf2On, c.flangeOn) << c.M;
        EXPECT_NEAR(design.Aswt, c.Aswt, 1e-4) << c.M;
        EXPECT_NEAR(design.Astotw, c.Astotw, 1e-4) << c.M;
        EXPECT_NEAR(design.Tauw, c.Tauw, 1e-4) << c.M;
        EXPECT_NEAR(design.Asf2, c.Asf2, 1e-4) << c.M;
        EXPECT_NEAR(design.Astotf2, c.Astotf2, 1e-4) << c.M;
        EXPECT_NEAR(design.Tauf2, c.Tauf2, 1e-4) << c.M;
    }
}

TEST(TDesign, ABottomFlangeInTheTensionZoneIsLeftOut) {
    // Bottom flange 60 x 12 under M 150 with the zone 10 cm deep, above
    // H - Hf1 = 38: the web alone, the rectangle's 4.78927 and 4.56621.
    clsDesign design = TorsionBeam(20);
    design.Bf1 = 60;
    design.Hf1 = 12;
    design.GetSecProps();
    design.TwOn = design.Tf1On = true;
    design.TDesign();
    EXPECT_FALSE(design.Tf1On);
    EXPECT_NEAR(design.Aswt, 4.78927, 1e-4);
    EXPECT_NEAR(design.Astotw, 4.56621, 1e-4);
    EXPECT_EQ(design.Asf1, 0);
    EXPECT_EQ(design.Tauf1, 0);
}

TEST(TDesign, APartWithoutACoreIsDroppedAndTheTorsionSharedAgain) {
    // Under M -150 the bottom flange is compressed and on; 5 cm in from
    // its faces leaves no core: 60 x 8 has the core 50 x -2, 9 x 8 the core
    // -1 x -2 (whose product is positive, yet there is no room for a
    // stirrup). It gets 10 and the web takes the whole 20 kN·m again:
    // 4.78927 and 4.56621 as in the rectangle.
    struct Case {
        float Bf1, Hf1;
    };
    for (const Case& c : {Case{60, 8}, Case{9, 8}}) {
        clsDesign design = TorsionBeam(20, -150);
        design.Bf1 = c.Bf1;
        design.Hf1 = c.Hf1;
        design.GetSecProps();
        design.TwOn = design.Tf1On = true;
        design.TDesign();
        EXPECT_EQ(design.ErrorNumber, 10) << c.Bf1;
        EXPECT_NEAR(design.Aswt, 4.78927, 1e-4) << c.Bf1;
        EXPECT_NEAR(design.Astotw, 4.56621, 1e-4) << c.Bf1;
        EXPECT_NEAR(design.Tauw, 2.15019, 1e-4) << c.Bf1;
        EXPECT_EQ(design.Asf1, 0) << c.Bf1;
        EXPECT_EQ(design.Astotf1, 0) << c.Bf1;
        EXPECT_NEAR(design.MaxQT, 0.494296, 1e-5) << c.Bf1;
    }
}

TEST(TDesign, NoPartLeftGivesElevenAndNoReinforcement) {
    // A web 8 x 40 and a bottom flange 20 x 9, neither with a core 5 cm in:
    // both are dropped and nothing takes the torsion.
    clsDesign design = TorsionBeam(20, -150);
    design.B = 8;
    design.H = 40;
    design.Bf1 = 20;
    design.Hf1 = 9;
    design.GetSecProps();
    design.TwOn = design.Tf1On = true;
    design.TDesign();
    EXPECT_EQ(design.ErrorNumber, 11);
    for (const float value : {design.Aswt, design.Asf1, design.Asf2, design.Astotw, design.Astotf1,
                              design.Astotf2})
        EXPECT_EQ(value, 0);
    // Nor does a section of no torsion constant.
    clsDesign flat = TorsionBeam(20);
    flat.B = 0;
    flat.GetSecProps();
    flat.TDesign();
    EXPECT_EQ(flat.ErrorNumber, 11);
    EXPECT_EQ(flat.Aswt, 0);
}

TEST(TDesign, APlateStripGetsBarsOnly) {
    // Plate without flanges: qt = 2000/(hc·b) = 2000/(40·30) = 1.666667,
    // bars 1.666667·2·30/32.85 = 3.04414, no closed stirrups; the stress is
    // the rectangle's.
    clsDesign design = TorsionBeam(20);
    design.Plate = true;
    design.TDesign();
    EXPECT_EQ(design.ErrorNumber, 0);
    EXPECT_EQ(design.Aswt, 0);
    EXPECT_NEAR(design.Astotw, 3.04414, 1e-4);
    EXPECT_NEAR(design.Tauw, 2.15019, 1e-4);
}

TEST(TDesign, NoTorsionGivesNothing) {
    clsDesign design = TorsionBeam(0);
    design.Bf2 = 90;
    design.Hf2 = 15;
    design.GetSecProps();
    design.TwOn = design.Tf2On = true;
    design.Aswt = design.Astotw = design.Tauw = 5; // left by an earlier design
    design.TDesign();
    EXPECT_EQ(design.ErrorNumber, 0);
    for (const float value : {design.Aswt, design.Asf2, design.Astotw, design.Astotf2, design.Tauw,
                              design.Tauf2, design.MaxQT, design.MinQT})
        EXPECT_EQ(value, 0);
}

} // namespace
