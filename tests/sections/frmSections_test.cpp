// The steel-section list over a real document window: the working copy and
// its lines, the editor and the library it opens, deleting, saving with the
// elements' references renumbered, and assigning sections and materials to
// picked elements. After every scenario the model's bookkeeping holds: each
// row's use count is the number of elements naming it and the identifiers
// are the row numbers.
#include "support/TestPaths.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <functional>
#include <string>
#include <vector>

#include "model/clsFrame.h"
#include "sections/SectionEngine.h"
#include "sections/clsSection.h"
#include "sections/windows/frmSection.h"
#include "sections/windows/frmSectionLib.h"
#include "sections/windows/frmSections.h"
#include "shell/ShellFixture.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "view/clsView.h"

using quarnel::platform::Prompter;
using quarnel::sections::frmSection;
using quarnel::sections::frmSectionLib;
using quarnel::sections::frmSections;
using quarnel::shell::frmDocument;
using quarnel::shell::ShellServices;

namespace {

ShellServices WithSteelSections() {
    quarnel::sections::InstallSectionEngine();
    ShellServices services;
    quarnel::sections::InstallSteelSections(services);
    return services;
}

// A beam of six elements on joints 1..7 along x in a new plane-frame
// document; the section table holds the named sections (I 200 × 100) and
// the elements the given references (0: its RC section). Two materials
// besides.
struct Scenario {
    quarnel::testing::ShellFixture shell{WithSteelSections()};
    frmDocument& document = shell.main->Document();
    int copies = 0;

    explicit Scenario(const std::vector<std::string>& sections = {},
                      const std::vector<int>& references = {}) {
        shell.main->show();
        document.NewDocument(1);
        clsFrame& frame = Frame();
        for (int j = 0; j < 7; ++j) frame.SetJoint(0, static_cast<float>(j), 0);
        for (int i = 1; i <= 6; ++i) {
            std::int32_t element = 0;
            frame.AddElement(element, i, i + 1, 0, 0, 0, 0, false);
        }
        frame.MaterialTable.resize(1);
        frame.AddMaterial(200000, 0.3f, 0.5f, 80000, 0);
        frame.AddMaterial(30000, 0.25f, 0.125f, 12000, 0);
        SteelSectionTable& table = frame.SSections();
        for (const std::string& caption : sections) {
            table.Add();
            table.Row() = {.Caption = caption, .Shape = 'I', .H = 200, .S = 6, .B1 = 100, .T1 = 10,
                           .b2 = 100, .T2 = 10};
            table.Row().ID = table.MaxID;
            clsSection::Properties(table.Row());
        }
        for (std::size_t k = 0; k < references.size(); ++k) {
            if (references[k] == 0) continue;
            ElementRecord& e = frame.ElementTable[k + 1];
            e.SecType = 1;
            e.Section = references[k];
            ++table.Row(references[k]).Use;
        }
        frame.Changed.Subscribe([this] { ++copies; });
        document.Command("ZOOM LIMITS");
    }

    clsFrame& Frame() const { return *document.Frame; }
    SteelSectionTable& Table() const { return Frame().SSections(); }
    frmSections* Open() const { return frmSections::Open(document); }
    frmSections* Shown() const {
        return shell.main->findChild<frmSections*>(QString(), Qt::FindDirectChildrenOnly);
    }
    // The library references of elements 1..6 (0: not a library section).
    std::vector<int> References() const {
        std::vector<int> refs;
        for (int i = 1; i <= 6; ++i) {
            const ElementRecord& e = Frame().ElementTable[static_cast<std::size_t>(i)];
            refs.push_back(e.SecType == 1 ? e.Section : 0);
        }
        return refs;
    }
    std::vector<std::string> Captions() const {
        std::vector<std::string> captions;
        for (int r = 1; r <= Table().Count(); ++r) captions.push_back(Table().Row(r).Caption);
        return captions;
    }
    // Runs `step` once the blocking pick that follows has begun.
    void WhileWaiting(std::function<void()> step) {
        quarnel::view::clsView& view = document.View();
        QTimer::singleShot(0, &view, std::move(step));
        QTimer::singleShot(5000, &view, [&view] { view.Cancel(); });
    }
    bool CommandsUsable() const { return document.MenuItemEnabled("mnuDrawJoints"); }

