// The analysis of a building project from the project window, its script run
// by /bin/sh: over fake kif and mezor (small sh scripts that log what they
// were given) in a folder whose name no unquoted shell word survives, and
// once over the real programs on a hand-made project of three frames.

#include "files/AnalysisJob.h"
#include "files/SafeFile.h"
#include "model/ErrLog.h"
#include "model/Global.h"
#include "project/ProjectFixtures.h"
#include "project/VnkDocument.h"
#include "project/windows/AnalysisGroup.h"
#include "project/windows/frmPirun.h"
#include "shell/ProcessStarter.h"
#include "support/RecordingMessageSink.h"
#include "support/ScriptedPrompter.h"
#include "support/TestPaths.h"

#include <QAction>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <memory>

using namespace quarnel;
using namespace quarnel::project;
using files::ShellQuoted;

namespace {

const std::string kAwkward = "a b'c\"d$e`f;g";

// Runs every script in the background, whatever the desktop has.
struct BackgroundStarter final : files::ProgramStarter {
    shell::ProcessStarter starter;
    bool Start(const files::ScriptCommand& command, Ended ended) override {
        return starter.Start({{"/bin/sh", command.files.script}, false, command.files},
                             std::move(ended));
    }
};

// The results commands after the waits, recorded.
struct RecordingResults final : ResultsCommands {
    std::vector<std::string> calls;
    void ReadResultsFile() override { calls.push_back("ReadResultsFile"); }
    void WriteColumnLoadsFile() override { calls.push_back("WriteColumnLoadsFile"); }
    void Show3D() override { calls.push_back("Show3D"); }
};

bool IsFile(const std::string& path) {
    return std::filesystem::is_regular_file(path);
}

// The project window over frames.dvk copied into a folder of its own, with
// the analysis group and recorded results commands.
struct RunFixture {
    QTemporaryDir temp;
    quarnel::testing::RecordingMessageSink sink;
    Global::ScopedMessageSink scoped{sink};
    quarnel::testing::ScriptedPrompter prompter;
    BackgroundStarter starter;
    std::string folder, programs, log, project;
    std::unique_ptr<frmPirun> window;
    std::unique_ptr<AnalysisGroup> group;
    RecordingResults results;

    explicit RunFixture(const std::string& name = "p r'o\"j$e`c;t") {
        folder = temp.filePath(QString::fromStdString(kAwkward)).toStdString();
        programs = folder + "/bin " + kAwkward;
        log = folder + "/log";
        project = folder + "/" + name + ".dvk";
        std::filesystem::create_directories(programs);
        ErrLog::SetLogFolder(folder);
        files::WriteWhole(project, project::testing::RunGolden("frames.dvk"));
        for (int i = 1; i <= 3; ++i)
            files::WriteWhole(folder + "/" + name + ".d0" + std::to_string(i),
                              project::testing::VnkDocument{}.Text());
        window = std::make_unique<frmPirun>(prompter);
        if (!window->Store().FileOpen(project)) qFatal("frames.dvk not opened");
        group = std::make_unique<AnalysisGroup>(*window, nullptr, prompter, &starter);
        group->Analysis.ProgramFolder = programs;
        group->Analysis.TempFolder = [this] { return temp.path().toStdString(); };
        window->SetBuildingCommands({group.get(), &results});
    }
    ~RunFixture() {
        // The wait goes before the window it watches.
        group.reset();
        window.reset();
        ErrLog::SetLogFolder("");
    }
    // The fake programs: each logs its name, its arguments and the document
    // named first in its answers, then exits with its code; `hold` makes
    // mezor wait until the file "release" exists.
    void Fakes(int kifCode, int mezorCode, bool hold = false) const {
        const auto fake = [&](const std::string& name, const std::string& body) {
            const std::string path = programs + "/" + name;
            std::ofstream(path) << "#!/bin/sh\n" << body;
            std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        };
        const std::string to = " >> " + ShellQuoted(log);
        fake("kif", "IFS= read -r document; read -r _; IFS= read -r route; cat > /dev/null\n"
                    "printf 'kif %s %s\\n' \"$route\" \"$document\"" +
                        to +
                        "\n"
                        "exit " +
                        std::to_string(kifCode) + "\n");
        fake("mezor", std::string(hold ? "while [ ! -e " + ShellQuoted(folder + "/release") +
                                             " ]; do sleep 0.02; done\n"
                                       : "") +
                          "printf 'mezor [%s] [%s]\\n' \"$1\" \"$2\"" + to +
                          "\n"
                          "exit " +
                          std::to_string(mezorCode) + "\n");
    }
    std::string Log() const { return files::ReadWhole(log); }
    std::string Document(int i) const {
        return project.substr(0, project.size() - 3) + "d0" + std::to_string(i);
    }
    // Starts the mode as the user does: the toolbar's "Run", the two menu items.
    void Start(int mode) {
        prompter.answers = {platform::Prompter::Answer::Ok, platform::Prompter::Answer::Ok};
        const char* items[] = {"Run", "mnuRunSolutionMEZOR", "mnuRunSolutionVLS"};
        QAction* action =
            mode == 0 ? window->ToolbarButton(items[0]) : window->MenuItem(items[mode]);
        QVERIFY(action && action->isEnabled());
        action->trigger();
        QVERIFY(group->Wait());
    }
    bool Waits() const { return group->Wait() && group->Wait()->Waiting(); }
    bool Said(const std::string& text) const { return sink.Listed(text); }
};

} // namespace

