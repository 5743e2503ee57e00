// kif end to end: hand-written decks solved by the whole program, the listing
// read back by the columns of the main program's reader, compared with
// closed-form answers of beam theory.
#include "solvers/common/SolverSteps.h"
#include "solvers/frame/KifProgram.h"
#include "solvers/ListingTables.h"
#include "solvers/SolverTestRun.h"

#include <gtest/gtest.h>

namespace quarnel::solvers {
namespace {

using testing::ListingTables;
using testing::ReadListingTables;
using testing::TemporaryFolder;

// E = 2.1e8 kN/m², I = 1e-4 m⁴ (EI = 21 000 kNm²); axial and shear
// deformation negligible (A = 1e4 m², Aq = 1e30 m²).
constexpr double kEI = 21000.0;

std::string Deck(const std::string& counts, const std::string& joints, const std::string& elements,
                 const std::string& springs, const std::string& cases) {
    return testing::WithCrLf("    1    0    0\nt\nt\nt\nt\nt\nt\nkN, m, шC\n" + counts + "\n" +
                             joints + "210000000. 0.3 0.00001\n" +
                             "0.3 0.4 0.2 0.0001 10000 1e30\n" + elements + springs +
                             "0\n$\nEWT\n  0\n  0\n$\n" + cases);
}

ListingTables Solve(const std::string& deck, int cases, int* status = nullptr) {
    TemporaryFolder folder;
    const auto file = folder.path() / "beam.dra";
    testing::WriteBytes(file, deck);
    const SolverProgram program = KifProgram();
    std::string answers = "{deck}\n\n\n";
    for (int c = 0; c < cases; ++c)
        answers += "\n";
    const auto run = testing::RunSolverOn(program, SolutionSteps(program), file, answers + "n\n");
    if (status)
        *status = run.status;
    else
        EXPECT_EQ(run.status, 0) << run.console;
    return ReadListingTables(run.listing);
}

// A load case with one kind-2 (global Y) distributed load q on the listed
// elements: temperature, joint loads, kind 1 closed, then kind 2, kind 3.
std::string UniformCase(const std::string& elements) {
    return "q\n0\n0\n0\n    10.000    10.000     0.000     0.000\n" + elements + "    0\n0\n0\n";
}

TEST(KifSolution, CantileverTipDeflectionAndRotation) {
    // L = 3, P = 10 down at the tip: PL³/3EI and PL²/2EI; the fixed end takes
    // P and PL.
    const auto tables =
        Solve(Deck("    2    1    1    0    1    0    1    0", "0 0\n3 0\n",
                   "    1    1    2    3    1    1    0\n",
                   "       -1.       -1.       -1.\n    1\n    0\n",
                   "P\n0\n     0.000    10.000     0.000\n    2\n    0\n0\n0\n0\n0\n"),
              1);
    ASSERT_EQ(tables.cases.size(), 1u);
    const auto& c = tables.cases[0];
    EXPECT_NEAR(c.displacements.at(2)[1], 10 * 27 / (3 * kEI), 1e-9);
    EXPECT_NEAR(c.displacements.at(2)[2], 10 * 9 / (2 * kEI), 1e-9);
    EXPECT_NEAR(c.displacements.at(2)[0], 0, 1e-9);
    EXPECT_NEAR(c.reactions.at(1)[0], 0, 5e-4);
    EXPECT_NEAR(c.reactions.at(1)[1], 10, 5e-4);
    EXPECT_NEAR(std::abs(c.reactions.at(1)[2]), 30, 5e-4);
    EXPECT_NEAR(std::abs(c.endForces.at(1)[0]), 30, 5e-4); // M at the fixed end
    EXPECT_NEAR(std::abs(c.endForces.at(1)[2]), 10, 5e-4); // Q
    EXPECT_NEAR(c.endForces.at(1)[4], 0, 5e-4);            // M at the tip
    EXPECT_NEAR(c.reactionSums[1], 10, 5e-4);
    EXPECT_TRUE(tables.complete);
}

TEST(KifSolution, FixedFixedBeamUnderUniformLoad) {
    // L = 6 in two elements, q = 10: end moments qL²/12 = 30, midspan
    // moment qL²/24 = 15, deflection qL⁴/384EI, reactions qL/2.
    const auto tables =
        Solve(Deck("    3    2    1    0    1    0    1    0", "0 0\n3 0\n6 0\n",
                   "    1    1    2    3    1    1    0\n    2    2    3    3    1    1    0\n",
                   "       -1.       -1.       -1.\n    1\n    3\n    0\n",
                   UniformCase("    1\n    2\n")),
              1);
    const auto& c = tables.cases.at(0);
    EXPECT_NEAR(c.displacements.at(2)[1], 10 * 1296 / (384 * kEI), 1e-9);
    EXPECT_NEAR(c.displacements.at(2)[2], 0, 1e-9);
    EXPECT_NEAR(std::abs(c.endForces.at(1)[0]), 30, 5e-4);
    EXPECT_NEAR(std::abs(c.endForces.at(2)[4]), 30, 5e-4);
    EXPECT_NEAR(std::abs(c.endForces.at(1)[4]), 15, 5e-4);
    EXPECT_NEAR(c.reactions.at(1)[1], 30, 5e-4);
    EXPECT_NEAR(c.reactions.at(3)[1], 30, 5e-4);
    EXPECT_NEAR(c.reactionSums[1], 60, 5e-4);
}

TEST(KifSolution, ProppedCantileverAndTwoSpanBeam) {
    // Propped cantilever, L = 6, q = 10: the prop takes 3qL/8 = 22.5.
    auto tables = Solve(Deck("    2    1    1    0    1    0    1    0", "0 0\n6 0\n",
                             "    1    1    2    3    1    1    0\n",
                             "       -1.       -1.       -1.\n    1\n    0\n"
                             "        0.       -1.\n    2\n    0\n",
                             UniformCase("    1\n")),
                        1);
    EXPECT_NEAR(tables.cases.at(0).reactions.at(2)[1], 22.5, 5e-4);
    EXPECT_NEAR(tables.cases.at(0).reactions.at(1)[1], 37.5, 5e-4);
    // Two spans of 5, q = 10: the middle support takes 10qL/8 = 62.5, the
    // ends 3qL/8 = 18.75.
    tables =
        Solve(Deck("    3    2    1    0    1    0    1    0", "0 0\n5 0\n10 0\n",
                   "    1    1    2    3    1    1    0\n    2    2    3    3    1    1    0\n",
                   "       -1.       -1.\n    1\n    0\n"
                   "        0.       -1.\n    2\n    3\n    0\n",
                   UniformCase("    1\n    2\n")),
              1);
    const auto& c = tables.cases.at(0);
    EXPECT_NEAR(c.reactions.at(2)[1], 62.5, 5e-4);
    EXPECT_NEAR(c.reactions.at(1)[1], 18.75, 5e-4);
    EXPECT_NEAR(c.reactions.at(3)[1], 18.75, 5e-4);
    EXPECT_NEAR(c.reactionSums[1], 100, 5e-4);
    EXPECT_NEAR(c.reactionSums[0], 0, 5e-4);
}

TEST(KifSolution, ReactionsTakeEveryTermOfEverySpringAtTheJoint) {
    // One joint, no elements, on two spring groups: C1 = 1000, C2 = 2000,
    // C3 = 100, C4 = 500 (x with y) and C1 = 3000. Under Fx = 10 the springs
    // must give back exactly RX = −10 and RY = 0, though the joint moves in
    // y as well.
    const std::string deck =
        Deck("    1    0    1    0    1    0    1    0", "0 0\n", "",
             "     1000.     2000.      100.      500.\n    1\n    0\n     3000.\n    1\n    0\n",
             "F\n0\n    10.000     0.000     0.000\n    1\n    0\n0\n0\n0\n0\n");
    const auto tables = Solve(deck, 1);
    const auto& c = tables.cases.at(0);
    EXPECT_NEAR(c.reactions.at(1)[0], -10, 5e-4);
    EXPECT_NEAR(c.reactions.at(1)[1], 0, 5e-4);
    EXPECT_NEAR(c.reactionSums[0], -10, 5e-4);
    // d = K⁻¹ (10, 0) with K = [[4000, 500], [500, 2000]].
    EXPECT_NEAR(c.displacements.at(1)[0], 10 * 2000 / 7.75e6, 1e-9);
    EXPECT_NEAR(c.displacements.at(1)[1], 10 * 500 / 7.75e6, 1e-9); // printed −V
}

TEST(KifSolution, ValuesTooWideForTheirFieldReadBackInExponentForm) {
    // A soft spring: u = 10 / 1e-6 = 1e7, printed ×1000 in 13 columns.
    const std::string deck =
        Deck("    1    0    1    0    1    0    1    0", "0 0\n", "",
             "   0.00001     1000.     1000.\n    1\n    0\n",
             "F\n0\n    10.000     0.000     0.000\n    1\n    0\n0\n0\n0\n0\n");
    const auto tables = Solve(deck, 1);
    EXPECT_NEAR(tables.cases.at(0).displacements.at(1)[0], 1e6, 1);
    EXPECT_NEAR(tables.cases.at(0).reactions.at(1)[0], -10, 5e-4);
}

TEST(KifSolution, PortalFrameLoadsAreBalancedInEveryCase) {
    TemporaryFolder folder;
    const auto deck = folder.path() / "portal.dra";
    std::filesystem::copy_file(testing::Fixture("portal.dra"), deck);
    const SolverProgram program = KifProgram();
    const auto run =
        testing::RunSolverOn(program, SolutionSteps(program), deck, "{deck}\n\n\n\n\nn\n");
    ASSERT_EQ(run.status, 0) << run.console;
    const auto tables = ReadListingTables(run.listing);
    ASSERT_EQ(tables.cases.size(), 2u);
    // Case 1: q = −20 over the 5.8 of element 2; case 2: Fx = 10 at joint 2.
    EXPECT_NEAR(tables.cases[0].reactionSums[0], 0, 5e-4);
    EXPECT_NEAR(tables.cases[0].reactionSums[1], -20 * 5.8, 5e-4);
    EXPECT_NEAR(tables.cases[1].reactionSums[0], -10, 5e-4);
    EXPECT_NEAR(tables.cases[1].reactionSums[1], 0, 5e-4);
    // The hinge at the foot of element 3 carries no moment; the rigid zone
    // at the j end of element 2 prints M* there only.
    EXPECT_NEAR(tables.cases[0].endForces.at(3)[4], 0, 5e-4);
    EXPECT_EQ(tables.cases[0].endForces.at(2)[3], 0.0);
    EXPECT_NE(tables.cases[0].endForces.at(2)[7], 0.0);
    EXPECT_TRUE(tables.complete);
}

TEST(KifSolution, ANoAnswerPrintsNeitherReactionsNorEndForces) {
    TemporaryFolder folder;
    const auto deck = folder.path() / "portal.dra";
    std::filesystem::copy_file(testing::Fixture("portal.dra"), deck);
    const SolverProgram program = KifProgram();
    const auto run =
        testing::RunSolverOn(program, SolutionSteps(program), deck, "{deck}\n\n\nн\n\nn\n");
    ASSERT_EQ(run.status, 0) << run.console;
    const auto tables = ReadListingTables(run.listing);
    EXPECT_TRUE(tables.cases[0].reactions.empty());
    EXPECT_TRUE(tables.cases[0].endForces.empty());
    EXPECT_FALSE(tables.cases[1].reactions.empty());
    EXPECT_EQ(tables.cases[0].displacements.size(), 4u);
}

} // namespace
} // namespace quarnel::solvers
