// The Groups page of the project window: the list of groups, its two
// buttons and the links table of the group shown, stored into the project
// as typed.

#include "dialogs/FlexGrid.h"
#include "files/SafeFile.h"
#include "model/Functions.h"
#include "model/Global.h"
#include "project/ProjectFile.h"
#include "project/ProjectFixtures.h"
#include "project/windows/frmPirun.h"
#include "project/windows/PirunPages.h"
#include "PirunFixture.h"
#include "support/RecordingMessageSink.h"
#include "support/ScriptedPrompter.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace quarnel;
using namespace quarnel::project;

namespace {

// A window over a copy of house.dvk (4 VNK, two groups), or over none.
struct Fixture : project::testing::PirunFixture {
    explicit Fixture(bool house = true) : PirunFixture(house ? "house.dvk" : "") {}
    dialogs::FlexGrid& links() { return *p().TableLinks; }
    // The groups as the saved file holds them.
    ProjectData Saved() {
        // The project is written and parsed back from disk, so a test compares what the file keeps
        // and not what the window still holds in memory.
        SaveNow();
        ProjectData saved;
        ParseProject(files::ReadWhole(file), saved);
        return saved;
    }
    // QVERIFY leaves the function with a bare return, so it needs a void one; Saved() returns a
    // value and therefore calls this helper.
    void SaveNow() { QVERIFY(window->Store().FileSave(file)); }
    // The rows of the links table, each "VNK1 VNK2 C NX" as the cells read.
    void Type(const std::vector<std::vector<const char*>>& rows) {
        // Grid row 0 is not a link, so two links make three rows, and grid row 1 takes rows[0].
        // The row count is set before the cells are filled.
        links().SetRows(static_cast<int>(rows.size()) + 1);
        for (int r = 1; r <= static_cast<int>(rows.size()); ++r) {
            links().SetTextMatrix(r, 0, std::to_string(r));
            for (int c = 1; c <= 4; ++c)
                links().SetTextMatrix(r, c, rows[static_cast<std::size_t>(r - 1)][c - 1]);
        }
    }
};

} // namespace

// Each test builds its own Fixture, so no group, grid or message carries over from one to the
// next.
class tst_PirunGroups : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void AddDeleteAndClick();
    void DeletingTheShownLastGroup();
    void CellCheckOfVnkColumns_data();
    void CellCheckOfVnkColumns();
    void PastedNumberReportedWhenStored();
    void OneIncompleteLinkIsNoGroup();
    void VnkCountedOnce();
    void InvalidNumberKeepsEveryRow();
    void ButtonsMarkTheProjectChanged();
};

void tst_PirunGroups::AddDeleteAndClick() {
    Fixture f(false);
    f.w().FillAllPages();
    QListWidget& list = *f.p().lvGroups;
    QCOMPARE(list.count(), 0);
    QVERIFY(!f.links().isEnabled());
    // Delete (the button and the key) with no groups changes nothing.
    for (int i = 0; i < 3; ++i) {
        // Repeated, so that a count stepping below zero would show in NGroups.
        f.p().cmdDeleteGroup->click();
        QTest::keyClick(&list, Qt::Key_Delete);
    }
    QCOMPARE(f.d().NGroups, 0);
    QCOMPARE(list.count(), 0);
    f.p().cmdAddGroup->click();
    QCOMPARE(f.d().NGroups, 1);
    QCOMPARE(list.count(), 1);
    QCOMPARE(list.item(0)->text(), QString::fromUtf8("Група 1"));
    // The key kept with the item is separate from the caption shown. Both count groups from 1,
    // while the list's rows count from 0.
    QCOMPARE(list.item(0)->data(Qt::UserRole).toString(), QString("Group1"));
    QVERIFY(!list.item(0)->icon().isNull());
    QVERIFY(f.links().isEnabled());
    f.w().GroupClicked(1);
    // A new group starts with one link: its row number in column 0 and zeros in the other four.
    QCOMPARE(f.links().Rows(), 2);
    for (int c = 0; c <= 4; ++c)
        QCOMPARE(f.links().TextMatrix(1, c), std::string(c == 0 ? "1" : "0"));
    QCOMPARE(f.p().lblLinks->text(), QString::fromUtf8("Връзки в група 1"));
    // A second group is listed, not shown.
    f.p().cmdAddGroup->click();
    QCOMPARE(list.item(1)->text(), QString::fromUtf8("Група 2"));
    QCOMPARE(f.w().CurrentGroup, 1);
    // Each Delete takes the last group, so group 2 goes first and the shown group 1 second.
    QTest::keyClick(&list, Qt::Key_Delete);
    QTest::keyClick(&list, Qt::Key_Delete);
    QCOMPARE(f.d().NGroups, 0);
    QVERIFY(!f.links().isEnabled());
    // Without groups the numbered row 1 stays, but its cells are empty and no longer "0".
    QCOMPARE(f.links().Rows(), 2);
    QCOMPARE(f.links().TextMatrix(1, 0), std::string("1"));
    QCOMPARE(f.links().TextMatrix(1, 1), std::string());
}

