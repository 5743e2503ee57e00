// The project window's commands: its toolbar, the load switches, the soil
// presets, the grid editor serving each grid and its record events.

#include "dialogs/FlexGrid.h"
#include "files/SafeFile.h"
#include "model/Global.h"
#include "project/ProjectFile.h"
#include "project/ProjectFixtures.h"
#include "project/windows/CountUpDown.h"
#include "project/windows/frmPirun.h"
#include "project/windows/PirunPages.h"
#include "PirunFixture.h"
#include "support/RecordingMessageSink.h"
#include "support/ScriptedPrompter.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <memory>

using namespace quarnel;
using namespace quarnel::project;

namespace {

// A window over a copy of house.dvk (E, W and T on).
struct Fixture : project::testing::PirunFixture {
    Fixture() : PirunFixture("house.dvk") {}
};
using project::testing::TabOf;

// Records every command it is given, of every group.
struct RecordingCommands final : AnalysisCommands,
                                 ResultsCommands,
                                 GeneratorCommands,
                                 LinksCommands,
                                 LoadTransferCommands,
                                 FoundationCommands {
    // One list serves all six interfaces, so the order of calls across groups can be compared as
    // well as the calls themselves.
    std::vector<std::string> calls;
    // The mode goes into the text because the toolbar button and two menu items all arrive here
    // and differ only in it: 0, 1 and 2.
    void RunAnalysis(int mode) override { calls.push_back("RunAnalysis " + std::to_string(mode)); }
    void CheckProject() override { calls.push_back("CheckProject"); }
    void ReadResultsFile() override { calls.push_back("ReadResultsFile"); }
    void WriteColumnLoadsFile() override { calls.push_back("WriteColumnLoadsFile"); }
    void Show3D() override { calls.push_back("Show3D"); }
    void ReadMasses() override { calls.push_back("ReadMasses"); }
    void GenerateVLS() override { calls.push_back("GenerateVLS"); }
    void RunGenerator() override { calls.push_back("RunGenerator"); }
    void GenerateStraightWalls() override { calls.push_back("GenerateStraightWalls"); }
    // std::to_string writes a float with six decimals, so a tolerance of zero is recorded as
    // "GenerateLinks 0.000000", the text the expected lists have to match.
    bool GenerateLinks(float tolerance) override {
        calls.push_back("GenerateLinks " + std::to_string(tolerance));
        return false;
    }
    bool LoadVLSFromPlates(float tolerance) override {
        calls.push_back("LoadVLSFromPlates " + std::to_string(tolerance));
        return false;
    }
    void ShowColumnFile() override { calls.push_back("ShowColumnFile"); }
    void LoadFoundation() override { calls.push_back("LoadFoundation"); }
    void SolveFoundation() override { calls.push_back("SolveFoundation"); }
    // Each this converts to a different base, filling the members by position; the order here has
    // to follow the order of the members in BuildingCommands. The pointers refer to this recorder,
    // so it must be alive whenever a command runs.
    BuildingCommands All() {
        return {this, this, this, this, this, this};
    }
};

} // namespace

// Each test builds its own Fixture, so no changed flag, queued answer or edited text carries over
// from one slot or data row to the next.
class tst_PirunCommands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs a slot ending in _data first and then calls the slot of the same name once for
    // each row it added.
    void LoadKindTabs_data();
    void LoadKindTabs();
    void SoilPresets_data();
    void SoilPresets();
    void CaseRowsMakeCombinationColumns();
    void FixedRowGridsRefuseRows_data();
    void FixedRowGridsRefuseRows();
    void RightClickServesTheGridUnderTheMouse();
    void StoreyRowsSetTheCount();
    void ToolbarReachesTheBuildingCommands();
    void EveryButtonHasItsPicture();
    void KeysAndClicksMarkTheProjectChanged();
    void FoundationSwitchRebuildsTheDocumentList();
};

