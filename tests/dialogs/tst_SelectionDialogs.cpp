// The candidate picker, the selection by list and the match-properties
// dialog over a real document window. The selections expected are worked out
// by hand from the small frame below.

#include "support/TitleFits.h"
#include "dialogs/frmMatchProp.h"
#include "dialogs/frmSelect.h"
#include "dialogs/frmSelList.h"
#include "dialogs/SelectionDialogs.h"
#include "model/clsFrame.h"
#include "shell/frmDocument.h"
#include "shell/ShellFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

using quarnel::dialogs::frmMatchProp;
using quarnel::dialogs::frmSelect;
using quarnel::dialogs::frmSelList;
using quarnel::shell::frmDocument;
using quarnel::shell::ShellServices;

namespace {

// Drives the three selection dialogs through their real controls and compares the resulting lists,
// selections and element records with values worked out by hand. The services built here go into
// the fixture of Scenario, which makes a fresh four-element frame for the tests that need a
// document. The picker is modal, so its tests queue their clicks with a timer before the blocking
// call. The list window is modeless and destroys itself after closing, so its tests hold it in a
// QPointer and wait for that to become null. The match-properties dialog lives on the test's stack
// and can still be read after it has closed.
ShellServices SelectionDialogs() {
    ShellServices services;
    quarnel::dialogs::InstallSelectionDialogs(services);
    return services;
}

// Row numbers start at 1 and slot 0 is a filler, so List({3, 7}) holds 0, 3, 7 and List({}) holds
// a single 0. An expected empty result therefore has size one, not zero.
LongList List(std::initializer_list<std::int32_t> rows) {
    LongList list{0};
    list.insert(list.end(), rows);
    return list;
}

// Leaves the filler in slot 0 and sorts the rest of its own copy. The list must have that slot, or
// begin() + 1 would pass the end. It lets a test compare which rows are selected without fixing
// the order in which they were selected.
LongList Sorted(LongList list) {
    std::sort(list.begin() + 1, list.end());
    return list;
}

// A document of the kind with joints 1 (0,0), 2 (0,3), 3 (4,3), 4 (4,0),
// three materials, two arbitrary and three reinforced-concrete sections,
// and the elements
//   1: 1-2 vertical,   type 1, material 1, Winkler constant 5
//   2: 2-3 horizontal, type 3, material 0
//   3: 3-4 vertical,   type 2, material 2
//   4: 1-3 diagonal at 36.87° (nearer the X axis), type 1, material 2
struct Scenario {
    // Declared before the document reference, because members are initialised in this order and
    // the reference is taken from the shell's main window.
    quarnel::testing::ShellFixture shell{SelectionDialogs()};
    frmDocument& document = shell.main->Document();

    explicit Scenario(int kind = 1) {
        shell.main->show();
        document.NewDocument(kind);
        clsFrame& frame = Frame();
        // Number 0 asks for a new joint, so the order of these pairs fixes the joint numbers 1 to
        // 4 that the elements below refer to.
        for (const auto& [x, y] : {std::pair{0.f, 0.f}, {0.f, 3.f}, {4.f, 3.f}, {4.f, 0.f}})
            frame.SetJoint(0, x, y);
        // Cleared first so that the count is exactly three whatever a new document brings with it;
        // the tests of the value lists expect "0" to "3" here and "0" to "5" for the sections.
        frame.RemoveProperties(pkMaterials);
        for (int m = 1; m <= 3; ++m)
            frame.AddMaterial(2e7f * m, 0.2f, 1e-5f, 25, 0);
        frame.RemoveProperties(pkSections);
        for (int s = 1; s <= 2; ++s)
            frame.AddSection(0.001f * s, 0.01f, 0.01f, 0.2f, 0.3f, 0.15f, 0);
        frame.RemoveProperties(pkTSections);
        for (int s = 1; s <= 3; ++s)
            frame.AddTsection(0.25f, 0.4f + 0.1f * s, 0, 0, 0, 0, 0);
        // The arguments after the two joints are type, material and section, and the last is the
        // Winkler constant. Changing one of them changes the expected selections of the criteria
        // tests and the copied values of the match-properties tests.
        frame.SetElement(0, 1, 2, 1, 1, 1, 0, 5);
        frame.SetElement(0, 2, 3, 3, 0, 1, 0, 0);
        frame.SetElement(0, 3, 4, 2, 2, 2, 0, 0);
        frame.SetElement(0, 1, 3, 1, 2, 3, 0, 0);
        // The elements' geometry is computed before any test selects by direction. The diagonal
        // rises 3 over 4, so its angle is atan(3/4) = 36.87°, below 45°, and it counts with the
        // horizontal element 2.
        for (std::int32_t i = 1; i <= 4; ++i)
            frame.CalcElementGeometry(i);
        // The tests count selected rows from zero, so nothing may stay selected from the building
        // of the frame.
        frame.DeSelectAll();
        document.Command("ZOOM LIMITS");
    }

