// The vertical loads of the VNK frames through the whole run of a building
// project: kif route 1, mezor and kif route 2, the real programs started by
// the project's own job.bat, over the two-storey building of
// tests/data/project-run/frames.dvk (three one-bay frames 6 m wide: VNK 1
// and 2 along x at y = -4 and y = 4, VNK 3 along y at x = 0) whose frames
// carry vertical loads of their own in the two user cases "Vertical" and
// "Live", the building's two vertical-load states (no self weight, no links
// between the frames).
//
// Checked per frame against sums worked here and against the frame solved
// alone by kif:
//   - the vertical base reactions carry the frame's loads: sum RY = sum of
//     the loads' Fy (the solvers take a positive Fy of a frame as a load
//     downwards and print the supports' forces on the frame, upwards
//     positive);
//   - no storey force reaches a frame in a vertical case: at every storey
//     the diaphragm has three equations (x, y, the turn) and, without
//     horizontal load, only the three frames to balance; their lines (two
//     parallel, one across them) do not meet in a point, so each frame's
//     storey force is 0 and route 2 finishes every frame as it stands alone:
//     its reactions, joint by joint, are those of its own analysis.
// The building cases the project has (E, W, T) come before the user cases
// in the forces file and in route 2; the table runs the combinations of them
// (the storeys warm by 20 and 30 degrees, so that a temperature block read
// in place of a user case's would show).
//
// A fourth frame along x at y = 0 makes the diaphragm share the frames' push
// on their held storeys: storey forces then pass between the frames along x,
// and the diaphragm's equilibrium at every storey (along x, and about the
// mass centre at (0, 0) with the frames at y = -4, 4, 0) gives B1 = B2 and
// B4 = -2 B1; VNK 3 alone along y takes nothing. The vertical reactions of
// every frame still carry its own loads, and its horizontal ones the storey
// forces it was given.

#include "files/AnalysisJob.h"
#include "files/SafeFile.h"
#include "model/ErrLog.h"
#include "project/ProjectAnalysis.h"
#include "project/ProjectFakes.h"
#include "project/ProjectFixtures.h"
#include "project/VnkDocument.h"
#include "solvers/ListingTables.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>

namespace quarnel::project {
namespace {

namespace fs = std::filesystem;
using files::ShellQuoted;
using solvers::testing::ListingCase;
using solvers::testing::ReadListingTables;

constexpr double kPrint = 5e-4; // half the last decimal of an F10.3 reaction

// Runs job.bat to its end before it returns, as /bin/sh in the background
// would, and then reports its end.
struct RunToEndStarter final : files::ProgramStarter {
    bool Start(const files::ScriptCommand& command, Ended ended) override {
        const int status = std::system(
            ("/bin/sh " + ShellQuoted(command.files.script) + " > /dev/null 2>&1 < /dev/null")
                .c_str());
        if (status == -1) return false;
        ended(files::ReadRunOutcome(command.files).value_or(files::RunOutcome{-1, ""}));
        return true;
    }
};

// The loads of one frame in the case "Vertical", all downward (positive
// Fy), in the load records of the document file. The frame of VnkDocument:
// joints 1-3 the left column (x 0) at the levels 0, 3, 6 m, joints 4-6 the
// right one (x 6); elements 1, 2 the left column, 3, 4 the right one, 5 the
// beam of storey 1, 6 the beam of storey 2, each 6 m from the left.
struct FrameLoads {
    std::map<int, double> joint; // joint: Fy
    struct Span {
        int element;
        double q, a, l; // uniform Fy per metre from a over l (l 0: to the end)
    };
    std::vector<Span> spans;
    struct Point {
        int element;
        double f, a; // Fy at a from the element's start
    };
    std::vector<Point> points;

    // The downward total, kN.
    double Total() const {
        double total = 0;
        for (const auto& [j, f] : joint)
            total += f;
        for (const Span& s : spans)
            total += s.q * (s.l == 0 ? 6 - s.a : s.l);
        for (const Point& p : points)
            total += p.f;
        return total;
    }

