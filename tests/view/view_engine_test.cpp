// The view engine: zoom bounds, the text-size rule, the fonts, the grid in
// the buffer, the coordinate icon, the primitives and the Change and Redraw
// events.
#include "ViewTestSupport.h"
#include "view/PixelCanvas.h"
#include "view/QtBrushes.h"

#include <QPainter>

#include <cmath>
#include <random>

using namespace quarnel::view;
using namespace quarnel::view::test;

namespace {

constexpr Colour Black = Rgb(0, 0, 0);
constexpr Colour Grey = Rgb(120, 120, 120);

QRgb Pixel(const QImage& image, QPoint p) {
    return image.pixel(p) & 0xFFFFFF;
}
QRgb AsQRgb(Colour c) {
    return qRgb(RedOf(c), GreenOf(c), BlueOf(c)) & 0xFFFFFF;
}

// True when the pixel or one of its eight neighbours has the colour.
bool Near(const QImage& image, QPoint p, Colour c) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (Pixel(image, p + QPoint(dx, dy)) == AsQRgb(c)) return true;
    return false;
}

// Buffer pixel of a world point.
QPoint BufferAt(const clsView& view, float x, float y) {
    const ViewTransform& t = view.Transform();
    return QPoint(static_cast<int>(Nearest(t.BufferX(x))), static_cast<int>(Nearest(t.BufferY(y))));
}

// A grey grid over the limits 0 .. right, 0 .. top on black, drawn.
void ShowGrid(clsView& view, float right, float top, float step) {
    view.SetBackColor(Black);
    view.SetGridColor(Grey);
    view.LimitLeft = 0;
    view.LimitRight = right;
    view.LimitBottom = 0;
    view.LimitTop = top;
    view.GridStepX = view.GridStepY = step;
    view.GridOn = true;
    view.Regen();
}

} // namespace

class ViewEngineTest : public QObject {
    Q_OBJECT

private slots:
    void knownTransform() {
        ViewFixture f;
        QCOMPARE(f.view->ZoomFactor(), 100.0f);
        QCOMPARE(f.view->Transform().ScaleLeft(), -1.0f);
        QCOMPARE(f.view->Transform().ScaleTop(), 5.0f);
        QCOMPARE(f.At(0, 0), QPoint(100, 500));
        // The buffer is 1.8 screens with margins of 0.4 screen (the
        // offscreen screen is 800 x 800).
        long left, right, top, bottom;
        f.view->GetDrawingArea(left, right, top, bottom);
        QCOMPARE(left, -320L);
        QCOMPARE(right, 1440L);
        QCOMPARE(top, -320L);
        QCOMPARE(bottom, 1440L);
    }

    void zoomDeltaBounds() {
        ViewFixture f;
        f.view->ZoomDelta(600, false); // 60000
        QCOMPARE(f.view->ZoomFactor(), 60000.0f);
        const float left = f.view->Transform().ScaleLeft();
        f.view->ZoomDelta(2, false); // 120000: refused, nothing changes
        QCOMPARE(f.view->ZoomFactor(), 60000.0f);
        QCOMPARE(f.view->Transform().ScaleLeft(), left);
        f.view->ZoomDelta(0.5f, false);
        f.view->ZoomDelta(2, false);
        f.view->ZoomDelta(100000.0f / 60000.0f, false); // exactly the bound is accepted
        QVERIFY(std::abs(f.view->ZoomFactor() - 100000.0f) < 0.1f);

        ViewFixture g;
        g.view->ZoomDelta(0.0000002f, false); // 0.00002
        const float low = g.view->ZoomFactor();
        g.view->ZoomDelta(0.1f, false); // below 0.00001: refused
        QCOMPARE(g.view->ZoomFactor(), low);
    }

