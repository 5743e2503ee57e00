// The main routine: the console dialogue, the names of the run's files, the
// order of the phases with their load-case passes, and the end of the run.
#include "solvers/building/BuildingTestSupport.h"

#include "solvers/building/BuildingFileNames.h"
#include "solvers/building/BuildingRun.h"
#include "solvers/common/SolverConsole.h"
#include "solvers/common/SolverStop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace quarnel::solvers::building::testing {
namespace {

const std::string kPrompt = " Фaил c вxoдни дaнни [.DVK]: ";
const std::string kEndOfInput =
    "\n Входът свърши, без да е посочен съществуващ файл с входни данни.\n";

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

std::string Padded(std::string name) {
    name.resize(std::max<std::size_t>(name.size(), 80), ' ');
    return name;
}

class MezorDialogue : public ::testing::Test {
protected:
    void SetUp() override {
        WriteProject(folder.path(), "frames.dvk", FixtureBytes("frames.dvk"), {1, 2}, 2);
    }
    TemporaryFolder folder;
};

TEST_F(MezorDialogue, TheConfirmationAcceptsABlankAndYy1Dd) {
    struct Case {
        const char* answer;
        bool accepted;
    };
    const Case cases[] = {{"", true},   {" ", true},  {"Y", true},  {"y", true},
                          {"1", true},  {"D", true},  {"d", true},  {"yes", true},
                          {"N", false}, {"n", false}, {"2", false}, {"Д", false}};
    for (const Case& c : cases) {
        const MezorResult run = RunMezor(folder.path(), {}, std::string("frames.dvk\n") + c.answer + "\n");
        EXPECT_NE(run.console.find(" Фaйл c вxoдни дaнни       : " + Padded("frames.dvk") + " ? y."),
                  std::string::npos)
            << c.answer;
        EXPECT_EQ(Count(run.console, " Изxoдeн фaйл              : frames.pvk\n"), c.accepted ? 1 : 0)
            << c.answer;
        // A refused name is asked again; here the input then ends.
        EXPECT_EQ(Count(run.console, kPrompt), c.accepted ? 1 : 2) << c.answer;
        EXPECT_EQ(run.status, 1) << c.answer;
    }
}

TEST_F(MezorDialogue, ATypedNameWithoutExtensionGetsTheProjectExtension) {
    WriteBytes(folder.path() / "UPPER.DVK", FixtureBytes("frames.dvk"));
    struct Case {
        const char* typed;
        const char* used;
    };
    const Case cases[] = {
        {"frames", "frames.dvk"}, // only the lower-case file exists
        {"UPPER", "UPPER.DVK"},
        {"frames.dvk", "frames.dvk"},
        {"frames.dvk  ", "frames.dvk"}, // blanks after the name do not count
        {"nothing", "nothing.DVK"},
    };
    for (const Case& c : cases) {
        const MezorResult run = RunMezor(folder.path(), {}, std::string(c.typed) + "\n\n");
        EXPECT_NE(run.console.find(" Фaйл c вxoдни дaнни       : " + Padded(c.used)),
                  std::string::npos)
            << c.typed << "\n"
            << run.console;
    }
}

TEST_F(MezorDialogue, AMissingFileIsAskedAgainAndTheEndOfInputStops) {
    const MezorResult run = RunMezor(folder.path(), {"absent.dvk"}, "absent.dvk\n\n");
    EXPECT_EQ(Count(run.console, kPrompt), 2);
    EXPECT_NE(run.console.find(" Фaйл " + Padded("absent.dvk") + " нe cъщecтвувa !\n"),
              std::string::npos);
    EXPECT_EQ(run.console.substr(run.console.size() - kEndOfInput.size()), kEndOfInput);
    EXPECT_EQ(run.status, 1);
    // The input may also end at the confirmation.
    const MezorResult unconfirmed = RunMezor(folder.path(), {}, "frames.dvk\n");
    EXPECT_EQ(unconfirmed.console.substr(unconfirmed.console.size() - kEndOfInput.size()),
              kEndOfInput);
    EXPECT_EQ(unconfirmed.status, 1);
    // An existing file named on the command line asks nothing.
    const MezorResult named = RunMezor(folder.path(), {"frames.dvk", "ignored"});
    EXPECT_EQ(Count(named.console, kPrompt), 0);
    EXPECT_NE(named.console.find(" Изxoдeн фaйл              : frames.pvk\n"), std::string::npos);
}

TEST_F(MezorDialogue, NamesLongerThan80CharactersAreUsedWhole) {
    const std::filesystem::path deep =
        folder.path() / std::string(70, 'f') / "folder.with.dots" / std::string(40, 'g');
    std::filesystem::create_directories(deep);
    WriteProject(deep, "house.dvk", FixtureBytes("frames.dvk"), {1, 2}, 2);
    const std::string name = (deep / "house.dvk").string();
    ASSERT_GT(name.size(), 160u);
    for (const auto& [arguments, input] :
         {std::pair{std::vector<std::string>{name}, std::string()},
          std::pair{std::vector<std::string>{}, name + "\n\n"}}) {
        const MezorResult run = RunMezor(folder.path(), arguments, input);
        EXPECT_NE(run.console.find(" Изxoдeн фaйл              : " + (deep / "house.pvk").string()),
                  std::string::npos)
            << run.console;
        const std::string listing = ReadBytes(deep / "house.pvk");
        EXPECT_NE(listing.find(":  " + name + "\r\n"), std::string::npos);
    }
}

TEST(BuildingFileNames, NamesComeFromTheFileNamesOwnExtensionInItsCase) {
    struct Case {
        const char* project;
        int vnk;
        const char* listing;
        const char* v;
        const char* k;
        const char* f;
    };
    const Case cases[] = {
        {"house.dvk", 7, "house.pvk", "house.v07", "house.k07", "house.f07"},
        {"HOUSE.DVK", 12, "HOUSE.PVK", "HOUSE.V12", "HOUSE.K12", "HOUSE.F12"},
        {"/home/a.b/house.dvk", 3, "/home/a.b/house.pvk", "/home/a.b/house.v03",
         "/home/a.b/house.k03", "/home/a.b/house.f03"},
        {"my.house.Dvk", 99, "my.house.Pvk", "my.house.V99", "my.house.K99", "my.house.F99"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ListingName(c.project), c.listing);
        EXPECT_EQ(VlsFileName(c.project, c.vnk), c.v);
        EXPECT_EQ(VlsMatrixFileName(c.project, c.vnk), c.k);
        EXPECT_EQ(VlsForcesFileName(c.project, c.vnk), c.f);
    }
    for (const char* name : {"house", "/home/a.b/house", ""}) {
        try {
            ListingName(name);
            ADD_FAILURE() << name;
        } catch (const SolverStop& stop) {
            EXPECT_EQ(stop.what(), " Фaйл " + std::string(name) +
                                       " няма разширение (например .dvk) !");
        }
    }
}

TEST(BuildingFileNames, AProjectWithoutExtensionIsRefused) {
    TemporaryFolder folder;
    WriteBytes(folder.path() / "house", FixtureBytes("frames.dvk"));
    const MezorResult run = RunMezor(folder.path(), {"house"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.console, " Фaйл house няма разширение (например .dvk) !\n");
}

TEST(BuildingFileNames, TheForcesFileIsReplacedOrAppendedTo) {
    TemporaryFolder folder;
    const std::string project = (folder.path() / "p.dvk").string();
    OpenVlsForcesFile(project, 5, 1) << "abc";
    EXPECT_EQ(ReadBytes(folder.path() / "p.f05"), "abc"); // created
    OpenVlsForcesFile(project, 5, 2) << "de";
    EXPECT_EQ(ReadBytes(folder.path() / "p.f05"), "abcde");
    OpenVlsForcesFile(project, 5, 0) << "x";
    EXPECT_EQ(ReadBytes(folder.path() / "p.f05"), "x");
}

// Phases that note each call and check what WORK holds when a pass begins.
struct Recorder {
    std::vector<std::string> calls;
    WorkBlocks blocks; // as the last pass got them

    static bool Zero(std::span<const double> values) {
        return std::all_of(values.begin(), values.end(), [](double v) { return v == 0; });
    }

    BuildingPhases Phases() {
        BuildingPhases phases;
        auto note = [this](const std::string& name) {
            return [this, name](BuildingRun&) { calls.push_back(name); };
        };
        phases.assembleSystemStiffness = note("assemble");
        phases.buildVerticalLoadStates = note("states");
        phases.buildTemperatureLoad = note("temperature");
        phases.processGroups = [this](BuildingRun&) {
            calls.push_back("groups");
            return GroupSizes{2, 3};
        };
        phases.stiffnessCentres = [this](BuildingRun& run) {
            calls.push_back(Zero(run.work) ? "centres" : "centres on a dirty WORK");
        };
        phases.seismicAnalysis = [this](BuildingRun&, std::span<double> a, std::span<double> b) {
            calls.push_back("seismic");
            std::fill(a.begin(), a.end(), 1.0);
            std::fill(b.begin(), b.end(), 1.0);
        };
        phases.factoriseSystem = note("factorise");
        phases.printStiffnessCentres = note("centre tables");
        phases.readVerticalLoadState = [this](BuildingRun& run, int s, std::span<double> into) {
            calls.push_back("read " + std::to_string(s));
            EXPECT_EQ(into.data(), run.work.data());
            std::fill(into.begin(), into.end(), 1.0);
        };
        phases.caseDisplacements = [this](BuildingRun& run, int kase, std::span<double> d) {
            // What the pass finds in WORK besides its own displacements.
            const double rest = std::accumulate(run.work.begin(), run.work.end(), 0.0) -
                                std::accumulate(d.begin(), d.end(), 0.0);
            calls.push_back("case " + std::to_string(kase) + (Zero(d) ? "" : " given") +
                            (rest == 0 ? "" : " with the forms"));
            std::fill(d.begin(), d.end(), 2.0);
        };
        phases.finalForces = [this](BuildingRun&, int kase, const WorkBlocks& given,
                                    std::span<double>) {
            calls.push_back("forces " + std::to_string(kase));
            blocks = given;
        };
        return phases;
    }
};

TEST(SolverMainBuilding, PhasesAndLoadCasePassesRunInTheirOrder) {
    struct Case {
        const char* marks;
        int groups;
        int states;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        // Neither earthquake nor wind: one temperature pass even without T.
        {"***", 0, 0, {"assemble", "centres", "factorise", "centre tables", "case 3", "forces 3"}},
        {"**T", 0, 0,
         {"assemble", "temperature", "centres", "factorise", "centre tables", "case 3", "forces 3"}},
        {"*W*", 0, 0, {"assemble", "centres", "factorise", "centre tables", "case 2", "forces 2"}},
        {"*WT", 0, 0,
         {"assemble", "temperature", "centres", "factorise", "centre tables", "case 2", "forces 2",
          "case 3", "forces 3"}},
        // The earthquake pass finds the seismic forms in block B; the later
        // passes find WORK emptied.
        {"E**", 0, 0,
         {"assemble", "centres", "seismic", "centre tables", "case 1 given with the forms",
          "forces 1"}},
        {"EWT", 1, 0,
         {"assemble", "temperature", "groups", "centres", "seismic", "centre tables",
          "case 1 given with the forms", "forces 1", "case 2", "forces 2", "case 3", "forces 3"}},
        // One pass per vertical-load state after all others, on its state
        // read into the front of an emptied WORK.
        {"EW*", 0, 2,
         {"assemble", "states", "centres", "seismic", "centre tables",
          "case 1 given with the forms", "forces 1", "case 2", "forces 2", "read 1",
          "case 4 given", "forces 4", "read 2", "case 5 given", "forces 5"}},
    };
    for (const Case& c : cases) {
        TemporaryFolder folder;
        std::string project = WithLine(FixtureBytes("frames.dvk"), 3, c.marks);
        project = WithLine(project, 2, " 30000000.  0.2  0.00001  " + std::to_string(c.groups));
        WriteProject(folder.path(), "frames.dvk", project, {1, 2}, 2, c.states);
        Recorder recorder;
        const MezorResult run = RunMezor(folder.path(), {"frames.dvk"}, "", "", recorder.Phases());
        EXPECT_EQ(recorder.calls, c.calls) << c.marks;
        // The group sizes (m0 2, m4 3) size blocks C and D: m4 s and s nst m0.
        const int s = c.marks[0] == 'E' ? 3 : 2;
        EXPECT_EQ(recorder.blocks.c.length, c.groups ? 3u * s : 0u) << c.marks;
        EXPECT_EQ(recorder.blocks.d.length, c.groups ? s * 2u * 2u : 0u) << c.marks;
        EXPECT_EQ(run.status, 0) << c.marks;
        EXPECT_EQ(run.console.substr(run.console.size() - 5), "2010\n") << c.marks;
        if (c.states > 0) {
            EXPECT_NE(run.console.find(" ...Bepтикaлeн тoвap...\n ...Cъcтoяниe 01...\n"
                                       "       ...Oкoнчaтeлни уcилия...\n ...Cъcтoяниe 02...\n"),
                      std::string::npos)
                << run.console;
        }
    }
}

} // namespace
} // namespace quarnel::solvers::building::testing
