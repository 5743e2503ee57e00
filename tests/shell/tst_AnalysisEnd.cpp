// How a run ends, as the user meets it in the program: stand-in solvers
// (small sh scripts in place of kif) run through the real job.bat, in a
// terminal window and in the background; the message list tells the normal
// end, the stop with the solver's own line, or the broken-off run, and POST
// reads only after a normal end. Two programs of one user run at once, each
// on its own document.
#include "support/TestPaths.h"
#include "files/AnalysisJob.h"
#include "files/ProgramFolders.h"
#include "model/clsFrame.h"
#include "model/ErrLog.h"
#include "model/Functions.h"
#include "shell/Global.h"
#include "FixtureFiles.h"
#include "ShellFixture.h"
#include "ShellTests.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>

using quarnel::platform::Prompter;
using quarnel::testing::ShellFixture;

namespace {

// An executable sh script.
void WriteScript(const QString& path, const std::string& body) {
    std::ofstream(path.toStdString()) << "#!/bin/sh\n" << body;
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A terminal emulator in name only, first on the PATH with a display named:
// it records its arguments up to "-e", waits `delay` seconds as a slow
// terminal does before it runs its command, and runs the command without a
// terminal.
void WriteTerminal(const QString& folder, int delay) {
    QDir().mkpath(folder);
    WriteScript(folder + "/x-terminal-emulator",
                "while [ $# -gt 0 ] && [ \"$1\" != -e ]; do printf '%s\\n' \"$1\" >> \"$0.args\"; "
                "shift; done\nshift\nsleep " +
                    std::to_string(delay) + "\nexec \"$@\" </dev/null >/dev/null 2>&1\n");
}

// The environment variable set (or, with an empty value, unset) for the life
// of the object.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QByteArray& value)
        : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedVariable() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    QByteArray old_;
    bool had_;
};

// The road by which RUN starts job.bat: a terminal window (the stand-in
// terminal of `folder`) or the background.
class Road {
public:
    Road(bool terminal, const QString& folder)
        : display_("DISPLAY", terminal ? QByteArray(":77") : QByteArray()),
          wayland_("WAYLAND_DISPLAY", {}),
          path_("PATH", (folder + "/term:").toUtf8() + qgetenv("PATH")) {
        if (terminal) WriteTerminal(folder + "/term", 0);
    }

private:
    ScopedVariable display_, wayland_, path_;
};

// Whether the message tells a run's end.
bool IsRunEnd(const QString& message) {
    return message.startsWith("Край на анализа") || message.startsWith("Анализът спря") ||
           message.startsWith("Анализът прекъсна");
}

// A main window whose solvers are the scripts of `bin`, over a temporary
// folder that is also the folder of temporary files; the portal frame opened
// from a copy.
struct RunScenario {
    QTemporaryDir folder;
    ShellFixture shell;
    quarnel::shell::frmDocument& document;
    std::string portal;

    static quarnel::shell::ShellServices Services(const QTemporaryDir& folder) {
        quarnel::shell::ShellServices services;
        services.solverFolder = folder.filePath("bin").toStdString();
        return services;
    }

    RunScenario() : shell(Services(folder)), document(shell.main->Document()) {
        quarnel::Global::TempDir = folder.path().toStdString();
        quarnel::ErrLog::SetLogFolder(folder.path().toStdString());
        QDir(folder.path()).mkpath("bin");
        portal = folder.filePath("portal.dra").toStdString();
        QFile::copy(QString::fromStdString(quarnel::testing::DocumentFixture("portal.dra")),
                    QString::fromStdString(portal));
        QFile(QString::fromStdString(portal))
            .setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        document.NewDocument(1);
        shell.prompter.fileNames = {portal};
        document.Command("OPEN");
    }
    ~RunScenario() { quarnel::ErrLog::SetLogFolder(""); }

    void Solver(const std::string& body) { WriteScript(folder.filePath("bin/kif"), body); }
    std::string Listing() const { return quarnel::Functions::CompanionFile(portal, 'p'); }

