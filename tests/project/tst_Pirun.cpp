// The building-project window over the hand-made projects: every page filled
// and read back leaves the project as it was read and saves it byte for
// byte; the counts of the Floors page and their refusals; the load switches
// and the combinations they force; the page commands and the tab strip; the
// question on closing after a change by key or by mouse.
#include "dialogs/FlexGrid.h"
#include "files/SafeFile.h"
#include "model/Global.h"
#include "project/ProjectFile.h"
#include "project/ProjectFixtures.h"
#include "PirunFixture.h"
#include "project/windows/CountUpDown.h"
#include "project/windows/frmPirun.h"
#include "project/windows/PirunPages.h"
#include "project/windows/SpectrumPicture.h"
#include "shell/ShellFixture.h"
#include "support/RecordingMessageSink.h"
#include "support/ScriptedPrompter.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <filesystem>
#include <memory>
#include <stdexcept>

using namespace quarnel;
using namespace quarnel::project;
using Answer = platform::Prompter::Answer;

namespace {

using Fixture = project::testing::PirunFixture;
using project::testing::TabOf;

// Rows and columns count from 0 and include the fixed header rows. Storey 1 of the floors table is
// on row 1, but combination 1 is on row 2, because the combinations have two header rows.
std::string Cell(const dialogs::FlexGrid& grid, int row, int col) {
    return grid.TextMatrix(row, col);
}

// Types into a field and leaves it with Enter.
void Enter(QLineEdit& field, const char* text) {
    // setText only replaces the text. The Return key that follows makes the field count as left,
    // and a changed storey or VNK count takes effect at that point. TypedCountsCountOnlyWhenLeft
    // uses setText alone for the opposite case.
    field.setText(QString::fromUtf8(text));
    QTest::keyClick(&field, Qt::Key_Return);
}

} // namespace

// Qt Test runs the private slots as tests and feeds a slot the rows of its namesake ending in
// _data. Each test builds its own window and project, so none relies on what an earlier one left
// behind. The indices of the project data start at 1: Combos[kind][combination] has E, W and T as
// kinds 1 to 3 and the user's cases from 4 on.
class tst_Pirun : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void RoundTrip_data();
    void RoundTrip();
    void WindowAtLoad();
    void NewProjectCasesAndCombinations();
    void CombinationsWithoutRows();
    void StoreysFollowTheirCount();
    void PlateFactorsOfAddedPlates();
    void RaisedVnkCountAddsEmptyRows();
    void LoadSwitchedOffForcesZeros();
    void TypedCountsCountOnlyWhenLeft();
    void CommaDecimals();
    void TextsWithoutNumbersReadZero();
    void CountsOutsideTheirRange_data();
    void CountsOutsideTheirRange();
    void TabClickRunsItsPageOnce();
    void PageChangeSavesUnchanged();
    void ModesStepByThree();
    void Closing_data();
    void Closing();
    void LaterItemsDisabled();
    void LastLoadKindCleared();
    void CellEditStoredOnPageChange();
    void CaseEditKeepsTypedFactors();
    void OneSubWindowOfTheMainWindow();
    void SpectrumFollowsTheEarthquakePage();
};

// The first column names the project to read, the second the text it must be saved as. The old
// project is expected to come out as a different file, so its result cannot be compared with its
// own source.
void tst_Pirun::RoundTrip_data() {
    QTest::addColumn<QString>("golden");
    QTest::addColumn<QString>("expected");
    QTest::newRow("house: every part, W and T on, 12 plates") << "house.dvk"
                                                              << "house.dvk";
    QTest::newRow("old: tf, T off, no tail") << "old.dvk"
                                             << "old.expected.dvk";
}

void tst_Pirun::RoundTrip() {
    QFETCH(QString, golden);
    QFETCH(QString, expected);
    Fixture f(golden.toStdString());
    // A copy, taken before the commit. f.d() gives the live project, so a reference here would
    // compare the data with itself further down.
    const ProjectData read = f.d();
    // A project in other units shows them, though they cannot be chosen.
    QVERIFY(f.p().optUnits[static_cast<std::size_t>(read.Units)]->isChecked());
    // Reads the pages back into the project. A cell that is shown rounded or lands in the wrong
    // field would show up in the comparisons that follow.
    f.w().CommitTables();
    const ProjectData& after = f.d();
    // The stored text checks reading and writing together, the next comparison only what the pages
    // changed. The fields after that are compared in memory too, since equal text alone does not
    // prove equal values.
    QCOMPARE(ComposeProject(after), project::testing::Golden(expected.toStdString()));
    QCOMPARE(ComposeProject(after), ComposeProject(read));
    QVERIFY(after.Cases == read.Cases);
    QVERIFY(after.Combos == read.Combos);
    QVERIFY(after.PlateFactors == read.PlateFactors);
    QCOMPARE(after.Units, read.Units);
    QVERIFY(f.sink.errorBoxes.empty());
    // The save goes through the window's own store, so the bytes on disk are checked as well as
    // the composed text.
    QVERIFY(f.w().Store().FileSave(f.file));
    QCOMPARE(files::ReadWhole(f.file), project::testing::Golden(expected.toStdString()));
}

