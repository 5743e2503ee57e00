// Bolt holes placed in the current row (positions, sizes, colours and list
// order worked by hand from the rows' rules) and the net-section values they
// leave, against the section worked by hand as a sum of signed rectangles.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "model/FrameRecords.h"
#include "OneSection.h"
#include "sections/clsSection.h"

namespace {

using sections_test::Dimensions;
using sections_test::OneSection;

constexpr int32_t W = clsSection::kHoleWhite, Yl = clsSection::kHoleYellow,
                  Rd = clsSection::kHoleRed;

struct Hole {
    float Y, Z, Width, Height;
    int32_t Color;
};

struct Pattern {
    int32_t nw;
    float dw, sw;
    int32_t nf;
    float df, sf;
};

struct LayoutCase {
    const char* what;
    Dimensions section;
    Pattern pattern;
    std::vector<Hole> holes; // in list order
};

// Welded "I" 200 × 100 × 6/10 without fillets.
const Dimensions kWeldedI{"I", 200, 6, 100, 10, 100, 10};
// "I" 400 × 300 × 10/20, wide enough for three flange holes.
const Dimensions kWideI{"I", 400, 10, 300, 20, 300, 20};
const Dimensions kTube{"B", 300, 10, 200, 10, 200, 10};
const Dimensions kAngle{"L", 100, 10, 100, 10, 0, 0, 10};
const Dimensions kChannel{"C", 200, 8, 80, 10, 80, 10};
const Dimensions kTee{"T", 150, 8, 0, 0, 120, 12};
const Dimensions kSolid{"R", 200, 0, 100};
const Dimensions kPipe{"P", 0, 0, 100, 5};

// M is the least distance from the face of the perpendicular plate to a
// centre, max(1.5·d + ri, 2·d); without fillets 2·d.
const std::vector<LayoutCase> kLayouts{
    // p = sw/2 = 50; (H/2 − max T) − M = 90 − 40 = 50 is not exceeded: white.
    {"I two web holes", kWeldedI, {2, 20, 100, 0, 0, 0}, {{0, 50, 6, 20, W}, {0, -50, 6, 20, W}}},
    // p = 0 once, then 60 > 50: yellow.
    {"I three web holes",
     kWeldedI,
     {3, 20, 60, 0, 0, 0},
     {{0, 0, 6, 20, W}, {0, 60, 6, 20, Yl}, {0, -60, 6, 20, Yl}}},
    // One hole needs no spacing, but its test 2.5·20 > 0 fails.
    {"I one web hole without spacing", kWeldedI, {1, 20, 0, 0, 0, 0}, {{0, 0, 6, 20, Yl}}},
    // o = 0 lies over the web (0 < S/2 + M = 45): yellow; o = 100 keeps
    // 100 ≤ 150 − 30 and 100 ≥ 45: white. Second flange at Z = (H − T2)/2.
    {"I three holes per flange",
     kWideI,
     {0, 0, 0, 3, 20, 100},
     {{0, 190, 20, 20, Yl},
      {0, -190, 20, 20, Yl},
      {100, 190, 20, 20, W},
      {-100, 190, 20, 20, W},
      {100, -190, 20, 20, W},
      {-100, -190, 20, 20, W}}},
    // o = 50 > (100 − 20)/2 = 40: off the flange, red.
    {"I flange holes off the plate",
     kWeldedI,
     {0, 0, 0, 2, 20, 100},
     {{50, 95, 20, 10, Rd}, {-50, 95, 20, 10, Rd}, {50, -95, 20, 10, Rd}, {-50, -95, 20, 10, Rd}}},
    // Side walls at Y = ∓(B1 − S)/2 = ∓95; (150 − 10) − 40 = 100 ≥ 50: white.
    // Flanges at Z = ±(H − T1)/2 = ±145; 50 ≤ 100 − 30 and 50 ≥ 5 + 40.
    {"B two holes per wall and per flange",
     kTube,
     {2, 20, 100, 2, 20, 100},
     {{-95, 50, 10, 20, W},
      {-95, -50, 10, 20, W},
      {95, -50, 10, 20, W},
      {95, 50, 10, 20, W},
      {50, 145, 20, 10, W},
      {-50, 145, 20, 10, W},
      {50, -145, 20, 10, W},
      {-50, -145, 20, 10, W}}},
    // M = max(1.5·17 + 10, 34) = 35.5, so z = 10 + 35.5 = 45.5 and 95.5;
    // 95.5 > H − 17/2 = 91.5 is off the leg.
    {"L up the vertical leg",
     kAngle,
     {2, 17, 50, 0, 0, 0},
     {{5, 45.5f, 10, 17, W}, {5, 95.5f, 10, 17, Rd}}},
    // 2.5·17 = 42.5 > 40 fails the spacing; 85.5 also lies beyond H − 1.5·17.
    {"L closer spacing",
     kAngle,
     {2, 17, 40, 0, 0, 0},
     {{5, 45.5f, 10, 17, Yl}, {5, 85.5f, 10, 17, Yl}}},
    // L flange: y = S + M = 10 + 35.5; T1/2 = 5 deep.
    {"L horizontal leg", kAngle, {0, 0, 0, 1, 17, 0}, {{45.5f, 5, 17, 10, Yl}}},
    // Web at Y = S/2 = 4; flanges out from the web: y = 8 + 24 = 32 and 67,
    // 67 > B1 − 1.5·12 = 62: yellow; first flange before second.
    {"C web and flanges",
     kChannel,
     {2, 20, 100, 2, 12, 35},
     {{4, 50, 8, 20, W},
      {4, -50, 8, 20, W},
      {32, -95, 12, 10, W},
      {32, 95, 12, 10, W},
      {67, -95, 12, 10, Yl},
      {67, 95, 12, 10, Yl}}},
    // Only the flange at the far end: Z = (150 − 12)/2 = 69; o = 30 lies
    // within S/2 + M = 4 + 32 of the centre line: yellow.
    {"T flange", kTee, {0, 0, 0, 2, 16, 60}, {{30, 69, 16, 12, Yl}, {-30, 69, 16, 12, Yl}}},
    // Web holes across the whole width; flange holes through the whole
    // height at o = 30 > 50 − 30: yellow.
    {"R across and through",
     kSolid,
     {2, 20, 100, 2, 20, 60},
     {{0, 50, 100, 20, W}, {0, -50, 100, 20, W}, {30, 0, 20, 200, Yl}, {-30, 0, 20, 200, Yl}}},
    // Mid-wall radius 47.5; arc 2π·47.5/4 ≈ 74.6 ≥ 2.5·10: white. The
    // flange numbers play no part.
    {"P round the wall",
     kPipe,
     {4, 10, 1, 2, 10, 30},
     {{47.5f, 0, 5, 10, W}, {0, 47.5f, 5, 10, W}, {-47.5f, 0, 5, 10, W}, {0, -47.5f, 5, 10, W}}},
    // Two holes of 70: the arc 2π·47.5/2 ≈ 149.2 is short of 2.5·70 = 175,
    // yellow (a pipe hole is never red).
    {"P closer than the spacing",
     kPipe,
     {2, 70, 1, 0, 0, 0},
     {{47.5f, 0, 5, 70, Yl}, {-47.5f, 0, 5, 70, Yl}}},
    // Guards: no holes of the kind that fails.
    {"two web holes without spacing", kWeldedI, {2, 20, 0, 0, 0, 0}, {}},
    {"web holes without diameter", kWeldedI, {2, 0, 100, 0, 0, 0}, {}},
    {"no web holes", kWeldedI, {0, 20, 100, 0, 0, 0}, {}},
    {"negative web count", kWeldedI, {-2, 20, 100, 0, 0, 0}, {}},
    {"negative flange count", kWideI, {0, 0, 0, -3, 20, 100}, {}},
    {"web count above the limit", kWeldedI, {1001, 1, 3, 0, 0, 0}, {}},
    {"flange count above the limit", kWideI, {0, 0, 0, 1001, 1, 3}, {}},
    {"P without spacing", kPipe, {4, 10, 0, 0, 0, 0}, {}},
    {"O takes no holes", {"O", 0, 0, 100}, {2, 10, 30, 2, 10, 30}, {}},
};

TEST(SectionHoles, LayoutsWorkedByHand) {
    for (const LayoutCase& c : kLayouts) {
        clsSection t = OneSection(c.section);
        const Pattern& p = c.pattern;
        t.AddHoles(p.nw, p.dw, p.sw, p.nf, p.df, p.sf);
        const std::vector<HoleRecord>& list = t.Holes();
        ASSERT_EQ(list.size(), c.holes.size() + 1) << c.what;
        EXPECT_EQ(list[0].Width, 0) << c.what << ": slot 0 is blank";
        for (std::size_t n = 0; n < c.holes.size(); ++n) {
            const Hole& e = c.holes[n];
            const HoleRecord& h = list[n + 1];
            EXPECT_NEAR(h.Y, e.Y, 1e-4) << c.what << ", hole " << n + 1;
            EXPECT_NEAR(h.Z, e.Z, 1e-4) << c.what << ", hole " << n + 1;
            EXPECT_EQ(h.Width, e.Width) << c.what << ", hole " << n + 1;
            EXPECT_EQ(h.Height, e.Height) << c.what << ", hole " << n + 1;
            EXPECT_EQ(h.Color, e.Color) << c.what << ", hole " << n + 1;
        }
    }
}

TEST(SectionHoles, ColoursAreWindowsValuesRedInTheLowByte) {
    EXPECT_EQ(clsSection::kHoleWhite, 0xFFFFFF);
    EXPECT_EQ(clsSection::kHoleYellow, 0x00FFFF); // red and green
    EXPECT_EQ(clsSection::kHoleRed, 0x0000FF);
}

TEST(SectionHoles, CountsOfOneKindUpToTheLimit) {
    // A thousand web holes in each wall of a tube: 2000 in all.
    clsSection t = OneSection(kTube);
    t.AddHoles(1000, 1, 3, 1000, 1, 3);
    EXPECT_EQ(t.Holes().size(), 1u + 2000 + 2 * 1000);
    // A huge typed count places nothing (no list to fill, no preview to wait for).
    t.AddHoles(1'000'000'000, 1, 3, 2'000'000'000, 1, 3);
    EXPECT_EQ(t.Holes().size(), 1u);
    t.AddHoles(2, 20, 100, 0, 0, 0);
    t.ClearHoles();
    EXPECT_EQ(t.Holes().size(), 1u);
}

// A count typed or read from a document as a number reaches AddHoles as a
// whole 32-bit number; one that does not fit places no holes.
TEST(SectionHoles, TypedAndStoredCountsBecomeWholeNumbersOrNone) {
    struct Case {
        double value;
        int32_t count;
    };
    const double big = 4294967296.0, nan = std::numeric_limits<double>::quiet_NaN();
    for (const Case& c : std::vector<Case>{{2, 2},
                                           {2.5, 2},
                                           {3.5, 4},
                                           {-1.4, -1},
                                           {2147483647.0, 2147483647},
                                           {-2147483648.0, -2147483647 - 1},
                                           {2147483648.0, 0},
                                           {big * 1000, 0},
                                           {-big, 0},
                                           {nan, 0},
                                           {std::numeric_limits<double>::infinity(), 0}})
        EXPECT_EQ(HoleRow::CountOf(c.value), c.count) << c.value;
    clsSection t = OneSection(kWeldedI);
    t.AddHoles(HoleRow::CountOf(5e9), 20, 100, HoleRow::CountOf(-5e9), 20, 30);
    EXPECT_EQ(t.Holes().size(), 1u);
    t.AddHoles(HoleRow::CountOf(1.5), 20, 100, 0, 0, 0);
    EXPECT_EQ(t.Holes().size(), 3u) << "1.5 rounds to 2";
}

// A section as signed rectangles (y0, y1) × (z0, z1), holes negative: area,
// centroid and the moments about it summed by hand.
struct Rect {
    double y0, y1, z0, z1, sign = 1;
};

struct Plates {
    double A = 0, cy = 0, cz = 0, Iy = 0, Iz = 0, Iyz = 0;
    explicit Plates(const std::vector<Rect>& rects) {
        double my = 0, mz = 0;
        for (const Rect& r : rects) {
            const double a = r.sign * (r.y1 - r.y0) * (r.z1 - r.z0);
            A += a;
            my += a * (r.y0 + r.y1) / 2;
            mz += a * (r.z0 + r.z1) / 2;
        }
        cy = my / A, cz = mz / A;
        for (const Rect& r : rects) {
            const double b = r.y1 - r.y0, h = r.z1 - r.z0, a = r.sign * b * h;
            const double ey = (r.y0 + r.y1) / 2 - cy, ez = (r.z0 + r.z1) / 2 - cz;
            Iy += r.sign * b * h * h * h / 12 + a * ez * ez;
            Iz += r.sign * h * b * b * b / 12 + a * ey * ey;
            Iyz += a * ey * ez;
        }
    }
};

void ExpectNetEqualsGross(const clsSection& t, const char* what) {
    EXPECT_DOUBLE_EQ(t.Ant(), t.A()) << what;
    EXPECT_DOUBLE_EQ(t.Cynt(), t.cy()) << what;
    EXPECT_DOUBLE_EQ(t.Cznt(), t.Cz()) << what;
    EXPECT_DOUBLE_EQ(t.Iynt(), t.Iy()) << what;
    EXPECT_DOUBLE_EQ(t.Iznt(), t.Iz()) << what;
    EXPECT_NEAR(t.Iyznt(), t.Iyz(), 1e-9 * t.Iy()) << what;
    float I1, I2, A1;
    t.GetI1I2nt(I1, I2, A1);
    EXPECT_FLOAT_EQ(I1, static_cast<float>(t.I1())) << what;
    EXPECT_FLOAT_EQ(I2, static_cast<float>(t.I2())) << what;
}

TEST(SectionNet, WithoutHolesTheNetSectionIsTheGrossOne) {
    for (const Dimensions& d : {kWeldedI, kTube, kAngle, kChannel, kTee, kSolid, kPipe,
                                Dimensions{"L", 120, 8, 80, 10, 0, 0, 9, 4},
                                Dimensions{"I", 300, 7, 150, 10, 120, 12, 15, 3}}) {
        const clsSection t = OneSection(d);
        ExpectNetEqualsGross(t, d.shape);
    }
    // The angle's axes are turned: GetI1I2nt follows the gross rule.
    const clsSection t = OneSection({"L", 120, 8, 80, 10, 0, 0, 9, 4});
    float I1, I2, A1;
    t.GetI1I2nt(I1, I2, A1);
    EXPECT_NE(t.Iyz(), 0);
    EXPECT_NEAR(A1, t.A1(), 1e-5);
}

// Welded I with two web holes of 20 mm at ±50 from mid-height:
//   Ant = 3080 − 2·6·20 = 2840 mm², the centroid stays at (50, 100),
//   Iynt = Iy − 2·(120·50² + 6·20³/12), Iznt = Iz − 2·20·6³/12.
TEST(SectionNet, WeldedIWithTwoWebHoles) {
    clsSection t = OneSection(kWeldedI);
    t.AddHoles(2, 20, 100, 0, 0, 0);
    const double Iy = 100 * std::pow(200, 3) / 12 - 94 * std::pow(180, 3) / 12;
    const double Iz = 2 * 10 * std::pow(100, 3) / 12 + 180 * std::pow(6, 3) / 12;
    EXPECT_NEAR(Iy, 20.9827e6, 50);
    EXPECT_DOUBLE_EQ(t.Ant(), 2840);
    EXPECT_DOUBLE_EQ(t.Cynt(), 50);
    EXPECT_DOUBLE_EQ(t.Cznt(), 100);
    EXPECT_DOUBLE_EQ(t.Iynt(), Iy - 2 * (120 * 50.0 * 50 + 6 * 8000.0 / 12));
    EXPECT_DOUBLE_EQ(t.Iznt(), Iz - 2 * 20 * 216.0 / 12);
    EXPECT_NEAR(t.Iyznt(), 0, 1e-6);
    float I1, I2, A1;
    t.GetI1I2nt(I1, I2, A1);
    EXPECT_FLOAT_EQ(I1, static_cast<float>(t.Iynt()));
    EXPECT_FLOAT_EQ(I2, static_cast<float>(t.Iznt()));
    EXPECT_EQ(A1, 0);

    // Flange holes off the plate (red) still take their area: 4·20·10.
    t.AddHoles(0, 0, 0, 2, 20, 100);
    EXPECT_DOUBLE_EQ(t.Ant(), 3080 - 800);
}

// The 100 × 100 × 10 angle without fillets with two holes of 17 mm up its
// vertical leg (M = 2·17 = 34: z = 44 and 94, y = 5, 10 × 17 each): the
// unsymmetric pattern moves the centroid, tilts the axes further, and
// everything follows the hand sum of the plates less the holes.
TEST(SectionNet, UnsymmetricPatternFollowsTheHandSum) {
    clsSection t = OneSection({"L", 100, 10, 100, 10});
    t.AddHoles(2, 17, 50, 0, 0, 0);
    ASSERT_EQ(t.Holes().size(), 3u);
    EXPECT_EQ(t.Holes()[1].Z, 44);
    EXPECT_EQ(t.Holes()[2].Z, 94);
    const Plates gross({{0, 100, 0, 10}, {0, 10, 10, 100}});
    const Plates net(
        {{0, 100, 0, 10}, {0, 10, 10, 100}, {0, 10, 35.5, 52.5, -1}, {0, 10, 85.5, 102.5, -1}});
    EXPECT_NEAR(t.A(), gross.A, 1e-9);
    EXPECT_NEAR(t.Ant(), net.A, 1e-9);
    EXPECT_NEAR(net.A, 1900 - 340, 1e-9);
    EXPECT_NEAR(t.Cynt(), net.cy, 1e-9);
    EXPECT_NEAR(t.Cznt(), net.cz, 1e-9);
    // The moment sum by hand: (28.684·1900 − 170·(44 + 94)) / 1560.
    EXPECT_NEAR(t.Cznt(), (54500.0 - 170 * 138) / 1560, 1e-9);
    EXPECT_NEAR(t.Iynt(), net.Iy, 1e-6 * net.Iy);
    EXPECT_NEAR(t.Iznt(), net.Iz, 1e-6 * net.Iz);
    EXPECT_NEAR(t.Iyznt(), net.Iyz, 1e-6 * std::abs(net.Iyz));

    // Principal values: I1,2 = m ± √(((Iy − Iz)/2)² + Iyz²).
    const double m = (net.Iy + net.Iz) / 2;
    const double R = std::sqrt((net.Iy - net.Iz) * (net.Iy - net.Iz) / 4 + net.Iyz * net.Iyz);
    float I1, I2, A1;
    t.GetI1I2nt(I1, I2, A1);
    EXPECT_NEAR(I1, m + R, 1e-6 * (m + R));
    EXPECT_NEAR(I2, m - R, 1e-5 * (m - R));
    EXPECT_NEAR(A1, std::atan((net.Iy - (m + R)) / net.Iyz), 1e-5);
}

TEST(SectionNet, HolesTakingTheWholeAreaLeaveNoCentroid) {
    clsSection t = OneSection(kSolid);
    t.AddHoles(1, 200, 0, 0, 0, 0); // 100 wide, 200 high: the whole section
    ASSERT_EQ(t.Holes().size(), 2u);
    EXPECT_EQ(t.Ant(), 0);
    EXPECT_EQ(t.Cynt(), 0);
    EXPECT_EQ(t.Cznt(), 0);
}

TEST(SectionNet, TheListBelongsToTheTableNotToARow) {
    clsSection t = OneSection(kWeldedI);
    t.Add();
    t.SetShape("R");
    t.SetB1(100);
    t.SetH(200);
    t.Properties();
    t.SetCurrent(1);
    t.AddHoles(2, 20, 100, 0, 0, 0);
    t.SetCurrent(2);
    ASSERT_EQ(t.Holes().size(), 3u);
    EXPECT_EQ(t.Holes()[1].Width, 6) << "still the web holes of row 1";
    EXPECT_DOUBLE_EQ(t.Ant(), 20000 - 240);

    // Copy and Import carry rows, not holes.
    clsSection other = OneSection(kTube);
    other.Copy(t);
    EXPECT_EQ(other.Holes().size(), 1u);
    other.AddHoles(2, 20, 100, 0, 0, 0);
    t.Import(other);
    EXPECT_EQ(t.Holes().size(), 3u);
    EXPECT_EQ(t.Holes()[1].Width, 6);
    t.Clear();
    EXPECT_EQ(t.Holes().size(), 3u) << "clearing the rows leaves the list";
}

} // namespace
