// The options dialog over a real document window: how it shows the
// document's and the program's values, what its boxes do as they are typed
// into and left, and what "Запис" and the other ways of closing it apply.

#include "dialogs/frmSettings.h"
#include "dialogs/OptionValues.h"
#include "model/clsFrame.h"
#include "model/Functions.h"
#include "platform/ProgramFolder.h"
#include "platform/ProgramSettings.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/Global.h"
#include "shell/ShellFixture.h"
#include "view/clsView.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using quarnel::dialogs::frmSettings;
using quarnel::shell::frmDocument;
using quarnel::shell::ShellServices;
namespace Global = quarnel::Global;

namespace {

ShellServices Options() {
    ShellServices services;
    services.options = [](frmDocument& document) { frmSettings::Run(document); };
    return services;
}

// A new plane frame and the options dialog over it, filled, on screen and
// active (so that the focus moves as the user moves it).
struct SettingsScenario {
    quarnel::testing::ShellFixture shell{Options()};
    frmDocument& document = shell.main->Document();
    std::unique_ptr<frmSettings> dialog;

    explicit SettingsScenario(const std::function<void(frmDocument&)>& before = {}) {
        Global::PrecisionFormat = "0.000";
        shell.main->show();
        document.NewDocument(1);
        if (before) before(document);
        document.SetSaved(true);
        Open();
    }
    void Open() {
        dialog = std::make_unique<frmSettings>(document);
        dialog->Fill(quarnel::dialogs::CurrentOptions(document));
        dialog->show();
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    }

    clsFrame& Frame() const { return *document.Frame; }
    quarnel::view::clsView& View() const { return document.View(); }
    template <class Widget> Widget* Control(const char* name) const {
        Widget* control = dialog->findChild<Widget*>(name);
        if (control == nullptr) qFatal("no control %s", name);
        return control;
    }
    QLineEdit* Box(const char* name) const { return Control<QLineEdit>(name); }
    QCheckBox* Check(const char* name) const { return Control<QCheckBox>(name); }

    // Types into the box as the user does: focus, select all, keys.
    void Type(const char* name, const QString& text) const {
        QLineEdit* box = Box(name);
        box->setFocus(Qt::TabFocusReason);
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    // Moves the focus to another control, as Tab does.
    void Leave(const char* next) const { Box(next)->setFocus(Qt::TabFocusReason); }
    void Save() const { Control<QPushButton>("cmdOK")->click(); }
};

QColor Swatch(const SettingsScenario& scenario, const char* name) {
    return scenario.Control<QFrame>(name)->palette().color(QPalette::Window);
}

} // namespace

class SettingsTests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The number format is chosen by the length of the mask.
    void theMaskChoosesTheNumberFormat_data() {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("0.000") << "0.000" << "0.000";
        QTest::newRow("0") << "0" << "0";
        QTest::newRow("0.0") << "0.0" << "0.0";
        QTest::newRow("longer") << "0.000000" << "0.0000";
        QTest::newRow("empty") << "" << "0";
    }
    void theMaskChoosesTheNumberFormat() {
        QFETCH(QString, mask);
        QFETCH(QString, chosen);
        SettingsScenario scenario([&](frmDocument&) { Global::PrecisionFormat = mask.toStdString(); });
        QCOMPARE(scenario.Control<QComboBox>("cmbPrecision")->currentText(), chosen);
    }

