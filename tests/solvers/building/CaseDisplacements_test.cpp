// The static load cases of the storey system worked by hand: the wind, the
// temperature and a vertical-load state, their load vectors and the storey
// displacements printed times 1000.
#include "solvers/building/CaseDisplacements.h"

#include "solvers/building/AssembleSystemStiffness.h"
#include "solvers/building/BuildingTestSupport.h"
#include "solvers/building/SkylineSolver.h"
#include "solvers/building/TemperatureLoadVector.h"
#include "solvers/building/VerticalLoadVectors.h"
#include "solvers/common/ListingLine.h"
#include "solvers/common/SolverStop.h"

#include <gtest/gtest.h>

namespace quarnel::solvers::building::testing {
namespace {

// A building whose storey system is assembled and factorised.
struct Solved {
    explicit Solved(InMemoryRun::Storey storey, std::string_view rest = {})
        : Solved(std::vector<InMemoryRun::Storey>{storey}, rest) {}
    Solved(const std::vector<InMemoryRun::Storey>& storeys, std::string_view rest)
        : memory(storeys, rest) {}

    void Factorise() {
        AssembleSystemStiffness(run);
        LdltSturm(run.ksys, run.model.diagaddr, run.model.ndof, memory.listing);
    }

    InMemoryRun memory;
    BuildingRun& run = memory.run;
};

// One storey, mass centre at the origin: frames along x at (3, 2) and
// (-1, -3), stiffness 4000 and 6000, lever arms -2 and +3, and a frame along
// y at (5, 4), stiffness 10000, lever arm 5. By hand:
//   Kuu = 10000, Kuphi = 4000 (-2) + 6000 (3) = 10000,
//   Kvv = 10000, Kvphi = 10000 (5) = 50000,
//   Kphiphi = 4000 (4) + 6000 (9) + 10000 (25) = 320000;
// the stiffness centre is at (5, -1): the x frames' centre
// (4000 (2) + 6000 (-3)) / 10000 = -1 and the y frame's x; the torsional
// stiffness about it is 4000 (3^2) + 6000 (2^2) = 60000.
void AddThreeFrames(InMemoryRun& memory) {
    memory.AddFrame(3, 2, 0, {4000});
    memory.AddFrame(-1, -3, 0, {6000});
    memory.AddFrame(5, 4, 90, {10000});
}

void ExpectValues(std::span<const double> actual, const std::vector<double>& expected,
                  double tolerance, const std::string& what) {
    ASSERT_GE(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << what << " at " << i;
}

bool HasLine(const std::string& listing, const std::string& line) {
    return listing.find("\r\n" + line + "\r\n") != std::string::npos;
}

TEST(WindCase, OneStoreyUnderForcesAndATorqueMovesAsWorkedByHand) {
    // A record with fewer than six numbers goes on on the next line. Wind
    // along x: (11, 25, 142) = K (0.001, 0.002, 0.0001):
    //   10000 (0.001) + 10000 (0.0001) = 11, 10000 (0.002) + 50000 (0.0001) = 25,
    //   10000 (0.001) + 50000 (0.002) + 320000 (0.0001) = 142.
    // Wind along y: the torque 60 alone turns the storey about its stiffness
    // centre (5, -1) by 60 / 60000 = 0.001: u = 0.001 (-1) = -0.001 and
    // v = -0.001 (5) = -0.005.
    Solved building({0, 0, 3}, "  11  25\r\n 142  0 0 60\r\n");
    AddThreeFrames(building.memory);
    building.Factorise();
    std::vector<double> u(6);
    CaseDisplacements(building.run, 2, u);
    ExpectValues(u, {0.001, 0.002, 0.0001, -0.001, -0.005, 0.001}, 1e-15, "wind");
    const std::string listing = building.memory.Listing();
    EXPECT_TRUE(HasLine(listing, "        1     11.000   25.000  142.000      0.000    0.000   60.000"))
        << listing;
    EXPECT_TRUE(HasLine(listing, "     1            1.000000     2.000000     0.100000"
                                 "           -1.000000    -5.000000     1.000000"))
        << listing;
    EXPECT_NE(building.memory.out.str().find(" ...Bятъp ...\n       ...Пpeмecтвaния...\n"),
              std::string::npos);
}

TEST(WindCase, TwoStoreyShearBuildingFollowsItsStoreyFlexibilities) {
    // A shear frame along x through the mass centres (storey stiffnesses 2000,
    // 1000) and two along y at x = +-5 (1000, 500 each). The x wind (1, 2):
    // u1 = (1 + 2) / 2000 = 0.0015, u2 = u1 + 2 / 1000 = 0.0035; the y wind
    // (4, 2): v1 = 6 / 2000 = 0.003, v2 = v1 + 2 / 1000 = 0.005; the layout is
    // symmetric, so no storey turns.
    Solved building({{0, 0, 3}, {0, 0, 3}}, " 1 0 0  0 4 0\r\n 2 0 0  0 2 0\r\n");
    building.memory.AddFrame(0, 0, 0, ShearFrame({2000, 1000}));
    building.memory.AddFrame(5, 0, 90, ShearFrame({1000, 500}));
    building.memory.AddFrame(-5, 0, 90, ShearFrame({1000, 500}));
    building.Factorise();
    std::vector<double> u(12);
    CaseDisplacements(building.run, 2, u);
    ExpectValues(u, {0.0015, 0, 0, 0.0035, 0, 0, 0, 0.003, 0, 0, 0.005, 0}, 1e-15, "wind");
}

TEST(TemperatureCase, TheLoadIsKdAndTheSlabMovesAsWorkedByHand) {
    // ALPHA TST = 1e-5 (20) = 2e-4. The slab expansions along each frame's
    // plane: (3, 2) along x: 2e-4 (3) = 6e-4; (-1, -3): -2e-4; (5, 4) along
    // y: 2e-4 (4) = 8e-4. TV = sum of K d (cos, sin, r):
    //   4000 (6e-4) = 2.4 -> (2.4, 0, -4.8); 6000 (-2e-4) = -1.2 -> (-1.2, 0, -3.6);
    //   10000 (8e-4) = 8 -> (0, 8, 40); TV = (1.2, 8, 31.6).
    // K x = -TV: u = -1.2e-4 - phi, v = -8e-4 - 5 phi, and the third row
    // -41.2 + 60000 phi = -31.6 gives phi = 1.6e-4, u = -2.8e-4, v = -1.6e-3.
    Solved building(InMemoryRun::Storey{0, 0, 3, 1, 1, 20});
    AddThreeFrames(building.memory);
    building.run.model.alpha = 1e-5;
    building.run.model.tflag = 1;
    building.Factorise();
    TemperatureLoadVector(building.run);
    ExpectValues(building.run.temperatureLoad, {1.2, 8, 31.6}, 1e-12, "TV");
    std::vector<double> u(6);
    CaseDisplacements(building.run, 3, u);
    ExpectValues(u, {-2.8e-4, -1.6e-3, 1.6e-4}, 1e-15, "temperature");
    const std::string listing = building.memory.Listing();
    EXPECT_TRUE(HasLine(listing, "     1       20.000")) << listing;
    EXPECT_TRUE(HasLine(listing, "     1           -0.280000    -1.600000     0.160000")) << listing;
}

TEST(TemperatureCase, ASymmetricLayoutDoesNotMove) {
    // Frames mirrored about both axes: their forces K d cancel in pairs.
    Solved building(InMemoryRun::Storey{0, 0, 3, 1, 1, 30});
    for (double sx : {1.0, -1.0})
        for (double sy : {1.0, -1.0}) {
            building.memory.AddFrame(3 * sx, 2 * sy, 0, {1000});
            building.memory.AddFrame(5 * sx, 4 * sy, 90, {1000});
        }
    building.run.model.alpha = 1e-5;
    building.Factorise();
    TemperatureLoadVector(building.run);
    ExpectValues(building.run.temperatureLoad, {0, 0, 0}, 1e-12, "TV");
    std::vector<double> u(6);
    CaseDisplacements(building.run, 3, u);
    ExpectValues(u, {0, 0, 0}, 1e-15, "temperature");
}

TEST(TemperatureCase, WithoutTheTemperatureCaseThePassPrintsZeros) {
    Solved building(InMemoryRun::Storey{0, 0, 3, 1, 1, 12.5});
    AddThreeFrames(building.memory);
    building.Factorise();
    std::vector<double> u(6, 7.0);
    CaseDisplacements(building.run, 3, u);
    ExpectValues(u, {0, 0, 0}, 0, "temperature");
    const std::string listing = building.memory.Listing();
    EXPECT_TRUE(HasLine(listing, "     1       12.500")) << listing;
    EXPECT_TRUE(HasLine(listing, "     1            0.000000     0.000000     0.000000")) << listing;
}

TEST(VerticalLoadCase, HeldForcesAreProjectedSummedAndReleased) {
    // Held storey forces of state 1: 1.2, -1.2 and -3 on the three frames;
    // Y = 1.2 (1, 0, -2) - 1.2 (1, 0, 3) - 3 (0, 1, 5) = (0, -3, -21).
    // K x = -Y = (0, 3, 21) is solved by x = (-1e-4, -2e-4, 1e-4):
    //   10000 (-1e-4) + 10000 (1e-4) = 0, 10000 (-2e-4) + 50000 (1e-4) = 3,
    //   10000 (-1e-4) + 50000 (-2e-4) + 320000 (1e-4) = 21.
    // State 2 holds 7 on frame 1 only: Y = (7, 0, -14). Frame 1 has one link
    // vector (99) before its states.
    TemporaryFolder folder;
    Solved building(InMemoryRun::Storey{0, 0, 3});
    AddThreeFrames(building.memory);
    building.run.projectName = (folder.path() / "house.dvk").string();
    building.run.model.nvl = 2;
    WriteBytes(folder.path() / "house.k01", VlsMatrixBytes(1, 1, 2, {4000, 99, 1.2, 7}));
    WriteBytes(folder.path() / "house.k02", VlsMatrixBytes(1, 0, 2, {6000, -1.2, 0}));
    WriteBytes(folder.path() / "house.k03", VlsMatrixBytes(1, 0, 2, {10000, -3, 0}));
    building.Factorise();
    VerticalLoadVectors(building.run);
    ASSERT_EQ(building.run.verticalLoadStates.size(), 2u);
    ExpectValues(building.run.verticalLoadStates[0], {0, -3, -21}, 1e-12, "state 1");
    ExpectValues(building.run.verticalLoadStates[1], {7, 0, -14}, 1e-12, "state 2");
    std::vector<double> u = building.run.verticalLoadStates[0];
    u.resize(6);
    CaseDisplacements(building.run, 4, u);
    ExpectValues(u, {-1e-4, -2e-4, 1e-4}, 1e-15, "state 1");
    const std::string listing = building.memory.Listing();
    EXPECT_TRUE(HasLine(listing, ToListingPage(" BEPTИKAЛEH TOBAP - CЬCTOЯHИE  1"))) << listing;
    EXPECT_TRUE(HasLine(listing, "     1           -0.100000    -0.200000     0.100000")) << listing;

    // A ".K" file that ends before its state stops the run naming the file.
    WriteBytes(folder.path() / "house.k02", VlsMatrixBytes(1, 0, 2, {6000, -1.2}));
    try {
        VerticalLoadVectors(building.run);
        ADD_FAILURE();
    } catch (const SolverStop& stop) {
        EXPECT_NE(std::string(stop.what()).find("house.k02"), std::string::npos) << stop.what();
    }
}

TEST(StaticLoadCases, ShearWallsStopTheVerticalAndTemperatureLoads) {
    Solved building(InMemoryRun::Storey{0, 0, 3});
    building.memory.AddWall(0, 0, 0, {1}, {1});
    AddThreeFrames(building.memory);
    building.run.model.nvl = 1;
    building.Factorise();
    const struct {
        void (*phase)(BuildingRun&);
        const char* message;
    } cases[] = {
        {VerticalLoadVectors,
         "\n\n!!!Пpoгpaмaтa paбoти зa BEPTИKAЛEH TOBAP само c BHK - paмки!!!"},
        {TemperatureLoadVector, "\n\n!!! Пpoгpaмaтa paбoти зa TEMПEPATУPA caмo c BHK - paмки !!!"},
    };
    for (const auto& c : cases) {
        try {
            c.phase(building.run);
            ADD_FAILURE() << c.message;
        } catch (const SolverStop& stop) {
            EXPECT_STREQ(stop.what(), c.message);
        }
    }
}

} // namespace
} // namespace quarnel::solvers::building::testing
