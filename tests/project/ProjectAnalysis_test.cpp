// The analysis of a building project up to the start of its script: the
// answer files and job.bat of each mode against files written by hand from
// their layout, and the runs that are not started.

#include "files/AnalysisJob.h"
#include "model/ErrLog.h"
#include "project/ProjectAnalysis.h"
#include "project/ProjectFakes.h"
#include "project/ProjectFixtures.h"
#include "project/VnkDocument.h"
#include "support/RecordingStarter.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quarnel::project {
namespace {

using quarnel::testing::RecordingStarter;
using quarnel::testing::TempFolder;

// A golden file of the run, "@" standing for the folder.
std::string RunGolden(const std::string& name, const std::string& folder = "") {
    std::string text = testing::RunGolden(name);
    for (std::size_t at; (at = text.find('@')) != std::string::npos;)
        text.replace(at, 1, folder);
    return text;
}

struct AnalysisFixture : testing::ProjectStoreFixture {
    RecordingStarter starter;
    ProjectAnalysis analysis{data, store, prompter, starter};
    std::vector<std::string> waits;

    AnalysisFixture() {
        analysis.ProgramFolder = "/q/bin";
        analysis.TempFolder = [this] { return folder.Path().string(); };
        analysis.Wait = [this](const StagedJob&, const files::RunFiles&,
                               std::vector<RunWait::Step> steps) {
            for (const RunWait::Step& step : steps)
                waits.push_back(step.File);
        };
        ErrLog::SetLogFolder(folder.Path().string());
    }
    ~AnalysisFixture() override { ErrLog::SetLogFolder(""); }

    // A project of `vls` VNK over two storeys in the folder, p.dvk, each VNK
    // a two-storey frame document along X at its own Y, the last one along Y.
    void Project(int vls, bool e, bool w, bool t, int modes = 3) {
        data.FileName = folder.File("p.dvk");
        data.NStoreys = 2;
        data.Storeys.assign(3, StoreyRecord{3, 1000, 8000, 0, 0, 0, 0});
        data.NVLS = vls;
        data.VLS.assign(static_cast<std::size_t>(vls) + 1, VlsRecord{});
        for (int i = 1; i <= vls; ++i)
            data.VLS[static_cast<std::size_t>(i)] = {2, -3, 4.0f * i, i == vls ? 90.0f : 0, 0, 0};
        data.EarthquakeOn = e;
        data.WindOn = w;
        data.TemperatureOn = t;
        data.Modes = modes;
        data.Cases = {"", "E", "W", "T", "Vertical\t1"};
        data.Combos.assign(5, std::vector<float>{0, 1});
        data.Wind.assign(3, WindRecord{});
    }
    void Documents(const testing::VnkDocument& document) {
        for (int i = 1; i <= data.NVLS; ++i)
            folder.Write("p.d" + std::string(i < 10 ? "0" : "") + std::to_string(i),
                         document.Text());
    }
    std::string Read(const std::string& name) const { return TempFolder::Read(folder.File(name)); }
};

TEST_F(AnalysisFixture, AnswerFilesNameEveryDocumentAndCountTheQuestionsOfRouteTwo) {
    // 12 VNK: d01 to d09, then d10 to d12; y between them, the count last.
    Project(12, true, true, false);
    Documents({});
    ASSERT_TRUE(analysis.WriteCommandFiles());
    EXPECT_EQ(Read("p.1"), RunGolden("twelve.1", folder.Path().string()));

    // One VNK of 2 cases, E with 3 forms and W: 2 + (3 + 1) + 3 = 9 empty
    // lines; a single VNK closes with " 1 ".
    Project(1, true, true, false);
    testing::VnkDocument two;
    two.cases = {"Vertical", "Live"};
    two.combos = {{0, 0, 0, 1, 1}};
    Documents(two);
    ASSERT_TRUE(analysis.WriteCommandFiles());
    EXPECT_EQ(Read("p.1"), RunGolden("single.1", folder.Path().string()));
    EXPECT_EQ(Read("p.2"), RunGolden("single.2", folder.Path().string()));
}

TEST_F(AnalysisFixture, TheScriptOfEachModeIsTheOneWrittenByHand) {
    data.FileName = "/w/p.dvk";
    const files::RunFiles run{"/r", "/r/job.bat", "/r/status", "/r/console.txt"};
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(analysis.Job(mode).Script(run),
                  RunGolden("mode" + std::to_string(mode) + ".job.bat"));
    }
}

TEST_F(AnalysisFixture, ARunThatCannotBePreparedWholeIsNotStarted) {
    struct Case {
        const char* name;
        int vlsDocuments; // of 3
        std::deque<platform::Prompter::Answer> answers;
        const char* said;
    };
    using A = platform::Prompter::Answer;
    const std::vector<Case> cases = {
        // The check finds VNK 3's document missing; the user stops there.
        {"stopped at the errors", 2, {A::Cancel}, "Проверява за грешки..."},
        // The user goes on: route 2 cannot count VNK 3's questions.
        {"answer files",
         2,
         {A::Ok, A::Ok},
         "Грешка при създаване на командни файлове в 'Project'."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Project(3, true, false, false);
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        testing::VnkDocument document;
        for (int i = 1; i <= c.vlsDocuments; ++i)
            folder.Write("p.d0" + std::to_string(i), document.Text());
        prompter.answers = c.answers;
        sink.list.clear();
        analysis.RunAnalysis(0);
        EXPECT_TRUE(starter.started.empty());
        EXPECT_TRUE(waits.empty());
        EXPECT_TRUE(sink.Listed(c.said));
    }
}

TEST_F(AnalysisFixture, AStartedRunWaitsForItsModesAnswerFiles) {
    Project(3, true, true, false);
    Documents({});
    struct Case {
        int mode;
        std::vector<std::string> waits;
    };
    for (const Case& c : {Case{0, {"p.1", "p.2"}}, Case{1, {"p.1"}}, Case{2, {"p.2"}}}) {
        SCOPED_TRACE(c.mode);
        waits.clear();
        starter.started.clear();
        prompter.answers = {platform::Prompter::Answer::Ok, platform::Prompter::Answer::Ok};
        analysis.RunAnalysis(c.mode);
        ASSERT_EQ(starter.started.size(), 1u);
        std::vector<std::string> expected;
        for (const std::string& name : c.waits)
            expected.push_back(folder.File(name));
        EXPECT_EQ(waits, expected);
        // The project was saved before the solvers read it.
        EXPECT_TRUE(std::filesystem::exists(folder.File("p.dvk")));
        EXPECT_TRUE(sink.Listed("Начало анализ на системата ВНК..."));
    }
}

} // namespace
} // namespace quarnel::project