    // A new plane frame's values, each in its control.
    void opensWithTheDocumentsValues() {
        SettingsScenario scenario;
        QCOMPARE(scenario.dialog->windowTitle(), QString("Настройки"));
        QCOMPARE(scenario.Box("txtLeft")->text(), QString("0"));
        QCOMPARE(scenario.Box("txtRight")->text(), QString("20"));
        QCOMPARE(scenario.Box("txtDown")->text(), QString("0"));
        QCOMPARE(scenario.Box("txtTop")->text(), QString("10"));
        QCOMPARE(scenario.Box("txtGridStepX")->text(), QString("0.5"));
        QCOMPARE(scenario.Box("txtGridStepY")->text(), QString("0.5"));
        QCOMPARE(scenario.Box("txtSnapStepX")->text(), QString("0.1"));
        QCOMPARE(scenario.Box("txtSnapStepY")->text(), QString("0.1"));
        QVERIFY(scenario.Check("chkGridOn")->isChecked());
        QVERIFY(scenario.Check("chkSnapOn")->isChecked());
        QVERIFY(scenario.Check("chkOSnapOn")->isChecked());
        QVERIFY(!scenario.Check("chkOrthoOn")->isChecked());
        QVERIFY(scenario.Check("chkWCSOn")->isChecked());
        QVERIFY(!scenario.Check("chkWCSFollow")->isChecked());
        QVERIFY(scenario.Check("chkAutoSection")->isChecked());
        QCOMPARE(scenario.Box("txtRound")->text(),
                 QString::fromStdString(quarnel::Functions::SingleText(scenario.document.Round)));
        QCOMPARE(scenario.Control<QComboBox>("cmbWidth")->currentText(), QString("2"));
        QCOMPARE(Swatch(scenario, "lnGrid"), QColor(120, 120, 120));
        QCOMPARE(Swatch(scenario, "lnBack"), QColor(0, 0, 0));
        QCOMPARE(Swatch(scenario, "lnElements"), QColor(255, 255, 0));
        QCOMPARE(Swatch(scenario, "lnJoints"), QColor(0, 255, 0));
        QCOMPARE(scenario.Box("txtTemplKIF")->text(), QString::fromStdString(Global::TemplateFrame));
        QCOMPARE(scenario.Box("txtRight")->alignment() & Qt::AlignRight, Qt::AlignRight);
        QVERIFY(scenario.Control<QPushButton>("cmdOK")->isDefault());
    }

    // The grid's x step is copied as typed into y; leaving x normalises x
    // only. The snap's y step takes the number x reads; a text without one
    // stays as typed in both, to be refused.
    void theXStepsFillTheYSteps() {
        SettingsScenario scenario;
        scenario.Type("txtGridStepX", "1,5");
        QCOMPARE(scenario.Box("txtGridStepY")->text(), QString("1,5"));
        scenario.Leave("txtSnapStepX");
        QCOMPARE(scenario.Box("txtGridStepX")->text(), QString("1.5"));
        QCOMPARE(scenario.Box("txtGridStepY")->text(), QString("1,5"));

        scenario.Type("txtSnapStepX", "0,25");
        QCOMPARE(scenario.Box("txtSnapStepY")->text(), QString("0.25"));
        scenario.Type("txtSnapStepX", "abc");
        QCOMPARE(scenario.Box("txtSnapStepY")->text(), QString("abc"));
        scenario.Leave("txtLeft");
        QCOMPARE(scenario.Box("txtSnapStepX")->text(), QString("abc"));
    }