void tst_PirunCommands::LoadKindTabs_data() {
    QTest::addColumn<bool>("e");
    QTest::addColumn<bool>("w");
    // -1 stands for a tab that is not there. No row turns both E and W off, because T could then
    // not be switched off, which the test does first.
    QTest::addColumn<int>("wTab");
    QTest::addColumn<int>("tTab");
    // Tab positions counted from 1, as the strip's fifth, sixth and seventh.
    QTest::newRow("E and W on: T seventh") << true << true << 6 << 7;
    QTest::newRow("only W on: T sixth") << false << true << 5 << 6;
    QTest::newRow("only E on: T sixth") << true << false << -1 << 6;
}

// Switches T off and on again with the row's E and W, checking that its tab, its menu item and the
// changed flag follow, then tries to leave no load kind on.
void tst_PirunCommands::LoadKindTabs() {
    QFETCH(bool, e);
    QFETCH(bool, w);
    QFETCH(int, wTab);
    QFETCH(int, tTab);
    Fixture f;
    // house.dvk has all three on: set the row's E and W, T off last.
    if (!w) f.p().chkW->click();
    if (!e) f.p().chkE->click();
    f.p().chkT->click();
    QVERIFY(!f.d().TemperatureOn);
    QCOMPARE(TabOf(f.w().Tabs(), "T"), -1);
    QVERIFY(!f.w().MenuItem("mnuTemperature")->isEnabled());
    QCOMPARE(TabOf(f.w().Tabs(), "E"), e ? 4 : -1);
    // TabOf counts from 0 and gives -1 for a missing tab, so adding 1 turns missing into 0. With
    // only W on, W is at index 4, giving 5; with only E on, -1 becomes 0 on both sides.
    QCOMPARE(TabOf(f.w().Tabs(), "W") + 1, wTab == -1 ? 0 : wTab);
    // Cleared because the clicks above may have set it; after this only switching T back on can.
    f.d().CasesChanged = false;
    f.p().chkT->click();
    QCOMPARE(TabOf(f.w().Tabs(), "T") + 1, tTab);
    QVERIFY(f.d().CasesChanged);
    QVERIFY(f.w().MenuItem("mnuTemperature")->isEnabled());
    // EnsureLoadKind: with all three off T comes back.
    f.d().EarthquakeOn = f.d().WindOn = f.d().TemperatureOn = false;
    f.p().chkT->setChecked(false);
    QVERIFY(f.d().TemperatureOn && f.p().chkT->isChecked());
}

void tst_PirunCommands::SoilPresets_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    // The texts stand in the order of the boxes array in SoilPresets; the two have to be changed
    // together.
    QTest::addColumn<QStringList>("texts"); // Beta max, Beta 0, n, c, a, Beta min
    QTest::newRow("A,B") << 0 << "A,B" << QStringList{"2.5", "2.5", "1", "0", "0.9", "0.8"};
    QTest::newRow("C") << 1 << "C" << QStringList{"2.5", "2.5", "1", "0", "1.2", "0.8"};
    QTest::newRow("D") << 2 << "D" << QStringList{"2.5", "2.5", "1", "0", "1.6", "1"};
}

void tst_PirunCommands::SoilPresets() {
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(QStringList, texts);
    Fixture f;
    f.w().ShowPage(5);
    // A value of the test's own, to show later that a preset leaves this box alone. Setting the
    // text from code does not mark the project changed, so Saved still holds before the click.
    f.p().txtT1->setText("0.7");
    QPushButton* button = f.p().cmdSoil[static_cast<std::size_t>(index)];
    QCOMPARE(button->text(), caption);
    QVERIFY(f.d().Saved);
    button->click();
    const QLineEdit* boxes[] = {f.p().txtBetaMax, f.p().txtBeta0, f.p().txtN,
                                f.p().txtC,       f.p().txtA,     f.p().txtBetaMin};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(boxes[i]->text(), texts[i]);
    QCOMPARE(f.p().txtT1->text(), QString("0.7"));
    QVERIFY(!f.d().Saved);
    // The preset only fills the boxes; committing moves them to the data. texts[4] is the a value,
    // so 0.9 for the first row.
    f.w().CommitTables();
    QCOMPARE(f.d().SpectrumA, texts[4].toFloat());
}

