// The 3-D window inside a real main window, offscreen: its view settings and
// activation, the right-button rotation, zooms and pan, copying the picture,
// the reset of the limits and "Изход".
#include "Window3D.h"
#include "shell/ThreeDPanel.h"
#include "shell/UpDown.h"
#include "view/clsView.h"
#include "view3d/windows/frm3D.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QMdiArea>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolBar>
#include <QtTest>

#include <cmath>
#include <memory>
#include <numbers>

using quarnel::shell::frmMain;
using quarnel::shell::ThreeDPanel;
using quarnel::testing::ShellFixture;
using quarnel::testing::Window3D;
using quarnel::testing::Degree;
using quarnel::view::clsView;
using quarnel::view3d::frm3D;

namespace {

void UnitBox(frm3D& window, float x0, float size) {
    window.AddSolid("", {x0, x0 + size, x0 + size, x0}, {0, 0, size, size}, {0, 0, 0, 0}, 0, 0,
                    size, 0x0000FF, false);
}

void Squares(frm3D& window, int count) {
    for (int i = 0; i < count; ++i) {
        const auto x = static_cast<float>(i % 40), y = static_cast<float>(i / 40);
        window.AddSolid("", {x, x + 0.8f, x + 0.8f, x}, {y, y, y + 0.8f, y + 0.8f}, {0, 0, 0, 0},
                        0, 0, 0, 0x00FF00, true);
    }
}

} // namespace

