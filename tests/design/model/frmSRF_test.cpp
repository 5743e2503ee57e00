// The working-condition factors window over a real document window in a
// design stage: its two modes, the factor kinds, the combination the view's
// labels show, and the factor given to the selected elements.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "support/TitleFits.h"
#include "design/model/windows/frmSRF.h"
#include "model/clsFrame.h"
#include "shell/ShellFixture.h"
#include "shell/frmDocument.h"
#include "view/ElementLabel.h"

using quarnel::design::frmSRF;
using quarnel::shell::frmDocument;

namespace {

// Two elements in a row in the design stage `job`, with `combinations`
// combinations; every factor of combination c is 1 + c / 10.
constexpr float Start[] = {0, 1.1f, 1.2f, 1.3f};

struct Model {
    quarnel::testing::ShellFixture shell;
    frmDocument& document = shell.main->Document();

    Model(int job, int combinations) {
        shell.main->show();
        document.NewDocument(1);
        clsFrame& frame = *document.Frame;
        for (int j = 0; j <= 2; ++j) frame.SetJoint(0, static_cast<float>(j), 0);
        frame.ComboMatrix.assign(2, std::vector<float>(std::size_t(combinations) + 1, 1.f));
        for (int i = 1; i <= 2; ++i) {
            std::int32_t element = 0;
            frame.AddElement(element, i, i + 1, 0, 0, 0, 0, false);
            frame.ElementTable[std::size_t(element)].SecType = 2; // a steel check's element
            auto& gama = frame.ElementTable[std::size_t(element)].GAMA;
            gama.resize(std::size_t(combinations) + 1);
            for (int c = 1; c <= combinations; ++c) gama[std::size_t(c)].fill(Start[c]);
        }
        frame.SetJob(job);
        document.Command("ZOOM LIMITS");
    }
    clsFrame& Frame() const { return *document.Frame; }
    float Factor(int element, int combination, int kind) const {
        return Frame().ElementTable[std::size_t(element)].GAMA[std::size_t(combination)]
                                                              [std::size_t(kind)];
    }
};

template <class Widget> Widget* Child(QWidget& window, const char* name) {
    Widget* child = window.findChild<Widget*>(name);
    Q_ASSERT_X(child != nullptr, "Child", name);
    return child;
}
QString Subscript(frmSRF& window) {
    return Child<QLabel>(window, "lblR")->text();
}
void Ok(frmSRF& window) {
    Child<QToolButton>(window, "cmdOK")->click();
}
void ChooseCombination(frmSRF& window, int combination) {
    QComboBox* list = Child<QComboBox>(window, "cmbCombos");
    list->setCurrentIndex(combination - 1);
    Q_EMIT list->activated(combination - 1);
}

} // namespace