// A load case is a row in one grid and a column in the other, so adding or deleting it has to
// change both grids by one and keep CaseCount in step.
void tst_PirunCommands::CaseRowsMakeCombinationColumns() {
    Fixture f;
    // A widget gets keyboard focus only in an active window, and the window picks the grid it
    // serves from that focus.
    f.Activate();
    dialogs::FlexGrid& cases = *f.p().TableCases;
    dialogs::FlexGrid& combos = *f.p().TableCombos;
    cases.setFocus();
    QCOMPARE(f.w().Table, &cases);
    const int rows = cases.Rows(), cols = combos.Cols(), n = f.d().CaseCount();
    f.w().ButtonClick("Add");
    QCOMPARE(cases.Rows(), rows + 1);
    QCOMPARE(combos.Cols(), cols + 1);
    QVERIFY(f.d().CasesChanged && !f.d().Saved);
    // Rows are counted from 0, so Rows() - 1 is the row just added. Deleting that one brings the
    // grids and the count back to where they started.
    cases.SetCurrent(cases.Rows() - 1, 1);
    // The answer has to be queued before the delete is triggered, since the scripted prompter has
    // no user to wait for.
    f.prompter.answers.push_back(quarnel::platform::Prompter::Answer::Ok);
    f.w().MenuItem("mnuDelete")->trigger();
    QCOMPARE(cases.Rows(), rows);
    QCOMPARE(combos.Cols(), cols);
    QCOMPARE(f.d().CaseCount(), n);
}

void tst_PirunCommands::FixedRowGridsRefuseRows_data() {
    QTest::addColumn<int>("page");
    QTest::newRow("VNK") << 3;
    QTest::newRow("wind") << 6;
    QTest::newRow("temperature") << 7;
}

void tst_PirunCommands::FixedRowGridsRefuseRows() {
    QFETCH(int, page);
    Fixture f;
    f.Activate();
    f.w().ShowPage(page);
    // Page 3 and page 6 have their own branch and every other page falls to the temperature grid,
    // so a new data row needs a branch here too.
    dialogs::FlexGrid* grid =
        page == 3 ? f.p().TableVLS : page == 6 ? f.p().TableWind : f.p().TableTemperature;
    grid->setFocus();
    QCOMPARE(f.w().Table, grid);
    const int rows = grid->Rows();
    f.w().MenuItem("mnuAdd")->trigger();
    QCOMPARE(grid->Rows(), rows);
    // The current row is put on the last one, so the refusal is not merely that of a heading row.
    // No answer is queued for this delete.
    grid->SetCurrent(rows - 1, 1);
    f.w().MenuItem("mnuDelete")->trigger();
    QCOMPARE(grid->Rows(), rows);
}

void tst_PirunCommands::RightClickServesTheGridUnderTheMouse() {
    Fixture f;
    f.Activate();
    dialogs::FlexGrid& cases = *f.p().TableCases;
    dialogs::FlexGrid& combos = *f.p().TableCombos;
    cases.setFocus();
    QCOMPARE(f.w().Table, &cases);
    // The release goes to the viewport, where a scrolling widget receives its mouse events. Focus
    // was last given to the cases grid, so only the click can move Table to the combinations.
    QTest::mouseRelease(combos.viewport(), Qt::RightButton, {}, QPoint(5, 5));
    QCOMPARE(f.w().Table, &combos);
    // The sunken frame marks the grid being served, and the one left behind goes back to plain.
    QVERIFY(combos.frameShadow() == QFrame::Sunken && cases.frameShadow() == QFrame::Plain);
    QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    // The menu is still open when the click returns, and as a popup it would hold the mouse and
    // keyboard until closed.
    menu->close();
    const int rows = combos.Rows();
    f.w().MenuItem("mnuAdd")->trigger();
    QCOMPARE(combos.Rows(), rows + 1);
}

