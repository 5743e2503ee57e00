/*
 * Drives a real document window through its file commands (new, open, save, check, run and post)
 * and compares messages, captions, files on disk and the model afterwards. Each test builds a
 * FilesScenario, queues the names and answers its scripted prompter is to give, and only then
 * issues the command, because dialogs are answered from those queues while the command runs. The
 * folder for temporary files and the log folder are shared by the whole process, so where a test
 * builds a second scenario, that one takes them over. RunDocumentFilesTests runs the whole class.
 */
#include "support/RecordingStarter.h"
#include "support/TestPaths.h"
#include "drawing/clsLayer.h"
#include "files/AnalysisJob.h"
#include "files/ProgramFolders.h"
#include "model/clsFrame.h"
#include "model/ErrLog.h"
#include "model/Functions.h"
#include "shell/DocumentCommands.h"
#include "shell/frmDocument.h"
#include "shell/Global.h"
#include "shell/ProcessStarter.h"
#include "FixtureFiles.h"
#include "ShellFixture.h"
#include "ShellTests.h"
#include "view/clsView.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

using quarnel::drawing::clsLayer;
using quarnel::platform::Prompter;
using quarnel::shell::frmDocument;
using quarnel::testing::RecordingStarter;
using quarnel::testing::ShellFixture;

namespace {

std::string Fixture(const char* name) {
    return quarnel::testing::DocumentFixture(name);
}

std::vector<std::string> Lines(const std::string& path) {
    return quarnel::testing::FileLines(path);
}

// A document window over a temporary folder, which is also the folder of
// temporary files and of the model-check log.
struct FilesScenario {
    // Members are destroyed in reverse order, so the windows go before the folder they work in is
    // removed. The reference below is taken from shell.main, which is why shell must also stay
    // declared ahead of it.
    QTemporaryDir folder;
    ShellFixture shell;
    frmDocument& document;

    // The shell is built in the initialiser list, before the body redirects the temporary and log
    // folders. Code that runs while the main window is constructed therefore still sees the
    // previous folders.
    explicit FilesScenario(quarnel::shell::ShellServices services = {})
        : shell(std::move(services)), document(shell.main->Document()) {
        quarnel::Global::TempDir = folder.path().toStdString();
        quarnel::ErrLog::SetLogFolder(folder.path().toStdString());
    }
    // A destructor's body runs before its members are destroyed, so the log folder is changed
    // while the temporary folder still exists.
    ~FilesScenario() { quarnel::ErrLog::SetLogFolder(""); }

    // Builds a path only and creates nothing, so it serves equally for a file to be written, one
    // already there and one that must be missing.
    std::string File(const char* name) const { return folder.filePath(name).toStdString(); }
    // A copy of a fixture in the folder, opened with the OPEN command.
    std::string OpenCopy(const char* fixture) {
        const std::string copy = File(fixture);
        QFile::copy(QString::fromStdString(Fixture(fixture)), QString::fromStdString(copy));
        // QFile::copy carries over the permissions of its source, so the copy of a read-only
        // fixture would be read-only too. Owner write access is set here because tests save over
        // the copy.
        QFile(QString::fromStdString(copy)).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        document.NewDocument(1);
        // The assignment replaces names left from an earlier dialog, so the OPEN below is offered
        // this copy and nothing else.
        shell.prompter.fileNames = {copy};
        document.Command("OPEN");
        return copy;
    }
};

} // namespace

