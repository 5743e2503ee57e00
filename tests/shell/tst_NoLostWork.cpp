// The main road as a user walks it: an edit is never lost without the save
// question, a file that cannot be read leaves the open document alone, a
// solver that stops is reported as stopped, and the command line gives its
// prompt back and answers every word.
#include "support/TestPaths.h"
#include "model/clsFrame.h"
#include "model/ErrLog.h"
#include "model/Global.h"
#include "shell/DocumentCommands.h"
#include "shell/frmDocument.h"
#include "shell/frmOutput.h"
#include "shell/Global.h"
#include "ShellFixture.h"
#include "ShellTests.h"
#include "platform/QtPrompter.h"
#include "platform/QtTranslation.h"
#include "view/clsView.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <fstream>
#include <iterator>

using quarnel::platform::Prompter;
using quarnel::shell::frmDocument;
using quarnel::testing::ShellFixture;

namespace {

// Reads the file raw: binary mode keeps line endings as they lie on disk, so two results are equal
// only when the files match byte for byte. A file that cannot be opened gives an empty string, not
// an error.
std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The portal frame of the test data opened from a copy in a folder of its
// own; the folder is also the temporary folder and the log's.
struct PortalScenario {
    // Declared before the shell, so it is destroyed after it: members go in reverse order, and the
    // folder must outlive the document that has files open in it or writes there.
    QTemporaryDir folder;
    ShellFixture shell;
    // Bound to the shell's main window in the constructor, so it must stay declared after shell.
    frmDocument& document;
    std::string portal;
    std::string original; // the portal file's bytes as opened

    // The temporary and log folders are set before the document opens anything. The file dialog of
    // OPEN is answered in advance through prompter.fileNames, which is why the name is set before
    // the command.
    PortalScenario() : document(shell.main->Document()) {
        quarnel::Global::TempDir = folder.path().toStdString();
        quarnel::ErrLog::SetLogFolder(folder.path().toStdString());
        portal = Copy("portal.dra");
        // Read before OPEN, so later comparisons are with the file as it was before the document
        // had a chance to touch it.
        original = Bytes(portal);
        shell.main->show();
        document.NewDocument(1);
        shell.prompter.fileNames = {portal};
        document.Command("OPEN");
    }
    // The body runs before the members are destroyed, so the log folder is reset while the
    // temporary folder still exists.
    ~PortalScenario() { quarnel::ErrLog::SetLogFolder(""); }

    std::string File(const char* name) const { return folder.filePath(name).toStdString(); }
    std::string Copy(const char* fixture) const {
        const std::string copy = File(fixture);
        // QFile::copy does not overwrite an existing file, so a fixture is copied once into a
        // scenario's folder.
        QFile::copy(QString::fromStdString(quarnel::testing::TestData()) + "/files/" + fixture, QString::fromStdString(copy));
        // The copy takes over the permissions of its source. With read-only test data the tests
        // that save over the portal would fail without this.
        QFile(QString::fromStdString(copy)).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        return copy;
    }

    // Joint 3, the ridge, dragged onto joint 4: the model takes its own undo
    // copy, as a drag does, and the five joints become four.
    void MergeRidgeIntoEaves() {
        clsFrame& frame = *document.Frame;
        frame.StretchJoint(3, frame.JointTable[4].X, frame.JointTable[4].Y, 4);
    }
    // The number of joints of the portal file as it lies on disk now.
    int JointsOnDisk() const { return JointsOnDiskOf(portal); }
    // Opens the file in a second, separate shell, so the count comes from what was written and not
    // from the model in memory. It needs no scenario state, so it also serves files saved under
    // other names.
    static int JointsOnDiskOf(const std::string& file) {
        ShellFixture other;
        other.main->Document().NewDocument(1);
        other.prompter.fileNames = {file};
        other.main->Document().Command("OPEN");
        return other.main->Document().Frame->JointCount();
    }
};

enum class Way { Exit, Close, Open };

} // namespace

// QFETCH and addColumn carry values in a QVariant, which needs these types declared to the
// meta-type system. The macro specializes a Qt template and so stands outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(Prompter::Answer)

