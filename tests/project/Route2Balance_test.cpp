// The vertical loads of the VNK frames through the whole run of a building
// project: kif route 1, mezor and kif route 2, the real programs started by
// the project's own job.bat, over the two-storey building of
// tests/data/project-run/frames.dvk (three one-bay frames 6 m wide: VNK 1
// and 2 along x at y = -4 and y = 4, VNK 3 along y at x = 0) whose frames
// carry vertical loads of their own in the user case "Vertical" (no self
// weight, no links between the frames).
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
// The building cases the project has (E, W, T) come before the user case in
// the forces file and in route 2; the table runs the combinations of them.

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
        const int status = std::system(("/bin/sh " + ShellQuoted(command.files.script) +
                                        " > /dev/null 2>&1 < /dev/null")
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

// Loads that are not symmetric about the frame's middle, so that each frame
// held at its storeys pushes on them: what mezor must give back whole.
const FrameLoads kLoads[3] = {
    {{{3, 50}}, {{5, 10, 0, 0}}, {}},                   // 50 + 60
    {{}, {{5, 12, 0, 2}}, {{6, 40, 1.5}}},              // 24 + 40
    {{{6, 30}, {2, 15}}, {{6, 8, 3, 0}}, {{5, 25, 4}}}, // 30 + 15 + 24 + 25
};

// The frame document of VnkDocument with the loads in its case.
std::string FrameDocument(const FrameLoads& loads, bool alone) {
    std::string text = testing::VnkDocument{}.Text();
    const std::string empty = "Vertical\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";
    const std::size_t at = text.find(empty);
    EXPECT_NE(at, std::string::npos);
    text.replace(at, empty.size(), "Vertical\r\n" + loads.Records());
    // Alone: a plane frame, the kind line without the building's route flag.
    if (alone) text.replace(0, 15, "    1    0    0");
    return text;
}

struct Flags {
    bool e, w, t;
};

class Route2BalanceTest : public testing::ProjectStoreFixture,
                          public ::testing::WithParamInterface<Flags> {
protected:
    void SetUp() override { ErrLog::SetLogFolder(folder.Path().string()); }
    void TearDown() override { ErrLog::SetLogFolder(""); }

    std::string Document(int i, const std::string& base = "r2") const {
        return folder.File(base + ".d0" + std::to_string(i));
    }
    std::string Listing(int i, const std::string& base = "r2") const {
        return folder.File(base + ".p0" + std::to_string(i));
    }

    // The whole analysis of the project, run to its end.
    void RunProject() {
        folder.Write("r2.dvk", testing::RunGolden("frames.dvk"));
        for (int i = 1; i <= 3; ++i)
            files::WriteWhole(Document(i), FrameDocument(kLoads[i - 1], false));
        ASSERT_TRUE(store.FileOpen(folder.File("r2.dvk"))) << ::testing::PrintToString(sink.list);
        ASSERT_EQ(data.NVLS, 3);
        ASSERT_EQ(data.Cases.size(), 5u);
        data.Cases[4] = "Vertical\t0"; // no self weight
        data.EarthquakeOn = GetParam().e;
        data.WindOn = GetParam().w;
        data.TemperatureOn = GetParam().t;
        RunToEndStarter starter;
        ProjectAnalysis analysis(data, store, prompter, starter);
        analysis.ProgramFolder = quarnel::testing::ProgramDir();
        analysis.TempFolder = [this] { return folder.Path().string(); };
        prompter.answers = {platform::Prompter::Answer::Ok, platform::Prompter::Answer::Ok};
        analysis.RunAnalysis(0);
        // job.bat removes each answer file only after its pass ended normally.
        ASSERT_FALSE(fs::exists(analysis.RouteFile(1))) << ::testing::PrintToString(sink.list);
        ASSERT_FALSE(fs::exists(analysis.RouteFile(2))) << ::testing::PrintToString(sink.list);
    }

    // The frame's own analysis by kif, a plane frame with the same loads.
    ListingCase SolveAlone(int i) const {
        files::WriteWhole(Document(i, "own"), FrameDocument(kLoads[i - 1], true));
        const std::string answers = folder.Write(
            "own.answers", Document(i, "own") + "\n\n\n\nn\n");
        const std::string command = "cd " + ShellQuoted(folder.Path().string()) + " && " +
                                    ShellQuoted(quarnel::testing::ProgramDir() + "/kif") + " < " +
                                    ShellQuoted(answers) + " > own.console 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << files::ReadWhole(folder.File("own.console"));
        const auto tables = ReadListingTables(files::ReadWhole(Listing(i, "own")));
        EXPECT_TRUE(tables.complete);
        EXPECT_EQ(tables.cases.size(), 1u);
        return tables.cases.empty() ? ListingCase{} : tables.cases.back();
    }
};

TEST_P(Route2BalanceTest, EveryFrameCarriesItsOwnVerticalLoadsToItsBase) {
    ASSERT_NO_FATAL_FAILURE(RunProject());
    // E: the forms, W: x and y, T: one; then the user case.
    const std::size_t building = (GetParam().e ? data.Modes : 0) + (GetParam().w ? 2 : 0) +
                                 (GetParam().t ? 1 : 0);
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(::testing::Message() << "VNK " << i);
        const auto tables = ReadListingTables(files::ReadWhole(Listing(i)));
        ASSERT_TRUE(tables.complete);
        ASSERT_EQ(tables.cases.size(), building + 1);
        const ListingCase& route2 = tables.cases.back();
        const ListingCase alone = SolveAlone(i);
        ASSERT_EQ(route2.reactions.size(), 2u); // the two feet, joints 1 and 4
        ASSERT_EQ(alone.reactions.size(), 2u);

        double rx = 0, ry = 0, ownRy = 0;
        for (const auto& [joint, r] : route2.reactions) {
            rx += r[0];
            ry += r[1];
        }
        for (const auto& [joint, r] : alone.reactions)
            ownRy += r[1];
        EXPECT_NEAR(ry, kLoads[i - 1].Total(), 2 * kPrint);
        EXPECT_NEAR(ownRy, kLoads[i - 1].Total(), 2 * kPrint);
        EXPECT_NEAR(rx, 0, 2 * kPrint);
        // Joint by joint as the frame alone: the building moved nothing.
        for (const auto& [joint, r] : alone.reactions) {
            ASSERT_EQ(route2.reactions.count(joint), 1u) << joint;
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(route2.reactions.at(joint)[k], r[k], 4 * kPrint)
                    << "joint " << joint << " component " << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BuildingCases, Route2BalanceTest,
                         ::testing::Values(Flags{false, false, false}, Flags{false, true, false},
                                           Flags{true, true, false}, Flags{true, true, true},
                                           Flags{false, false, true}),
                         [](const auto& info) {
                             const Flags f = info.param;
                             std::string name = std::string(f.e ? "E" : "") + (f.w ? "W" : "") +
                                                (f.t ? "T" : "");
                             return name.empty() ? std::string("none") : name;
                         });

} // namespace
} // namespace quarnel::project