    // The case's load records: temperatures, joint loads, span loads of
    // kinds 1, 2 and 3, each block ended by its closing line.
    std::string Records() const {
        std::string t;
        const auto line = [&t](const std::string& text) { t += text + "\r\n"; };
        const auto f = [](double v) {
            char text[16];
            std::snprintf(text, sizeof text, "%10.3f", v);
            return std::string(text);
        };
        const auto number = [](int n) {
            char text[8];
            std::snprintf(text, sizeof text, "%5d", n);
            return std::string(text);
        };
        line("0");
        for (const auto& [j, force] : joint) {
            line(f(0) + f(force) + f(0));
            line(number(j));
            line("    0");
        }
        line("0");
        line("0");
        for (const Span& s : spans) {
            line(f(s.q) + f(s.q) + f(s.a) + f(s.l));
            line(number(s.element));
            line("    0");
        }
        line("0");
        for (const Point& p : points) {
            line(f(0) + f(p.f) + f(0) + f(p.a));
            line(number(p.element));
            line("    0");
        }
        line("0");
        return t;
    }
};

// The user cases of every frame, each a vertical-load state of the
// building, and their loads per case and frame: not symmetric about the
// frame's middle, so that each frame held at its storeys pushes on them,
// and different in the two cases, so that the second state cannot pass for
// the first.
constexpr int kFrames = 4, kCases = 2;
const char* const kCaseNames[kCases] = {"Vertical", "Live"};
const FrameLoads kLoads[kCases][kFrames] = {
    {
        {{{3, 50}}, {{5, 10, 0, 0}}, {}},                   // 50 + 60
        {{}, {{5, 12, 0, 2}}, {{6, 40, 1.5}}},              // 24 + 40
        {{{6, 30}, {2, 15}}, {{6, 8, 3, 0}}, {{5, 25, 4}}}, // 30 + 15 + 24 + 25
        {{{5, 20}}, {{6, 15, 0, 3}}, {}},                   // 20 + 45
    },
    {
        {{{6, 40}}, {}, {{6, 30, 4.5}}}, // 40 + 30
        {{{2, 10}}, {{6, 5, 0, 0}}, {}}, // 10 + 30
        {{}, {}, {{5, 60, 1}}},          // 60
        {{{3, 12}}, {{5, 9, 2, 4}}, {}}, // 12 + 36
    },
};
// VNK 4 of one storey: joints 1, 2 the left column at the levels 0, 3 m,
// joints 3, 4 the right one, element 3 the beam.
const FrameLoads kOneStoreyLoads[kCases] = {
    {{{2, 35}}, {{3, 7, 0, 2}}, {}}, // 35 + 14
    {{{4, 5}}, {}, {{3, 45, 5}}},    // 5 + 45
};

// The frame document of VnkDocument of the storeys with the loads of its
// cases.
std::string FrameDocument(int storeys, const FrameLoads* loads, bool alone) {
    testing::VnkDocument document;
    document.storeys = storeys;
    document.cases.assign(std::begin(kCaseNames), std::end(kCaseNames));
    document.combos = {{0, 0, 0, 1, 1}};
    std::string text = document.Text();
    for (int c = 0; c < kCases; ++c) {
        const std::string name = std::string(kCaseNames[c]) + "\r\n";
        const std::string empty = name + "0\r\n0\r\n0\r\n0\r\n0\r\n";
        const std::size_t at = text.find(empty);
        EXPECT_NE(at, std::string::npos) << name;
        text.replace(at, empty.size(), name + loads[c].Records());
    }
    // Alone: a plane frame, the kind line without the building's route flag.
    if (alone) text.replace(0, 15, "    1    0    0");
    return text;
}

// The storey-force tables of a route 2 listing, one per case in case order,
// each storey: P (15 blanks, the storey in 3 columns, its force in 10, then
// the joints with their shares).
std::vector<std::map<int, double>> StoreyForces(const std::string& listing) {
    const std::vector<std::string> lines = solvers::testing::ListingLines(listing);
    std::vector<std::map<int, double>> tables;
    for (std::size_t at = 0; at < lines.size(); ++at) {
        if (lines[at].find("Fx     B") == std::string::npos) continue;
        std::map<int, double>& forces = tables.emplace_back();
        for (std::size_t i = at + 2; i < lines.size() && !lines[i].empty(); ++i)
            if (lines[i].size() >= 28 && lines[i][17] != ' ') // not a line of further joints
                forces[std::stoi(lines[i].substr(15, 3))] = std::stod(lines[i].substr(18, 10));
    }
    return tables;
}

// The sums of a case's reactions: RX, RY.
std::array<double, 2> Sums(const ListingCase& c) {
    std::array<double, 2> sums{};
    for (const auto& [joint, r] : c.reactions) {
        sums[0] += r[0];
        sums[1] += r[1];
    }
    return sums;
}

struct Flags {
    bool e, w, t;
};

// A project of frames.dvk with its VNK frame documents loaded, solved by the
// real programs; `frames` 3 (its own) or 4 (with VNK 4 at y = 0).
class Route2Project : public testing::ProjectStoreFixture {
protected:
    void SetUp() override { ErrLog::SetLogFolder(folder.Path().string()); }
    void TearDown() override { ErrLog::SetLogFolder(""); }