void tst_Pirun::WindowAtLoad() {
    // Without a file name the fixture holds a new project, with E on and W and T off.
    Fixture f;
    QCOMPARE(f.w().windowTitle(), QString::fromUtf8("Проект"));
    QCOMPARE(f.w().VisiblePage(), 1);
    // The first five tabs; W and T come with their switches.
    const char* keys[] = {"General", "Floors", "VLS", "Groups", "E"};
    // Tabs count from 0 while VisiblePage counts from 1, so General is tab 0 and page 1. Tabs are
    // identified by the key in their data, since a position shifts when a load is switched.
    QCOMPARE(f.w().Tabs().count(), 5);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(f.w().Tabs().tabData(i).toString(), QString::fromUtf8(keys[i]));
    QVERIFY(!f.w().MenuItem("mnuWind")->isEnabled());
    QVERIFY(!f.w().MenuItem("mnuTemperature")->isEnabled());
    QVERIFY(f.w().MenuItem("mnuEarthquake")->isEnabled());
    QCOMPARE(f.p().txtShifur->text(), QString(" "));
    QCOMPARE(f.p().txtDamping->text(), QString("1"));
    QCOMPARE(f.p().txtModes->text(), QString("3"));
    QVERIFY(f.p().txtModes->isReadOnly());
    QVERIFY(f.p().optUnits[1]->isChecked());
    QVERIFY(!f.p().optUnits[2]->isEnabled() && !f.p().optUnits[3]->isEnabled());
    // The wind header: two joined, centred headings over three columns each.
    const dialogs::FlexGrid& wind = *f.p().TableWind;
    QCOMPARE(wind.FixedRows(), 2);
    QCOMPARE(Cell(wind, 0, 1), std::string("Вятър по X"));
    QCOMPARE(Cell(wind, 0, 4), std::string("Вятър по Y"));
    QCOMPARE(wind.columnSpan(0, 1), 3);
    QCOMPARE(wind.columnSpan(0, 4), 3);
    QCOMPARE(Cell(wind, 1, 6), std::string("Mz"));
    // The alignment is masked because the cell may carry a vertical flag as well.
    QCOMPARE(wind.item(0, 1)->textAlignment() & Qt::AlignHCenter, int(Qt::AlignHCenter));
    QCOMPARE(Cell(*f.p().TableFloors, 0, 3), std::string("Тегло"));
    QCOMPARE(f.p().TableFloors->item(0, 0)->textAlignment() & Qt::AlignHCenter,
             int(Qt::AlignHCenter));
    QCOMPARE(f.p().TableFloors->CellBackColor(1, 1), frmPirun::InputColour);
}

// Shows what a project starts with: one user case and two combinations, filled in without anything
// typed.
void tst_Pirun::NewProjectCasesAndCombinations() {
    Fixture f;
    f.w().FillAllPages();
    const dialogs::FlexGrid& cases = *f.p().TableCases;
    QCOMPARE(cases.Rows(), 2);
    QCOMPARE(Cell(cases, 1, 0), std::string("1"));
    QCOMPARE(Cell(cases, 1, 1), std::string("Вертикален товар"));
    QCOMPARE(Cell(cases, 1, 2), std::string());
    // Combination 1: E and the vertical load by 1; combination 2: 1.25 the vertical load.
    const dialogs::FlexGrid& combos = *f.p().TableCombos;
    // Two header rows and two combinations make 4 rows; the number, E, W, T and the one user case
    // make 5 columns.
    QCOMPARE(combos.Rows(), 4);
    QCOMPARE(combos.Cols(), 5);
    const std::vector<std::vector<std::string>> rows = {{"1", "1.00", "0.00", "0.00", "1.00"},
                                                        {"2", "0.00", "0.00", "0.00", "1.25"}};
    for (int j = 0; j < 2; ++j)
        for (int c = 0; c < 5; ++c)
            QCOMPARE(Cell(combos, j + 2, c), rows[j][c]);
    const char* labels[] = {"Комб.", "E", "W", "T", "1"};
    for (int c = 0; c < 5; ++c)
        QCOMPARE(Cell(combos, 1, c), std::string(labels[c]));
    // The number's heading covers both header rows, and the heading over the factors covers the
    // four columns E, W, T and 1.
    QCOMPARE(combos.rowSpan(0, 0), 2);
    QCOMPARE(combos.columnSpan(0, 1), 4);
    // The entry of a case without a factor stays without a Tab.
    f.w().CommitTables();
    QCOMPARE(f.d().Cases.back(), std::string("Вертикален товар"));
}

