// The frames' matrix files: fields put together byte by byte, little-endian,
// the file left open after the matrix, and every count checked before it is
// used.
#include "solvers/building/BuildingTestSupport.h"

#include "solvers/building/ReadVlsMatrix.h"
#include "solvers/common/SolverStop.h"

#include <gtest/gtest.h>

#include <limits>

namespace quarnel::solvers::building::testing {
namespace {

TEST(ReadVlsMatrix, ReadsTheHeaderAndTheMatrixAndLeavesTheRestToItsCaller) {
    TemporaryFolder folder;
    // Reals whose bytes all differ, so that a wrong byte order cannot read
    // them back; NX 258 = 0x0102 tells its two bytes apart.
    const std::vector<double> matrix = {1.0 / 3.0, -2.5e-300, 6.02214076e23, -0.0, 7.0, 1e-5};
    std::vector<double> reals = matrix;
    reals.push_back(-123.456); // the first value of the first link vector
    WriteBytes(folder.path() / "p.k04", VlsMatrixBytes(3, 258, 5, reals));
    std::vector<double> a(2600, 99.0);
    VlsMatrixFile file = ReadVlsMatrix((folder.path() / "p.dvk").string(), 4, 3, a);
    EXPECT_EQ(file.nx, 258);
    EXPECT_EQ(file.states, 5);
    for (std::size_t i = 0; i < matrix.size(); ++i)
        EXPECT_EQ(std::bit_cast<std::uint64_t>(a[i]), std::bit_cast<std::uint64_t>(matrix[i])) << i;
    EXPECT_EQ(a[6], 99.0); // nothing read beyond the matrix
    EXPECT_EQ(file.file.Real(), -123.456);
}

TEST(ReadVlsMatrix, RefusesFilesThatDoNotHoldWhatTheyAnnounce) {
    const std::string whole = VlsMatrixBytes(2, 0, 1, CountingMatrix(2));
    const std::string end = " Фaйл p.k01 е непълен: свършва преди края на данните си !";
    struct Case {
        const char* what;
        std::string bytes;
        std::string message;
    };
    const Case cases[] = {
        {"empty", "", end},
        {"storey count only", whole.substr(0, 1), end},
        {"half of NX", whole.substr(0, 2), end},
        {"no state count", whole.substr(0, 3), end},
        {"header only", whole.substr(0, 4), end},
        {"one byte short", whole.substr(0, whole.size() - 1), end},
        // 255 storeys would read 32640 reals: refused by the storey count
        // before a real is read.
        {"255 storeys", VlsMatrixBytes(255, 0, 0, {}),
         "  * HECЪOTBETCTBИE  БPOЙ ETAЖИ PAMKA - ШAЙБA - BHK   1"},
        {"128 states", VlsMatrixBytes(2, 0, 128, CountingMatrix(2)),
         "  Maкcимaлeн бpoй състояния от вертикален товар e 127!!! (p.k01: 128)"},
        {"negative NX", VlsMatrixBytes(2, -1, 0, CountingMatrix(2)),
         " Фaйл p.k01: отрицателен брой неизвестни на връзките (-1) !"},
    };
    for (const Case& c : cases) {
        TemporaryFolder folder;
        WriteBytes(folder.path() / "p.k01", c.bytes);
        const auto previous = std::filesystem::current_path();
        std::filesystem::current_path(folder.path());
        std::vector<double> a(2600);
        try {
            ReadVlsMatrix("p.dvk", 1, 2, a);
            ADD_FAILURE() << c.what;
        } catch (const SolverStop& stop) {
            EXPECT_EQ(stop.what(), c.message) << c.what;
        }
        std::filesystem::current_path(previous);
    }
}

TEST(ReadVlsMatrix, FramesOfOneProjectCarryTheSameVerticalLoadStates) {
    TemporaryFolder folder;
    WriteProject(folder.path(), "frames.dvk", FixtureBytes("frames.dvk"), {1}, 2, 3);
    WriteBytes(folder.path() / "frames.k02", VlsMatrixBytes(2, 0, 2, CountingMatrix(2)));
    const MezorResult run = RunMezor(folder.path(), {"frames.dvk"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.console.find(" BHK 2: 2 състояния от вертикален товар, а предишните рамки имат 3 !"),
              std::string::npos)
        << run.console;
}

TEST(ReadVlsMatrix, AValueThatIsNoNumberStopsTheRunOnTheConsoleAndInTheListing) {
    // The second frame's matrix with NaN, +inf or -inf as its third real.
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {{std::numeric_limits<double>::quiet_NaN(), "NaN"},
                          {std::numeric_limits<double>::infinity(), "+Inf"},
                          {-std::numeric_limits<double>::infinity(), "-Inf"}};
    for (const Case& c : cases) {
        TemporaryFolder folder;
        WriteProject(folder.path(), "frames.dvk", FixtureBytes("frames.dvk"), {1, 2}, 2);
        std::vector<double> matrix = CountingMatrix(2);
        matrix[2] = c.value;
        WriteBytes(folder.path() / "frames.k02", VlsMatrixBytes(2, 0, 0, matrix));
        const MezorResult run =
            RunMezor(folder.path(), {"frames.dvk"}, "", "frames.pvk", AllPhases());
        const std::string message = std::string(" Фaйл frames.k02: нeдoпуcтимa cтoйнocт ") +
                                    c.text + " нa peaлнo чиcлo 3 !";
        EXPECT_NE(run.status, 0) << c.text;
        EXPECT_NE(run.console.find(message + "\n"), std::string::npos) << run.console;
        EXPECT_EQ(run.console.find("2010"), std::string::npos) << c.text;
        const std::string last = ToListingPage(message) + "\r\n";
        ASSERT_GE(run.listing.size(), last.size()) << c.text;
        EXPECT_EQ(run.listing.substr(run.listing.size() - last.size()), last) << c.text;
    }
}

} // namespace
} // namespace quarnel::solvers::building::testing
