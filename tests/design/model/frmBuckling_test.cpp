// The buckling-length window and the buckling-coefficient calculator over a
// real document window in a design stage, under a Bulgarian locale (decimal
// comma): the boxes that follow each other, the groups that give their
// values to the selected elements, the label schemes, the stacking of the
// groups, and the calculator's cases and frame formulas.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <filesystem>
#include <functional>
#include <unistd.h>

#include "support/PortalFrame.h"
#include "design/model/windows/frmBuckling.h"
#include "design/model/windows/frmBucklingCalc.h"
#include "model/clsFrame.h"
#include "platform/NumberLocale.h"
#include "shell/ShellFixture.h"
#include "shell/Twips.h"
#include "shell/frmDocument.h"
#include "support/BulgarianLocaleFolder.h"
#include "view/clsView.h"

using quarnel::design::frmBuckling;
using quarnel::design::frmBucklingCalc;
using quarnel::shell::frmDocument;

namespace {

// A portal (joints (0,0), (0,3), (4,3), (4,0); elements 1-2, 2-3, 3-4) in a
// new document of the kind, in the design stage `job`, every element with
// the design data L 3, Lef.y 3, Lef.z 3, Lb 3, distributed load on the upper
// flange, transverse ribs every 1 and the longitudinal rib.
struct Portal {
    quarnel::testing::ShellFixture shell;
    frmDocument& document = shell.main->Document();
    quarnel::view::clsView& view = document.View();

    explicit Portal(int kind = 1, int job = 3) {
        shell.main->show();
        document.NewDocument(kind);
        clsFrame& frame = *document.Frame;
        quarnel::testing::AddPortal(frame);
        for (std::size_t element = 1; element <= 3; ++element) {
            ElementRecord& e = frame.ElementTable[element];
            e.L = e.LeffY = e.LeffZ = e.LeffB = 3;
            e.LoadPos = 2;
            e.LoadType = 3;
            e.RibBeam = 1;
            e.RibCol = 0.5f;
        }
        frame.SetJob(job);
        document.Command("ZOOM LIMITS");
    }

    clsFrame& Frame() const { return *document.Frame; }
    const ElementRecord& Element(int i) const { return Frame().ElementTable[std::size_t(i)]; }
    frmBuckling& Open(frmBuckling::Stage stage) const {
        frmBuckling* window = frmBuckling::Open(document, stage);
        Q_ASSERT(window != nullptr);
        return *window;
    }
    // Runs `step` once the blocking pick that follows has begun.
    void WhileWaiting(std::function<void()> step) {
        QTimer::singleShot(0, &view, std::move(step));
        QTimer::singleShot(5000, &view, [this] { view.Cancel(); });
    }
    bool CommandsUsable() const { return document.MenuItemEnabled("mnuEditUndo"); }
};

template <class Widget> Widget* Child(QWidget& window, const QString& name) {
    Widget* child = window.findChild<Widget*>(name);
    Q_ASSERT_X(child != nullptr, "Child", qPrintable(name));
    return child;
}
QLineEdit* Box(QWidget& window, const QString& name) {
    return Child<QLineEdit>(window, name);
}
QCheckBox* Group(QWidget& window, int group) {
    return Child<QCheckBox>(window, QString("chkPlane(%1)").arg(group));
}
// Replaces the text of a box as the user types it.
void Type(QLineEdit* box, const QString& text) {
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}
void Apply(QWidget& window) {
    Child<QToolButton>(window, "cmdElements")->click();
}
QString Mu(frmBucklingCalc& calculator) {
    return Child<QLabel>(calculator, "lblMu")->text();
}

} // namespace

