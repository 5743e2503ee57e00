// Shear and torsion after EN 1992-1-1: hand-worked designs of the textbook
// kind with the variable strut inclination, and the thin-walled section of
// the torsion design.
//
// The beam: 30 x 50 cm, d = 45 cm, C30/37 with fck 30, fcd 20, fctd 1.33 MPa,
// bars and stirrups B500 with fyd = fywd = 434.8, fywk 500 MPa, two legs of
// vertical stirrups, stirrup axis aw = 5 cm. Working in kN and cm:
//   CRd,c = 0.18/1.5 = 0.12;  k = 1 + sqrt(200/450) = 1.666667 (< 2);
//   vmin = 0.035·k^1.5·sqrt(30) = 0.412479 MPa, vmin·b·d = 55.6847 kN;
//   z = 0.9·45 = 40.5;  nu1 = 0.6·(1 - 30/250) = 0.528;
//   V0 = b·z·nu1·fcd = 30·40.5·0.528·2.0 = 1283.04 kN, so that
//   VRd,max = V0·(cot theta + cot alpha)/(1 + cot² theta);
//   two legs at fywd take 2·43.48 = 86.96 kN/cm² of stirrup area.
// (The exponent 1/3 of VRd,c is written 0.3333, as the program takes it:
// (100·rho_l·fck)^0.3333 differs from the cube root in the fifth digit.)
#include "clsDesignInspector.h"

#include "model/Global.h"
#include "support/RecordingMessageSink.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using quarnel::testing::RecordingMessageSink;

constexpr double kPi = 3.14159265358979;
constexpr double kCot25 = 0.380506377112365; // theta with cot theta = 2.5

clsDesign ShearBeamEC(float Q, double Tita = kCot25, float As_s = 12, float N = 0) {
    clsDesign design = Beam(0, N);
    design.Rb = 20;
    design.Rbn = 30;
    design.Rbt = 1.33f;
    design.Rs = 434.8f;
    design.Rsw = 434.8f;
    design.Rswn = 500;
    design.nw = 2;
    design.aw = 5;
    design.alfa = kPi / 2;
    design.Tita = Tita;
    design.As_s = As_s;
    design.Q = Q;
    return design;
}

TEST(QDesign_EC, TheTextbookBeamWithAGivenStrut) {
    // VEd 300, cot theta 2.5, As_s 12:
    //   rho_l = 12/1350 = 0.0088889, 100·rho_l·fck = 26.6667, ^0.3333 = 2.987276;
    //   VRd,c = 0.12·1.666667·2.987276·1350/10 = 80.6565 kN (above 55.68);
    //   VRd,max = 1283.04·2.5/7.25 = 442.4276 kN;
    //   Asw = 300/(40.5·2.5)·100/86.96 = 3.407271 cm²/m a leg;
    //   Muw = 3.407271·2/30 = 0.227151 %;
    //   rho_w,min = 0.08·sqrt(30)/500 = 0.0876356 %;
    //   Muw_max = 0.5·nu1·fcd/fywd·100 = 50·0.528·20/434.8 = 1.214351 %;
    //   dFtd = 0.5·300·2.5 = 375 kN, 375/43.48 = 8.62 cm² < 12: no error 11;
    //   s_max = 0.75·45 = 33.75 cm.
    // A Tita of 0.2 is raised to the flattest strut, cot theta = 2.5.
    for (double tita : {kCot25, 0.2}) {
        clsDesign design = ShearBeamEC(300, tita);
        design.QDesign_EC();
        EXPECT_EQ(design.ErrorNumber, 0) << tita;
        EXPECT_DOUBLE_EQ(design.Tita, kCot25) << tita;
        EXPECT_NEAR(design.Qbmin, 80.6565, 1e-3) << tita;
        EXPECT_NEAR(design.Qmax, 442.4276, 1e-3) << tita;
        EXPECT_NEAR(design.Asw, 3.407271, 1e-5) << tita;
        EXPECT_NEAR(design.Muw, 0.227151, 1e-5) << tita;
        EXPECT_NEAR(design.Muw_min, 0.0876356, 1e-6) << tita;
        EXPECT_NEAR(design.Muw_max, 1.214351, 1e-5) << tita;
        EXPECT_FLOAT_EQ(design.As_s, 12) << tita;
        EXPECT_NEAR(design.s_max, 33.75, 1e-4) << tita;
    }
}