    void zoomDeltaKeepsPointOrCentre() {
        ViewFixture f;
        f.Move(2, 1); // the pointer
        f.view->ZoomDelta(2, true);
        QCOMPARE(f.At(2, 1), QPoint(300, 400));
        QCOMPARE(f.view->ZoomFactor(), 200.0f);

        ViewFixture g; // window centre (3, 2)
        g.view->ZoomDelta(4, false);
        QCOMPARE(g.At(3, 2), QPoint(400, 300));
        g.view->ZoomDelta(0.125f, false);
        QCOMPARE(g.At(3, 2), QPoint(400, 300));
    }

    void zoomWindow() {
        ViewFixture f;
        f.view->ZoomWindow(2, 2, 2, 2, true); // no extent: refused
        QCOMPARE(f.view->ZoomFactor(), 100.0f);
        QCOMPARE(f.At(0, 0), QPoint(100, 500));
        f.view->ZoomWindow(0, 1, 4, 1, true); // only dy = 0: fits the width
        QCOMPARE(f.view->ZoomFactor(), 200.0f);
        QCOMPARE(f.At(2, 1), QPoint(400, 300));       // the centre comes to the window centre
        f.view->ZoomWindow(0, 0, 0.01f, 0.01f, true); // 60000: above 10000, refused
        QCOMPARE(f.view->ZoomFactor(), 200.0f);
        f.view->LimitLeft = 0;
        f.view->LimitRight = 16;
        f.view->LimitBottom = 0;
        f.view->LimitTop = 6;
        f.view->ZoomLimits();
        QCOMPARE(f.view->ZoomFactor(), 50.0f);
        QCOMPARE(f.At(8, 3), QPoint(400, 300));
    }

    void panFollowsPicture() {
        ViewFixture f;
        f.view->pan(1, -0.5f);
        QCOMPARE(f.At(0, 0), QPoint(200, 550));
    }

    void textHeightRule_data() {
        QTest::addColumn<float>("size");
        QTest::addColumn<float>("zoom");
        QTest::addColumn<float>("fontHeight");
        QTest::addColumn<float>("expected");
        QTest::newRow("base zoom") << 7.0f << 50.0f << 0.0f << 11.9f;
        QTest::newRow("half base") << 7.0f << 25.0f << 0.0f << 11.9f;
        QTest::newRow("twice base") << 7.0f << 100.0f << 0.0f << 11.9f;
        QTest::newRow("zoom 5 raised to 4") << 7.0f << 5.0f << 0.0f << 6.8f;
        QTest::newRow("zoom 20 shrinks") << 7.0f << 20.0f << 0.0f << 7.0f * 0.8f * 1.7f;
        QTest::newRow("zoom 500 grows") << 7.0f << 500.0f << 0.0f << 59.5f;
        QTest::newRow("at most 16 x size") << 7.0f << 5000.0f << 0.0f << 112.0f * 1.7f;
        QTest::newRow("fixed world height") << 7.0f << 40.0f << 0.25f << 17.0f;
        QTest::newRow("fixed height at least 2") << 7.0f << 4.0f << 0.25f << 3.4f;
    }
    void textHeightRule() {
        QFETCH(float, size);
        QFETCH(float, zoom);
        QFETCH(float, fontHeight);
        QFETCH(float, expected);
        QVERIFY(std::abs(ViewFontSet::TextHeight(size, zoom, fontHeight, 50) - expected) <
                1e-5f * expected);
    }

    void fontsFollowZoom() {
        ViewFixture f;
        QVERIFY(f.view->Font(15) == nullptr);  // no size set yet
        f.view->ZoomWindow(0, 0, 0, 12, true); // 600 / 12 = 50, the base zoom
        f.view->SetFontSize(7);
        QCOMPARE(f.view->FontSizeZ(), 11.9f);
        QCOMPARE(f.view->Font(15)->face.pixelSize(), 12);
        QCOMPARE(f.view->Font(15)->escapement, 0);
        QCOMPARE(f.view->Font(0)->escapement, 900);
        QCOMPARE(f.view->Font(30)->escapement, -900);
        QCOMPARE(f.view->Font(14)->escapement, 60);
        QVERIFY(f.view->Font(31) == nullptr);
        QVERIFY(f.view->Font(-1) == nullptr);
        QCOMPARE(f.view->Fonts().size(), std::size_t{31});
        f.view->ZoomDelta(0.1f, false); // zoom 5: the minimum
        QCOMPARE(f.view->Font(7)->face.pixelSize(), 7);
    }

