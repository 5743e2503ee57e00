// The title-information window over a real document window: what it shows of
// the model, what every way of closing it stores, and the saved document that
// carries its texts.

#include "model/clsFrame.h"
#include "shell/frmCommon.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "ShellFixture.h"
#include "ShellTests.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using quarnel::shell::frmCommon;
using quarnel::shell::frmDocument;
using quarnel::testing::ShellFixture;

Q_DECLARE_METATYPE(std::function<void(frmCommon&)>)

namespace {

using Closing = std::function<void(frmCommon&)>;

struct TitleScenario {
    ShellFixture shell;
    frmDocument& document = shell.main->Document();

    TitleScenario() {
        shell.main->show();
        document.NewDocument(1);
    }
    clsFrame& Frame() const { return *document.Frame; }

    // The window of the File menu item, open without waiting.
    frmCommon* Open() const {
        document.MenuItem("mnuFileProperties")->trigger();
        return shell.main->findChild<frmCommon*>();
    }
};

template <class Widget> Widget* Control(const frmCommon& window, const char* name) {
    Widget* control = window.findChild<Widget*>(name);
    if (control == nullptr) qFatal("no control %s", name);
    return control;
}

// Types the text key by key, as the user does (QTest's key clicks know only
// the ASCII keys).
void TypeText(QLineEdit* box, const QString& text) {
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QCoreApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QCoreApplication::sendEvent(box, &release);
    }
}

// Types the six title lines (top to bottom).
void TypeTitles(frmCommon& window, const QStringList& texts) {
    const char* boxes[] = {"txtObect", "txtPodobect", "txtShifur", "txtZadacha", "txtData",
                           "txtKTK"};
    for (int k = 0; k < 6; ++k) {
        QLineEdit* box = Control<QLineEdit>(window, boxes[k]);
        box->selectAll();
        TypeText(box, texts[k]);
    }
}

} // namespace

