// The strength of a steel section: corner stresses, shear stresses and the
// reduced stress, against hand calculations (E 206 000, Ry 240 MPa; N, N·mm,
// mm, MPa).
#include "RecordingSteel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The welded I 200 × 100 × 6/10 without fillets:
//   A  = 2·100·10 + 180·6 = 3080 mm²
//   Iy = 100·200³/12 − 94·180³/12 = 66 666 666.7 − 45 684 000 = 20 982 666.7 mm⁴
//   Iz = 2·10·100³/12 + 180·6³/12 = 1 666 666.7 + 3 240 = 1 669 906.7 mm⁴
struct WeldedI : SteelFixture {
    WeldedI() : SteelFixture("I", 200, 6, 100, 10, 100, 10) {}
};

TEST(SteelSectionCheck, AxialForceAndMomentGiveTheCornerStress) {
    WeldedI f;
    f.steel.N = -100000;
    f.steel.My = 20e6;
    f.steel.SectionCheck();
    // |N/A| = 100 000/3080 = 32.468; M·c/I = 20e6·100/20 982 666.7 = 95.317;
    // the compressed bottom face carries both: 127.785 MPa.
    EXPECT_NEAR(f.steel.SigMax, 32.468 + 95.317, 0.01);
    EXPECT_TRUE(f.prompter.notices.empty());
}

TEST(SteelSectionCheck, ShearOfTheWebAtTheCentroid) {
    WeldedI f;
    f.steel.Qz = 100000;
    f.steel.SectionCheck();
    // S = 100·10·95 + 6·90·45 = 95 000 + 24 300 = 119 300 mm³;
    // τ = Q·S/(I·t) = 100 000·119 300/(20 982 666.7·6) = 94.76 MPa.
    EXPECT_NEAR(f.steel.TauXZ, 94.76, 0.01);
    EXPECT_NEAR(f.steel.TauMax, 94.76, 0.01);
}

// Equal flanges take half the flange shear. The cut at the face of the web
// (y0 = 50 − 3 = 47, no fillet) runs through the whole height, t = 200; the
// part to its right is the two flange outstands 53 × 10 at 23.5 from the axis
// (the web is centred on the axis): S = 2·530·23.5 = 24 910 mm³.
//   τ = 10 000·24 910/(200·1 669 906.7) = 0.74585, half of it 0.37293 MPa;
// flange holes of pitch 100 and diameter 20 raise it by 100/80: 0.46616.
TEST(SteelSectionCheck, FlangeShearIsHalvedAndRaisedByHoles) {
    struct Case {
        float pitch, diameter, expected;
    };
    for (const Case c : {Case{0, 0, 0.37293f}, Case{100, 20, 0.46616f}, Case{20, 20, 0.37293f},
                         Case{10, 20, 0.37293f}}) {
        WeldedI f;
        f.steel.Qy = 10000;
        f.steel.SF = c.pitch;
        f.steel.df = c.diameter;
        f.steel.SectionCheck();
        EXPECT_NEAR(f.steel.TauXY, c.expected, 1e-4) << "SF " << c.pitch << " df " << c.diameter;
    }
}

TEST(SteelSectionCheck, RoundTubeTakesTheResultantMoment) {
    // Tube Ø100 × 10: I = π·(100⁴ − 80⁴)/64 = π·59 040 000/64 = 2 898 119 mm⁴;
    // M = √(3² + 4²) = 5 kN·m: σ = 5e6·50/2 898 119 = 86.263 MPa.
    SteelFixture f("P", 0, 0, 100, 10);
    f.steel.My = 3e6;
    f.steel.Mz = 4e6;
    f.steel.SectionCheck();
    EXPECT_NEAR(f.steel.SigMax, 86.263, 0.01);
}

// The angle 100 × 100 × 10 without roundings: the leg 100 × 10 along the top,
// the leg 10 × 90 below it at the left.
//   A = 1000 + 900 = 1900; cy = Cz = (1000·50 + 900·5)/1900 = 28.6842
//   Iy = Iz = 100·10³/12 + 1000·23.6842² + 10·90³/12 + 900·26.3158² = 1 800 043.9
//   Iyz = Σ A·(y − cy)(z − Cz) = 1000·21.3158·(−23.6842) + 900·(−23.6842)·26.3158
//       = −1 065 789.5 mm⁴
TEST(SteelSectionCheck, AngleInItsOwnAxesLeavesTheMissingCorner) {
    SteelFixture f("L", 100, 10, 100, 10);
    f.steel.My = 10e6;
    f.steel.Mz = -5e6;
    f.steel.SectionCheck();
    // M1 = 10e6, M2 = 5e6, I1 = I2 = 1 800 043.9:
    //   top left  |10e6/I·28.684 + 5e6/I·28.684|            = 239.03
    //   top right |10e6/I·28.684 + 5e6/I·(28.684 − 100)|    = 38.74
    //   bottom left |10e6/I·(28.684 − 100) + 5e6/I·28.684|  = 316.51
    // the bottom right (594.28) lies outside the angle and is not taken.
    EXPECT_NEAR(f.steel.SigMax, 316.51, 0.02);
}

