/*
 * Checks the life of the document window around its model: the defaults of a new document, the
 * save question on closing, the drawing aids, the status panels and toolbars, and start-up. Until
 * NewDocument is called the window has no frame and the main window is frozen, so most tests begin
 * with that call. Stage changes are made directly on the frame through SetJob and then observed in
 * the main window, which shows that the windows follow the model. CloseScenario prepares the cases
 * in which closing may ask for a save.
 */
#include "files/DocumentStore.h"
#include "model/clsFrame.h"
#include "shell/frmDocument.h"
#include "shell/Global.h"
#include "ShellFixture.h"
#include "ShellTests.h"
#include "view/clsView.h"

#include <QAction>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <algorithm>

using quarnel::platform::Prompter;
using quarnel::shell::frmDocument;
using quarnel::shell::frmMain;
using quarnel::testing::ShellFixture;

namespace {

QString PanelText(const frmMain& main, const char* key) {
    return main.Panel(key)->text();
}

// A new plane frame, changed or not, with the answer to the save question
// ready and a Save As name where the save succeeds or, in a missing folder,
// fails.
struct CloseScenario {
    // Declared before the shell so that the folder is still there while the windows are destroyed.
    QTemporaryDir folder;
    ShellFixture shell;
    frmDocument& document;

    CloseScenario(bool changed, int answer, bool saveSucceeds) : document(shell.main->Document()) {
        document.NewDocument(1);
        // Set after NewDocument, which itself leaves the document marked saved. Clearing the mark
        // is enough to bring up the save question, without editing the model.
        document.SetSaved(!changed);
        shell.prompter.answers = {Prompter::Answer(answer)};
        // The "missing" folder is never created, so a save to a name inside it fails although the
        // dialog itself was answered.
        shell.prompter.fileNames = {
            folder.filePath(saveSucceeds ? "frame.dra" : "missing/frame.dra").toStdString()};
    }
    // The Save As dialogs shown.
    int Saves() const {
        // Compares the beginning only, because the recorded text goes on with the proposed path. A
        // dialog counts even when the save after it fails.
        return int(std::ranges::count_if(shell.prompter.asked, [](const std::string& asked) {
            return asked.starts_with("Save As...");
        }));
    }
};

} // namespace