TEST(QDesign_EC, TheFlattestStrutThatDoesNotCrush) {
    // VEd 500, Tita 0: VRd,max = VEd gives 500·(1 + x²) = 1283.04·x,
    //   x = (1283.04 ± sqrt(1283.04² - 4·500²))/1000 = 0.479180 or 2.086900;
    //   only 2.0869 lies in 1 ... 2.5: theta = atan(1/2.0869) = 0.446853;
    //   VRd,max = 500 exactly (no error 5);
    //   Asw = 500/(40.5·2.0869)·100/86.96 = 6.802894 cm²/m a leg;
    //   dFtd = 0.5·500·2.0869 = 521.725 kN needs 11.9992 cm² < 12: no
    //   error 11.
    clsDesign design = ShearBeamEC(500, 0);
    design.QDesign_EC();
    EXPECT_EQ(design.ErrorNumber, 0);
    EXPECT_NEAR(design.Tita, 0.446853, 1e-5);
    EXPECT_NEAR(design.Qmax, 500, 1e-3);
    EXPECT_NEAR(design.Asw, 6.802894, 1e-5);
    // The angle chosen stays: the next call starts from it.
    design.QDesign_EC();
    EXPECT_NEAR(design.Tita, 0.446853, 1e-5);
}

TEST(QDesign_EC, AxialForceAndTheLimitsOfTheConcreteShare) {
    // VEd 300 with cot theta 2.5 (stirrups 3.407271 in every case):
    // sigma_cp = -N/A, A = 1500 cm², at most 0.2·fcd = 4 MPa;
    // alpha_cw = 1 + sigma_cp/fcd while that ratio is at most 0.25.
    struct Case {
        const char* name;
        float N, As_s;
        double VRdc, VRdmax, Muw_max;
    };
    const Case cases[] = {
        // sigma_cp 2: VRd,c = 80.6565 + 0.15·2·135 = 121.1565;
        // alpha_cw 1.1: VRd,max = 1.1·442.4276 = 486.6703, Muw_max 1.335787.
        {"N -300", -300, 12, 121.1565, 486.6703, 1.335787},
        // sigma_cp 6 lowered to 4: VRd,c = 80.6565 + 81 = 161.6565;
        // alpha_cw 1.2: VRd,max = 530.9131, Muw_max = 1.457222.
        {"N -900", -900, 12, 161.6565, 530.9131, 1.457222},
        // Tension: sigma_cp = -0.666667, alpha_cw 1:
        // VRd,c = 80.6565 - 0.15·0.666667·135 = 67.1565.
        {"N +100", 100, 12, 67.1565, 442.4276, 1.214351},
        // rho_l = 40/1350 = 2.96 % counts as 2 %: 100·0.02·30 = 60,
        // 60^0.3333 = 3.914333, VRd,c = 0.2·3.914333·135 = 105.6870.
        {"rho_l 2 %", 0, 40, 105.6870, 442.4276, 1.214351},
    };
    for (const Case& c : cases) {
        clsDesign design = ShearBeamEC(300, kCot25, c.As_s, c.N);
        design.QDesign_EC();
        EXPECT_EQ(design.ErrorNumber, 0) << c.name;
        EXPECT_NEAR(design.Qbmin, c.VRdc, 1e-3) << c.name;
        EXPECT_NEAR(design.Qmax, c.VRdmax, 1e-3) << c.name;
        EXPECT_NEAR(design.Asw, 3.407271, 1e-5) << c.name;
        EXPECT_NEAR(design.Muw_max, c.Muw_max, 1e-5) << c.name;
    }
    // A shallow beam, H 20, d 15: k = 1 + sqrt(20/15) = 2.155 is lowered to
    // 2; rho_l = 12/450 counts as 2 %:
    //   VRd,c = 0.12·2·3.914333·30·15/10 = 42.2748 kN.
    clsDesign shallow = ShearBeamEC(300);
    shallow.H = 20;
    shallow.GetSecProps();
    shallow.QDesign_EC();
    EXPECT_NEAR(shallow.Qbmin, 42.2748, 1e-3);
}

