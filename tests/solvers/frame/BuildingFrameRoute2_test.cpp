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
#include <cstdlib>
#include <limits>
#include <cstring>
#include <string_view>
#include <utility>
#include <cmath>

namespace quarnel::solvers {
namespace {

using testing::BuildingFrame;
using testing::JointLoadCase;
using testing::ReadBytes;
using testing::ReadListingTables;
using testing::ReadMatrixFile;
using testing::RunRoute;
using testing::RunRoute2;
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

// The lines that head the group-link forces of a case.
std::vector<std::size_t> GroupLinkHeadings(const std::vector<std::string>& lines) {
    const std::string heading = ToListingPage(std::string(15, ' ') + "ГP.BPЪЗKA  BEPTИKAЛHИ CИЛИ");
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == heading) found.push_back(i);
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

    const auto run = RunRoute2(folder, "wall.d01", frame.Deck(), "n\nn\n");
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

    const auto run = RunRoute2(folder, "portal.d02", frame.Deck(), Repeat("n\n", 3) + "n\nn\n");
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
    const auto run = RunRoute2(folder, "cols.d03", frame.Deck(), answers + "n\n");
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
    const std::vector<std::size_t> headings = GroupLinkHeadings(lines);
    ASSERT_FALSE(headings.empty());
    const std::size_t h = headings[0];
    ASSERT_LT(h + 3, lines.size());
    EXPECT_EQ(lines[h + 2], std::string(15, ' ') + "    3    " + "     1.000    -2.000");
    EXPECT_EQ(lines[h + 3], std::string(15, ' ') + "    9    " + "     3.000");

