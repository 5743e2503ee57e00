// kif end to end: hand-written decks solved by the whole program, the listing
// read back by the columns of the main program's reader, compared with
// closed-form answers of beam theory.
#include "solvers/common/SolverSteps.h"
#include "solvers/frame/KifProgram.h"
#include "solvers/ListingTables.h"
#include "solvers/SolverTestRun.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>

namespace quarnel::solvers {
namespace {

using testing::ListingTables;
using testing::ReadListingTables;
using testing::TemporaryFolder;

// E = 2.1e8 kN/m², I = 1e-4 m⁴ (EI = 21 000 kNm²); axial and shear
// deformation negligible (A = 1e4 m², Aq = 1e30 m²).
constexpr double kEI = 21000.0;

// The section line: B, H, y, I, A, Aq.
const std::string kSection = "0.3 0.4 0.2 0.0001 10000 1e30\n";

std::string Deck(const std::string& counts, const std::string& joints, const std::string& elements,
                 const std::string& springs, const std::string& cases,
                 const std::string& section = kSection) {
    return testing::WithCrLf("    1    0    0\nt\nt\nt\nt\nt\nt\nkN, m, шC\n" + counts + "\n" +
                             joints + "210000000. 0.3 0.00001\n" + section + elements + springs +
                             "0\n$\nEWT\n  0\n  0\n$\n" + cases);
}

// The listing's reactions balance the loads: the printed sums are the sums
// of the listed reactions, RX against the horizontal loads fx and RY
// (printed upwards) against the vertical loads fy (downwards in the deck).
void ExpectBalance(const testing::ListingCase& c, double fx, double fy) {
    std::array<double, 2> listed{};
    for (const auto& [joint, r] : c.reactions) {
        listed[0] += r[0];
        listed[1] += r[1];
    }
    const double rounding = 5e-4 * (1 + static_cast<double>(c.reactions.size()));
    EXPECT_NEAR(c.reactionSums[0], -fx, 5e-4);
    EXPECT_NEAR(c.reactionSums[1], fy, 5e-4);
    EXPECT_NEAR(listed[0], -fx, rounding);
    EXPECT_NEAR(listed[1], fy, rounding);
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
    ExpectBalance(c, 0, 10);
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
    ExpectBalance(c, 0, 60);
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
    ExpectBalance(tables.cases.at(0), 0, 60);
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
    ExpectBalance(c, 0, 100);
}

TEST(KifSolution, PortalFrameSwayBySlopeDeflection) {
    // Columns of h = 3.5 fixed at their feet, a beam of l = 6, equal I, a
    // horizontal force H = 20 at the top of the left column. Slope deflection
    // with the axial deformation neglected (A = 1e4): with kc = I/h, kb = I/l
    // the sway is H h² (2kc + 3kb) / (12 E kc (kc + 6kb)), both joints of the
    // beam turn by θ = 3 kc Δ / (h (2kc + 3kb)), each foot takes H/2 and the
    // moment 2 E kc (3Δ/h − θ), and the feet carry the overturning moment
    // left over as a couple of vertical reactions.
    const double e = 2.1e8, i = 1e-4, h = 3.5, l = 6, load = 20;
    const double kc = i / h, kb = i / l;
    const double sway = load * h * h * (2 * kc + 3 * kb) / (12 * e * kc * (kc + 6 * kb));
    const double theta = 3 * kc * sway / (h * (2 * kc + 3 * kb));
    const double foot = 2 * e * kc * (3 * sway / h - theta);
    const double couple = (load * h - 2 * foot) / l;
    const auto tables =
        Solve(Deck("    4    3    1    0    1    0    1    0", "0 0\n0 3.5\n6 3.5\n6 0\n",
                   "    1    1    2    3    1    1    0\n    2    2    3    3    1    1    0\n"
                   "    3    4    3    3    1    1    0\n",
                   "       -1.       -1.       -1.\n    1\n    4\n    0\n",
                   "H\n0\n    20.000     0.000     0.000\n    2\n    0\n0\n0\n0\n0\n"),
              1);
    const auto& c = tables.cases.at(0);
    for (int joint : {2, 3}) {
        EXPECT_NEAR(c.displacements.at(joint)[0], sway, 1e-9) << joint;
        EXPECT_NEAR(std::abs(c.displacements.at(joint)[2]), theta, 1e-9) << joint;
    }
    EXPECT_NEAR(c.displacements.at(2)[2], c.displacements.at(3)[2], 1e-9);
    for (int joint : {1, 4}) {
        EXPECT_NEAR(c.reactions.at(joint)[0], -load / 2, 5e-4) << joint;
        EXPECT_NEAR(std::abs(c.reactions.at(joint)[2]), foot, 5e-4) << joint;
    }
    // The windward foot is pulled down, the leeward one pressed.
    EXPECT_NEAR(c.reactions.at(1)[1], -couple, 5e-4);
    EXPECT_NEAR(c.reactions.at(4)[1], couple, 5e-4);
    EXPECT_NEAR(std::abs(c.endForces.at(1)[0]), foot, 5e-4);
    ExpectBalance(c, load, 0);
}

TEST(KifSolution, TrussForcesByTheMethodOfJoints) {
    // Bars hinged at both ends: a (0, 0) on a pin, b (4, 0) on a roller, the
    // apex c (2, 3) loaded by P = 30 downwards. Joint c: both diagonals
    // −P / (2 sin α) = −5√13 (compression); joint a: the chord P/3 = 10.
    // The apex sinks by Σ N n L / EA (unit load n = N/P), EA = 2.1e8 · 0.002.
    const double p = 30, diagonal = std::sqrt(13.0), ea = 2.1e8 * 0.002;
    const double chordForce = p / 3, diagonalForce = -p * diagonal / 6;
    const double sag =
        (chordForce * chordForce * 4 + 2 * diagonalForce * diagonalForce * diagonal) / (p * ea);
    const auto tables =
        Solve(Deck("    3    3    1    0    1    0    1    0", "0 0\n4 0\n2 3\n",
                   "    1    1    2    1    1    1    0\n    2    1    3    1    1    1    0\n"
                   "    3    3    2    1    1    1    0\n",
                   "       -1.       -1.        0.\n    1\n    0\n"
                   "        0.       -1.        0.\n    2\n    0\n",
                   "P\n0\n     0.000    30.000     0.000\n    3\n    0\n0\n0\n0\n0\n",
                   "0.3 0.4 0.2 0.0001 0.002 1e30\n"),
              1);
    const auto& c = tables.cases.at(0);
    const double forces[] = {chordForce, diagonalForce, diagonalForce};
    for (int e = 1; e <= 3; ++e) {
        const auto& f = c.endForces.at(e);
        EXPECT_NEAR(f[1], forces[e - 1], 5e-4) << e; // N at end a, tension positive
        EXPECT_NEAR(f[5], forces[e - 1], 5e-4) << e; // N at end b
        EXPECT_NEAR(f[0], 0, 5e-4) << e;
        EXPECT_NEAR(f[4], 0, 5e-4) << e;
    }
    EXPECT_NEAR(c.displacements.at(3)[1], sag, 1e-9); // V printed downwards
    EXPECT_NEAR(c.reactions.at(1)[1], p / 2, 5e-4);
    EXPECT_NEAR(c.reactions.at(2)[1], p / 2, 5e-4);
    EXPECT_NEAR(c.reactions.at(1)[0], 0, 5e-4);
    ExpectBalance(c, 0, p);
}

TEST(KifSolution, FixedFixedBeamUnderATemperatureGradient) {
    // L = 5 in two elements, H = 0.4, A = 0.01, α = 1e-5: 30° at the bottom
    // and −10° at the top. Held at both ends the beam keeps its shape: no
    // displacement anywhere, a uniform moment E I α Δt / H = 21 that hogs
    // (the sign of the end moments of the same beam under a downward load,
    // case 1), and the axial force −E A α t_mean = −210 pushing the supports
    // apart.
    const double moment = 21000 * 1e-5 * 40 / 0.4, axial = 2.1e8 * 0.01 * 1e-5 * 10;
    const auto tables =
        Solve(Deck("    3    2    1    0    1    0    2    0", "0 0\n2.5 0\n5 0\n",
                   "    1    1    2    3    1    1    0\n    2    2    3    3    1    1    0\n",
                   "       -1.       -1.       -1.\n    1\n    3\n    0\n",
                   UniformCase("    1\n    2\n") +
                       "T\n   -10.000    30.000\n    1\n    2\n    0\n0\n0\n0\n0\n0\n",
                   "0.3 0.4 0.2 0.0001 0.01 1e30\n"),
              2);
    ASSERT_EQ(tables.cases.size(), 2u);
    const double hogging = tables.cases[0].endForces.at(1)[0] < 0 ? -1 : 1;
    const auto& c = tables.cases[1];
    EXPECT_NEAR(c.displacements.at(2)[1], 0, 1e-10);
    EXPECT_NEAR(c.displacements.at(2)[2], 0, 1e-10);
    for (int e = 1; e <= 2; ++e) {
        const auto& f = c.endForces.at(e);
        EXPECT_NEAR(f[0], hogging * moment, 5e-4) << e;
        EXPECT_NEAR(f[4], hogging * moment, 5e-4) << e;
        EXPECT_NEAR(f[1], -axial, 5e-4) << e;
        EXPECT_NEAR(f[5], -axial, 5e-4) << e;
        EXPECT_NEAR(f[2], 0, 5e-4) << e;
    }
    EXPECT_NEAR(c.reactions.at(1)[0], axial, 5e-4);
    EXPECT_NEAR(c.reactions.at(3)[0], -axial, 5e-4);
    EXPECT_NEAR(std::abs(c.reactions.at(1)[2]), moment, 5e-4);
    EXPECT_NEAR(c.reactions.at(1)[2], -c.reactions.at(3)[2], 1e-3);
    for (const auto& tableCase : tables.cases)
        ExpectBalance(tableCase, 0, &tableCase == &c ? 0 : 50);
}

TEST(KifSolution, BeamOnElasticFoundationConvergesToHetenyi) {
    // A free beam of length 12/β on a Winkler foundation (kw = 20000 kN/m³
    // under its width B = 0.3, k = kw B), P = 100 at its middle, held
    // horizontally at one end only. Hetényi's infinite beam: the deflection
    // under the force P β / 2k and the moment P / 4β, β = (k / 4EI)^¼. The
    // ends lie 6/β away, where their effect has died out. The foundation
    // carries the whole load: the support takes nothing.
    const double k = 20000 * 0.3, p = 100, beta = std::pow(k / (4 * kEI), 0.25);
    const double span = 12 / beta, deflection = p * beta / (2 * k), moment = p / (4 * beta);
    double previous = 1;
    for (int half : {4, 8, 16, 32}) {
        const int elements = 2 * half;
        char line[80];
        std::string joints, members;
        for (int j = 0; j <= elements; ++j) {
            std::snprintf(line, sizeof line, "%.9f 0\n", span * j / elements);
            joints += line;
        }
        for (int e = 1; e <= elements; ++e) {
            std::snprintf(line, sizeof line, "%5d%5d%5d    3    1    1    0%10.1f\n", e, e, e + 1,
                          20000.0);
            members += line;
        }
        std::snprintf(line, sizeof line, "%5d%5d    1    0    1    0    1    0", elements + 1,
                      elements);
        const std::string counts = line;
        std::snprintf(line, sizeof line, "%5d\n", half + 1);
        const auto tables =
            Solve(Deck(counts, joints, members, "       -1.        0.        0.\n    1\n    0\n",
                       "P\n0\n     0.000   100.000     0.000\n" + std::string(line) +
                           "    0\n0\n0\n0\n0\n"),
                  1);
        const auto& c = tables.cases.at(0);
        const double error = std::abs(c.displacements.at(half + 1)[1] - deflection) / deflection;
        EXPECT_LT(error, previous) << elements << " elements";
        previous = error;
        if (half == 32) {
            EXPECT_NEAR(std::abs(c.endForces.at(half)[4]), moment, 1e-3 * moment);
            EXPECT_NEAR(std::abs(c.endForces.at(half + 1)[0]), moment, 1e-3 * moment);
        }
        ExpectBalance(c, 0, 0);
    }
    EXPECT_LT(previous, 1e-3);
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
    ExpectBalance(c, 10, 0);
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
    ExpectBalance(tables.cases.at(0), 10, 0);
}

TEST(KifSolution, PortalFrameLoadsAreBalancedInEveryCase) {
    const auto run = testing::SolveFixture(KifProgram(), "portal.dra", "{deck}\n\n\n\n\nn\n");
    ASSERT_EQ(run.status, 0) << run.console;
    const auto tables = ReadListingTables(run.listing);
    ASSERT_EQ(tables.cases.size(), 2u);
    // Case 1: q = −20 over the 5.8 of element 2; case 2: Fx = 10 at joint 2.
    EXPECT_NEAR(tables.cases[0].reactionSums[0], 0, 5e-4);
    EXPECT_NEAR(tables.cases[0].reactionSums[1], -20 * 5.8, 5e-4);
    EXPECT_NEAR(tables.cases[1].reactionSums[0], -10, 5e-4);
    EXPECT_NEAR(tables.cases[1].reactionSums[1], 0, 5e-4);
    ExpectBalance(tables.cases[0], 0, -20 * 5.8);
    ExpectBalance(tables.cases[1], 10, 0);
    // The hinge at the foot of element 3 carries no moment; the rigid zone
    // at the j end of element 2 prints M* there only.
    EXPECT_NEAR(tables.cases[0].endForces.at(3)[4], 0, 5e-4);
    EXPECT_EQ(tables.cases[0].endForces.at(2)[3], 0.0);
    EXPECT_NE(tables.cases[0].endForces.at(2)[7], 0.0);
    EXPECT_TRUE(tables.complete);
}

TEST(KifSolution, ANoAnswerPrintsNeitherReactionsNorEndForces) {
    const auto run = testing::SolveFixture(KifProgram(), "portal.dra", "{deck}\n\n\nн\n\nn\n");
    ASSERT_EQ(run.status, 0) << run.console;
    const auto tables = ReadListingTables(run.listing);
    EXPECT_TRUE(tables.cases[0].reactions.empty());
    EXPECT_TRUE(tables.cases[0].endForces.empty());
    EXPECT_FALSE(tables.cases[1].reactions.empty());
    ExpectBalance(tables.cases[1], 10, 0);
    EXPECT_EQ(tables.cases[0].displacements.size(), 4u);
}

} // namespace
} // namespace quarnel::solvers