class TitleInformationTests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The window shows the model's lines, units and counts; modeless, owned
    // by the main window, a tool window.
    void showsTheModelsTitleLinesUnitsAndCounts() {
        TitleScenario scenario;
        clsFrame& frame = scenario.Frame();
        frame.Obect = "Жилищна сграда";
        frame.KTK = "инж. Петров";
        frame.SetJoint(0, 0, 0);
        frame.SetJoint(0, 4, 0);
        frame.SetJoint(0, 4, 3);
        std::int32_t element = 0;
        frame.AddElement(element, 1, 2, 0, 0, 4, 0, false);
        frmCommon* window = scenario.Open();
        QVERIFY(window != nullptr);
        QVERIFY(window->isVisible());
        QVERIFY(!window->isModal());
        QCOMPARE(window->parentWidget(), scenario.shell.main.get());
        QCOMPARE(window->windowTitle(), QString(" Заглавна информация"));
        QCOMPARE(Control<QLineEdit>(*window, "txtObect")->text(), QString("Жилищна сграда"));
        QCOMPARE(Control<QLineEdit>(*window, "txtKTK")->text(), QString("инж. Петров"));
        QVERIFY(!Control<QLineEdit>(*window, "txtObect")->hasFrame());
        QCOMPARE(Control<QLineEdit>(*window, "txtNNodes")->text(), QString("3"));
        QCOMPARE(Control<QLineEdit>(*window, "txtNElems")->text(), QString("1"));
        QVERIFY(Control<QLineEdit>(*window, "txtNNodes")->isReadOnly());
        QVERIFY(Control<QRadioButton>(*window, "optKNMC")->isChecked());
        QVERIFY(Control<QRadioButton>(*window, "optKNMC")->isEnabled());
        QVERIFY(!Control<QRadioButton>(*window, "optTFC")->isEnabled());
        QVERIFY(!Control<QRadioButton>(*window, "optKIPINF")->isEnabled());
        QVERIFY(Control<QPushButton>(*window, "cmdOK")->isDefault());
        QVERIFY(!Control<QPushButton>(*window, "cmdOK")->icon().isNull());
        // The next tool window closes it (and it goes).
        scenario.shell.main->HideTools();
        QTRY_VERIFY(scenario.shell.main->findChild<frmCommon*>() == nullptr);
    }

    void aModelWithoutJointsAndElementsShowsZeros() {
        TitleScenario scenario;
        frmCommon* window = scenario.Open();
        QCOMPARE(Control<QLineEdit>(*window, "txtNNodes")->text(), QString("0"));
        QCOMPARE(Control<QLineEdit>(*window, "txtNElems")->text(), QString("0"));
        window->close();
    }

    // Every way of closing stores the texts and the units as "Запис" does,
    // marks the document changed and shows the units in the status bar.
    void everyWayOfClosingStoresTheTexts_data() {
        QTest::addColumn<Closing>("closing");
        QTest::newRow("Запис") << Closing([](frmCommon& w) {
            Control<QPushButton>(w, "cmdOK")->click();
        });
        QTest::newRow("Enter") << Closing([](frmCommon& w) {
            QTest::keyClick(Control<QLineEdit>(w, "txtKTK"), Qt::Key_Return);
        });
        QTest::newRow("close box") << Closing([](frmCommon& w) { w.close(); });
        QTest::newRow("Esc") << Closing([](frmCommon& w) {
            QTest::keyClick(Control<QLineEdit>(w, "txtObect"), Qt::Key_Escape);
        });
    }
    void everyWayOfClosingStoresTheTexts() {
        QFETCH(Closing, closing);
        TitleScenario scenario;
        scenario.Frame().Units = 3;
        scenario.document.SetSaved(true);
        scenario.shell.main->SetPanelText("UNITS", "");
        frmCommon* window = scenario.Open();
        TypeTitles(*window, {"Мост", "Ос 2", "Община", "Статика", "Иванов / 12.2026", "Петров"});
        Control<QRadioButton>(*window, "optKNMC")->click();
        closing(*window);
        QTRY_VERIFY(scenario.shell.main->findChild<frmCommon*>() == nullptr);
        const clsFrame& frame = scenario.Frame();
        QCOMPARE(frame.Obect, std::string("Мост"));
        QCOMPARE(frame.Podobect, std::string("Ос 2"));
        QCOMPARE(frame.Shifur, std::string("Община"));
        QCOMPARE(frame.Zadacha, std::string("Статика"));
        QCOMPARE(frame.Data, std::string("Иванов / 12.2026"));
        QCOMPARE(frame.KTK, std::string("Петров"));
        QCOMPARE(frame.Units, 1);
        QVERIFY(!scenario.document.Saved());
        QCOMPARE(scenario.shell.main->Panel("UNITS")->text(), QString("kN, m, °C"));
    }

    // Tab alone goes through the six lines, the units and "Запис", then back
    // to the first line; Space on "Запис" stores and closes.
    void tabReachesTheSaveButton() {
        TitleScenario scenario;
        frmCommon* window = scenario.Open();
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        Control<QLineEdit>(*window, "txtObect")->setFocus();
        QStringList reached;
        for (int tab = 0; tab < 9; ++tab) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(reached, (QStringList{"txtPodobect", "txtShifur", "txtZadacha", "txtData", "txtKTK", "optKNMC",
                                       "cmdOK", "txtObect", "txtPodobect"}));
        TypeText(Control<QLineEdit>(*window, "txtPodobect"), "Ос 3");
        for (int tab = 0; tab < 6; ++tab)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("cmdOK"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTRY_VERIFY(scenario.shell.main->findChild<frmCommon*>() == nullptr);
        QCOMPARE(scenario.Frame().Podobect, std::string("Ос 3"));
    }

    // Units 2 cannot be chosen, yet shows and stays; closing unchanged
    // leaves the document unchanged.
    void unitsTwoOpensSelectedAndStays() {
        TitleScenario scenario;
        scenario.Frame().Units = 2;
        scenario.document.SetSaved(true);
        frmCommon* window = scenario.Open();
        QVERIFY(Control<QRadioButton>(*window, "optTFC")->isChecked());
        window->close();
        QCOMPARE(scenario.Frame().Units, 2);
        QVERIFY(scenario.document.Saved());
        QCOMPARE(scenario.shell.main->Panel("UNITS")->text(), QString("tf, m, °C"));
    }

    // A line typed enters the model at once: the save question of the
    // document knows of it, though the window is still open.
    void aTypedLineIsNotLostWhenTheDocumentCloses() {
        TitleScenario scenario;
        scenario.document.SetSaved(true);
        frmCommon* window = scenario.Open();
        TypeText(Control<QLineEdit>(*window, "txtZadacha"), "Рамка 1");
        QCOMPARE(scenario.Frame().Zadacha, std::string("Рамка 1"));
        QVERIFY(!scenario.document.Saved());
        scenario.shell.prompter.answers = {quarnel::platform::Prompter::Answer::Cancel};
        QVERIFY(!scenario.document.CloseDocument());
        QCOMPARE(scenario.shell.prompter.questions.back(), std::string("Запис на Document ?"));
    }

    // Shown modally over another window, owned by it.
    void showsModallyOwnedByTheGivenWindow() {
        TitleScenario scenario;
        QWidget owner(scenario.shell.main.get(), Qt::Dialog);
        owner.show();
        QWidget* parent = nullptr;
        bool modal = false;
        QTimer::singleShot(0, [&] {
            auto* window = scenario.shell.main->findChild<frmCommon*>();
            QVERIFY(window != nullptr);
            parent = window->parentWidget();
            modal = window->isModal();
            TypeText(Control<QLineEdit>(*window, "txtShifur"), "Възложител АД");
            window->close();
        });
        frmCommon::ShowModal(scenario.document, owner);
        QCOMPARE(parent, &owner);
        QVERIFY(modal);
        QCOMPARE(scenario.Frame().Shifur, std::string("Възложител АД"));
    }

    // The texts reach the title lines of the saved document.
    void theTextsReachTheSavedDocument() {
        TitleScenario scenario;
        frmCommon* window = scenario.Open();
        TypeTitles(*window, {"Цех", "Покрив", "Завод ООД", "Ферма", "Г. Георгиев / 17.12.2026",
                             "К. Колев"});
        Control<QPushButton>(*window, "cmdOK")->click();
        const QTemporaryDir folder;
        const std::string file = folder.filePath("hall.dra").toStdString();
        scenario.shell.prompter.fileNames = {file};
        scenario.document.Command("SAVEAS");
        QVERIFY(scenario.document.Saved());

        TitleScenario other;
        other.shell.prompter.fileNames = {file};
        other.document.Command("OPEN");
        const clsFrame& frame = other.Frame();
        QCOMPARE(frame.Obect, std::string("Цех"));
        QCOMPARE(frame.Podobect, std::string("Покрив"));
        QCOMPARE(frame.Shifur, std::string("Завод ООД"));
        QCOMPARE(frame.Zadacha, std::string("Ферма"));
        QCOMPARE(frame.Data, std::string("Г. Георгиев / 17.12.2026"));
        QCOMPARE(frame.KTK, std::string("К. Колев"));
    }
};

int RunTitleInformationTests(int argc, char** argv) {
    TitleInformationTests tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_TitleInformation.moc"