TEST(QDesign_EC, InclinedStirrups) {
    // alpha 45°: cot alpha 1, sin alpha 0.707107; VEd 300, cot theta 2.5:
    //   VRd,max = 1283.04·3.5/7.25 = 619.3986;
    //   Asw = 300/(40.5·3.5·0.707107)·100/86.96 = 3.441864;
    //   Muw = 3.441864·2/(30·0.707107) = 0.324502 %;
    //   Muw_max = 0.707107·(0.5·0.528·20/434.8)/(1 - 0.707107)·100 = 2.931704 %;
    //   dFtd = 0.5·300·(2.5 - 1) = 225 kN, 5.17 cm² < 12;
    //   s_max = 0.75·45·(1 + 1) = 67.5.
    clsDesign design = ShearBeamEC(300);
    design.alfa = kPi / 4;
    design.QDesign_EC();
    EXPECT_EQ(design.ErrorNumber, 0);
    EXPECT_NEAR(design.Qmax, 619.3986, 1e-3);
    EXPECT_NEAR(design.Asw, 3.441864, 1e-5);
    EXPECT_NEAR(design.Muw, 0.324502, 1e-5);
    EXPECT_NEAR(design.Muw_max, 2.931704, 1e-5);
    EXPECT_NEAR(design.s_max, 67.5, 1e-4);
}

TEST(QDesign_EC, ASmallShearTakesTheAngleFromTheBars) {
    // VEd 50, Tita 0, As_s 0: 50·(1 + x²) = 1283.04·x has the roots 0.039
    // and 25.6, none in 1 ... 2.5; the bars give cot theta = cot alpha +
    // fyd·As_s/(5·VEd) = 0, theta = pi/2, clamped to pi/4.
    //   VRd,max = 1283.04·1/2 = 641.52; rho_l 0: VRd,c = vmin·b·d = 55.6847
    //   > 50, error 7 with the least stirrups 0.0876356·30/2 = 1.314534;
    //   dFtd = 0.5·50·1 = 25 kN needs 25/43.48 = 0.574977 cm² > 0: As_s is
    //   raised and error 11 follows. With that As_s the bars give cot theta
    //   = 434.8·0.574977/250 = 1 again, the same area (a rounding apart).
    clsDesign design = ShearBeamEC(50, 0, 0);
    design.QDesign_EC();
    EXPECT_EQ(design.ErrorNumber, 11);
    EXPECT_NEAR(design.Tita, kPi / 4, 1e-6);
    EXPECT_NEAR(design.As_s, 0.574977, 1e-5);
    EXPECT_NEAR(design.Asw, 1.314534, 1e-5);
    EXPECT_NEAR(design.Qbmin, 55.6847, 1e-3);
    EXPECT_NEAR(design.Qmax, 641.52, 1e-3);
}

TEST(QDesign_EC, TooFewLongitudinalBarsRaiseAs_sAndNameIt) {
    // VEd 434.8, cot theta 2.5: dFtd = 0.5·434.8·2.5 = 543.5 kN needs
    // 543.5/43.48 = 12.5 cm² > 12. The next pass, with As_s 12.5:
    //   rho_l = 0.0092593, 100·rho_l·30 = 27.7778, ^0.3333 = 3.028199,
    //   VRd,c = 0.2·3.028199·135 = 81.7614; VRd,max 442.4276 > 434.8.
    clsDesign design = ShearBeamEC(434.8f);
    design.QDesign_EC();
    EXPECT_EQ(design.ErrorNumber, 11);
    EXPECT_NEAR(design.As_s, 12.5, 1e-5);
    EXPECT_NEAR(design.Qbmin, 81.7614, 1e-3);
    EXPECT_EQ(design.GetErrorDescriptions()[11],
              " Необходима надлъжна армировка Aslн = 12.5 cm2 > Asl");
}

