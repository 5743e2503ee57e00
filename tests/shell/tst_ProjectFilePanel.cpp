// The project file panel over a recording project window: its opening rule
// and the click on an entry, with real documents saved in a folder of the
// test's own.

#include "files/DocumentFile.h"
#include "mesher/windows/clsMesherView.h"
#include "model/clsFrame.h"
#include "platform/ProgramSettings.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/PanelOpening.h"
#include "shell/ProjectFilePanel.h"
#include "shell/Twips.h"
#include "RecordingProject.h"
#include "ShellFixture.h"
#include "view/clsView.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <filesystem>

using quarnel::shell::frmDocument;
using quarnel::shell::frmMain;
using quarnel::shell::PanelOpening;
using quarnel::shell::ProjectFilePanel;
using quarnel::shell::ShellServices;
using quarnel::testing::RecordingProject;
using quarnel::testing::ShellFixture;

namespace {

// The panel of a main window with an open project of five entries: the
// project, the foundation, floor plate 1, floor plate 12 and frame 3, their
// files in a folder of the test's own (none made yet).
struct Scenario {
    QTemporaryDir folder;
    frmMain* mainWindow = nullptr;
    RecordingProject project{mainWindow};
    ShellFixture shell{Services()};
    frmMain& main = *shell.main;
    frmDocument& document = main.Document();
    ProjectFilePanel& panel = main.FilePanel();

    Scenario() {
        mainWindow = shell.main.get();
        main.Project = true;
        project.fileName = Path("house.dvk");
        project.storeyHeights = {{1, 3.2f}, {12, 2.9f}, {0, 1.5f}};
        project.structures = {{1, 2, 0}, {4, 5, 90}, {7.5f, -2, 30}};
        project.caseNames = {"", "E", "W", "T", "Постоянен\t1"};
        panel.AddEntry("Project", "Проект", 1);
        panel.AddEntry(Path("house.ds0"), "Фундамент", 2);
        panel.AddEntry(Path("house.ds1"), "Плоча - 1", 2);
        panel.AddEntry(Path("house.dsC"), "Плоча - 12", 2);
        panel.AddEntry(Path("house.d03"), "ВНК - 3", 3);
        main.ShowProject();
    }

    ShellServices Services() {
        ShellServices services;
        services.project = &project;
        return services;
    }
    std::string Path(const char* name) const {
        return folder.filePath(name).toStdString();
    }
    QTreeWidgetItem* Entry(int i) const { return panel.lvFiles->topLevelItem(i); }
    void Click(int i) { panel.lvFiles_ItemClick(Entry(i)); }
    int Width(int twips) const { return quarnel::shell::Pixels(&panel, twips); }
    std::string Selected() const {
        const QTreeWidgetItem* current = panel.lvFiles->currentItem();
        return current ? current->data(0, Qt::UserRole).toString().toStdString() : "";
    }
    // A pointer move over the list, as the window system sends it.
    void Move() {
        QWidget* list = panel.lvFiles->viewport();
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), list->mapToGlobal(QPointF(5, 5)),
                         Qt::NoButton, {}, {});
        QApplication::sendEvent(list, &move);
    }
};

// A tool window holding unsaved data, whose question about them the user
// cancels while `keep` holds.
class KeepingToolWindow : public QWidget {
public:
    explicit KeepingToolWindow(QWidget& owner) : QWidget(&owner, Qt::Tool) {
        setProperty(quarnel::shell::TagProperty, quarnel::shell::ToolWindowTag);
    }
    bool keep = true;

protected:
    void closeEvent(QCloseEvent* event) override { event->setAccepted(!keep); }
};

} // namespace