    clsFrame& Frame() const { return *document.Frame; }
    // Indexed by element number, from 1. The result refers to the live record in the table, so a
    // test that compares before and after must copy it first.
    const ElementRecord& Element(int i) const { return Frame().ElementTable[std::size_t(i)]; }
};

// Finds a child by both its type and its object name; the brackets in names such as "cmbVal(1)"
// are part of the name. A missing control aborts the run with its name, so callers use the result
// without checking it for null.
template <class Widget> Widget* Control(QWidget* window, const QString& name) {
    auto* control = window->findChild<Widget*>(name);
    if (control == nullptr) qFatal("no control %s", qPrintable(name));
    return control;
}

// ---- frmSelList -------------------------------------------------------------

// One criterion row as the user leaves it: ticked or not, the joining word
// (0 "И", 1 "ИЛИ", -1 none), the criterion's position, the relation (0 "=",
// 1 "НЕ =") and the value's position.
struct Row {
    bool ticked;
    int join, criterion, relation, value;
};
// Positions in the criterion combo box, so they depend on the order of its entries. Query() writes
// them as the words DIR, TYP and MAT.
constexpr int DIR = 0, TYP = 1, MAT = 3;

void Fill(frmSelList& window, int i, const Row& row) {
    QCheckBox* tick = Control<QCheckBox>(&window, QString("chkCrit(%1)").arg(i));
    // The row is ticked while its choices are made, even if it is to end unticked. click() is used
    // instead of setChecked() so that the window reacts as it does to the user.
    if (!tick->isChecked()) tick->click();
    Control<QComboBox>(&window, QString("cmbBool(%1)").arg(i))->setCurrentIndex(row.join);
    // Must come before the value: a change of criterion refills the value list and puts it back on
    // its first entry. Set the other way round, a value of 2 for MAT would be lost when the
    // criterion changed.
    Control<QComboBox>(&window, QString("cmbCrit(%1)").arg(i))->setCurrentIndex(row.criterion);
    Control<QComboBox>(&window, QString("cmbRel(%1)").arg(i))->setCurrentIndex(row.relation);
    Control<QComboBox>(&window, QString("cmbVal(%1)").arg(i))->setCurrentIndex(row.value);
    // Unticked last, which leaves a row with its choices made but switched off, the case that the
    // query has to skip.
    if (!row.ticked) tick->click();
}

} // namespace

