// The labels and symbols window: what it shows when it opens (by structure
// kind and working stage), the limits of the text size and the scale, the
// load switches that exclude or need each other, the load case, the layer
// switches, and the view drawn again at every change.
#include "FrameDrawingFixture.h"
#include "view/frmLabels.h"
#include "view/LayerDisplay.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using namespace quarnel;
using namespace quarnel::view;
using namespace quarnel::view::test;

namespace {

struct FakeConstructionLayer : ConstructionLayerDisplay {
    bool DrawLabels() const override { return labels; }
    void SetDrawLabels(bool on) override { labels = on; }
    bool DrawSections() const override { return sections; }
    void SetDrawSections(bool on) override { sections = on; }
    void SetDrawQ(bool on) override { weights = on; }
    void SetVisibleCase(int32_t c) override { visibleCase = c; }
    bool labels = false, sections = true, weights = false;
    int32_t visibleCase = -1;
};

struct FakeDrawingLayer : DrawingLayerDisplay {
    explicit FakeDrawingLayer(bool on) : weights(on) {}
    bool DrawQ() const override { return weights; }
    void SetDrawQ(bool on) override { weights = on; }
    bool weights;
};

// The portal of FrameDrawingFixture.h (or the plate) with the cases "G" and
// "Q" (a grillage name carries its self-weight factor after a tab) and
// three combinations, at the working stage given.
struct LabelsFixture : FrameDrawingFixture {
    explicit LabelsFixture(int kind, int32_t job = 0, int32_t visibleCase = 0)
        : FrameDrawingFixture(kind, [&](clsFrame& f) {
              if (kind == 2)
                  BuildPlate(f, SingleList{0, 0, 0});
              else
                  BuildPortal(f);
              f.SetCases({"", "G\t1.1", "Q"});
              f.SetCombos({{0, 0, 0, 0}, {0, 1, 1, 1.35f}, {0, 0, 1, 1.5f}});
              f.SetJob(job);
              f.VisibleCase = visibleCase;
              f.JointLabels = 1;
          }) {
        Render();
        labels = new frmLabels(*frame, *view.view, &mesher, {&layer0, &layer1}, &layer1,
                               view.view.get());
        labels->show();
    }
    ~LabelsFixture() { delete labels.data(); }

    template <class T> T* Control(const char* name) const {
        T* control = labels->findChild<T*>(name);
        if (!control) qFatal("no control %s", name);
        return control;
    }
    QCheckBox* Box(const char* name) const { return Control<QCheckBox>(name); }
    QRadioButton* Option(const char* name) const { return Control<QRadioButton>(name); }
    // On the button's indicator, at its left.
    void Click(QAbstractButton* button) {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }

    FakeConstructionLayer mesher;
    // The current layer shows the weights, the other not.
    FakeDrawingLayer layer0{false}, layer1{true};
    QPointer<frmLabels> labels;
};

} // namespace

