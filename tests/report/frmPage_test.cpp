// The page dialog of the report composer, driven by clicks offscreen: its
// controls as the user first sees them, the three states of its boxes, the
// enabling rules as truth tables, the criteria built by "Добави", Clear,
// reading a page file into the controls, and "Запис" and "Отказ" with the
// page file they leave.
#include "report/windows/frmPage.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "PageText.h"
#include "report/windows/TriStateBox.h"
#include "support/ScriptedPrompter.h"

using namespace quarnel;
using namespace quarnel::report;
using quarnel::report::test::FileLines;
using quarnel::report::test::ReadFile;
using quarnel::report::test::WriteFile;

namespace {

QStringList Items(const QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

} // namespace

// QTest runs the private slots in the order they are declared, with init() before and cleanup()
// after each test and the two TestCase slots once around them all. The helpers stay outside the
// slots section, since a slot there would be run as a test. Tests that walk a table also call
// init() themselves to get a fresh dialog for each row.
class tst_frmPage : public QObject {
    Q_OBJECT

private:
    // Replaced by init() and released by cleanup(), so a control pointer taken from it is valid
    // only until the next init().
    std::unique_ptr<frmPage> page;
    // Keeps the messages the page gives instead of showing them. It is declared after the page and
    // so would be destroyed first, but cleanup() has released the page by then.
    testing::ScriptedPrompter prompter;
    std::filesystem::path folder;

    // Looks the control up by object name and type through all levels of children. A control of
    // another type under the same name counts as missing. qFatal ends the whole run, because a
    // test could only go on with a null pointer.
    template <class T> T* Control(const char* name) const {
        T* control = page->findChild<T*>(name);
        if (!control) qFatal("no control %s", name);
        return control;
    }
    TriStateBox* Box(const char* name) const { return Control<TriStateBox>(name); }
    QComboBox* List(const char* name) const { return Control<QComboBox>(name); }
    QLineEdit* Text(const char* name) const { return Control<QLineEdit>(name); }
    QRadioButton* Option(const char* name) const { return Control<QRadioButton>(name); }
    QPushButton* Button(const char* name) const { return Control<QPushButton>(name); }
    // isEnabled() is the effective state: a control inside a disabled parent reads as disabled
    // too.
    bool Enabled(const char* name) const { return Control<QWidget>(name)->isEnabled(); }