void tst_PirunCommands::StoreyRowsSetTheCount() {
    Fixture f;
    f.Activate();
    f.w().ShowPage(2);
    dialogs::FlexGrid& floors = *f.p().TableFloors;
    floors.setFocus();
    // Row 0 is the heading. With the three storeys of house.dvk the grid has 4 rows; adding one
    // makes the box read 4 and row 4 the current one.
    const int storeys = floors.Rows() - 1;
    f.w().ButtonClick("Add");
    QCOMPARE(f.p().txtNStoreys->text(), QString::number(storeys + 1));
    QCOMPARE(floors.Row(), storeys + 1);
    QCOMPARE(floors.CellBackColor(storeys + 1, 1), frmPirun::InputColour);
    floors.SetCurrent(floors.Rows() - 1, 1);
    f.prompter.answers.push_back(quarnel::platform::Prompter::Answer::Ok);
    f.w().ButtonClick("Delete");
    QCOMPARE(f.p().txtNStoreys->text(), QString::number(storeys));
}

void tst_PirunCommands::ToolbarReachesTheBuildingCommands() {
    Fixture f;
    // The order matters: the buttons are triggered in this order and the first ten expected calls
    // are listed in the same one.
    const char* keys[] = {"RunIhar", "RunVLS",   "RunLinks", "RunLoadVLS",   "RunColumns",
                          "RunCheck", "3D",      "Run",      "RunLoadFound", "RunFound"};
    const char* items[] = {"mnuRunLinks", "mnuRunSolutionMEZOR", "mnuRunSolutionVLS",
                           "mnuRunSolutionFile"};
    for (const char* key : keys)
        QVERIFY2(!f.w().ToolbarButton(key)->isEnabled(), key);
    for (const char* item : items)
        QVERIFY2(!f.w().MenuItem(item)->isEnabled(), item);
    QVERIFY(!f.p().cmdRunGenerator->isEnabled());
    QVERIFY(!f.p().cmdGenVLS->isEnabled());
    RecordingCommands commands;
    f.w().SetBuildingCommands(commands.All());
    // A title typed but not committed: each command reads the pages first.
    f.p().txtObect->setText("Нов обект");
    for (const char* key : keys) {
        QVERIFY2(f.w().ToolbarButton(key)->isEnabled(), key);
        f.w().ToolbarButton(key)->trigger();
    }
    // A key the window does not know is passed over without a call, so the expected list has no
    // entry for it.
    f.w().ButtonClick("Unknown");
    std::vector<std::string> expected = {
        "ReadMasses",     "GenerateVLS",  "GenerateLinks 0.000000", "LoadVLSFromPlates 0.000000",
        "ShowColumnFile", "CheckProject", "Show3D",                 "RunAnalysis 0",
        "LoadFoundation", "SolveFoundation"};
    QCOMPARE(commands.calls, expected);
    // No CommitTables is called in this test, so the title can have reached the data only through
    // the commands.
    QCOMPARE(f.d().Obect, std::string("Нов обект"));
    // The menu items and page buttons without a toolbar button.
    for (const char* item : items) {
        QVERIFY2(f.w().MenuItem(item)->isEnabled(), item);
        f.w().MenuItem(item)->trigger();
    }
    f.p().cmdRunGenerator->click();
    f.p().cmdGenVLS->click();
    // The first four answer the four menu items in turn, the last two the page buttons.
    // GenerateLinks comes a second time because the menu item and the toolbar button lead to the
    // same command.
    for (const char* call : {"GenerateLinks 0.000000", "RunAnalysis 1", "RunAnalysis 2",
                             "ReadResultsFile", "RunGenerator", "GenerateStraightWalls"})
        expected.push_back(call);
    QCOMPARE(commands.calls, expected);
    // A group the build does not have is disabled and does nothing.
    BuildingCommands withoutAnalysis = commands.All();
    withoutAnalysis.Analysis = nullptr;
    f.w().SetBuildingCommands(withoutAnalysis);
    QVERIFY(!f.w().ToolbarButton("Run")->isEnabled());
    QVERIFY(!f.w().MenuItem("mnuRunSolutionVLS")->isEnabled());
    QVERIFY(f.w().ToolbarButton("3D")->isEnabled());
    // ButtonClick goes past the disabled button, so this checks that the window itself tests for
    // the missing group before calling it.
    f.w().ButtonClick("Run");
    f.w().ButtonClick("mnuRunSolutionMEZOR");
    QCOMPARE(commands.calls.size(), expected.size());
    // "&Запис" and its button save under the project's name.
    f.p().txtObect->setText("Записан");
    f.w().ButtonClick("Save");
    ProjectData saved;
    // The project is parsed again from the file on disk, so the check covers what was written and
    // not what the window holds.
    ParseProject(files::ReadWhole(f.file), saved);
    QCOMPARE(saved.Obect, std::string("Записан"));
}