void tst_PirunGroups::DeletingTheShownLastGroup() {
    Fixture f;
    f.p().cmdAddGroup->click();
    QCOMPARE(f.d().NGroups, 3);
    f.Type({{"1", "2", "-1", "4"}});
    f.w().GroupClicked(3);
    f.Type({{"3", "4", "-1", "2"}, {"4", "1", "-1", "2"}});
    // Group 1 was stored on leaving it; group 3 is shown and goes.
    const ProjectData& d = f.d();
    f.w().DeleteGroup();
    // The shown group has gone, so the one before it takes its place: group 2, which is list row
    // 1.
    QCOMPARE(f.w().CurrentGroup, 2);
    QCOMPARE(f.p().lvGroups->currentRow(), 1);
    QCOMPARE(f.p().lblLinks->text(), QString::fromUtf8("Връзки в група 2"));
    const GroupRecord& two = d.Groups[2];
    // The expected values come from the project itself, which proves that the grid was filled
    // again from group 2 and does not keep the rows typed for group 3.
    QCOMPARE(f.links().Rows(), two.LinkCount + 1);
    QCOMPARE(f.links().TextMatrix(1, 1), std::to_string(two.Links[1].VLS1));
    // With group 1 shown, deleting leaves the grid as it is.
    f.w().GroupClicked(1);
    f.w().DeleteGroup();
    QCOMPARE(f.w().CurrentGroup, 1);
    // This is the second cell of the row typed for group 1 at the start, back from the project.
    QCOMPARE(f.links().TextMatrix(1, 2), std::string("2"));
    QCOMPARE(f.d().NGroups, 1);
}

// Every case is judged against the 5 VNK the test sets. Columns 1 and 2 hold VNK numbers and have
// that limit; columns 3 and 4 do not, so 6 passes there.
void tst_PirunGroups::CellCheckOfVnkColumns_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");
    QTest::newRow("ВНК 2: 6 of 5") << 2 << "6" << true;
    QTest::newRow("ВНК 1: 6 of 5") << 1 << "6" << true;
    QTest::newRow("ВНК 1: 5,4 rounds to 5 yet reads above") << 1 << "5,4" << true;
    QTest::newRow("ВНК 2: 5 of 5") << 2 << "5" << false;
    QTest::newRow("C: 6") << 3 << "6" << false;
    QTest::newRow("брой X: 6") << 4 << "6" << false;
}

void tst_PirunGroups::CellCheckOfVnkColumns() {
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(bool, refused);
    Fixture f;
    f.w().show();
    f.w().activateWindow();
    // Keyboard focus needs an active window, and the links grid must get the focus to become the
    // window's current Table.
    QVERIFY(QTest::qWaitForWindowActive(&f.w()));
    f.w().ShowPage(3);
    // The house has 4 VNK. With 5, the accepted "5" also shows that the check uses the changed
    // count.
    f.p().txtNVLS->setText("5");
    QTest::keyClick(f.p().txtNVLS, Qt::Key_Return);
    f.w().ShowPage(4);
    QCOMPARE(f.d().NVLS, 5);
    f.links().setFocus();
    QCOMPARE(f.w().Table, &f.links());
    f.links().SetCurrent(1, col);
    f.w().TableMan.EditCell();
    f.w().EditBox().setText(typed);
    QTest::keyClick(&f.w().EditBox(), Qt::Key_Return);
    // A refused value leaves the edit box open for correction; an accepted one closes it.
    QCOMPARE(f.w().EditBox().isVisible(), refused);
    QCOMPARE(f.Said("Номер внк е по-голям от брой ВНК"), refused);
    if (!refused)
        QCOMPARE(Functions::NumVal(f.links().TextMatrix(1, col)), typed.toDouble());
}

void tst_PirunGroups::PastedNumberReportedWhenStored() {
    Fixture f;
    f.w().ShowPage(4);
    // A paste is not checked; storing the group names the number.
    f.Type({{"1", "6", "-1", "2"}});
    QVERIFY(!f.Said("Невалиден"));
    // Going to group 2 stores group 1, and only then is 6 measured against the house's 4 VNK.
    f.w().GroupClicked(2);
    QVERIFY(f.Said("Невалиден номер ВНК2=6 в група 1 връзка 1"));
    // The number is reported but still stored as typed.
    QCOMPARE(f.d().Groups[1].Links[1].VLS2, 6);
}

