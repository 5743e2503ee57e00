// The combined stresses of a shear wall worked out by hand: one storey with
// two load blocks, their edge stresses, the square-root combination with the
// ratio-weighted M and N, the two directions and the angles.
#include "solvers/building/CombineWallStresses.h"
#include "solvers/building/PrintWallResults.h"

#include "solvers/building/BuildingModel.h"
#include "solvers/building/BuildingTestSupport.h"
#include "solvers/ListingTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>

namespace quarnel::solvers::building::testing {
namespace {

using quarnel::solvers::testing::ListingLines;

// The section: WA 2.5 gives A = 1.2 WA = 3, WI 4 gives W = sqrt(3 4 / 3) = 2.
constexpr double kArea = 3, kModulus = 2;
// Two blocks of the one storey: M lower, M upper, Q, N. Their edge stresses
// E = N/A + M_lower/W, N/A - M_lower/W, N/A + M_upper/W, N/A - M_upper/W:
//   block 1:  2 + 5 = 7,  2 - 5 = -3,  2 + 2 = 4,  2 - 2 = 0
//   block 2:  1 - 3 = -2, 1 + 3 = 4,   1 + 1 = 2,  1 - 1 = 0
const WallStoreyForces kBlock1{10, 4, 2, 6}, kBlock2{-6, 2, -1, 3};

struct Printed {
    std::ostringstream bytes;
    ListingWriter writer{bytes};
    FieldNotationWriter listing{writer};

    std::vector<std::string> Lines() {
        listing.Flush();
        return ListingLines(bytes.str());
    }
};

TEST(CombineWallStresses, TheFormsCombineBySrssWithRatioWeightedMAndN) {
    Printed out;
    const std::vector<WallStoreyForces> blocks = {kBlock1, kBlock2};
    const std::vector<std::vector<double>> links = {{3, -4}, {4, 3}};
    const WallCombination c =
        CombineWallStresses(out.listing, 1, "KK", blocks, links, kModulus, kArea);
    // S = sqrt(53), 5, sqrt(20), 0; Q = sqrt(4 + 1).
    // Edge 1: ratios 7/sqrt53, -2/sqrt53: M = (70 + 12)/sqrt53, N = (42 - 6)/sqrt53.
    // Edge 2: -3/5, 4/5: M = (-30 - 24)/5, N = (-18 + 12)/5.
    // Edge 3: 4/sqrt20, 2/sqrt20: M = (16 + 4)/sqrt20, N = (24 + 6)/sqrt20.
    // Edge 4: S = 0, at most 1e-6: no M and N.
    const double expected[10] = {82 / std::sqrt(53.0), 36 / std::sqrt(53.0), -10.8, -1.2,
                                 std::sqrt(5.0),       20 / std::sqrt(20.0), 30 / std::sqrt(20.0),
                                 0,                    0,                    std::sqrt(5.0)};
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_NEAR(c.slots[i], expected[i], 1e-12) << "slot " << i + 1;
    ASSERT_EQ(c.links.size(), 2u);
    EXPECT_NEAR(c.links[0], 5, 1e-12);
    EXPECT_NEAR(c.links[1], 5, 1e-12);
    const std::vector<std::string> lines = out.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "    1   KK              11.3      4.9    -10.8     -1.2      2.2"
                        "              4.5      6.7      0.0      0.0      2.2");
}

TEST(CombineWallStresses, TheTwoDirectionsGiveTheStressesTheirResultantsAndAngles) {
    Printed out;
    const std::vector<WallStoreyForces> blocks = {kBlock1, kBlock2};
    const WallCombination c = CombineWallStresses(out.listing, 3, "WG", blocks, {}, kModulus, kArea);
    // Edge (+): sx = (7 + 4)/2 = 5.5, sy = (-2 + 2)/2 = 0: resultant 5.5, angle 0.
    // Edge (-): sx = (-3 + 0)/2 = -1.5, sy = (4 + 0)/2 = 2: resultant 2.5,
    // angle atan(2 / -1.5) + 180 degrees.
    EXPECT_NEAR(c.sx[0], 5.5, 1e-12);
    EXPECT_NEAR(c.sy[0], 0, 1e-12);
    EXPECT_NEAR(c.resultant[0], 5.5, 1e-12);
    EXPECT_EQ(c.angle[0], 0);
    EXPECT_NEAR(c.resultant[1], 2.5, 1e-12);
    EXPECT_NEAR(c.angle[1], 180 - std::atan(4.0 / 3) * 180 / std::numbers::pi, 1e-10);
    EXPECT_TRUE(c.links.empty());
    const std::vector<std::string> lines = out.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].substr(0, 11), "    3   XY ");
    EXPECT_EQ(lines[1], "     SigX/SigY           7.0     -2.0     -3.0      4.0"
                        "                       4.0      2.0      0.0      0.0");
    EXPECT_EQ(lines[2], "   Sig-SR/Theta          5.5      0.0      2.5    126.9");
}