void tst_Pirun::CombinationsWithoutRows() {
    Fixture f;
    // Five lists with just the unused element 0 each: index 0, the three load kinds and one user
    // case, with no combination in any of them.
    f.d().Combos.assign(5, std::vector<float>(1, 0.f));
    f.w().FillAllPages();
    const dialogs::FlexGrid& combos = *f.p().TableCombos;
    // The grid still offers one numbered row below its two header rows, with empty factors, so
    // there is a place to type.
    QCOMPARE(combos.Rows(), 3);
    QCOMPARE(Cell(combos, 2, 0), std::string("1"));
    for (int c = 1; c < combos.Cols(); ++c)
        QCOMPARE(Cell(combos, 2, c), std::string());
    // The commit takes that empty row as a real combination: the count goes from 0 to 1, with the
    // factor 0 for all four kinds.
    f.w().CommitTables();
    QCOMPARE(f.d().ComboCount(), 1);
    for (int i = 1; i <= 4; ++i)
        QCOMPARE(f.d().Combos[i][1], 0.f);
}

// Raising the count repeats the last storey in the new rows, and lowering it cuts rows from the
// end without a question. The temperature table must keep the same number of rows as the floors
// table.
void tst_Pirun::StoreysFollowTheirCount() {
    Fixture f("house.dvk");
    f.w().ShowPage(2);
    dialogs::FlexGrid& floors = *f.p().TableFloors;
    QCOMPARE(floors.Rows(), 4);
    // Columns 1 to 6 of the third storey, the last one in the file. Rows 4 and 5 must repeat these
    // texts once the count is 5.
    const std::vector<std::string> third = {"12", "3", "3100", "99500", "7.4", "6"};
    for (int c = 1; c <= 6; ++c)
        QCOMPARE(Cell(floors, 3, c), third[c - 1]);

    Enter(*f.p().txtNStoreys, "5");
    QCOMPARE(floors.Rows(), 6);
    for (int r = 4; r <= 5; ++r) {
        QCOMPARE(Cell(floors, r, 0), std::to_string(r));
        for (int c = 1; c <= 6; ++c)
            QCOMPARE(Cell(floors, r, c), third[c - 1]);
        QCOMPARE(floors.CellBackColor(r, 1), frmPirun::InputColour);
        QCOMPARE(floors.CellBackColor(r, 2), frmPirun::InputColour);
    }
    QCOMPARE(f.p().TableTemperature->Rows(), 6);
    QCOMPARE(f.p().txtNStoreys->text(), QString("5"));

    // From 5 to 2 storeys drops the two added rows and also the third one, which was read from the
    // file.
    Enter(*f.p().txtNStoreys, "2");
    QCOMPARE(floors.Rows(), 3);
    QCOMPARE(f.p().TableTemperature->Rows(), 3);
    QVERIFY(f.prompter.questions.empty());
    QVERIFY(!f.d().Saved);

    // Leaving again with the same count changes nothing.
    Enter(*f.p().txtNStoreys, "2");
    QCOMPARE(floors.Rows(), 3);
    // The storeys are read from the tables here, so the checks below cover the project itself and
    // not just the grid.
    f.w().CommitTables();
    QCOMPARE(f.d().NStoreys, 2);
    QCOMPARE(f.d().Storeys[2].Height, 3.0f);
    // The third storey's temperature is gone with it: 15 and 12.5 stay.
    QCOMPARE(f.d().Storeys[1].Temperature, 15.f);
    QCOMPARE(f.d().Storeys[2].Temperature, 12.5f);
}

// Factors belong to plates 1 to n, with element 0 unused, so the list holds n + 1 values. Added
// plates get 1, and plates that stay keep theirs.
void tst_Pirun::PlateFactorsOfAddedPlates() {
    Fixture f;
    f.d().NPlates = 9;
    f.d().ResizePlateFactors(9);
    for (int i = 1; i <= 9; ++i)
        f.d().PlateFactors[i] = 0.5f;
    // The data was set behind the window's back. Filling the page brings the boxes to 9 plates
    // before a new count is typed.
    f.w().FillFloorsPage();
    Enter(*f.p().txtNPlates, "12");
    QCOMPARE(f.d().NPlates, 12);
    QCOMPARE(f.d().PlateFactors.size(), std::size_t(13));
    for (int i = 1; i <= 12; ++i)
        QCOMPARE(f.d().PlateFactors[i], i <= 9 ? 0.5f : 1.f);
    // Cutting to 5 forgets the factors of plates 6 to 9. When the count goes back to 9 they return
    // as 1, not as the earlier 0.5.
    Enter(*f.p().txtNPlates, "5");
    QCOMPARE(f.d().PlateFactors.size(), std::size_t(6));
    Enter(*f.p().txtNPlates, "9");
    for (int i = 1; i <= 9; ++i)
        QCOMPARE(f.d().PlateFactors[i], i <= 5 ? 0.5f : 1.f);
}