    // Leaving a number box writes the number it reads.
    void leavingABoxNormalisesIt_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("comma") << "2,75" << "2.75";
        QTest::newRow("blanks and unit") << " 12 m" << "12";
        QTest::newRow("no number") << "abc" << "abc";
        QTest::newRow("a sign alone") << "-" << "-";
        QTest::newRow("exponent") << "1E3" << "1000";
        QTest::newRow("negative") << "-3.5" << "-3.5";
    }
    void leavingABoxNormalisesIt() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        SettingsScenario scenario;
        scenario.Type("txtTop", typed);
        scenario.Leave("txtLeft");
        QCOMPARE(scenario.Box("txtTop")->text(), shown);
    }

    // With the grid off the step boxes still start enabled; then they are
    // enabled exactly while the box is ticked.
    void theSwitchesEnableTheirStepBoxes() {
        SettingsScenario scenario([](frmDocument& document) {
            document.View().GridOn = false;
            document.View().SnapOn = false;
        });
        QCheckBox* grid = scenario.Check("chkGridOn");
        QVERIFY(!grid->isChecked());
        QVERIFY(scenario.Box("txtGridStepX")->isEnabled());
        QVERIFY(scenario.Box("txtGridStepY")->isEnabled());
        QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(4, grid->height() / 2));
        QVERIFY(grid->isChecked());
        QVERIFY(scenario.Box("txtGridStepX")->isEnabled());
        QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(4, grid->height() / 2));
        QVERIFY(!grid->isChecked());
        QVERIFY(!scenario.Box("txtGridStepX")->isEnabled());
        QVERIFY(!scenario.Box("txtGridStepY")->isEnabled());
        QVERIFY(scenario.Box("txtSnapStepX")->isEnabled());
        scenario.Check("chkSnapOn")->click();
        scenario.Check("chkSnapOn")->click();
        QVERIFY(!scenario.Box("txtSnapStepX")->isEnabled());
        QVERIFY(!scenario.Box("txtSnapStepY")->isEnabled());
    }

    // "Запис" applies every value to the view, the model, the document and
    // the program, closes, and marks the document changed.
    void saveAppliesEveryValue() {
        SettingsScenario scenario;
        scenario.Type("txtLeft", "-5");
        scenario.Type("txtRight", "30");
        scenario.Type("txtDown", "-2,5");
        scenario.Type("txtTop", "15");
        scenario.Type("txtGridStepX", "2");
        scenario.Type("txtSnapStepX", "0,25");
        scenario.Check("chkOrthoOn")->click();
        scenario.Check("chkWCSFollow")->click();
        scenario.Check("chkOSnapOn")->click();
        scenario.Control<QComboBox>("cmbWidth")->setCurrentIndex(4);
        scenario.Control<QComboBox>("cmbPrecision")->setCurrentIndex(2);
        scenario.Box("txtTemplKIF")->setText("/work/frame.dra");
        scenario.Type("txtRound", "0,05");
        // The element colour chosen, the joint colour's dialog cancelled.
        scenario.shell.prompter.colours = {0x0080FF, std::nullopt};
        scenario.Control<QPushButton>("cmdElements")->click();
        scenario.Control<QPushButton>("cmdJoints")->click();
        QCOMPARE(scenario.shell.prompter.colourStarts,
                 (std::vector<std::int32_t>{0x00FFFF, 0x00FF00}));
        QCOMPARE(Swatch(scenario, "lnElements"), QColor(255, 128, 0));
        QCOMPARE(Swatch(scenario, "lnJoints"), QColor(0, 255, 0));
        scenario.Save();

        QVERIFY(!scenario.dialog->isVisible());
        QCOMPARE(scenario.dialog->result(), int(QDialog::Accepted));
        const quarnel::view::clsView& view = scenario.View();
        QCOMPARE(view.LimitLeft, -5.f);
        QCOMPARE(view.LimitRight, 30.f);
        QCOMPARE(view.LimitBottom, -2.5f);
        QCOMPARE(view.LimitTop, 15.f);
        QCOMPARE(view.GridStepX, 2.f);
        QCOMPARE(view.GridStepY, 2.f);
        QCOMPARE(view.SnapStepX, 0.25);
        QCOMPARE(view.SnapStepY, 0.25);
        QVERIFY(view.OrthoOn);
        QVERIFY(view.WCSFollow);
        QVERIFY(!view.OSnapOn);
        QVERIFY(!scenario.shell.main->PanelSwitchOn("OSnap"));
        QVERIFY(scenario.shell.main->PanelSwitchOn("Ortho"));
        QCOMPARE(scenario.Frame().ElementColor, 0x0080FF);
        QCOMPARE(scenario.Frame().JointColor, 0x00FF00);
        QCOMPARE(scenario.Frame().Width(), 5);
        QCOMPARE(scenario.document.Round, 0.05f);
        QCOMPARE(Global::PrecisionFormat, std::string("0.00"));
        QCOMPARE(Global::TemplateFrame, std::string("/work/frame.dra"));
        QVERIFY(!scenario.document.Saved());
    }

    // Clearing the automatic sections locks the model's sections; ticking
    // the box again unlocks them.
    void theAutomaticSectionsBoxIsTheInvertedLock() {
        SettingsScenario scenario;
        QVERIFY(!scenario.Frame().LockSections);
        scenario.Check("chkAutoSection")->click();
        scenario.Save();
        QVERIFY(scenario.Frame().LockSections);
        scenario.Open();
        QVERIFY(!scenario.Check("chkAutoSection")->isChecked());
        scenario.Check("chkAutoSection")->click();
        scenario.Save();
        QVERIFY(!scenario.Frame().LockSections);
    }

    // Without "Запис" nothing changes: a template chosen, Esc, the close box.
    void closingWithoutSaveChangesNothing() {
        SettingsScenario scenario;
        const std::string before = Global::TemplateFrame;
        const std::string chosen = "/elsewhere/chosen.dra";
        scenario.shell.prompter.fileNames = {chosen};
        scenario.Control<QPushButton>("cmdTemplKIF")->click();
        const auto& asked = scenario.shell.prompter.dialogs.back();
        QCOMPARE(asked.title, std::string("Избери шаблон"));
        QCOMPARE(asked.filter, std::string("Рамка (*.dra)|*.dra"));
        QCOMPARE(scenario.Box("txtTemplKIF")->text(), QString::fromStdString(chosen));
        scenario.Check("chkGridOn")->click();
        QTest::keyClick(scenario.Box("txtLeft"), Qt::Key_Escape);
        QVERIFY(!scenario.dialog->isVisible());
        QCOMPARE(Global::TemplateFrame, before);
        QVERIFY(scenario.View().GridOn);
        QVERIFY(scenario.document.Saved());

        scenario.Open();
        scenario.Type("txtRight", "99");
        scenario.dialog->close();
        QCOMPARE(scenario.View().LimitRight, 20.f);
    }

    // The template dialog starts in the template folder under the program
    // folder, with the box's name and extension, filtered by the kind.
    void theTemplateDialogFollowsTheKind_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("filter");
        QTest::newRow("project") << "cmdTemplPRJ" << "txtTemplPRJ" << "Проект (*.dvk)|*.dvk";
        QTest::newRow("frame") << "cmdTemplKIF" << "txtTemplKIF" << "Рамка (*.dra)|*.dra";
        QTest::newRow("plate") << "cmdTemplZUP" << "txtTemplZUP" << "Скара/Плоча (*.dsk)|*.dsk";
        QTest::newRow("building frame") << "cmdTemplVNK" << "txtTemplVNK" << "ВНК (*.d?" "?)|*.d?" "?";
    }
    void theTemplateDialogFollowsTheKind() {
        QFETCH(QString, button);
        QFETCH(QString, box);
        QFETCH(QString, filter);
        SettingsScenario scenario;
        scenario.Box(box.toUtf8().constData())->setText("office.d07");
        scenario.Control<QPushButton>(button.toUtf8().constData())->click();
        const auto& asked = scenario.shell.prompter.dialogs.back();
        QCOMPARE(QString::fromStdString(asked.filter), filter);
        QCOMPARE(asked.defaultExtension, std::string("d07"));
        QCOMPARE(asked.initialPath, quarnel::platform::ProgramFolder() + "/template/office.d07");
        // Cancelled: the box keeps its text.
        QCOMPARE(scenario.Box(box.toUtf8().constData())->text(), QString("office.d07"));
    }

    // The format "0.0" and "Запис": the coordinates panel shows one decimal.
    void theNumberFormatReachesTheCoordinatesPanel() {
        SettingsScenario scenario;
        scenario.Control<QComboBox>("cmbPrecision")->setCurrentText("0.0");
        scenario.Save();
        QWidget& view = scenario.View();
        QTest::mouseMove(&view, view.rect().center());
        QTest::mouseMove(&view, view.rect().center() + QPoint(7, 3));
        const QString coordinates = scenario.shell.main->Panel("Coords")->text();
        QVERIFY2(QRegularExpression("^-?\\d+\\.\\d;-?\\d+\\.\\d$").match(coordinates).hasMatch(),
                 qPrintable(coordinates));
    }

    // A value that cannot be taken is named; the dialog stays open and
    // nothing at all is applied, the values before it neither.
    void aValueThatCannotBeTakenAppliesNothing() {
        SettingsScenario scenario([](frmDocument& document) { document.Frame->SetWidth(0); });
        QCOMPARE(scenario.Control<QComboBox>("cmbWidth")->currentIndex(), -1);
        scenario.Control<QComboBox>("cmbPrecision")->setCurrentText("0");
        scenario.Check("chkGridOn")->click();
        scenario.Type("txtTop", "12");
        scenario.Save();
        QVERIFY(scenario.dialog->isVisible());
        QCOMPARE(scenario.shell.prompter.notices.size(), std::size_t(1));
        QVERIFY(QString::fromStdString(scenario.shell.prompter.notices[0]).contains("дебелина"));
        QCOMPARE(Global::PrecisionFormat, std::string("0.000"));
        QVERIFY(scenario.View().GridOn);
        QCOMPARE(scenario.View().LimitTop, 10.f);
        QCOMPARE(scenario.Frame().Width(), 0);
        QVERIFY(scenario.document.Saved());

        // Chosen, everything is applied.
        scenario.Control<QComboBox>("cmbWidth")->setCurrentIndex(0);
        scenario.Save();
        QVERIFY(!scenario.dialog->isVisible());
        QCOMPARE(scenario.Frame().Width(), 1);
        QCOMPARE(Global::PrecisionFormat, std::string("0"));
        QCOMPARE(scenario.View().LimitTop, 12.f);
    }

    // "abc" in a number box, left or still being edited when "Запис" is
    // pressed, is no 0: the message names the field, the dialog stays with
    // the box to mend, nothing is applied.
    void aBoxWithoutANumberIsRefusedByName_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("left");
        QTest::addColumn<QString>("field");
        QTest::newRow("grid x, left") << "txtGridStepX" << true << "Мрежа - стъпка по X";
        QTest::newRow("left limit, left") << "txtLeft" << true << "Граници - Ляво";
        QTest::newRow("right limit, edited") << "txtRight" << false << "Граници - Дясно";
        QTest::newRow("snap y, edited") << "txtSnapStepY" << false << "Закръгляване - стъпка по Y";
    }
    void aBoxWithoutANumberIsRefusedByName() {
        QFETCH(QString, box);
        QFETCH(bool, left);
        QFETCH(QString, field);
        SettingsScenario scenario;
        const QByteArray name = box.toUtf8();
        const float limitLeft = scenario.View().LimitLeft, limitRight = scenario.View().LimitRight;
        scenario.Type(name.constData(), "abc");
        if (left) scenario.Leave("txtTop");
        QCOMPARE(scenario.Box(name.constData())->text(), QString("abc"));
        scenario.Check("chkOrthoOn")->click();
        scenario.Save();
        QVERIFY(scenario.dialog->isVisible());
        QCOMPARE(scenario.shell.prompter.notices.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(scenario.shell.prompter.notices[0]),
                 "\"abc\" в полето \"" + field + "\" не е число.\nНастройките не са записани.");
        QVERIFY(scenario.Box(name.constData())->hasFocus());
        QCOMPARE(scenario.View().GridStepX, 0.5f);
        QCOMPARE(scenario.View().LimitLeft, limitLeft);
        QCOMPARE(scenario.View().LimitRight, limitRight);
        QVERIFY(!scenario.View().OrthoOn);
    }

    // Enter answers "Запис", also from the box being edited, whose text is
    // normalised first.
    void enterSavesWithTheBoxBeingEditedNormalised() {
        SettingsScenario scenario;
        scenario.Type("txtRight", "25,5");
        QTest::keyClick(scenario.Box("txtRight"), Qt::Key_Return);
        QVERIFY(!scenario.dialog->isVisible());
        QCOMPARE(scenario.View().LimitRight, 25.5f);
    }

    // OPTIONS, also as "OP" and "SETTINGS", shows the dialog modally over
    // the main window.
    void theCommandShowsTheDialogModally_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("OPTIONS") << "OPTIONS";
        QTest::newRow("OP") << "op";
        QTest::newRow("SETTINGS") << "SETTINGS";
    }
    void theCommandShowsTheDialogModally() {
        QFETCH(QString, typed);
        quarnel::testing::ShellFixture shell{Options()};
        shell.main->show();
        shell.main->Document().NewDocument(1);
        QWidget* parent = nullptr;
        bool modal = false, filled = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = shell.main->findChild<frmSettings*>();
            QVERIFY(dialog != nullptr);
            parent = dialog->parentWidget();
            modal = dialog->isModal();
            filled = dialog->findChild<QLineEdit*>("txtRight")->text() == "20";
            dialog->reject();
        });
        shell.Type(typed);
        QCOMPARE(parent, shell.main.get());
        QVERIFY(modal);
        QVERIFY(filled);
    }
};

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // The main window reads and writes the program settings, which these
    // tests change: never the user's own.
    const QTemporaryDir settings;
    quarnel::platform::ProgramSettings::UseFolder(settings.path().toStdString());
    SettingsTests tests;
    return QTest::qExec(&tests, argc, argv);
}
#include "tst_Settings.moc"
