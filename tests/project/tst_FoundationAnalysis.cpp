// The foundation commands of a project window opened over the main window:
// installed with the window (their buttons and menu items enabled), the
// foundation run started through the program's starter and waited for by
// the window's timer, merged once its last answer file has gone, or ended
// with the failed stage named; a second run refused while one waits; and
// the project window taking the document window's RUN of the slab.
#include "files/AnalysisJob.h"
#include "files/SafeFile.h"
#include "FoundationFixtures.h"
#include "model/Global.h"
#include "project/ProjectDocumentNames.h"
#include "project/StagedJob.h"
#include "project/windows/frmPirun.h"
#include "project/windows/PirunProjectWindow.h"
#include "shell/Global.h"
#include "shell/ShellFixture.h"
#include "support/RecordingMessageSink.h"
#include "support/RecordingStarter.h"
#include "support/TestPaths.h"

#include <QAction>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

using namespace quarnel;
using namespace quarnel::project;
namespace fs = std::filesystem;

namespace {

using quarnel::testing::RecordingStarter;

struct Program {
    QTemporaryDir folder;
    RecordingStarter starter;
    quarnel::testing::ShellFixture shell{Services()};
    quarnel::testing::RecordingMessageSink sink;
    Global::ScopedMessageSink scoped{sink};
    std::string project = Path("house.dvk");

    Program() {
        Global::TempDir = folder.path().toStdString();
        files::CopyWhole(quarnel::testing::TestData() + "/project/house.dvk", project);
        project::testing::SlabSketch slab;
        slab.joints = {{0, 0}, {1, 0}, {2, 0}};
        slab.elements = {{1, 2}, {2, 3}};
        slab.winkler = {10000, 0};
        files::WriteWhole(Path("house.ds0"), slab.Document());
    }
    shell::ShellServices Services() {
        shell::ShellServices services;
        services.starter = &starter;
        services.solverFolder = "/opt/quarnel/bin";
        return services;
    }
    std::string Path(const char* name) const { return folder.filePath(name).toStdString(); }
    frmPirun& Open() {
        frmPirun& window = frmPirun::Open(shell.prompter, *shell.main);
        window.Store().FileOpen(project);
        return window;
    }
    // The answer files gone as job.bat removes them, and the wait's end.
    void Finish(const char* ending) {
        fs::remove(Path("house.v"));
        fs::remove(Path("house.s"));
        QVERIFY2(QTest::qWaitFor([&] { return sink.Listed(ending); }, 5000), ending);
    }
};

} // namespace

class tst_FoundationAnalysis : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void TheFoundationRunIsStartedWaitedForAndMerged();
    void AFailedStageIsNamedAndNothingIsMerged();
    void TheProjectWindowTakesTheSlabsRunOnlyWithItsCommands();
};

void tst_FoundationAnalysis::TheFoundationRunIsStartedWaitedForAndMerged() {
    Program p;
    frmPirun& window = p.Open();
    for (const char* key : {"RunLoadFound", "RunFound"})
        QVERIFY2(window.ToolbarButton(key)->isEnabled(), key);
    for (const char* item : {"mnuRunLoadFoundation", "mnuRunSolutionFoundation"})
        QVERIFY2(window.MenuItem(item)->isEnabled(), item);
    // The project has earthquake cases: the factor first, then the torsion.
    p.shell.prompter.inputs = {"2", "0,9"};
    window.ButtonClick("RunFound");
    QCOMPARE(p.starter.started.size(), std::size_t(1));
    QVERIFY(p.sink.Listed("Решение на фундаментна конструкция..."));
    QVERIFY(fs::exists(p.Path("house.dsv")) && fs::exists(p.Path("house.dss")));
    QVERIFY(files::ReadWhole(p.Path("house.dss")).find("    20000.") != std::string::npos);
    QCOMPARE(files::ReadWhole(p.Path("house.s")), p.Path("house.dss") + "\n\n0.90\n\n\nn\n");
    const std::string script = files::ReadWhole(p.starter.started[0].files.script);
    QVERIFY(script.find(files::ShellQuoted("/opt/quarnel/bin/zup") + " < " +
                        files::ShellQuoted(p.Path("house.v"))) != std::string::npos);
    // A second run while this one waits is refused before anything is asked.
    p.shell.prompter.asked.clear();
    window.ButtonClick("RunFound");
    QCOMPARE(p.starter.started.size(), std::size_t(1));
    QVERIFY(p.shell.prompter.asked.empty());
    // The two variants' listings, then the end of the run.
    files::WriteWhole(p.Path("house.psv"), project::testing::OneCaseListing(5, 6));
    files::WriteWhole(p.Path("house.pss"), project::testing::OneCaseListing(50, 60));
    p.Finish("Усилията комбинирани успешно.");
    QVERIFY(p.sink.Listed("Комбиниране на усилиятя в фундаментната конструкция..."));
    QVERIFY(files::ReadWhole(p.Path("house.ps0")).find("1  Sig-        1                10.000") !=
            std::string::npos);
}

void tst_FoundationAnalysis::AFailedStageIsNamedAndNothingIsMerged() {
    Program p;
    frmPirun& window = p.Open();
    p.shell.prompter.inputs = {"3", "1"};
    window.ButtonClick("RunFound");
    QCOMPARE(p.starter.started.size(), std::size_t(1));
    const files::RunFiles& run = p.starter.started[0].files;
    files::WriteWhole(StagedJob::MarkFile(run), "4\n1\nzup, статичен вариант\n");
    p.Finish("zup, статичен вариант");
    QVERIFY(!p.sink.Listed("Комбиниране"));
    QVERIFY(!fs::exists(p.Path("house.ps0")));
}

void tst_FoundationAnalysis::TheProjectWindowTakesTheSlabsRunOnlyWithItsCommands() {
    Program p;
    PirunProjectWindow projects(p.shell.prompter);
    projects.Attach(*p.shell.main);
    QVERIFY(!projects.SolveFoundation()); // no project window
    frmPirun& window = p.Open();
    p.shell.prompter.inputs = {"3", "1"};
    QVERIFY(projects.SolveFoundation());
    QCOMPARE(p.starter.started.size(), std::size_t(1));
    p.Finish("Комбиниране");
    window.SetBuildingCommands({});
    QVERIFY(!projects.SolveFoundation()); // a build without the foundation commands
}

QTEST_MAIN(tst_FoundationAnalysis)
#include "tst_FoundationAnalysis.moc"