void tst_PirunGroups::OneIncompleteLinkIsNoGroup() {
    Fixture f(false);
    f.w().FillAllPages();
    f.p().cmdAddGroup->click();
    f.w().GroupClicked(1);
    // The only link of the only group lacks its second VNK, so storing the tables drops the whole
    // group.
    f.Type({{"4", "", "0", "0"}});
    f.w().CommitTables();
    QCOMPARE(f.d().NGroups, 0);
    QCOMPARE(f.Saved().NGroups, 0);
    // Two links, or a second group, are kept.
    Fixture g(false);
    g.w().FillAllPages();
    g.p().cmdAddGroup->click();
    g.Type({{"1", "2", "-1", "1"}, {"3", "", "0", "0"}});
    g.w().CommitTables();
    QCOMPARE(g.d().NGroups, 1);
    QCOMPARE(g.d().Groups[1].LinkCount, 2);
}

void tst_PirunGroups::VnkCountedOnce() {
    Fixture f;
    f.w().ShowPage(4);
    f.Type({{"1", "2", "-1", "2"}, {"2", "3", "-1", "2"}, {"3", "1", "-1", "2"}, {"1", "0", "0", "0"}});
    f.w().CommitTables();
    // The links name 1, 2, 2, 3, 3, 1, 1 and 0: three different VNK, as 0 does not count.
    QCOMPARE(f.d().Groups[1].VLSCount, 3);
    // The same count from a table of the links written out by hand.
    GroupRecord group;
    group.LinkCount = 3;
    // Links count from 1, so element 0 is an empty filler.
    group.Links = {{}, {4, 4, 0, 0}, {9, -2, 0, 0}, {1, 4, 0, 0}};
    // Up to 4, only 4 and 1 count, as 9 and -2 are out of range; up to 9, the 9 joins them.
    QCOMPARE(CountGroupVLS(group, 4), 2);
    QCOMPARE(CountGroupVLS(group, 9), 3);
    QCOMPARE(CountGroupVLS(GroupRecord{}, 4), 0);
}

void tst_PirunGroups::InvalidNumberKeepsEveryRow() {
    Fixture f;
    f.w().ShowPage(4);
    f.Type({{"9", "2", "-1", "3"}, {"2", "3", "-1", "4"}, {"3", "4", "25000,0", "5"}});
    f.w().CommitTables();
    QVERIFY(f.Said("Невалиден номер ВНК1=9 в група 1 връзка 1"));
    const ProjectData saved = f.Saved();
    QCOMPARE(saved.NGroups, 2);
    const GroupRecord& g = saved.Groups[1];
    QCOMPARE(g.LinkCount, 3);
    // The columns are VNK1, VNK2 and NX; row 0 is a filler to match the links, which count from 1.
    const std::int32_t expected[4][3] = {{}, {9, 2, 3}, {2, 3, 4}, {3, 4, 5}};
    for (int i = 1; i <= 3; ++i) {
        QCOMPARE(g.Links[static_cast<std::size_t>(i)].VLS1, expected[i][0]);
        QCOMPARE(g.Links[static_cast<std::size_t>(i)].VLS2, expected[i][1]);
        QCOMPARE(g.Links[static_cast<std::size_t>(i)].NX, expected[i][2]);
    }
    // The comma of "25000,0" is read as the decimal mark.
    QCOMPARE(g.Links[3].C, 25000.f);
    // VNK 2, 3 and 4: the 9 is not one of the project's.
    QCOMPARE(g.VLSCount, 3);
}

void tst_PirunGroups::ButtonsMarkTheProjectChanged() {
    Fixture f;
    QVERIFY(f.d().Saved);
    f.p().cmdAddGroup->click();
    QVERIFY(!f.d().Saved);
    // Saved in between, so that the next check sees the mark left by the delete and not the one
    // left by the add.
    QVERIFY(f.w().Store().FileSave(f.file));
    f.p().cmdDeleteGroup->click();
    QVERIFY(!f.d().Saved);
    // Leaving the page saves the groups the list holds.
    f.w().ShowPage(4);
    f.p().cmdAddGroup->click();
    f.w().ShowPage(1);
    ProjectData saved;
    // Read directly, because Saved() would write the file itself and hide whether leaving the page
    // did. The house's 2 groups went to 3, back to 2 and to 3 again.
    ParseProject(files::ReadWhole(f.file), saved);
    QCOMPARE(saved.NGroups, 3);
}

// The Q_OBJECT class is declared in this .cpp, so the code moc generates for it is included below.
QTEST_MAIN(tst_PirunGroups)
#include "tst_PirunGroups.moc"
