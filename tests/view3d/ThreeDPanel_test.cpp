// What the main window's 3-D panel does to the 3-D window, offscreen: the
// group list and its buttons with one redraw per bulk change, the limits
// box, the display switches, the view toolbar and the view angles.
#include "Window3D.h"
#include "shell/ThreeDPanel.h"
#include "shell/UpDown.h"
#include "view/clsView.h"
#include "view3d/windows/frm3D.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <cmath>
#include <vector>

using quarnel::shell::ThreeDPanel;
using quarnel::testing::Degree;
using quarnel::testing::Window3D;
using quarnel::view::clsView;
using quarnel::view3d::frm3D;

namespace {

// A unit cube at x0 along the X axis.
void Cube(frm3D& window, float x0) {
    window.AddSolid("", {x0, x0 + 1, x0 + 1, x0}, {0, 0, 1, 1}, {0, 0, 0, 0}, 0, 0, 1, 0x0000FF,
                    false);
}

// One group per name, a cube each, two apart, listed as a builder lists
// them; entry i starts checked as `checked` says.
void Groups(Window3D& w, const QStringList& names, const std::vector<bool>& checked = {}) {
    w.Build([&](frm3D& window) {
        QListWidget& list = *w.Panel().lstSelect;
        w.Main().SelectLock = true;
        list.clear();
        for (int i = 0; i < names.size(); ++i) {
            window.AddKey();
            Cube(window, 2.0f * static_cast<float>(i));
            auto* entry = new QListWidgetItem(names[i]);
            entry->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            entry->setCheckState(Qt::Checked);
            list.addItem(entry);
        }
        w.Main().SelectLock = false;
    });
    for (std::size_t i = 0; i < checked.size(); ++i)
        if (!checked[i]) {
            w.Main().SelectLock = true;
            w.Panel().lstSelect->item(static_cast<int>(i))->setCheckState(Qt::Unchecked);
            w.Main().SelectLock = false;
        }
}

std::vector<bool> Entries(const Window3D& w) {
    std::vector<bool> states;
    const QListWidget& list = *w.Panel().lstSelect;
    for (int i = 0; i < list.count(); ++i) states.push_back(list.item(i)->checkState() == Qt::Checked);
    return states;
}

std::vector<bool> KeysShown(const Window3D& w) {
    std::vector<bool> shown;
    for (int key = 1; key <= w.Panel().lstSelect->count(); ++key)
        shown.push_back(w.window->Solid().KeyVisible(key));
    return shown;
}

// Counts the regenerations of the window's view while it lives.
class Regenerations {
public:
    explicit Regenerations(clsView& view)
        : connection_(view.Events().Redraw.Subscribe([this] { ++count_; })) {}
    int Count() const { return count_; }

private:
    int count_ = 0;
    quarnel::view::ViewConnection connection_;
};

// The view angles the view tells its scene at its next change, degrees.
struct Angles {
    double alpha = -1, beta = -1;
};
Angles ViewAngles(clsView& view) {
    Angles angles;
    const auto connection = view.Events().Change3D.Subscribe(
        [&](float, float, float, float alpha, float beta) {
            angles = {alpha / Degree, beta / Degree};
        });
    view.Change();
    return angles;
}

using Pattern = std::vector<bool>;

} // namespace

Q_DECLARE_METATYPE(Pattern)

class ThreeDPanelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The bulk buttons change the entries they name, show and hide their
    // groups and redraw once. The word buttons touch only entries holding
    // their word: the frame's entries (a Latin E) only change with "Всичко",
    // "Нищо" and "Обърни".
    void groupButtons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<Pattern>("after");
        // Entries: "Плоча ", "Греди ", "Колони ", "Eлемент 1", "Плоча +3.00",
        // "ВНК 1", "Eлемент 2", starting 1 1 0 1 0 1 0.
        QTest::newRow("Всичко") << "cmd3DAll" << Pattern{1, 1, 1, 1, 1, 1, 1};
        QTest::newRow("Нищо") << "cmd3DNone" << Pattern{0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("Обърни") << "cmd3DInvert" << Pattern{0, 0, 1, 0, 1, 0, 1};
        QTest::newRow("Плочи") << "cmd3DPlates" << Pattern{0, 1, 0, 1, 1, 1, 0};
        QTest::newRow("Греди") << "cmd3DBeams" << Pattern{1, 0, 0, 1, 0, 1, 0};
        QTest::newRow("Колони") << "cmd3DColumns" << Pattern{1, 1, 1, 1, 0, 1, 0};
        QTest::newRow("ВНК") << "cmd3DVLS" << Pattern{1, 1, 0, 1, 0, 0, 0};
    }
    void groupButtons() {
        QFETCH(QString, button);
        QFETCH(Pattern, after);
        Window3D w;
        Groups(w,
               {"Плоча ", "Греди ", "Колони ", "Eлемент 1", "Плоча +3.00", "ВНК 1", "Eлемент 2"},
               {1, 1, 0, 1, 0, 1, 0});
        QCOMPARE(KeysShown(w), Pattern({1, 1, 0, 1, 0, 1, 0}));
        Regenerations regenerations(w.View());
        w.Panel().findChild<QPushButton*>(button)->click();
        QCOMPARE(Entries(w), after);
        QCOMPARE(KeysShown(w), after);
        QCOMPARE(regenerations.Count(), 1);
        QVERIFY(!w.Main().SelectLock);
    }

    // One entry checked or unchecked shows or hides its group and redraws,
    // unless the list is locked.
    void oneEntry() {
        Window3D w;
        Groups(w, {"Eлемент 1", "Eлемент 2"});
        {
            Regenerations regenerations(w.View());
            w.Panel().lstSelect->item(1)->setCheckState(Qt::Unchecked);
            QCOMPARE(KeysShown(w), Pattern({1, 0}));
            QCOMPARE(regenerations.Count(), 1);
            QVERIFY(!w.window->Solid().Solids()[1].Visible);
        }
        Regenerations regenerations(w.View());
        w.Main().SelectLock = true;
        w.Panel().lstSelect->item(0)->setCheckState(Qt::Unchecked);
        w.Main().SelectLock = false;
        QCOMPARE(KeysShown(w), Pattern({0, 0}));
        QCOMPARE(regenerations.Count(), 0);
    }

    // "Смени" narrows the limits box to the boxes' numbers; showing or
    // hiding a group afterwards draws everything within the extents again,
    // while the boxes keep the narrowed numbers; "Върни" writes the extents
    // back into them.
    void limitsBox() {
        Window3D w;
        Groups(w, {"Eлемент 1", "Eлемент 2", "Eлемент 3"}); // cubes at x 0, 2 and 4
        ThreeDPanel& panel = w.Panel();
        // The extents: x −0.05 .. 5.05.
        QCOMPARE(panel.txtXmax->text(), QString("5.05"));
        panel.txtXmax->setText("3");
        panel.cmdSetLimits->click();
        const auto& solids = w.window->Solid().Solids();
        QVERIFY(solids[0].Visible && solids[1].Visible && !solids[2].Visible);
        panel.lstSelect->item(0)->setCheckState(Qt::Unchecked);
        QVERIFY(!solids[0].Visible && solids[1].Visible && solids[2].Visible);
        QCOMPARE(panel.txtXmax->text(), QString("3"));
        panel.cmdResetLimits->click();
        QCOMPARE(panel.txtXmax->text(), QString("5.05"));
    }

    // Each display switch sets the window's flag of the same name.
    void displaySwitches_data() {
        QTest::addColumn<QString>("box");
        QTest::newRow("Перспектива") << "chkPerspective";
        QTest::newRow("Точки") << "chkPoints";
        QTest::newRow("Надписи") << "chkLabels";
        QTest::newRow("Линии") << "chkLines";
        QTest::newRow("Контури") << "chkOutline";
        QTest::newRow("Сенки") << "chkShade";
    }
    void displaySwitches() {
        QFETCH(QString, box);
        Window3D w;
        Groups(w, {"Eлемент 1"});
        const frm3D& window = *w.window;
        const auto flag = [&] {
            if (box == "chkPerspective") return window.Perspective();
            if (box == "chkPoints") return window.DrawPoints();
            if (box == "chkLabels") return window.DrawLabels();
            if (box == "chkLines") return window.DrawLines();
            if (box == "chkOutline") return window.Outline();
            return window.Shade();
        };
        auto* check = w.Panel().findChild<QCheckBox*>(box);
        QCOMPARE(flag(), check->isChecked());
        for (int click = 0; click < 2; ++click) {
            Regenerations regenerations(w.View());
            check->click();
            QCOMPARE(flag(), check->isChecked());
            QCOMPARE(regenerations.Count(), 1);
        }
    }

    // The view toolbar zooms the window.
    void viewToolbar_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("factor");
        QTest::newRow("ZoomIn") << "ZoomIn" << 1.5;
        QTest::newRow("ZoomOut") << "ZoomOut" << 0.5;
    }
    void viewToolbar() {
        QFETCH(QString, key);
        QFETCH(double, factor);
        Window3D w;
        Groups(w, {"Eлемент 1"});
        // From the picture filling the window (the first one has a margin).
        w.Panel().ViewButton("ZoomLimits")->trigger();
        const double before = w.View().ZoomFactor();
        w.Panel().ViewButton(key.toStdString())->trigger();
        QVERIFY(std::abs(w.View().ZoomFactor() / before - factor) < 1e-5);
        // Back to the picture filling the window.
        w.Panel().ViewButton("ZoomLimits")->trigger();
        QVERIFY(std::abs(w.View().ZoomFactor() / before - 1) < 1e-4);
    }

    // Enter in an angle box or a step of an up-down control turns the view
    // to the numbers in the boxes, as typed.
    void viewAngles() {
        Window3D w;
        Groups(w, {"Eлемент 1", "Eлемент 2"});
        ThreeDPanel& panel = w.Panel();
        panel.txtAlpha->setText("40,5");
        panel.txtBeta->setText("-20");
        QTest::keyClick(panel.txtBeta, Qt::Key_Return);
        Angles angles = ViewAngles(w.View());
        QVERIFY(std::abs(angles.alpha - 40.5) < 1e-4);
        QVERIFY(std::abs(angles.beta + 20) < 1e-4);
        // An up-down step: 40 + 5, the box shows the whole number.
        panel.txtAlpha->setText("40");
        panel.udAlpha->SetValue(panel.udAlpha->Value() + panel.udAlpha->Step());
        QCOMPARE(panel.txtAlpha->text(), QString("45"));
        angles = ViewAngles(w.View());
        QVERIFY(std::abs(angles.alpha - 45) < 1e-4);
        // Down from 0 wraps to 355.
        panel.txtBeta->setText("0");
        panel.udBeta->SetValue(panel.udBeta->Value() - panel.udBeta->Step());
        QCOMPARE(panel.txtBeta->text(), QString("355"));
        QVERIFY(std::abs(ViewAngles(w.View()).beta - 355) < 1e-4);
    }

    // With "Мащабирай при ротация" Enter fits the rotated picture into the
    // window (fitting it again changes nothing); without it the zoom stays.
    void fitAfterRotation_data() {
        QTest::addColumn<bool>("fit");
        QTest::newRow("fit") << true;
        QTest::newRow("keep the zoom") << false;
    }
    void fitAfterRotation() {
        QFETCH(bool, fit);
        Window3D w;
        Groups(w, {"Eлемент 1", "Eлемент 2", "Eлемент 3"});
        ThreeDPanel& panel = w.Panel();
        clsView& view = w.View();
        const double before = view.ZoomFactor();
        panel.chkFit->setChecked(fit);
        // The row of cubes along X seen end-on.
        panel.txtAlpha->setText("90");
        panel.txtBeta->setText("0");
        QTest::keyClick(panel.txtAlpha, Qt::Key_Return);
        const double after = view.ZoomFactor();
        view.ZoomLimits();
        const double fitted = view.ZoomFactor();
        // End-on the picture is a fifth as wide: it fits at a larger zoom.
        QVERIFY(fitted > 1.5 * before);
        QVERIFY(std::abs(after / (fit ? fitted : before) - 1) < 1e-4);
    }
};

QTEST_MAIN(ThreeDPanelTest)
#include "ThreeDPanel_test.moc"