    void gridPixels() {
        ViewFixture f;
        ShowGrid(*f.view, 20, 10, 0.5f);
        const QImage& b = f.view->Buffer();
        QCOMPARE(Pixel(b, BufferAt(*f.view, 0, 0)), AsQRgb(Grey));
        QCOMPARE(Pixel(b, BufferAt(*f.view, 0.5f, 0)), AsQRgb(Grey));
        QCOMPARE(Pixel(b, BufferAt(*f.view, 3.5f, 4.5f)), AsQRgb(Grey));
        QCOMPARE(Pixel(b, BufferAt(*f.view, 0.25f, 0)), AsQRgb(Black));
        QCOMPARE(Pixel(b, BufferAt(*f.view, 0.5f, 0.25f)), AsQRgb(Black));
        QCOMPARE(Pixel(b, BufferAt(*f.view, -0.5f, 0)), AsQRgb(Black)); // outside the limits
        QCOMPARE(Pixel(b, BufferAt(*f.view, 0, -0.5f)), AsQRgb(Black));
        // One node every 50 pixels along a row inside the limits.
        int nodes = 0;
        const int row = BufferAt(*f.view, 0, 1).y();
        for (int x = BufferAt(*f.view, 0, 0).x(); x <= BufferAt(*f.view, 6, 0).x(); ++x)
            nodes += Pixel(b, QPoint(x, row)) == AsQRgb(Grey);
        QCOMPARE(nodes, 13);

        f.view->GridStepX = 0; // a step of 0 draws no grid
        f.view->Regen();
        QCOMPARE(Pixel(f.view->Buffer(), BufferAt(*f.view, 0, 0)), AsQRgb(Black));
    }

    void denseGridOverWideLimitsStaysBounded() {
        ViewFixture f;
        ShowGrid(*f.view, 100000, 100000, 0.001f); // 1e16 nodes, finer than a pixel
        const QImage& b = f.view->Buffer();
        QCOMPARE(Pixel(b, BufferAt(*f.view, 1.234f, 2.345f)), AsQRgb(Grey));
        QCOMPARE(Pixel(b, BufferAt(*f.view, -0.5f, 2)), AsQRgb(Black));
    }

    void coordinateIcon() {
        ViewFixture f;
        f.view->SetBackColor(Black);
        f.view->SetWCSColor(Rgb(255, 255, 255));
        f.view->WCSOn = true;
        f.view->WCSFollow = true;
        f.Move(6, 4); // the cross-hair away from the icon
        f.view->Regen();
        // The origin lies 100 pixels in and 100 up: the icon sits there.
        QImage shot = f.view->grab().toImage();
        QCOMPARE(Pixel(shot, QPoint(125, 500)), AsQRgb(Rgb(255, 255, 255))); // X shaft
        QCOMPARE(Pixel(shot, QPoint(100, 475)), AsQRgb(Rgb(255, 255, 255))); // Y shaft
        // With the origin 10 pixels from the left edge it goes to the lower
        // left corner, 60 pixels in.
        f.view->pan(-0.9f, 0);
        shot = f.view->grab().toImage();
        QCOMPARE(Pixel(shot, QPoint(60 + 25, 600 - 60)), AsQRgb(Rgb(255, 255, 255)));
        QCOMPARE(Pixel(shot, QPoint(60, 600 - 60 - 25)), AsQRgb(Rgb(255, 255, 255)));
        QCOMPARE(Pixel(shot, QPoint(10 + 25, 500)), AsQRgb(Black));
    }

