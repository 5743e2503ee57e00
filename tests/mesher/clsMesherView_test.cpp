// The construction layer bound to a real view: its pick tolerance and its
// outlines follow the view's transform. The view of ViewTestSupport.h shows
// x -1 .. 7, y -1 .. 5 at 100 pixels per unit.
#include "mesher/windows/clsMesherView.h"
#include "support/ScriptedPrompter.h"
#include "view/ViewTestSupport.h"

using namespace quarnel;

class MesherViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void followsTheViewsChanges() {
        view::test::ViewFixture fx;
        testing::ScriptedPrompter prompter;
        mesher::clsMesherView layer(prompter);
        fx.view->SetBackColor(view::Rgb(255, 255, 255));
        layer.Viewer(*fx.view);
        QCOMPARE(layer.BackgroundBrightness(), 1.f);
        const float zoom = fx.view->ZoomFactor();
        QVERIFY(std::fabs(layer.PickTolerance() - 6 / zoom) < 1e-7f);

        // Within 6 px a new vertex lands on the point, beyond it not.
        layer.AddColumn(2, 2, 0, 0);
        layer.AddColumn(2 + 5 / zoom, 2, 0, 0);
        layer.AddColumn(2 + 7 / zoom, 2, 0, 0);
        QCOMPARE(layer.PointCount(), 2);

        const view::ViewTransform& screen = fx.view->Transform();
        const mesher::LayerPoint& point = layer.Points()[1];
        QCOMPARE(point.Grip[0].x, static_cast<int>(view::Nearest(screen.BufferX(2))) - 3);
        QCOMPARE(point.Grip[0].y, static_cast<int>(view::Nearest(screen.BufferY(2))) - 3);

        // Zoomed out, the tolerance grows and the grips move with the view.
        fx.view->ZoomWindow(-5, -5, 15, 15, true);
        QVERIFY(fx.view->ZoomFactor() < zoom);
        QVERIFY(std::fabs(layer.PickTolerance() - 6 / fx.view->ZoomFactor()) < 1e-7f);
        QCOMPARE(layer.Points()[1].Grip[0].x,
                 static_cast<int>(view::Nearest(fx.view->Transform().BufferX(2))) - 3);

        // Bound again, it still follows once.
        layer.Viewer(*fx.view);
        fx.view->ZoomWindow(-1, -1, 7, 5, true);
        QVERIFY(std::fabs(layer.PickTolerance() - 6 / fx.view->ZoomFactor()) < 1e-7f);
    }
};

QTEST_MAIN(MesherViewTest)
#include "clsMesherView_test.moc"