    std::string Document(int i, const std::string& base = "r2") const {
        return folder.File(base + ".d0" + std::to_string(i));
    }
    std::string Listing(int i, const std::string& base = "r2") const {
        return folder.File(base + ".p0" + std::to_string(i));
    }
    std::string Read(const std::string& file) const { return files::ReadWhole(file); }

    // The storeys of VNK i and its loads in case c.
    int Storeys(int i) const { return i == 4 ? fourthStoreys : 2; }
    const FrameLoads& Loads(std::size_t c, int i) const {
        return Storeys(i) == 1 ? kOneStoreyLoads[c] : kLoads[c][i - 1];
    }
    std::string FrameDocument(int i, bool alone) const {
        const FrameLoads loads[kCases] = {Loads(0, i), Loads(1, i)};
        return project::FrameDocument(Storeys(i), loads, alone);
    }

    // The whole analysis of the project, run to its end.
    void RunProject(int frames, Flags flags) {
        folder.Write("r2.dvk", testing::RunGolden("frames.dvk"));
        for (int i = 1; i <= frames; ++i)
            files::WriteWhole(Document(i), FrameDocument(i, false));
        ASSERT_TRUE(store.FileOpen(folder.File("r2.dvk"))) << ::testing::PrintToString(sink.list);
        ASSERT_EQ(data.NVLS, 3);
        ASSERT_EQ(data.NGroups, 0);
        ASSERT_EQ(data.Cases.size(), 5u);
        data.Cases.push_back(kCaseNames[1]);
        data.Combos.push_back(std::vector<float>(data.Combos[0].size(), 0.f));
        if (frames == 4) {
            data.NVLS = 4;
            data.VLS.push_back(VlsRecord{fourthStoreys, -3, 0, 0, 0, 0});
        }
        for (int c = 0; c < kCases; ++c) // no self weight
            data.Cases[static_cast<std::size_t>(4 + c)] = std::string(kCaseNames[c]) + "\t0";
        data.Storeys[1].Temperature = 20;
        data.Storeys[2].Temperature = 30;
        data.EarthquakeOn = flags.e;
        data.WindOn = flags.w;
        data.TemperatureOn = flags.t;
        RunToEndStarter starter;
        ProjectAnalysis analysis(data, store, prompter, starter);
        analysis.ProgramFolder = quarnel::testing::ProgramDir();
        analysis.TempFolder = [this] { return folder.Path().string(); };
        prompter.answers = {platform::Prompter::Answer::Ok, platform::Prompter::Answer::Ok};
        analysis.RunAnalysis(0);
        // job.bat removes each answer file only after its pass ended normally.
        ASSERT_FALSE(fs::exists(analysis.RouteFile(1))) << ::testing::PrintToString(sink.list);
        ASSERT_FALSE(fs::exists(analysis.RouteFile(2))) << ::testing::PrintToString(sink.list);
        // E: the forms, W: x and y, T: one; then the user cases.
        cases = (flags.e ? static_cast<std::size_t>(data.Modes) : 0) + (flags.w ? 2 : 0) +
                (flags.t ? 1 : 0) + kCases;
    }

