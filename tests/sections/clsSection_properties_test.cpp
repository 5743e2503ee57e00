// Properties of the eight shapes against closed forms worked by hand, and the
// torsion terms of the open shapes against hand calculations of their fits.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "OneSection.h"
#include "sections/clsSection.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

using sections_test::OneSection;

void ExpectNear(double actual, double expected, double relative, const char* what) {
    EXPECT_NEAR(actual, expected, std::abs(expected) * relative) << what;
}

// Welded "I" 200 × 100 × 6/10 without fillets, worked as plates:
//   A  = 2·100·10 + 180·6 = 3080 mm²
//   Iy = 100·200³/12 − 94·180³/12 (outer rectangle less the two side gaps)
//   Iz = 2·10·100³/12 + 180·6³/12
//   Aqz = 6·(200 − 10) = 1140 mm² (web over the distance of the flange centres)
//   Aqy = 5/6 of the flange area 2000 mm²
// Torsion: each T-junction has D = (t² + t·tw/4)/t = (100 + 15)/10 = 11.5 mm,
// and with r = 0, q = tw/t = 0.6:
//   α = −0.09684·0.36 + 0.27835·0.6 − 0.06971 = 0.0624376
//   It = (2·100·10³ + 180·6³)/3 + 2·α·11.5⁴ − 0.21·2·10⁴
//   k = 1.00124 + 0.00401·0.6 + 0.1389·0.36 = 1.05365, so Wt = It/10.5365 mm.
TEST(SectionProperties, WeldedIWorkedAsPlates) {
    const clsSection t = OneSection({"I", 200, 6, 100, 10, 100, 10});
    EXPECT_TRUE(t.Row().SymmetricY);
    EXPECT_TRUE(t.Row().SymmetricZ);
    EXPECT_DOUBLE_EQ(t.A(), 3080);
    EXPECT_DOUBLE_EQ(t.cy(), 50);
    EXPECT_DOUBLE_EQ(t.Cz(), 100);
    EXPECT_DOUBLE_EQ(t.Iy(), 100 * std::pow(200, 3) / 12 - 94 * std::pow(180, 3) / 12);
    EXPECT_DOUBLE_EQ(t.Iz(), 2 * 10 * std::pow(100, 3) / 12 + 180 * std::pow(6, 3) / 12);
    EXPECT_EQ(t.Iyz(), 0);
    EXPECT_EQ(t.I1(), t.Iy());
    EXPECT_EQ(t.I2(), t.Iz());
    EXPECT_EQ(t.A1(), 0);
    EXPECT_DOUBLE_EQ(t.Aqz(), 1140);
    EXPECT_DOUBLE_EQ(t.Aqy(), 5 * 2000.0 / 6);

    const double junction = 0.0624376 * std::pow(11.5, 4);
    ExpectNear(clsSection::JunctionTermT(10, 6, 0), junction, 1e-7, "α·D⁴");
    const double It = (2 * 100 * 1000 + 180 * 216) / 3.0 + 2 * junction - 0.21 * 2e4;
    ExpectNear(t.It(), It, 1e-7, "It");
    ExpectNear(clsSection::TorsionThicknessOpen('I', 10, 10, 6, 0), 10.5365, 1e-9, "k·t");
    ExpectNear(t.Wt(), It / 10.5365, 1e-7, "Wt");
}

// With T2 = 12 the "I" is no longer symmetric about y. As plates: first
// flange 100 × 10 at z = 5, web 6 × 178 at z = 99, second flange 100 × 12 at
// z = 194: A = 1000 + 1068 + 1200 = 3268, Cz = (5000 + 105732 + 232800)/3268.
TEST(SectionProperties, UnequalFlangesMoveTheCentroid) {
    const clsSection t = OneSection({"I", 200, 6, 100, 10, 100, 12});
    EXPECT_FALSE(t.Row().SymmetricY);
    EXPECT_TRUE(t.Row().SymmetricZ);
    EXPECT_DOUBLE_EQ(t.A(), 3268);
    EXPECT_DOUBLE_EQ(t.Cz(), 343532.0 / 3268);
    const double Cz = 343532.0 / 3268;
    const double Iy = 100 * 1000 / 12.0 + 1000 * std::pow(Cz - 5, 2) + 6 * std::pow(178, 3) / 12 +
                      1068 * std::pow(Cz - 99, 2) + 100 * std::pow(12, 3) / 12 +
                      1200 * std::pow(194 - Cz, 2);
    EXPECT_DOUBLE_EQ(t.Iy(), Iy);
}

