// A window holding the view with its grid, coordinate icon and a few world
// unit primitives (lines of several pens, a hatched and a solid polygon, a
// circle, texts in several directions). With QUARNEL_VIEW_SCREENSHOT set to a
// file name the window is saved there as PNG, with a four times enlarged
// detail beside it (screenshot.sh runs it under Xvfb); the checks below hold
// on every platform.
#include "view/clsView.h"

#include <QtTest>
#include <QVBoxLayout>

#include <cmath>

using namespace quarnel::view;

namespace {

constexpr Colour Yellow = Rgb(255, 255, 0);
constexpr Colour Green = Rgb(0, 255, 0);
constexpr Colour Cyan = Rgb(0, 255, 255);

// The sample drawing, as a model would draw it on Redraw: a portal frame.
void DrawSample(clsView& view) {
    const ViewPen element{Yellow, 2, PenStyle::Solid};
    view.DrawPolyline({{1, 0}, {1, 4}, {7, 5.5f}, {13, 4}, {13, 0}}, element);
    view.DrawLine(1, 4, 13, 4, {Rgb(255, 128, 0), 1, PenStyle::Dot});
    view.DrawPolygon({{3, 1}, {6, 1}, {6, 3}, {3, 3}}, {Yellow, 1, PenStyle::Solid},
                     {Rgb(150, 150, 150), BrushStyle::Hatched, Hatch::DiagonalCross});
    view.DrawPolygon({{8, 1}, {11, 1}, {11, 3}}, {Green, 1, PenStyle::Solid},
                     {Rgb(0, 0, 160), BrushStyle::Solid, Hatch::Horizontal});
    for (const WorldPoint& joint : {WorldPoint{1, 0}, {1, 4}, {7, 5.5f}, {13, 4}, {13, 0}})
        view.DrawCircle(joint.x, joint.y, 4 / view.ZoomFactor(), {Green, 1, PenStyle::Solid},
                        {Green, BrushStyle::Solid, Hatch::Horizontal});
    const ViewTextStyle label{Green, TextAlign::Centre, false, 0};
    view.DrawText(7, 5.8f, "Възел 3", ViewFontSet::Horizontal, label);
    // Along the rafter (about 14 degrees: font 13 runs at 12 degrees).
    view.DrawText(4, 5.25f, "N = -12.500 kN", 13, {Cyan, TextAlign::Centre, false, 0});
    view.DrawText(0.6f, 2, "Колона 1", 0, {Cyan, TextAlign::Centre, false, 0});
    view.DrawText(13.4f, 2, "Колона 2", 30, {Cyan, TextAlign::Centre, false, 0});
    view.DrawText(9.5f, 1.6f, "M = 3.75", 10,
                  {Rgb(0, 0, 0), TextAlign::Left, true, Rgb(255, 255, 255)});
}

} // namespace

class ViewScreenshotTest : public QObject {
    Q_OBJECT

private slots:
    void windowWithGridIconAndPrimitives() {
        QWidget window;
        window.setWindowTitle("Quarnel");
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* view = new clsView(&window);
        layout->addWidget(view);
        window.resize(720, 480);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The document defaults.
        view->SetBackColor(Rgb(0, 0, 0));
        view->SetGridColor(Rgb(120, 120, 120));
        view->SetWCSColor(Rgb(255, 255, 255));
        view->GridOn = true;
        view->GridStepX = view->GridStepY = 0.5f;
        view->LimitLeft = 0;
        view->LimitRight = 20;
        view->LimitBottom = 0;
        view->LimitTop = 10;
        view->WCSOn = true;
        view->WCSFollow = true;
        ViewConnection draw = view->Events().Redraw.Subscribe([view] { DrawSample(*view); });
        view->ZoomWindow(-1, -1, 15, 7, false);
        view->SetFontSize(7);
        view->Change();
        view->Regen();
        // The pointer in the upper right corner, clear of the icon.
        const QPointF pointer = view->WindowPixel(13.5f, 6.5f);
        QMouseEvent move(QEvent::MouseMove, pointer, view->mapToGlobal(pointer), Qt::NoButton, {},
                         {});
        QApplication::sendEvent(view, &move);
        QTest::qWait(50);

        const QImage shot = window.grab().toImage();
        const QPoint joint = view->WindowPixel(1, 4) + view->mapTo(&window, QPoint(0, 0));
        QCOMPARE(shot.pixelColor(joint), QColor(0, 255, 0));
        const QString file = qEnvironmentVariable("QUARNEL_VIEW_SCREENSHOT");
        if (file.isEmpty()) return;
        QVERIFY(shot.save(file, "PNG"));
        // The rafter's label and a joint four times enlarged, pixel by pixel.
        const QRect detail(QPoint(view->WindowPixel(2.5f, 5.5f)),
                           QPoint(view->WindowPixel(7.5f, 3.5f)));
        QVERIFY(shot.copy(detail.translated(view->mapTo(&window, QPoint(0, 0))))
                    .scaled(detail.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                    .save(QString(file).replace(".png", "-detail.png"), "PNG"));
    }
};

QTEST_MAIN(ViewScreenshotTest)
#include "view_screenshot_test.moc"