class DocumentWindowTests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void newPlaneFrameWithTheViewDefaults() {
        ShellFixture shell;
        frmMain& main = *shell.main;
        frmDocument& document = main.Document();
        document.NewDocument(1);
        QVERIFY(document.isVisible());
        QCOMPARE(document.windowTitle(), QString("Document - Рамка"));
        QCOMPARE(document.StructureType(), 1);
        QVERIFY(document.Saved());
        const quarnel::view::clsView& view = document.View();
        QVERIFY(view.GridOn && view.SnapOn && view.OSnapOn && !view.OrthoOn && view.WCSOn);
        QCOMPARE(view.GridStepX, 0.5f);
        QCOMPARE(view.GridStepY, 0.5f);
        // Grid steps are floats and snap steps are doubles. QCOMPARE needs matching types, hence
        // 0.5f above and plain 0.1 here.
        QCOMPARE(view.SnapStepX, 0.1);
        QCOMPARE(view.SnapStepY, 0.1);
        // The extra parentheses keep the commas inside the braces from being read as separators of
        // macro arguments. The four values give limits from 0 to 20 across and from 0 to 10
        // upwards.
        QVERIFY((std::array{view.LimitLeft, view.LimitRight, view.LimitBottom, view.LimitTop} ==
                 std::array{0.f, 20.f, 0.f, 10.f}));
        QCOMPARE(view.GridColor(), quarnel::view::Rgb(120, 120, 120));
        QCOMPARE(document.Layers.size(), std::size_t(1));
        QCOMPARE(document.Layer->Name, std::string("Слой 0"));
        QCOMPARE(document.Layer->FillColor(), quarnel::view::Rgb(192, 192, 192));
        QVERIFY(document.Mesher != nullptr);
        QCOMPARE(main.WindowState(), int(frmMain::DocumentState));
        QVERIFY(main.Output().CommandMode());
        QCOMPARE(PanelText(main, "Layer"), QString("Слой 0"));
        // The panel is compared with the frame's own unit, so the test does not depend on which
        // unit is the default.
        QCOMPARE(PanelText(main, "UNITS"), QString::fromStdString(document.Frame->Unit()));
        for (const char* aid : {"Grid", "Snap", "OSnap"})
            QVERIFY(main.PanelSwitchOn(aid));
        QVERIFY(!main.PanelSwitchOn("Ortho"));
        QVERIFY(shell.Messages().contains("Файл 'Document' активиран."));
    }

    void activationWithoutADocumentDoesNothing() {
        ShellFixture shell;
        // Calls the activation handler by hand while there is no frame, a state in which it must
        // leave messages, panels and window state untouched.
        shell.main->Document().Form_Activate();
        QVERIFY(shell.Messages().isEmpty());
        QCOMPARE(shell.main->WindowState(), int(frmMain::Frozen));
        QCOMPARE(PanelText(*shell.main, "UNITS"), QString());
    }

    void closeQuestion_data() {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saveSucceeds");
        QTest::addColumn<bool>("stays");
        QTest::addColumn<int>("saves");
        const int yes = int(Prompter::Answer::Yes), no = int(Prompter::Answer::No),
                  cancel = int(Prompter::Answer::Cancel);
        // Cancel is queued although no question should come. If one were asked, Cancel would keep
        // the document open and the row would fail.
        QTest::newRow("unchanged: no question") << false << cancel << true << false << 0;
        QTest::newRow("No") << true << no << true << false << 0;
        QTest::newRow("Cancel") << true << cancel << true << true << 0;
        QTest::newRow("Yes, saved") << true << yes << true << false << 1;
        // One Save As dialog is expected here, as in the row above, since the dialog appears
        // before the write is tried. The failed write then has to keep the document, or the
        // changes would be lost.
        QTest::newRow("Yes, the save fails") << true << yes << false << true << 1;
    }

    void closeQuestion() {
        QFETCH(bool, changed);
        QFETCH(int, answer);
        QFETCH(bool, saveSucceeds);
        CloseScenario scenario(changed, answer, saveSucceeds);
        frmDocument& document = scenario.document;
        const ShellFixture& shell = scenario.shell;

        // QWidget::close returns false when the close event is not accepted. The window refuses it
        // even when the document is closed, and hides itself, so the result says nothing about the
        // outcome and the frame has to be checked.
        QCOMPARE(document.close(), false); // the window is never destroyed
        QTEST(bool(document.Frame), "stays");
        QTEST(scenario.Saves(), "saves");
        QCOMPARE(shell.prompter.questions.size(), std::size_t(changed ? 1 : 0));
        if (changed) QCOMPARE(shell.prompter.questions[0], std::string("Запис на Document ?"));
        QFETCH(bool, stays);
        if (stays) {
            QVERIFY(document.isVisible());
            QCOMPARE(shell.main->WindowState(), int(frmMain::DocumentState));
        } else {
            QVERIFY(!document.isVisible());
            QVERIFY(document.Layers.empty() && document.Layer == nullptr);
            // Closing returns the window to the state of an unnamed, unchanged document, ready for
            // the next NewDocument.
            QCOMPARE(document.FileName, std::string("Document"));
            QVERIFY(document.Saved());
            QCOMPARE(shell.main->WindowState(), int(frmMain::Frozen));
        }
    }

    void cancelledSaveAsKeepsTheDocument() {
        ShellFixture shell;
        frmDocument& document = shell.main->Document();
        document.NewDocument(1);
        document.SetSaved(false);
        // Yes is queued but no file name is, so the save ends without a file. The document must
        // then stay open and still be marked changed.
        shell.prompter.answers = {Prompter::Answer::Yes};
        document.close();
        QVERIFY(document.Frame != nullptr);
        QVERIFY(!document.Saved());
    }

    void closingInsideAProjectDoesNotFreeze() {
        ShellFixture shell;
        frmDocument& document = shell.main->Document();
        document.NewDocument(3);
        // A new document is unchanged, so closing asks nothing. With Project set, the main window
        // stays in the document state even though the frame is gone; without it, closeQuestion
        // expects Frozen.
        shell.main->Project = true;
        document.close();
        QVERIFY(document.Frame == nullptr);
        QCOMPARE(shell.main->WindowState(), int(frmMain::DocumentState));
    }

    void closingTheMainWindow_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saveSucceeds");
        QTest::addColumn<bool>("closes");
        QTest::newRow("No") << int(Prompter::Answer::No) << true << true;
        QTest::newRow("Yes, saved") << int(Prompter::Answer::Yes) << true << true;
        // A failed save must stop the main window from closing just as Cancel does, because the
        // changes exist only in memory.
        QTest::newRow("Yes, the save fails") << int(Prompter::Answer::Yes) << false << false;
        QTest::newRow("Cancel") << int(Prompter::Answer::Cancel) << true << false;
    }

    void closingTheMainWindow() {
        QFETCH(int, answer);
        QFETCH(bool, saveSucceeds);
        CloseScenario scenario(true, answer, saveSucceeds);
        // Unlike the document window, the main window does accept its close event, so here the
        // result of close() tells whether it closed.
        QTEST(scenario.shell.main->close(), "closes");
        // The document is left as it is for the end of the program, or kept.
        QVERIFY(scenario.document.Frame != nullptr);
    }

    void drawingAidCommands() {
        ShellFixture shell;
        frmMain& main = *shell.main;
        frmDocument& document = main.Document();
        document.NewDocument(1);
        // A reference to the live view, so the checks below see each command's effect. Grid, snap
        // and object snap start on and ortho starts off, so one command turns each to its
        // opposite. The lower-case "grid" shows that command words are matched without regard to
        // case.
        const quarnel::view::clsView& view = document.View();
        document.Command("grid");
        QVERIFY(!view.GridOn);
        QVERIFY(!main.PanelSwitchOn("Grid"));
        document.Command("GRID");
        QVERIFY(view.GridOn);
        QVERIFY(main.PanelSwitchOn("Grid"));
        document.Command("ORTHO");
        QVERIFY(view.OrthoOn && main.PanelSwitchOn("Ortho"));
        document.Command("SNAP");
        QVERIFY(!view.SnapOn && !main.PanelSwitchOn("Snap"));
        document.Command("OSNAP");
        QVERIFY(!view.OSnapOn && !main.PanelSwitchOn("OSnap"));
        document.Command("NOSUCHWORD 1");
        QCOMPARE(shell.Messages().last(), QString("Невалидна команда."));
    }

    void coordinates_data() {
        QTest::addColumn<QString>("precision");
        QTest::addColumn<float>("dx");
        QTest::addColumn<float>("dy");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no offset") << "0.000" << 0.f << 0.f << "1.500;-2.260";
        // The offset is shown in parentheses as soon as either part differs from zero, so dx = 0
        // with dy = 0.5 gives (0.000;0.500), while two zeros give no parentheses at all.
        QTest::newRow("dy only") << "0.000" << 0.f << 0.5f << "1.500;-2.260 (0.000;0.500)";
        // With one decimal the coordinate -2.26 is rounded to -2.3, not cut off to -2.2.
        QTest::newRow("one decimal") << "0.0" << 1.f << 0.f << "1.5;-2.3 (1.0;0.0)";
    }

    void coordinates() {
        QFETCH(QString, precision);
        QFETCH(float, dx);
        QFETCH(float, dy);
        ShellFixture shell;
        // The precision format is shared by the whole process. It is put back before the first
        // check, since a failing check returns at once and would leave the changed format to later
        // tests.
        const std::string saved = quarnel::Global::PrecisionFormat;
        quarnel::Global::PrecisionFormat = precision.toStdString();
        shell.main->Document().Coordinates(1.5f, -2.26f, dx, dy, "Възел");
        quarnel::Global::PrecisionFormat = saved;
        QTEST(PanelText(*shell.main, "Coords"), "expected");
        QCOMPARE(PanelText(*shell.main, "OsnapMode"), QString("Възел"));
    }

    void stageChangesShowInTheStatusBar() {
        ShellFixture shell;
        frmDocument& document = shell.main->Document();
        document.NewDocument(1);
        document.Frame->SetJob(1);
        QCOMPARE(PanelText(*shell.main, "Mode"), QString("Постпроцесор"));
        QCOMPARE(shell.Messages().last(), QString("Вход в постпроцесор."));
        // The steel design stage is a design stage, not the pre-processor.
        document.Frame->SetJob(0);
        document.Frame->SetJob(3);
        QCOMPARE(PanelText(*shell.main, "Mode"), QString("Оразмеряване"));
        QCOMPARE(shell.Messages().last(), QString("Вход в оразмеряване."));
    }

    void toolbarsFollowTheStage() {
        ShellFixture shell;
        frmMain& main = *shell.main;
        frmDocument& document = main.Document();
        // isVisibleTo tells whether a toolbar would show if the main window did, so the answer
        // does not depend on the main window being on screen.
        const auto shown = [&](const char* key) { return main.Toolbar(key)->isVisibleTo(&main); };
        // The buttons' commands are present: the stage alone decides.
        shell.RecordAllCommands();
        document.NewDocument(1);
        QVERIFY(!shown("Design") && shown("Model") && shown("Structure") && shown("Drawing"));
        QVERIFY(!main.Button("Model", "AREA")->isEnabled());
        QVERIFY(main.Button("Main", "RUN")->isEnabled());
        document.NewDocument(2);
        // AREA is available for a grillage (kind 2) but not for a plane frame (kind 1), so the
        // button follows the structure type as well as the stage.
        QVERIFY(main.Button("Model", "AREA")->isEnabled());
        // Set before the stage changes, so the Design toolbar must pick up the value as it
        // appears: 4 leaves DRAWAS 4 checked.
        document.Frame->AsLabels = 4;
        document.Frame->SetJob(2);
        QVERIFY(shown("Design") && !shown("Model") && !shown("Structure") && !shown("Drawing"));
        QVERIFY(!main.Button("Main", "RUN")->isEnabled() &&
                !main.Button("Main", "POST")->isEnabled());
        QVERIFY(!main.Button("Modify", "MOVE")->isEnabled());
        QVERIFY(main.Button("Design", "DRAWAS 5")->isEnabled());
        QVERIFY(main.Button("Design", "DRAWAS 4")->isChecked());
    }

    void prepOutsideTheDesignStagesClosesOnlyTheResults() {
        ShellFixture shell;
        frmDocument& document = shell.main->Document();
        document.NewDocument(1);
        // NewDocument has already written messages, so the test compares with the count at this
        // point and not with zero.
        const int messages = shell.Messages().size();
        document.Command("PREP"); // pre-processor, no results window: nothing
        QCOMPARE(shell.Messages().size(), messages + 1); // the echo alone
        QVERIFY(document.Results() == nullptr);
        QCOMPARE(document.Frame->Job(), 0);
    }

    void laterSubsystemsRegisterTheirCommandsOnTheWindow() {
        // Declared before the services and the shell because the registered handlers keep a
        // reference to it.
        std::vector<std::string> calls;
        quarnel::shell::ShellServices services;
        services.documentCommands.push_back([&calls](frmDocument& document) {
            document.RegisterCommand("PREP", [&calls](const std::string&) { calls.push_back("PREP"); });
            document.BindMenuItem("mnuDesignQuantities", [&calls] { calls.push_back("quantities"); });
        });
        ShellFixture shell(services);
        frmDocument& document = shell.main->Document();
        document.NewDocument(1);
        document.Frame->SetJob(2);
        document.Command("PREP");
        QVERIFY(document.MenuItemEnabled("mnuDesignQuantities"));
        document.MenuItem("mnuDesignQuantities")->trigger();
        // Comparing the whole list proves that each handler ran exactly once, and in this order.
        QCOMPARE(calls, (std::vector<std::string>{"PREP", "quantities"}));
    }

    void wheelZoomsAboutThePointer() {
        ShellFixture shell;
        frmDocument& document = shell.main->Document();
        document.NewDocument(1);
        const float zoom = document.View().ZoomFactor();
        // One wheel notch is 120 units in Qt. A step forward multiplies the zoom by 1.25 and a
        // step back by 0.75, so a pair does not return to the start: 1.25 * 0.75 leaves 0.9375 of
        // the original zoom.
        document.WheelStep(120);
        QCOMPARE(document.View().ZoomFactor(), zoom * 1.25f);
        document.WheelStep(-120);
        QCOMPARE(document.View().ZoomFactor(), zoom * 1.25f * 0.75f);
    }

    void startUpShowsTheRightWindow() {
        for (const bool newFrame : {false, true}) {
            // Global::Main is called directly here, without ShellFixture, so the prompter and
            // drawing layers are supplied by hand. The prompter is declared ahead of the main
            // window because the services hold only a pointer to it.
            quarnel::testing::ScriptedPrompter prompter;
            quarnel::shell::ShellServices services;
            services.prompter = &prompter;
            quarnel::drawing::InstallDrawingLayers(services);
            // The second round's start dialog creates a plane frame. The output window is expected
            // in command mode in that round only, but visible in both.
            if (newFrame)
                services.startDialog = [](frmMain& main) { main.Document().NewDocument(1); };
            const auto main = quarnel::Global::Main(std::move(services));
            QVERIFY(main != nullptr);
            QCOMPARE(main->Output().CommandMode(), newFrame);
            QVERIFY(main->Output().isVisible());
        }
    }
};

// Runs the class like the other test runners and passes on the result of qExec, 0 meaning that
// everything passed.
int RunDocumentWindowTests(int argc, char** argv) {
    DocumentWindowTests tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_DocumentWindow.moc"