void tst_PirunCommands::EveryButtonHasItsPicture() {
    Fixture f;
    QSet<qint64> pictures;
    const QList<QAction*> buttons = f.w().Toolbar().actions();
    int count = 0;
    for (QAction* button : buttons) {
        // Separators are actions of the toolbar too, but have no picture or tip and do not belong
        // in the count.
        if (button->isSeparator()) continue;
        ++count;
        QVERIFY2(!button->icon().isNull(), qPrintable(button->objectName()));
        QVERIFY2(!button->toolTip().isEmpty(), qPrintable(button->objectName()));
        pictures.insert(button->icon().pixmap(24, 24).toImage().cacheKey());
    }
    QCOMPARE(count, 17);
    QCOMPARE(f.w().ToolbarButton("RunVLS")->toolTip(), QString::fromUtf8("Генератор на модели на ВНК"));
}

void tst_PirunCommands::KeysAndClicksMarkTheProjectChanged() {
    Fixture f;
    f.Activate();
    // Any key in the window, even one that changes nothing.
    QTest::keyClick(f.p().txtObect, Qt::Key_Right);
    QVERIFY(!f.d().Saved);
    // Saving sets the flag again, so the step below is the only thing that can clear it.
    f.w().FileSave();
    QVERIFY(f.d().Saved);
    // The up-down arrows alone.
    f.w().ShowPage(2);
    // The step is raised directly, with no key or mouse event that would mark the project by
    // itself. house.dvk has four VNK, so one step up gives 5, in the data without a commit.
    f.p().UpDownNVLS->Stepped(1);
    QVERIFY(!f.d().Saved);
    QCOMPARE(f.d().NVLS, 5);
}

void tst_PirunCommands::FoundationSwitchRebuildsTheDocumentList() {
    Fixture f;
    int rebuilt = 0;
    // The hook is replaced by a counter before the click, so that a rebuild done twice would show
    // as well as one left out.
    f.w().FillProjectTree = [&rebuilt] { ++rebuilt; };
    f.w().ShowPage(2);
    // The switch is compared with its own earlier value, so the test does not depend on how the
    // project file has it.
    const bool before = f.d().Foundation;
    f.p().chkFoundation->click();
    QCOMPARE(f.d().Foundation, !before);
    QCOMPARE(rebuilt, 1);
    QVERIFY(!f.d().Saved);
}

// Supplies main() with a QApplication, which has to exist before any widget is built.
QTEST_MAIN(tst_PirunCommands)
#include "tst_PirunCommands.moc"
