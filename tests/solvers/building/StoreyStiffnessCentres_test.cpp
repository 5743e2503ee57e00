// Storey stiffness centres by the two methods, worked out by hand, and the
// storey system's phases in a run of mezor.
#include "solvers/building/StoreyStiffnessCentres.h"

#include "solvers/building/AssembleSystemStiffness.h"
#include "solvers/building/BuildingTestSupport.h"
#include "solvers/building/SkylineSolver.h"
#include "solvers/building/StoreySystemPhases.h"
#include "solvers/common/ListingLine.h"

#include <gtest/gtest.h>

namespace quarnel::solvers::building::testing {
namespace {

const std::string kMatrixHeading =
    "\r\n\r\n               ЦЕНТЪР НА КОРАВИНА, ИЗЧИСЛЕН 'ЧРЕЗ МАТРИЦАТА НА КОРАВИНА:\r\n\r\n"
    "               ЕТАЖ    XK       YK      XK-XM     YK-YM    ГЛ.ОС 1\r\n" +
    std::string(59, ' ') + "ЪГЪЛ \r\n";
const std::string kRotationHeading =
    "\r\n\r\n               ЦЕНТЪР НА КОРАВИНА, ИЗЧИСЛЕН 'ЧРЕЗ РОТАЦИОННО ВЪЗДЕЙСТВИЕ:\r\n\r\n"
    "               ЕТАЖ     XK       YK      XK-XM     YK-YM\r\n\r\n";

// One storey, mass centre (2, 1), height 3: frames along x at y = a = 4
// (ka = 3) and y = b = -2 (kb = 5), along y at x = c = 6 (kc = 4) and
// x = d = -1 (kd = 12).
//   XK = (kc c + kd d) / (kc + kd) = (24 - 12) / 16 = 0.75,  XK - XM = -1.25
//   YK = (ka a + kb b) / (ka + kb) = (12 - 10) / 8 = 0.25,   YK - YM = -0.75
// Kuu = 8 < Kvv = 16 with Kuv = 0: the first principal axis is x, 0 degrees.
void FourFrames(InMemoryRun& memory) {
    memory.AddFrame(0, 4, 0, {3});
    memory.AddFrame(9, -2, 0, {5});
    memory.AddFrame(6, 7, 90, {4});
    memory.AddFrame(-1, -3, 90, {12});
}

// The storey system of a run in memory, from the assembly to both tables.
std::string Tables(InMemoryRun& memory) {
    BuildingRun& run = memory.run;
    AssembleSystemStiffness(run);
    StoreyStiffnessCentres(run);
    LdltSturm(run.ksys, run.model.diagaddr, run.model.ndof, run.listing);
    PrintStiffnessCentres(run);
    return memory.Listing();
}

TEST(StoreyStiffnessCentres, BothMethodsFindTheCentreOfFourFramesWorkedOutByHand) {
    InMemoryRun memory({{2, 1, 3}});
    FourFrames(memory);
    EXPECT_EQ(Tables(memory),
              ToListingPage(kMatrixHeading + "                 1    0.750    0.250   -1.250"
                                             "   -0.750    0.000\r\n" +
                            kRotationHeading + "                 1    0.750    0.250   -1.250"
                                               "   -0.750\r\n"));
    EXPECT_NEAR(memory.run.centres[0].xk, 0.75, 1e-12);
    EXPECT_NEAR(memory.run.centres[0].yk, 0.25, 1e-12);
}

TEST(StoreyStiffnessCentres, EveryStoreyHasItsOwnCentreAndTheMassesBecomeDisplacements) {
    // Two storeys, the same frames over both, each frame's matrix k [[2 -1] [-1 1]]:
    // the storeys have the same centre (0.75, 0.25) about their own mass
    // centres (2, 1) and (0, 0).
    InMemoryRun memory({{2, 1, 3, 1, 2}, {0, 0, 4, 1, 5}});
    for (auto [vx, vy, alpha, k] : {std::tuple{0.0, 4.0, 0.0, 3.0}, {9.0, -2.0, 0.0, 5.0},
                                    {6.0, 7.0, 90.0, 4.0}, {-1.0, -3.0, 90.0, 12.0}})
        memory.AddFrame(vx, vy, alpha, {2 * k, k, -k});
    const std::string listing = Tables(memory);
    EXPECT_NE(listing.find(ToListingPage(
                  "                 1    0.750    0.250   -1.250   -0.750    0.000\r\n"
                  "                 2    0.750    0.250    0.750    0.250    0.000\r\n")),
              std::string::npos)
        << listing;
    EXPECT_NE(listing.find(ToListingPage(kRotationHeading +
                                         "                 1    0.750    0.250   -1.250   -0.750\r\n"
                                         "                 2    0.750    0.250    0.750    0.250\r\n")),
              std::string::npos)
        << listing;
    // The torques 3 * 2 and 7 * 5 turn the storeys about their centres: the
    // masses now hold u = -(YM - YK) phi and v = (XM - XK) phi.
    const std::vector<double>& m = memory.run.model.mass;
    EXPECT_GT(m[2], 0);
    EXPECT_NEAR(m[0], -(1 - 0.25) * m[2], 1e-12);
    EXPECT_NEAR(m[1], (2 - 0.75) * m[2], 1e-12);
    EXPECT_NEAR(m[3], -(0 - 0.25) * m[5], 1e-12);
    EXPECT_NEAR(m[4], (0 - 0.75) * m[5], 1e-12);
}

// A one-storey system matrix given by its terms.
StiffnessCentre FromTerms(double kuu, double kvv, double kuv, double kup, double kvp,
                          double kpp) {
    InMemoryRun memory({{2, 1, 3}});
    // Column by column from the diagonal up: (1,1); (2,2) (1,2); (3,3) (2,3) (1,3).
    memory.run.ksys = {kuu, kvv, kuv, kpp, kvp, kup};
    StoreyStiffnessCentres(memory.run);
    return memory.run.centres.at(0);
}

TEST(StoreyStiffnessCentres, ThePrincipalAxisIsTheDirectionOfTheSmallerStiffness) {
    struct Case {
        double kuu, kvv, kuv;
        double degrees;
    };
    const Case cases[] = {
        {16, 8, 0, 90},  // pi/2 is not reduced
        {8, 16, 0, 0},
        // [[3 1] [1 1]]: the smaller eigenvalue 2 - sqrt 2 has the eigenvector
        // (1, -(1 + sqrt 2)), at -67.5 degrees since tan 67.5 = 1 + sqrt 2.
        {3, 1, 1, -67.5},
        // [[1 1] [1 3]]: the smaller eigenvalue's eigenvector (1 + sqrt 2, -1)
        // is at -22.5 degrees.
        {1, 3, 1, -22.5},
        // [[2 -1] [-1 2]]: the smaller eigenvalue 1 has the eigenvector (1, 1).
        {2, 2, -1, 45},
    };
    for (const Case& c : cases) {
        const StiffnessCentre centre = FromTerms(c.kuu, c.kvv, c.kuv, 0, 0, 10);
        EXPECT_NEAR(centre.angle / 3.141592653589 * 180, c.degrees, 1e-9)
            << c.kuu << " " << c.kvv << " " << c.kuv;
        EXPECT_NEAR(centre.xk, 2, 1e-12);
        EXPECT_NEAR(centre.yk, 1, 1e-12);
    }
}

TEST(StoreyStiffnessCentres, ObliqueFramesTurnThePrincipalAxis) {
    // Along x at y = YM + 3 and YM - 3 (k = 1 each) and at 45 degrees through
    // the mass centre (k = 2): Kuu = 1 + 1 + 2 cos^2 = 3, Kvv = 2 sin^2 = 1,
    // Kuv = 2 cos sin = 1, Kup = 1 (-3) + 1 (3) = 0, Kvp = 0. The smaller
    // eigenvalue of [[3 1] [1 1]] is at -67.5 degrees (see above), and the
    // centre is the mass centre.
    InMemoryRun memory({{2, 1, 3}});
    memory.AddFrame(0, 4, 0, {1});
    memory.AddFrame(0, -2, 0, {1});
    memory.AddFrame(2, 1, 45, {2});
    AssembleSystemStiffness(memory.run);
    StoreyStiffnessCentres(memory.run);
    const StiffnessCentre& centre = memory.run.centres[0];
    EXPECT_NEAR(centre.angle / 3.141592653589 * 180, -67.5, 1e-9);
    EXPECT_NEAR(centre.xk, 2, 1e-12);
    EXPECT_NEAR(centre.yk, 1, 1e-12);
}

TEST(StoreyStiffnessCentres, AStoreyStiffenedInOneDirectionOnlyHasNoCentre) {
    // Frames along x only: Kvv = 0 and D = 0.
    InMemoryRun memory({{2, 1, 3}});
    memory.AddFrame(0, 4, 0, {3});
    memory.AddFrame(0, -2, 0, {5});
    AssembleSystemStiffness(memory.run);
    StoreyStiffnessCentres(memory.run);
    EXPECT_EQ(memory.run.centres[0].xk, 1000.0);
    EXPECT_EQ(memory.run.centres[0].yk, 1000.0);
    // So does a storey whose block is nearly singular, D = 1e-6 * 1e-5 <= 1e-10;
    // its differences are taken from the marker. The system itself solves.
    InMemoryRun weak({{2, 1, 3}});
    weak.AddFrame(0, 4, 0, {1e-6});
    weak.AddFrame(6, 0, 90, {1e-5});
    weak.AddFrame(0, -2, 0, {1e-6});
    const std::string listing = Tables(weak);
    EXPECT_NE(listing.find(ToListingPage(kMatrixHeading +
                                         "                 1 1000.000 1000.000  998.000  999.000")),
              std::string::npos)
        << listing;
}

TEST(StoreyStiffnessCentres, AStoreyThatDoesNotTurnPrintsTheMarkerInTheSecondTable) {
    // No rotational mass: no torque, phi = 0.
    InMemoryRun memory({{2, 1, 3, 1, 0}});
    FourFrames(memory);
    const std::string listing = Tables(memory);
    EXPECT_EQ(listing.substr(listing.find(ToListingPage(kRotationHeading))),
              ToListingPage(kRotationHeading +
                            "                 1 1000.000 1000.000  998.000  999.000\r\n"));
}

// A one-storey project of the four frames of the hand example, and their
// matrix files; kd is the stiffness of the fourth frame.
void WriteFourFrameProject(const std::filesystem::path& folder, double kd) {
    const std::vector<std::string> lines = {
        " 1  4  0", " 30000000.  0.2  0.00001  0", "***",
        " 1.0  0.25  0.15  2  3  1.3  1.0  0.8  2.5  0.4  0.8  1.0  0.0",
        "Client", "", "Object", "", "Engineer", "Reviewer", "kN, m, deg",
        "       1.0       1.0       2.0       1.0       3.0       0.0       0.0       0.0",
        " 1  0.0  4.0  0.0", " 1  9.0  -2.0  0.0", " 1  6.0  7.0  90.0", " 1  -1.0  -3.0  90.0"};
    std::string project;
    for (const std::string& line : lines)
        project += line + "\r\n";
    WriteBytes(folder / "house.dvk", project);
    const double k[] = {3, 5, 4, kd};
    for (int j = 1; j <= 4; ++j)
        WriteBytes(folder / ("house.k0" + std::to_string(j)), VlsMatrixBytes(1, 0, 0, {k[j - 1]}));
}

// The storey system's phases with the others doing nothing.
BuildingPhases StoreySystemOnly() {
    BuildingPhases phases;
    AddStoreySystemPhases(phases);
    phases.buildVerticalLoadStates = phases.buildTemperatureLoad = [](BuildingRun&) {};
    phases.processGroups = [](BuildingRun&) { return GroupSizes(); };
    phases.seismicAnalysis = [](BuildingRun&, std::span<double>, std::span<double>) {};
    phases.readVerticalLoadState = [](BuildingRun&, int, std::span<double>) {};
    phases.caseDisplacements = [](BuildingRun&, int, std::span<double>) {};
    phases.finalForces = [](BuildingRun&, int, const WorkBlocks&, std::span<double>) {};
    return phases;
}

TEST(StoreySystemPhases, ARunPrintsBothTablesAfterTheInputEcho) {
    TemporaryFolder folder;
    WriteFourFrameProject(folder.path(), 12);
    const MezorResult run =
        RunMezor(folder.path(), {"house.dvk"}, "", "house.pvk", StoreySystemOnly());
    EXPECT_EQ(run.status, 0) << run.console;
    const std::string tables =
        ToListingPage(kMatrixHeading +
                      "                 1    0.750    0.250   -1.250   -0.750    0.000\r\n" +
                      kRotationHeading + "                 1    0.750    0.250   -1.250   -0.750\r\n");
    ASSERT_GE(run.listing.size(), tables.size());
    EXPECT_EQ(run.listing.substr(run.listing.size() - tables.size()), tables);
}

TEST(StoreySystemPhases, AFactorisationStopEndsTheRunWithANonZeroStatus) {
    // kd = -12 makes Kvv = 4 - 12: the pivot of equation 2 (v) is -8.
    TemporaryFolder folder;
    WriteFourFrameProject(folder.path(), -12);
    const MezorResult run =
        RunMezor(folder.path(), {"house.dvk"}, "", "house.pvk", StoreySystemOnly());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.console.find("2010"), std::string::npos) << run.console;
    const std::string stop = "\r\n\r\n STOP - STIFFNESS MATRIX NOT POSITIVE DEFINITE  \r\n\r\n"
                             " NONPOSITIVE PIVOT FOR EQUATION    2\r\n\r\n"
                             " PIVOT =   -0.800000000000E+01\r\n";
    ASSERT_GE(run.listing.size(), stop.size());
    EXPECT_EQ(run.listing.substr(run.listing.size() - stop.size()), stop);
    // The console tells the same reason, once in the listing.
    EXPECT_NE(run.console.find("    ...Bxoднa инфopмaция...\n"), std::string::npos);
    EXPECT_NE(run.console.find("\n\n STOP - STIFFNESS MATRIX NOT POSITIVE DEFINITE  \n\n"
                               " NONPOSITIVE PIVOT FOR EQUATION    2\n\n"
                               " PIVOT =   -0.800000000000E+01\n"),
              std::string::npos)
        << run.console;
}

} // namespace
} // namespace quarnel::solvers::building::testing
