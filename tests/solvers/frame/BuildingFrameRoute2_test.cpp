// kif route 2 on hand-made frames of a building project: route 1 writes the
// frame's "S" and "K" files, the test writes the "F" file of the building
// solution itself from the layout of its fields, and the listing of route 2
// is read back and compared with the displacements and forces chosen.
#include "solvers/common/ListingLine.h"
#include "solvers/frame/BuildingFrameDeck.h"
#include "solvers/frame/KifProgram.h"
#include "solvers/frame/SolveFrame.h"
#include "solvers/ListingTables.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>

namespace quarnel::solvers {
namespace {

using testing::BuildingFrame;
using testing::JointLoadCase;
using testing::ReadBytes;
using testing::ReadListingTables;
using testing::ReadMatrixFile;
using testing::RunRoute;
using testing::TemporaryFolder;
using testing::WriteBytes;

constexpr double kI = 1e-4;
const std::array<double, 6> kStiffSection{0.3, 0.4, 0.2, kI, 1e4, 1e30};

// The "F" file: kind word, NF, NLC, the form angles, then per case the
// storey forces and the group-link forces.
struct ForcesFile {
    int kind = 0, forms = 0, loadCases = 0;
    std::vector<double> angles;
    std::vector<std::vector<double>> cases;

    std::string Bytes() const {
        std::string bytes;
        bytes += static_cast<char>(kind);
        bytes += static_cast<char>(forms);
        bytes += static_cast<char>(loadCases);
        const auto real = [&bytes](double value) {
            const auto bits = std::bit_cast<std::uint64_t>(value);
            for (int i = 0; i < 8; ++i)
                bytes += static_cast<char>((bits >> (8 * i)) & 0xFF);
        };
        for (double a : angles)
            real(a);
        for (const auto& values : cases)
            for (double v : values)
                real(v);
        return bytes;
    }
};

// kif on `deck` saved as `name` with the given answers after the route.
testing::SolverRunResult RunWithAnswers(const TemporaryFolder& folder, const std::string& name,
                                        const std::string& deck, const std::string& answers) {
    const auto file = folder.path() / name;
    WriteBytes(file, deck);
    const SolverProgram program = KifProgram();
    return testing::RunSolverOn(program, KifSolutionSteps(program), file, "{deck}\n\n2\n\n" + answers);
}

std::string Repeat(const std::string& line, int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += line;
    return text;
}

BuildingFrame CantileverWall() {
    BuildingFrame frame;
    frame.joints = {{0, 0}, {0, 3}, {0, 6}};
    frame.bars = {{1, 2, 1}, {2, 3, 1}};
    frame.sections = {kStiffSection};
    frame.fixed = {1};
    frame.block = "2\n1 1 2\n2 1 3\n0\n";
    frame.cases = {JointLoadCase({})};
    return frame;
}

BuildingFrame Portal() {
    BuildingFrame frame;
    frame.joints = {{0, 0}, {0, 4}, {6, 4}, {6, 0}};
    frame.bars = {{1, 2, 1}, {2, 3, 1}, {4, 3, 1}};
    frame.sections = {kStiffSection};
    frame.fixed = {1, 4};
    frame.block = "1\n1 2 2 3\n0\n";
    frame.cases = {JointLoadCase({})};
    return frame;
}

// The lines of a listing that begin with `start`, in the listing's page.
std::vector<std::string> LinesStarting(const std::string& listing, const std::string& start) {
    std::vector<std::string> found;
    for (const std::string& line : testing::ListingLines(listing))
        if (line.rfind(start, 0) == 0) found.push_back(line);
    return found;
}

TEST(BuildingFrameRoute2, StoreyForcesOfChosenDisplacementsGiveThemBack) {
    // P = K·u with K of the "K" file: the frame solved under P moves its
    // storey joints by u (printed × 1000).
    TemporaryFolder folder;
    const BuildingFrame frame = CantileverWall();
    ASSERT_EQ(RunRoute(folder, "wall.d01", frame.Deck()).status, 0);
    const auto matrix = ReadMatrixFile(folder.path() / "wall.k01");
    const std::array<double, 2> u{0.002, 0.005};
    ForcesFile forces;
    forces.loadCases = 1;
    std::vector<double> p(2);
    for (int i = 1; i <= 2; ++i)
        p[i - 1] = matrix.K(i, 1) * u[0] + matrix.K(i, 2) * u[1];
    forces.cases = {p};
    WriteBytes(folder.path() / "wall.f01", forces.Bytes());

    const auto run = RunWithAnswers(folder, "wall.d01", frame.Deck(), "n\nn\n");
    ASSERT_EQ(run.status, 0) << run.console;
    const auto tables = ReadListingTables(run.listing);
    ASSERT_TRUE(tables.complete);
    ASSERT_EQ(tables.cases.size(), 1u);
    for (int j = 2; j <= 3; ++j)
        EXPECT_NEAR(tables.cases[0].displacements.at(j)[0], u[j - 2], 1e-7) << j;
    // One joint a storey: the joint takes the storey's whole force.
    for (int s = 1; s <= 2; ++s) {
        const std::string line = ListingLine()
                                     .Blanks(15)
                                     .Int(3, s)
                                     .Fixed(10, 3, p[s - 1])
                                     .Int(6, s + 1)
                                     .Fixed(10, 3, p[s - 1])
                                     .bytes();
        EXPECT_EQ(LinesStarting(run.listing, line).size(), 1u) << line;
    }
}

TEST(BuildingFrameRoute2, PortalWindCasesReadBackWithTheirHeadersAndShares) {
    // Kind word 2 (wind): wind in X, wind in Y, then the static case. Each
    // head takes half of the storey force; the storey moves by u = P / k.
    TemporaryFolder folder;
    const BuildingFrame frame = Portal();
    ASSERT_EQ(RunRoute(folder, "portal.d02", frame.Deck()).status, 0);
    const double k = ReadMatrixFile(folder.path() / "portal.k02").K(1, 1);
    const std::array<double, 3> u{0.01, -0.004, 0.002};
    ForcesFile forces;
    forces.kind = 2;
    forces.loadCases = 1;
    for (double d : u)
        forces.cases.push_back({k * d});
    WriteBytes(folder.path() / "portal.f02", forces.Bytes());

    const auto run = RunWithAnswers(folder, "portal.d02", frame.Deck(), Repeat("n\n", 3) + "n\nn\n");
    ASSERT_EQ(run.status, 0) << run.console;
    const auto tables = ReadListingTables(run.listing);
    ASSERT_TRUE(tables.complete);
    ASSERT_EQ(tables.cases.size(), 3u);
    EXPECT_NE(tables.cases[0].title.find(ToListingPage("BЯTЪP ПO X")), std::string::npos);
    EXPECT_NE(tables.cases[1].title.find(ToListingPage("BЯTЪP ПO Y")), std::string::npos);
    for (std::size_t c = 0; c < 3; ++c)
        for (int j : {2, 3})
            EXPECT_NEAR(tables.cases[c].displacements.at(j)[0], u[c], 1e-7) << c << " " << j;
    const double p = k * u[0];
    const std::string storey = ListingLine()
                                   .Blanks(15)
                                   .Int(3, 1)
                                   .Fixed(10, 3, p)
                                   .Int(6, 2)
                                   .Fixed(10, 3, p / 2)
                                   .Int(6, 3)
                                   .Fixed(10, 3, p / 2)
                                   .bytes();
    EXPECT_EQ(LinesStarting(run.listing, storey).size(), 1u) << storey;
    EXPECT_NE(run.listing.find(ToListingPage("ГPAHИЧHИ УCИЛИЯ OT BЯTЪP:")), std::string::npos);
}

// Three cantilever columns, heads 2, 4, 6 in storey 1; link 3 through heads
// 2 and 4 at X = 0, link 9 at head 6 at X = 5.
BuildingFrame ThreeColumns() {
    BuildingFrame frame;
    frame.joints = {{0, 0}, {0, 3}, {2, 0}, {2, 3}, {5, 0}, {5, 3}};
    frame.bars = {{1, 2, 1}, {3, 4, 1}, {5, 6, 1}};
    frame.sections = {{0.3, 0.4, 0.2, kI, 0.01, 1e30}};
    frame.fixed = {1, 3, 5};
    frame.block = "1\n1 3 2 4 6\n2\n3 0.0 2 2 4\n9 5.0 1 6\n";
    frame.cases = {JointLoadCase({}), JointLoadCase({})};
    return frame;
}

TEST(BuildingFrameRoute2, EveryGroupInItsOrderWithItsQuestions) {
    // Kind word 7, three forms, two load cases: 3 + 2 + 1 + 2 = 8 cases,
    // eight element-force questions and two limit-force questions.
    TemporaryFolder folder;
    const BuildingFrame frame = ThreeColumns();
    ASSERT_EQ(RunRoute(folder, "cols.d03", frame.Deck()).status, 0);
    ForcesFile forces;
    forces.kind = 7;
    forces.forms = 3;
    forces.loadCases = 2;
    forces.angles = {0, 1.2, 2.0};
    // Case i: storey force i, link forces g = (i, 2i, -3i), so that the
    // vertical link forces are q = (g2 - g1, -g2, -g3) = (i, -2i, 3i).
    for (int i = 1; i <= 8; ++i)
        forces.cases.push_back({1.0 * i, 1.0 * i, 2.0 * i, -3.0 * i});
    WriteBytes(folder.path() / "cols.f03", forces.Bytes());

    const std::string answers = Repeat("n\n", 3 + 1) + Repeat("n\n", 2 + 1) + Repeat("n\n", 3);
    const auto run = RunWithAnswers(folder, "cols.d03", frame.Deck(), answers + "n\n");
    ASSERT_EQ(run.status, 0) << run.console;
    const char* const order[] = {
        "...Cъcтoяниe Зeмeтpъc - Фopмa 1...", "...Cъcтoяниe Зeмeтpъc - Фopмa 2...",
        "...Cъcтoяниe Зeмeтpъc - Фopмa 3...", "...Cъcтoяниe Bятъp пo X...",
        "...Cъcтoяниe Bятъp пo Y...",         "...Cъcтoяниe Teмпepaтуpa...",
        "...Cъcтoяниe  1...",                 "...Cъcтoяниe  2...",
    };
    std::size_t at = 0;
    for (const char* text : order) {
        at = run.console.find(text, at);
        ASSERT_NE(at, std::string::npos) << text << "\n" << run.console;
    }
    const auto count = [&run](const std::string& text) {
        std::size_t n = 0;
        for (std::size_t p = run.console.find(text); p != std::string::npos;
             p = run.console.find(text, p + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count("Зaпиc нa уcилия в eлeмeнтитe? д."), 8u);
    EXPECT_EQ(count("Зaпиc нa гpaнични уcилия? д."), 2u);
    EXPECT_EQ(ReadListingTables(run.listing).cases.size(), 8u);

    // The link forces of case 1 (form 1), link 3 then link 9.
    const auto lines = testing::ListingLines(run.listing);
    const std::string heading = ToListingPage(std::string(15, ' ') + "ГP.BPЪЗKA  BEPTИKAЛHИ CИЛИ");
    std::size_t h = 0;
    while (h < lines.size() && lines[h] != heading)
        ++h;
    ASSERT_LT(h + 3, lines.size());
    EXPECT_EQ(lines[h + 2], std::string(15, ' ') + "    3    " + "     1.000    -2.000");
    EXPECT_EQ(lines[h + 3], std::string(15, ' ') + "    9    " + "     3.000");

    // One answer fewer: the run stops at the end of its input.
    TemporaryFolder short_;
    ASSERT_EQ(RunRoute(short_, "cols.d03", frame.Deck()).status, 0);
    WriteBytes(short_.path() / "cols.f03", forces.Bytes());
    const auto stopped = RunWithAnswers(short_, "cols.d03", frame.Deck(),
                                        answers.substr(0, answers.size() - 2));
    EXPECT_NE(stopped.status, 0);
    EXPECT_FALSE(ReadListingTables(stopped.listing).complete);
}

TEST(BuildingFrameRoute2, ExchangeFilesThatDoNotFitTheFrameStopBeforeTheFirstCase) {
    ForcesFile good;
    good.loadCases = 1;
    good.cases = {{1.0, 2.0}};
    struct Case {
        const char* what;
        bool writeForces;
        std::string forces;
        bool changeStorey;
        const char* message;
    };
    std::string longer = good.Bytes() + std::string(8, '\0');
    ForcesFile cases2 = good;
    cases2.loadCases = 2;
    ForcesFile forms = good;
    forms.kind = 4;
    forms.forms = 19;
    const Case cases[] = {
        {"missing", false, "", false, "wall.f01"},
        {"a byte short", true, good.Bytes().substr(0, good.Bytes().size() - 1), false, "wall.f01"},
        {"a value too many", true, longer, false, "wall.f01"},
        {"another case count", true, cases2.Bytes(), false, "Heвaлидeн бpoй тoвapни cъcтoяния!"},
        {"19 forms", true, forms.Bytes(), false, "wall.f01"},
        {"storey number changed", true, good.Bytes(), true, "wall.s01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TemporaryFolder folder;
        const BuildingFrame frame = CantileverWall();
        ASSERT_EQ(RunRoute(folder, "wall.d01", frame.Deck()).status, 0);
        if (c.writeForces) WriteBytes(folder.path() / "wall.f01", c.forces);
        if (c.changeStorey) {
            std::string state = ReadBytes(folder.path() / "wall.s01");
            state[0] = 5;
            WriteBytes(folder.path() / "wall.s01", state);
        }
        const auto run = RunWithAnswers(folder, "wall.d01", frame.Deck(), "n\nn\n");
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.console.find(std::string("***** ")), std::string::npos) << run.console;
        EXPECT_NE(run.console.find(c.message), std::string::npos) << run.console;
        EXPECT_EQ(run.console.find("Cъcтoяниe"), std::string::npos) << run.console;
    }
}

} // namespace
} // namespace quarnel::solvers
