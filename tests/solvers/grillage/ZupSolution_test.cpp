// zup end to end: grillages solved by the whole program, the listing read back
// by the columns of the main program's reader, against closed-form answers.
#include "solvers/common/SolverSteps.h"
#include "solvers/grillage/ZupProgram.h"
#include "solvers/ListingTables.h"
#include "solvers/SolverTestRun.h"

#include <gtest/gtest.h>

namespace quarnel::solvers {
namespace {

using testing::ReadListingTables;

testing::ListingTables Solve(const std::string& body) {
    testing::TemporaryFolder folder;
    const auto file = folder.path() / "grid.dsk";
    testing::WriteBytes(file,
                        testing::WithCrLf("    2    0    0\nt\nt\nt\nt\nt\nt\nkN, m, шC\n" + body));
    const SolverProgram program = ZupProgram();
    const auto run =
        testing::RunSolverOn(program, SolutionSteps(program), file, "{deck}\n\n1.00\n\n\n");
    EXPECT_EQ(run.status, 0) << run.console;
    return ReadListingTables(run.listing);
}

// The listing's vertical reactions balance the vertical loads fz of the deck:
// the printed sum is the sum of the listed RZ and equals fz.
void ExpectVerticalBalance(const testing::ListingCase& c, double fz) {
    double listed = 0;
    for (const auto& [joint, r] : c.reactions)
        listed += r[2];
    EXPECT_NEAR(c.reactionSums[0], fz, 5e-4);
    EXPECT_NEAR(listed, fz, 5e-4 * (1 + static_cast<double>(c.reactions.size())));
}

TEST(ZupSolution, TwoCrossingBeamsShareTheLoadByStiffness) {
    // Two simply supported beams of span 8 crossing at their middles, I = 2e-4
    // along x and 1e-4 along y, E = 2.1e8: equal deflection at the crossing
    // gives the x beam 2/3 of F = 100 and w = (200/3)·8³ / (48·E·2e-4).
    const auto tables =
        Solve("    5    4    1    0    2    0    1    0\n"
              "0 4\n4 4\n8 4\n4 0\n4 8\n"
              "210000000. 0.25 0.00001\n"
              "0.3 0.5 0.25 0.0002 0.000001 1e30\n0.3 0.5 0.25 0.0001 0.000001 1e30\n"
              "    1    1    2    3    1    1    0\n    2    2    3    3    1    1    0\n"
              "    3    4    2    3    1    2    0\n    4    2    5    3    1    2    0\n"
              "        0.        0.       -1.\n    1\n    3\n    4\n    5\n    0\n0\n"
              "$\nEWT\n  0\n  0\n$\n"
              "F\n0\n     0.000     0.000   100.000\n    2\n    0\n0\n0\n0\n0\n");
    const auto& c = tables.cases.at(0);
    const double w = (200.0 / 3) * 512 / (48 * 2.1e8 * 2e-4);
    EXPECT_NEAR(std::abs(c.displacements.at(2)[2]), w, 1e-8);
    EXPECT_NEAR(std::abs(c.reactions.at(1)[2]), 100.0 / 3, 5e-4);
    EXPECT_NEAR(std::abs(c.reactions.at(3)[2]), 100.0 / 3, 5e-4);
    EXPECT_NEAR(std::abs(c.reactions.at(4)[2]), 50.0 / 3, 5e-4);
    EXPECT_NEAR(std::abs(c.reactions.at(5)[2]), 50.0 / 3, 5e-4);
    EXPECT_NEAR(std::abs(c.reactionSums[0]), 100, 5e-4);
    // Bending moment at the crossing of the x beam: (200/3)·8/4.
    EXPECT_NEAR(std::abs(c.endForces.at(1)[4]), 400.0 / 3, 5e-4);
    ExpectVerticalBalance(c, 100);
    EXPECT_TRUE(tables.complete);
}

TEST(ZupSolution, TorsionBar) {
    // A bar (type 1) of length 2 along x, fixed at joint 1, twisted by
    // Mx = 5 at joint 2: φ = T·L / (G·It), G = E / 2(1 + ν) = 8.4e7,
    // It = 1e-5. The bar gives joint 2 no stiffness in PHI Y and W: those
    // equations are held.
    const auto tables = Solve("    2    1    1    0    1    0    1    0\n"
                              "0 0\n2 0\n"
                              "210000000. 0.25 0.00001\n"
                              "0.3 0.5 0.25 0.0001 0.00001 1e30\n"
                              "    1    1    2    1    1    1    0\n"
                              "       -1.       -1.       -1.\n    1\n    0\n0\n"
                              "$\nEWT\n  0\n  0\n$\n"
                              "T\n0\n     5.000     0.000     0.000\n    2\n    0\n0\n0\n0\n0\n");
    const auto& c = tables.cases.at(0);
    EXPECT_NEAR(c.displacements.at(2)[0], 5.0 * 2 / (8.4e7 * 1e-5), 1e-9);
    EXPECT_NEAR(c.reactions.at(1)[0], -5, 5e-4);
    EXPECT_NEAR(std::abs(c.endForces.at(1)[1]), 5, 5e-4); // T
    ExpectVerticalBalance(c, 0);
}

TEST(ZupSolution, CrossingBeamsUnderAForceAndAWarmBottom) {
    // The verification deck: beams of spans 8 (along x) and 4 (along y),
    // EI = 2e8 · 4e-4, simply supported, crossing at joint 5. Case 1, 90 at
    // the crossing, goes to the beams by their stiffnesses 48EI/L³. Case 2
    // warms the long beam 30° at the bottom (H = 0.4, α = 1.2e-5): free, its
    // middle would sink by κL²/8 with κ = α·30/H; the short beam holds it with
    // the force sag / (1/k1 + 1/k2), pressed down by it, so its supports push
    // as under case 1 while those of the long beam pull.
    const auto run =
        testing::SolveFixture(ZupProgram(), "verification/crossing.dsk", "{deck}\n\n1.00\n\n\n\n");
    ASSERT_EQ(run.status, 0) << run.console;
    const auto tables = ReadListingTables(run.listing);
    ASSERT_EQ(tables.cases.size(), 2u);
    const double ei = 2e8 * 4e-4, k1 = 48 * ei / 512, k2 = 48 * ei / 64, p = 90;
    const double sag = 1.2e-5 * 30 / 0.4 * 64 / 8, held = sag / (1 / k1 + 1 / k2);
    const auto& force = tables.cases[0];
    const auto& warm = tables.cases[1];
    EXPECT_NEAR(std::abs(force.displacements.at(5)[2]), p / (k1 + k2), 1e-9);
    EXPECT_NEAR(std::abs(warm.displacements.at(5)[2]), held / k2, 1e-9);
    EXPECT_GT(force.displacements.at(5)[2] * warm.displacements.at(5)[2], 0);
    for (int joint : {1, 2}) {
        EXPECT_NEAR(force.reactions.at(joint)[2], p * k1 / (k1 + k2) / 2, 5e-4) << joint;
        EXPECT_NEAR(warm.reactions.at(joint)[2], -held / 2, 5e-4) << joint;
    }
    for (int joint : {3, 4}) {
        EXPECT_NEAR(force.reactions.at(joint)[2], p * k2 / (k1 + k2) / 2, 5e-4) << joint;
        EXPECT_NEAR(warm.reactions.at(joint)[2], held / 2, 5e-4) << joint;
    }
    ExpectVerticalBalance(force, p);
    ExpectVerticalBalance(warm, 0);
    EXPECT_TRUE(tables.complete);
}

} // namespace
} // namespace quarnel::solvers