class NoLostWorkTests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void anEditAsksTheSaveQuestionOnEveryWayOut_data() {
        QTest::addColumn<Way>("way");
        QTest::addColumn<Prompter::Answer>("answer");
        // Three ways out times three answers give nine rows, tagged like "close, no". The first
        // pair in each list is spelled out to fix the element type; the braces after it are
        // converted to that type.
        for (const auto& [way, name] :
             {std::pair{Way::Exit, "exit"}, {Way::Close, "close"}, {Way::Open, "open"}})
            for (const auto& [answer, word] : {std::pair{Prompter::Answer::Cancel, "cancel"},
                                               {Prompter::Answer::No, "no"},
                                               {Prompter::Answer::Yes, "yes"}})
                QTest::newRow((std::string(name) + ", " + word).c_str()) << way << answer;
    }

    void anEditAsksTheSaveQuestionOnEveryWayOut() {
        QFETCH(Way, way);
        QFETCH(Prompter::Answer, answer);
        PortalScenario scenario;
        frmDocument& document = scenario.document;
        QVERIFY(document.Saved());
        scenario.MergeRidgeIntoEaves();
        QCOMPARE(document.Frame->JointCount(), 4);
        QVERIFY(!document.Saved());

        const std::string other = scenario.Copy("grillage.dsk");
        // Emptied here so that the comparison below sees just the questions raised by the way out
        // itself.
        scenario.shell.prompter.questions.clear();
        scenario.shell.prompter.answers = {answer};
        switch (way) {
        case Way::Exit:
            document.MenuItem("mnuExit")->trigger();
            break;
        case Way::Close:
            document.close();
            break;
        case Way::Open:
            scenario.shell.prompter.fileNames = {other};
            document.Command("OPEN");
            break;
        }
        // Comparing the whole list checks two things at once: the question names the portal by its
        // full path, and it is asked exactly once.
        QCOMPARE(scenario.shell.prompter.questions,
                 std::vector<std::string>{"Запис на " + scenario.portal + " ?"});

        if (answer == Prompter::Answer::Cancel) {
            // Everything stays: the window, the edit, the name.
            QVERIFY(scenario.shell.main->isVisible());
            QVERIFY(document.isVisible());
            QCOMPARE(document.FileName, scenario.portal);
            QCOMPARE(document.Frame->JointCount(), 4);
            QVERIFY(!document.Saved());
            QCOMPARE(Bytes(scenario.portal), scenario.original);
            return;
        }
        // The portal has five joints and the edit leaves four. After No the file must be byte for
        // byte the old one; after Yes, reopening it must give four.
        if (answer == Prompter::Answer::No)
            QCOMPARE(Bytes(scenario.portal), scenario.original);
        else
            QCOMPARE(scenario.JointsOnDisk(), 4);
        // Past the question, No and Yes must end the same way, so these checks do not look at the
        // answer.
        switch (way) {
        case Way::Exit:
            QVERIFY(!scenario.shell.main->isVisible());
            break;
        case Way::Close:
            // A closed document has no model: Frame is null from here on and must not be
            // dereferenced.
            QVERIFY(document.Frame == nullptr);
            QVERIFY(!document.isVisible());
            break;
        case Way::Open:
            QCOMPARE(document.FileName, other);
            // The type comes from the grillage file, so this shows that the model was replaced and
            // not just the file name.
            QCOMPARE(document.StructureType(), 2);
            QVERIFY(document.Saved());
            break;
        }
    }

    void everyChangeOfTheModelOrLayerClearsSaved() {
        PortalScenario scenario;
        frmDocument& document = scenario.document;
        // A model-only copy and an edit.
        document.Frame->BackUp(ekJointsElements);
        // Written straight into the table. It is the BackUp before it that marks the document
        // changed, so an edit without a copy would go unnoticed.
        document.Frame->JointTable[2].X += 0.5f;
        QVERIFY(!document.Saved());
        document.Command("SAVE");
        QVERIFY(document.Saved());
        // The current layer's change.
        document.Layer->Changed.Raise();
        // Nothing in the layer was altered: the Changed event alone is enough to clear Saved.
        QVERIFY(!document.Saved());
        // Without this save the document would still be unsaved from the layer event, and the
        // check after UNDO would prove nothing.
        document.Command("SAVE");
        // Undo changes the model back: unsaved again.
        document.Command("UNDO");
        QVERIFY(!document.Saved());
    }

    void noQuestionWithoutAChange() {
        PortalScenario scenario;
        frmDocument& document = scenario.document;
        document.Command("DESELECTALL"); // nothing is selected: nothing changes
        QVERIFY(document.Saved());
        document.NewDocument(1);
        QVERIFY(document.Saved());
        // Cleared after NewDocument, so the check below concerns the close alone.
        scenario.shell.prompter.questions.clear();
        document.close();
        QVERIFY(scenario.shell.prompter.questions.empty());
        QVERIFY(document.Frame == nullptr);
    }

    void aDamagedFileLeavesTheOpenDocumentAsItWas() {
        PortalScenario scenario;
        frmDocument& document = scenario.document;
        scenario.MergeRidgeIntoEaves();
        // The portal cut after its 40th line: the file ends inside the model.
        const std::string damaged = scenario.File("damaged.dra");
        {
            std::ifstream in(scenario.portal, std::ios::binary);
            // Both streams live only in this block, so the damaged file is flushed and closed
            // before OPEN reads it.
            std::ofstream out(damaged, std::ios::binary);
            std::string line;
            // Only the newline is cut off and put back; a carriage return would stay in the line,
            // so the first 40 lines keep their bytes.
            for (int n = 0; n < 40 && std::getline(in, line); ++n)
                out << line << '\n';
        }
        // Kept to compare the actions themselves afterwards: the same objects in the same order
        // mean the menu bar was not rebuilt for a failed open.
        const QList<QAction*> menus = scenario.shell.main->menuBar()->actions();
        // The merge is unsaved, so OPEN asks before it reads. No lets it go on to the damaged
        // file, and yet the edit must survive, because the open fails.
        scenario.shell.prompter.answers = {Prompter::Answer::No};
        scenario.shell.prompter.fileNames = {damaged};
        document.Command("OPEN");

        // The number is the last line that could be read, which is where the copy was cut. Exactly
        // one message may report it.
        QVERIFY(scenario.shell.Messages().filter("Неочакван край на файла след ред 40").size() ==
                1);
        QCOMPARE(document.FileName, scenario.portal);
        QCOMPARE(document.Frame->JointCount(), 4);
        QVERIFY(!document.Saved());
        QVERIFY(document.isVisible());
        QCOMPARE(document.windowTitle(), QString::fromStdString(scenario.portal + " - Рамка"));
        QCOMPARE(scenario.shell.main->menuBar()->actions(), menus);
        // Asks whether the command line is hidden within the output window, whether or not that
        // window itself is on screen.
        QVERIFY(scenario.shell.main->Output().findChild<QComboBox*>("cmbCommand")->isVisibleTo(
            &scenario.shell.main->Output()));
        // The document still works and still asks before it goes.
        document.Command("UNDO");
        // From four joints back to five: the undo copy taken by the merge outlived the failed
        // open.
        QCOMPARE(document.Frame->JointCount(), 5);
    }

    void aSolverStopIsReportedAsAStop() {
        // No desktop: job.bat runs in the background with the real kif, on
        // a portal without supports, which kif stops on as a mechanism.
        const QByteArray display = qgetenv("DISPLAY"), wayland = qgetenv("WAYLAND_DISPLAY");
        qunsetenv("DISPLAY");
        qunsetenv("WAYLAND_DISPLAY");
        PortalScenario scenario;
        clsFrame& frame = *scenario.document.Frame;
        frame.BackUp(ekJointsElements);
        // Joints are numbered from 1, so the loop runs up to and including JointCount.
        for (int32_t joint = 1; joint <= frame.JointCount(); ++joint)
            frame.JointTable[joint].Support = 0;
        scenario.shell.prompter.answers = {Prompter::Answer::Ok, Prompter::Answer::Ok};
        scenario.document.Command("RUN");
        // The job runs in the background, so this keeps processing events until the message
        // arrives, for at most 60 seconds. The filter is a plain substring search: the asterisks
        // are literal text.
        QTRY_VERIFY_WITH_TIMEOUT(
            !scenario.shell.Messages().filter("Анализът спря (код 1): *****").isEmpty(), 60000);
        // Put back only if it had a value, so that a variable that was unset does not come back as
        // an empty one.
        if (!display.isEmpty()) qputenv("DISPLAY", display);
        if (!wayland.isEmpty()) qputenv("WAYLAND_DISPLAY", wayland);
        const QStringList messages = scenario.shell.Messages();
        // A stop must not also be reported as a finished analysis, and the batch file's pause
        // prompts and backspace characters must not leak into the messages.
        QVERIFY(messages.filter("Край на анализа").isEmpty());
        QVERIFY(messages.filter("Press Enter").isEmpty());
        QVERIFY(messages.filter("Натиснете Enter").isEmpty());
        QVERIFY(messages.filter("\b").isEmpty());
        QVERIFY(messages.last().endsWith("Резултатите не са обновени."));
    }

    void escapeGivesThePromptBackAndAMistypeIsNamed() {
        PortalScenario scenario;
        frmDocument& document = scenario.document;
        quarnel::view::clsView& view = document.View();
        QLabel* prompt = scenario.shell.main->Output().findChild<QLabel*>("lblPrompt");
        // A click on empty space begins a window selection.
        const QPoint empty = view.rect().center() + QPoint(view.width() / 3, view.height() / 3);
        // The point lies about five sixths of the way across and down, still inside the view. The
        // pointer is moved there first, as a real mouse would be, before the click.
        QTest::mouseMove(&view, empty);
        QTest::mouseClick(&view, Qt::LeftButton, {}, empty);
        QCOMPARE(prompt->text(), QString("Втора точка:"));
        QTest::keyClick(&view, Qt::Key_Escape);
        QCOMPARE(prompt->text(), QString("Команда:"));

        // Typed while the drawing has the focus: the first key opens the
        // command line, the rest follow it there.
        view.setFocus();
        QTest::keyClick(&view, 'z');
        auto* command = scenario.shell.main->Output().findChild<QComboBox*>("cmbCommand");
        QLineEdit* line = command->lineEdit();
        // Focus may move only after events are processed, so this waits for it. The remaining keys
        // then go to whatever widget holds the focus, as with a real keyboard.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(command));
        QTest::keyClicks(QApplication::focusWidget(), "omm");
        // Shows that the first key, typed into the view, was not lost and that the command line
        // turns the text into capitals.
        QCOMPARE(line->text(), QString("ZOMM"));
        QTest::keyClick(line, Qt::Key_Return);
        const QStringList messages = scenario.shell.Messages();
        QVERIFY(messages.contains("Команда: ZOMM"));
        QCOMPARE(messages.last(), QString("Невалидна команда."));
        QCOMPARE(prompt->text(), QString("Команда:"));
    }

    void aTitleSurvivesTenOpenSaveCycles() {
        PortalScenario scenario;
        frmDocument& document = scenario.document;
        const std::string title = "Рамка №5 – склад «Юг»";
        document.Frame->Obect = title;
        // The title is assigned directly, without a BackUp, so the changed state is set by hand.
        document.SetSaved(false);
        document.Command("SAVE");
        // The first save is the reference. Each later open and save must reproduce it exactly, so
        // a character such as № or « that changed a little per cycle would show at once.
        const std::string first = Bytes(scenario.portal);
        for (int cycle = 0; cycle < 10; ++cycle) {
            scenario.shell.prompter.fileNames = {scenario.portal};
            document.Command("OPEN");
            QCOMPARE(document.Frame->Obect, title);
            document.SetSaved(false);
            document.Command("SAVE");
            QCOMPARE(Bytes(scenario.portal), first);
        }
    }

    void aSaveThatCannotBeWrittenSaysSoAndKeepsTheDocument() {
        // sysfs refuses new files to everyone, root included.
        PortalScenario scenario;
        frmDocument& document = scenario.document;
        scenario.MergeRidgeIntoEaves();
        const std::string refused = "/sys/quarnel-road.dra";
        scenario.shell.prompter.fileNames = {refused};
        document.Command("SAVEAS");
        // One failure gives one error box, not a chain of them.
        QCOMPARE(scenario.shell.prompter.errors.size(), std::size_t(1));
        const std::string& box = scenario.shell.prompter.errors.front();
        QVERIFY2(box.starts_with("70: Документът " + refused +
                                 " не се записа: в папката /sys не може да се записва"),
                 box.c_str());
        QVERIFY(box.find("Нищо не е загубено") != std::string::npos);
        // The user is told about the file they named; the message must not mention a .sav file.
        QVERIFY(box.find(".sav") == std::string::npos);
        // The document must stay unsaved with its four joints, so the edit is still there to be
        // saved elsewhere.
        QVERIFY(!document.Saved());
        QCOMPARE(document.Frame->JointCount(), 4);
    }

    void theStatusBarShowsTheStageOfTheOpenDocument() {
        PortalScenario scenario;
        frmDocument& document = scenario.document;
        QLabel* mode = scenario.shell.main->Panel("Mode");
        document.Frame->SetJob(1);
        QCOMPARE(mode->text(), QString("Постпроцесор"));
        document.NewDocument(1);
        QCOMPARE(mode->text(), QString("Препроцесор"));
        // Set again after NewDocument has reset the label; otherwise the last check would pass
        // without OPEN doing anything.
        document.Frame->SetJob(1);
        scenario.shell.prompter.answers = {Prompter::Answer::No};
        scenario.shell.prompter.fileNames = {scenario.portal};
        document.Command("OPEN");
        QCOMPARE(document.FileName, scenario.portal);
        QCOMPARE(mode->text(), QString("Препроцесор"));
    }

    void qtDialogsSpeakBulgarian() {
        // Loaded before the box is built, so that its standard buttons take the translated texts.
        // The ampersands removed below are only the keyboard mnemonics.
        QVERIFY(quarnel::platform::LoadQtTranslation());
        QMessageBox box(QMessageBox::Question, "Quarnel", "?",
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Yes)->text().remove('&'), QString("Да"));
        QCOMPARE(box.button(QMessageBox::No)->text().remove('&'), QString("Не"));
        QCOMPARE(box.button(QMessageBox::Cancel)->text().remove('&'), QString("Отказ"));
    }

    void aQuotedSaveAsNameIsUsedExactly() {
        QTemporaryDir folder;
        // Quotes can separate several names in a file dialog, so a name that contains them is the
        // hard case: it must not be split or cut down to the part between them.
        const QString typed = R"(my "first" frame's.dra)";
        quarnel::platform::QtPrompter prompter;
        quarnel::platform::Prompter::FileDialog dialog;
        dialog.title = "Save As...";
        dialog.filter = "Рамка (*.dra)|*.dra";
        dialog.defaultExtension = "dra";
        dialog.initialPath = folder.path().toStdString();
        dialog.overwritePrompt = true;
        // The second name lacks the extension, and defaultExtension must complete it, so both
        // passes expect the same path. The dialog only returns a name and writes no file, so the
        // second pass meets nothing to overwrite.
        for (const QString& name : {typed, QString(R"(my "first" frame's)")}) {
            // Queued before SaveFileName blocks, so it fires inside the dialog's own event loop.
            // Capturing by reference works because the call does not return until the dialog has
            // been accepted, while name is still alive.
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                QVERIFY(box != nullptr);
                box->findChild<QLineEdit*>("fileNameEdit")->setText(name);
                // accept is protected in QFileDialog, so it is invoked by name through the
                // meta-object.
                QMetaObject::invokeMethod(box, "accept");
            });
            // With or without its extension: the name as typed, in the folder shown.
            QCOMPARE(prompter.SaveFileName(dialog),
                     std::optional<std::string>(folder.filePath(typed).toStdString()));
        }

        // Saved under that name by the document, nothing else written.
        PortalScenario scenario;
        const std::string exact = scenario.File(R"(my "first" frame's.dra)");
        scenario.shell.prompter.fileNames = {exact};
        scenario.document.Command("SAVEAS");
        QCOMPARE(scenario.document.FileName, exact);
        QCOMPARE(scenario.JointsOnDiskOf(exact), 5);
        // A name taken from between the quotes would have produced this file.
        QVERIFY(!QFile::exists(QString::fromStdString(scenario.File("first.dra"))));
    }
};

// Lets a runner elsewhere start this class without a main of its own here. The result is that of
// qExec: zero when every test passed.
int RunNoLostWorkTests(int argc, char** argv) {
    NoLostWorkTests tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_NoLostWork.moc"