    void primitivesLandInBufferOnRedraw() {
        ViewFixture f;
        f.view->SetBackColor(Black);
        int changes = 0;
        float changedZoom = 0;
        ViewConnection onChange = f.view->Events().Change.Subscribe([&](float zoom, float, float) {
            ++changes;
            changedZoom = zoom;
        });
        ViewConnection onRedraw = f.view->Events().Redraw.Subscribe([&] {
            f.view->DrawLine(0, 1, 4, 1, {Rgb(255, 255, 0), 1, PenStyle::Solid});
            f.view->DrawPolygon({{5, 0}, {6, 0}, {6, 1}, {5, 1}},
                                {Rgb(0, 255, 0), 1, PenStyle::Solid},
                                {Rgb(0, 0, 255), BrushStyle::Solid, Hatch::Horizontal});
            f.view->DrawCircle(2, 3, 0.5f, {Rgb(255, 0, 0), 1, PenStyle::Solid}, {});
        });
        f.view->ZoomDelta(1, false);
        QCOMPARE(changes, 1);
        QCOMPARE(changedZoom, 100.0f);
        const QImage& b = f.view->Buffer();
        // A crisp one-pixel line: its row only.
        const QPoint onLine = BufferAt(*f.view, 2, 1);
        QCOMPARE(Pixel(b, onLine), AsQRgb(Rgb(255, 255, 0)));
        QCOMPARE(Pixel(b, onLine + QPoint(0, 1)), AsQRgb(Black));
        QCOMPARE(Pixel(b, onLine - QPoint(0, 1)), AsQRgb(Black));
        QCOMPARE(Pixel(b, BufferAt(*f.view, 5.5f, 0.5f)), AsQRgb(Rgb(0, 0, 255)));
        QVERIFY(Near(b, BufferAt(*f.view, 2, 3.5f), Rgb(255, 0, 0)));
        QVERIFY(Near(b, BufferAt(*f.view, 1.5f, 3), Rgb(255, 0, 0)));
        QCOMPARE(Pixel(b, BufferAt(*f.view, 2, 3)), AsQRgb(Black)); // hollow

        onRedraw.Disconnect();
        f.view->Regen();
        QCOMPARE(Pixel(f.view->Buffer(), onLine), AsQRgb(Black));
    }

