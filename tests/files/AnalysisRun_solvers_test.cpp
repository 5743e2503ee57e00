// RUN and POST with the real programs: a document saved from the templates,
// RUN writing the answer file and job.bat, job.bat run by /bin/sh on kif or
// zup beside the test, and the listing read back into the model, compared
// with beam theory.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "files/AnalysisRun.h"
#include "files/DeckDocument.h"
#include "files/DocumentFakes.h"
#include "files/DocumentHolder.h"
#include "files/ResultDiagrams.h"
#include "files/ResultModels.h"
#include "files/ResultsReader.h"
#include "model/ErrLog.h"
#include "model/Global.h"
#include "platform/CodePage.h"
#include "support/RecordingMessageSink.h"
#include "support/TempFolder.h"
#include "support/TestPaths.h"

extern char** environ;

namespace {

using namespace files_test;
namespace qt = quarnel::testing;
namespace fs = std::filesystem;

// Runs the program line of job.bat and waits for it, its input empty and its
// output into a file; the run's own starter does not wait.
class WaitingStarter : public ProgramStarter {
public:
    explicit WaitingStarter(std::string output) : output_(std::move(output)) {}
    int status = -1;

    bool Start(const ScriptCommand& command, Ended ended) override {
        EXPECT_FALSE(command.inTerminal);
        std::vector<char*> argv;
        for (const std::string& argument : command.arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&files, 1, output_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        posix_spawn_file_actions_adddup2(&files, 1, 2);
        pid_t pid = 0;
        const int spawned = posix_spawnp(&pid, argv[0], &files, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        if (spawned != 0) return false;
        int wait = 0;
        waitpid(pid, &wait, 0);
        status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
        ended(ReadRunOutcome(command.files).value_or(RunOutcome{status, {}}));
        return true;
    }

private:
    std::string output_;
};

// The environment variable unset for the life of the object.
class Unset {
public:
    explicit Unset(const char* name) : name_(name) {
        if (const char* value = std::getenv(name)) value_ = value;
        unsetenv(name);
    }
    ~Unset() {
        if (value_) setenv(name_, value_->c_str(), 1);
    }

private:
    const char* name_;
    std::optional<std::string> value_;
};

class AnalysisRunSolversTest : public ::testing::Test {
protected:
    void SetUp() override {
        clsFrame::SymbolFolder = quarnel::testing::ProgramDir();
        quarnel::ErrLog::SetLogFolder(folder.Path().string());
        run.TempFolder = [this] { return folder.Path().string(); };
        // Findings of the model check do not stop the run.
        prompter.answers = {Answer::Ok, Answer::Ok};
    }
    void TearDown() override { quarnel::ErrLog::SetLogFolder(""); }

    // RUN on the document saved as `name`; the listing beside it.
    std::string Run(const std::string& name) {
        store.FileName = folder.File(name);
        EXPECT_TRUE(store.FileSave(store.FileName));
        run.Command_RUN();
        EXPECT_EQ(starter.status, 0) << Console();
        return quarnel::Functions::CompanionFile(store.FileName, 'p');
    }
    // The new plane frame of the template whose arbitrary section has the
    // moment of inertia (m⁴) and areas so large that shear and axial
    // deformation are negligible.
    clsFrame& NewFrame(double inertia) {
        store.FileNew(1);
        clsFrame& f = contents.Frame();
        ArbitrarySectionRecord& section = f.SectionTable[1];
        section.I = static_cast<float>(inertia);
        section.A = 100;
        section.Aq = 9999;
        return f;
    }
    static constexpr int32_t kFixed = 7; // built-in support: restrained in every direction

    // What the solver wrote to its console.
    std::string Console() const { return qt::TempFolder::Read(folder.File("console.txt")); }

    qt::TempFolder folder;
    // job.bat runs in the background: no terminal window in a test.
    Unset display{"DISPLAY"}, wayland{"WAYLAND_DISPLAY"};
    qt::RecordingMessageSink sink;
    quarnel::Global::ScopedMessageSink scoped{sink};
    DeckDocument contents;
    FakeWindow window;
    ScriptedPrompter prompter;
    DocumentStore store{contents, window, prompter};
    WaitingStarter starter{folder.File("console.txt")};
    AnalysisRun run{store, contents, prompter, starter};
};

// The listing read by POST ends with the solvers' end-of-run line.
bool EndsTheRun(const std::string& listing) {
    return qt::TempFolder::Read(listing).find(
               "\xCA\xD0\xC0\xC9 \xCD\xC0 "
               "\xC8\xC7\xD7\xC8\xD1\xCB\xC5\xCD\xC8\xDF\xD2\xC0\r\n") != std::string::npos;
}

TEST_F(AnalysisRunSolversTest, FixedFixedBeamRunByKifReadsBackBeamTheory) {
    // The new plane frame of the template (its material E = 2.75e7 kN/m², one
    // load case and one combination of factor 1), with a beam of L = 6 in two
    // elements fixed at both ends: an arbitrary section of I = 1e-4 m⁴ whose
    // shear and axial deformation are negligible, q = 10 kN/m across it.
    const double inertia = 1e-4, q = 10, l = 6;
    clsFrame& f = NewFrame(inertia);
    ASSERT_EQ(Rows(f.CaseNames), 1);
    const double e = f.MaterialTable[1].E;
    AddJoint(f, 0, 0, kFixed);
    AddJoint(f, 3, 0);
    AddJoint(f, 6, 0, kFixed);
    const int32_t arbitrary = Rows(f.TSectionTable) + f.SSections().Count() + 1;
    f.SetElement(0, 1, 2, 3, 1, arbitrary, 0, 0);
    f.SetElement(0, 2, 3, 3, 1, arbitrary, 0, 0);
    f.SelectAll();
    f.SetDLoad(1, 2, static_cast<float>(-q), static_cast<float>(-q), 0, 0, true, false);
    f.DeSelectAll();

    const std::string listing = Run("beam.dra");
    ASSERT_TRUE(fs::exists(listing));
    EXPECT_TRUE(EndsTheRun(listing)) << Console();
    ASSERT_TRUE(quarnel::files::ReadResults(f, store.FileName, store.Saved)) << sink.list.front();
    ASSERT_EQ(Rows(f.PostCases), 2); // the case and its combination

    // Within the listing's rounding (displacements printed in mm with seven
    // decimals, forces with three) and single precision.
    const double ei = e * inertia;
    const double sag = q * std::pow(l, 4) / (384 * ei), fixing = q * l * l / 12;
    for (int32_t row : {1, 2}) {
        const auto& mid = f.JointTable[2].Displacements[row];
        EXPECT_NEAR(std::fabs(mid[1]), sag, 5e-11 + 1e-7 * sag) << row;
        EXPECT_NEAR(mid[2], 0, 5e-11) << row;
        EXPECT_NEAR(std::fabs(f.ElementTable[1].EndM[row][0]), fixing, 5e-4) << row;
        EXPECT_NEAR(std::fabs(f.ElementTable[2].EndM[row][1]), fixing, 5e-4) << row;
        EXPECT_NEAR(std::fabs(f.ElementTable[1].EndM[row][1]), fixing / 2, 5e-4) << row;
    }
    // Each support takes qL/2 against the load and the fixing moment: together
    // they carry the whole load. (The reader keeps V and RY in one sense, the
    // listing's V and its RY reversed: a reaction against the load has the
    // sign opposite to the deflection.)
    ASSERT_EQ(Rows(f.Reactions), 2);
    const double against = f.JointTable[2].Displacements[1][1] < 0 ? 1 : -1;
    double vertical = 0;
    for (int32_t r = 1; r <= 2; ++r) {
        EXPECT_NEAR(f.Reactions[r].Values[1][1], against * q * l / 2, 5e-4);
        EXPECT_NEAR(std::fabs(f.Reactions[r].Values[1][2]), fixing, 5e-4);
        vertical += f.Reactions[r].Values[1][1];
    }
    EXPECT_NEAR(vertical, against * q * l, 1e-3);

    // The diagrams built from kif's end values and the load close on the end
    // values of the second end: a diagram steps up from 0 to the first end's
    // value, follows the load and steps back to 0 from the second end's (the
    // load entering in the other sense would leave a jump of qL²/4 = 22.5 at
    // the second end). Each half of the beam: M(x) = Mfix − (qL/2)·x + q·x²/2
    // in kif's sense, so M(1.5) = 30 − 45 + 11.25 = −3.75 at the quarter point.
    for (int32_t row : {1, 2}) {
        quarnel::files::Diagrams(f, row);
        for (int32_t k : {1, 2}) {
            SCOPED_TRACE(std::to_string(row) + " " + std::to_string(k));
            const ElementRecord& el = f.ElementTable[k];
            for (const auto& [diagram, ends] :
                 {std::pair{&el.DiagramM, el.EndM[row]}, std::pair{&el.DiagramQ, el.EndQ[row]}}) {
                ASSERT_GE(diagram->size(), 5u);
                EXPECT_NEAR((*diagram)[2].Value, ends[0], 1e-3);
                EXPECT_NEAR((*diagram)[diagram->size() - 2].Value, ends[1], 2e-3);
            }
            EXPECT_NEAR(el.DiagramM[7].Position, 1.5, 1e-5);
            EXPECT_NEAR(std::fabs(el.DiagramM[7].Value), 3.75, 2e-3);
        }
    }
}

// The numbers of the value cells of a page line, in order.
std::vector<double> CellValues(const std::string& line) {
    std::vector<double> values;
    for (std::size_t at = line.find("<td>"); at != std::string::npos;
         at = line.find("<td>", at + 4))
        values.push_back(std::stod(line.substr(at + 4)));
    return values;
}

// The first line of the page that begins with `start` after the line that
// holds `after`.
std::string PageLine(const std::string& page, const std::string& after, const std::string& start) {
    const std::size_t from = page.find(after);
    if (from == std::string::npos) return "";
    const std::size_t at = page.find("\r\n" + start, from);
    if (at == std::string::npos) return "";
    return page.substr(at + 2, page.find("\r\n", at + 2) - at - 2);
}

TEST_F(AnalysisRunSolversTest, CantileverRunByKifHasBeamTheoryOnItsResultsPage) {
    // A cantilever of L = 2 m fixed at joint 1, P = 10 kN down at its tip
    // (joint 2); an arbitrary section of I = 1e-5 m4 whose shear and axial
    // deformation are negligible, E = 2.75e7 kN/m2 of the template's
    // material. Beam theory: root moment P L = 20 kNm, shear P = 10 kN
    // throughout, tip moment 0; tip deflection P L^3 / (3 E I) = 0.0970 m
    // down and rotation P L^2 / (2 E I) = 0.0727 rad clockwise; the support
    // takes 10 kN up and 20 kNm.
    const double inertia = 1e-5, p = 10, l = 2;
    clsFrame& f = NewFrame(inertia);
    const double e = f.MaterialTable[1].E;
    AddJoint(f, 0, 0, kFixed);
    AddJoint(f, static_cast<float>(l), 0);
    const int32_t arbitrary = Rows(f.TSectionTable) + f.SSections().Count() + 1;
    f.SetElement(0, 1, 2, 3, 1, arbitrary, 0, 0);
    f.QuickSelect("2", 2);
    f.SetJLoad(1, 2, static_cast<float>(-p), true, false);
    f.DeSelectAll();

    const std::string listing = Run("cantilever.dra");
    ASSERT_TRUE(quarnel::files::ReadResults(f, store.FileName, store.Saved)) << sink.list.front();
    const std::string page = quarnel::platform::DecodeText(
        qt::TempFolder::Read(listing + ".html"), quarnel::platform::CodePage::Windows1251);
    ASSERT_FALSE(page.empty());

    // Joint 2 beside joint 1 in the first displacement row.
    const std::vector<double> moved =
        CellValues(PageLine(page, "<p>Премествания", "<tr><th> 1 </th>"));
    ASSERT_EQ(moved.size(), 6u);
    const double ei = e * inertia;
    EXPECT_NEAR(moved[4], -p * l * l * l / (3 * ei), 0.0005);
    EXPECT_NEAR(moved[5], -p * l * l / (2 * ei), 0.0005);
    const std::vector<double> support = CellValues(PageLine(page, "<p>Опорни", "<tr><th> 1 </th>"));
    ASSERT_EQ(support.size(), 3u);
    EXPECT_NEAR(support[1], p, 0.0005);
    EXPECT_NEAR(std::fabs(support[2]), p * l, 0.0005);
    const std::vector<double> forces = CellValues(PageLine(page, "<p>Усилия", "<tr><TH> 1 </TH>"));
    ASSERT_EQ(forces.size(), 6u);
    EXPECT_NEAR(std::fabs(forces[0]), p * l, 0.005); // M at the root
    EXPECT_NEAR(std::fabs(forces[2]), p, 0.005);     // Q at the root
    EXPECT_NEAR(forces[3], 0, 0.005);                // M at the tip
    EXPECT_NEAR(std::fabs(forces[5]), p, 0.005);     // Q at the tip
}

TEST_F(AnalysisRunSolversTest, GrillageRunByZupLeavesItsListingBesideTheDocument) {
    const std::string path =
        folder.Write("plate.dsk", quarnel::files::testing::Fixture("grillage.dsk"));
    ASSERT_TRUE(store.FileOpen(path));
    prompter.inputs = {"1"}; // the torsion coefficient

    const std::string listing = Run("plate.dsk");
    ASSERT_TRUE(fs::exists(listing)) << listing;
    EXPECT_TRUE(EndsTheRun(listing)) << Console();
    EXPECT_EQ(fs::path(listing).parent_path(), folder.Path());
    clsFrame& f = contents.Frame();
    ASSERT_TRUE(quarnel::files::ReadResults(f, store.FileName, store.Saved));
    EXPECT_EQ(Rows(f.PostCases), Rows(f.CaseNames) + Rows(f.ComboMatrix[1]));
    EXPECT_EQ(f.Job(), 1);
}

} // namespace