TEST(QDesign_EC, FailuresAndNothingToDesign) {
    {
        // alpha 0: error 6, nothing computed (the strut angle is clamped
        // first).
        clsDesign design = ShearBeamEC(300, 0.2);
        design.alfa = 0;
        design.Asw = -1;
        design.QDesign_EC();
        EXPECT_EQ(design.ErrorNumber, 6);
        EXPECT_FLOAT_EQ(design.Asw, -1);
        EXPECT_DOUBLE_EQ(design.Tita, kCot25);
    }
    {
        // No shear: nothing written.
        clsDesign design = ShearBeamEC(0);
        design.Asw = design.Qmax = design.Qbmin = design.s_max = -1;
        design.QDesign_EC();
        EXPECT_EQ(design.ErrorNumber, 0);
        EXPECT_FLOAT_EQ(design.Asw, -1);
        EXPECT_FLOAT_EQ(design.Qmax, -1);
        EXPECT_FLOAT_EQ(design.s_max, -1);
    }
    {
        // VEd 500 with cot theta 2.5 given: VRd,max 442.43 < 500, error 5;
        // the stirrups are designed all the same: 500/(40.5·2.5)·100/86.96
        // = 5.678785. dFtd = 625 kN needs 14.37 cm² > 12 (error 11 after 5).
        clsDesign design = ShearBeamEC(500);
        design.QDesign_EC();
        EXPECT_NEAR(design.Asw, 5.678785, 1e-5);
        EXPECT_NEAR(design.As_s, 14.374425, 1e-4);
        EXPECT_NEAR(design.Qmax, 442.4276, 1e-3);
    }
    {
        // No stirrup legs: a division by zero, reported, no infinite areas.
        RecordingMessageSink sink;
        quarnel::Global::ScopedMessageSink scope(sink);
        clsDesign design = ShearBeamEC(300);
        design.nw = 0;
        design.QDesign_EC();
        EXPECT_TRUE(sink.Listed("11 : "));
        EXPECT_FLOAT_EQ(design.Asw, 0);
    }
}

TEST(QDesign_EC, StrutCotangentOfTheQuadratic) {
    struct Case {
        double a, b, c, theta;
    };
    const Case cases[] = {
        {1, -3, 2, std::atan(1.0)},      // roots 1 and 2: the smaller, 1
        {1, -2.5, 1, std::atan(0.5)},    // roots 0.5 and 2: 2
        {1, -4, 1.75, 0},                // roots 0.5 and 3.5: neither
        {1, 0, 1, 0},                    // no real root
        {0, -3, 2, 0},                   // not a quadratic
        {2, -5, 2, std::atan(0.5)},      // roots 0.5 and 2, a not 1
    };
    for (const Case& c : cases)
        EXPECT_NEAR(clsDesignInspector::StrutCotangent(c.a, c.b, c.c), c.theta, 1e-12)
            << c.a << " " << c.b << " " << c.c;
}

// The web 30 x 50 as a thin-walled section, after the shear design of VEd
// with cot theta 2.5 (VRd,max = 442.4276, VRd,c = 80.6565):
//   tef = A/u = 1500/160 = 9.375 (below b/2 = 15) is raised to 2·aw = 10;
//   Ak = (50 - 10)·(30 - 10) = 800 cm², uk = 2·(30 + 50 - 20) = 120 cm;
//   sin 2theta = 2·0.4/1.16 = 0.689655;
//   TRd,max = 0.689655·0.528·1·2.0·800·10 = 5826.207 kN·cm;
//   TRd,c = 2·800·10·0.133 = 2128 kN·cm.
clsDesign TorsionBeamEC(float Q, float T) {
    clsDesign design = ShearBeamEC(Q);
    design.QDesign_EC();
    design.T = T;
    return design;
}

TEST(TDesign_EC, TheWebAsAThinWalledSection) {
    // T 20 kN·m = 2000 kN·cm, VEd 100:
    //   v = 100/442.4276 + 2000/5826.207 = 0.226027 + 0.343276 = 0.569302;
    //   w = 100/80.6565 + 2000/2128 = 2.179676 > 1: reinforced;
    //   qt = 2000/(2·800) = 1.25 kN/cm;
    //   closed stirrups 1.25·100/(2.5·43.48) = 1.149954 cm²/m a leg;
    //   bars 2.5·120·1.25/43.48 = 8.624655 cm²; tau = 1.25/10·10 = 1.25 MPa.
    clsDesign design = TorsionBeamEC(100, 20);
    design.TDesign_EC();
    EXPECT_EQ(design.ErrorNumber, 0);
    EXPECT_TRUE(design.TwOn);
    EXPECT_NEAR(design.Aswt, 1.149954, 1e-5);
    EXPECT_NEAR(design.Astotw, 8.624655, 1e-4);
    EXPECT_NEAR(design.Tauw, 1.25, 1e-5);
    EXPECT_NEAR(design.MaxQT, 0.569302, 1e-5);
    EXPECT_NEAR(design.MinQT, 2.179676, 1e-5);
    EXPECT_FLOAT_EQ(design.Asf1, 0);
    EXPECT_FLOAT_EQ(design.Asf2, 0);
    EXPECT_DOUBLE_EQ(design.Tita, kCot25);
}

