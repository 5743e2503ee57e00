// A real main window with its 3-D window, offscreen, for the tests of the
// window and of what drives it.
#pragma once

#include "../shell/ShellFixture.h"
#include "shell/ThreeDPanel.h"
#include "view/clsView.h"
#include "view3d/windows/frm3D.h"

#include <QApplication>
#include <QMouseEvent>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

namespace quarnel::testing {

constexpr double Degree = std::numbers::pi / 180;

// A main window with its 3-D window, the window filled by `fill` after
// Init3D and shown, then its limits reset as every builder ends.
struct Window3D {
    using frmMain = shell::frmMain;
    using frm3D = view3d::frm3D;
    using ThreeDPanel = shell::ThreeDPanel;
    using clsView = view::clsView;

    frm3D* window = nullptr;
    std::unique_ptr<ShellFixture> shell;

    // `make` makes the 3-D window: a frm3D, or one of a test's own.
    explicit Window3D(std::function<frm3D*(frmMain&)> make = [](frmMain& main) {
        return new frm3D(main);
    }) {
        quarnel::shell::ShellServices services;
        services.threeD = [this, make](frmMain& main) {
            window = make(main);
            return window;
        };
        shell = std::make_unique<ShellFixture>(services);
        shell->main->resize(1000, 700);
        shell->main->show();
    }
    frmMain& Main() const { return *shell->main; }
    ThreeDPanel& Panel() const { return *Main().ViewControl(); }
    clsView& View() const { return window->View(); }

    // As a builder runs: the events (the window's activation among them)
    // are processed once it has ended.
    template <class Fill> void Build(Fill&& fill, bool reset = true) {
        window->Init3D();
        window->Display();
        window->Remove();
        fill(*window);
        window->Start3D();
        if (reset) window->ResetLimits3D();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCoreApplication::processEvents();
    }

    // The projected picture (the view's limits, in pixels of the view)
    // fitted into the view as it stands: clear of its edges, and filling
    // more than half of it one way.
    void ExpectPictureFitted() const {
        const clsView& view = View();
        const QRectF picture(At(view.LimitLeft, view.LimitTop), At(view.LimitRight, view.LimitBottom));
        const QRectF inside = QRectF(QPointF(0, 0), QSizeF(view.size())).adjusted(4, 4, -4, -4);
        QVERIFY2(inside.contains(picture),
                 qPrintable(QString("%1,%2 %3x%4 in %5x%6")
                                .arg(picture.x()).arg(picture.y()).arg(picture.width())
                                .arg(picture.height()).arg(view.width()).arg(view.height())));
        QVERIFY(picture.width() > 0.5 * view.width() || picture.height() > 0.5 * view.height());
    }

    // The pointer's place in the view for a world point.
    QPointF At(double x, double y) const {
        const auto& t = View().Transform();
        return {(x - t.ScaleLeft()) * t.ZoomFactor(), (t.ScaleTop() - y) * t.ZoomFactor()};
    }
    QPointF Centre() const { return {View().width() / 2.0, View().height() / 2.0}; }
    // Half the scene's X extent, the unit of the pointer's angles, in pixels.
    double UnitPixels() const {
        return std::abs(View().ExtentFront - View().ExtentBack) / 2 * View().ZoomFactor();
    }

    void Mouse(QEvent::Type type, QPointF at, Qt::MouseButton button) const {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton
                                                                         : Qt::RightButton;
        QMouseEvent event(type, at, View().mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(&View(), &event);
    }
    // A right-button drag from the window's centre through a middle point
    // to the pointer turned by the angle `da` about the vertical axis.
    void DragBy(double da) const {
        const QPointF centre = Centre();
        const QPointF end = centre + QPointF(UnitPixels() * std::tan(da * Degree), 0);
        Mouse(QEvent::MouseButtonPress, centre, Qt::RightButton);
        Mouse(QEvent::MouseMove, (centre + end) / 2, Qt::NoButton);
        Mouse(QEvent::MouseMove, end, Qt::NoButton);
        Mouse(QEvent::MouseButtonRelease, end, Qt::RightButton);
    }
};

} // namespace quarnel::testing
