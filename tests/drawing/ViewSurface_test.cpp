// Polygons drawn into a real view, by pixel probes: the view of
// ViewTestSupport.h shows x -1 .. 7, y -1 .. 5 at 100 pixels per unit.
#include "PolyFixtures.h"
#include "ViewProbe.h"

#include "drawing/windows/LayerView.h"
#include "shell/ShellServices.h"
#include "view/ViewTestSupport.h"

using namespace quarnel;
using namespace quarnel::drawing;

using testing::Probe;

class ViewSurfaceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lockedPolygonIsDrawnInTheBlendedColours() {
        view::test::ViewFixture fx;
        fx.view->SetBackColor(view::Rgb(0, 0, 0));
        // An unselected square 1 .. 3, a selected one 4 .. 6, solid blue fill.
        clsPoly poly = testing::OneObject({{4, 1}, {6, 1}, {6, 3}, {4, 3}}, 1);
        testing::AddObject(poly, {{1, 1}, {3, 1}, {3, 3}, {1, 3}});
        poly.SetColor(view::Rgb(255, 255, 255));
        poly.SetFillColor(view::Rgb(0, 0, 255));
        poly.SetFillStyle(0);
        ViewSurface surface(*fx.view, poly);
        fx.view->Change();
        fx.view->Regen();
        QCOMPARE(Probe(*fx.view, 2, 2), view::Rgb(0, 0, 255));     // fill
        QCOMPARE(Probe(*fx.view, 1, 2), view::Rgb(255, 255, 255)); // outline
        QCOMPARE(Probe(*fx.view, 4, 2), view::Rgb(255, 0, 0));     // selected outline
        QCOMPARE(Probe(*fx.view, 0, 2), view::Rgb(0, 0, 0));       // outside

        // Locked: each colour halfway to the black background, halves to
        // even: 255 / 2 = 127.5 → 128.
        poly.Locked = true;
        fx.view->Regen();
        QCOMPARE(Probe(*fx.view, 2, 2), view::Rgb(0, 0, 128));
        QCOMPARE(Probe(*fx.view, 1, 2), view::Rgb(128, 128, 128));
        QCOMPARE(Probe(*fx.view, 4, 2), view::Rgb(128, 0, 0));

        // Hidden: nothing.
        poly.Visible = false;
        fx.view->Regen();
        QCOMPARE(Probe(*fx.view, 2, 2), view::Rgb(0, 0, 0));
    }

    // The program's layer bound to the view through its Viewer (binding again
    // lets the first binding go), and a layer that goes draws no more.
    void aBoundLayerDrawsItsPolygonsUntilItGoes() {
        view::test::ViewFixture fx;
        fx.view->SetBackColor(view::Rgb(0, 0, 0));
        shell::ShellServices services;
        InstallDrawingLayers(services);
        {
            std::unique_ptr<shell::DrawingLayer> layer = services.newDrawingLayer();
            auto& drawn = dynamic_cast<clsLayer&>(*layer);
            testing::AddObject(drawn.Polygons, {{1, 1}, {3, 1}, {3, 3}, {1, 3}});
            drawn.SetFillStyle(0);
            drawn.SetFillColor(view::Rgb(0, 0, 255));
            layer->Viewer(*fx.view);
            layer->Viewer(*fx.view);
            fx.view->Change();
            fx.view->Regen();
            QCOMPARE(Probe(*fx.view, 2, 2), view::Rgb(0, 0, 255));
            QCOMPARE(Probe(*fx.view, 1, 2), view::Rgb(255, 255, 255)); // "Слой 0" is white
        }
        fx.view->Regen();
        QCOMPARE(Probe(*fx.view, 2, 2), view::Rgb(0, 0, 0));
    }

    void polylinesAreOpen() {
        view::test::ViewFixture fx;
        fx.view->SetBackColor(view::Rgb(0, 0, 0));
        clsPoly poly;
        poly.Visible = poly.mOutline = true;
        testing::AddObject(poly, {{1, 1}, {3, 1}, {3, 3}});
        poly.SetColor(view::Rgb(0, 255, 0));
        ViewSurface surface(*fx.view, poly);
        fx.view->Change();
        fx.view->Regen();
        QCOMPARE(Probe(*fx.view, 2, 1), view::Rgb(0, 255, 0));
        QCOMPARE(Probe(*fx.view, 3, 2), view::Rgb(0, 255, 0));
        QCOMPARE(Probe(*fx.view, 2, 2), view::Rgb(0, 0, 0));    // no closing edge
        QCOMPARE(Probe(*fx.view, 2.5f, 2), view::Rgb(0, 0, 0)); // no fill
    }
};

QTEST_MAIN(ViewSurfaceTest)
#include "ViewSurface_test.moc"
