// A building project solved the way the programs are run for it: kif
// condenses each frame to its storeys (route 1), mezor solves the building
// from their matrix files and writes each frame's forces file, and kif
// finishes every frame with those forces (route 2).
#include "solvers/ListingTables.h"
#include "solvers/building/BuildingTestSupport.h"
#include "solvers/frame/BuildingFrameDeck.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>

namespace quarnel::solvers::building::testing {
namespace {

using solvers::testing::BuildingFrame;
using solvers::testing::JointLoadCase;
using solvers::testing::ReadListingTables;
using solvers::testing::RunRoute;
using solvers::testing::RunRoute2;

// A wall of two storeys 3 m high, fixed at its base, stiff in shear and
// axially, EI = 2.1e8 · 1e-4 = 21000 kNm²; one load case without loads.
BuildingFrame Wall() {
    BuildingFrame frame;
    frame.joints = {{0, 0}, {0, 3}, {0, 6}};
    frame.bars = {{1, 2, 1}, {2, 3, 1}};
    frame.sections = {{0.3, 0.4, 0.2, 1e-4, 1e4, 1e30}};
    frame.fixed = {1};
    frame.block = "2\n1 1 2\n2 1 3\n0\n";
    frame.cases = {JointLoadCase({})};
    return frame;
}

// Two walls along x at y = 2 and y = -2 and one along y through the mass
// centres (0, 0): under the wind in x each x wall takes half of the storey
// forces, under the wind in y the y wall takes them all, with no rotation.
const std::array<std::array<double, 3>, 3> kFrames = {{{0, 2, 0}, {0, -2, 0}, {0, 0, 90}}};
const double kWindX[2] = {10, 20}, kWindY[2] = {6, 12};

std::string Project() {
    std::string text = " 2  3  0\r\n 30000000.  0.2  0.00001  0\r\nEWT\r\n"
                       " 1.0  0.25  0.15  2  2  1.3  1.0  0.8  2.5  0.4  0.8  1.0  0.0\r\n"
                       "Client\r\n\r\nObject\r\n\r\nEngineer\r\nReviewer\r\nkN, m, deg\r\n";
    for (double tst : {20.0, 25.0}) {
        char line[96];
        std::snprintf(line, sizeof line, "%10.1f%10.1f%10.2f%10.2f%10.1f%10.1f%10.1f%10.1f\r\n",
                      100.0, 1000.0, 0.0, 0.0, 3.0, 0.0, 0.0, tst);
        text += line;
    }
    for (const auto& frame : kFrames) {
        char line[64];
        std::snprintf(line, sizeof line, " 2  %.1f  %.1f  %.1f\r\n", frame[0], frame[1], frame[2]);
        text += line;
    }
    for (int s = 0; s < 2; ++s) {
        char line[96];
        std::snprintf(line, sizeof line, " %.1f 0.0 0.0 0.0 %.1f 0.0\r\n", kWindX[s], kWindY[s]);
        text += line;
    }
    return text;
}

// Storey displacements of the wall under storey forces p1 (at 3 m) and p2
// (at 6 m), from the cantilever's deflection lines: a load P at a gives
// P a³ / 3EI under itself and P a² (3L - a) / 6EI at L > a.
std::array<double, 2> WallDisplacements(double p1, double p2) {
    const double ei = 2.1e8 * 1e-4, a = 3, l = 6;
    return {p1 * a * a * a / (3 * ei) + p2 * a * a * (3 * l - a) / (6 * ei),
            p2 * l * l * l / (3 * ei) + p1 * a * a * (3 * l - a) / (6 * ei)};
}

TEST(BuildingProjectKifMezor, EveryFrameIsFinishedWithTheBuildingsForcesWithoutAMessage) {
    TemporaryFolder folder;
    const BuildingFrame wall = Wall();
    for (int j = 1; j <= 3; ++j) {
        const auto route1 = RunRoute(folder, "house.d0" + std::to_string(j), wall.Deck());
        ASSERT_EQ(route1.status, 0) << route1.console;
    }
    WriteBytes(folder.path() / "house.dvk", Project());
    const MezorResult mezor = RunMezor(folder.path(), {"house.dvk"}, "", "house.pvk", AllPhases());
    ASSERT_EQ(mezor.status, 0) << mezor.console;

    // Each frame: two forms, the wind in x and in y, the temperature and the
    // static case, with a no to every question.
    std::string answers;
    for (int i = 0; i < 12; ++i)
        answers += "n\n";
    for (int j = 1; j <= 3; ++j) {
        SCOPED_TRACE(j);
        const auto run = RunRoute2(folder, "house.d0" + std::to_string(j), wall.Deck(), answers);
        ASSERT_EQ(run.status, 0) << run.console;
        EXPECT_EQ(run.console.find("***** "), std::string::npos) << run.console;
        const auto tables = ReadListingTables(run.listing);
        ASSERT_TRUE(tables.complete);
        ASSERT_EQ(tables.cases.size(), 6u);
        const bool alongX = j < 3;
        const std::array<double, 2> windX =
            alongX ? WallDisplacements(kWindX[0] / 2, kWindX[1] / 2) : std::array<double, 2>{};
        const std::array<double, 2> windY =
            alongX ? std::array<double, 2>{} : WallDisplacements(kWindY[0], kWindY[1]);
        for (int s = 0; s < 2; ++s) {
            EXPECT_NEAR(tables.cases[2].displacements.at(s + 2)[0], windX[s], 2e-7) << "wind x";
            EXPECT_NEAR(tables.cases[3].displacements.at(s + 2)[0], windY[s], 2e-7) << "wind y";
            // The static case holds no loads: the building gives it none.
            EXPECT_NEAR(tables.cases[5].displacements.at(s + 2)[0], 0, 1e-9) << "static";
        }
    }
}

} // namespace
} // namespace quarnel::solvers::building::testing