// Flanges wider than the height: the major axis is the vertical one.
// Iy = 300·100³/12 − 290·80³/12, Iz = 2·10·300³/12 + 80·10³/12.
TEST(SectionProperties, WideIHasItsMajorAxisVertical) {
    const clsSection t = OneSection({"I", 100, 10, 300, 10, 300, 10});
    EXPECT_DOUBLE_EQ(t.Iy(), 300 * 1e6 / 12 - 290 * std::pow(80, 3) / 12);
    EXPECT_DOUBLE_EQ(t.Iz(), 2 * 10 * std::pow(300, 3) / 12 + 80 * 1000 / 12.0);
    EXPECT_EQ(t.I1(), t.Iz());
    EXPECT_EQ(t.I2(), t.Iy());
    EXPECT_NEAR(t.A1(), kPi / 2, 1e-14);
}

// "T" 150 high, web 8, flange 120 × 12 at the bottom (z = 150), no fillets.
// Plates: web 8 × 138 centred at z = 69 (1104 mm²), flange at z = 144
// (1440 mm²): A = 2544, Cz = (1104·69 + 1440·144)/2544.
// Aqz = S·H = 1200, Aqy = 25/36 of the flange area 1440.
TEST(SectionProperties, TeeWorkedAsPlates) {
    const clsSection t = OneSection({"T", 150, 8, 0, 0, 120, 12});
    EXPECT_FALSE(t.Row().SymmetricY);
    EXPECT_TRUE(t.Row().SymmetricZ);
    EXPECT_DOUBLE_EQ(t.A(), 2544);
    EXPECT_DOUBLE_EQ(t.cy(), 60) << "b2/2";
    const double Cz = (1104 * 69 + 1440 * 144) / 2544.0;
    EXPECT_DOUBLE_EQ(t.Cz(), Cz);
    EXPECT_DOUBLE_EQ(t.Iy(), 8 * std::pow(138, 3) / 12 + 1104 * std::pow(Cz - 69, 2) +
                                 120 * std::pow(12, 3) / 12 + 1440 * std::pow(144 - Cz, 2));
    EXPECT_DOUBLE_EQ(t.Iz(), 12 * std::pow(120, 3) / 12 + 138 * std::pow(8, 3) / 12);
    EXPECT_DOUBLE_EQ(t.Aqz(), 1200);
    EXPECT_DOUBLE_EQ(t.Aqy(), 1440 * 25.0 / 36);
}

// Channel 200 high, web 8, flanges 75 × 11, no fillets. Plates: two flanges
// 75 × 11 centred at y = 37.5 (825 mm² each), web 8 × 178 at y = 4
// (1424 mm²): A = 3074, cy = (1650·37.5 + 1424·4)/3074.
TEST(SectionProperties, ChannelWorkedAsPlates) {
    const clsSection t = OneSection({"C", 200, 8, 75, 11, 75, 11});
    EXPECT_TRUE(t.Row().SymmetricY);
    EXPECT_FALSE(t.Row().SymmetricZ);
    EXPECT_DOUBLE_EQ(t.A(), 3074);
    const double cy = (1650 * 37.5 + 1424 * 4) / 3074.0;
    EXPECT_DOUBLE_EQ(t.cy(), cy);
    EXPECT_DOUBLE_EQ(t.Cz(), 100);
    EXPECT_DOUBLE_EQ(t.Iy(), 75 * std::pow(200, 3) / 12 - 67 * std::pow(178, 3) / 12);
    EXPECT_DOUBLE_EQ(t.Iz(), 2 * (11 * std::pow(75, 3) / 12 + 825 * std::pow(37.5 - cy, 2)) +
                                 178 * std::pow(8, 3) / 12 + 1424 * std::pow(cy - 4, 2));
    EXPECT_EQ(t.Iyz(), 0);
}