// Qt Test runs the private slots in their order of declaration. A slot named with the suffix _data
// is not a test: it fills the rows for the test of the same name, which then runs once per row.
// Every test builds its own scenario, so no document passes from one to the next.
class DocumentFilesTests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fileCommandsAreEnabledInThePreprocessor() {
        FilesScenario scenario;
        scenario.document.NewDocument(1);
        for (const char* item : {"mnuFileNew", "mnuFileOpen", "mnuFileSave", "mnuFileSaveAs",
                                 "mnuErrors", "mnuRun", "mnuPost"})
            QVERIFY2(scenario.document.MenuItemEnabled(item), item);
        for (const char* button : {"NEW", "OPEN", "SAVE", "RUN", "POST"})
            QVERIFY2(scenario.shell.main->Button("Main", button)->isEnabled(), button);
        // The main window has a File menu of its own, apart from the document window's items
        // checked above.
        QVERIFY(scenario.shell.main->FileMenu()->findChild<QAction*>("mnuFileOpen")->isEnabled());
    }

    // One message per save, whichever way it is given, and one activation
    // for a new document (read from its kind's template) and for an opened one.
    // A grillage writes its joint names beside it, reported for their own
    // file.
    void oneMessagePerSave_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::newRow("plane frame") << 1 << "store.dra";
        QTest::newRow("grillage") << 2 << "store.dsk";
    }
    void oneMessagePerSave() {
        QFETCH(int, kind);
        QFETCH(QString, name);
        FilesScenario scenario;
        frmDocument& document = scenario.document;
        scenario.shell.main->show();
        // Counts over the whole message list since the start of the test, so the expected numbers
        // below are running totals. Pending events are processed first, so that a second message
        // raised by a queued event would be counted as well.
        const auto count = [&](const QString& text) {
            QCoreApplication::processEvents();
            return scenario.shell.Messages().filter(text).size();
        };
        const QString activated = "Файл 'Document' активиран.";
        document.NewDocument(kind);
        QCOMPARE(count(activated), 1);
        const std::string file = scenario.File(qPrintable(name));
        // The full path stands between quotes in the searched text, so the message for the joint
        // names file written beside a grillage does not match and cannot raise the count.
        const QString saved = QString::fromStdString("Файл '" + file + "' записан.");
        scenario.shell.prompter.fileNames = {file};
        document.Command("SAVEAS");
        QCOMPARE(count(saved), 1);
        // The same save is now given as a typed command, a toolbar button and a menu item, each
        // adding exactly one. A route that saved twice would make the total here 3 instead of 2.
        scenario.shell.Type("SAVE");
        QCOMPARE(count(saved), 2);
        scenario.shell.main->Button("Main", "SAVE")->trigger();
        QCOMPARE(count(saved), 3);
        document.MenuItem("mnuFileSave")->trigger();
        QCOMPARE(count(saved), 4);
        scenario.shell.prompter.fileNames = {file};
        document.Command("OPEN");
        QCOMPARE(count(QString::fromStdString("Файл '" + file + "' активиран.")), 1);
    }

    void newThenSaveAsWritesADeckThatReadsBack() {
        FilesScenario scenario;
        frmDocument& document = scenario.document;
        document.NewDocument(1);
        document.Frame->Obect = "Склад, ос 3";
        // A new plane frame starts with a grid step of 0.5, so reading 0.25 back from the deck
        // shows that the value was stored and is not the default.
        document.View().GridStepX = 0.25f;
        // Marked changed by hand, so that the later check of Saved() shows the save itself
        // clearing the mark.
        document.SetSaved(false);
        const std::string file = scenario.File("store.dra");
        scenario.shell.prompter.fileNames = {file};
        const auto activations = [&] {
            return scenario.shell.Messages().filter("активиран").size();
        };
        const auto before = activations();
        // Read before the command, so the expected proposal uses the folder in force when the
        // dialog opens, even if saving moves it.
        const std::string folder = scenario.shell.main->DocumentFolder();
        document.Command("SAVEAS");
        // Saving re-captions the window; it does not activate it again (no
        // zoom to the limits after every save).
        QCOMPARE(activations(), before);
        QCOMPARE(scenario.shell.prompter.asked.back(), "Save As... " + folder + "/Document.dra");
        QCOMPARE(document.FileName, file);
        QVERIFY(document.Saved());
        QCOMPARE(document.windowTitle(), QString::fromStdString(file + " - Рамка"));
        QCOMPARE(scenario.shell.main->RecentFiles().front(), file);

        // The second window starts as a grillage (kind 2), so the structure type 1 checked below
        // can only come from the opened file. The first scenario is still in scope, which keeps
        // its folder and the saved deck on disk.
        FilesScenario other;
        other.document.NewDocument(2);
        other.shell.prompter.fileNames = {file};
        other.document.Command("OPEN");
        QCOMPARE(other.document.FileName, file);
        QCOMPARE(other.document.StructureType(), 1);
        QCOMPARE(other.document.Frame->Obect, std::string("Склад, ос 3"));
        QCOMPARE(other.document.View().GridStepX, 0.25f);
        QVERIFY(other.shell.Messages().contains(
            QString::fromStdString("Файл " + file + " прочетен успешно!")));
        // The recent file shows in the document window's own File menu.
        QVERIFY(other.document.MenuItem("mnuFileList(1)")->isVisible());
    }

    // The drawing layers the window shows, selects and undoes are the ones
    // the file holds: opened, they are the window's; saved, they are written
    // as they stand.
    void theWindowsLayersAreTheFilesLayers() {
        FilesScenario scenario;
        const std::string copy = scenario.OpenCopy("portal.dra");
        frmDocument& document = scenario.document;
        QCOMPARE(document.Layers.size(), std::size_t(1));
        // Layers owns the layer objects and Layer is a plain pointer to the current one, so it
        // must point into that list.
        QCOMPARE(document.Layer, document.Layers.front().get());
        auto* layer = dynamic_cast<clsLayer*>(document.Layer);
        QVERIFY(layer != nullptr);
        QCOMPARE(layer->Name, std::string("Слой 0"));
        // A triangle, a cable, a circle, a point and a text.
        QCOMPARE(layer->Count(), 5);
        QCOMPARE(layer->Polylines.CountCables(), 1);

        // The layer's undo copy (a selection by the mouse) allows one UNDO
        // and marks the document changed.
        QVERIFY(document.Saved());
        // Taking the undo copy alters no object, yet it marks the document changed. The SAVE that
        // follows therefore has to reproduce the opened content exactly.
        layer->BackUp();
        QVERIFY(document.UndoAvailable());
        QVERIFY(!document.Saved());

        // Reads in binary mode, so line ends and encoding are compared as stored, without any
        // translation.
        const auto bytes = [](const std::string& path) {
            std::ifstream in(path, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        };
        document.Command("SAVE");
        QVERIFY(document.Saved());
        // Opening and saving an unaltered deck must be lossless to the byte, including number
        // formats and line ends. A change to the writer that only reformats its output also fails
        // here.
        QCOMPARE(bytes(copy), bytes(Fixture("portal.dra")));

        // A change made in the window reaches the file: the layer locked,
        // its selected objects kept.
        layer->SelectAll();
        layer->SetLocked(true);
        // The SAVE above left the document marked saved, so the mark is set back by hand after the
        // layer is edited.
        document.SetSaved(false);
        document.Command("SAVE");
        // A fresh window reads the copy back, so the lock and the five objects must come from the
        // file and not from the layer still held in the first window.
        FilesScenario other;
        other.document.NewDocument(1);
        other.shell.prompter.fileNames = {copy};
        other.document.Command("OPEN");
        QVERIFY(other.document.Layer != nullptr);
        QVERIFY(other.document.Layer->Locked());
        QCOMPARE(dynamic_cast<clsLayer&>(*other.document.Layer).Count(), 5);
    }

    // The layers the window holds answer its view: a click on the cable
    // selects it.
    void aClickInTheWindowPicksALayersObject() {
        FilesScenario scenario;
        scenario.OpenCopy("portal.dra");
        frmDocument& document = scenario.document;
        auto& layer = dynamic_cast<clsLayer&>(*document.Layer);
        quarnel::view::clsView& view = document.View();
        view.ZoomWindow(-1, -1, 7, 5, true);
        // WindowPixel converts the model point (3, 1) with the view's current zoom, so it has to
        // be called after ZoomWindow. The event is sent straight to the view widget.
        QTest::mouseClick(&view, Qt::LeftButton, {}, view.WindowPixel(3, 1));
        QCOMPARE(layer.Polylines.SelCount(), 1);
    }

    void openTakesEachKind_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        QTest::newRow("plane frame") << "portal.dra" << 1 << " - Рамка";
        QTest::newRow("grillage") << "grillage.dsk" << 2 << " - Гредоскара";
        QTest::newRow("building frame") << "building.d00" << 3 << " - ВНК";
    }

    void openTakesEachKind() {
        QFETCH(QString, fixture);
        FilesScenario scenario;
        // The fixture itself is opened, not a copy, since this test never saves. The window begins
        // as kind 1, so the grillage and building frame rows also prove that opening changes the
        // kind.
        const std::string file = Fixture(fixture.toUtf8().constData());
        scenario.document.NewDocument(1);
        scenario.shell.prompter.fileNames = {file};
        scenario.document.Command("OPEN");
        QCOMPARE(scenario.document.FileName, file);
        // QTEST compares directly with the named data column, so "kind" needs no QFETCH of its
        // own.
        QTEST(scenario.document.StructureType(), "kind");
        QFETCH(QString, caption);
        QCOMPARE(scenario.document.windowTitle(), QString::fromStdString(file) + caption);
        QVERIFY(scenario.document.Saved());
        QVERIFY(scenario.document.Frame->JointCount() > 0);
    }

    void errorsItemChecksTheModelAndShowsTheLog() {
        FilesScenario scenario;
        const std::string file = scenario.OpenCopy("portal.dra");
        std::vector<std::string> shown;
        // The preview callback replaces the display of the log page with a record of the path it
        // was given. It holds a reference to the local list.
        quarnel::ErrLog::SetPreview([&](const std::string& page) { shown.push_back(page); });
        scenario.document.MenuItem("mnuErrors")->trigger();
        // Removed before the first check, because a failing QCOMPARE returns from the test at once
        // and would leave the log holding a callback to a destroyed list.
        quarnel::ErrLog::SetPreview(nullptr);
        QCOMPARE(shown, std::vector<std::string>{quarnel::ErrLog::LogFile()});
        QVERIFY(QFile::exists(QString::fromStdString(shown.front())));
        const auto& entries = quarnel::ErrLog::Entries();
        // The entry naming the opened file ties the log to this document, beyond the mere
        // existence of a log page.
        QVERIFY(std::ranges::any_of(entries, [&](const quarnel::ErrLog::Entry& entry) {
            return entry.Text == "Файл: " + file;
        }));
    }

    void openOfAMissingFileLeavesTheWindowEmpty() {
        FilesScenario scenario;
        // OpenFile takes the path directly and needs no dialog answer. No document was created
        // before it, so the window must stay hidden and without a frame, with the message as the
        // only result.
        scenario.shell.main->OpenFile(scenario.File("gone.dra"));
        QVERIFY(!scenario.document.isVisible());
        QVERIFY(scenario.document.Frame == nullptr);
        QVERIFY(scenario.shell.Messages().contains(
            QString::fromStdString("Не съществува файл '" + scenario.File("gone.dra") + "'.")));
    }

    void typedRunWritesTheAnswerFileAndJobScript() {
        // Records the start request in place of launching a process, so the test can inspect the
        // arguments and script without the analysis running. It is declared before the scenario
        // because the services hold a bare pointer to it, and it must outlive the windows.
        RecordingStarter starter;
        quarnel::shell::ShellServices services;
        services.starter = &starter;
        FilesScenario scenario(std::move(services));
        const std::string file = scenario.OpenCopy("portal.dra");
        // RUN asks its questions while the command executes, so the answers have to be in place
        // beforehand.
        scenario.shell.prompter.answers = {Prompter::Answer::Ok, Prompter::Answer::Ok};
        scenario.document.Command("RUN");

        QCOMPARE(starter.started.size(), std::size_t(1));
        const std::string script = scenario.document.Files().ScriptFile();
        // Only the last argument is fixed to be the script, so the check holds whatever program
        // and options come before it.
        QCOMPARE(starter.started[0].arguments.back(), script);
        // job.bat of a run folder of its own in the private folder.
        QCOMPARE(starter.started[0].files.script, script);
        QCOMPARE(std::filesystem::path(script).filename().string(), std::string("job.bat"));
        QCOMPARE(std::filesystem::path(script).parent_path().parent_path().string(),
                 quarnel::files::PrivateFolder(scenario.folder.path().toStdString()));
        const std::string answers = scenario.File("portal.job");
        const std::vector<std::string> scriptLines = Lines(script);
        // Looks for the line that feeds the answer file to kif and joins its error output to its
        // normal output. Both paths are expected in quoted form, and only the beginning of the
        // line is compared, leaving the rest of the script free to change.
        QVERIFY(std::ranges::any_of(scriptLines, [&](const std::string& line) {
            return line.starts_with(
                "{ " + quarnel::files::ShellQuoted(quarnel::testing::ProgramDir() + "/kif") +
                " < " + quarnel::files::ShellQuoted(answers) + " 2>&1;");
        }));
        const std::vector<std::string> lines = Lines(answers);
        // The answer file opens with the path of the deck to analyse and ends with the line "n".
        QCOMPARE(lines.front(), file);
        QCOMPARE(lines.back(), std::string("n"));
        QVERIFY(scenario.document.Saved());
    }

    void backgroundScriptTakesItsPathAsOneArgument() {
        // A script whose name would split, expand or chain commands if it
        // went through a shell string; its output lines reach the message
        // list marked, so that "12 ..." opens no error box.
        FilesScenario scenario;
        const std::string script = scenario.File("a b'$(touch x);c.sh");
        // The temporary stream is closed at the end of this statement, so the script is complete
        // on disk before it is started. Given "one two" as its single argument, it prints "12 one
        // two" and exits with 3; had the argument been split, $1 would be just "one".
        std::ofstream(script) << "echo \"12 $1\"\nexit 3\n";
        quarnel::shell::ProcessStarter starter;
        std::vector<quarnel::files::RunOutcome> ends;
        const auto ended = [&](const quarnel::files::RunOutcome& outcome) {
            ends.push_back(outcome);
        };
        // A true result means only that the process was launched. Its end arrives later through
        // the callback, so the next check keeps the event loop running until it comes.
        QVERIFY(starter.Start({{"/bin/sh", script, "one two"}, false, {}}, ended));
        // Without the run's status file the end is the process's own.
        QTRY_COMPARE(ends.size(), std::size_t(1));
        QCOMPARE(ends[0].exitCode, 3);
        QVERIFY(scenario.shell.Messages().contains("> 12 one two"));
        QVERIFY(!QFile::exists(QString::fromStdString(scenario.File("x"))));
        QVERIFY(scenario.shell.prompter.errors.empty());
        // A program that cannot be launched is reported by the return value of Start.
        QVERIFY(!starter.Start({{scenario.File("no such program")}, false, {}}, ended));
    }

    void runInTheBackgroundThenPostEntersThePostProcessor() {
        // No desktop: job.bat runs in the background with the real kif.
        const QByteArray display = qgetenv("DISPLAY"), wayland = qgetenv("WAYLAND_DISPLAY");
        qunsetenv("DISPLAY");
        qunsetenv("WAYLAND_DISPLAY");
        FilesScenario scenario;
        const std::string file = scenario.OpenCopy("portal.dra");
        scenario.shell.prompter.answers = {Prompter::Answer::Ok, Prompter::Answer::Ok};
        scenario.document.Command("RUN");
        // Waits up to 60 seconds while processing events, since the end of the background process
        // is delivered through the event loop. Code 0 in the message means that the job ended
        // successfully.
        QTRY_VERIFY_WITH_TIMEOUT(scenario.shell.Messages().contains("Край на анализа (код 0)."),
                                 60000);
        // A variable that was unset stays unset and is not recreated with an empty value.
        if (!display.isEmpty()) qputenv("DISPLAY", display);
        if (!wayland.isEmpty()) qputenv("WAYLAND_DISPLAY", wayland);
        // The run must have left this companion file beside the deck before POST is given.
        QVERIFY(
            QFile::exists(QString::fromStdString(quarnel::Functions::CompanionFile(file, 'p'))));

        scenario.document.Command("POST");
        const clsFrame& frame = *scenario.document.Frame;
        QCOMPARE(frame.Job(), 1);
        QVERIFY(scenario.shell.Messages().contains("Край четене на файл!"));
        // Results must cover at least every named load case, in the list of cases and then for
        // each joint. Joint numbers start at 1 and run up to and including JointCount().
        QVERIFY(Rows(frame.PostCases) >= Rows(frame.CaseNames));
        for (int32_t joint = 1; joint <= frame.JointCount(); ++joint)
            QVERIFY(Rows(frame.JointTable[joint].Displacements) >= Rows(frame.CaseNames));
        // The label settings are converted to int because QCOMPARE needs the same type on both
        // sides.
        QCOMPARE(int(frame.JointLabels), 3);
        QCOMPARE(int(frame.ElementLabels), 0);
        // These three items are enabled in the pre-processor, as the first test shows. Entering
        // the post-processor has to disable them.
        QVERIFY(!scenario.document.MenuItemEnabled("mnuPost"));
        QVERIFY(!scenario.document.MenuItemEnabled("mnuRun"));
        QVERIFY(!scenario.document.MenuItemEnabled("mnuFileSave"));
    }
};

// Returns the result of qExec, which is 0 when all tests pass, so a caller can combine it with the
// results of other test classes.
int RunDocumentFilesTests(int argc, char** argv) {
    DocumentFilesTests tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_DocumentFiles.moc"
