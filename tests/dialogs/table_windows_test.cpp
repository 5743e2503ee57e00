// The property tables window and the joint table window on a document of
// the real shell: removing the last row only while nothing uses it,
// assigning a row and none, the saved flag and the closing question, use
// counts changed behind an open window, the joint table's edge cases and
// the menu item that opens it.
#include "dialogs/FlexGrid.h"
#include "dialogs/TableDialogs.h"
#include "dialogs/frmJoints.h"
#include "dialogs/frmProperties.h"
#include "model/clsFrame.h"
#include "model/Functions.h"
#include "model/ModelInvariants.h"
#include "sections/SectionEngine.h"
#include "shell/ShellFixture.h"
#include "support/TestPaths.h"
#include "dialogs/TableWindowTesting.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace quarnel;
using quarnel::dialogs::FlexGrid;
using quarnel::dialogs::frmJoints;
using quarnel::dialogs::frmProperties;
using quarnel::testing::ShellFixture;
using Answer = platform::Prompter::Answer;

using quarnel::testing::GridOf;
using quarnel::testing::Press;

namespace {

// A plane frame of five joints in a row, (0, 0) to (4, 0), and four
// elements between them, in the document window of a main window.
struct Scenario {
    ShellFixture shell;
    shell::frmDocument& document;
    clsFrame& frame;

    explicit Scenario(shell::ShellServices services = {})
        : shell(std::move(services)), document(shell.main->Document()),
          frame((document.NewDocument(1), *document.Frame)) {
        for (int j = 0; j < 5; ++j)
            frame.SetJoint(0, static_cast<float>(j), 0);
        for (int j = 1; j <= 4; ++j) {
            std::int32_t element = 0;
            frame.AddElement(element, j, j + 1, 0, 0, 0, 0, false);
        }
        frame.DeSelectAll();
    }

    // Gives row `row` of the kind to the elements (supports: joints) listed.
    void Give(std::int32_t kind, std::int32_t row, const std::string& list) {
        frame.QuickSelect(list, kind == pkSprings ? 2 : 1);
        frame.SetProperty(kind, row, true);
    }

    QString Invariants() {
        QStringList bad;
        for (const std::string& fault : model_test::CheckModelInvariants(frame))
            bad << QString::fromStdString(fault);
        return bad.join("; ");
    }
};

} // namespace

class TableWindowsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { sections::InstallSectionEngine(); }

    // Five materials, the cursor on row 2: "Delete" always means the last
    // row, and a last row in use is refused with the row's number.
    void deleteTakesOnlyAFreeLastRow() {
        Scenario s;
        for (int m = 2; m <= 5; ++m)
            s.frame.AddMaterial(static_cast<float>(m), 0, 0, 0, 0);
        s.Give(pkMaterials, 5, "4");
        frmProperties window(s.document);
        window.ShowPropertiesFor(s.frame, pkMaterials);
        FlexGrid& grid = GridOf(window);
        QCOMPARE(grid.Rows(), 6);
        grid.SetCurrent(2, 1);
        Press(window, "Delete");
        QCOMPARE(grid.Rows(), 6);
        QVERIFY(s.shell.Messages().contains(
            "Материали тип 5 не е свободен и не може да бъде изтрит."));
        QVERIFY(window.Saved());

        s.Give(pkMaterials, 1, "4");
        s.shell.prompter.answers = {Answer::Ok}; // the row holds text: the table class asks
        Press(window, "Delete");
        QCOMPARE(grid.Rows(), 5);
        QCOMPARE(grid.TextMatrix(4, 1), std::string("4"));
        QVERIFY(!window.Saved());
        Press(window, "Save");
        QCOMPARE(*s.frame.Count(pkMaterials), 4);
        QCOMPARE(s.Invariants(), QString());
        QVERIFY(s.shell.Messages().contains("Материали записани."));
    }

    // "Attach" gives the current row to the selected elements; "Detach" in
    // the supports takes the support from the selected joints.
    void attachAndDetach() {
        Scenario s;
        s.frame.AddMaterial(2e8f, 0.3f, 1e-5f, 78.5f, 0);
        frmProperties window(s.document);
        window.ShowPropertiesFor(s.frame, pkMaterials);
        GridOf(window).SetCurrent(2, 1);
        QCOMPARE(window.PropertyNumber(), 2);
        s.frame.QuickSelect("1,3", 1);
        Press(window, "Attach");
        QCOMPARE(s.frame.ElementTable[1].Material, 2);
        QCOMPARE(s.frame.ElementTable[3].Material, 2);
        QCOMPARE(s.frame.ElementTable[2].Material, 1);
        QCOMPARE(Rows(s.frame.SelElements), 0);
        QCOMPARE(s.frame.ElementLabels, 3);
        QVERIFY(window.isVisible());
        QCOMPARE(s.Invariants(), QString());
        QVERIFY(window.findChild<QAction*>("Detach")->isVisible() == false);

        window.ShowPropertiesFor(s.frame, pkSprings);
        QVERIFY(window.findChild<QAction*>("Detach")->isVisible());
        // The empty table's one row is saved as spring 8 before it is given.
        s.frame.QuickSelect("2,5", 2);
        Press(window, "Attach");
        QCOMPARE(s.frame.JointTable[2].Support, 8);
        QCOMPARE(s.frame.JointTable[5].Support, 8);
        QCOMPARE(s.frame.SpringTable[8].Use, 2);
        s.frame.QuickSelect("2", 2);
        Press(window, "Detach");
        QCOMPARE(s.frame.JointTable[2].Support, 0);
        QCOMPARE(s.frame.JointTable[5].Support, 8);
        QCOMPARE(s.Invariants(), QString());

        // One undo takes the assignment back with the table.
        s.document.Command("UNDO");
        QCOMPARE(s.frame.JointTable[2].Support, 8);
        QCOMPARE(s.Invariants(), QString());
    }

    // "All" asks first; Yes gives the row to everything the filter lets in.
    void attachToAllAsks() {
        Scenario s;
        s.frame.AddMaterial(2e8f, 0.3f, 1e-5f, 78.5f, 0);
        frmProperties window(s.document);
        window.ShowPropertiesFor(s.frame, pkMaterials);
        GridOf(window).SetCurrent(2, 1);
        s.shell.prompter.answers = {Answer::No};
        Press(window, "All");
        QCOMPARE(s.shell.prompter.questions.back(),
                 std::string("Задаване на Материали тип 2 на всички елементи?"));
        QCOMPARE(s.frame.ElementTable[4].Material, 1);
        s.shell.prompter.answers = {Answer::Yes};
        Press(window, "All");
        for (int e = 1; e <= 4; ++e)
            QCOMPARE(s.frame.ElementTable[e].Material, 2);
        QCOMPARE(s.Invariants(), QString());
    }

    // Each way of changing the grid makes closing ask; Cancel keeps the
    // window open and the pick filter as it was; No closes and resets it.
    void changesMakeClosingAsk_data() {
        QTest::addColumn<QString>("how");
        for (const char* how : {"key", "new row", "removed row", "cell editor"})
            QTest::newRow(how) << how;
    }
    void changesMakeClosingAsk() {
        QFETCH(QString, how);
        Scenario s;
        s.frame.AddMaterial(2e8f, 0.3f, 1e-5f, 78.5f, 0);
        frmProperties window(s.document);
        window.ShowPropertiesFor(s.frame, pkMaterials);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        FlexGrid& grid = GridOf(window);
        if (how == "key") {
            grid.setFocus();
            QTest::keyClick(&grid, Qt::Key_Right);
        } else if (how == "new row") {
            Press(window, "Add");
            QCOMPARE(grid.Rows(), 4);
        } else if (how == "removed row") {
            s.shell.prompter.answers = {Answer::Ok};
            Press(window, "Delete");
            QCOMPARE(grid.Rows(), 2);
        } else {
            // Opened with the mouse: no key reaches the grid itself.
            grid.SetCurrent(2, 1);
            const QRect cell = grid.visualItemRect(grid.item(2, 1));
            QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
            auto* box = window.findChild<QLineEdit*>("txtEdit");
            QVERIFY(box->isVisible());
            box->setText("3e8");
            QTest::keyClick(box, Qt::Key_Return);
            QCOMPARE(Functions::NumVal(grid.TextMatrix(2, 1)), 3e8);
        }
        QVERIFY(!window.Saved());
        s.frame.Filter(false, true, false);
        s.shell.prompter.answers = {Answer::Cancel};
        window.close();
        QVERIFY(window.isVisible());
        QCOMPARE(s.shell.prompter.questions.back(), std::string("Запис на данни?"));
        QVERIFY(!s.frame.FilterJoints);
        s.shell.prompter.answers = {Answer::No};
        window.close();
        QVERIFY(!window.isVisible());
        QVERIFY(s.frame.FilterJoints && s.frame.FilterElements && s.frame.FilterAreas);
        QCOMPARE(s.frame.MaterialTable[2].E, 2e8f);
    }

    // Shown again over unsaved rows, the window asks first: Cancel keeps the
    // rows, No shows the new table with the caller's pick filter.
    void showingAgainAsksAboutUnsavedRows() {
        Scenario s;
        frmProperties window(s.document);
        window.ShowPropertiesFor(s.frame, pkMaterials);
        Press(window, "Add");
        s.frame.Filter(false, true, false);
        s.shell.prompter.answers = {Answer::Cancel};
        window.ShowPropertiesFor(s.frame, pkOffsets);
        QCOMPARE(s.shell.prompter.questions.back(), std::string("Запис на данни?"));
        QCOMPARE(window.windowTitle(), QString("Материали - 2"));
        QCOMPARE(GridOf(window).Rows(), 3);
        s.shell.prompter.answers = {Answer::No};
        window.ShowPropertiesFor(s.frame, pkOffsets);
        QVERIFY(window.isVisible());
        QCOMPARE(window.windowTitle(), QString("Безкрайно корави зони - 1"));
        QVERIFY(!s.frame.FilterJoints && s.frame.FilterElements);
        QCOMPARE(*s.frame.Count(pkMaterials), 1);
    }

    // Yes at closing saves; a cell that cannot be saved keeps the window.
    void closingWithYesSavesOrStays() {
        Scenario s;
        frmProperties window(s.document);
        window.ShowPropertiesFor(s.frame, pkMaterials);
        FlexGrid& grid = GridOf(window);
        grid.SetTextMatrix(1, 1, "1e40");
        Press(window, "Add");
        s.shell.prompter.answers = {Answer::Yes};
        window.close();
        QVERIFY(window.isVisible());
        QCOMPARE(*s.frame.Count(pkMaterials), 1);
        QVERIFY(s.shell.Messages().join("\n").contains("Ред 1, колона E"));
        grid.SetTextMatrix(1, 1, "2,5e7");
        s.shell.prompter.answers = {Answer::Yes};
        window.close();
        QVERIFY(!window.isVisible());
        QCOMPARE(*s.frame.Count(pkMaterials), 2);
        QCOMPARE(s.frame.MaterialTable[1].E, 2.5e7f);
    }

    // With the window open, element 2 takes material 3 through the model:
    // Save keeps the count, and "Delete" refuses the row now in use.
    void countsChangedBehindTheWindow() {
        Scenario s;
        s.frame.AddMaterial(2, 0, 0, 0, 0);
        s.frame.AddMaterial(3, 0, 0, 0, 0);
        frmProperties window(s.document);
        window.ShowPropertiesFor(s.frame, pkMaterials);
        s.Give(pkMaterials, 3, "2");
        Press(window, "Save");
        QCOMPARE(s.frame.MaterialTable[3].Use, 1);
        QCOMPARE(s.Invariants(), QString());
        Press(window, "Delete");
        QCOMPARE(GridOf(window).Rows(), 4);
        QVERIFY(s.shell.Messages().contains(
            "Материали тип 3 не е свободен и не може да бъде изтрит."));
        // Backspace in the grid refuses silently.
        const int messages = s.shell.Messages().size();
        GridOf(window).setFocus();
        QTest::keyClick(&GridOf(window), Qt::Key_Backspace);
        QCOMPARE(GridOf(window).Rows(), 4);
        QCOMPARE(s.shell.Messages().size(), messages);
        QVERIFY(s.shell.prompter.questions.empty());
    }

    void regularSectionsLabelNewRowsAndShowTheirSketch() {
        Scenario s;
        frmProperties window(s.document);
        window.ShowPropertiesFor(s.frame, pkTSections);
        QCOMPARE(window.windowTitle(), QString("Напречни сечения - правилни - R1"));
        Press(window, "Add");
        QCOMPARE(GridOf(window).TextMatrix(2, 0), std::string("R2"));
        // The cursor goes to the new row, and the caption with it.
        QCOMPARE(GridOf(window).Row(), 2);
        QCOMPARE(window.windowTitle(), QString("Напречни сечения - правилни - R2"));
        auto* sketch = window.findChild<QWidget*>("imgSection");
        const int width = window.width();
        const int gridWidth = GridOf(window).width();
        window.ToggleSketch();
        QVERIFY(sketch->isVisible());
        QVERIFY(window.width() > width);
        QApplication::processEvents();
        QCOMPARE(GridOf(window).width(), gridWidth);
        window.ToggleSketch();
        QVERIFY(!sketch->isVisible());
        QCOMPARE(window.width(), width);
    }

    // Scrolling the grid keeps the current row among the rows in sight.
    void scrollingKeepsTheCurrentRowInSight() {
        Scenario s;
        for (int m = 2; m <= 40; ++m)
            s.frame.AddMaterial(static_cast<float>(m), 0, 0, 0, 0);
        frmProperties window(s.document);
        window.ShowPropertiesFor(s.frame, pkMaterials);
        window.resize(window.width(), 250);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        FlexGrid& grid = GridOf(window);
        grid.SetCurrent(1, 1);
        grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
        const int top = grid.rowAt(0);
        QVERIFY(top > 1);
        QCOMPARE(grid.Row(), top);
        grid.verticalScrollBar()->setValue(0);
        QVERIFY(grid.Row() > 1);
        QVERIFY(grid.Row() <= grid.rowAt(grid.viewport()->height() - 1));
        QCOMPARE(window.PropertyNumber(), grid.Row());
    }

    // ---- The joint table ----

    void jointTableOfAModelWithoutJoints() {
        ShellFixture shell;
        shell.main->Document().NewDocument(1);
        clsFrame& frame = *shell.main->Document().Frame;
        QCOMPARE(frame.JointCount(), 0);
        frmJoints window(shell.main->Document());
        QCOMPARE(GridOf(window).Rows(), 2);
        QCOMPARE(GridOf(window).TextMatrix(1, 0), std::string("1"));
        QCOMPARE(window.windowTitle(), QString("Възли - 1"));
        Press(window, "Save");
        QCOMPARE(frame.JointCount(), 1);
        QCOMPARE(frame.JointTable[1].X, 0.0f);
        QCOMPARE(frame.JointTable[1].Y, 0.0f);
    }

    void jointTableRows() {
        Scenario s;
        s.frame.SetJoint(5, 3, 4);
        s.frame.SetJoint(6, 7, 7);
        s.frame.SetJoint(7, 8, 8);
        auto window = std::make_unique<frmJoints>(s.document);
        FlexGrid& grid = GridOf(*window);
        // The last row, joint 7, is free: two free rows go and are saved.
        s.shell.prompter.answers = {Answer::Ok, Answer::Ok};
        Press(*window, "Delete");
        Press(*window, "Delete");
        QCOMPARE(grid.Rows(), 6);
        // Joint 5 carries element 4: it stays, without a word.
        const auto asked = s.shell.prompter.asked.size();
        const int messages = s.shell.Messages().size();
        Press(*window, "Delete");
        QCOMPARE(grid.Rows(), 6);
        QCOMPARE(s.shell.prompter.asked.size(), asked);
        QCOMPARE(s.shell.Messages().size(), messages);
        // "Add" after joint 5 at (3, 4) appends joint 6 at (3, 4).
        Press(*window, "Add");
        QCOMPARE(grid.TextMatrix(6, 0), std::string("6"));
        QCOMPARE(grid.TextMatrix(6, 1), std::string("3"));
        QCOMPARE(grid.TextMatrix(6, 2), std::string("4"));
        // A decimal comma typed in the cell editor.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        grid.setFocus();
        grid.SetCurrent(6, 1);
        QTest::keyClick(&grid, Qt::Key_F2);
        auto* box = window->findChild<QLineEdit*>("txtEdit");
        box->setText("2,5");
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(!window->Saved());
        Press(*window, "Save");
        QVERIFY(window->Saved());
        QCOMPARE(s.frame.JointCount(), 6);
        QCOMPARE(s.frame.JointTable[6].X, 2.5f);
        QCOMPARE(s.frame.JointTable[6].Y, 4.0f);
        QCOMPARE(s.Invariants(), QString());
        s.document.Command("UNDO");
        QCOMPARE(s.frame.JointCount(), 7);
        QCOMPARE(s.Invariants(), QString());
    }

    // A number beyond single precision typed in a cell is refused with its
    // cell named; the edit box keeps it and the cell keeps its value.
    void aCellBeyondRangeIsRefusedInTheEditor() {
        Scenario s;
        frmJoints window(s.document);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        FlexGrid& grid = GridOf(window);
        grid.setFocus();
        grid.SetCurrent(3, 2);
        QTest::keyClick(&grid, Qt::Key_F2);
        auto* box = window.findChild<QLineEdit*>("txtEdit");
        box->setText("1e40");
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(box->isVisible());
        QCOMPARE(box->text(), QString("1e40"));
        QCOMPARE(grid.TextMatrix(3, 2), std::string("0"));
        QVERIFY(s.shell.Messages().join("\n").contains("Ред 3, колона Y: \"1e40\""));
        QTest::keyClick(box, Qt::Key_Escape);
        QVERIFY(!box->isVisible());
    }

    void jointTableAsksOnClosing() {
        Scenario s;
        auto* window = new frmJoints(s.document);
        window->show();
        Press(*window, "Add");
        s.shell.prompter.answers = {Answer::Cancel};
        window->close();
        QVERIFY(window->isVisible());
        QCOMPARE(s.shell.prompter.questions.back(), std::string("Запис на данни?"));
        s.shell.prompter.answers = {Answer::Yes};
        window->close();
        QCOMPARE(s.frame.JointCount(), 6);
    }

    // Another document opened over a table with unsaved rows: the table asks
    // first, while its document is there (Yes stores the rows in it before
    // the document's own save question); Cancel keeps the document and the
    // window; otherwise the window is gone with its document, and nothing of
    // it reaches the next one.
    void anotherDocumentAsksAboutUnsavedRowsFirst_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("joints"); // in the first document afterwards
        QTest::newRow("cancel") << int(Answer::Cancel) << 5;
        QTest::newRow("no") << int(Answer::No) << 5;
        QTest::newRow("yes") << int(Answer::Yes) << 6;
    }
    void anotherDocumentAsksAboutUnsavedRowsFirst() {
        QFETCH(int, answer);
        QFETCH(int, joints);
        Scenario s;
        s.shell.main->show();
        s.document.SetSaved(false);
        const QPointer<frmJoints> window = new frmJoints(s.document);
        window->show();
        Press(*window, "Add");
        // The first document is saved when it is left.
        const QTemporaryDir folder;
        const std::string first = folder.filePath("first.dra").toStdString();
        const std::string other = quarnel::testing::TestData() + "/files/portal.dra";
        s.shell.prompter.answers = {static_cast<Answer>(answer), Answer::Yes};
        s.shell.prompter.fileNames = {other, first};
        s.shell.main->mnuFileOpen_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const auto& questions = s.shell.prompter.questions;
        QVERIFY(!questions.empty());
        QCOMPARE(questions.front(), std::string("Запис на данни?"));
        if (answer == int(Answer::Cancel)) {
            QCOMPARE(questions.size(), std::size_t(1));
            QVERIFY(window && window->isVisible());
            QCOMPARE(s.document.Frame.get(), &s.frame);
            QCOMPARE(s.frame.JointCount(), joints);
            return;
        }
        QCOMPARE(std::count(questions.begin(), questions.end(), "Запис на данни?"), 1);
        QVERIFY(window.isNull());
        QCOMPARE(s.document.FileName, other);
        // What the first document's file holds.
        s.shell.main->OpenFile(first);
        QCOMPARE(s.document.FileName, first);
        QCOMPARE(s.document.Frame->JointCount(), joints);
    }

    // Each table window of the document is gone once another document is
    // opened: none is left over the next model.
    void anotherDocumentClosesEveryTable_data() {
        QTest::addColumn<QString>("table");
        for (const char* table : {"joints", "materials", "cases", "combinations", "plates", "beams"})
            QTest::newRow(table) << table;
    }
    void anotherDocumentClosesEveryTable() {
        QFETCH(QString, table);
        shell::ShellServices services;
        dialogs::InstallTableDialogs(services);
        Scenario s(std::move(services));
        s.shell.main->show();
        const shell::ShellServices& open = s.shell.main->Services();
        if (table == "joints") open.jointTable(s.document);
        if (table == "materials") open.propertyTables(s.document, pkMaterials);
        if (table == "cases") open.loadCases(s.document);
        if (table == "combinations") open.combinations(s.document);
        if (table == "plates") open.plateTypes(s.document);
        if (table == "beams") open.beamTypes(s.document);
        const auto shown = [&] {
            QStringList windows;
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->isVisible() && window->property("Tag").toString() == "Tool")
                    windows << window->objectName();
            return windows;
        };
        QCOMPARE(shown().size(), 1);
        // A table of a model without rows opens on a new first row, which
        // the user does not keep.
        s.shell.prompter.answers = {Answer::No};
        const std::string other = quarnel::testing::TestData() + "/files/portal.dra";
        s.shell.prompter.fileNames = {other};
        s.shell.main->mnuFileOpen_Click();
        QCOMPARE(s.document.FileName, other);
        QCOMPARE(shown(), QStringList());
    }

    // The menu item closes the other tool windows and opens the joint
    // table; the property tables are reached through the same services.
    void theShellOpensTheTables() {
        shell::ShellServices services;
        dialogs::InstallTableDialogs(services);
        Scenario s(std::move(services));
        s.shell.main->Services().propertyTables(s.document, pkOffsets);
        auto* properties = s.shell.main->findChild<frmProperties*>();
        QVERIFY(properties && properties->isVisible());
        QCOMPARE(properties->windowTitle(), QString("Безкрайно корави зони - 1"));
        QVERIFY(s.document.MenuItemEnabled("mnuModifyJointCoords"));
        s.document.MenuItem("mnuModifyJointCoords")->trigger();
        QVERIFY(!properties->isVisible());
        auto* joints = s.shell.main->findChild<frmJoints*>();
        QVERIFY(joints && joints->isVisible());
        QCOMPARE(GridOf(*joints).Rows(), 6);
        joints->close();
    }
};

QTEST_MAIN(TableWindowsTest)
#include "table_windows_test.moc"