// Unlike storeys, added VNK rows do not repeat the last row. They start empty, even in the number
// column, and the numbers appear when the page is shown again.
void tst_Pirun::RaisedVnkCountAddsEmptyRows() {
    Fixture f("house.dvk");
    f.w().ShowPage(2);
    Enter(*f.p().txtNVLS, "6");
    const dialogs::FlexGrid& vls = *f.p().TableVLS;
    QCOMPARE(vls.Rows(), 7);
    for (int c = 0; c <= 6; ++c) {
        QCOMPARE(Cell(vls, 5, c), std::string());
        QCOMPARE(Cell(vls, 6, c), std::string());
    }
    QCOMPARE(Cell(vls, 4, 2), std::string("12.500"));
    // The empty cells are read as 0, so VNK 6 exists with zeros while VNK 4 keeps its values.
    f.w().CommitTables();
    QCOMPARE(f.d().NVLS, 6);
    QCOMPARE(f.d().VLS[4].L, 4.5f);
    QCOMPARE(f.d().VLS[6].X, 0.f);
    QCOMPARE(f.d().VLS[6].LastStorey, 0);
    // Shown again, the new rows get their numbers.
    f.w().ShowPage(3);
    QCOMPARE(Cell(vls, 6, 0), std::string("6"));
}

// Clearing E removes its tab and disables its menu item at once, but its factors become 0 with the
// next commit. That loss is final: switching E on again restores the tab, not the factors.
void tst_Pirun::LoadSwitchedOffForcesZeros() {
    Fixture f("house.dvk");
    QTabBar& tabs = f.w().Tabs();
    QCOMPARE(tabs.count(), 7);
    QCOMPARE(TabOf(tabs, "W"), 5);
    QCOMPARE(TabOf(tabs, "T"), 6);
    f.w().show();
    f.p().chkE->click();
    QVERIFY(!f.d().EarthquakeOn);
    // TabOf gives -1 for a tab that is not in the strip.
    QCOMPARE(TabOf(tabs, "E"), -1);
    QVERIFY(!f.w().MenuItem("mnuEarthquake")->isEnabled());
    QVERIFY(!f.d().Saved);
    f.w().CommitTables();
    const dialogs::FlexGrid& combos = *f.p().TableCombos;
    for (int j = 1; j <= 3; ++j) {
        // Combination j stands on grid row j + 1, and E is kind 1 in the project and column 1 in
        // the grid.
        QCOMPARE(f.d().Combos[1][j], 0.f);
        QCOMPARE(Cell(combos, j + 1, 1), std::string("0.00"));
    }
    // The other factors stay: combination 2 holds 1.1 and 1.3 of the user cases.
    QCOMPARE(Cell(combos, 3, 4), std::string("1.10"));
    QCOMPARE(f.d().Combos[5][2], 1.3f);
    // Switched on again, the old factors do not come back.
    f.p().chkE->click();
    // E returns to its old place between Groups and W, not to the end of the strip.
    QCOMPARE(TabOf(tabs, "E"), 4);
    f.w().CommitTables();
    QCOMPARE(f.d().Combos[1][1], 0.f);
}

// The four boxes are changed without being left. The storey and VNK counts stay 3 and 4, as their
// tables have not been resized, while the commit takes the plate and column counts straight from
// their boxes.
void tst_Pirun::TypedCountsCountOnlyWhenLeft() {
    Fixture f("house.dvk");
    f.w().ShowPage(2);
    f.p().txtNStoreys->setText("5");
    f.p().txtNVLS->setText("7");
    f.p().txtNPlates->setText("6");
    f.p().txtNColumns->setText("30");
    f.w().CommitTables();
    QCOMPARE(f.d().NStoreys, 3);
    QCOMPARE(f.d().NVLS, 4);
    QCOMPARE(f.d().NPlates, 6);
    QCOMPARE(f.d().NColumns, 30);
}

// A comma is read as the decimal sign in grids and boxes alike. Row 2, column 4 of the
// combinations is the first user case in combination 1, that is Combos[4][1].
void tst_Pirun::CommaDecimals() {
    Fixture f("house.dvk");
    f.p().TableCombos->SetTextMatrix(2, 4, "1,5");
    f.p().txtDamping->setText("0,85");
    f.p().TableFloors->SetTextMatrix(1, 2, "3,45");
    f.w().CommitTables();
    QCOMPARE(f.d().Combos[4][1], 1.5f);
    QCOMPARE(f.d().Damping, 0.85f);
    QCOMPARE(f.d().Storeys[1].Height, 3.45f);
}

// A number counts only at the start of the text, so "x15" gives 0 and not 15. An empty or
// unreadable cell spoils nothing but its own value: Fy beside the emptied Fx is still 52.
void tst_Pirun::TextsWithoutNumbersReadZero() {
    Fixture f("house.dvk");
    f.p().TableVLS->SetTextMatrix(2, 1, "x15");
    f.p().TableWind->SetTextMatrix(2, 1, "");
    f.p().txtT1->setText("около 0.4");
    // The temperature table lacks the third storey: it reads 0.
    f.p().TableTemperature->SetRows(3);
    f.w().CommitTables();
    QCOMPARE(f.d().VLS[2].X, 0.f);
    QCOMPARE(f.d().Wind[1].XFx, 0.f);
    QCOMPARE(f.d().Wind[1].YFy, 52.f);
    QCOMPARE(f.d().T1, 0.f);
    QCOMPARE(f.d().Storeys[2].Temperature, 12.5f);
    QCOMPARE(f.d().Storeys[3].Temperature, 0.f);
}