TEST(CombineWallStresses, AnglesOfTheStressPairs) {
    const struct {
        double sx, sy, angle;
    } cases[] = {
        {5, 0, 0},
        {1, 1, 45},
        {-1, -1, -135},
        {-1, 1, 135},
        {-2, 0, 180}, // along -x: its own direction, where atan alone gives 0
        {5e-8, 3, 90},
        {-5e-8, 3, -90},
        {5e-8, -3, -90},
        {5e-8, 5e-8, 0},
        {0, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(StressAngle(c.sx, c.sy), c.angle, 1e-12) << c.sx << ", " << c.sy;
}

TEST(PrintWallResults, TheEarthquakeCombinesTheFormsAndTheirDirectionalSums) {
    // Two forms at 30 and 120 degrees: the X sum takes cos, the Y sum sin
    // of each form's direction; the edge stresses are linear in M and N, so
    // those of the sums are the same sums of the forms' stresses.
    BuildingVnk wall;
    wall.vnst = 1;
    wall.wi = {4};
    wall.wa = {2.5};
    const double t1 = std::numbers::pi / 6, t2 = 2 * std::numbers::pi / 3;
    const std::vector<WallBlock> blocks = {{{kBlock1}, {{3, -4}}}, {{kBlock2}, {{4, 3}}}};
    Printed out;
    PrintWallResults(out.listing, 1, wall, blocks, {2, -5}, std::vector<double>{t1, t2});
    const std::vector<std::string> lines = out.Lines();
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0].substr(0, 11), "    1   KK ");
    const double e1[4] = {7, -3, 4, 0}, e2[4] = {-2, 4, 2, 0};
    std::vector<double> sigma;
    for (int i : {0, 1, 2, 3})
        for (double share : {std::cos(t1), std::sin(t1)})
            sigma.push_back(share == std::cos(t1) ? std::cos(t1) * e1[i] + std::cos(t2) * e2[i]
                                                  : std::sin(t1) * e1[i] + std::sin(t2) * e2[i]);
    // SigX/SigY: E of the X sum and the Y sum at each edge, lower then upper.
    const std::vector<double> printed = LineNumbers(lines[2]);
    ASSERT_EQ(printed.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_NEAR(printed[i], sigma[i], 0.05) << lines[2];
    const double sx = (sigma[0] + sigma[4]) / 2, sy = (sigma[1] + sigma[5]) / 2;
    const std::vector<double> resultant = LineNumbers(lines[3]);
    ASSERT_EQ(resultant.size(), 4u);
    EXPECT_NEAR(resultant[0], std::hypot(sx, sy), 0.05);
    EXPECT_NEAR(resultant[1], StressAngle(sx, sy), 0.05);
    // The link table: the numbers without sign, then per storey the forms'
    // combination and the directions' combination.
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5], ToListingPage("  ГPAHИЧHИ BEPTИKAЛHИ CИЛИ B ГPУП. BPЪЗKA Nш"));
    EXPECT_EQ(lines[6], ToListingPage("   ETAЖ  KOMБ.           2       5"));
    // The forms: sqrt(3^2 + 4^2) and sqrt(4^2 + 3^2). The directions at 90
    // degrees to each other turn each link's pair of forces without
    // changing its length: 5 again.
    EXPECT_EQ(lines[7], "    1     KK            5.0     5.0");
    EXPECT_EQ(lines[8], "          XY            5.0     5.0");
}

} // namespace
} // namespace quarnel::solvers::building::testing