    // The view's lines and shapes are the pixels a plain painter draws at
    // their buffer points: 600 random ones (thin, wide and dashed pens, some
    // reaching far beyond the buffer's edges, where they are cut), each
    // drawn by the view and by a painter on an image of the buffer's size.
    void shapesAreThePixelsOfAPlainPainter() {
        ViewFixture f;
        f.view->SetBackColor(Black);
        const QSize size = f.view->Buffer().size();
        const PixelCanvas canvas(*f.view);
        std::mt19937 random(7);
        const auto coordinate = [&](int extent) {
            return std::uniform_int_distribution<int>(-extent / 2, extent * 3 / 2)(random);
        };
        struct Shape {
            std::vector<WorldPoint> points;
            ViewPen pen;
            bool filled = false;
            Colour fill = 0;
        };
        std::vector<Shape> shapes;
        for (int i = 0; i < 600; ++i) {
            Shape shape;
            const int count = i % 3 == 0 ? 2 : 3 + i % 4;
            for (int k = 0; k < count; ++k) {
                const WorldPoint w = canvas.World({double(coordinate(size.width())),
                                                   double(coordinate(size.height()))});
                shape.points.push_back(w);
            }
            const auto byte = [&] { return static_cast<int>(random() % 256); };
            static constexpr PenStyle styles[] = {PenStyle::Solid, PenStyle::Dash, PenStyle::Dot};
            shape.pen = {Rgb(byte(), byte(), byte()), i % 7 == 0 ? 3 : i % 5 == 0 ? 0 : 1,
                         i % 4 == 0 ? styles[i % 3] : PenStyle::Solid};
            shape.filled = i % 3 == 1;
            shape.fill = Rgb(byte(), byte(), byte());
            shapes.push_back(shape);
        }
        ViewConnection onRedraw = f.view->Events().Redraw.Subscribe([&] {
            for (const Shape& shape : shapes)
                if (shape.points.size() == 2)
                    f.view->DrawLine(shape.points[0].x, shape.points[0].y, shape.points[1].x,
                                     shape.points[1].y, shape.pen);
                else if (shape.filled)
                    f.view->DrawPolygon(shape.points, shape.pen,
                                        {shape.fill, BrushStyle::Solid, Hatch::Horizontal});
                else
                    f.view->DrawPolyline(shape.points, shape.pen);
        });
        f.view->Regen();

        QImage expected(size, QImage::Format_RGB32);
        expected.fill(ToQColor(Black));
        {
            QPainter painter(&expected);
            static constexpr Qt::PenStyle qtStyles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine};
            for (const Shape& shape : shapes) {
                painter.setPen(QPen(ToQColor(shape.pen.colour), std::max(1, shape.pen.width),
                                    qtStyles[static_cast<int>(shape.pen.style)], Qt::RoundCap,
                                    Qt::RoundJoin));
                painter.setBrush(shape.filled ? QBrush(ToQColor(shape.fill)) : QBrush());
                QPolygonF polygon;
                for (const WorldPoint& w : shape.points)
                    polygon << QPointF(BufferAt(*f.view, w.x, w.y));
                if (shape.points.size() == 2)
                    painter.drawLine(polygon[0], polygon[1]);
                else if (shape.filled)
                    painter.drawPolygon(polygon);
                else
                    painter.drawPolyline(polygon);
            }
        }
        const QImage& drawn = f.view->Buffer();
        QCOMPARE(drawn.size(), expected.size());
        long differing = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if ((drawn.pixel(x, y) & 0xFFFFFF) != (expected.pixel(x, y) & 0xFFFFFF)) ++differing;
        QCOMPARE(differing, 0L);
    }

    void textsAlignOnTheirPoint_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("align");
        // Plain characters are drawn as their glyphs, a Cyrillic letter
        // sends the text through the painter's layout: both line up alike.
        for (const char* text : {"12.50", "Ж 12.50"})
            for (int align = 0; align < 3; ++align)
                QTest::newRow((std::string(text) + " " + "LCR"[align]).c_str())
                    << QString::fromUtf8(text) << align;
    }
    void textsAlignOnTheirPoint() {
        QFETCH(QString, text);
        QFETCH(int, align);
        ViewFixture f;
        f.view->SetBackColor(Black);
        f.view->SetFontSize(8);
        const std::string utf8 = text.toStdString();
        ViewConnection onRedraw = f.view->Events().Redraw.Subscribe([&] {
            f.view->DrawText(3, 2, utf8, 15,
                             {Rgb(255, 255, 255), static_cast<TextAlign>(align), false, 0});
        });
        f.view->Regen();
        const QImage& b = f.view->Buffer();
        const QPoint at = BufferAt(*f.view, 3, 2);
        int left = b.width(), right = -1;
        for (int y = at.y(); y <= at.y() + 20; ++y)
            for (int x = at.x() - 120; x <= at.x() + 120; ++x)
                if (Pixel(b, QPoint(x, y)) != AsQRgb(Black)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        QVERIFY(right - left > 15);
        if (align == 0) QVERIFY(left >= at.x() - 1 && left <= at.x() + 3);
        if (align == 1) QVERIFY(std::abs((left + right) / 2 - at.x()) <= 3);
        if (align == 2) QVERIFY(right <= at.x() + 1 && right >= at.x() - 4);
    }

    void rotate3DWithSameAnglesKeepsView() {
        ViewFixture f;
        f.view->ExtentFront = 10;
        f.view->ExtentRight = 4;
        f.view->ExtentTop = 3;
        f.view->Rotate3D(0, 90);
        QCOMPARE(f.At(0, 0), QPoint(100, 500));
        f.view->Rotate3D(30, 60);
        f.view->Rotate3D(30, 60);
        const QPoint moved = f.At(0, 0);
        f.view->Rotate3D(30, 60);
        QCOMPARE(f.At(0, 0), moved);
        QVERIFY(moved != QPoint(100, 500));
    }
};

QTEST_MAIN(ViewEngineTest)
#include "view_engine_test.moc"