// Each row names a box, a count it must refuse and the count that comes back. The project has 3
// storeys, 12 plates and 4 VNK. A text without a number is refused like a number out of range.
void tst_Pirun::CountsOutsideTheirRange_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("no storey") << "txtNStoreys"
                               << "0"
                               << "3";
    QTest::newRow("51 storeys") << "txtNStoreys"
                                << "51"
                                << "3";
    QTest::newRow("no number") << "txtNStoreys"
                               << "много"
                               << "3";
    QTest::newRow("16 plates") << "txtNPlates"
                               << "16"
                               << "12";
    QTest::newRow("no VNK") << "txtNVLS"
                            << "-1"
                            << "4";
    QTest::newRow("100 VNK") << "txtNVLS"
                             << "100"
                             << "4";
}

void tst_Pirun::CountsOutsideTheirRange() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    Fixture f("house.dvk");
    f.w().ShowPage(2);
    // The box is found by its object name, so the names in the data rows must match those given to
    // the widgets.
    auto* box = f.w().findChild<QLineEdit*>(field);
    QVERIFY(box);
    Enter(*box, typed.toUtf8().constData());
    QCOMPARE(box->text(), shown);
    // A single notice, which names the range. A second one would mean that the refused text was
    // judged twice.
    QCOMPARE(f.prompter.notices.size(), std::size_t(1));
    QVERIFY(f.prompter.notices[0].find("от 1 до") != std::string::npos);
    // Nothing was resized on the way: 3 storeys and 4 VNK, each with one header row.
    QCOMPARE(f.p().TableFloors->Rows(), 4);
    QCOMPARE(f.p().TableVLS->Rows(), 5);
    QCOMPARE(f.d().NPlates, 12);
    // A refused count typed but not left is refused by the commit too.
    box->setText(typed);
    f.w().CommitTables();
    QCOMPARE(box->text(), shown);
    QCOMPARE(ComposeProject(f.d()), project::testing::Golden("house.dvk"));
}

// Every page change saves the project, so the number of saves tells how often the page command
// ran. A command from code or a menu also moves the tab strip, and PageByMenu keeps that move from
// running the command again.
void tst_Pirun::TabClickRunsItsPageOnce() {
    Fixture f("house.dvk");
    f.w().show();
    QTabBar& tabs = f.w().Tabs();
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(TabOf(tabs, "Floors")).center());
    QCOMPARE(f.w().VisiblePage(), 2);
    QCOMPARE(f.Saves(), 1);
    QVERIFY(!f.w().PageByMenu);
    // A page command selects its tab; that selection is no second command.
    f.w().ShowPage(3);
    QCOMPARE(tabs.currentIndex(), TabOf(tabs, "VLS"));
    QCOMPARE(f.Saves(), 2);
    QVERIFY(!f.w().PageByMenu);
    // A command for the tab already selected leaves the next click whole.
    f.w().ShowPage(3);
    QCOMPARE(f.Saves(), 3);
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(TabOf(tabs, "General")).center());
    QCOMPARE(f.w().VisiblePage(), 1);
    QCOMPARE(f.Saves(), 4);
    f.w().MenuItem("mnuWind")->trigger();
    QCOMPARE(f.w().VisiblePage(), 6);
    QCOMPARE(tabs.currentIndex(), TabOf(tabs, "W"));
    QCOMPARE(f.Saves(), 5);
}

void tst_Pirun::PageChangeSavesUnchanged() {
    Fixture f("house.dvk");
    // With the file gone, the one read below must have been written by the page change.
    std::filesystem::remove(f.file);
    f.w().ShowPage(5);
    QCOMPARE(f.w().VisiblePage(), 5);
    QCOMPARE(files::ReadWhole(f.file), project::testing::Golden("house.dvk"));
    QCOMPARE(f.p().txtModes->text(), QString("6"));
    QCOMPARE(f.p().txtT1->text(), QString("0.4"));
}

// The project has 6 modes. Five more steps up from 9 would give 24 but stop at 18, and seven steps
// down would give -3 but stop at 3.
void tst_Pirun::ModesStepByThree() {
    Fixture f("house.dvk");
    f.w().ShowPage(5);
    auto* up = f.p().upDownModes->findChild<QToolButton*>("Up");
    auto* down = f.p().upDownModes->findChild<QToolButton*>("Down");
    QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(f.p().txtModes->text(), QString("9"));
    for (int i = 0; i < 5; ++i)
        QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(f.p().txtModes->text(), QString("18"));
    for (int i = 0; i < 7; ++i)
        QTest::mouseClick(down, Qt::LeftButton);
    QCOMPARE(f.p().txtModes->text(), QString("3"));
    f.w().CommitTables();
    QCOMPARE(f.d().Modes, 3);
    QVERIFY(!f.d().Saved);
}