class tst_ProjectRun : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void EachModeRunsItsPassesAndContinuations_data();
    void EachModeRunsItsPassesAndContinuations();
    void AFailedPassIsNamedAndNothingFollows_data();
    void AFailedPassIsNamedAndNothingFollows();
    void TheTurnLimitEndsTheWaitWithItsMessage();
    void TheWindowAnswersWhileTheRunWaitsAndASecondRunIsRefused();
    void ClosingTheProjectEndsTheWait();
    void KifAndMezorSolveAHandMadeProject();
    void TheCheckCommandsShowTheLog_data();
    void TheCheckCommandsShowTheLog();
};

void tst_ProjectRun::EachModeRunsItsPassesAndContinuations_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("passes"); // k1 kif route 1, m mezor, k2 kif route 2
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("0 whole") << 0 << "k1 m k2"
                             << QStringList{"ReadResultsFile", "WriteColumnLoadsFile"};
    QTest::newRow("1 system") << 1 << "k1 m" << QStringList{};
    QTest::newRow("2 frames") << 2 << "k2" << QStringList{"WriteColumnLoadsFile"};
}

void tst_ProjectRun::EachModeRunsItsPassesAndContinuations() {
    QFETCH(int, mode);
    QFETCH(QString, passes);
    QFETCH(QStringList, calls);
    RunFixture f;
    f.Fakes(0, 0);
    f.Start(mode);
    QTRY_VERIFY_WITH_TIMEOUT(!f.Waits(), 20000);
    // kif reads the first VNK's document by its whole name; mezor gets the
    // project file and "1".
    std::string expected;
    for (const QString& pass : passes.split(' ')) {
        if (pass == "m")
            expected += "mezor [" + f.project + "] [1]\n";
        else
            expected += "kif " + pass.mid(1).toStdString() + " " + f.Document(1) + "\n";
    }
    QCOMPARE(f.Log(), expected);
    QStringList done;
    for (const std::string& call : f.results.calls)
        done << QString::fromStdString(call);
    QCOMPARE(done, calls);
    QVERIFY(!f.Said("не завърши"));
    QVERIFY(f.Said("Край на анализа"));
}

void tst_ProjectRun::AFailedPassIsNamedAndNothingFollows_data() {
    QTest::addColumn<int>("kif");
    QTest::addColumn<int>("mezor");
    QTest::addColumn<QString>("message");
    QTest::newRow("kif route 1") << 2 << 0 << "не завърши: kif, маршрут 1 спря (код 2).";
    QTest::newRow("mezor") << 0 << 1 << "не завърши: mezor спря (код 1).";
}

void tst_ProjectRun::AFailedPassIsNamedAndNothingFollows() {
    QFETCH(int, kif);
    QFETCH(int, mezor);
    QFETCH(QString, message);
    RunFixture f;
    f.Fakes(kif, mezor);
    f.Start(0);
    QTRY_VERIFY_WITH_TIMEOUT(!f.Waits(), 20000);
    QVERIFY(f.Said(message.toStdString()));
    QVERIFY(f.results.calls.empty());
    QVERIFY(f.Log().find("kif 2") == std::string::npos);
    QVERIFY(!f.Said("Край на анализа"));
}