    // One answer fewer: the run stops at the end of its input.
    TemporaryFolder short_;
    ASSERT_EQ(RunRoute(short_, "cols.d03", frame.Deck()).status, 0);
    WriteBytes(short_.path() / "cols.f03", forces.Bytes());
    const auto stopped = RunRoute2(short_, "cols.d03", frame.Deck(),
                                        answers.substr(0, answers.size() - 2));
    EXPECT_NE(stopped.status, 0);
    EXPECT_FALSE(ReadListingTables(stopped.listing).complete);
}

TEST(BuildingFrameRoute2, KindWordZeroRunsTheStaticCasesEachWithItsStoreyAndLinkForces) {
    // No earthquake, wind or temperature: the building solution sends the
    // two static cases only. Case c: storey force 3c, link forces
    // g = (c, 2c, -3c), so q = (g2 - g1, -g2) on link 3 and -g3 on link 9.
    TemporaryFolder folder;
    const BuildingFrame frame = ThreeColumns();
    ASSERT_EQ(RunRoute(folder, "cols.d04", frame.Deck()).status, 0);
    ForcesFile forces;
    forces.loadCases = 2;
    for (int c = 1; c <= 2; ++c)
        forces.cases.push_back({3.0 * c, 1.0 * c, 2.0 * c, -3.0 * c});
    WriteBytes(folder.path() / "cols.f04", forces.Bytes());

    const auto run = RunRoute2(folder, "cols.d04", frame.Deck(), "n\nn\nn\n");
    ASSERT_EQ(run.status, 0) << run.console;
    for (const char* absent : {"Зeмeтpъc", "Bятъp", "Teмпepaтуpa", "Зaпиc нa гpaнични уcилия"})
        EXPECT_EQ(run.console.find(absent), std::string::npos) << absent;
    const std::size_t first = run.console.find("...Cъcтoяниe  1...");
    ASSERT_NE(first, std::string::npos) << run.console;
    EXPECT_NE(run.console.find("...Cъcтoяниe  2...", first), std::string::npos);
    const auto tables = ReadListingTables(run.listing);
    ASSERT_TRUE(tables.complete);
    ASSERT_EQ(tables.cases.size(), 2u);

    const auto lines = testing::ListingLines(run.listing);
    const std::vector<std::size_t> headings = GroupLinkHeadings(lines);
    ASSERT_EQ(headings.size(), 2u);
    for (int c = 1; c <= 2; ++c) {
        SCOPED_TRACE(c);
        // Three equal columns take a third of the storey force each.
        const double p = 3.0 * c;
        ListingLine storey;
        storey.Blanks(15).Int(3, 1).Fixed(10, 3, p);
        for (int joint : {2, 4, 6})
            storey.Int(6, joint).Fixed(10, 3, p / 3);
        EXPECT_EQ(LinesStarting(run.listing, storey.bytes()).size(), 1u) << storey.bytes();
        const std::size_t h = headings[static_cast<std::size_t>(c - 1)];
        ASSERT_LT(h + 3, lines.size());
        EXPECT_EQ(lines[h + 2], ListingLine().Blanks(15).Int(5, 3).Blanks(4).Fixed(10, 3, c).Fixed(
                                    10, 3, -2.0 * c).bytes());
        EXPECT_EQ(lines[h + 3], ListingLine().Blanks(15).Int(5, 9).Blanks(4).Fixed(10, 3, 3.0 * c)
                                    .bytes());
    }
}

TEST(BuildingFrameRoute2, AStoreyOfTwentyJointsLoadsThemAllAndShowsEighteen) {
    // Twenty equal cantilever columns 3 m high joined by storey 1 at their
    // heads: a storey force of 20 gives each head 1, which moves it by
    // u = H L³ / (3 E I) = 27 / (3 · 2.1e8 · 1e-4) m (no shear deformation).
    TemporaryFolder folder;
    BuildingFrame frame;
    frame.sections = {kStiffSection};
    frame.block = "1\n1 20";
    for (int c = 0; c < 20; ++c) {
        frame.joints.push_back({1.0 * c, 0});
        frame.joints.push_back({1.0 * c, 3});
        frame.bars.push_back({2 * c + 1, 2 * c + 2, 1});
        frame.fixed.push_back(2 * c + 1);
        frame.block += " " + std::to_string(2 * c + 2);
    }
    frame.block += "\n0\n";
    frame.cases = {JointLoadCase({})};
    ASSERT_EQ(RunRoute(folder, "row.d05", frame.Deck()).status, 0);
    ForcesFile forces;
    forces.loadCases = 1;
    forces.cases = {{20.0}};
    WriteBytes(folder.path() / "row.f05", forces.Bytes());

    const auto run = RunRoute2(folder, "row.d05", frame.Deck(), "n\nn\n");
    ASSERT_EQ(run.status, 0) << run.console;
    const auto tables = ReadListingTables(run.listing);
    ASSERT_TRUE(tables.complete);
    ASSERT_EQ(tables.cases.size(), 1u);
    const double u = 27.0 / (3 * testing::kE * kI);
    for (int c = 0; c < 20; ++c)
        EXPECT_NEAR(tables.cases[0].displacements.at(2 * c + 2)[0], u, 1e-7) << "head " << c + 1;

    const auto lines = testing::ListingLines(run.listing);
    ListingLine first;
    first.Blanks(15).Int(3, 1).Fixed(10, 3, 20.0);
    for (int c = 0; c < 6; ++c)
        first.Int(6, 2 * c + 2).Fixed(10, 3, 1.0);
    std::size_t at = 0;
    while (at < lines.size() && lines[at] != first.bytes())
        ++at;
    ASSERT_LT(at + 3, lines.size()) << first.bytes();
    for (int row = 1; row <= 2; ++row) {
        ListingLine next;
        next.Blanks(28);
        for (int c = 6 * row; c < 6 * row + 6; ++c)
            next.Int(6, 2 * c + 2).Fixed(10, 3, 1.0);
        EXPECT_EQ(lines[at + row], next.bytes()) << row;
    }
    EXPECT_NE(lines[at + 3].rfind(std::string(28, ' ') + " ", 0), 0u)
        << "joints 19 and 20 are not printed: " << lines[at + 3];
}

// The forces of one end block of a combination row: the stress and M, N, Q.
struct EndBlock {
    double stress = 0, m = 0, n = 0, q = 0;
};

EndBlock EndOf(const std::string& row, std::size_t end) {
    const std::size_t at = 32 + 49 * end + 5;
    const auto value = [&row](std::size_t from) {
        return std::strtod(row.substr(from, 11).c_str(), nullptr);
    };
    return {value(at), value(at + 11), value(at + 22), value(at + 33)};
}

TEST(BuildingFrameRoute2, TemperatureRowsOfAnElementCombinationAddTheKeptForcesWithBothSigns) {
    // The cantilever wall (bars 1-2 and 2-3, 3 m each, statically
    // determinate). Temperature case: storey forces 10 at joint 2 and 20 at
    // joint 3; static case: 5 at joint 3. By hand, |M| at the ends and |Q|:
    //   temperature  bar 1: 150 and 60, Q 30;  bar 2: 60 and 0, Q 20
    //   static       bar 1:  30 and 15, Q 5;   bar 2: 15 and 0, Q 5
    // and N = 0. The combination E 0, W 0, T 0.5, case 1.2 prints
    // P = 1.2 S ± 0.5 Tm with σ+ = N/A + M/W+, W+ = I/y = 5e-4 m³.
    TemporaryFolder folder;
    BuildingFrame frame = CantileverWall();
    frame.cases = {JointLoadCase({{3, 5.0, 0, 0}})};
    frame.combinations = {"0 0 0.5 1.2\n"};
    ASSERT_EQ(RunRoute(folder, "wall.d06", frame.Deck()).status, 0);
    ForcesFile forces;
    forces.kind = 1;
    forces.loadCases = 1;
    forces.cases = {{10.0, 20.0}, {0.0, 0.0}};
    WriteBytes(folder.path() / "wall.f06", forces.Bytes());

    const auto run = RunRoute2(folder, "wall.d06", frame.Deck(), "d\nd\nn\n");
    ASSERT_EQ(run.status, 0) << run.console;
    const auto tables = ReadListingTables(run.listing);
    ASSERT_TRUE(tables.complete);
    ASSERT_EQ(tables.cases.size(), 2u);
    const auto& temperature = tables.cases[0].endForces;
    const auto& statics = tables.cases[1].endForces;
    const double handT[2][3] = {{150, 60, 30}, {60, 0, 20}};
    const double handS[2][3] = {{30, 15, 5}, {15, 0, 5}};
    for (int e = 1; e <= 2; ++e) {
        const auto& t = temperature.at(e);
        const auto& s = statics.at(e);
        for (auto [at, k] : {std::pair{0, 0}, std::pair{4, 1}}) {
            EXPECT_NEAR(std::abs(t[at]), handT[e - 1][k], 1e-3) << e;
            EXPECT_NEAR(std::abs(s[at]), handS[e - 1][k], 1e-3) << e;
        }
        EXPECT_NEAR(std::abs(t[2]), handT[e - 1][2], 1e-3) << e;
        EXPECT_NEAR(std::abs(s[2]), handS[e - 1][2], 1e-3) << e;
        EXPECT_NEAR(t[1], 0, 1e-3);
        EXPECT_NEAR(s[1], 0, 1e-3);
    }

    std::vector<std::string> plus, minus;
    for (const std::string& line : testing::ListingLines(run.listing)) {
        if (line.size() < 130) continue;
        if (line.compare(24, 8, "Sig++   ") == 0) plus.push_back(line);
        if (line.compare(24, 8, "Sig+-   ") == 0) minus.push_back(line);
    }
    ASSERT_EQ(plus.size(), 2u);
    ASSERT_EQ(minus.size(), 2u);
    const double wPlus = kI / 0.2;
    for (int e = 1; e <= 2; ++e) {
        SCOPED_TRACE(e);
        const auto& t = temperature.at(e);
        const auto& s = statics.at(e);
        for (std::size_t end = 0; end < 2; ++end) {
            const std::size_t at = 4 * end;
            for (auto [row, sign] : {std::pair{&plus, 1.0}, std::pair{&minus, -1.0}}) {
                const EndBlock block = EndOf((*row)[static_cast<std::size_t>(e - 1)], end);
                const double m = 1.2 * s[at] + sign * 0.5 * t[at];
                EXPECT_NEAR(block.m, m, 2e-3);
                EXPECT_NEAR(block.n, 0, 1e-3);
                EXPECT_NEAR(block.q, 1.2 * s[at + 2] + sign * 0.5 * t[at + 2], 2e-3);
                EXPECT_NEAR(block.stress, m / wPlus, 1.0);
            }
        }
    }
    // Bar 1 at its base, by hand: 1.2 · 30 + 0.5 · 150 = 111 and
    // |1.2 · 30 − 0.5 · 150| = 39, of opposite signs.
    EXPECT_NEAR(std::abs(EndOf(plus[0], 0).m), 111, 2e-3);
    EXPECT_NEAR(std::abs(EndOf(minus[0], 0).m), 39, 2e-3);
    EXPECT_LT(EndOf(plus[0], 0).m * EndOf(minus[0], 0).m, 0);
}

TEST(BuildingFrameRoute2, ExchangeFilesThatDoNotFitTheFrameStopBeforeTheFirstCase) {
    ForcesFile good;
    good.loadCases = 1;
    good.cases = {{1.0, 2.0}};
    struct Case {
        const char* what;
        bool writeForces;
        std::string forces;
        const char* stateChange; // "storey": its number changed, "share": doubled
        const char* message;
    };
    std::string longer = good.Bytes() + std::string(8, '\0');
    ForcesFile cases2 = good;
    cases2.loadCases = 2;
    ForcesFile forms = good;
    forms.kind = 4;
    forms.forms = 19;
    ForcesFile notANumber = good;
    notANumber.cases = {{std::numeric_limits<double>::quiet_NaN(), 2.0}};
    ForcesFile infinite = good;
    infinite.cases = {{1.0, -std::numeric_limits<double>::infinity()}};
    const Case cases[] = {
        {"a force that is no number", true, notANumber.Bytes(), nullptr, "wall.f01 е повреден"},
        {"an infinite force", true, infinite.Bytes(), nullptr, "wall.f01 е повреден"},
        {"missing", false, "", nullptr, "wall.f01"},
        {"a byte short", true, good.Bytes().substr(0, good.Bytes().size() - 1), nullptr, "wall.f01"},
        {"a value too many", true, longer, nullptr, "wall.f01"},
        {"another case count", true, cases2.Bytes(), nullptr, "Heвaлидeн бpoй тoвapни cъcтoяния!"},
        {"19 forms", true, forms.Bytes(), nullptr, "wall.f01"},
        {"storey number changed", true, good.Bytes(), "storey", "wall.s01"},
        // The one joint of storey 1 takes twice the storey's force.
        {"shares that do not add to 1", true, good.Bytes(), "share", "wall.s01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TemporaryFolder folder;
        const BuildingFrame frame = CantileverWall();
        ASSERT_EQ(RunRoute(folder, "wall.d01", frame.Deck()).status, 0);
        if (c.writeForces) WriteBytes(folder.path() / "wall.f01", c.forces);
        if (c.stateChange) {
            std::string state = ReadBytes(folder.path() / "wall.s01");
            if (std::string_view(c.stateChange) == "storey") {
                state[0] = 5;
            } else { // storey, count, equation, then the share of storey 1's joint
                const double doubled = 2.0;
                std::memcpy(state.data() + 4, &doubled, sizeof doubled);
            }
            WriteBytes(folder.path() / "wall.s01", state);
        }
        const auto run = RunRoute2(folder, "wall.d01", frame.Deck(), "n\nn\n");
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.console.find(std::string("***** ")), std::string::npos) << run.console;
        EXPECT_NE(run.console.find(c.message), std::string::npos) << run.console;
        EXPECT_EQ(run.console.find("Cъcтoяниe"), std::string::npos) << run.console;
    }
}

} // namespace
} // namespace quarnel::solvers
