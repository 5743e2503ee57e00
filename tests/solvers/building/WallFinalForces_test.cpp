// Whole mezor runs of projects with shear walls: the wall's moments, shears
// and displacements of the wind pass against the statics and the deflection
// of a cantilever, and the storey forces of walls and frames together in
// equilibrium with the wind.
#include "solvers/building/BuildingTestSupport.h"
#include "solvers/common/ListingLine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <sstream>

namespace quarnel::solvers::building::testing {
namespace {

constexpr double kEmod = 3e4, kPois = 0.2, kG2 = 2 * (1 + kPois);
constexpr double kHeight = 3;

struct Vnk {
    double x, y, angle; // angle in degrees
    std::vector<double> wi, wa; // a wall's sections; a frame has none
};

std::string StoreyLine(double xm, double ym) {
    char line[96];
    std::snprintf(line, sizeof line, "%10.1f%10.1f%10.2f%10.2f%10.1f%10.1f%10.1f%10.1f", 100.0,
                  1000.0, xm, ym, kHeight, 0.0, 0.0, 0.0);
    return line;
}

// A wind-only project of nst storeys over the mass centres (xm, ym): the
// walls first, then the frames, then the wind records (Fx, Fy, Mz of the
// wind along x, then of the wind along y, per storey).
std::string Project(int nst, const std::vector<Vnk>& vnk, const std::vector<double>& xm,
                    const std::vector<double>& ym, const std::vector<std::array<double, 6>>& wind,
                    const std::string& marks = "*W*") {
    int walls = 0;
    for (const Vnk& v : vnk)
        walls += v.wi.empty() ? 0 : 1;
    std::ostringstream text;
    text << " " << nst << "  " << vnk.size() << "  " << walls << "\r\n " << kEmod << "  " << kPois
         << "  0.00001  0\r\n" << marks << "\r\n"
         << " 1.0  0.25  0.15  2  " << (marks[0] == 'E' ? 2 : 0)
         << "  1.0  1.0  0.8  2.5  0.4  0.8  1.0  0.0\r\n"
         << "Client\r\n\r\nObject\r\n\r\nEngineer\r\nReviewer\r\nkN, m, deg\r\n";
    for (int i = 0; i < nst; ++i)
        text << StoreyLine(xm[static_cast<std::size_t>(i)], ym[static_cast<std::size_t>(i)])
             << "\r\n";
    for (const Vnk& v : vnk) {
        text << " " << (v.wi.empty() ? nst : static_cast<int>(v.wi.size())) << "  " << v.x << "  "
             << v.y << "  " << v.angle;
        if (v.wi.empty()) {
            text << "\r\n";
            continue;
        }
        text << "  -1  -1\r\n";
        for (std::size_t k = 0; k < v.wi.size(); ++k)
            text << " " << v.wi[k] << "  " << v.wa[k] << "\r\n";
    }
    for (const auto& storey : wind) {
        for (double value : storey)
            text << " " << value;
        text << "\r\n";
    }
    return text.str();
}

// The rows of a wall's block after its heading: storey, M-lower, M-upper,
// Q, N, displacement times 1000.
std::vector<std::vector<double>> WallRows(const std::string& listing, int wall,
                                          const std::string& heading, int storeys) {
    const std::string start = ToListingPage(" BHK  " + std::to_string(wall) + "\r\n");
    std::size_t at = listing.find(start);
    EXPECT_NE(at, std::string::npos) << "wall " << wall;
    at = listing.find(ToListingPage(heading), at);
    EXPECT_NE(at, std::string::npos) << heading;
    std::vector<std::vector<double>> rows;
    if (at == std::string::npos) return rows;
    for (int skip = 0; skip < 3; ++skip)
        at = listing.find("\r\n", at) + 2;
    for (int s = 0; s < storeys; ++s) {
        const std::size_t end = listing.find("\r\n", at);
        rows.push_back(LineNumbers(listing.substr(at, end - at)));
        at = end + 2;
    }
    return rows;
}

struct WindRun {
    TemporaryFolder folder;
    MezorResult result;
};

// The frames (VNK after the walls) get shear-frame matrices of the storey
// stiffness k each.
void RunWind(WindRun& run, int nst, const std::vector<Vnk>& vnk, const std::vector<double>& xm,
             const std::vector<double>& ym, const std::vector<std::array<double, 6>>& wind,
             double k, const std::string& marks = "*W*", int states = 0) {
    WriteBytes(run.folder.path() / "house.dvk", Project(nst, vnk, xm, ym, wind, marks));
    for (std::size_t j = 0; j < vnk.size(); ++j)
        if (vnk[j].wi.empty()) {
            char name[32];
            std::snprintf(name, sizeof name, "house.k%02zu", j + 1);
            WriteBytes(run.folder.path() / name,
                       VlsMatrixBytes(nst, 0, states,
                                      [&] {
                                          std::vector<double> reals = ShearFrame(std::vector<double>(
                                              static_cast<std::size_t>(nst), k));
                                          reals.resize(reals.size() + static_cast<std::size_t>(
                                                                          nst * states), 1.0);
                                          return reals;
                                      }()));
        }
    run.result = RunMezor(run.folder.path(), {"house.dvk"}, "", "house.pvk", AllPhases());
}

TEST(WallFinalForces, AWallAloneAlongXCarriesTheXWindAsACantilever) {
    // A uniform wall of three storeys of 3 along x through the mass centres,
    // two frames along y for the rest: the x wind (10, 20, 30 at the levels
    // z = 3, 6, 9) goes to the wall alone. By statics the moment at level z
    // is -sum over the levels z_t above of F_t (z_t - z) (negative for a wall
    // bent towards +x), the shear of storey i the sum of the forces from
    // storey i up; the deflection at z_i is sum of F_t f(z_i, z_t) with the
    // cantilever's f = z^2 (3 z' - z) / (6 E I) + z G2 / (E A), z <= z'.
    const double i = 2, a = 1.5;
    const std::vector<Vnk> vnk = {{0, 0, 0, {i, i, i}, {a, a, a}}, {5, 0, 90, {}, {}},
                                  {-5, 0, 90, {}, {}}};
    const std::vector<std::array<double, 6>> wind = {
        {10, 0, 0, 0, 5, 0}, {20, 0, 0, 0, 5, 0}, {30, 0, 0, 0, 5, 0}};
    WindRun run;
    RunWind(run, 3, vnk, {0, 0, 0}, {0, 0, 0}, wind, 1000);
    ASSERT_EQ(run.result.status, 0) << run.result.console;
    const std::vector<std::vector<double>> rows =
        WallRows(run.result.listing, 1, " BETPOBO BЪЗДEЙCTBИE ПO X", 3);
    ASSERT_EQ(rows.size(), 3u);
    const double force[3] = {10, 20, 30};
    for (int s = 1; s <= 3; ++s) {
        double lower = 0, upper = 0, shear = 0, deflection = 0;
        for (int t = s; t <= 3; ++t) {
            lower -= force[t - 1] * kHeight * (t - s + 1);
            upper -= force[t - 1] * kHeight * (t - s);
            shear += force[t - 1];
        }
        for (int t = 1; t <= 3; ++t) {
            const double z = kHeight * std::min(s, t), zt = kHeight * std::max(s, t);
            deflection += force[t - 1] * (z * z * (3 * zt - z) / (6 * kEmod * i) +
                                          z * kG2 / (kEmod * a));
        }
        const std::vector<double>& row = rows[static_cast<std::size_t>(s - 1)];
        ASSERT_EQ(row.size(), 6u) << s;
        EXPECT_EQ(row[0], s);
        EXPECT_NEAR(row[1], lower, 0.051) << "M lower " << s;
        EXPECT_NEAR(row[2], upper, 0.051) << "M upper " << s;
        EXPECT_NEAR(row[3], shear, 0.051) << "Q " << s;
        EXPECT_EQ(row[4], 0.0) << "N " << s;
        EXPECT_NEAR(row[5], deflection * 1000, 0.051) << "deflection " << s;
    }
    // The y wind does not reach it.
    for (const std::vector<double>& row :
         WallRows(run.result.listing, 1, " BETPOBO BЪЗДEЙCTBИE ПO Y", 3))
        for (std::size_t c = 1; c < row.size(); ++c)
            EXPECT_EQ(std::abs(row[c]), 0.0) << c;
    // The combination of the two winds at storey 1: the x wind alone, each
    // edge's M taken with the sign of its stress: the (+) edge at the base
    // (stress M/W < 0) shows -1 times -420, the (-) edge 1 times -420.
    const std::string combined = ToListingPage("    1   XY ");
    const std::size_t at = run.result.listing.find(combined);
    ASSERT_NE(at, std::string::npos);
    const std::vector<double> slots =
        LineNumbers(run.result.listing.substr(at + combined.size(),
                                          run.result.listing.find("\r\n", at) - at - combined.size()));
    ASSERT_EQ(slots.size(), 10u);
    EXPECT_NEAR(slots[0], 420, 0.051);
    EXPECT_NEAR(slots[2], -420, 0.051);
    EXPECT_NEAR(slots[4], 60, 0.051);
    EXPECT_NEAR(slots[5], 240, 0.051);
    EXPECT_NEAR(slots[9], 60, 0.051);
    // No wall has a forces file; both frames have theirs.
    EXPECT_FALSE(std::filesystem::exists(run.folder.path() / "house.f01"));
    EXPECT_TRUE(std::filesystem::exists(run.folder.path() / "house.f02"));
}

TEST(WallFinalForces, WallsAndFramesTogetherAreInEquilibriumWithTheWind) {
    // Two walls, one oblique and off the mass centres, one shorter than the
    // building, with frames along x and y: the storey forces of all of them,
    // each projected on the storey's degrees of freedom, add up to the wind.
    // A wall's force at the top of storey t is the difference of the shears
    // of storeys t and t+1 as printed.
    const std::vector<Vnk> vnk = {{2, 1, 30, {3, 2.5, 2, 1.5}, {1.2, 1, 1, 0.8}},
                                  {-3, 2, 90, {4, 3}, {2, 1.5}},
                                  {0, -4, 0, {}, {}},
                                  {6, 0, 90, {}, {}}};
    const std::vector<double> xm = {0.5, 0.3, 0, -0.2}, ym = {0, 0.2, 0.4, 0.4};
    const std::vector<std::array<double, 6>> wind = {{100, 20, 50, -10, 80, 30},
                                                     {150, 10, -20, 5, 120, 40},
                                                     {200, -15, 30, 0, 160, -25},
                                                     {120, 0, 10, 8, 90, 15}};
    WindRun run;
    RunWind(run, 4, vnk, xm, ym, wind, 400);
    ASSERT_EQ(run.result.status, 0) << run.result.console;
    for (int direction = 0; direction < 2; ++direction) {
        std::vector<std::vector<double>> forces;
        for (int wall = 1; wall <= 2; ++wall) {
            const int n = static_cast<int>(vnk[static_cast<std::size_t>(wall - 1)].wi.size());
            const auto rows = WallRows(run.result.listing, wall,
                                       direction == 0 ? " BETPOBO BЪЗДEЙCTBИE ПO X"
                                                      : " BETPOBO BЪЗДEЙCTBИE ПO Y",
                                       n);
            ASSERT_EQ(rows.size(), static_cast<std::size_t>(n));
            std::vector<double> z;
            for (int t = 0; t < n; ++t)
                z.push_back(rows[static_cast<std::size_t>(t)][3] -
                            (t + 1 < n ? rows[static_cast<std::size_t>(t + 1)][3] : 0.0));
            forces.push_back(z);
        }
        for (int frame = 3; frame <= 4; ++frame) {
            const ForcesFile file =
                ReadForcesFile(run.folder.path() / ("house.f0" + std::to_string(frame)), 4);
            ASSERT_EQ(file.blocks.size(), 2u);
            forces.push_back(file.blocks[static_cast<std::size_t>(direction)]);
        }
        std::vector<std::array<double, 3>> geometry;
        for (const Vnk& v : vnk)
            geometry.push_back({v.x, v.y, v.angle});
        const std::vector<double> sum = Projected(4, forces, geometry, xm, ym);
        for (int k = 0; k < 4; ++k)
            for (int m = 0; m < 3; ++m)
                EXPECT_NEAR(sum[static_cast<std::size_t>(3 * k + m)],
                            wind[static_cast<std::size_t>(k)][static_cast<std::size_t>(3 * direction + m)],
                            1.0)
                    << "direction " << direction << " storey " << k + 1 << " dof " << m + 1;
    }
}

TEST(WallFinalForces, TheEarthquakePassPrintsEachFormAndTheirCombinations) {
    // The wall of the x-wind case with two forms: a block per form under its
    // heading, the form number and the link title on one line, and per
    // storey the forms' and the directions' combinations with the stresses.
    const std::vector<Vnk> vnk = {{0, 0, 0, {2, 2, 2}, {1.5, 1.5, 1.5}}, {5, 0, 90, {}, {}},
                                  {-5, 0, 90, {}, {}}};
    WindRun run;
    RunWind(run, 3, vnk, {0.5, 0.5, 0.5}, {0.3, 0.3, 0.3}, {}, 1000, "E**");
    ASSERT_EQ(run.result.status, 0) << run.result.console;
    const std::string& listing = run.result.listing;
    for (const char* heading : {" ФOPMA N# 1", " ФOPMA N# 2"})
        EXPECT_NE(listing.find(ToListingPage(std::string(heading) + std::string(60, ' ') +
                                             " ГPУПOBA BPЪЗKA Nш\r\n")),
                  std::string::npos)
            << heading;
    std::size_t at = listing.find(ToListingPage("  BHK  1  ГPAHИЧHИ УCИЛИЯ "));
    ASSERT_NE(at, std::string::npos);
    for (const char* row : {"    1   KK ", "       XY ", "     SigX/SigY", "   Sig-SR/Theta",
                            "    2   KK ", "    3   KK "}) {
        at = listing.find(ToListingPage(row), at);
        EXPECT_NE(at, std::string::npos) << row;
    }
    // The forms' combination of the base shear is the square root of the
    // sum of the forms' base shears squared.
    std::vector<double> shears;
    for (const char* heading : {" ФOPMA N# 1", " ФOPMA N# 2"}) {
        std::size_t row = listing.find(ToListingPage(heading));
        for (int skip = 0; skip < 2; ++skip)
            row = listing.find("\r\n", row) + 2;
        shears.push_back(LineNumbers(listing.substr(row, listing.find("\r\n", row) - row))[3]);
    }
    const std::size_t kk = listing.find(ToListingPage("    1   KK "));
    const std::vector<double> slots =
        LineNumbers(listing.substr(kk + 11, listing.find("\r\n", kk) - kk - 11));
    ASSERT_EQ(slots.size(), 10u);
    EXPECT_NEAR(slots[4], std::hypot(shears[0], shears[1]), 0.1);
    EXPECT_GT(slots[4], 0.0);
}

TEST(WallFinalForces, TemperatureAndVerticalLoadsWithWallsStopTheRun) {
    const std::vector<Vnk> vnk = {{0, 0, 0, {2, 2}, {1.5, 1.5}}, {5, 0, 90, {}, {}},
                                  {-5, 0, 90, {}, {}}};
    const std::vector<std::array<double, 6>> wind = {{10, 0, 0, 0, 5, 0}, {20, 0, 0, 0, 5, 0}};
    const struct {
        const char* marks;
        int states;
        const char* message;
    } cases[] = {
        {"*WT", 0, "\n\n!!! Пpoгpaмaтa paбoти зa TEMПEPATУPA caмo c BHK - paмки !!!\n"},
        {"*W*", 1, "\n\n!!!Пpoгpaмaтa paбoти зa BEPTИKAЛEH TOBAP само c BHK - paмки!!!\n"},
    };
    for (const auto& c : cases) {
        WindRun run;
        RunWind(run, 2, vnk, {0, 0}, {0, 0}, wind, 1000, c.marks, c.states);
        EXPECT_EQ(run.result.status, 1) << c.marks;
        const std::string message = c.message;
        ASSERT_GE(run.result.console.size(), message.size()) << c.marks;
        EXPECT_EQ(run.result.console.substr(run.result.console.size() - message.size()), message)
            << run.result.console;
    }
}

} // namespace
} // namespace quarnel::solvers::building::testing