void tst_ProjectRun::TheTurnLimitEndsTheWaitWithItsMessage() {
    RunFixture f;
    f.Fakes(0, 0, true);
    f.group->TurnLimit = 5;
    f.Start(0);
    QTRY_VERIFY_WITH_TIMEOUT(!f.Waits(), 20000);
    QVERIFY(f.Said("не завърши в отреденото време (5 проверки): нищо не е записано."));
    QCOMPARE(f.group->Wait()->Wait().Turns(), std::int64_t(6));
    QVERIFY(f.results.calls.empty());
    files::WriteWhole(f.folder + "/release", "");
}

void tst_ProjectRun::TheWindowAnswersWhileTheRunWaitsAndASecondRunIsRefused() {
    RunFixture f;
    f.Fakes(0, 0, true);
    f.window->show();
    f.Start(0);
    QVERIFY(f.Waits());
    // A click on the tab strip shows its page while the solvers run.
    QTabBar& tabs = f.window->Tabs();
    const int other = tabs.currentIndex() == 1 ? 2 : 1;
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(other).center());
    QCOMPARE(tabs.currentIndex(), other);
    QVERIFY(f.Waits());
    // A second run would rewrite the script and the answer files.
    f.window->ToolbarButton("Run")->trigger();
    QVERIFY(f.Said("още не е завършил: нов анализ може да започне след края му."));
    QVERIFY(f.Waits());
    files::WriteWhole(f.folder + "/release", "");
    QTRY_VERIFY_WITH_TIMEOUT(!f.Waits(), 20000);
    QCOMPARE(f.results.calls.size(), std::size_t(2));
}

void tst_ProjectRun::ClosingTheProjectEndsTheWait() {
    RunFixture f;
    f.Fakes(0, 0, true);
    f.window->show();
    f.Start(0);
    QVERIFY(f.Waits());
    QVERIFY(f.window->close());
    QTRY_VERIFY_WITH_TIMEOUT(!f.Waits(), 5000);
    QVERIFY(f.Said("проектът вече не е отворен и чакането на решението спря. Нищо не е записано."));
    files::WriteWhole(f.folder + "/release", "");
    QTest::qWait(100);
    QVERIFY(f.results.calls.empty());
}

void tst_ProjectRun::KifAndMezorSolveAHandMadeProject() {
    RunFixture f("frames");
    f.group->Analysis.ProgramFolder = quarnel::testing::ProgramDir();
    f.Start(0);
    QTRY_VERIFY_WITH_TIMEOUT(!f.Waits(), 120000);
    QVERIFY2(!f.Said("не завърши"), f.sink.list.front().c_str());
    // The results listing of the building, and of every VNK its forces file
    // and its listing.
    const std::string base = f.folder + "/frames.";
    QVERIFY(IsFile(base + "pvk") && std::filesystem::file_size(base + "pvk") > 0);
    for (int i = 1; i <= 3; ++i) {
        QVERIFY(IsFile(base + "f0" + std::to_string(i)));
        QVERIFY(IsFile(base + "p0" + std::to_string(i)));
    }
    // No solver stopped on a frame (the banner is a line of stars).
    for (const std::string& line : f.sink.list)
        QVERIFY2(line.find("> ***** ") == std::string::npos, line.c_str());
    QCOMPARE(f.results.calls,
             (std::vector<std::string>{"ReadResultsFile", "WriteColumnLoadsFile"}));
    QVERIFY(!IsFile(base + "1") && !IsFile(base + "2"));
}

void tst_ProjectRun::TheCheckCommandsShowTheLog_data() {
    QTest::addColumn<bool>("menu");
    QTest::newRow("Проверка за грешки") << true;
    QTest::newRow("RunCheck") << false;
}

void tst_ProjectRun::TheCheckCommandsShowTheLog() {
    QFETCH(bool, menu);
    RunFixture f;
    // VNK 3's document is missing.
    std::filesystem::remove(f.Document(3));
    std::vector<std::string> shown;
    ErrLog::SetPreview([&shown](const std::string& page) { shown.push_back(page); });
    QAction* action =
        menu ? f.window->MenuItem("mnuRunErrorCheck") : f.window->ToolbarButton("RunCheck");
    QVERIFY(action->isEnabled());
    action->trigger();
    ErrLog::SetPreview({});
    QCOMPARE(shown, std::vector<std::string>{ErrLog::LogFile()});
    // The missing document, and storeys 1 and 2 held along X only.
    QCOMPARE(*ErrLog::LogCount(3), 3);
    QVERIFY(f.Said("Край на проверката: "));
    QVERIFY(!f.group->Wait());
}

QTEST_MAIN(tst_ProjectRun)
#include "tst_ProjectRun.moc"