// For each change: the answer waiting for the question, whether the question comes, whether the
// window closes and whether the file is written. The answer travels as an int, which the data
// table can hold without a registered type. In the first row Cancel would keep the window open if
// it were asked.
void tst_Pirun::Closing_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("written");
    QTest::newRow("no change") << "" << int(Answer::Cancel) << false << true << false;
    QTest::newRow("key, Yes") << "key" << int(Answer::Yes) << true << true << true;
    QTest::newRow("key, No") << "key" << int(Answer::No) << true << true << false;
    QTest::newRow("check box, Cancel") << "check" << int(Answer::Cancel) << true << false << false;
    QTest::newRow("check box, Yes") << "check" << int(Answer::Yes) << true << true << true;
    QTest::newRow("count arrow, No") << "arrow" << int(Answer::No) << true << true << false;
    // A failed save must keep the window open, or the change would be lost although the user
    // answered Yes.
    QTest::newRow("key, Yes, the save fails")
        << "key, failing save" << int(Answer::Yes) << true << false << false;
    QTest::newRow("modes arrow, Cancel")
        << "modes" << int(Answer::Cancel) << true << false << false;
}

void tst_Pirun::Closing() {
    QFETCH(QString, change);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, closed);
    QFETCH(bool, written);
    Fixture f("house.dvk");
    f.w().show();
    const std::string before = files::ReadWhole(f.file);
    // The file is removed so that its presence after closing shows whether closing wrote it.
    std::filesystem::remove(f.file);
    if (change.startsWith("key")) {
        QTest::keyClicks(f.p().txtObect, "x");
        if (change.endsWith("failing save"))
            f.w().Store().Steps.WriteWhole = [](const std::string&, std::string_view) {
                // Takes the place of the write step in the store, so the save fails without
                // touching the disk.
                throw std::runtime_error("the disk is full");
            };
    } else if (change == "check") {
        f.p().chkW->click();
    } else if (change == "arrow") {
        f.w().ShowPage(2);
        // ShowPage has just saved the project, so the file is removed once more. Otherwise
        // "written" would be true whatever the answer.
        std::filesystem::remove(f.file);
        QTest::mouseClick(f.p().UpDownNStoreys->findChild<QToolButton*>("Up"), Qt::LeftButton);
        QCOMPARE(f.p().TableFloors->Rows(), 5);
    } else if (change == "modes") {
        f.w().ShowPage(5);
        std::filesystem::remove(f.file);
        QTest::mouseClick(f.p().upDownModes->findChild<QToolButton*>("Down"), Qt::LeftButton);
    }
    // The answer must be queued before close(), which asks while it runs. When nothing has changed
    // it stays unused.
    f.prompter.answers.push_back(Answer(answer));
    QCOMPARE(f.w().close(), closed);
    QCOMPARE(f.prompter.questions.size(), std::size_t(asked ? 1 : 0));
    if (asked) QCOMPARE(f.prompter.questions[0], "Запис на " + f.file + " ?");
    QCOMPARE(std::filesystem::exists(f.file), written);
    // Being there is not enough: the file must differ from the first one, which shows that the
    // change was saved.
    if (written) QVERIFY(files::ReadWhole(f.file) != before);
}

void tst_Pirun::LaterItemsDisabled() {
    Fixture f;
    // Without the main window there is nothing to open, start or close
    // through, and no help; without the building commands no generator or run.
    for (const char* name : {"mnuFileNew", "mnuFileOpen", "mnuExit", "mnuHelp", "mnuRunLinks",
                             "mnuRunVLS", "mnuRunReadMasses", "mnuRunLoadVLS", "mnuRunColumnFile",
                             "mnuRunErrorCheck", "mnuRunLoadFoundation",
                             "mnuRunSolutionFoundation", "mnu3D"})
        QVERIFY2(!f.w().MenuItem(name)->isEnabled(), name);
    for (const char* name : {"mnuRunRestoreVLS", "mnuRunRestoreFoundtation", "mnuFileSave",
                             "mnuAdd", "mnuDelete", "mnuCopy", "mnuPaste"})
        QVERIFY2(f.w().MenuItem(name)->isEnabled(), name);
    // The generators of the pages come with the building commands.
    QVERIFY(!f.p().cmdRunGenerator->isEnabled());
    QVERIFY(!f.p().cmdGenVLS->isEnabled());
    for (QPushButton* soil : f.p().cmdSoil)
        QVERIFY(soil->isEnabled());
    // The grid buttons follow the focus of a grid.
    f.w().show();
    // Keyboard focus takes effect in the active window, so the test waits for activation before it
    // moves the focus between the grid and a box.
    f.w().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.w()));
    f.w().ShowPage(2);
    f.p().TableFloors->setFocus();
    QVERIFY(f.w().TableButton("Add")->isEnabled());
    f.p().txtLevel->setFocus();
    QVERIFY(!f.w().TableButton("Add")->isEnabled());
}