// Rolled equal angle 100 × 100 × 10 with a root fillet 12: the corner
// junction's inscribed circle is D = 2·(3·12 + 10 + 10 − √(2·34·34)) =
// 2·(56 − 34·√2) = 15.833 mm. With r = 1.2, q = 1 the fit gives
//   c0 = −0.11641 + 0.26445·1.2 − 0.24677·1.44 + 0.12556·1.728 = 0.06254888
//   c1 = 0.34597 − 0.53266·1.2 + 0.79741·1.44 − 0.40271·1.728 = 0.15916552
//   c2 = −0.15063 + 0.31816·1.2 − 0.57695·1.44 + 0.29625·1.728 = −0.087726
//   α = 0.1339884; and k = 1.7261 − 0.18·1.2 + 0.09761·1.44 = 1.65066 (r > 0.3).
TEST(SectionProperties, RolledAngleJunction) {
    const double D = 2 * (56 - 34 * std::sqrt(2.0));
    EXPECT_NEAR(D, 15.833, 5e-4);
    ExpectNear(clsSection::JunctionTermL(10, 10, 12), 0.1339884 * std::pow(D, 4), 1e-7, "α·D⁴");
    ExpectNear(clsSection::TorsionThicknessOpen('L', 10, 0, 10, 12), 16.5066, 1e-5, "k·t");
    EXPECT_EQ(clsSection::JunctionTermL(0, 10, 12), 0) << "no flange, no junction";
    EXPECT_EQ(clsSection::JunctionTermT(0, 10, 12), 0);

    const clsSection t = OneSection({"L", 100, 10, 100, 10, 0, 0, 12, 6});
    EXPECT_DOUBLE_EQ(t.cy(), t.Cz());
    ExpectNear(t.Iz(), t.Iy(), 1e-12, "equal legs");
    EXPECT_LT(t.Iyz(), 0);
    ExpectNear(t.A1(), kPi / 4, 1e-12, "principal axis at 45°");
}

// The corner fit switches at r = 0.1 and r = 0.3, both ends taking the middle
// formula 3.73 − 9.264·r + 10.24·r² (t = 10, so ri = 1 and 3).
TEST(SectionProperties, CornerThicknessFitSwitchesAtItsLimits) {
    struct Case {
        double ri, k;
    };
    for (const Case& c : {Case{1, 3.73 - 0.9264 + 0.1024}, Case{3, 3.73 - 2.7792 + 0.9216},
                          Case{0.999, 1.7261 - 0.18 * 0.0999 + 0.09761 * 0.0999 * 0.0999},
                          Case{3.001, 1.7261 - 0.18 * 0.3001 + 0.09761 * 0.3001 * 0.3001}}) {
        EXPECT_NEAR(clsSection::TorsionThicknessOpen('C', 10, 10, 8, c.ri), 10 * c.k, 1e-12)
            << "ri " << c.ri;
    }
}

// Solid rectangle: b·h³/12 both ways, 5/6 of A in shear. The torsion constant
// of a rectangle is β·h·b³, with β = 0.229 for h/b = 2 (Timoshenko & Goodier,
// Theory of Elasticity, the table for a rectangular bar); the series form used
// here lies within 0.2 % of it. A square takes 0.1406·h⁴ and 0.208·h³
// (β = 0.1406 and α = 0.208 of the same table).
TEST(SectionProperties, SolidRectangle) {
    const clsSection upright = OneSection({"R", 100, 0, 50});
    EXPECT_DOUBLE_EQ(upright.A(), 5000);
    EXPECT_DOUBLE_EQ(upright.Iy(), 50 * 1e6 / 12);
    EXPECT_DOUBLE_EQ(upright.Iz(), 100 * 125000 / 12.0);
    EXPECT_DOUBLE_EQ(upright.Aqy(), 5000 * 5 / 6.0);
    EXPECT_DOUBLE_EQ(upright.Aqz(), 5000 * 5 / 6.0);
    EXPECT_NEAR(upright.It(), 0.229 * 100 * 125000, 0.002 * 0.229 * 100 * 125000);
    const clsSection flat = OneSection({"R", 50, 0, 100});
    EXPECT_EQ(flat.It(), upright.It());
    EXPECT_EQ(flat.Wt(), upright.Wt());
    EXPECT_NEAR(flat.A1(), kPi / 2, 1e-14) << "the major axis is the vertical one";
    EXPECT_EQ(flat.I1(), flat.Iz());

    const clsSection square = OneSection({"R", 80, 0, 80});
    EXPECT_DOUBLE_EQ(square.It(), 0.1406 * std::pow(80, 4));
    EXPECT_DOUBLE_EQ(square.Wt(), 0.208 * std::pow(80, 3));
}