    // The user cases of VNK i as route 2 finished them.
    std::vector<ListingCase> RouteTwo(int i) const {
        const auto tables = ReadListingTables(Read(Listing(i)));
        EXPECT_TRUE(tables.complete);
        EXPECT_EQ(tables.cases.size(), cases);
        if (tables.cases.size() < kCases) return std::vector<ListingCase>(kCases);
        return {tables.cases.end() - kCases, tables.cases.end()};
    }
    // Their storey forces.
    std::vector<std::map<int, double>> RouteTwoStoreyForces(int i) const {
        const auto tables = StoreyForces(Read(Listing(i)));
        EXPECT_EQ(tables.size(), cases);
        if (tables.size() < kCases) return std::vector<std::map<int, double>>(kCases);
        return {tables.end() - kCases, tables.end()};
    }

    // The frame's own analysis by kif, a plane frame with the same loads:
    // its cases.
    std::vector<ListingCase> SolveAlone(int i) const {
        files::WriteWhole(Document(i, "own"), FrameDocument(i, true));
        // The name, its confirmation, no element matrix, the forces of
        // every case, no further model.
        const std::string answers = folder.Write(
            "own.answers", Document(i, "own") + "\n\n\n" + std::string(kCases, '\n') + "n\n");
        const std::string command = "cd " + ShellQuoted(folder.Path().string()) + " && " +
                                    ShellQuoted(quarnel::testing::ProgramDir() + "/kif") + " < " +
                                    ShellQuoted(answers) + " > own.console 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << Read(folder.File("own.console"));
        const auto tables = ReadListingTables(Read(Listing(i, "own")));
        EXPECT_TRUE(tables.complete);
        EXPECT_EQ(tables.cases.size(), std::size_t(kCases));
        return tables.cases.size() == kCases ? tables.cases : std::vector<ListingCase>(kCases);
    }