TEST(TDesign_EC, InteractionCases) {
    struct Case {
        const char* name;
        float Q, T;
        bool plate;
        int error;
        double Tita, Aswt, Astotw, Tauw, MaxQT, MinQT;
    };
    const Case cases[] = {
        // No shear: theta = pi/4, sin 2theta = 1, TRd,max = 0.528·2·8000 =
        // 8448; T 30: v = 3000/8448 = 0.355114, w = 3000/2128 = 1.409774;
        // qt = 1.875: stirrups 187.5/43.48 = 4.312328, bars 120·1.875/43.48
        // = 5.174793, tau 1.875.
        {"Q 0", 0, 30, false, 0, kPi / 4, 4.312328, 5.174793, 1.875, 0.355114, 1.409774},
        // No shear, T 20: w = 2000/2128 = 0.939850 <= 1, the concrete alone:
        // error 9, nothing, tau 0; v = 2000/8448 = 0.236742.
        {"concrete alone", 0, 20, false, 9, kPi / 4, 0, 0, 0, 0.236742, 0.939850},
        // VEd 300, T 20: v = 300/442.4276 + 0.343276 = 1.021354 > 1: error
        // 10, still designed as for VEd 100 (w = 3.719468 + 0.939850).
        {"crushing", 300, 20, false, 10, kCot25, 1.149954, 8.624655, 1.25, 1.021354, 4.659329},
        // A strip of a plate: no closed stirrups, qt = 2000/800 = 2.5,
        // bars 2.5·2·30·2.5/43.48 = 8.624655, tau 2.5.
        {"plate", 100, 20, true, 0, kCot25, 0, 8.624655, 2.5, 0.569302, 2.179676},
    };
    for (const Case& c : cases) {
        // Without shear the shear design writes nothing: the resistances of
        // the design for VEd 100 are the ones read.
        clsDesign design = TorsionBeamEC(c.Q == 0 ? 100 : c.Q, c.T);
        design.Q = c.Q;
        design.Plate = c.plate;
        design.TDesign_EC();
        EXPECT_EQ(design.ErrorNumber, c.error) << c.name;
        EXPECT_NEAR(design.Tita, c.Tita, 1e-12) << c.name;
        EXPECT_NEAR(design.Aswt, c.Aswt, 1e-5) << c.name;
        EXPECT_NEAR(design.Astotw, c.Astotw, 1e-4) << c.name;
        EXPECT_NEAR(design.Tauw, c.Tauw, 1e-5) << c.name;
        EXPECT_NEAR(design.MaxQT, c.MaxQT, 1e-5) << c.name;
        EXPECT_NEAR(design.MinQT, c.MinQT, 1e-5) << c.name;
    }
}

TEST(TDesign_EC, APartWithoutAnEnclosedAreaIsError8) {
    // The wall is at least 2·aw = 10 cm. A web 10 wide: tef = 500/120 = 4.17
    // raised to 10, Ak = (50 - 10)·(10 - 10) = 0. A web 8 wide: tef = 3.45
    // raised to 10, Ak = 40·(8 - 10) = -80, which must not pass for negative
    // resistances that satisfy the interaction.
    for (float width : {10.0f, 8.0f}) {
        clsDesign design = TorsionBeamEC(100, 20);
        design.B = width;
        design.GetSecProps();
        design.TDesign_EC();
        EXPECT_EQ(design.ErrorNumber, 8) << width;
        EXPECT_FLOAT_EQ(design.Aswt, 0) << width;
        EXPECT_FLOAT_EQ(design.Astotw, 0) << width;
    }
}

TEST(TDesign_EC, ZeroResistancesOfTheShearDesignAreReported) {
    for (int which = 0; which < 2; ++which) {
        RecordingMessageSink sink;
        quarnel::Global::ScopedMessageSink scope(sink);
        clsDesign design = TorsionBeamEC(100, 20);
        (which == 0 ? design.Qmax : design.Qbmin) = 0;
        design.TDesign_EC();
        EXPECT_TRUE(sink.Listed("11 : ")) << which;
        EXPECT_FLOAT_EQ(design.Aswt, 0) << which;
    }
}

} // namespace