// Round bar and tube: π·d²/4, π·d⁴/64 about each axis, the polar moment
// 2·I as the torsion constant and 2·It/d as its modulus; the centroid in the
// middle.
TEST(SectionProperties, RoundBarAndTube) {
    const clsSection bar = OneSection({"O", 0, 0, 60});
    ExpectNear(bar.A(), kPi * 3600 / 4, 1e-13, "A");
    ExpectNear(bar.Iy(), kPi * std::pow(60, 4) / 64, 1e-13, "Iy");
    EXPECT_EQ(bar.Iz(), bar.Iy());
    ExpectNear(bar.It(), 2 * bar.Iy(), 1e-13, "It");
    ExpectNear(bar.Wt(), kPi * std::pow(60, 3) / 16, 1e-13, "Wt");
    EXPECT_EQ(bar.cy(), 30);
    EXPECT_EQ(bar.Cz(), 30);
    ExpectNear(bar.Aqz(), 0.9 * bar.A(), 1e-15, "Aqz");

    const clsSection tube = OneSection({"P", 0, 0, 100, 5});
    ExpectNear(tube.A(), kPi * (1e4 - 8100) / 4, 1e-13, "A");
    ExpectNear(tube.Iy(), kPi * (1e8 - std::pow(90, 4)) / 64, 1e-13, "Iy");
    ExpectNear(tube.It(), 2 * tube.Iy(), 1e-13, "It");
    ExpectNear(tube.Wt(), 2 * tube.It() / 100, 1e-13, "Wt");
    EXPECT_EQ(tube.Cz(), 50);
    ExpectNear(tube.Aqy(), tube.A() / 2, 1e-15, "Aqy");
}

// Sharp-cornered tube 200 × 400 × 10: the outer rectangle less the inner one.
// Thin-walled torsion: Am = 190·390 = 74100 mm² inside the wall's centre line,
// p = 2·(190 + 390) = 1160 mm, It = 4·Am²·t/p. The area taken here adds t²
// to Am (its 2·T1² term), which raises It by (1 + 100/74100)² − 1 = 0.27 %.
TEST(SectionProperties, SharpTubeAgainstTheThinWalledTube) {
    const clsSection t = OneSection({"B", 400, 10, 200, 10, 200, 10});
    EXPECT_DOUBLE_EQ(t.A(), 80000 - 180 * 380);
    EXPECT_DOUBLE_EQ(t.Iy(), 200 * std::pow(400, 3) / 12 - 180 * std::pow(380, 3) / 12);
    EXPECT_DOUBLE_EQ(t.Iz(), 400 * std::pow(200, 3) / 12 - 380 * std::pow(180, 3) / 12);
    EXPECT_DOUBLE_EQ(t.Aqz(), 2 * 10 * 390.0);
    const double thin = 4 * 74100.0 * 74100 * 10 / 1160;
    EXPECT_NEAR(t.It(), thin, 0.005 * thin);
    EXPECT_NEAR(t.It() / thin, 1.0027, 0.0001);
}

// A letter outside the eight clears what the row held; a known shape whose
// area comes out 0 writes its flags and A and keeps the rest.
TEST(SectionProperties, UnknownShapeAndZeroArea) {
    clsSection t = OneSection({"I", 200, 6, 100, 10, 100, 10});
    const double Iy = t.Iy();
    for (const char* unknown : {"X", "i", ""}) {
        t = OneSection({"I", 200, 6, 100, 10, 100, 10});
        t.SetShape(unknown);
        t.Properties();
        const SectionRecord& r = t.Row();
        EXPECT_FALSE(r.SymmetricY || r.SymmetricZ) << unknown;
        for (double v :
             {r.A, r.Aqy, r.Aqz, r.Iy, r.Iz, r.Iyz, r.I1, r.I2, r.A1, r.It, r.Wt, r.cy, r.Cz})
            EXPECT_EQ(v, 0) << "'" << unknown << "'";
    }
    t = OneSection({"I", 200, 6, 100, 10, 100, 10});
    for (double* d : {&t.Row().H, &t.Row().S, &t.Row().B1, &t.Row().T1, &t.Row().b2, &t.Row().T2})
        *d = 0;
    t.Properties();
    EXPECT_EQ(t.A(), 0);
    EXPECT_EQ(t.Iy(), Iy) << "kept from before";
    EXPECT_EQ(t.Cz(), 100);
}

// No thickness to divide by: the torsion modulus is 0, never infinite.
TEST(SectionProperties, ZeroThicknessOrPerimeterGivesNoTorsionModulus) {
    // An "I" of web only (both flanges 0 thick): It = h·s³/3 = 200·216/3.
    const clsSection web = OneSection({"I", 200, 6, 100, 0, 100, 0});
    EXPECT_DOUBLE_EQ(web.It(), 200 * 216 / 3.0);
    EXPECT_EQ(web.Wt(), 0);
    EXPECT_EQ(clsSection::TorsionThicknessOpen('I', 0, 0, 6, 0), 0);
    // A tube whose centre line has no length: p = 2·(20 + 10 − 25 − 5) = 0.
    const clsSection tube = OneSection({"B", 10, 5, 20, 25, 20, 25});
    ASSERT_NE(tube.A(), 0);
    EXPECT_EQ(tube.It(), 0);
    EXPECT_EQ(tube.Wt(), 0);
}

} // namespace