void tst_Pirun::LastLoadKindCleared() {
    Fixture f;
    // A new project: E on, W and T off.
    f.d().EarthquakeOn = true;
    f.w().FillAllPages();
    f.w().show();
    // With W and T off, clearing E switches T on, its tab at the fifth place.
    f.p().chkE->click();
    QVERIFY(!f.d().EarthquakeOn);
    QVERIFY(f.d().TemperatureOn && f.p().chkT->isChecked());
    QCOMPARE(TabOf(f.w().Tabs(), "T"), 4);
    QVERIFY(f.w().MenuItem("mnuTemperature")->isEnabled());
    // T cannot be the last one cleared.
    f.p().chkT->click();
    QVERIFY(f.d().TemperatureOn && f.p().chkT->isChecked());
    QCOMPARE(TabOf(f.w().Tabs(), "T"), 4);
}

void tst_Pirun::CellEditStoredOnPageChange() {
    Fixture f("house.dvk");
    f.w().show();
    f.w().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.w()));
    dialogs::FlexGrid& combos = *f.p().TableCombos;
    combos.setFocus();
    // Taking the focus makes a grid the window's Table, the one TableMan edits. Without it
    // EditCell would work on another grid or on none.
    QCOMPARE(f.w().Table, &combos);
    combos.SetCurrent(2, 4);
    f.w().TableMan.EditCell();
    QVERIFY(f.w().EditBox().isVisible());
    f.w().EditBox().setText("2,5");
    // The tab strip does not take the focus: the page change stores the edit first.
    f.w().ShowPage(2);
    // The saved file is parsed, not the project in memory, which shows that the edit was stored
    // before the save and not after it.
    ProjectData saved;
    ParseProject(files::ReadWhole(f.file), saved);
    QCOMPARE(saved.Combos[4][1], 2.5f);
    QVERIFY(!f.w().EditBox().isVisible());
}

// A change of the cases rebuilds the columns of the combinations. Factors typed there but not yet
// committed must be taken over first, or the rebuild would overwrite them.
void tst_Pirun::CaseEditKeepsTypedFactors() {
    Fixture f("house.dvk");
    dialogs::FlexGrid& cases = *f.p().TableCases;
    dialogs::FlexGrid& combos = *f.p().TableCombos;
    // A title is no change of the cases.
    f.w().show();
    QTest::keyClicks(f.p().txtObect, "x");
    QVERIFY(!f.d().Saved);
    QVERIFY(!f.d().CasesChanged);
    // A factor typed into the combinations, then a case renamed and one added.
    combos.SetTextMatrix(3, 5, "1,4");
    // Sets the table by hand instead of through the focus; AttachTable then ties the editor to it.
    f.w().Table = &cases;
    f.w().AttachTable();
    cases.SetTextMatrix(2, 1, "Полезен товар 2");
    // The text was set from code, so the editor is told of the change by hand. The factor shown as
    // 1.40 instead of "1,4" proves that it was read and written back.
    f.w().TableMan.Changed();
    QCOMPARE(Cell(combos, 3, 5), std::string("1.40"));
    f.w().TableMan.Add();
    QCOMPARE(cases.Rows(), 4);
    // The number, E, W, T and three user cases. The new column is headed 3, and its factors are 0.
    QCOMPARE(combos.Cols(), 7);
    QCOMPARE(Cell(combos, 1, 6), std::string("3"));
    QCOMPARE(Cell(combos, 3, 5), std::string("1.40"));
    QVERIFY(f.d().CasesChanged);
    QVERIFY(!f.d().Saved);
    f.w().CommitTables();
    // An entry holds the title and the factor, parted by a Tab. User case 2 is entry 5, and the
    // added case repeats the row before it, factor included.
    QCOMPARE(f.d().Cases[5], std::string("Полезен товар 2\t1.2"));
    QCOMPARE(f.d().Cases[6], std::string("Полезен товар 2\t1.2"));
    QCOMPARE(f.d().Combos[5][2], 1.4f);
    QCOMPARE(f.d().Combos[6][2], 0.f);
    // The last case deleted, after the editor's question, takes its column along.
    f.prompter.answers.push_back(Answer::Ok);
    f.w().TableMan.Remove();
    QCOMPARE(f.prompter.questions.size(), std::size_t(1));
    QCOMPARE(cases.Rows(), 3);
    QCOMPARE(combos.Cols(), 6);
    // E, W, T and the two user cases that are left.
    QCOMPARE(f.d().CaseCount(), 5);
    QCOMPARE(Cell(combos, 3, 5), std::string("1.40"));
}