    // RUN, the model check's questions answered OK; the messages from here on.
    void Run() {
        from = shell.Messages().size();
        shell.prompter.answers = {Prompter::Answer::Ok, Prompter::Answer::Ok};
        document.Command("RUN");
    }
    // The messages from `start` on, less the echo of each command given.
    QStringList Since(qsizetype start) const {
        QStringList messages = shell.Messages().mid(start);
        messages.removeIf([](const QString& message) { return message.startsWith("Команда: "); });
        return messages;
    }
    // The message that tells the run's end, once it has come.
    QString End() const {
        for (const QString& message : Since(from))
            if (IsRunEnd(message)) return message;
        return {};
    }

    qsizetype from = 0;
};

// The stand-in solvers: a normal end, a stop with kif's own line after it
// has begun a new listing, and one killed.
const char* const kNormal = "IFS= read -r name\necho ' Paбoтaтa нa пpoгpaмaтa зaвъpши нopмaлнo.'\n"
                            "echo 2010\n";
const char* const kStop = "IFS= read -r name\nprintf ' Cтaтичecкo изcлeдвaнe\\r\\n' > "
                          "\"${name%.*}.pra\"\necho\necho '***** Бpoй cъcтoяния = 0 !'\nexit 1\n";
const char* const kKilled = "echo '   ...Eлeмeнт       1...'\nkill -9 $$\n";

const QString kStopEnd = "Анализът спря (код 1): ***** Бpoй cъcтoяния = 0 ! Резултатите не са "
                         "обновени.";
const QString kStopRefusal =
    "Резултатите не са прочетени: анализът спря (код 1): ***** Бpoй cъcтoяния = 0 !";

} // namespace