class Window3DTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A build's view has the 3-D window's settings; activating the window
    // puts the main window into its 3-D state with the window's menus, fits
    // the picture and turns snap off.
    void initialisationAndActivation_data() {
        QTest::addColumn<bool>("perspective");
        QTest::newRow("perspective") << true;
        QTest::newRow("parallel") << false;
    }
    void initialisationAndActivation() {
        QFETCH(bool, perspective);
        Window3D w;
        w.Panel().chkPerspective->setChecked(perspective);
        w.Build([](frm3D& window) { UnitBox(window, -1, 2); });
        const clsView& view = w.View();
        QCOMPARE(w.window->windowTitle(), QString("3D"));
        QVERIFY(w.window->isMaximized());
        QVERIFY(view.Mode3D);
        QCOMPARE(view.FontSize(), 8.0f);
        QVERIFY(!view.GridOn);
        QCOMPARE(view.BackColor(), 0);
        QCOMPARE(view.WCSColor(), 0xFFFF00);
        QVERIFY(view.WCSOn && view.WCSFollow && view.OSnapOn);
        QCOMPARE(view.cursor().shape(), Qt::CrossCursor);
        QVERIFY(w.window->font().bold());
        QCOMPARE(w.window->Perspective(), perspective);
        // Activated: the 3-D state, snap off, the dark grid.
        QCOMPARE(w.Main().WindowState(), int(frmMain::ThreeDState));
        QVERIFY(w.Panel().isVisible());
        QVERIFY(!view.SnapOn);
        QCOMPARE(view.GridColor(), quarnel::view::Rgb(40, 40, 40));
        QStringList menus;
        for (QAction* item : w.Main().menuBar()->actions())
            menus << item->text();
        QCOMPARE(menus, QStringList({"Копирай", "Изход"}));
        // The projected picture fills the window but for a margin of 5 % of
        // its size on each side: its limits lie inside the window.
        const auto& t = view.Transform();
        QVERIFY(view.LimitLeft >= t.ScaleLeft() - 1e-3f);
        QVERIFY(view.LimitTop <= t.ScaleTop() + 1e-3f);
        const float fitX = (view.LimitRight - view.LimitLeft) / t.ScaleWidth();
        const float fitY = (view.LimitTop - view.LimitBottom) / -t.ScaleHeight();
        QCOMPARE(std::max(fitX, fitY), 1.0f / 1.1f);
    }

    // Before any reset of the limits the view has no X extent: a right drag
    // changes nothing (and divides by nothing).
    void dragWithoutExtentDoesNothing() {
        Window3D w;
        w.Build([](frm3D& window) { UnitBox(window, -1, 2); }, false);
        QCOMPARE(w.View().ExtentFront - w.View().ExtentBack, 0.0f);
        int changes = 0;
        auto counted = w.View().Events().Change3D.Subscribe(
            [&](float, float, float, float, float) { ++changes; });
        w.Panel().txtAlpha->setText("12");
        const QPointF c = w.Centre();
        w.Mouse(QEvent::MouseButtonPress, c, Qt::RightButton);
        w.Mouse(QEvent::MouseMove, c + QPointF(200, 50), Qt::NoButton);
        w.Mouse(QEvent::MouseButtonRelease, c + QPointF(200, 50), Qt::RightButton);
        QCOMPARE(changes, 0);
        QCOMPARE(w.Panel().txtAlpha->text(), QString("12"));
    }

    // The pointer's angle about the vertical axis is atan(d / u), u half the
    // scene's X extent: a drag by u turns the view by atan(1) = 45 degrees.
    // On release the angle is wrapped once into 0 .. 360 and written as a
    // whole number; beta stays where it was (no vertical move).
    void dragTurnsTheView_data() {
        QTest::addColumn<QString>("alpha0");
        QTest::addColumn<double>("da");
        QTest::addColumn<QString>("alpha");
        QTest::addColumn<double>("turned"); // the view's alpha after the drag, degrees
        QTest::newRow("half the extent") << "0" << 45.0 << "45" << 45.0;
        QTest::newRow("below 0") << "0" << -10.0 << "350" << -10.0;
        QTest::newRow("above 360") << "340" << 30.0 << "10" << 370.0;
        QTest::newRow("wrapped once only") << "700" << 30.0 << "370" << 730.0;
    }
    void dragTurnsTheView() {
        QFETCH(QString, alpha0);
        QFETCH(double, da);
        Window3D w;
        w.Build([](frm3D& window) { UnitBox(window, -2, 4); });
        w.Panel().txtAlpha->setText(alpha0);
        w.Panel().txtBeta->setText("20");
        float alpha = 0, beta = 0;
        auto seen = w.View().Events().Change3D.Subscribe(
            [&](float, float, float, float a, float b) { alpha = a, beta = b; });
        w.DragBy(da);
        QTEST(w.Panel().txtAlpha->text(), "alpha");
        QCOMPARE(w.Panel().txtBeta->text(), QString("20"));
        QFETCH(double, turned);
        QVERIFY2(std::abs(alpha / Degree - turned) < 0.1, qPrintable(QString::number(alpha / Degree)));
        QVERIFY(std::abs(beta / Degree - 20) < 0.1);
    }

    // Up to 1,000 solids are dragged shaded; more as a wire frame, and on
    // release the switches are taken again from the panel's boxes.
    void largeScenesAreDraggedAsWireFrames_data() {
        QTest::addColumn<int>("solids");
        QTest::addColumn<bool>("panelOutline");
        QTest::addColumn<bool>("dragOutline");
        QTest::addColumn<bool>("dragShade");
        QTest::newRow("1000") << 1000 << false << false << true;
        QTest::newRow("1001") << 1001 << false << true << false;
        QTest::newRow("1001, outlined") << 1001 << true << true << false;
    }
    void largeScenesAreDraggedAsWireFrames() {
        QFETCH(int, solids);
        QFETCH(bool, panelOutline);
        Window3D w;
        w.Build([solids](frm3D& window) { Squares(window, solids); });
        w.Panel().chkOutline->setChecked(panelOutline);
        w.window->SetOutline(panelOutline);
        const QPointF c = w.Centre();
        w.Mouse(QEvent::MouseButtonPress, c, Qt::RightButton);
        w.Mouse(QEvent::MouseMove, c + QPointF(w.UnitPixels() / 2, 0), Qt::NoButton);
        QTEST(w.window->Outline(), "dragOutline");
        QTEST(w.window->Shade(), "dragShade");
        w.Mouse(QEvent::MouseButtonRelease, c + QPointF(w.UnitPixels() / 2, 0), Qt::RightButton);
        QCOMPARE(w.window->Outline(), panelOutline);
        QVERIFY(w.window->Shade());
    }

    // Zoom in and out step about the window's centre; pan moves the picture
    // by the line picked.
    void zoomsAndPan() {
        Window3D w;
        w.Build([](frm3D& window) { UnitBox(window, -1, 2); });
        clsView& view = w.View();
        const auto& t = view.Transform();
        const auto centre = [&t] {
            return QPointF(t.ScaleLeft() + t.ScaleWidth() / 2, t.ScaleTop() + t.ScaleHeight() / 2);
        };
        const float zoom = view.ZoomFactor();
        const QPointF middle = centre();
        w.window->ViewZoomIn();
        QCOMPARE(view.ZoomFactor(), zoom * 1.5f);
        QVERIFY((centre() - middle).manhattanLength() < 1e-4);
        w.window->ViewZoomOut();
        QCOMPARE(view.ZoomFactor(), zoom * 0.75f);
        QVERIFY((centre() - middle).manhattanLength() < 1e-4);

        // The pan waits for its line, its button pressed meanwhile.
        QAction* pan = w.Panel().ViewButton("Pan");
        bool pressed = false;
        QTimer::singleShot(0, &view, [&] {
            pressed = pan->isChecked();
            view.MouseDown(0, 0, 1000);
            view.MouseDown(0.5f, -0.25f, 1000);
        });
        const float left = t.ScaleLeft(), top = t.ScaleTop();
        w.window->ViewPan();
        QVERIFY(pressed);
        QVERIFY(!pan->isChecked());
        QCOMPARE(t.ScaleLeft(), left - 0.5f);
        QCOMPARE(t.ScaleTop(), top + 0.25f);
    }

    // Switches, turns and the limits made inside DrawOnce are drawn once, at
    // its end, into the picture the same steps draw one by one.
    void drawOnceDrawsTheStepsOnceAsTheyDrawOneByOne() {
        const auto steps = [](Window3D& w) {
            w.window->SetOutline(true);
            w.window->SetDrawLabels(true);
            w.Panel().udBeta->SetValue(330);
            w.Panel().udAlpha->SetValue(40);
            w.window->ResetLimits3D();
        };
        const auto fill = [](frm3D& window) {
            window.Solid().Seed(7); // the same tree in both windows
            UnitBox(window, -1, 2);
            UnitBox(window, 1.5f, 1);
            window.AddLabel("P", 0, 0, 2.5, 0xFFFFFF);
        };
        Window3D oneByOne, once;
        oneByOne.Build(fill, false);
        once.Build(fill, false);
        int regenerations = 0;
        const quarnel::view::ViewConnection count =
            once.View().Events().Redraw.Subscribe([&] { ++regenerations; });
        steps(oneByOne);
        once.window->DrawOnce([&] {
            steps(once);
            QCOMPARE(regenerations, 0);
        });
        QCOMPARE(regenerations, 1);
        QVERIFY(once.View().Buffer() == oneByOne.View().Buffer());
    }

    // Copying puts the picture on the clipboard, reports it and leaves the
    // view's zoom and position as they were.
    void copyingKeepsTheView() {
        Window3D w;
        w.Build([](frm3D& window) { UnitBox(window, -1, 2); });
        const auto& t = w.View().Transform();
        const float zoom = t.ZoomFactor(), left = t.ScaleLeft(), top = t.ScaleTop();
        QApplication::clipboard()->clear();
        w.window->CopyPicture(frm3D::PictureKind::Bitmap);
        QVERIFY(!QApplication::clipboard()->image().isNull());
        w.window->CopyPicture(frm3D::PictureKind::Metafile);
        QVERIFY(QApplication::clipboard()->mimeData()->hasFormat("image/svg+xml"));
        QCOMPARE(t.ZoomFactor(), zoom);
        QCOMPARE(t.ScaleLeft(), left);
        QCOMPARE(t.ScaleTop(), top);
        QCOMPARE(w.View().GridColor(), quarnel::view::Rgb(40, 40, 40));
        const QStringList messages = w.shell->Messages();
        QVERIFY(messages.contains("Екранът копиран в буфер като Bitmap."));
        QVERIFY(messages.contains("Екранът копиран в буфер като Metafile."));
    }

    // An empty scene spans −1 .. 1 on every axis: the six boxes say so, and
    // the limits box is read back from them.
    void resetLimitsOfAnEmptyScene() {
        Window3D w;
        w.Build([](frm3D&) {});
        ThreeDPanel& p = w.Panel();
        for (QLineEdit* box : {p.txtXmin, p.txtYmin, p.txtZmin})
            QCOMPARE(box->text(), QString("-1"));
        for (QLineEdit* box : {p.txtXmax, p.txtYmax, p.txtZmax})
            QCOMPARE(box->text(), QString("1"));
        const auto& box = w.window->Solid().LimitsBox();
        for (int axis = 0; axis < 3; ++axis) {
            QCOMPARE(box.Min[axis], -1.0);
            QCOMPARE(box.Max[axis], 1.0);
        }
    }

    // While the window is hidden (no picture yet), the MDI area passing the
    // activation on to it leaves the main window as it was.
    void hiddenWindowStaysInactive() {
        Window3D w;
        const int state = w.Main().WindowState();
        w.Main().MdiArea()->setActiveSubWindow(w.window);
        QCoreApplication::processEvents();
        QCOMPARE(w.Main().WindowState(), state);
        QVERIFY(!w.window->isVisible());
    }

    // "Изход" hides the window and the main window leaves its 3-D state;
    // the next build shows it again.
    void exitHidesTheWindow() {
        Window3D w;
        w.Build([](frm3D& window) { UnitBox(window, -1, 2); });
        QVERIFY(w.window->Visible());
        w.window->MenuBarItems().back()->trigger();
        QVERIFY(!w.window->Visible());
        QCOMPARE(w.Main().WindowState(), int(frmMain::Frozen));
        QCOMPARE(w.window->Solid().Count(), 0);
        w.Build([](frm3D& window) { UnitBox(window, -1, 2); });
        QVERIFY(w.window->Visible());
        QCOMPARE(w.Main().WindowState(), int(frmMain::ThreeDState));
    }
};

QTEST_MAIN(Window3DTest)
#include "frm3D_test.moc"
