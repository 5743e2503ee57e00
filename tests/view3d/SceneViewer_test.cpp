// The scene bound to a real view, offscreen: the view's changes project the
// scene and its regeneration paints the scene into the back buffer.
#include "support/SceneInView.h"
#include "support/SyntheticBuilding.h"
#include "view/ViewTransform.h"
#include "view/clsView.h"
#include "view3d/cls3D.h"
#include "view3d/windows/SceneViewer.h"

#include <QtTest>

#include <memory>

using namespace quarnel::view;
using namespace quarnel::view3d;

namespace {

constexpr std::int32_t Red = 0x0000FF, Blue = 0xFF0000;

void Box(cls3D& scene, float x, float y, float z, float a, float b, float c, std::int32_t color) {
    scene.AddSolid("", {x, x + a, x + a, x}, {y, y, y + b, y + b}, {z, z, z, z}, 0, 0, c, color,
                   false);
}

// The buffer's colour at a point of the picture (X′ right, Z′ up).
QRgb At(const clsView& view, float x, float z) {
    const ViewTransform& t = view.Transform();
    return view.Buffer().pixel(static_cast<int>(Nearest(t.BufferX(x))),
                               static_cast<int>(Nearest(t.BufferY(z))));
}

// A building of four storeys in a view of its own, with labels, lines and
// points, so that each kind is drawn.
struct ShownScene : quarnel::testing::SceneInView {
    ShownScene() {
        scene.Seed(3);
        quarnel::testing::BuildingPlan plan;
        plan.storeys = 4;
        quarnel::testing::FillBuilding(scene, plan);
        for (int k = 0; k < 40; ++k) {
            const double x = 0.6 * k, y = 0.3 * k, z = 0.25 * k;
            scene.AddLabel("L" + std::to_string(k), x, y, z, 0x00FFFF);
            scene.AddPoint(float(x), float(y + 1), float(z));
            scene.AddLine(x, y, z, x + 2, y + 1, z + 3);
        }
        scene.CreateScene();
        Show(500, 350);
    }
};

} // namespace

class SceneViewerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Seen from the front without perspective the picture's co-ordinates are
    // the model's x and z: a red unit box in front of a blue box three times
    // its size shows red at its centre, blue beside it, and a label written
    // behind both stands over them.
    void nearerBoxAndLabelOnTop() {
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            cls3D scene;
            scene.SetPerspective(false);
            Box(scene, -1.5f, 3, -1.5f, 3, 3, 3, Blue);
            Box(scene, -0.5f, -0.5f, -0.5f, 1, 1, 1, Red);
            scene.AddLabel("M", 0.9, 8, -1.2, 0x00FF00);
            scene.DrawLabels = true;
            scene.Seed(seed);
            scene.CreateScene();
            clsView view;
            view.Mode3D = true;
            view.SetFontSize(8);
            view.resize(400, 300);
            view.show();
            QVERIFY(QTest::qWaitForWindowExposed(&view));
            SceneViewer viewer(scene, view);
            view.Rotate3D(0, 0); // from the front; a view starts with a plan
            view.ZoomWindow(-2, -2, 2, 2, true);
            const QRgb centre = At(view, 0, 0), beside = At(view, 1.2f, 0);
            QVERIFY2(qRed(centre) > qBlue(centre), qPrintable(QString::number(seed)));
            QVERIFY2(qBlue(beside) > qRed(beside), qPrintable(QString::number(seed)));
            // The picture's limits are the projected range of what is drawn.
            QCOMPARE(view.LimitLeft, -1.5f);
            QCOMPARE(view.LimitTop, 1.5f);
            // Some pixel just above and right of the label's point is the
            // label's green.
            const ViewTransform& t = view.Transform();
            const int x0 = int(Nearest(t.BufferX(0.9f))), y0 = int(Nearest(t.BufferY(-1.2f)));
            bool green = false;
            for (int x = x0; x < x0 + 20; ++x)
                for (int y = y0 - 20; y < y0; ++y) {
                    const QRgb c = view.Buffer().pixel(x, y);
                    green = green || (qGreen(c) > 150 && qRed(c) < 100 && qBlue(c) < 100);
                }
            QVERIFY(green);
        }
    }

    // A pan moves the last picture and draws only what comes into view: the
    // buffer is the one a whole regeneration draws, pixel for pixel, in
    // every display mode, after pans along either axis and both, of one
    // pixel and of many, and after a display switch changed between a pan
    // and its regeneration. The second view draws its whole picture every
    // time (a shape drawn into its buffer between regenerations leaves it no
    // picture to move).
    void aPanMovesThePictureAsAWholeRegenerationDrawsIt() {
        struct Mode {
            bool outline, labels, lines, points;
        };
        const Mode modes[] = {{false, false, false, false},
                              {true, false, false, false},
                              {true, true, true, true}};
        const QPointF pans[] = {{1, 0},   {-1, 0},    {0, 1},     {0, -1},     {0.4, 0},
                                {3, -2},  {-7.5, 5},  {40, 0},    {0, -25},    {-600, 0},
                                {12, 9}};
        for (const Mode& mode : modes) {
            ShownScene moved, whole;
            for (ShownScene* shown : {&moved, &whole}) {
                shown->scene.SetOutline(mode.outline);
                shown->scene.DrawLabels = mode.labels;
                shown->scene.DrawLines = mode.lines;
                shown->scene.DrawPoints = mode.points;
                shown->scene.LineColor = 0xFF00FF;
                shown->scene.LineWidth = 2;
                shown->scene.PointColor = 0x00FF00;
                shown->scene.PointWidth = 5;
                shown->view.Change();
                shown->view.Regen();
            }
            // The strips the moved view drew.
            std::size_t strips = 0;
            const ViewConnection watch = moved.view.Events().Redraw.Subscribe(
                [&] { strips += moved.view.Exposed().size(); });
            int step = 0;
            for (const QPointF pan : pans) {
                const double unit = 1 / moved.view.ZoomFactor(); // a pixel in world units
                for (ShownScene* shown : {&moved, &whole}) {
                    shown->view.pan(float(pan.x() * unit), float(pan.y() * unit));
                    shown->view.Change();
                    if (step == 4) shown->scene.DrawLabels = !shown->scene.DrawLabels;
                }
                whole.view.DrawLine(0, 0, 1, 1, ViewPen{});
                moved.view.Regen();
                whole.view.Regen();
                QVERIFY2(moved.view.Buffer() == whole.view.Buffer(),
                         qPrintable(QString("mode %1, pan %2").arg(&mode - modes).arg(step)));
                ++step;
            }
            QVERIFY(strips >= 10);
        }
    }
};

QTEST_MAIN(SceneViewerTest)
#include "SceneViewer_test.moc"