class BucklingWindowTests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QCOMPARE(quarnel::platform::UserDecimalSeparator(), ','); }

    // Coefficient × L into the length box, length / L into the coefficient
    // box, with two decimals and the decimal comma.
    void coefficientAndLengthFollowEachOther() {
        Portal portal;
        frmBuckling& window = portal.Open(frmBuckling::Stage::Steel);
        Type(Box(window, "txtLength"), "4");
        QCOMPARE(Box(window, "txtLeff(0)")->text(), QString("4,00"));
        QCOMPARE(Box(window, "txtLeff(1)")->text(), QString("4,00"));
        Type(Box(window, "txtMu(0)"), "2,5");
        QCOMPARE(Box(window, "txtLeff(0)")->text(), QString("10,00"));
        Type(Box(window, "txtMu(1)"), "2.5"); // closed group: the box takes nothing
        QCOMPARE(Box(window, "txtMu(1)")->text(), QString("1"));
        Group(window, 1)->setChecked(true);
        Type(Box(window, "txtMu(1)"), "2.5");
        QCOMPARE(Box(window, "txtLeff(1)")->text(), QString("10,00"));
        Type(Box(window, "txtLeff(0)"), "6");
        QCOMPARE(Box(window, "txtMu(0)")->text(), QString("1,50"));
        // The box being typed in keeps what was typed.
        QCOMPARE(Box(window, "txtLeff(0)")->text(), QString("6"));
        // Lb has no coefficient: typing in it changes nothing else.
        Type(Box(window, "txtLeff(2)"), "7");
        QCOMPARE(Box(window, "txtMu(0)")->text(), QString("1,50"));
        QCOMPARE(Box(window, "txtMu(1)")->text(), QString("2.5"));
        // Without L a length leaves the coefficient as it is.
        Box(window, "txtLength")->clear();
        QCOMPARE(Box(window, "txtLeff(1)")->text(), QString("0,00"));
        Type(Box(window, "txtLeff(1)"), "6");
        QCOMPARE(Box(window, "txtMu(1)")->text(), QString("2.5"));
    }

    // Only the in-plane group ticked: L and Lef.y of the selected elements,
    // under an undo copy that keeps the stage; the selection is cleared, the
    // window comes back where it was, and UNDO brings the lengths back.
    void theInPlaneGroupWritesLAndLefYOnly() {
        Portal portal;
        frmBuckling& window = portal.Open(frmBuckling::Stage::Steel);
        QCOMPARE(window.property("Tag").toString(), QString("Tool"));
        QCOMPARE(window.windowTitle(), QString("Изкълчвателни дължини"));
        window.move(140, 90);
        const QPoint place = window.pos();
        Type(Box(window, "txtLength"), "5");
        Type(Box(window, "txtLeff(0)"), "4");
        Box(window, "txtLeff(1)")->setText("7");
        Box(window, "txtLeff(2)")->setText("8");
        portal.Frame().QuickSelect("1,2", 1);
        QVERIFY(portal.document.Saved());
        Apply(window);
        for (int i : {1, 2}) {
            const ElementRecord& e = portal.Element(i);
            QCOMPARE(e.L, 5.f);
            QCOMPARE(e.LeffY, 4.f);
            QCOMPARE(e.LeffZ, 3.f);
            QCOMPARE(e.LeffB, 3.f);
            QCOMPARE(int(e.LoadPos), 2);
            QCOMPARE(e.LoadType, 3);
            QCOMPARE(e.RibBeam, 1.f);
            QCOMPARE(e.RibCol, 0.5f);
        }
        QCOMPARE(portal.Element(3).L, 3.f);
        QCOMPARE(portal.Element(3).LeffY, 3.f);
        QCOMPARE(Rows(portal.Frame().SelElements), 0);
        QVERIFY(window.isVisible());
        QCOMPARE(window.pos(), place);
        QVERIFY(portal.CommandsUsable());
        QVERIFY(!portal.document.Saved());
        QCOMPARE(portal.Frame().Job(), 3);
        QVERIFY(Child<QRadioButton>(window, "optLabels(0)")->isChecked());
        QCOMPARE(int(portal.Frame().ElementLabels), 5);
        // An empty L leaves the elements' L; the ticked lengths still go.
        Box(window, "txtLength")->clear();
        Type(Box(window, "txtLeff(0)"), "4,5");
        portal.Frame().QuickSelect("3", 1);
        Apply(window);
        QCOMPARE(portal.Element(3).L, 3.f);
        QCOMPARE(portal.Element(3).LeffY, 4.5f);
        portal.document.Command("UNDO");
        QCOMPARE(portal.Element(3).LeffY, 3.f);
        QCOMPARE(portal.Element(1).L, 5.f);
        QCOMPARE(portal.Frame().Job(), 3);
    }

    void undoBringsTheLengthsBack() {
        Portal portal;
        frmBuckling& window = portal.Open(frmBuckling::Stage::Steel);
        Type(Box(window, "txtLength"), "6");
        Group(window, 1)->setChecked(true);
        Type(Box(window, "txtMu(1)"), "0,7");
        portal.Frame().QuickSelect("1-3", 1);
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(Box(window, "txtMu(1)"), Qt::Key_Return); // the default button
        QCOMPARE(portal.Element(2).L, 6.f);
        QCOMPARE(portal.Element(2).LeffY, 6.f);
        QCOMPARE(portal.Element(2).LeffZ, 4.2f);
        QVERIFY(portal.document.UndoAvailable());
        portal.document.Command("UNDO");
        for (int i = 1; i <= 3; ++i) {
            QCOMPARE(portal.Element(i).L, 3.f);
            QCOMPARE(portal.Element(i).LeffY, 3.f);
            QCOMPARE(portal.Element(i).LeffZ, 3.f);
        }
    }

    // Local stability without either rib box: no ribs; with both, the
    // spacing typed and the rib factor 0.5. The bending group alone gives
    // Lb, the load type and flange, and the "огъване" scheme; with a plane
    // group ticked too the scheme stays as it was.
    void ribsBendingAndTheLabelScheme() {
        Portal portal;
        frmBuckling& window = portal.Open(frmBuckling::Stage::Steel);
        Group(window, 0)->setChecked(false);
        Group(window, 3)->setChecked(true);
        QVERIFY(!Box(window, "txtRibBeam")->isEnabled());
        portal.Frame().QuickSelect("1", 1);
        Apply(window);
        QCOMPARE(portal.Element(1).RibBeam, 0.f);
        QCOMPARE(portal.Element(1).RibCol, 0.f);
        QCOMPARE(portal.Element(1).LeffY, 3.f);
        Child<QCheckBox>(window, "chkRibBeam")->click();
        QVERIFY(Box(window, "txtRibBeam")->isEnabled());
        Type(Box(window, "txtRibBeam"), "1,25");
        Child<QCheckBox>(window, "chkRibCol")->click();
        portal.Frame().QuickSelect("2", 1);
        Apply(window);
        QCOMPARE(portal.Element(2).RibBeam, 1.25f);
        QCOMPARE(portal.Element(2).RibCol, 0.5f);

        Group(window, 3)->setChecked(false);
        Group(window, 2)->setChecked(true);
        Type(Box(window, "txtLeff(2)"), "2,5");
        Child<QRadioButton>(window, "optLoadType(1)")->click();
        Child<QRadioButton>(window, "optLoadPos(1)")->click();
        portal.Frame().QuickSelect("3", 1);
        Apply(window);
        const ElementRecord& e = portal.Element(3);
        QCOMPARE(e.LeffB, 2.5f);
        QCOMPARE(e.LoadType, 1);
        QCOMPARE(int(e.LoadPos), 1);
        QCOMPARE(e.RibBeam, 1.f);
        QCOMPARE(e.LeffY, 3.f);
        QVERIFY(Child<QRadioButton>(window, "optLabels(1)")->isChecked());
        QCOMPARE(int(portal.Frame().ElementLabels), 6);
        // "натиск" chosen by hand, then bending and the in-plane group: stays.
        Child<QRadioButton>(window, "optLabels(0)")->click();
        QCOMPARE(int(portal.Frame().ElementLabels), 5);
        Child<QRadioButton>(window, "optLabels(1)")->click();
        Group(window, 0)->setChecked(true);
        portal.Frame().QuickSelect("1", 1);
        Apply(window);
        QVERIFY(Child<QRadioButton>(window, "optLabels(1)")->isChecked());
        QCOMPARE(int(portal.Frame().ElementLabels), 6);
    }

    void aCancelledPickChangesNothing() {
        Portal portal;
        frmBuckling& window = portal.Open(frmBuckling::Stage::Steel);
        Type(Box(window, "txtLength"), "9");
        bool hidden = false;
        portal.WhileWaiting([&] {
            hidden = !window.isVisible();
            QTest::keyClick(&portal.view, Qt::Key_Escape);
        });
        Apply(window);
        QVERIFY(hidden);
        QCOMPARE(portal.Element(1).L, 3.f);
        QVERIFY(portal.document.Saved());
        QVERIFY(window.isVisible());
        QVERIFY(portal.CommandsUsable());
        QVERIFY(!portal.view.InputWaiting());
    }

    // A length beyond what the model keeps is refused before anything
    // changes; the selection stays for the corrected value.
    void aLengthBeyondTheModelIsRefused() {
        Portal portal;
        frmBuckling& window = portal.Open(frmBuckling::Stage::Steel);
        Type(Box(window, "txtLeff(0)"), "1e39");
        portal.Frame().QuickSelect("1", 1);
        Apply(window);
        QCOMPARE(portal.Element(1).LeffY, 3.f);
        QVERIFY(portal.document.Saved());
        QCOMPARE(Rows(portal.Frame().SelElements), 1);
        QCOMPARE(portal.shell.prompter.notices.size(), std::size_t(1));
    }

    // The groups stack by the twips of their boxes: 360 to the first, a
    // collapsed group 300 high, an open plane group 300 + 955, the open
    // bending group 300 + 2010, local stability 300 + 855, 55 between.
    void theGroupsStackByTheirBoxes() {
        Portal portal;
        frmBuckling& window = portal.Open(frmBuckling::Stage::Steel);
        const auto top = [&](int group) {
            return Child<QFrame>(window, QString("fraPlane(%1)").arg(group))->y();
        };
        const auto height = [&](int group) {
            return Child<QFrame>(window, QString("fraPlane(%1)").arg(group))->height();
        };
        const auto px = [&](int twips) { return quarnel::shell::Pixels(&window, twips); };
        QCOMPARE(top(0), px(360));
        QCOMPARE(height(0), px(360 + 1255) - px(360));
        QCOMPARE(top(1), px(1670));
        QCOMPARE(top(2), px(1670 + 355));
        QCOMPARE(top(3), px(2025 + 355));
        QCOMPARE(window.height(),
                 px(2380 + 355) + Child<QWidget>(window, "picBottom")->height());
        QVERIFY(!Box(window, "txtLeff(2)")->isEnabled());
        Group(window, 2)->setChecked(true);
        Group(window, 0)->setChecked(false);
        QVERIFY(Box(window, "txtLeff(2)")->isEnabled());
        QVERIFY(!Box(window, "txtMu(0)")->isEnabled());
        QVERIFY(!Child<QToolButton>(window, "cmdCalc(0)")->isEnabled());
        QCOMPARE(top(1), px(360 + 355));
        QCOMPARE(top(3), px(715 + 355 + 2310 + 55));
        Group(window, 3)->setChecked(true);
        QCOMPARE(height(3), px(3435 + 1155) - px(3435));
        // Every control of an open group lies inside its frame.
        for (int group = 0; group < 4; ++group) {
            Group(window, group)->setChecked(true);
            QFrame* frame = Child<QFrame>(window, QString("fraPlane(%1)").arg(group));
            for (QWidget* control : frame->findChildren<QWidget*>())
                if (control->isVisible())
                    QVERIFY2(frame->rect().contains(
                                 QRect(control->mapTo(frame, QPoint()), control->size())),
                             qPrintable(control->objectName()));
        }
    }

    // Reinforced concrete: only the two planes, the hidden groups keeping
    // their collapsed lines; the scheme's labels are the RC lengths.
    void theShortModeOfTheConcreteStage() {
        Portal portal(1, 2);
        frmBuckling& window = portal.Open(frmBuckling::Stage::Concrete);
        QCOMPARE(int(portal.Frame().ElementLabels), 15);
        QVERIFY(!Child<QFrame>(window, "fraPlane(2)")->isVisible());
        QVERIFY(!Child<QFrame>(window, "fraPlane(3)")->isVisible());
        QVERIFY(!Child<QLabel>(window, "lblLabels")->isVisible());
        QVERIFY(!Child<QRadioButton>(window, "optLabels(0)")->isVisible());
        QVERIFY(Child<QToolButton>(window, "cmdElements")->isVisible());
        const int px = quarnel::shell::Pixels(&window, 360 + 1255 + 55 + 3 * 355);
        QCOMPARE(Child<QWidget>(window, "picBottom")->y(), px);
        Child<QRadioButton>(window, "optLabels(1)")->click();
        QCOMPARE(int(portal.Frame().ElementLabels), 15);
    }

    // Steel presets: a grillage gives only bending; a frame the planes.
    void theSteelPresetsByKind() {
        {
            Portal grillage(2, 3);
            frmBuckling& plate = grillage.Open(frmBuckling::Stage::Steel);
            QVERIFY(!Group(plate, 0)->isChecked() && !Group(plate, 0)->isEnabled());
            QVERIFY(!Group(plate, 1)->isEnabled());
            QVERIFY(Group(plate, 2)->isChecked());
            QVERIFY(!Child<QRadioButton>(plate, "optLabels(0)")->isEnabled());
            QVERIFY(Child<QRadioButton>(plate, "optLabels(1)")->isChecked());
            QCOMPARE(int(grillage.Frame().ElementLabels), 5);
        }
        Portal frame(1, 3);
        frmBuckling& bars = frame.Open(frmBuckling::Stage::Steel);
        QVERIFY(Group(bars, 0)->isChecked() && Group(bars, 0)->isEnabled());
        QVERIFY(Group(bars, 1)->isEnabled() && !Group(bars, 1)->isChecked());
        QVERIFY(!Group(bars, 2)->isChecked());
        QVERIFY(Child<QRadioButton>(bars, "optLabels(0)")->isChecked());
        // Closing makes every kind of object pickable again.
        frame.Frame().Filter(false, true, false);
        bars.close();
        QVERIFY(frame.Frame().FilterJoints && frame.Frame().FilterElements &&
                frame.Frame().FilterAreas);
    }

    // ---- The calculator ----

    void theCalculatorOpensOnCaseZero() {
        QLineEdit target("1");
        quarnel::testing::ScriptedPrompter prompter;
        frmBucklingCalc calculator(target, prompter);
        calculator.show();
        QCOMPARE(calculator.windowTitle(), QString("Изкълчвателна дължина"));
        QCOMPARE(Mu(calculator), QString("μ = 2,000"));
        const char* const cases[][2] = {{"1", "1,000"}, {"2", "0,700"}, {"3", "0,500"},
                                        {"5", "2,000"}, {"6", "0,725"}, {"7", "1,120"}};
        for (const auto& [option, mu] : cases) {
            Child<QToolButton>(calculator, QString("optEuler(%1)").arg(option))->click();
            QCOMPARE(Mu(calculator), QString("μ = ") + mu);
        }
        Child<QToolButton>(calculator, "optEuler(0)")->click();
        Child<QPushButton>(calculator, "cmdOK")->click();
        QCOMPARE(target.text(), QString("2,00"));
        QVERIFY(!calculator.isVisible());
    }

    // The frame tab: a hinged one-storey column without beams has no value,
    // and OK then says so and leaves the box; fixed, it is 2. Two storeys
    // with ns = ni = 1 give 1.1736.
    void theFrameTab() {
        QLineEdit target("1,3");
        quarnel::testing::ScriptedPrompter prompter;
        frmBucklingCalc calculator(target, prompter);
        calculator.show();
        Child<QTabWidget>(calculator, "TabStrip1")->setCurrentIndex(1);
        QCOMPARE(Mu(calculator), QString("μ = ####"));
        Child<QPushButton>(calculator, "cmdOK")->click();
        QCOMPARE(target.text(), QString("1,3"));
        QCOMPARE(prompter.notices.size(), std::size_t(1));
        QVERIFY(calculator.isVisible());
        Child<QRadioButton>(calculator, "optSupport(1)")->click();
        QCOMPARE(Mu(calculator), QString("μ = 2,000"));
        QVERIFY(Child<QLabel>(calculator, "imgOneStoreyFix")->isVisible());
        QVERIFY(!Box(calculator, "txtL(3)")->isVisible());

        Child<QRadioButton>(calculator, "optStoreys(1)")->click();
        QVERIFY(Child<QLabel>(calculator, "imgMultyStorey")->isVisible());
        QVERIFY(!Child<QLabel>(calculator, "imgOneStoreyFix")->isVisible());
        QVERIFY(!Child<QWidget>(calculator, "fraSupport")->isVisible());
        QVERIFY(Box(calculator, "txtL(3)")->isVisible());
        // lc 300 Ic 1000; beams of 600 with I 2000 above (ns = 1), of 300
        // with I 1000 below (ni = 1).
        const char* const inputs[][3] = {{"0", "300", "1000"}, {"1", "600", "2000"},
                                         {"2", "600", "2000"}, {"3", "300", "1000"},
                                         {"4", "300", "1000"}};
        for (const auto& [row, l, i] : inputs) {
            Type(Box(calculator, QString("txtL(%1)").arg(row)), l);
            Type(Box(calculator, QString("txtI(%1)").arg(row)), i);
        }
        QCOMPARE(Mu(calculator), QString("μ = 1,174"));
        Child<QRadioButton>(calculator, "optStoreys(2)")->click();
        QCOMPARE(Mu(calculator), QString("μ = 1,304"));
        Child<QRadioButton>(calculator, "optStoreys(1)")->click();
        Child<QPushButton>(calculator, "cmdOK")->click();
        QCOMPARE(target.text(), QString("1,17"));
        // Back on the standard cases the chosen case counts again.
        calculator.show();
        Child<QTabWidget>(calculator, "TabStrip1")->setCurrentIndex(0);
        QCOMPARE(Mu(calculator), QString("μ = 2,000"));
    }

    void theStoreyOptionsRelabelTheRows() {
        QLineEdit target;
        quarnel::testing::ScriptedPrompter prompter;
        frmBucklingCalc calculator(target, prompter);
        calculator.show();
        Child<QTabWidget>(calculator, "TabStrip1")->setCurrentIndex(1);
        const auto labels = [&] {
            QStringList texts;
            for (QLabel* label : calculator.findChildren<QLabel*>())
                if (label->isVisible() && label->text().endsWith("= ")) texts << label->text();
            texts.sort();
            return texts.join("");
        };
        QCOMPARE(labels(), QString("Ic = Ir1 = Ir2 = lc = lr1 = lr2 = "));
        Child<QRadioButton>(calculator, "optStoreys(2)")->click();
        QCOMPARE(labels(), QString("Ic = Ii1 = Ii2 = Is1 = Is2 = lc = li1 = li2 = ls1 = ls2 = "));
        Child<QRadioButton>(calculator, "optStoreys(0)")->click();
        QCOMPARE(labels(), QString("Ic = Ir1 = Ir2 = lc = lr1 = lr2 = "));
        QVERIFY(Child<QLabel>(calculator, "imgOneStoreyPin")->isVisible());
    }

    // From the window: the calculator opens modally over it, and its value
    // goes into the coefficient box, which sets the length box.
    void theCalculatorFillsTheCoefficientBox() {
        Portal portal;
        frmBuckling& window = portal.Open(frmBuckling::Stage::Steel);
        Type(Box(window, "txtLength"), "4");
        bool modal = false;
        QTimer::singleShot(0, [&] {
            auto* calculator = qobject_cast<frmBucklingCalc*>(QApplication::activeModalWidget());
            if (calculator == nullptr) return;
            modal = true;
            Child<QToolButton>(*calculator, "optEuler(2)")->click();
            Child<QPushButton>(*calculator, "cmdOK")->click();
        });
        Child<QToolButton>(window, "cmdCalc(0)")->click();
        QVERIFY(modal);
        QCOMPARE(Box(window, "txtMu(0)")->text(), QString("0,70"));
        QCOMPARE(Box(window, "txtLeff(0)")->text(), QString("2,80"));
        // Closed without OK: the box stays.
        QTimer::singleShot(0, [] {
            if (QWidget* calculator = QApplication::activeModalWidget()) calculator->close();
        });
        Child<QToolButton>(window, "cmdCalc(0)")->click();
        QCOMPARE(Box(window, "txtMu(0)")->text(), QString("0,70"));
    }
};

// The Bulgarian locale is made before the application object takes the
// user's locale, as the program's own start does.
int main(int argc, char** argv) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quarnel_buckling_" + std::to_string(getpid()));
    if (!quarnel::testing::MakeBulgarianLocale(folder)) {
        qCritical("localedef could not make bg_BG.UTF-8");
        return 1;
    }
    QApplication application(argc, argv);
    quarnel::platform::KeepDecimalPoint();
    BucklingWindowTests tests;
    const int result = QTest::qExec(&tests, argc, argv);
    std::filesystem::remove_all(folder);
    return result;
}

#include "frmBuckling_test.moc"