    int fourthStoreys = 2; // of VNK 4, when the project has it
    std::size_t cases = 0; // in each route 2 listing
};

class Route2BalanceTest : public Route2Project, public ::testing::WithParamInterface<Flags> {};

TEST_P(Route2BalanceTest, EveryFrameCarriesItsOwnVerticalLoadsToItsBase) {
    ASSERT_NO_FATAL_FAILURE(RunProject(3, GetParam()));
    for (int i = 1; i <= 3; ++i) {
        const std::vector<ListingCase> route2 = RouteTwo(i), alone = SolveAlone(i);
        const auto storeyForces = RouteTwoStoreyForces(i);
        for (std::size_t c = 0; c < kCases; ++c) {
            SCOPED_TRACE(::testing::Message() << "VNK " << i << ", " << kCaseNames[c]);
            const ListingCase &r2 = route2[c], &own = alone[c];
            ASSERT_EQ(r2.reactions.size(), 2u); // the two feet, joints 1 and 4
            ASSERT_EQ(own.reactions.size(), 2u);
            EXPECT_NEAR(Sums(r2)[1], Loads(c, i).Total(), 2 * kPrint);
            EXPECT_NEAR(Sums(own)[1], Loads(c, i).Total(), 2 * kPrint);
            EXPECT_NEAR(Sums(r2)[0], 0, 2 * kPrint);
            EXPECT_EQ(storeyForces[c].size(), 2u);
            for (const auto& [storey, force] : storeyForces[c])
                EXPECT_NEAR(force, 0, kPrint) << "storey " << storey;
            // Joint by joint as the frame alone: the building moved nothing.
            for (const auto& [joint, r] : own.reactions) {
                ASSERT_EQ(r2.reactions.count(joint), 1u) << joint;
                for (std::size_t k = 0; k < 3; ++k)
                    EXPECT_NEAR(r2.reactions.at(joint)[k], r[k], 4 * kPrint)
                        << "joint " << joint << " component " << k;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BuildingCases, Route2BalanceTest,
                         ::testing::Values(Flags{false, false, false}, Flags{false, true, false},
                                           Flags{true, true, false}, Flags{true, true, true},
                                           Flags{false, false, true}),
                         [](const auto& info) {
                             const Flags f = info.param;
                             std::string name =
                                 std::string(f.e ? "E" : "") + (f.w ? "W" : "") + (f.t ? "T" : "");
                             return name.empty() ? std::string("none") : name;
                         });

// VNK 4 of two storeys, or of one: then only VNK 1 and 2 hold storey 2
// along x, and there they balance the diaphragm alone.
class FourFrames : public Route2Project, public ::testing::WithParamInterface<int> {};

TEST_P(FourFrames, TheDiaphragmSharesHorizontalForcesAndNoVerticalLoad) {
    fourthStoreys = GetParam();
    ASSERT_NO_FATAL_FAILURE(RunProject(kFrames, {true, true, true}));
    std::vector<std::map<int, double>> storeyForces[kFrames + 1];
    for (int i = 1; i <= kFrames; ++i) {
        const std::vector<ListingCase> route2 = RouteTwo(i), alone = SolveAlone(i);
        storeyForces[i] = RouteTwoStoreyForces(i);
        for (std::size_t c = 0; c < kCases; ++c) {
            SCOPED_TRACE(::testing::Message() << "VNK " << i << ", " << kCaseNames[c]);
            const std::map<int, double>& forces = storeyForces[i][c];
            ASSERT_EQ(route2[c].reactions.size(), 2u);
            ASSERT_EQ(forces.size(), static_cast<std::size_t>(Storeys(i)));
            // The vertical loads stay in the frame, as in its own analysis.
            EXPECT_NEAR(Sums(route2[c])[1], Loads(c, i).Total(), 2 * kPrint);
            EXPECT_NEAR(Sums(alone[c])[1], Loads(c, i).Total(), 2 * kPrint);
            // Its feet take the storey forces it was given (positive along x).
            double given = 0;
            for (const auto& [storey, force] : forces)
                given += force;
            EXPECT_NEAR(Sums(route2[c])[0], -given, 4 * kPrint);
        }
    }
    // The diaphragm of every storey in balance: along x the frames at
    // y = -4, 4 and 0, along y VNK 3 alone, and about the mass centre.
    const double y[] = {0, -4, 4, 0, 0};
    for (std::size_t c = 0; c < kCases; ++c) {
        const auto force = [&](int vnk, int storey) {
            const auto& forces = storeyForces[vnk][c];
            return forces.count(storey) ? forces.at(storey) : 0.0;
        };
        for (int k = 1; k <= 2; ++k) {
            SCOPED_TRACE(::testing::Message() << kCaseNames[c] << ", storey " << k);
            double alongX = 0, about = 0;
            for (int vnk : {1, 2, 4}) {
                alongX += force(vnk, k);
                about -= y[vnk] * force(vnk, k);
            }
            EXPECT_NEAR(alongX, 0, 3 * kPrint);
            EXPECT_NEAR(about, 0, 8 * 2 * kPrint);
            EXPECT_NEAR(force(3, k), 0, kPrint);
        }
        // ... and the frames along x do share: VNK 4 does not sway as alone.
        EXPECT_GT(std::fabs(force(4, 1)) + std::fabs(force(4, 2)), 0.05) << kCaseNames[c];
    }
}

INSTANTIATE_TEST_SUITE_P(FourthFrameStoreys, FourFrames, ::testing::Values(2, 1),
                         [](const auto& info) { return std::to_string(info.param) + "storeys"; });

} // namespace
} // namespace quarnel::project