void tst_Pirun::OneSubWindowOfTheMainWindow() {
    quarnel::testing::ShellFixture shell;
    quarnel::testing::RecordingMessageSink sink;
    Global::ScopedMessageSink scoped{sink};
    QTemporaryDir folder;
    const std::string recent = folder.filePath("b.dvk").toStdString();
    files::WriteWhole(recent, project::testing::Golden("house.dvk"));
    // The recent file is listed before the window opens, so that its File menu has an entry to
    // show.
    shell.main->AddFileToList(recent);
    frmPirun& window = frmPirun::Open(shell.prompter, *shell.main);
    // A second Open must hand back the same window, since there is just one building project at a
    // time.
    QCOMPARE(&frmPirun::Open(shell.prompter, *shell.main), &window);
    QCOMPARE(frmPirun::Current(), &window);
    auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget());
    QVERIFY(frame);
    QVERIFY(shell.main->MdiArea()->subWindowList().contains(frame));
    QVERIFY(!(frame->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(frame->windowFlags() & Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes fix the window's size, in line with the missing minimise and
    // maximise buttons.
    QVERIFY(window.minimumSize() == window.maximumSize());

    // The File menu shows the main window's recent files and hands them over.
    QMenu* file = window.Menus().actions().at(0)->menu();
    // The recent files are brought up to date when the menu is about to open. The menu is not
    // opened here, so its signal is sent by hand.
    Q_EMIT file->aboutToShow();
    QAction* first = window.findChild<QAction*>("mnuFileList1");
    QVERIFY(first->isVisible());
    QCOMPARE(first->text(), shell.main->RecentFileItem(1)->text());
    QVERIFY(window.MenuItem("mnuFileOpen")->isEnabled());
    first->trigger();
    // Until projects open from the main window, it says so.
    QVERIFY(sink.Listed("Проектите на сгради не се отварят в тази версия."));

    frame->show();
    QVERIFY(frame->close());
    // The window may be destroyed only when the event loop runs again, so the check is repeated
    // for a while instead of made once.
    QTRY_VERIFY(frmPirun::Current() == nullptr);
}

// The generated main needs just the class declaration, so the body of the last test may follow it.
// The moc include has to stay in this source, because the Q_OBJECT class is declared here and not
// in a header.
QTEST_MAIN(tst_Pirun)
// The picture of the spectrum is drawn from the page's boxes: with
// beta0 1, betaMax 3, betaMin 0.5, T1 0.4 s, A 1.2, n 1, C 0 the coefficient
// of T = 0.6 s is 1.2 / 0.6 = 2 and of T = 0.2 s the line 1 + 2 / 0.4 * 0.2
// = 2; a typed "2,4" for A gives 2.4 / 0.6 = 4, cut to betaMax 3.
void tst_Pirun::SpectrumFollowsTheEarthquakePage() {
    Fixture f;
    PirunPages& p = f.p();
    const std::pair<QLineEdit*, const char*> values[] = {
        {p.txtBeta0, "1"}, {p.txtBetaMax, "3"}, {p.txtBetaMin, "0.5"}, {p.txtT1, "0.4"},
        {p.txtA, "1.2"},   {p.txtN, "1"},       {p.txtC, "0"}};
    // No commit follows: the picture must take its values from the boxes as their text changes.
    for (const auto& [box, text] : values)
        box->setText(QString::fromLatin1(text));
    QCOMPARE(p.picSpectrum->Spectrum().DynamicCoefficient(0.6), 2.0);
    QCOMPARE(p.picSpectrum->Spectrum().DynamicCoefficient(0.2), 2.0);
    // Here 1.2 / 3 = 0.4 falls below betaMin and is raised to 0.5.
    QCOMPARE(p.picSpectrum->Spectrum().DynamicCoefficient(3.0), 0.5);

    f.w().show();
    f.w().ShowPage(5);
    QVERIFY(p.picSpectrum->isVisible());
    // Taken before A is changed, for the comparison at the end.
    const QImage before = p.picSpectrum->grab().toImage();
    auto curvePixels = [](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Counts clearly blue pixels, the colour of the curve; the condition adds 1 or 0.
                // The limits leave room for softened edges.
                count += c.blue() > 120 && c.red() < 80 && c.green() < 80;
            }
        return count;
    };
    // A curve drawn across the picture colours about one pixel or more in each column it crosses,
    // so half the width is a cautious lower bound that does not depend on the exact drawing.
    QVERIFY(curvePixels(before) > p.picSpectrum->width() / 2);

    // With the old text selected, the first key replaces it. The keys arrive one by one, so the
    // picture also has to cope with the unfinished "2,".
    p.txtA->selectAll();
    QTest::keyClicks(p.txtA, "2,4");
    QCOMPARE(p.picSpectrum->Spectrum().DynamicCoefficient(0.6), 3.0);
    QVERIFY(p.picSpectrum->grab().toImage() != before);
}

#include "tst_Pirun.moc"