class LabelsDialogTest : public QObject {
    Q_OBJECT

private slots:
    void textSizeLimits_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<float>("size");
        QTest::newRow("2 refused") << "2" << 8.0f;
        QTest::newRow("3 applied") << "3" << 3.0f;
        QTest::newRow("71 applied") << "71" << 71.0f;
        QTest::newRow("72 refused") << "72" << 8.0f;
        QTest::newRow("decimal comma") << "12,5" << 12.5f;
        QTest::newRow("no number") << "x" << 8.0f;
    }
    void textSizeLimits() {
        QFETCH(QString, typed);
        QFETCH(float, size);
        LabelsFixture fx(1);
        QLineEdit* height = fx.Control<QLineEdit>("txtHeight");
        QCOMPARE(height->text(), QString("8"));
        height->setText(typed);
        QCOMPARE(fx.view.view->FontSize(), size);
    }

    void scaleInPerCent() {
        LabelsFixture fx(1);
        QLineEdit* scale = fx.Control<QLineEdit>("txtScale");
        QCOMPARE(scale->text(), QString("100"));
        QCOMPARE(fx.At(4, 3, 6, 0), Black); // the joint point: 4 pixels at scale 1
        scale->selectAll();
        QTest::keyClicks(scale, "150");
        QCOMPARE(fx.frame->PictureScale, 1.5f);
        QCOMPARE(fx.At(4, 3, 5, 0), Green); // drawn again at once: 6 pixels
        scale->setText("x");
        QCOMPARE(fx.frame->PictureScale, 0.0f);
    }

    void jointLabelsRedrawAtOnce() {
        LabelsFixture fx(1);
        QVERIFY(fx.Option("optNodes1")->isChecked());
        QCOMPARE(fx.At(4, 3), Green);
        fx.Click(fx.Option("optNodes0"));
        QCOMPARE(fx.frame->JointLabels, uint8_t(0));
        QCOMPARE(fx.At(4, 3), Yellow); // no joint point over the element
        fx.Click(fx.Option("optNodes1"));
        QCOMPARE(fx.At(4, 3), Green);
    }

    void plateAndEquivalentLoads() {
        LabelsFixture fx(2);
        clsFrame& f = *fx.frame;
        QCheckBox *plate = fx.Box("chkALoad"), *equivalent = fx.Box("chkELoad");
        QCheckBox* kinds[] = {fx.Box("chkCLoad"), fx.Box("chkDLoad"), fx.Box("chkTLoad")};
        QVERIFY(!plate->isChecked());
        fx.Click(equivalent); // needs the area loads: checks them first
        QVERIFY(plate->isChecked());
        QVERIFY(equivalent->isChecked());
        for (QCheckBox* box : kinds)
            QVERIFY(!box->isChecked());
        QVERIFY(f.LoadPlateOn && f.LoadEquivOn);
        QVERIFY(!f.LoadPointOn && !f.LoadDistributedOn && !f.LoadHeatOn);
        fx.Click(plate); // cleared: the other kinds come back, no equivalent loads
        QVERIFY(!equivalent->isChecked());
        for (QCheckBox* box : kinds)
            QVERIFY(box->isChecked());
        QVERIFY(!f.LoadPlateOn && !f.LoadEquivOn);
        QVERIFY(f.LoadPointOn && f.LoadDistributedOn && f.LoadHeatOn);
    }

    void loadCaseChoice() {
        LabelsFixture fx(2, 0, 0);
        clsFrame& f = *fx.frame;
        QListWidget* cases = fx.Control<QListWidget>("ListCases");
        QCOMPARE(cases->count(), 2);
        QCOMPARE(cases->item(0)->text(), QString("G")); // cut at the tab
        QCOMPARE(cases->currentRow(), -1);
        QVERIFY(fx.Box("chkNoLoad")->isChecked());
        cases->setCurrentRow(1);
        QVERIFY(!fx.Box("chkNoLoad")->isChecked());
        QCOMPARE(f.VisibleCase, 2);
        QCOMPARE(fx.mesher.visibleCase, 2);
        fx.Click(fx.Box("chkNoLoad"));
        QCOMPARE(f.VisibleCase, 0);
        fx.Click(fx.Box("chkNoLoad"));
        QCOMPARE(f.VisibleCase, 2);

        LabelsFixture second(1, 0, 1);
        QCOMPARE(second.Control<QListWidget>("ListCases")->currentRow(), 0);
        QVERIFY(!second.Box("chkNoLoad")->isChecked());
    }

    void planeFrameAndGrillageControls() {
        LabelsFixture frame(1);
        for (const char* name : {"optElement5", "optElement6"})
            QVERIFY(!frame.Option(name)->isEnabled());
        for (const char* name : {"chkALoad", "chkELoad", "chkDirt"})
            QVERIFY(!frame.Box(name)->isEnabled());
        QCOMPARE(frame.Box("chkDirX")->text(), QString("FX"));
        QCOMPARE(frame.Box("chkDirY")->text(), QString("FY"));
        QCOMPARE(frame.Box("chkDirZ")->text(), QString("MZ"));
        QVERIFY(!frame.Option("optElement7")->isVisible());

        LabelsFixture plate(2);
        QVERIFY(plate.Option("optElement6")->isEnabled());
        QVERIFY(plate.Box("chkALoad")->isEnabled());
        QCOMPARE(plate.Box("chkDirX")->text(), QString("MX"));
        QCOMPARE(plate.Box("chkDirZ")->text(), QString("FZ"));
        // The plate display picks areas instead of elements, the others
        // joints and elements.
        plate.Click(plate.Option("optElement6"));
        QCOMPARE(plate.frame->ElementLabels, uint8_t(6));
        QVERIFY(plate.frame->FilterJoints && !plate.frame->FilterElements &&
                plate.frame->FilterAreas);
        plate.Click(plate.Option("optElement1"));
        QVERIFY(plate.frame->FilterJoints && plate.frame->FilterElements &&
                !plate.frame->FilterAreas);
    }

    void designStageCaptions() {
        LabelsFixture concrete(1, 2);
        QCOMPARE(concrete.Option("optElement2")->text(), QString("Бетон"));
        QCOMPARE(concrete.Option("optElement7")->text(), QString("Симeтр.арм."));
        QCOMPARE(concrete.Option("optElement15")->text(), QString("Изк.дълж."));
        QVERIFY(concrete.Option("optElement15")->isVisible());
        QVERIFY(concrete.Option("optElement5")->isEnabled());
        QVERIFY(concrete.Control<QGroupBox>("fraSRF")->isVisible());
        QComboBox* combos = concrete.Control<QComboBox>("cmbCombos");
        QCOMPARE(combos->count(), 3);
        QCOMPARE(concrete.frame->VisibleCombo, 1);
        combos->setCurrentIndex(2);
        QCOMPARE(concrete.frame->VisibleCombo, 3);

        LabelsFixture steel(1, 3);
        QCOMPARE(steel.Option("optElement4")->text(), QString("Gamma c"));
        QCOMPARE(steel.Option("optElement8")->text(), QString("Отвори J2"));
        QVERIFY(steel.Option("optElement8")->isVisible());
        QVERIFY(!steel.Option("optElement9")->isVisible());
        QVERIFY(!steel.Control<QGroupBox>("fraSRF")->isVisible());
        QCOMPARE(steel.Control<QComboBox>("cmbCombos")->count(), 3);
    }

    void layerSwitches() {
        LabelsFixture current(1);
        QVERIFY(current.Box("chkWeight")->isChecked()); // the current layer's switch
        QVERIFY(current.Box("chkPreSections")->isChecked());
        QVERIFY(!current.Box("chkVLSLabels")->isChecked());
        current.Click(current.Box("chkWeight"));
        QVERIFY(!current.layer0.weights && !current.layer1.weights && !current.mesher.weights);
        current.Click(current.Box("chkWeight"));
        QVERIFY(current.layer0.weights && current.layer1.weights && current.mesher.weights);
        current.Click(current.Box("chkVLSLabels"));
        QVERIFY(current.mesher.labels);
        current.Click(current.Box("chkPreSections"));
        QVERIFY(!current.mesher.sections);
    }

    void quitCloses() {
        LabelsFixture fx(1);
        QCOMPARE(fx.labels->windowTitle(), QString("Надписи и символи"));
        QCOMPARE(fx.labels->property("Tag").toString(), QString("Tool"));
        fx.Click(fx.Control<QPushButton>("cmdQuit"));
        QTRY_VERIFY(fx.labels.isNull()); // closed and deleted
    }
};

QTEST_MAIN(LabelsDialogTest)
#include "labels_dialog_test.moc"
