// The construction layer bound to a real view: what it leaves in the back
// buffer (colours from the layer's palette tables), and clicks, windows,
// snaps and drags at the window pixels of world points. The view of
// ViewTestSupport.h shows x -1 .. 7, y -1 .. 5 at 100 pixels per unit, so the
// pick and snap tolerance of six pixels is 0.06 m.
#include "mesher/windows/clsMesherView.h"
#include "support/ScriptedPrompter.h"
#include "view/ViewTestSupport.h"

#include <QColor>

using namespace quarnel;
using view::Colour;
using view::Rgb;

namespace {

// The back-buffer pixel of a world point, moved by (dx, dy) pixels.
Colour Probe(const view::clsView& v, float x, float y, int dx = 0, int dy = 0) {
    const view::ViewTransform& t = v.Transform();
    const QColor c = v.Buffer().pixelColor(static_cast<int>(view::Nearest(t.BufferX(x))) + dx,
                                           static_cast<int>(view::Nearest(t.BufferY(y))) + dy);
    return Rgb(c.red(), c.green(), c.blue());
}

// How many pixels of the colour the box of (2 r + 1)² pixels around the
// point holds, moved by (dx, dy) pixels.
int Count(const view::clsView& v, float x, float y, Colour colour, int r, int dx = 0, int dy = 0) {
    int n = 0;
    for (int i = -r; i <= r; ++i)
        for (int j = -r; j <= r; ++j)
            n += Probe(v, x, y, dx + i, dy + j) == colour;
    return n;
}

// A layer on the fixture's view with the sections 1 (a beam 0.4 wide) and
// 2 (a column 0.4 by 0.4).
struct LayerScene {
    explicit LayerScene(Colour background) {
        fx.view->SetBackColor(background);
        fx.view->SetFontSize(10);
        layer.SetSectionCount(2);
        layer.AddSection(1, 0.4f, 0.5f, 0);
        layer.AddSection(2, 0.4f, 0.4f, 2);
        layer.Viewer(*fx.view);
    }
    void Regen() {
        fx.view->Change();
        fx.view->Regen();
    }
    view::test::ViewFixture fx;
    testing::ScriptedPrompter prompter;
    mesher::clsMesherView layer{prompter};
};

} // namespace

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

    // Beam pen (0, L, 0) and brush (T, F, T): light backgrounds L 192, F 255,
    // T 192; dark ones L 255, F 128, T 0.
    void thePaletteFollowsTheBackgroundsBrightness() {
        struct Case {
            Colour background, pen, brush;
        };
        for (const Case c : {Case{Rgb(128, 128, 128), Rgb(0, 192, 0), Rgb(192, 255, 192)},
                             {Rgb(127, 127, 127), Rgb(0, 255, 0), Rgb(0, 128, 0)},
                             {Rgb(0, 0, 255), Rgb(0, 255, 0), Rgb(0, 128, 0)}}) {
            LayerScene s(c.background);
            s.layer.AddBeam(1, 1, 5, 1, 0, 1);
            s.layer.AddBeam(1, 3, 5, 3, 0, 0);
            s.Regen();
            QCOMPARE(Probe(*s.fx.view, 3, 1.2f), c.pen); // a long side
            QCOMPARE(Probe(*s.fx.view, 3, 1.1f), c.brush);
            // Section 0 (0.15 wide): an outline 0.075 off its centre line, no fill.
            QCOMPARE(Probe(*s.fx.view, 3, 3), c.background);
            QVERIFY(Count(*s.fx.view, 3, 2.925f, c.pen, 1) >= 3);
        }
    }

    void lockedColoursAreFadedToTheBackground() {
        LayerScene white(Rgb(255, 255, 255));
        white.layer.AddBeam(1, 1, 5, 1, 0, 1);
        white.layer.Locked = true;
        white.layer.Viewer(*white.fx.view); // the layer manager's InitColors
        white.Regen();
        QCOMPARE(Probe(*white.fx.view, 3, 1.2f), Rgb(128, 224, 128));
        // The grip of (5, 1): a 6-pixel square, grey pen 128 faded to 192.
        QCOMPARE(Probe(*white.fx.view, 5, 1, -3, 0), Rgb(192, 192, 192));
        QCOMPARE(Probe(*white.fx.view, 5, 1), Rgb(224, 224, 255)); // brush (192, 192, 255)

        LayerScene black(Rgb(0, 0, 0));
        mesher::clsMesher& plan = black.layer;
        const std::int32_t plate = plan.AddPlate(1, 1, 0.2f);
        for (const auto& [x, y] : {std::pair{5.f, 1.f}, {5.f, 4.f}, {1.f, 4.f}})
            plan.AddPointToElement(plate, x, y, 0);
        plan.CloseElement(plate);
        plan.Locked = true;
        plan.InitColors();
        black.Regen();
        // A dashed edge: some of the pixels along it.
        QVERIFY(Count(*black.fx.view, 3, 1, Rgb(128, 128, 128), 4) >= 3);
        QCOMPARE(Count(*black.fx.view, 3, 1, Rgb(255, 255, 255), 4), 0);
        QCOMPARE(Probe(*black.fx.view, 3, 2.5f), Rgb(0, 0, 0)); // plates are not filled
    }

    void labelColoursAndPictures() {
        LayerScene s(Rgb(0, 0, 0));
        s.layer.AddBeam(1, 1, 5, 1, 3, 1);
        s.layer.AddColumn(2, 3, 12, 2);
        s.layer.SetDrawLabels(true);
        s.Regen();
        // Texts stand on the beam's upper side (y 1.2) and on the column's
        // corner (2.2, 3.2), their bottom left corner there.
        QVERIFY(Count(*s.fx.view, 3, 1.2f, Rgb(0, 255, 0), 6, 6, -8) > 3);
        QVERIFY(Count(*s.fx.view, 2.2f, 3.2f, Rgb(255, 0, 255), 6, 8, -8) > 3);

        // A picture: no fills, dark texts; the plate pen black.
        s.layer.Black = true;
        s.Regen();
        QCOMPARE(Probe(*s.fx.view, 3, 1.1f), Rgb(0, 0, 0));
        QCOMPARE(Probe(*s.fx.view, 3, 1.2f), Rgb(0, 255, 0));
        QVERIFY(Count(*s.fx.view, 3, 1.2f, Rgb(0, 128, 0), 6, 6, -8) > 3);
        QCOMPARE(Count(*s.fx.view, 3, 1.2f, Rgb(0, 255, 0), 6, 6, -8), 0);
        QVERIFY(Count(*s.fx.view, 2.2f, 3.2f, Rgb(128, 0, 128), 6, 8, -8) > 3);
    }

    // Binding again puts the layer's drawing after that of the objects bound
    // meanwhile; a hidden layer draws nothing.
    void rebindingDrawsTheLayerLast() {
        LayerScene s(Rgb(0, 0, 0));
        s.layer.AddBeam(1, 1, 5, 1, 0, 1);
        const view::ViewConnection other = s.fx.view->Events().Redraw.Subscribe([&] {
            s.fx.view->DrawPolygon({{2.9f, 0.9f}, {3.1f, 0.9f}, {3.1f, 1.15f}, {2.9f, 1.15f}},
                                   {Rgb(255, 255, 0)}, {Rgb(255, 255, 0), view::BrushStyle::Solid});
        });
        s.Regen();
        QCOMPARE(Probe(*s.fx.view, 3, 1.1f), Rgb(255, 255, 0));
        s.layer.Viewer(*s.fx.view);
        s.Regen();
        QCOMPARE(Probe(*s.fx.view, 3, 1.1f), Rgb(0, 128, 0));
        s.layer.Visible = false;
        s.Regen();
        QCOMPARE(Probe(*s.fx.view, 3, 1.2f), Rgb(0, 0, 0));
    }

    void clicksOnAColumn() {
        LayerScene s(Rgb(0, 0, 0));
        const std::int32_t column = s.layer.AddColumn(2, 2, 0, 2);
        s.Regen();
        s.fx.Click(2.15f, 2); // on the column, off its point
        QVERIFY(s.layer.Elements()[column].Selected);
        QCOMPARE(s.fx.view->InputType(), 0); // the click was taken
        QCOMPARE(s.layer.SelCount(), 1);
        QCOMPARE(Probe(*s.fx.view, 2, 2, 0, -20), Rgb(255, 0, 0)); // drawn selected now

        s.fx.Click(2.15f, 2); // selected already: no change, a window starts
        QVERIFY(s.layer.Elements()[column].Selected);
        QCOMPARE(s.fx.view->InputType(), 9);
        s.fx.Key(Qt::Key_Escape);
        s.fx.Click(2.15f, 2, Qt::RightButton);
        QVERIFY(!s.layer.Elements()[column].Selected);
        QVERIFY(!s.layer.Points()[1].Selected);
        QCOMPARE(s.fx.view->InputType(), 0);

        s.fx.Click(2.02f, 1.98f); // on the point: the point alone
        QVERIFY(s.layer.Points()[1].Selected);
        QVERIFY(!s.layer.Elements()[column].Selected);
        QCOMPARE(s.layer.SelCount(), 1);
        s.fx.Key(Qt::Key_Escape); // deselects all
        QCOMPARE(s.layer.SelCount(), 0);
        s.layer.SetFilter(4); // with a type filtered out no point is picked
        s.fx.Click(2.02f, 1.98f);
        QVERIFY(s.layer.Elements()[column].Selected);
        s.layer.SetFilter(0);
    }

    void windowsAtComputedPixels() {
        LayerScene s(Rgb(0, 0, 0));
        const std::int32_t beam = s.layer.AddBeam(1, 3, 5, 3, 0, 1);
        const std::int32_t column = s.layer.AddColumn(1, 1, 0, 2);
        s.Regen();
        const auto window = [&](float x1, float y1, float x2, float y2) {
            s.fx.Click(x1, y1);
            QCOMPARE(s.fx.view->InputType(), 9);
            s.fx.Click(x2, y2);
            QCOMPARE(s.fx.view->InputType(), 0);
        };
        window(3, 2.5f, 6, 3.5f); // left to right over the right half
        QVERIFY(!s.layer.Elements()[beam].Selected);
        QCOMPARE(s.layer.SelCount(), 1); // its end point
        window(6, 2.5f, 3, 3.5f);        // right to left: the centre line crosses
        QVERIFY(s.layer.Elements()[beam].Selected);
        QCOMPARE(s.layer.SelCount(), 1);

        window(1.5f, 0.5f, 1, 1.5f); // the column's point on the window's side
        QVERIFY(!s.layer.Elements()[column].Selected);
        window(1.5f, 0.5f, 0.5f, 1.5f);
        QVERIFY(s.layer.Elements()[column].Selected);
        QCOMPARE(s.layer.SelCount(), 2);
        s.fx.Click(0.5f, 0.5f, Qt::LeftButton, Qt::ShiftModifier);
        s.fx.Click(5.5f, 3.5f, Qt::LeftButton, Qt::ShiftModifier);
        QCOMPARE(s.layer.SelCount(), 0);
    }

    // The pointer snaps to a selected point of the layer; the click there
    // drags it: a selected beam's end leaves the unselected wall at it.
    void snapAndDragThroughTheView() {
        LayerScene s(Rgb(0, 0, 0));
        view::clsView& v = *s.fx.view;
        v.OSnapOn = true;
        const std::int32_t beam = s.layer.AddBeam(1, 1, 3, 1, 0, 1);
        const std::int32_t wall = s.layer.AddWall(3, 1, 3, 4, 0, 0.2f);
        s.Regen();
        s.fx.Click(2, 1.2f);
        QVERIFY(s.layer.Elements()[beam].Selected);
        s.fx.Move(3.02f, 1.03f);
        QCOMPARE(v.SnapText(), std::string("Точка 2"));
        QCOMPARE(v.IsOverSelected, std::uint8_t(5));
        bool prompted = false;
        s.fx.Soon([&] {
            prompted = s.fx.commandLine.prompt == "Разтегляне следваща точка:";
            s.fx.Move(4.5f, 0.5f);
            s.fx.Click(4.5f, 0.5f);
        });
        s.fx.Click(3.02f, 1.03f);
        QVERIFY(prompted);
        QCOMPARE(v.InputType(), 0);
        const auto& points = s.layer.Points();
        const auto& elements = s.layer.Elements();
        QCOMPARE(points[elements[beam].Vertices[1]].X, 4.5f);
        QCOMPARE(points[elements[beam].Vertices[1]].Y, 0.5f);
        QCOMPARE(points[elements[wall].Vertices[0]].X, 3.f);
        QCOMPARE(Probe(v, 3.75f, 0.75f), Rgb(0, 128, 0)); // drawn again where it runs now

        // ESC during a drag changes nothing.
        const std::vector<mesher::LayerPoint> before = s.layer.Points();
        s.fx.Move(4.5f, 0.5f);
        QCOMPARE(v.IsOverSelected, std::uint8_t(5));
        s.fx.Soon([&] { s.fx.Key(Qt::Key_Escape); });
        s.fx.Click(4.5f, 0.5f);
        QCOMPARE(v.InputType(), 0);
        QCOMPARE(s.layer.Points(), before);
    }
};

QTEST_MAIN(MesherViewTest)
#include "clsMesherView_test.moc"
