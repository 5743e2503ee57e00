// The options dialog of a design run: its initial states, Enter and Esc, and
// the local-stability box of the steel stage.
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <optional>

#include "design/model/windows/frmSteelDesign.h"

using quarnel::design::DesignRunOptions;
using quarnel::design::frmSteelDesign;

namespace {

// The runs asked for, and whether the dialog was hidden while each ran.
struct Runs {
    std::vector<DesignRunOptions> options;
    std::vector<bool> hidden;
    frmSteelDesign* dialog = nullptr;
    frmSteelDesign::DesignRun Recorder() {
        return [this](const DesignRunOptions& o) {
            options.push_back(o);
            hidden.push_back(dialog ? !dialog->isVisible() : true);
        };
    }
};

template <class T> T* Child(QWidget& dialog, const char* name) {
    return dialog.findChild<T*>(name);
}

// Presses a key in the modal dialog once it is up.
void PressInModal(Qt::Key key) {
    QTimer::singleShot(0, [key] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal) QTest::keyClick(modal, key);
    });
}

bool Same(const DesignRunOptions& a, const DesignRunOptions& b) {
    return a.AllCombinations == b.AllCombinations && a.SelectedOnly == b.SelectedOnly &&
           a.ShowReport == b.ShowReport && a.AllowLocalBuckling == b.AllowLocalBuckling;
}

} // namespace

class FrmSteelDesignTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensInItsInitialStates() {
        for (const bool steel : {false, true}) {
            frmSteelDesign dialog(steel, {});
            QCOMPARE(dialog.windowTitle(), QString("Оразмеряване - настройки"));
            QVERIFY(!Child<QRadioButton>(dialog, "optCombAll")->isChecked());
            QVERIFY(Child<QRadioButton>(dialog, "optCombMax")->isChecked());
            QVERIFY(!Child<QCheckBox>(dialog, "chkSelection")->isChecked());
            QVERIFY(!Child<QCheckBox>(dialog, "chkViewReport")->isChecked());
            QVERIFY(!Child<QCheckBox>(dialog, "chklocalBuck")->isChecked());
            QCOMPARE(!Child<QCheckBox>(dialog, "chklocalBuck")->isHidden(), steel);
            QVERIFY(Child<QPushButton>(dialog, "OKButton")->isDefault());
            QCOMPARE(Child<QPushButton>(dialog, "OKButton")->text(), QString("Старт"));
            QCOMPARE(Child<QPushButton>(dialog, "CancelButton")->text(), QString("Отказ"));
            QVERIFY(Same(dialog.Options(), DesignRunOptions{}));
        }
    }

    // Enter starts the run with the four values, the dialog hidden while it
    // runs; the two option buttons are one group.
    void enterStartsWithTheFourValues() {
        Runs runs;
        frmSteelDesign dialog(true, runs.Recorder());
        runs.dialog = &dialog;
        dialog.show();
        Child<QRadioButton>(dialog, "optCombAll")->click();
        QVERIFY(!Child<QRadioButton>(dialog, "optCombMax")->isChecked());
        Child<QCheckBox>(dialog, "chkViewReport")->click();
        Child<QCheckBox>(dialog, "chklocalBuck")->click();
        QTest::keyClick(&dialog, Qt::Key_Return);
        QCOMPARE(runs.options.size(), std::size_t(1));
        QVERIFY(Same(runs.options[0], {true, false, true, true}));
        QCOMPARE(runs.hidden, std::vector<bool>{true});
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void escapeCancelsAndNothingRuns() {
        Runs runs;
        frmSteelDesign dialog(true, runs.Recorder());
        dialog.show();
        Child<QCheckBox>(dialog, "chkSelection")->click();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(runs.options.empty());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
    }

    // Asked in the concrete stage (2) the local-stability box is hidden and
    // passes "not ticked"; in the steel stage (3) it is there.
    void theStageDecidesTheLocalStabilityBox() {
        Runs runs;
        std::optional<bool> shown;
        QTimer::singleShot(0, [&] {
            auto* modal = qobject_cast<frmSteelDesign*>(QApplication::activeModalWidget());
            if (!modal) return;
            shown = !Child<QCheckBox>(*modal, "chklocalBuck")->isHidden();
            Child<QCheckBox>(*modal, "chkSelection")->click();
            QTest::keyClick(modal, Qt::Key_Enter);
        });
        frmSteelDesign::Ask(nullptr, 2, runs.Recorder());
        QCOMPARE(shown, std::optional<bool>(false));
        QCOMPARE(runs.options.size(), std::size_t(1));
        QVERIFY(Same(runs.options[0], {false, true, false, false}));

        PressInModal(Qt::Key_Escape);
        frmSteelDesign::Ask(nullptr, 3, runs.Recorder());
        QCOMPARE(runs.options.size(), std::size_t(1));
    }
};

QTEST_MAIN(FrmSteelDesignTest)
#include "frmSteelDesign_test.moc"