class AnalysisEndTests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theMessageListTellsHowTheRunEnded_data() {
        QTest::addColumn<bool>("terminal");
        QTest::addColumn<QString>("solver");
        QTest::addColumn<QString>("end");
        for (const bool terminal : {true, false}) {
            const char* road = terminal ? "terminal: " : "background: ";
            QTest::newRow((std::string(road) + "normal end").c_str())
                << terminal << kNormal << "Край на анализа (код 0).";
            QTest::newRow((std::string(road) + "stop").c_str()) << terminal << kStop << kStopEnd;
            QTest::newRow((std::string(road) + "killed").c_str())
                << terminal << kKilled
                << "Анализът прекъсна (сигнал 9). Резултатите не са обновени.";
        }
    }

    void theMessageListTellsHowTheRunEnded() {
        QFETCH(bool, terminal);
        QFETCH(QString, solver);
        QFETCH(QString, end);
        RunScenario scenario;
        const Road road(terminal, scenario.folder.path());
        scenario.Solver(solver.toStdString());
        scenario.Run();
        QTRY_VERIFY_WITH_TIMEOUT(!scenario.End().isEmpty(), 30000);
        QCOMPARE(scenario.End(), end);
        // One end message, after "Начало анализ...".
        const QStringList messages = scenario.Since(scenario.from);
        QCOMPARE(messages.filter(end).size(), 1);
        QVERIFY(messages.indexOf("Начало анализ...") < messages.indexOf(end));
        // The background road shows the solver's lines as they come.
        if (!terminal && solver == QString::fromUtf8(kStop))
            QVERIFY(messages.contains("> ***** Бpoй cъcтoяния = 0 !"));
        if (terminal) {
            // The terminal window is titled after the document and given
            // the size of the solvers' console, which the stand-in does not
            // take as -geometry: it is no xterm.
            QFile arguments(scenario.folder.filePath("term/x-terminal-emulator.args"));
            QVERIFY(arguments.open(QIODevice::ReadOnly));
            QCOMPARE(QString::fromUtf8(arguments.readAll()), QString("-T\nportal.dra - kif\n"));
        }
    }

    void postReadsOnlyAfterANormalEnd() {
        for (const bool terminal : {true, false}) {
            RunScenario scenario;
            const Road road(terminal, scenario.folder.path());
            // A run that stops: POST refuses with the stop's reason, once.
            scenario.Solver(kStop);
            scenario.Run();
            QTRY_VERIFY_WITH_TIMEOUT(!scenario.End().isEmpty(), 30000);
            qsizetype before = scenario.shell.Messages().size();
            scenario.document.Command("POST");
            QCOMPARE(scenario.Since(before), QStringList{kStopRefusal});
            QCOMPARE(scenario.document.Frame->Job(), 0);

            // While a run goes on, neither POST nor a second RUN.
            scenario.Solver("sleep 2\n");
            scenario.Run();
            before = scenario.shell.Messages().size();
            scenario.document.Command("POST");
            scenario.document.Command("RUN");
            const QString waiting = QString::fromStdString("Анализът на " + scenario.portal);
            QCOMPARE(scenario.Since(before).size(), 2);
            QVERIFY(scenario.Since(before)[0].startsWith(waiting + " още не е завършил"));
            QVERIFY(scenario.Since(before)[1].startsWith(waiting + " още не е завършил"));
            QTRY_VERIFY_WITH_TIMEOUT(!scenario.End().isEmpty(), 30000);

            // After a normal end POST reads the listing (here the stopped
            // run's partial one, which the reader refuses with its own
            // reason, once, and no "0:" error after it).
            scenario.Solver(kNormal);
            scenario.Run();
            QTRY_VERIFY_WITH_TIMEOUT(!scenario.End().isEmpty(), 30000);
            QCOMPARE(scenario.End(), QString("Край на анализа (код 0)."));
            before = scenario.shell.Messages().size();
            scenario.document.Command("POST");
            const QStringList post = scenario.Since(before);
            QVERIFY(!post.filter("Чете се файл с резултати").isEmpty());
            QCOMPARE(post.last(), QString("Не са намерени товарни състояния."));
            QCOMPARE(post.filter("Не са намерени").size(), 1);
            QVERIFY(post.filter("Грешка при четене").isEmpty());
        }
    }

    void twoProgramsRunTheirOwnDocumentsAtOnce() {
        // Two programs of one user, one temporary folder, each RUN on its
        // own document while the other's run waits in a slow terminal; the
        // stand-in kif writes into the listing the document it was given.
        QTemporaryDir folder;
        WriteTerminal(folder.filePath("term"), 3);
        QDir(folder.path()).mkpath("bin");
        WriteScript(folder.filePath("bin/kif"),
                    "IFS= read -r name\nprintf '%s\\n' \"$name\" > \"${name%.*}.pra\"\n");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TMPDIR", folder.path());
        environment.remove("TMP");
        environment.remove("TEMP");
        environment.insert("DISPLAY", ":77");
        environment.remove("WAYLAND_DISPLAY");
        environment.insert("PATH", folder.filePath("term") + ":" + environment.value("PATH"));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("ASAN_OPTIONS", "detect_leaks=0");
        std::vector<std::unique_ptr<QProcess>> programs;
        QStringList documents;
        for (const char* name : {"first", "second"}) {
            const QString document = folder.filePath(QString(name) + ".dra");
            QVERIFY(QFile::copy(QString::fromStdString(
                                    quarnel::testing::DocumentFixture("portal.dra")),
                                document));
            QFile(document).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
            documents << document;
            auto program = std::make_unique<QProcess>();
            program->setProcessEnvironment(environment);
            program->setProcessChannelMode(QProcess::MergedChannels);
            program->start(QString::fromStdString(quarnel::testing::ProgramDir() + "/analysis_run_child"),
                           {document, folder.filePath("bin")});
            programs.push_back(std::move(program));
        }
        for (std::size_t p = 0; p < programs.size(); ++p) {
            QVERIFY(programs[p]->waitForFinished(120000));
            const QString output = QString::fromUtf8(programs[p]->readAll());
            QVERIFY2(programs[p]->exitCode() == 0, qPrintable(output));
            QVERIFY2(output.contains("Край на анализа (код 0)."), qPrintable(output));
        }
        for (const QString& document : documents) {
            QFile listing(QString::fromStdString(
                quarnel::Functions::CompanionFile(document.toStdString(), 'p')));
            QVERIFY2(listing.open(QIODevice::ReadOnly), qPrintable(document));
            QCOMPARE(QString::fromUtf8(listing.readAll()).trimmed(), document);
        }
    }
};

int RunAnalysisEndTests(int argc, char** argv) {
    AnalysisEndTests tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_AnalysisEnd.moc"