    // Every row's use count is the number of elements naming it, every
    // reference names a row, the identifiers are the row numbers.
    void CheckInvariants() const {
        const SteelSectionTable& table = Table();
        std::vector<int> uses(static_cast<std::size_t>(table.Count()) + 1, 0);
        for (const int ref : References()) {
            QVERIFY2(ref >= 0 && ref <= table.Count(), "a reference beyond the table");
            if (ref > 0) ++uses[static_cast<std::size_t>(ref)];
        }
        for (int r = 1; r <= table.Count(); ++r) {
            QCOMPARE(table.Row(r).Use, uses[static_cast<std::size_t>(r)]);
            QCOMPARE(table.Row(r).ID, r);
        }
    }
};

QStringList Lines(frmSections& window) {
    QStringList lines;
    for (const std::string& line : window.SectionLines()) lines << QString::fromStdString(line);
    return lines;
}
QListWidget* List(frmSections& window) {
    return window.findChild<QListWidget*>("lstSections");
}
QAction* Button(frmSections& window, const char* key) {
    return window.findChild<QAction*>(key);
}
void Select(frmSections& window, int line) {
    List(window)->setCurrentRow(line);
}
int SelectedLine(frmSections& window) {
    const auto selected = List(window)->selectedItems();
    return selected.isEmpty() ? -1 : List(window)->row(selected.front());
}
// The editor shown; a closed one waits for the event loop to delete it.
frmSection* Editor(frmSections& window) {
    for (frmSection* editor : window.findChildren<frmSection*>())
        if (editor->isVisible()) return editor;
    return nullptr;
}

} // namespace

class FrmSectionsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The SECTION command's steel option: other tool windows closed, the
    // elements labelled with their sections, only elements picked until the
    // window closes.
    void opensAsTheSectionCommandAsks() {
        Scenario scenario({"A", "B"}, {1, 1, 0, 2});
        auto* other = new QDialog(scenario.shell.main.get(), Qt::Tool);
        other->setProperty("Tag", "Tool");
        other->show();
        scenario.shell.main->Services().steelSections(scenario.document);
        frmSections* window = scenario.Shown();
        QVERIFY(window != nullptr);
        QVERIFY(!other->isVisible());
        QVERIFY(window->isVisible());
        QVERIFY(!window->isModal());
        QCOMPARE(window->windowTitle(), QString("Напр. сечения - стомана"));
        QCOMPARE(window->property("Tag").toString(), QString("Tool"));
        QCOMPARE(int(scenario.Frame().ElementLabels), 4);
        QVERIFY(!scenario.Frame().FilterJoints);
        QVERIFY(scenario.Frame().FilterElements);
        QVERIFY(!scenario.Frame().FilterAreas);
        QCOMPARE(Lines(*window), (QStringList{"1 - A", "2 - B"}));
        QCOMPARE(SelectedLine(*window), 1); // the last line read
        QVERIFY(window->Saved());
        const std::vector<std::pair<const char*, const char*>> tips = {
            {"New", "Ново сечение"},        {"Open", "Стандартно сечение - библиотека"},
            {"View", "Преглед/редактиране"}, {"Delete", "Изтриване"},
            {"Save", "Запис на данните"},    {"Elements", "Присвояване на елементи"},
            {"Draw", "Чертай сечение в ZWCAD"}};
        for (const auto& [key, tip] : tips) {
            QVERIFY2(Button(*window, key) != nullptr, key);
            QCOMPARE(Button(*window, key)->toolTip(), QString(tip));
            QVERIFY2(!Button(*window, key)->icon().isNull(), key);
        }
        QVERIFY(Button(*window, "ACAD") != nullptr);
        // The materials with their names; of two the second is chosen.
        auto* materials = window->findChild<QComboBox*>("cmbMaterial");
        QCOMPARE(materials->count(), 2);
        QCOMPARE(materials->itemText(0), QString("1: E= 200000; n= 0.3; a= 0.5; G= 80000"));
        QCOMPARE(materials->itemText(1), QString("2: E= 30000; n= 0.25; a= 0.125; G= 12000"));
        QCOMPARE(materials->currentIndex(), 1);
        QVERIFY(window->findChild<QCheckBox*>("chkMaterial")->isChecked());
        window->findChild<QCheckBox*>("chkMaterial")->click();
        QVERIFY(!materials->isEnabled());
        // Nothing changed: closing asks nothing and every kind is picked again.
        window->close();
        QVERIFY(scenario.shell.prompter.questions.empty());
        QVERIFY(scenario.Frame().FilterJoints && scenario.Frame().FilterElements &&
                scenario.Frame().FilterAreas);
        scenario.CheckInvariants();
    }

    void oneMaterialIsChosenNoneLeavesTheListEmpty() {
        for (const int rows : {0, 1}) {
            Scenario scenario;
            scenario.Frame().MaterialTable.resize(static_cast<std::size_t>(rows) + 1);
            frmSections* window = scenario.Open();
            auto* materials = window->findChild<QComboBox*>("cmbMaterial");
            QCOMPARE(materials->count(), rows);
            QCOMPARE(materials->currentIndex(), rows - 1);
        }
    }

    // An empty document lists nothing; "New" opens the editor on an "I"
    // named "S1" with the list locked; its "Save" appends the section.
    void anEmptyDocumentStartsTheFirstSection() {
        Scenario scenario;
        frmSections* window = scenario.Open();
        QVERIFY(Lines(*window).isEmpty());
        Button(*window, "New")->trigger();
        frmSection* editor = Editor(*window);
        QVERIFY(editor != nullptr && editor->isVisible());
        QCOMPARE(editor->findChild<QLineEdit*>("txtCaption")->text(), QString("S1"));
        QVERIFY(editor->findChild<QAction*>("I")->isChecked());
        QCOMPARE(editor->EditedSection().Shape(), std::string("I"));
        QCOMPARE(editor->EditedSection().ID(), 1);
        QCOMPARE(editor->pos(), window->pos());
        QVERIFY(!window->findChild<QWidget*>("body")->isEnabled());
        QVERIFY(!window->Saved());
        editor->findChild<QAction*>("Save")->trigger();
        QVERIFY(window->findChild<QWidget*>("body")->isEnabled());
        QCOMPARE(Lines(*window), QStringList{"1 - S1"});
        QCOMPARE(SelectedLine(*window), 0);
        QCOMPARE(window->WorkingSections().Count(), 1);
        QCOMPARE(scenario.Table().Count(), 0); // the document waits for "Save"
        // A second "New" takes the selected section as its template.
        Button(*window, "New")->trigger();
        editor = Editor(*window);
        QCOMPARE(editor->findChild<QLineEdit*>("txtCaption")->text(), QString("S2"));
        QCOMPARE(editor->EditedSection().ID(), 2);
        editor->findChild<QAction*>("Save")->trigger();
        QCOMPARE(Lines(*window), (QStringList{"1 - S1", "2 - S2"}));
        Button(*window, "Save")->trigger();
        QCOMPARE(scenario.Captions(), (std::vector<std::string>{"S1", "S2"}));
        QCOMPARE(scenario.Table().Row(2).H, 200.0); // the template's height
        QVERIFY(window->Saved());
        scenario.CheckInvariants();
    }

    // Viewing marks the copy changed even when the editor is left with
    // "Quit": closing asks, Cancel keeps the window, No drops the copy.
    void viewThenQuitStillAsksOnClosing() {
        Scenario scenario({"A"}, {1});
        frmSections* window = scenario.Open();
        Button(*window, "View")->trigger();
        frmSection* editor = Editor(*window);
        QVERIFY(editor != nullptr);
        QCOMPARE(editor->findChild<QLineEdit*>("txtCaption")->text(), QString("A"));
        editor->findChild<QLineEdit*>("txtCaption")->setText("A2");
        editor->findChild<QAction*>("Quit")->trigger();
        QCOMPARE(Lines(*window), QStringList{"1 - A"});
        scenario.shell.prompter.answers = {Prompter::Answer::Cancel};
        window->close();
        QCOMPARE(scenario.shell.prompter.questions, std::vector<std::string>{"Запис на данни?"});
        QVERIFY(window->isVisible());
        scenario.shell.prompter.answers = {Prompter::Answer::Cancel};
        QTest::keyClick(window, Qt::Key_Escape); // Esc closes as the close box does
        QCOMPARE(scenario.shell.prompter.questions.size(), std::size_t(2));
        QVERIFY(window->isVisible());
        QVERIFY(!scenario.Frame().FilterJoints); // still picking elements only
        scenario.shell.prompter.answers = {Prompter::Answer::No};
        window->close();
        QVERIFY(!window->isVisible());
        QCOMPARE(scenario.Captions(), std::vector<std::string>{"A"});
        QVERIFY(scenario.Frame().FilterJoints);
        scenario.CheckInvariants();
    }

    // "View" and "Save" in the editor replace the selected record; Yes on
    // closing writes the copy.
    void anEditedSectionReplacesItsLine() {
        Scenario scenario({"A", "B"}, {1, 2, 2});
        frmSections* window = scenario.Open();
        Select(*window, 0);
        QTest::keyRelease(List(*window), Qt::Key_F2);
        frmSection* editor = Editor(*window);
        QVERIFY(editor != nullptr);
        editor->findChild<QLineEdit*>("txtCaption")->setText("A2");
        editor->findChild<QAction*>("Save")->trigger();
        QCOMPARE(Lines(*window), (QStringList{"1 - A2", "2 - B"}));
        QCOMPARE(window->WorkingSections().Row(1).Use, 1); // kept from the record
        scenario.shell.prompter.answers = {Prompter::Answer::Yes};
        window->close();
        QCOMPARE(scenario.Captions(), (std::vector<std::string>{"A2", "B"}));
        QCOMPARE(scenario.References(), (std::vector<int>{1, 2, 2, 0, 0, 0}));
        scenario.CheckInvariants();
    }

    void viewAndDeleteWithoutASelection() {
        Scenario scenario({"A"});
        frmSections* window = scenario.Open();
        List(*window)->clearSelection();
        QVERIFY(!Button(*window, "View")->isEnabled());
        window->EditSelectedSection(); // F2 and the double click
        Button(*window, "Delete")->trigger();
        QVERIFY(Editor(*window) == nullptr);
        QCOMPARE(scenario.shell.Messages().count("Няма избрано сечение."), 2);
        QVERIFY(scenario.shell.prompter.questions.empty());
        QCOMPARE(Lines(*window), QStringList{"1 - A"});
    }

    // A used section cannot be deleted; once its elements have another
    // section it can.
    void aUsedSectionIsKeptUntilItsElementsChange() {
        Scenario scenario({"A", "B"}, {1, 1, 1});
        frmSections* window = scenario.Open();
        Select(*window, 0);
        QVERIFY(!Button(*window, "Delete")->isEnabled());
        QVERIFY(Button(*window, "View")->isEnabled());
        window->DeleteSelectedSection();
        QVERIFY(scenario.shell.Messages().contains(
            "Сечение 1 - A зададено на елементи и не може да бъде изтрито."));
        QVERIFY(scenario.shell.prompter.questions.empty());
        QCOMPARE(Lines(*window), (QStringList{"1 - A", "2 - B"}));
        // The three elements get B.
        Select(*window, 1);
        QVERIFY(Button(*window, "Delete")->isEnabled());
        window->findChild<QCheckBox*>("chkMaterial")->setChecked(false);
        scenario.Frame().QuickSelect("1,2,3", 1);
        Button(*window, "Elements")->trigger();
        QCOMPARE(scenario.References(), (std::vector<int>{2, 2, 2, 0, 0, 0}));
        QCOMPARE(window->WorkingSections().Row(1).Use, 0);
        QCOMPARE(window->WorkingSections().Row(2).Use, 3);
        scenario.CheckInvariants();
        Select(*window, 0);
        QVERIFY(Button(*window, "Delete")->isEnabled());
        scenario.shell.prompter.answers = {Prompter::Answer::Ok};
        QTest::keyRelease(List(*window), Qt::Key_Delete);
        QCOMPARE(scenario.shell.prompter.questions,
                 std::vector<std::string>{"Изтриване на сечение 1 - A"});
        QCOMPARE(Lines(*window), QStringList{"2 - B"});
        Button(*window, "Save")->trigger();
        QCOMPARE(scenario.References(), (std::vector<int>{1, 1, 1, 0, 0, 0}));
        scenario.CheckInvariants();
    }

    // The Delete key in the list deletes a section and starts none of the
    // document's commands.
    void theDeleteKeyStaysInTheList() {
        Scenario scenario({"A", "B"}, {1});
        frmSections* window = scenario.Open();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        List(*window)->setFocus();
        Select(*window, 1);
        scenario.shell.prompter.answers = {Prompter::Answer::Ok};
        scenario.WhileWaiting([] {}); // ends a pick it might start
        QTest::keyClick(List(*window), Qt::Key_Delete);
        QCOMPARE(Lines(*window), QStringList{"1 - A"});
        QVERIFY(!scenario.shell.Messages().contains("Команда: DELETE"));
        QVERIFY(scenario.CommandsUsable());
    }

    // Deleting the second of three lines keeps the old numbers of the lines
    // after it and selects the line that took its place; saving maps the
    // elements of C (identifier 3) to row 2.
    void deletingALineAndSavingRenumbers() {
        Scenario scenario({"A", "B", "C"}, {1, 3, 3});
        frmSections* window = scenario.Open();
        Select(*window, 1);
        scenario.shell.prompter.answers = {Prompter::Answer::Cancel};
        Button(*window, "Delete")->trigger();
        QCOMPARE(Lines(*window), (QStringList{"1 - A", "2 - B", "3 - C"}));
        scenario.shell.prompter.answers = {Prompter::Answer::Ok};
        Button(*window, "Delete")->trigger();
        QCOMPARE(Lines(*window), (QStringList{"1 - A", "3 - C"}));
        QCOMPARE(SelectedLine(*window), 1);
        QCOMPARE(window->WorkingSections().Current(), 2);
        QCOMPARE(window->WorkingSections().Caption(), std::string("C"));
        QVERIFY(!window->Saved());
        QCOMPARE(scenario.Table().Count(), 3); // not yet written
        Button(*window, "Save")->trigger();
        QVERIFY(window->Saved());
        QCOMPARE(scenario.Captions(), (std::vector<std::string>{"A", "C"}));
        QCOMPARE(scenario.References(), (std::vector<int>{1, 2, 2, 0, 0, 0}));
        QCOMPARE(window->WorkingSections().Row(2).ID, 2);
        QCOMPARE(window->WorkingSections().MaxID, 2);
        QCOMPARE(scenario.Table().MaxID, 2);
        QCOMPARE(scenario.copies, 0); // saving takes no undo copy
        scenario.CheckInvariants();
        // Deleting the last line selects the new last one.
        scenario.Frame().QuickSelect("2,3", 1);
        Select(*window, 0);
        window->findChild<QCheckBox*>("chkMaterial")->setChecked(false);
        Button(*window, "Elements")->trigger(); // C is unused now
        Select(*window, 1);
        scenario.shell.prompter.answers = {Prompter::Answer::Ok};
        Button(*window, "Delete")->trigger();
        QCOMPARE(Lines(*window), QStringList{"1 - A"});
        QCOMPARE(SelectedLine(*window), 0);
    }

    // The first assignment in a document without sections writes the copy
    // first, even when the window holds no change.
    void theFirstAssignmentWritesTheCopy() {
        Scenario scenario({"A"});
        frmSections* window = scenario.Open();
        scenario.Table().Clear(); // the document lost its sections meanwhile
        QVERIFY(window->Saved());
        scenario.Frame().QuickSelect("5", 1);
        Button(*window, "Elements")->trigger();
        QCOMPARE(scenario.Captions(), std::vector<std::string>{"A"});
        QCOMPARE(scenario.References(), (std::vector<int>{0, 0, 0, 0, 1, 0}));
        QCOMPARE(Lines(*window), QStringList{"1 - A"});
        QCOMPARE(window->WorkingSections().Row(1).Use, 1);
        QCOMPARE(scenario.copies, 1);
        QCOMPARE(scenario.Frame().UndoKind(), 7);
        QVERIFY(scenario.shell.Messages().contains("Тип сечение зададено на избраните на елементи."));
        scenario.CheckInvariants();
    }

    // A new section is written before it is assigned; with a material chosen
    // the elements get it and the selection is cleared, without one they
    // stay selected.
    void anAssignmentWithAndWithoutMaterial() {
        Scenario scenario;
        frmSections* window = scenario.Open();
        Button(*window, "New")->trigger();
        Editor(*window)->findChild<QAction*>("Save")->trigger();
        scenario.Frame().QuickSelect("1,2", 1);
        Button(*window, "Elements")->trigger();
        QCOMPARE(scenario.Captions(), std::vector<std::string>{"S1"});
        QCOMPARE(scenario.References(), (std::vector<int>{1, 1, 0, 0, 0, 0}));
        QCOMPARE(scenario.Frame().ElementTable[1].Material, 2); // the second entry
        QCOMPARE(scenario.Frame().ElementTable[2].Material, 2);
        QCOMPARE(scenario.Frame().ElementTable[3].Material, 1);
        QCOMPARE(scenario.Frame().SelElements, LongList{0});
        QVERIFY(window->Saved());
        scenario.CheckInvariants();

        window->findChild<QCheckBox*>("chkMaterial")->setChecked(false);
        scenario.Frame().QuickSelect("3", 1);
        Button(*window, "Elements")->trigger();
        QCOMPARE(scenario.References(), (std::vector<int>{1, 1, 1, 0, 0, 0}));
        QCOMPARE(scenario.Frame().ElementTable[3].Material, 1);
        QCOMPARE(scenario.Frame().SelElements, (LongList{0, 3}));
        QCOMPARE(Lines(*window), QStringList{"1 - S1"});
        QCOMPARE(window->WorkingSections().Row(1).Use, 3);
        QCOMPARE(scenario.copies, 2);
        scenario.CheckInvariants();
    }

    // The elements are picked while the window is hidden and the commands
    // frozen; afterwards both come back, the window at its place.
    void elementsPickedInTheView() {
        Scenario scenario({"A"});
        frmSections* window = scenario.Open();
        window->move(140, 90);
        const QPoint place = window->pos();
        bool hidden = false, frozen = false;
        scenario.WhileWaiting([&] {
            hidden = !window->isVisible();
            frozen = !scenario.CommandsUsable();
            scenario.Frame().QuickSelect("4,6", 1);
            QTest::keyClick(&scenario.document.View(), Qt::Key_Return);
        });
        window->AssignSectionToElements();
        QVERIFY(hidden);
        QVERIFY(frozen);
        QCOMPARE(scenario.References(), (std::vector<int>{0, 0, 0, 1, 0, 1}));
        QVERIFY(window->isVisible());
        QCOMPARE(window->pos(), place);
        QVERIFY(scenario.CommandsUsable());
        scenario.CheckInvariants();
    }

    // A cancelled pick assigns nothing, writes nothing and takes no undo
    // copy; the window comes back.
    void aCancelledPickAssignsNothing() {
        Scenario scenario({"A"}, {1});
        frmSections* window = scenario.Open();
        Button(*window, "New")->trigger();
        Editor(*window)->findChild<QAction*>("Save")->trigger();
        scenario.WhileWaiting(
            [&] { QTest::keyClick(&scenario.document.View(), Qt::Key_Escape); });
        Button(*window, "Elements")->trigger();
        QCOMPARE(scenario.copies, 0);
        QCOMPARE(scenario.References(), (std::vector<int>{1, 0, 0, 0, 0, 0}));
        QCOMPARE(scenario.Captions(), std::vector<std::string>{"A"});
        QVERIFY(!window->Saved());
        QVERIFY(window->isVisible());
        QVERIFY(scenario.CommandsUsable());
        QVERIFY(!scenario.shell.Messages().contains("Тип сечение зададено на избраните на елементи."));
        scenario.CheckInvariants();
    }

    // With an empty list there is no section to give: nothing is picked.
    void anEmptyListAssignsAndDrawsNothing() {
        Scenario scenario;
        frmSections* window = scenario.Open();
        scenario.Frame().QuickSelect("1", 1);
        Button(*window, "Elements")->trigger();
        QCOMPARE(scenario.copies, 0);
        QCOMPARE(scenario.References(), (std::vector<int>{0, 0, 0, 0, 0, 0}));
        QVERIFY(scenario.shell.Messages().contains("Няма избрано сечение."));
        Button(*window, "Draw")->trigger(); // no CAD program is asked for
        QVERIFY(window->isVisible());
    }

    // "Save" pressed at once, before the window system has activated the
    // editor, leaves the list usable: the activation that comes after the
    // close locks nothing.
    void aQuickSaveLeavesTheListUsable() {
        Scenario scenario;
        frmSections* window = scenario.Open();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QWidget* body = window->findChild<QWidget*>("body");
        for (int attempt = 1; attempt <= 3; ++attempt) {
            Button(*window, "New")->trigger();
            frmSection* editor = Editor(*window);
            QVERIFY(editor != nullptr);
            editor->findChild<QAction*>("Save")->trigger();
            QVERIFY(!editor->isVisible());
            // The window system's activation of the editor, come after the
            // close and before the editor is gone.
            QApplication::setActiveWindow(editor);
            QCoreApplication::processEvents();
            QApplication::setActiveWindow(window);
            QVERIFY2(body->isEnabled(), qPrintable(QString("attempt %1").arg(attempt)));
            QCOMPARE(Lines(*window).size(), attempt);
        }
    }

    // The library locks the list while it is open; its picks are appended.
    void theLibraryLocksTheList() {
        Scenario scenario({"A"});
        QTemporaryDir drawings;
        quarnel::sections::SectionLibraryPlaces places{
            quarnel::testing::ProgramDir() + "/Sections", drawings.path().toStdString(), {}, {}};
        frmSections window(scenario.document, scenario.shell.prompter, places);
        window.show();
        Button(window, "Open")->trigger();
        auto* library = window.findChild<frmSectionLib*>();
        QVERIFY(library != nullptr);
        QVERIFY(!window.findChild<QWidget*>("body")->isEnabled());
        QCOMPARE(library->PickedSection().ID(), 2);
        library->PickedSection().SetCaption("HEA 100");
        window.Update(library->PickedSection());
        QCOMPARE(Lines(window), (QStringList{"1 - A", "2 - HEA 100"}));
        library->close();
        QVERIFY(window.findChild<QWidget*>("body")->isEnabled());
        QVERIFY(!window.Saved());
    }

    // A list whose closing was cancelled stays the one list.
    void openingAgainKeepsAnUnsavedList() {
        Scenario scenario({"A"});
        frmSections* first = scenario.Open();
        Button(*first, "View")->trigger();
        Editor(*first)->findChild<QAction*>("Quit")->trigger();
        scenario.shell.prompter.answers = {Prompter::Answer::Cancel};
        frmSections* second = scenario.Open();
        QCOMPARE(second, first);
        QVERIFY(first->isVisible());
        scenario.shell.prompter.answers = {Prompter::Answer::No};
        first->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frmSections* third = scenario.Open();
        QVERIFY(third != nullptr && third->Saved());
    }
};

QTEST_MAIN(FrmSectionsTest)
#include "frmSections_test.moc"