class ProjectFilePanelTests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theOpeningRuleAlone() {
        PanelOpening opening;
        QVERIFY(opening.FixedOpen());
        QVERIFY(opening.Open());
        QCOMPARE(std::string(opening.Caption()), std::string(">"));
        // Fixed open: moves and ticks change nothing.
        for (int i = 0; i < 25; ++i) {
            opening.MouseMove();
            opening.Tick();
        }
        QVERIFY(opening.Open());
        QVERIFY(!opening.TimerRunning());
        opening.ClickHideFiles();
        QCOMPARE(std::string(opening.Caption()), std::string("<"));
        QVERIFY(!opening.Open());
        for (int i = 0; i < 9; ++i)
            opening.MouseMove();
        QVERIFY(!opening.Open());
        opening.MouseMove();
        QVERIFY(opening.Open());
        QVERIFY(opening.TimerRunning());
        for (int i = 0; i < 9; ++i)
            opening.Tick();
        QVERIFY(opening.Open());
        opening.Tick();
        QVERIFY(!opening.Open());
        QVERIFY(!opening.TimerRunning());
        // The move counter started again from 0 at the opening.
        for (int i = 0; i < 9; ++i)
            opening.MouseMove();
        QVERIFY(!opening.Open());
        opening.MouseMove();
        QVERIFY(opening.Open());
        opening.CloseNow();
        QVERIFY(!opening.Open());
        // The button while the strip is open fixes it open, the timer off.
        for (int i = 0; i < 10; ++i)
            opening.MouseMove();
        opening.ClickHideFiles();
        QVERIFY(opening.FixedOpen());
        QVERIFY(opening.Open());
        QVERIFY(!opening.TimerRunning());
        opening.CloseNow();
        QVERIFY(opening.Open());
    }

    void aNarrowedPanelOpensOnTheTenthMoveAndClosesASecondLater() {
        Scenario s;
        // Open: 1455 twips, or wider where the longest entry needs it.
        QVERIFY(s.panel.width() >= s.Width(1455));
        QVERIFY(s.panel.width() >
                s.panel.lvFiles->fontMetrics().horizontalAdvance("Плоча - 12") + 16);
        QCOMPARE(s.panel.lblFiles->text(), QString("  Файлове"));
        const int open = s.panel.width();
        QCOMPARE(s.panel.cmdHideFiles->text(), QString(">"));
        s.panel.cmdHideFiles->click();
        QCOMPARE(s.panel.cmdHideFiles->text(), QString("<"));
        QCOMPARE(s.panel.width(), s.Width(285));
        for (int i = 0; i < 9; ++i)
            s.Move();
        QCOMPARE(s.panel.width(), s.Width(285));
        s.Move();
        QCOMPARE(s.panel.width(), open);
        QVERIFY(s.panel.Timer->isActive());
        QCOMPARE(s.panel.Timer->interval(), 100);
        // Ten ticks of the real timer.
        QTRY_COMPARE_WITH_TIMEOUT(s.panel.width(), s.Width(285), 3000);
        QVERIFY(!s.panel.Timer->isActive());
        // Opened again, a click on an entry closes it at once.
        for (int i = 0; i < 10; ++i)
            s.Move();
        QCOMPARE(s.panel.width(), open);
        s.Click(0);
        QCOMPARE(s.panel.width(), s.Width(285));
        QVERIFY(!s.panel.Timer->isActive());
        // Fixed open again: moves and ticks leave it open, and so does a click.
        s.panel.cmdHideFiles->click();
        for (int i = 0; i < 20; ++i) {
            s.Move();
            s.panel.Timer_Tick();
        }
        s.Click(0);
        QCOMPARE(s.panel.width(), open);
    }

    // RUN of the foundation slab goes to the project window when it takes
    // it; when it cannot, the slab runs as any grillage, asked its torsion
    // coefficient.
    void theFoundationsRunGoesToTheProjectWindowThatTakesIt() {
        Scenario s;
        s.Click(1);
        QVERIFY(s.document.Foundation);
        using Answer = quarnel::platform::Prompter::Answer;
        s.project.solvesFoundation = true;
        s.shell.prompter.answers = {Answer::Ok, Answer::Ok, Answer::Ok, Answer::Ok};
        s.project.calls.clear();
        s.document.Command("RUN");
        QVERIFY(s.project.calls == std::vector<std::string>{"SolveFoundation"});
        QVERIFY(s.shell.prompter.inputBoxes.empty());
        s.project.solvesFoundation = false;
        s.document.Command("RUN");
        QCOMPARE(s.project.calls.size(), std::size_t(2));
        QCOMPARE(s.shell.prompter.asked.back(),
                 std::string("Коефициент за корекция на коравината на усукване:"));
    }

    // A missing file becomes a new document of the entry's kind, saved under
    // the entry's path; a plate takes its storey height, only "ds0" is the
    // foundation.
    void aPlateEntryOpensItsDocumentWithTheProjectData() {
        Scenario s;
        s.Click(2);
        QVERIFY(QFileInfo::exists(QString::fromStdString(s.Path("house.ds1"))));
        QCOMPARE(s.document.FileName, s.Path("house.ds1"));
        QCOMPARE(s.document.StructureType(), 2);
        QVERIFY(s.document.Saved());
        QVERIFY(!s.document.Foundation);
        QCOMPARE(s.document.Mesher->Hst, 3.2f);
        QVERIFY(s.document.isVisible());
        QCOMPARE(s.main.WindowState(), int(frmMain::DocumentState));
        QCOMPARE(s.Selected(), s.Path("house.ds1"));
        // The open plate is saved before the next one opens.
        s.document.Mesher->Hst = 0;
        s.document.SetSaved(false);
        s.Click(3);
        QCOMPARE(s.document.FileName, s.Path("house.dsC"));
        QCOMPARE(s.document.Mesher->Hst, 2.9f);
        QVERIFY(!s.document.Foundation);
        s.Click(1);
        QVERIFY(s.document.Foundation);
        QCOMPARE(s.document.Mesher->Hst, 1.5f);
        // Back to the plate made first: its file is read now.
        s.Click(2);
        QCOMPARE(s.document.FileName, s.Path("house.ds1"));
        QVERIFY(!s.document.Foundation);
        QCOMPARE(s.document.Mesher->Hst, 3.2f);
        QVERIFY(!s.shell.Messages().filter("Failed loading").size());
        QVERIFY(s.project.calls ==
                (std::vector<std::string>{"GetStoreyHeight 1", "GetStoreyHeight 12",
                                          "GetStoreyHeight 0", "GetStoreyHeight 1"}));
    }

    // A tool window that keeps its unsaved data keeps its document: the
    // entry clicked opens nothing, the open document stays selected and
    // unsaved. Once the window lets go, the entry opens.
    void aToolWindowKeptOpenKeepsItsDocument() {
        Scenario s;
        s.Click(2);
        s.document.SetSaved(false);
        KeepingToolWindow tool(s.main);
        tool.show();
        s.Click(3);
        QCOMPARE(s.document.FileName, s.Path("house.ds1"));
        QCOMPARE(s.Selected(), s.Path("house.ds1"));
        QVERIFY(!s.document.Saved());
        QVERIFY(!QFileInfo::exists(QString::fromStdString(s.Path("house.dsC"))));
        QVERIFY(tool.isVisible());
        tool.keep = false;
        s.Click(3);
        QCOMPARE(s.document.FileName, s.Path("house.dsC"));
        QVERIFY(!tool.isVisible());
    }

    void aFrameEntryTakesItsPlaceAndTheProjectCases() {
        Scenario s;
        s.Click(4);
        QCOMPARE(s.document.FileName, s.Path("house.d03"));
        QCOMPARE(s.document.StructureType(), 3);
        const clsFrame& frame = *s.document.Frame;
        QCOMPARE(frame.XVLS, 7.5f);
        QCOMPARE(frame.YVLS, -2.f);
        QCOMPARE(frame.AngleVLS, 30.f);
        QCOMPARE(frame.CaseNames, s.project.caseNames);
        QCOMPARE(s.project.calls, (std::vector<std::string>{"GetLoadCasesCombos"}));
    }

    // The project entry saves the open document, closes the document window
    // and brings the project window forward; from there a plate entry saves
    // the project first.
    void theProjectEntryGoesBackToTheProjectWindow() {
        Scenario s;
        s.Click(2);
        s.document.SetSaved(false);
        s.Click(0);
        QVERIFY(!s.document.Frame);
        QVERIFY(s.document.isHidden());
        QCOMPARE(s.project.calls.back(), std::string("Show"));
        s.project.calls.clear();
        s.Click(3);
        QCOMPARE(s.project.calls.front(), "FileSave " + s.Path("house.dvk"));
        QCOMPARE(s.document.FileName, s.Path("house.dsC"));
    }

    // A point input runs: the click only says so and keeps the open
    // document's entry.
    void aClickDuringAnInputChangesNothing() {
        Scenario s;
        s.Click(2);
        s.project.calls.clear();
        s.shell.TypeWhileWaiting("JOINT", {[&] { s.Click(3); }, [&] { s.document.View().Cancel(); }});
        QVERIFY(s.shell.Messages().contains("Стоп!Има текуща команда. Натиснете ESC."));
        QCOMPARE(s.document.FileName, s.Path("house.ds1"));
        QCOMPARE(s.Selected(), s.Path("house.ds1"));
        QVERIFY(!QFileInfo::exists(QString::fromStdString(s.Path("house.dsC"))));
        QVERIFY(s.project.calls.empty());
    }
};

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QTemporaryDir settings;
    quarnel::platform::ProgramSettings::UseFolder(settings.path().toStdString());
    // The construction layer of every document read, as the program has it.
    quarnel::testing::ScriptedPrompter prompter;
    quarnel::files::DocumentFile::MesherFactory = [&prompter] {
        return std::make_unique<quarnel::mesher::clsMesherView>(prompter);
    };
    ProjectFilePanelTests tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_ProjectFilePanel.moc"