class FactorsWindowTests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Steel: no kind options, γ with the subscript c; OK sets γc of the
    // chosen combination of the selected elements only, under an undo copy,
    // and the window comes back where it was.
    void theSteelFactor() {
        Model model(3, 3);
        frmSRF* window = frmSRF::Open(model.document, frmSRF::kSteel);
        QVERIFY(window != nullptr);
        QCOMPARE(window->windowTitle(), QString("Коефициенти за условие на работа"));
        QVERIFY(!window->property("Tag").toString().contains("Tool"));
        QVERIFY(quarnel::testing::TitleFits(*window));
        QVERIFY(!Child<QGroupBox>(*window, "fraGama")->isVisible());
        QCOMPARE(Child<QLabel>(*window, "lblGamma")->text(), QString("γ"));
        QCOMPARE(Subscript(*window), QString("c"));
        QCOMPARE(Child<QComboBox>(*window, "cmbCombos")->count(), 3);
        QCOMPARE(model.Frame().VisibleCombo, 1);
        window->move(150, 120);
        const QPoint place = window->pos();
        ChooseCombination(*window, 2);
        Child<QLineEdit>(*window, "txtGamma")->setText("0,9");
        model.Frame().QuickSelect("2", 1);
        Ok(*window);
        QCOMPARE(model.Factor(2, 2, 0), 0.9f);
        QCOMPARE(model.Factor(2, 1, 0), 1.1f);
        QCOMPARE(model.Factor(2, 2, 1), 1.2f);
        QCOMPARE(model.Factor(1, 2, 0), 1.2f);
        QCOMPARE(Rows(model.Frame().SelElements), 0);
        QVERIFY(window->isVisible());
        QCOMPARE(window->pos(), place);
        QVERIFY(!model.document.Saved());
        QCOMPARE(model.Frame().Job(), 3);
        model.document.Command("UNDO");
        QCOMPARE(model.Factor(2, 2, 0), 1.2f);
    }

    // RC: the third option is γs; a new opening in RC mode keeps the open
    // window and its option but sets the kind back to γb.
    void theConcreteFactors() {
        Model model(2, 2);
        frmSRF* window = frmSRF::Open(model.document, 1);
        QVERIFY(Child<QGroupBox>(*window, "fraGama")->isVisible());
        QVERIFY(Child<QRadioButton>(*window, "optGama(1)")->isChecked());
        QCOMPARE(Subscript(*window), QString("b"));
        Child<QRadioButton>(*window, "optGama(3)")->click();
        QCOMPARE(Subscript(*window), QString("s"));
        Child<QLineEdit>(*window, "txtGamma")->setText("1,1");
        model.Frame().QuickSelect("1-2", 1);
        Ok(*window);
        for (int i : {1, 2}) {
            QCOMPARE(model.Factor(i, 1, 3), 1.1f);
            QCOMPARE(model.Factor(i, 1, 1), 1.1f); // γb was 1.1 already
            QCOMPARE(model.Factor(i, 2, 3), 1.2f);
        }
        Child<QRadioButton>(*window, "optGama(4)")->click();
        QCOMPARE(Subscript(*window), QString("sc"));
        Child<QLineEdit>(*window, "txtGamma")->setText("0,85");
        model.Frame().QuickSelect("1", 1);
        Ok(*window);
        QCOMPARE(model.Factor(1, 1, 4), 0.85f);
        // The window stays open through a new opening, which closes the
        // tool windows, and only takes the mode.
        frmSRF* again = frmSRF::Open(model.document, 1);
        QCOMPARE(again, window);
        QCOMPARE(Subscript(*window), QString("b"));
        QVERIFY(Child<QRadioButton>(*window, "optGama(4)")->isChecked());
        QCOMPARE(Child<QLineEdit>(*window, "txtGamma")->text(), QString("0,85"));
        model.Frame().QuickSelect("2", 1);
        Ok(*window);
        QCOMPARE(model.Factor(2, 1, 1), 0.85f);
        QCOMPARE(model.Factor(2, 1, 4), 1.1f);
    }

    // Choosing combination 3 makes the view's factor labels show it.
    void theChosenCombinationIsLabelled() {
        Model model(3, 3);
        frmSRF* window = frmSRF::Open(model.document, frmSRF::kSteel);
        model.Frame().ElementLabels = 4;
        ChooseCombination(*window, 3);
        QCOMPARE(model.Frame().VisibleCombo, 3);
        QCOMPARE(quarnel::view::ElementLabel(model.Frame(), 1).value_or(""), std::string("1.30"));
        ChooseCombination(*window, 1);
        QCOMPARE(quarnel::view::ElementLabel(model.Frame(), 1).value_or(""), std::string("1.10"));
    }

    // No combinations: an empty list, and OK sets nothing.
    void withoutCombinationsNothingIsSet() {
        Model model(3, 0);
        frmSRF* window = frmSRF::Open(model.document, frmSRF::kSteel);
        QCOMPARE(Child<QComboBox>(*window, "cmbCombos")->count(), 0);
        model.Frame().QuickSelect("1", 1);
        Ok(*window);
        QVERIFY(model.document.Saved());
        QCOMPARE(Rows(model.Frame().SelElements), 1);
        QVERIFY(window->isVisible());
        QVERIFY(model.document.MenuItemEnabled("mnuEditUndo"));
    }

    // A cancelled pick applies nothing and brings the window back; closing
    // makes every kind of object pickable again.
    void aCancelledPickAndClosing() {
        Model model(3, 2);
        frmSRF* window = frmSRF::Open(model.document, frmSRF::kSteel);
        Child<QLineEdit>(*window, "txtGamma")->setText("0,5");
        quarnel::view::clsView& view = model.document.View();
        QTimer::singleShot(0, &view, [&view] { QTest::keyClick(&view, Qt::Key_Escape); });
        Ok(*window);
        QCOMPARE(model.Factor(1, 1, 0), 1.1f);
        QVERIFY(model.document.Saved());
        QVERIFY(window->isVisible());
        model.Frame().Filter(false, true, false);
        window->close();
        QVERIFY(model.Frame().FilterJoints && model.Frame().FilterAreas);
        // Esc in the window closes it, as the close box does.
        QPointer<frmSRF> again = frmSRF::Open(model.document, 1);
        QTest::keyClick(Child<QLineEdit>(*again, "txtGamma"), Qt::Key_Escape);
        QTRY_VERIFY(again.isNull() || !again->isVisible());
    }

    // The window works on the open model: another document opened, or a new
    // one, closes it; what it showed is not applied to the next model.
    void theWindowGoesWithItsModel() {
        Model model(3, 2);
        QPointer<frmSRF> window = frmSRF::Open(model.document, frmSRF::kSteel);
        QVERIFY(window->isVisible());
        const clsFrame* before = model.document.Frame.get();
        model.document.NewDocument(1);
        QVERIFY(model.document.Frame.get() != before);
        QVERIFY(window.isNull() || !window->isVisible());
        // Opened again, it serves the new model.
        window = frmSRF::Open(model.document, frmSRF::kSteel);
        QVERIFY(window->isVisible());
    }
};

QTEST_MAIN(FactorsWindowTests)
#include "frmSRF_test.moc"