TEST(SteelSectionCheck, AngleFreeToTwistIsTakenInItsPrincipalAxes) {
    SteelFixture f("L", 100, 10, 100, 10);
    f.steel.LefB = 1000;
    f.steel.N = -190000;
    f.steel.My = 10e6;
    f.steel.Mz = 4e6;
    f.steel.SectionCheck();
    // Unsymmetric bending in the section's own axes, with u = cy − w, v = Cz − d
    // and D = Iy·Iz − Iyz² = 2.104 3e12:
    //   σ = N/A + a·v + b·u,  a = (My·Iz + Mz·Iyz)/D,  b = −(Mz·Iy + My·Iyz)/D
    //   a = (18.000 4e12 − 4.263 2e12)/D = 6.528 3, b = (−7.200 2e12 + 10.657 9e12)/D
    //   = 1.643 2 (×1e-6 per mm); N/A = −100
    //   heel (0, 0):      −100 + 28.684·(6.5283 + 1.6432)        = 134.39
    //   top toe (100, 0): −100 + 28.684·6.5283 − 71.316·1.6432    = −29.93
    //   side toe (0, 100): −100 − 71.316·6.5283 + 28.684·1.6432   = −518.44
    // The principal axes (45°, I1 = 2 865 833, I2 = 734 254) give the same
    // stresses; the largest is 518.44.
    EXPECT_NEAR(f.steel.SigMax, 518.44, 0.05);
}

TEST(SteelSectionCheck, BoxWithoutAxialForceTakesOnlyTheShear) {
    // N = 0: the bending terms of the junction take the sign of N, 0, so the
    // reduced stress is √3·τc; with torsion alone τc = T/Wt.
    SteelFixture f("B", 200, 10, 100, 10);
    f.steel.My = 30e6;
    f.steel.T = 5e6;
    f.steel.SectionCheck();
    const double tau = 5e6 / f.section.Wt();
    EXPECT_NEAR(f.steel.TauT, tau, 1e-3);
    EXPECT_NEAR(f.steel.SigRed, std::sqrt(3.0) * tau, 1e-3);
}

TEST(SteelSectionCheck, NegativeTorsionLowersTheCombinedShear) {
    // The junction shear of the box under Qz alone, τw, then with T < 0:
    // τc = τw − |T|/Wt, and with N = 0 SigRed = √3·|τc|.
    SteelFixture f("B", 200, 10, 100, 10);
    f.steel.Qz = 100000;
    f.steel.SectionCheck();
    const double shearOnly = f.steel.SigRed;
    f.steel.T = -1e6;
    f.steel.SectionCheck();
    const double tauT = -1e6 / f.section.Wt();
    EXPECT_NEAR(f.steel.TauT, tauT, 1e-4);
    EXPECT_NEAR(f.steel.SigRed, shearOnly + std::sqrt(3.0) * tauT, 1e-3);
}

TEST(SteelSectionCheck, SectionsWithoutJunctionsTakeTheExtremes) {
    // A solid 100 × 200 under Qz: the rectangle's τ = 1.5·Q/A = 7.5 MPa, and
    // under My 10 kN·m σ = 6·M/(b·h²) = 15 MPa: SigRed = √(15² + 3·7.5²) = 19.843.
    SteelFixture f("R", 200, 0, 100, 0);
    f.steel.SigRed = 999;
    f.steel.Qz = 100000;
    f.steel.My = 10e6;
    f.steel.SectionCheck();
    EXPECT_NEAR(f.steel.SigMax, 15, 1e-3);
    EXPECT_NEAR(f.steel.TauXZ, 7.5, 1e-3);
    EXPECT_NEAR(f.steel.SigRed, 19.843, 1e-3);
}

TEST(SteelSectionCheck, FlangesWithoutWidthAreAFailureShownOnce) {
    SteelFixture f("I", 200, 6, 0, 10, 0, 10);
    f.steel.SteelCheck();
    EXPECT_TRUE(f.steel.IsError);
    EXPECT_EQ(f.steel.ErrMessage, "11: Division by zero");
    ASSERT_EQ(f.prompter.notices.size(), 1u);
    EXPECT_EQ(f.prompter.notices[0], "11: Division by zero");
    EXPECT_TRUE(f.steel.log.empty()); // the check ends at the failure
}

} // namespace