    // A click on a control's left edge: a box's indicator, a button's face.
    static void Click(QWidget* control) {
        // The click goes through the real mouse events, so the control must be visible and
        // enabled; a disabled one ignores it and keeps its state.
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(8, control->height() / 2));
    }
    // Clicks a box until it shows the state (the first click checks a grayed box).
    void ClickTo(TriStateBox* box, BoxState state) {
        // Two clicks are enough for either clickable state: a grayed box asked for Unchecked goes
        // Grayed, Checked, Unchecked. Clicks never lead back to Grayed, so that state can be asked
        // for only while the box still has it, and then no click is made.
        for (int i = 0; i < 2 && box->State() != state; ++i)
            Click(box);
        // A failure here returns from this helper only. The test is marked failed, but its next
        // lines still run.
        QCOMPARE(box->State(), state);
    }
    // Sets the list from code, which works whether or not it is enabled; -1 leaves nothing chosen.
    // The check after it catches an index beyond the last item, which the list would not take.
    void Choose(const char* list, int index) {
        QComboBox* combo = List(list);
        combo->setCurrentIndex(index);
        QCOMPARE(combo->currentIndex(), index);
    }
    std::string File(const char* name) const { return (folder / name).string(); }

private Q_SLOTS:
    void initTestCase() {
        // The process id keeps the folders of test runs going on at the same time apart.
        folder = std::filesystem::temp_directory_path() /
                 ("quarnel_frmPage_" + std::to_string(QCoreApplication::applicationPid()));
        // A run that was broken off may have left a folder under the same id, and its page files
        // would mislead the tests.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void cleanupTestCase() { std::filesystem::remove_all(folder); }
    void init() {
        // Emptied so that the notices counted later belong to one test, or to one part of a test
        // that calls init() again.
        prompter = {};
        // The new page is built before the assignment destroys the old one, so on a repeated call
        // both exist for a moment.
        page = std::make_unique<frmPage>(prompter, nullptr, ',');
        page->show();
        // The clicks need a window that is really shown. When QTest calls init() and this fails,
        // the test itself is skipped; when a test calls it directly, only init() returns.
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    }
    void cleanup() { page.reset(); }

    void startsAsDesigned() {
        // The order of the items matters as much as their text, because the other tests and the
        // enabling rules go by index: in cmbResults, 1 is the displacements and 3 to 5 are the
        // force diagrams.
        const std::pair<const char*, QStringList> lists[] = {
            {"cmbJoints", {" - - -", "Точки", "Номера", "Опори"}},
            {"cmbElements",
             {" - - -", "Номера", "Типове", "Сечения", "Материали", "Греди", "Плоча"}},
            {"cmbResults",
             {" - - -", "Премествания", "Опорни реакции", "Огъващи моменти", "Нормални сили",
              "Напречни сили"}},
            {"cmbDiagValues", {"X", "Y", "Z", "ОБЩО"}},
            {"cmbReinforcement",
             {" - - -", "Долна", "Горна", "Напречна", "Надлъжна усукване", "Напречна усукване"}},
            {"cmbROP", {"", "И", "ИЛИ"}},
            {"cmbProp",
             {"НАПРАВЛЕНИЕ", "ТИП ЕЛЕМЕНТ", "СЕЧЕНИЕ", "МАТЕРИАЛ", "Б. КОРАВИ ЗОНИ", "ГРЕДИ"}},
            {"cmbEq", {" = ", "не ="}},
        };
        for (const auto& [name, items] : lists) {
            // Nothing is chosen at the start: index -1, which differs from index 0, the dashes
            // that head several of the lists.
            QCOMPARE(Items(List(name)), items);
            QCOMPARE(List(name)->currentIndex(), -1);
        }
        const std::pair<const char*, const char*> boxes[] = {
            {"chkLoads", "Натоварвания"},
            {"chkDirX", "X"},
            {"chkDirY", "Y"},
            {"chkDirZ", "Z"},
            {"chkDirt", "mt"},
            {"chkDLoad", "Разпределени"},
            {"chkCLoad", "Концентрирани"},
            {"chkTLoad", "Температура"},
            {"chkALoad", "Площни"},
            {"chkELoad", "Еквивал."},
            {"chkJLoad", "Възлови"},
            {"chkLoadValues", "Стойности"},
            {"chkAverage", "Средни"},
            {"chkResults", "Резултати"},
            {"chkDiagValues", "Стойности"},
            {"chkMeter", "За 1 m"},
            {"chkReinforcement", "Армировки"},
            {"chkSelection", "Само маркирани:"},
        };
        for (const auto& [name, caption] : boxes) {
            QCOMPARE(Box(name)->text(), QString(caption));
            QCOMPARE(Box(name)->State(), BoxState::Grayed);
        }
        // The loop proves only the boxes in the table; the count also fails when the form has a
        // box that the table lacks.
        QCOMPARE(page->findChildren<TriStateBox*>().size(), qsizetype(std::size(boxes)));
        const std::pair<const char*, const char*> buttons[] = {
            {"optAll", "Всички"}, {"optNone", "Никои"},    {"optSome", "По критерии:"},
            {"cmdAdd", "Добави"}, {"cmdClear", "Изчисти"}, {"CancelButton", "Отказ"},
            {"OKButton", "Запис"}};
        // QAbstractButton is the common base of radio and push buttons, so one table serves both.
        for (const auto& [name, caption] : buttons)
            QCOMPARE(Control<QAbstractButton>(name)->text(), QString(caption));
        // One option is already chosen although its group starts disabled.
        QVERIFY(Option("optAll")->isChecked());
        QCOMPARE(Text("txtVal")->text(), QString("0"));
        for (const char* name :
             {"txtLoadCase", "txtScale", "txtFont", "txtPostCase", "txtMaxLength", "txtSelection"})
            QVERIFY(Text(name)->text().isEmpty());
        QVERIFY(Control<QPlainTextEdit>("txtTitle")->toPlainText().isEmpty());
        QStringList labels;
        // The labels share one object name, so they can be told apart only by their place. The
        // comparison relies on findChildren returning them in child order, and moving a label
        // among the children breaks it.
        for (QLabel* label : page->findChildren<QLabel*>("lbl"))
            labels << label->text();
        QCOMPARE(labels, (QStringList{"Заглавие", "Възли", "Елементи", "Състояние", "Направление",
                                      "Мащаб", "Символи", "%", "Надписи", "pts", "Състояние",
                                      "Макс. ордината", "нов критерии:"}));

        // The groups by their tags; every tagged control and the reinforcement
        // list start disabled, everything else enabled.
        const std::pair<const char*, const char*> tags[] = {
            {"txtLoadCase", "load"},     {"chkDirX", "load"},       {"chkDirt", "load"},
            {"chkDLoad", "load"},        {"chkJLoad", "load"},      {"chkLoadValues", "load"},
            {"chkAverage", "load"},      {"cmbResults", "post"},    {"txtPostCase", "post"},
            {"chkDiagValues", "post"},   {"cmbDiagValues", "post"}, {"chkMeter", "post"},
            {"txtMaxLength", "post"},    {"optAll", "sel"},         {"optSome", "sel"},
            {"txtSelection", "selcrit"}, {"cmbROP", "selcrit"},     {"cmbProp", "selcrit"},
            {"cmbEq", "selcrit"},        {"txtVal", "selcrit"},     {"cmdAdd", "selcrit"}};
        for (const auto& [name, tag] : tags)
            QCOMPARE(Control<QWidget>(name)->property("tag").toString(), QString(tag));
        // The search also returns the inner widgets Qt builds for lists and text boxes. They have
        // no name or one beginning with "qt_" and are not controls of the form, so they are passed
        // over.
        for (QWidget* control : page->findChildren<QWidget*>()) {
            if (control->objectName().isEmpty() || control->objectName().startsWith("qt_"))
                continue;
            const bool tagged = control->property("tag").isValid();
            // The expected state is the negation of the whole bracket: chkLoads has no tag and
            // must be enabled, chkDirX has one and must not be. The reinforcement list is named
            // apart so that it is expected disabled whatever its tag.
            QVERIFY2(control->isEnabled() ==
                         !(tagged || control->objectName() == "cmbReinforcement"),
                     qPrintable(control->objectName()));
        }
    }

    void aGrayedBoxIsCheckedByAClickThenToggles() {
        TriStateBox* box = Box("chkSelection");
        // Four clicks from Grayed show that the third state does not come back, unlike the cycle
        // of an ordinary three-state Qt check box, which passes through it again.
        const BoxState after[] = {BoxState::Checked, BoxState::Unchecked, BoxState::Checked,
                                  BoxState::Unchecked};
        for (BoxState state : after) {
            Click(box);
            QCOMPARE(box->State(), state);
        }
    }

    void loadsEnableTheirGroup() {
        // Each row starts from the state the previous one left, so every step takes one click. The
        // last row shows that a group once disabled can be enabled again.
        const std::pair<BoxState, bool> table[] = {
            {BoxState::Checked, true}, {BoxState::Unchecked, false}, {BoxState::Checked, true}};
        for (const auto& [state, enabled] : table) {
            ClickTo(Box("chkLoads"), state);
            for (const char* name :
                 {"txtLoadCase", "chkDirX", "chkDirY", "chkDirZ", "chkDirt", "chkDLoad", "chkCLoad",
                  "chkTLoad", "chkALoad", "chkELoad", "chkJLoad", "chkLoadValues", "chkAverage"})
                QVERIFY2(Enabled(name) == enabled, name);
        }
    }

    void resultsAndReinforcementExcludeEachOther() {
        const char* post[] = {"cmbResults", "txtPostCase", "chkDiagValues", "txtMaxLength"};
        // One click on a grayed box both checks it and moves the other box from Grayed to
        // Unchecked, not just out of Checked.
        Click(Box("chkResults"));
        QCOMPARE(Box("chkResults")->State(), BoxState::Checked);
        QCOMPARE(Box("chkReinforcement")->State(), BoxState::Unchecked);
        for (const char* name : post)
            QVERIFY2(Enabled(name), name);
        QVERIFY(!Enabled("cmbReinforcement"));

        Click(Box("chkReinforcement"));
        QCOMPARE(Box("chkReinforcement")->State(), BoxState::Checked);
        QCOMPARE(Box("chkResults")->State(), BoxState::Unchecked);
        QVERIFY(Enabled("cmbReinforcement"));
        for (const char* name : post)
            QVERIFY2(!Enabled(name), name);

        // The way back is tried too, since the first click started from two grayed boxes and this
        // one takes over from a checked rival.
        Click(Box("chkResults"));
        QCOMPARE(Box("chkResults")->State(), BoxState::Checked);
        QCOMPARE(Box("chkReinforcement")->State(), BoxState::Unchecked);
        QVERIFY(!Enabled("cmbReinforcement"));
        QVERIFY(Enabled("cmbResults"));
    }

    void valuesRuleByResultKind() {
        // The displacement component needs displacements; "per 1 m" a force
        // diagram (kinds 3 to 5); both need results and values checked.
        for (BoxState results : {BoxState::Checked, BoxState::Unchecked}) {
            // Two states of the results box, three of the values box and seven kinds, with -1 for
            // none chosen, give 42 rows. Each needs a new dialog, because a box once clicked
            // cannot be made Grayed again.
            for (BoxState values : {BoxState::Checked, BoxState::Unchecked, BoxState::Grayed}) {
                for (int kind = -1; kind < 6; ++kind) {
                    init();
                    Click(Box("chkResults")); // the values box is enabled to be clicked
                    ClickTo(Box("chkDiagValues"), values);
                    Choose("cmbResults", kind);
                    // The results box gets its final state last, so the rule must also answer when
                    // that box changes after the kind and the values are set. Unchecking it
                    // earlier would disable the values box before it could be clicked.
                    ClickTo(Box("chkResults"), results);
                    // A grayed values box counts as not checked. With both boxes checked, kind 1
                    // enables only the component list, kind 4 only "per 1 m", and kinds -1, 0 and
                    // 2 neither.
                    const bool on = results == BoxState::Checked && values == BoxState::Checked;
                    // The row is the failure message, for example "1,0,3" style numbers for
                    // results, values and kind, since the loops would otherwise hide which
                    // combination failed.
                    const QByteArray row = QByteArray::number(int(results)) + "," +
                                           QByteArray::number(int(values)) + "," +
                                           QByteArray::number(kind);
                    QVERIFY2(Enabled("cmbDiagValues") == (on && kind == 1), row);
                    QVERIFY2(Enabled("chkMeter") == (on && kind > 2), row);
                    QVERIFY2(Enabled("chkDiagValues") == (results == BoxState::Checked), row);
                }
            }
        }
    }

    void selectionAndCriteriaRules() {
        const char* options[] = {"optAll", "optNone", "optSome"};
        const char* criteria[] = {"txtSelection", "cmbROP", "cmbProp", "cmbEq", "txtVal", "cmdAdd"};
        for (BoxState selection : {BoxState::Checked, BoxState::Unchecked}) {
            for (int chosen = 0; chosen < 3; ++chosen) {
                init();
                // The options start disabled, so the box is checked first even in the rows that
                // end with it unchecked.
                Click(Box("chkSelection")); // options can be clicked
                Click(Option(options[chosen]));
                QVERIFY(Option(options[chosen])->isChecked());
                // For Unchecked this is one more click, made after the option is chosen; the
                // option keeps its choice while its group is disabled.
                ClickTo(Box("chkSelection"), selection);
                const bool on = selection == BoxState::Checked;
                const QByteArray row = QByteArray::number(int(selection)) + "," + options[chosen];
                for (const char* name : options)
                    QVERIFY2(Enabled(name) == on, row + " " + name);
                // The criteria controls need both conditions. With "optSome" chosen and the box
                // unchecked they must be disabled along with the options.
                for (const char* name : criteria)
                    QVERIFY2(Enabled(name) == (on && chosen == 2), row + " " + name);
            }
        }
    }

    void addBuildsTheCriteria() {
        Click(Box("chkSelection"));
        Click(Option("optSome"));
        // "ИЛИ" is ignored before the first criterion.
        Choose("cmbROP", 2);
        Choose("cmbProp", 1);
        Choose("cmbEq", 1);
        // The value starts as "0", so without clearing it the typed digit would join the zero.
        Text("txtVal")->clear();
        QTest::keyClicks(Text("txtVal"), "2");
        Click(Button("cmdAdd"));
        // Property 1 gives the key TYP, and item 1 of cmbEq, "не =", becomes a NOT before the key,
        // not another sign.
        QCOMPARE(Text("txtSelection")->text(), QString("NOT TYP=2"));
        Choose("cmbROP", 1);
        Choose("cmbProp", 2);
        Choose("cmbEq", 0);
        Text("txtVal")->setText("5");
        Click(Button("cmdAdd"));
        // Item 1 of cmbROP joins the new criterion to the existing text with AND; item 2 of
        // cmbProp gives SEC, and item 0 of cmbEq a plain equals sign.
        QCOMPARE(Text("txtSelection")->text(), QString("NOT TYP=2 AND SEC=5"));
        Choose("cmbProp", -1); // no key: nothing added
        Click(Button("cmdAdd"));
        QCOMPARE(Text("txtSelection")->text(), QString("NOT TYP=2 AND SEC=5"));
    }

    void clearGraysEverythingAndKeepsTheOption() {
        Control<QPlainTextEdit>("txtTitle")->insertPlainText("Опори");
        Click(Box("chkLoads"));
        Click(Box("chkDirX"));
        Click(Box("chkResults"));
        Choose("cmbResults", 1);
        // The values box can be clicked only after the results box is checked, and its list is
        // enabled only with kind 1 chosen, so these steps must keep their order.
        Click(Box("chkDiagValues"));
        Choose("cmbDiagValues", 2);
        Click(Box("chkSelection"));
        Click(Option("optNone"));
        Choose("cmbJoints", 2);
        QTest::keyClicks(Text("txtScale"), "80");
        // Shows that there is something for Clear to disable; without it the checks on the groups
        // below could pass on controls that were never enabled.
        QVERIFY(Enabled("cmbDiagValues"));

        Click(Button("cmdClear"));
        for (TriStateBox* box : page->findChildren<TriStateBox*>())
            QVERIFY2(box->State() == BoxState::Grayed, qPrintable(box->objectName()));
        // Clear goes back to no choice at all, not to the first item.
        for (QComboBox* list : page->findChildren<QComboBox*>())
            QVERIFY2(list->currentIndex() == -1, qPrintable(list->objectName()));
        // Only the text boxes placed directly on the page are checked; the search goes through all
        // levels and may return line edits that belong to other controls.
        for (QLineEdit* text : page->findChildren<QLineEdit*>())
            if (text->parent() == page.get())
                QVERIFY2(text->text().isEmpty(), qPrintable(text->objectName()));
        QVERIFY(page->Heading().empty());
        QVERIFY(Option("optNone")->isChecked());
        // With every box grayed no group has its condition met, so each tagged control must be
        // disabled, including the option that is still chosen.
        for (QWidget* control : page->findChildren<QWidget*>())
            if (control->property("tag").isValid())
                QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
        QVERIFY(!Enabled("cmbReinforcement"));
    }

    void parseFillsTheControlsAndTheirGroups() {
        // Parse() takes the file name from PageFile, so it must be set first.
        page->PageFile = File("Default.rpt.4");
        WriteFile(
            page->PageFile,
            FileLines({"<IMAGE>",   " 4 ",         "<TITLE>",    "Премествания", "от вятър",
                       "</TITLE>",  "<SELECT>",    "DIR=0",      "</SELECT>",    "<JOINTS>",
                       " 7 ",       "</JOINTS>",   "<ELEMENTS>", " 1 ",          "</ELEMENTS>",
                       "<LOADS>",   "<CASE>",      "2",          "</CASE>",      "<TYPE>",
                       "dc",        "</TYPE>",     "</LOADS>",   "<RESULTS>",    " 1 ",
                       "<CASE>",    "3",           "</CASE>",    "<VALUES>",     " 2 ",
                       "</VALUES>", "<SELECTION>", " 1 ",        "</SELECTION>", "<SCALE>",
                       " 1,5 ",     "</SCALE>",    "</RESULTS>", "</IMAGE>"}));
        page->Parse();
        // The joints value 7 lies beyond the four items of its list. It brings one notice and
        // leaves the list without a choice, and reading goes on: the elements after it are still
        // taken.
        QCOMPARE(prompter.notices, (std::vector<std::string>{"Недопустима стойност за възли."}));
        // The two title lines are joined with nothing between them.
        QCOMPARE(page->Heading(), std::string("Преместванияот вятър"));
        QCOMPARE(List("cmbJoints")->currentIndex(), -1);
        QCOMPARE(List("cmbElements")->currentIndex(), 1);
        QCOMPARE(Box("chkLoads")->State(), BoxState::Checked);
        // The type text "dc" checks the box for distributed loads and leaves the temperature box
        // Unchecked, not Grayed. The values box below stays Grayed, as this LOADS section says
        // nothing about values.
        QCOMPARE(Box("chkDLoad")->State(), BoxState::Checked);
        QCOMPARE(Box("chkTLoad")->State(), BoxState::Unchecked);
        QCOMPARE(Box("chkLoadValues")->State(), BoxState::Grayed);
        QCOMPARE(Box("chkResults")->State(), BoxState::Checked);
        // Reading a results section unchecks the reinforcement box just as a click on the results
        // box does.
        QCOMPARE(Box("chkReinforcement")->State(), BoxState::Unchecked);
        QCOMPARE(List("cmbResults")->currentIndex(), 1);
        // The file's 2 is read as index 1, so this value is counted from one, while the result
        // kind 1 above is the index itself.
        QCOMPARE(List("cmbDiagValues")->currentIndex(), 1);
        QCOMPARE(Text("txtPostCase")->text(), QString("3"));
        // The scale is taken over with the spaces it has in the file.
        QCOMPARE(Text("txtMaxLength")->text(), QString(" 1,5 "));
        // A SELECT section with text chooses the criteria option and puts that text in the box.
        QVERIFY(Option("optSome")->isChecked());
        QCOMPARE(Text("txtSelection")->text(), QString("DIR=0"));
        // The groups follow the boxes the reading set.
        for (const char* name : {"txtLoadCase", "chkDLoad", "cmbResults", "cmbDiagValues", "optAll",
                                 "txtSelection", "cmdAdd"})
            QVERIFY2(Enabled(name), name);
        // The kind read is 1, the displacements, and "per 1 m" needs one of the force diagrams.
        QVERIFY(!Enabled("chkMeter"));
        QVERIFY(!Enabled("cmbReinforcement"));
    }

    void aMissingPageFileIsReported() {
        page->PageFile = File("none.rpt.1");
        page->Parse();
        // Parse() reports the failure through the prompter and returns. Only the start and the end
        // of the notice are compared, so the wording between them is free to change.
        QCOMPARE(prompter.notices.size(), std::size_t(1));
        QVERIFY(prompter.notices[0].starts_with("53: "));
        QVERIFY(prompter.notices[0].ends_with(" in 'Page'."));
    }

    void okWritesThePageAndCancelLeavesIt() {
        page->PageFile = File("new.rpt.3");
        page->PageNum = 3;
        // Makes sure that the file compared below was written by this press of the button.
        std::filesystem::remove(page->PageFile);
        Control<QPlainTextEdit>("txtTitle")->insertPlainText("Реакции");
        Click(Box("chkResults"));
        Choose("cmbResults", 2);
        // Typed with a point and a leading zero, 0.75 is written as " ,75 ": a comma, no zero, and
        // a space on each side.
        QTest::keyClicks(Text("txtMaxLength"), "0.75");
        Click(Button("OKButton"));
        QVERIFY(page->IsOK);
        QVERIFY(page->isHidden());
        QCOMPARE(page->result(), int(QDialog::Accepted));
        // The number after IMAGE is PageNum. The sections for joints, elements, loads and
        // selection are absent, because those controls were left unset.
        const std::string written =
            FileLines({"<IMAGE>", " 3 ", "<TITLE>", "Реакции", "</TITLE>", "<RESULTS>", " 2 ",
                       "<SCALE>", " ,75 ", "</SCALE>", "</RESULTS>", "</IMAGE>"});
        QCOMPARE(ReadFile(page->PageFile), written);

        // The same dialog is shown again with IsOK still true from the first press, so the check
        // below proves that Cancel resets it.
        page->show();
        Control<QPlainTextEdit>("txtTitle")->insertPlainText(" и моменти");
        Click(Button("CancelButton"));
        QVERIFY(!page->IsOK);
        QVERIFY(page->isHidden());
        // The title was changed before Cancel, so an equal file means the edit was not written.
        QCOMPARE(ReadFile(page->PageFile), written);
    }

    void aRefusedOrFailedPageLeavesThePreviousFile() {
        // Every case below must leave exactly this text in the page file when its OK does not go
        // through.
        const std::string previous =
            FileLines({"<IMAGE>", " 2 ", "<TITLE>", "Стара", "</TITLE>", "</IMAGE>"});
        page->PageFile = File("Default.rpt.2");
        page->PageNum = 2;
        WriteFile(page->PageFile, previous);

        page->show();
        Control<QPlainTextEdit>("txtTitle")->insertPlainText("Нова");
        // A negative number is refused by the page's own check: one notice, nothing critical, and
        // the dialog stays open.
        QTest::keyClicks(Text("txtScale"), "-20");
        Click(Button("OKButton"));
        QVERIFY(!page->IsOK);
        // The dialog stays with every edit, the refused value marked.
        QVERIFY(page->isVisible());
        QCOMPARE(Control<QPlainTextEdit>("txtTitle")->toPlainText(), QString("Нова"));
        // The refused text is selected, so the user's next key replaces it.
        QCOMPARE(Text("txtScale")->selectedText(), QString("-20"));
        QCOMPARE(prompter.notices, (std::vector<std::string>{"Недопустима стойност: <0"}));
        QVERIFY(prompter.criticals.empty());
        QCOMPARE(ReadFile(page->PageFile), previous);
        // Mended, the page is written with the other edits.
        Text("txtScale")->setText("20");
        // The second press is made in the same dialog, which shows that a refusal leaves it usable
        // and that IsOK turns true once the value is accepted.
        Click(Button("OKButton"));
        QVERIFY(page->IsOK);
        QVERIFY(page->isHidden());
        QVERIFY(ReadFile(page->PageFile).find(FileLines({"<SYMBOLS>", "20", "</SYMBOLS>"})) != std::string::npos);
        // The successful press replaced the file, so the previous text is put back for the cases
        // that follow.
        WriteFile(page->PageFile, previous);

        // A new dialog and an empty prompter, so that the single notice expected below is not
        // mixed with the earlier one.
        init();
        page->PageFile = File("Default.rpt.2");
        page->PageNum = 2;
        Click(Box("chkResults"));
        Choose("cmbResults", 3);
        // The load case of the results is refused in the same way as the scale, with the same
        // notice and the value selected.
        QTest::keyClicks(Text("txtPostCase"), "-1");
        Click(Button("OKButton"));
        QVERIFY(!page->IsOK);
        QCOMPARE(Text("txtPostCase")->selectedText(), QString("-1"));
        QCOMPARE(prompter.notices, (std::vector<std::string>{"Недопустима стойност: <0"}));
        QCOMPARE(ReadFile(page->PageFile), previous);

        init();
        page->PageFile = File("Default.rpt.2");
        // Text that is no number takes another path than a negative one: the notice carries a
        // number and the place, and the same message is also recorded as critical.
        Text("txtScale")->setText("много");
        Click(Button("OKButton"));
        QVERIFY(!page->IsOK);
        QCOMPARE(prompter.notices.size(), std::size_t(1));
        QVERIFY(prompter.notices[0].starts_with("13: "));
        QVERIFY(prompter.notices[0].ends_with(" in 'Page'."));
        QCOMPARE(prompter.criticals, prompter.notices);
        QCOMPARE(ReadFile(page->PageFile), previous);

        // The file beside the page file, through which it is replaced, cannot be made.
        init();
        page->PageFile = File("Default.rpt.2");
        // A directory under the name of the side file keeps a file from being created there, which
        // makes the saving fail without touching the page file.
        std::filesystem::create_directory(page->PageFile + ".sav");
        Control<QPlainTextEdit>("txtTitle")->insertPlainText("Нова");
        Click(Button("OKButton"));
        // Removed before the checks, since a failed check leaves the test at once and the
        // directory would stay behind.
        std::filesystem::remove(page->PageFile + ".sav");
        QVERIFY(!page->IsOK);
        QCOMPARE(prompter.notices.size(), std::size_t(1));
        QVERIFY(prompter.notices[0].starts_with("75: "));
        // The page file still has its old text, so a failure at the side file comes before the
        // page file is replaced.
        QCOMPARE(ReadFile(page->PageFile), previous);
    }
};

// Supplies main() with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(tst_frmPage)
#include "frmPage_test.moc"