// Qt Test runs the private slots as tests and calls a slot ending in _data first to supply its
// rows. Each test builds its own window or Scenario, so no selection or tick passes from one to
// the next.
class SelectionDialogTests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // ---- Candidate picker --------------------------------------------------
    void pickerKeepsTheTickedCandidatesInTheirOrder_data() {
        // QFETCH looks a column up by this name and type at run time, and the values of a row are
        // streamed in the order in which the columns are added. A column renamed or moved here
        // must be changed in the test and the rows too.
        QTest::addColumn<LongList>("candidates");
        QTest::addColumn<QList<int>>("ticks"); // item positions, in the order ticked
        QTest::addColumn<int>("key");
        QTest::addColumn<LongList>("kept");
        QTest::newRow("two, none ticked, Enter")
            << List({3, 7}) << QList<int>{} << int(Qt::Key_Return) << List({});
        // Position 2 is candidate 12 and position 0 is candidate 4. They are ticked in that order,
        // yet the result is 4, 12: the order of the candidates counts, not that of the ticks.
        QTest::newRow("12 and 4 ticked")
            << List({4, 9, 12}) << QList<int>{2, 0} << int(Qt::Key_Return) << List({4, 12});
        QTest::newRow("Esc keeps the ticks")
            << List({4, 9, 12}) << QList<int>{1} << int(Qt::Key_Escape) << List({9});
        // Position 0 is toggled twice and ends unticked, position 1 once, so of 4 and 9 just 9
        // stays.
        QTest::newRow("ticked and unticked again")
            << List({4, 9}) << QList<int>{0, 1, 0} << int(Qt::Key_Return) << List({9});
    }
    void pickerKeepsTheTickedCandidatesInTheirOrder() {
        QFETCH(LongList, candidates);
        QFETCH(QList<int>, ticks);
        QFETCH(int, key);
        QFETCH(LongList, kept);
        QWidget owner;
        owner.show();
        // Queued before the call that opens the picker, since SelectWhat returns only after the
        // window has closed. The timer fires inside the picker's own event loop, when it is the
        // active modal window.
        QTimer::singleShot(0, &owner, [&] {
            auto* window = qobject_cast<frmSelect*>(QApplication::activeModalWidget());
            QVERIFY(window != nullptr);
            QListWidget* list = Control<QListWidget>(window, "List");
            QCOMPARE(list->count(), Rows(candidates));
            for (const int k : ticks) {
                QListWidgetItem* item = list->item(k);
                item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked
                                                                      : Qt::Checked);
            }
            QTest::keyClick(list, Qt::Key(key));
        });
        // A failed check leaves only the lambda above, with the picker still open and SelectWhat
        // still waiting. After five seconds this closes it so that the run goes on. With owner as
        // context, the timer dies with the test and cannot close a later test's window.
        QTimer::singleShot(5000, &owner, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        });
        // The list is both input and output: the candidates go in and the ticked ones come back in
        // the same variable.
        frmSelect::SelectWhat(&owner, candidates, " Възел ");
        QCOMPARE(candidates, kept);
    }

    void pickerLabelsEachCandidate() {
        QWidget owner;
        owner.show();
        // Filled while the picker is open and compared after the call, so the check does not
        // depend on the window still existing.
        QStringList shown;
        QTimer::singleShot(0, &owner, [&] {
            auto* window = qobject_cast<frmSelect*>(QApplication::activeModalWidget());
            QVERIFY(window != nullptr);
            QCOMPARE(window->windowTitle(), QString::fromUtf8("Избери"));
            QListWidget* list = Control<QListWidget>(window, "List");
            for (int k = 0; k < list->count(); ++k)
                shown << list->item(k)->text();
            window->close(); // the close box, like Enter, keeps the ticks
        });
        LongList candidates = List({12, 105});
        frmSelect::SelectWhat(&owner, candidates, " Елемент ");
        // A label is the caller's text followed directly by the number: " Елемент " and 12 give "
        // Елемент 12". The blank between them belongs to the text passed in.
        QCOMPARE(shown, (QStringList{QString::fromUtf8(" Елемент 12"),
                                     QString::fromUtf8(" Елемент 105")}));
        QCOMPARE(candidates, List({}));
    }

    // The document's models ask the picker over the main window.
    void modelsOfTheDocumentAskThePicker() {
        Scenario scenario;
        // Read inside the timer, while the picker is open, and compared once the call has
        // returned.
        QWidget* owner = nullptr;
        QTimer::singleShot(0, scenario.shell.main.get(), [&] {
            QWidget* window = QApplication::activeModalWidget();
            QVERIFY(qobject_cast<frmSelect*>(window) != nullptr);
            owner = window->parentWidget();
            QListWidget* list = Control<QListWidget>(window, "List");
            list->item(1)->setCheckState(Qt::Checked);
            QTest::keyClick(list, Qt::Key_Return);
        });
        LongList candidates = List({2, 3});
        // Checks that the document's model has a picker attached before calling it, so a missing
        // one is reported as a failed check.
        QVERIFY(scenario.Frame().SelectWhat);
        scenario.Frame().SelectWhat(candidates, " Възел ");
        QCOMPARE(candidates, List({3}));
        QCOMPARE(owner, static_cast<QWidget*>(scenario.shell.main.get()));
    }

    // ---- Selection by list ---------------------------------------------------
    void jointModeSelectsByNumbersOnly() {
        Scenario scenario;
        // Init returns at once with the window open, so the test works on it directly, without a
        // timer.
        QPointer<frmSelList> window = frmSelList::Init(scenario.document, "JOI");
        QCOMPARE(window->windowTitle(), QString::fromUtf8("Маркиране на възли"));
        QVERIFY(Control<QCheckBox>(window, "chkCrit(0)")->isChecked());
        QLineEdit* numbers = Control<QLineEdit>(window, "txtList");
        QVERIFY(numbers->isEnabled());
        for (int i = 1; i <= 3; ++i) {
            QCheckBox* tick = Control<QCheckBox>(window, QString("chkCrit(%1)").arg(i));
            QVERIFY(!tick->isEnabled());
            // A mouse event is used because it must be refused by the disabled box itself. The
            // number field is checked again afterwards: a click that got through would have
            // switched from the list to the criteria.
            QTest::mouseClick(tick, Qt::LeftButton);
            QVERIFY(!tick->isChecked());
        }
        QVERIFY(numbers->isEnabled());
        // Typed out of order on purpose; the comparison sorts the selection, so just the set {2,
        // 4} matters.
        numbers->setText("4,2");
        Control<QPushButton>(window, "cmdOK")->click();
        QCOMPARE(Sorted(scenario.Frame().SelectedJoints()), List({2, 4}));
        QCOMPARE(Rows(scenario.Frame().SelectedElements()), 0);
        // The window is destroyed later from the event loop, not inside the click. QTRY_VERIFY
        // keeps processing events until the pointer clears or its timeout passes.
        QTRY_VERIFY(window.isNull());
        // The selection is one undo step.
        scenario.document.Command("UNDO");
        QCOMPARE(Rows(scenario.Frame().SelectedJoints()), 0);
    }

    void elementModeReadsNumberLists_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<LongList>("selected");
        QTest::newRow("list") << "1,3" << List({1, 3});
        QTest::newRow("range") << "2-4" << List({2, 3, 4});
        // The first two numbers give the step and the third the end: 1, 3, 5 with step 3 - 1 = 2.
        // The frame has four elements, so 5 is dropped and 1 and 3 remain.
        QTest::newRow("series by 2, 5 beyond the count") << "1-3-5" << List({1, 3});
        QTest::newRow("numbers above the count skipped") << "3,4,9" << List({3, 4});
    }
    void elementModeReadsNumberLists() {
        QFETCH(QString, text);
        QFETCH(LongList, selected);
        Scenario scenario;
        QPointer<frmSelList> window = frmSelList::Init(scenario.document, "ELE");
        QCOMPARE(window->windowTitle(), QString::fromUtf8("Маркиране на елементи"));
        QLineEdit* numbers = Control<QLineEdit>(window, "txtList");
        QTest::keyClicks(numbers, text);
        // The key goes to the text field, so this also checks that Enter reaches the window's
        // button while the field is being edited.
        QTest::keyClick(numbers, Qt::Key_Return); // Enter is "Маркирай"
        QCOMPARE(Sorted(scenario.Frame().SelectedElements()), selected);
        QTRY_VERIFY(window.isNull());
    }

    void materialModeSelectsMaterialZeroAtOnce() {
        Scenario scenario;
        QPointer<frmSelList> window = frmSelList::Init(scenario.document, "MAT");
        QVERIFY(Control<QCheckBox>(window, "chkCrit(1)")->isChecked());
        QVERIFY(!Control<QCheckBox>(window, "chkCrit(0)")->isChecked());
        QVERIFY(!Control<QLineEdit>(window, "txtList")->isEnabled());
        QCOMPARE(Control<QComboBox>(window, "cmbCrit(1)")->currentText(),
                 QString::fromUtf8("МАТЕРИАЛ"));
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(Control<QComboBox>(window, QString("cmbRel(%1)").arg(i))->currentText(),
                     QString("="));
        QComboBox* values = Control<QComboBox>(window, "cmbVal(1)");
        QCOMPARE(values->currentText(), QString("0"));
        QCOMPARE(values->count(), 4); // "0" to the three materials
        QVERIFY(values->isEnabled());
        QVERIFY(!Control<QComboBox>(window, "cmbVal(2)")->isEnabled());
        // Pressed with nothing chosen by hand: the opening state already reads material = 0, which
        // fits element 2 alone.
        Control<QPushButton>(window, "cmdOK")->click();
        QCOMPARE(Sorted(scenario.Frame().SelectedElements()), List({2}));
        QTRY_VERIFY(window.isNull());
    }

    void valueListsFollowTheModel() {
        Scenario scenario;
        QPointer<frmSelList> window = frmSelList::Init(scenario.document, "SEC");
        QComboBox* values = Control<QComboBox>(window, "cmbVal(1)");
        QStringList shown;
        for (int k = 0; k < values->count(); ++k)
            shown << values->itemText(k);
        // Two arbitrary and three reinforced-concrete sections.
        QCOMPARE(shown, (QStringList{"0", "1", "2", "3", "4", "5"}));
        // Changing the criterion refills the same value box, so the pointer stays good while its
        // entries are replaced.
        Control<QComboBox>(window, "cmbCrit(1)")->setCurrentIndex(TYP);
        shown.clear();
        for (int k = 0; k < values->count(); ++k)
            shown << values->itemText(k);
        // The blank first entry makes an entry's position equal to the type number: position 1 is
        // type 1, as in the query "TYP = 1".
        QCOMPARE(shown, (QStringList{" ", QString::fromUtf8("СТАВА-СТАВА"),
                                     QString::fromUtf8("ЗАПЪВАНЕ-СТАВА"),
                                     QString::fromUtf8("ЗАПЪВАНЕ-ЗАПЪВАНЕ")}));
        QCOMPARE(values->currentIndex(), 0);
        window->close();
    }

    void criteriaBuildTheQuery_data() {
        QTest::addColumn<QList<Row>>("rows");
        QTest::addColumn<QString>("query");
        QTest::addColumn<LongList>("selected");
        // A criterion of -1 marks a row that the test does not touch, so it stays as the window
        // opened it.
        const Row none{false, -1, -1, 0, -1};
        // Type 1 gives elements 1 and 4. Material other than 2 gives 1 (material 1) and 2
        // (material 0). Together they are 1, 2 and 4.
        QTest::newRow("TYP = 1 OR NOT MAT = 2")
            << QList<Row>{{true, -1, TYP, 0, 1}, {true, 1, MAT, 1, 2}, none}
            << "TYP = 1 OR NOT MAT = 2 " << List({1, 2, 4});
        // A ticked row without a joining word ends the query there. Row 3 would have added element
        // 3, which is vertical; its absence shows that the row was not read.
        QTest::newRow("no joining word in row 2: row 3 ignored")
            << QList<Row>{{true, -1, TYP, 0, 1}, {true, -1, MAT, 0, 2}, {true, 1, DIR, 0, 1}}
            << "TYP = 1 " << List({1, 4});
        // A row that is merely unticked does not end the query: row 3 still joins with its own OR.
        // Type 1 gives 1 and 4, direction 1 adds the verticals 1 and 3.
        QTest::newRow("an unticked row is left out")
            << QList<Row>{{true, -1, TYP, 0, 1}, {false, 1, MAT, 0, 0}, {true, 1, DIR, 0, 1}}
            << "TYP = 1 OR DIR = 1 " << List({1, 3, 4});
        // Of the type 1 elements 1 and 4, only the diagonal 4 has direction 0, being nearer the X
        // axis.
        QTest::newRow("AND joins")
            << QList<Row>{{true, -1, TYP, 0, 1}, {true, 0, DIR, 0, 0}, none}
            << "TYP = 1 AND DIR = 0 " << List({4});
        // The first ticked row needs no joining word, so the -1 in row 2 does not stop the query
        // here as it does when row 1 is ticked.
        QTest::newRow("row 1 unticked: row 2 is the first term")
            << QList<Row>{{false, -1, TYP, 0, 1}, {true, -1, MAT, 0, 2}, none} << "MAT = 2 "
            << List({3, 4});
    }
    void criteriaBuildTheQuery() {
        QFETCH(QList<Row>, rows);
        QFETCH(QString, query);
        QFETCH(LongList, selected);
        Scenario scenario;
        QPointer<frmSelList> window = frmSelList::Init(scenario.document, "TYP");
        // The window's rows are numbered from 1, the list's from 0, hence the i - 1.
        for (int i = 1; i <= 3; ++i)
            if (rows[i - 1].criterion >= 0) Fill(*window, i, rows[i - 1]);
        // Read before "cmdOK" is pressed, because the window goes away after that. The expected
        // texts end in a blank, which is part of the query.
        QCOMPARE(QString::fromStdString(window->Query()), query);
        Control<QPushButton>(window, "cmdOK")->click();
        QCOMPARE(Sorted(scenario.Frame().SelectedElements()), selected);
    }

    void tickBoxesExcludeEachOther() {
        Scenario scenario;
        QPointer<frmSelList> window = frmSelList::Init(scenario.document, "OFF");
        QCheckBox* numbers = Control<QCheckBox>(window, "chkCrit(0)");
        numbers->click();
        QVERIFY(!Control<QCheckBox>(window, "chkCrit(1)")->isChecked());
        QVERIFY(!Control<QComboBox>(window, "cmbVal(1)")->isEnabled());
        // The choices stay while the row is unticked.
        QCOMPARE(Control<QComboBox>(window, "cmbCrit(1)")->currentText(),
                 QString::fromUtf8("БЕЗКР. КОР. ЗОНА"));
        QVERIFY(Control<QLineEdit>(window, "txtList")->isEnabled());
        Control<QCheckBox>(window, "chkCrit(2)")->click();
        QVERIFY(!numbers->isChecked());
        QVERIFY(!Control<QLineEdit>(window, "txtList")->isEnabled());
        QVERIFY(Control<QComboBox>(window, "cmbCrit(2)")->isEnabled());
        // Cancel selects nothing.
        scenario.Frame().QuickSelect("1", 1);
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(window.isNull());
        QCOMPARE(scenario.Frame().SelectedElements(), List({1}));
    }

    // ---- Match properties ------------------------------------------------------
    void allBoxTurnsGreyWhileTheBoxesDiffer() {
        Scenario scenario;
        // The second argument is the number of the element whose properties are to be copied.
        frmMatchProp dialog(scenario.document, 1);
        dialog.show();
        QCheckBox* all = Control<QCheckBox>(&dialog, "chkAll");
        QCheckBox* material = Control<QCheckBox>(&dialog, "chkPropList(2)");
        QCOMPARE(material->text(), QString::fromUtf8("Материал"));
        QCOMPARE(all->checkState(), Qt::Checked);
        material->click();
        QCOMPARE(all->checkState(), Qt::PartiallyChecked);
        material->click();
        QCOMPARE(all->checkState(), Qt::Checked);
        all->click();
        // Goes over the boxes of the other stages too, hidden or not: the common box sets them
        // all, so one click clears the whole dialog.
        for (int i = 0; i < frmMatchProp::Properties; ++i)
            QCOMPARE(Control<QCheckBox>(&dialog, QString("chkPropList(%1)").arg(i))->checkState(),
                     Qt::Unchecked);
        all->click();
        for (int i = 0; i < frmMatchProp::Properties; ++i)
            QCOMPARE(Control<QCheckBox>(&dialog, QString("chkPropList(%1)").arg(i))->checkState(),
                     Qt::Checked);
    }

    // The window is wide enough for its whole title in a bold face, the title bar's icon and its
    // three buttons (each more than a text height).
    void titleFitsItsWindow() {
        Scenario scenario;
        frmMatchProp dialog(scenario.document, 1);
        dialog.show();
        QVERIFY(quarnel::testing::TitleFits(dialog));
    }

    // The beam section box counts only where it is enabled, in a grillage.
    void beamSectionBoxCountsInGrillagesOnly_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("all");
        QTest::newRow("plane frame") << 1 << false << int(Qt::Checked);
        QTest::newRow("grillage") << 2 << true << int(Qt::PartiallyChecked);
    }
    void beamSectionBoxCountsInGrillagesOnly() {
        QFETCH(int, kind);
        QFETCH(bool, enabled);
        QFETCH(int, all);
        Scenario scenario(kind);
        frmMatchProp dialog(scenario.document, 1);
        dialog.show();
        QCheckBox* chkAll = Control<QCheckBox>(&dialog, "chkAll");
        // The common box starts ticked, so one click clears the others and gives the loop below a
        // known start.
        chkAll->click(); // all unticked
        QCheckBox* beam = Control<QCheckBox>(&dialog, "chkPropList(5)");
        QCOMPARE(beam->isEnabled(), enabled);
        // Ticks everything except box 5, the beam section. In a plane frame that box is disabled
        // and left out of the count, so the common box turns fully ticked; in a grillage it counts
        // as unticked and the common box turns grey.
        for (int i = 0; i < frmMatchProp::Properties; ++i)
            if (i != 5) Control<QCheckBox>(&dialog, QString("chkPropList(%1)").arg(i))->click();
        QCOMPARE(int(chkAll->checkState()), all);
    }

    void framesFollowTheStage_data() {
        QTest::addColumn<int>("job");
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("editing") << 0 << QList<int>{0, 1, 2, 3, 4, 5};
        QTest::newRow("RC design") << 2 << QList<int>{6, 7, 8, 9, 10, 11, 12};
        QTest::newRow("steel design") << 3 << QList<int>{6, 7, 13, 14};
    }
    void framesFollowTheStage() {
        QFETCH(int, job);
        QFETCH(QList<int>, shown);
        Scenario scenario;
        // Set before the dialog is built, so that it opens for this stage.
        scenario.Frame().SetJob(job);
        frmMatchProp dialog(scenario.document, 1);
        dialog.show();
        QList<int> visible;
        // isVisibleTo also takes the hidden parents below the dialog into account, so a box inside
        // a hidden group counts as not shown.
        for (int i = 0; i < frmMatchProp::Properties; ++i)
            if (Control<QCheckBox>(&dialog, QString("chkPropList(%1)").arg(i))->isVisibleTo(&dialog))
                visible << i;
        QCOMPARE(visible, shown);
    }

    // Element 1 (type 1, material 1, Winkler 5, section 1) to elements 3
    // and 4: everything ticked but the material.
    void continueCopiesTheTickedPropertiesOnly() {
        Scenario scenario;
        clsFrame& frame = scenario.Frame();
        frame.QuickSelect("3,4", 1);
        // Copies, not references: OK rewrites these same records in the table, and a reference
        // would be compared with itself.
        const ElementRecord before3 = scenario.Element(3), before4 = scenario.Element(4);
        const ElementRecord source = scenario.Element(1);
        frmMatchProp dialog(scenario.document, 1);
        dialog.show();
        Control<QCheckBox>(&dialog, "chkPropList(2)")->click();
        Control<QPushButton>(&dialog, "OKButton")->click();
        QVERIFY(!dialog.isVisible());
        for (int i : {3, 4}) {
            const ElementRecord& e = scenario.Element(i);
            QCOMPARE(e.Type1, source.Type1);
            QCOMPARE(e.Winkler, source.Winkler);
            QCOMPARE(e.SecType, source.SecType);
            QCOMPARE(e.Section, source.Section);
            // Both targets have material 2 and the source has 1, so a material copied in spite of
            // the cleared box would show up here.
            QCOMPARE(e.Material, (i == 3 ? before3 : before4).Material);
        }
        QCOMPARE(scenario.Element(2).Type1, std::uint8_t(3)); // not selected
        // Continuing also clears the selection, even if nothing was ticked, as the next test
        // shows.
        QCOMPARE(Rows(frame.SelectedElements()), 0);
    }

    void nothingTickedCopiesNothing() {
        Scenario scenario;
        scenario.Frame().QuickSelect("3", 1);
        const ElementRecord before = scenario.Element(3);
        frmMatchProp dialog(scenario.document, 1);
        dialog.show();
        // The dialog opens with the common box ticked, so this one click clears every property.
        Control<QCheckBox>(&dialog, "chkAll")->click();
        Control<QPushButton>(&dialog, "OKButton")->click();
        const ElementRecord& after = scenario.Element(3);
        QCOMPARE(after.Type1, before.Type1);
        QCOMPARE(after.Material, before.Material);
        QCOMPARE(after.Section, before.Section);
        QCOMPARE(after.Winkler, before.Winkler);
        QCOMPARE(Rows(scenario.Frame().SelectedElements()), 0);
    }

    // "Отказ" and Esc clear the selection; the close box changes nothing.
    void cancelCopiesNothing_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("selected");
        QTest::newRow("Отказ") << "button" << 0;
        QTest::newRow("Esc") << "escape" << 0;
        // The one way out that keeps the selection: element 3 stays selected, hence the count of
        // 1.
        QTest::newRow("close box") << "close" << 1;
    }
    void cancelCopiesNothing() {
        QFETCH(QString, way);
        QFETCH(int, selected);
        Scenario scenario;
        scenario.Frame().QuickSelect("3", 1);
        frmMatchProp dialog(scenario.document, 1);
        dialog.show();
        if (way == "button")
            Control<QPushButton>(&dialog, "CancelButton")->click();
        else if (way == "escape")
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.close();
        // Element 3 has type 2 and the source type 1, so an unchanged 2 shows that nothing was
        // copied.
        QCOMPARE(scenario.Element(3).Type1, std::uint8_t(2));
        QCOMPARE(Rows(scenario.Frame().SelectedElements()), selected);
        QVERIFY(!dialog.isVisible());
    }
};

QTEST_MAIN(SelectionDialogTests)
#include "tst_SelectionDialogs.moc"
