// Pictures of the view: a bitmap on the clipboard and a vector picture in a
// file, drawn by the same drawable as the screen, white, without the grid and
// the coordinate icon; the view the same as before afterwards; a save without
// a start, a second start and a file that cannot be written.
#include "view/ViewStyle.h"
#include "ViewTestSupport.h"

#include <QClipboard>
#include <QDir>
#include <QMimeData>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>

using namespace quarnel;
using namespace quarnel::view;
using namespace quarnel::view::test;

namespace {

// A view showing a grid and its icon on a dark background, and a drawable
// that draws one black line from (0, 0) to (6, 4) on every regeneration.
struct CaptureFixture : ViewFixture {
    CaptureFixture() {
        view->GridOn = true;
        view->GridStepX = view->GridStepY = 0.5f;
        view->LimitLeft = -1;
        view->LimitRight = 7;
        view->LimitBottom = -1;
        view->LimitTop = 5;
        view->SetGridColor(Rgb(0, 255, 0));
        view->WCSOn = true;
        view->SetBackColor(Rgb(40, 40, 40));
        line = view->Events().Redraw.Subscribe([this] {
            ++redraws;
            view->DrawLine(0, 0, 6, 4, ViewPen{Rgb(0, 0, 0), 1, PenStyle::Solid});
        });
        view->Regen();
        screen = view->Buffer().copy();
    }

    // The picture's pixel of a world point fitted as ZoomWindow fits it.
    static QPoint PicturePixel(float x, float y, float x1, float y1, float x2, float y2, int w,
                               int h) {
        const float f = std::min(w / (x2 - x1), h / (y2 - y1));
        const double left = f * (x1 + (x2 - x1) / 2) - w / 2.0;
        const double top = f * (y2 - (y2 - y1) / 2) + h / 2.0;
        return QPoint(static_cast<int>(std::lrint(f * x - left)),
                      static_cast<int>(std::lrint(top - f * y)));
    }

    ViewConnection line;
    int redraws = 0;
    QImage screen;
};

int CountColour(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

// The width and height attributes of an SVG document, in millimetres.
QSizeF SvgSizeMm(const QByteArray& svg) {
    QXmlStreamReader xml(svg);
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("svg")) {
            auto mm = [&](const char* name) {
                QString v = xml.attributes().value(name).toString();
                v.chop(2); // "mm"
                return v.toDouble();
            };
            return QSizeF(mm("width"), mm("height"));
        }
    }
    return {};
}

} // namespace

class ViewCaptureTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aBitmapOnTheClipboardIsWhiteWithTheModelAlone() {
        CaptureFixture fx;
        const Colour back = fx.view->BackColor();
        const int windowWidth = fx.view->Transform().ViewWidth();
        const float zoom = fx.view->ZoomFactor();
        QVERIFY(fx.view->StartBitMap(800, 600));
        fx.view->ZoomWindow(0, 0, 6, 4, true);
        QVERIFY(fx.view->SaveBitMap(""));

        const QImage picture = QGuiApplication::clipboard()->image();
        QCOMPARE(picture.size(), QSize(800, 600));
        // 6 × 4 fits 800 × 600 at 133.3 pixels a unit: the line runs from the
        // picture's bottom-left corner of the rectangle to its top right.
        const QPoint middle = CaptureFixture::PicturePixel(3, 2, 0, 0, 6, 4, 800, 600);
        QCOMPARE(QColor(picture.pixel(middle)), QColor(Qt::black));
        QCOMPARE(QColor(picture.pixel(5, 5)), QColor(Qt::white));
        QCOMPARE(CountColour(picture, qRgb(0, 255, 0)), 0); // no grid
        const int black = CountColour(picture, qRgb(0, 0, 0));
        const int white = CountColour(picture, qRgb(255, 255, 255));
        QCOMPARE(black + white, 800 * 600); // nothing else: no icon, no cross-hair

        // The view is its own again: colour, window size, buffer, zoom.
        QCOMPARE(fx.view->BackColor(), back);
        QCOMPARE(fx.view->Transform().ViewWidth(), windowWidth);
        QCOMPARE(fx.view->Buffer(), fx.screen);
        QVERIFY(!fx.view->Capturing());
        QCOMPARE(fx.view->ZoomFactor(), zoom);
        fx.view->Regen();
        QCOMPARE(fx.view->Buffer(), fx.screen);
    }

    void aBitmapFileIsABmpOfThePicture() {
        CaptureFixture fx;
        QTemporaryDir folder;
        const QString name = folder.filePath("IMAGE1.bmp");
        QVERIFY(fx.view->StartBitMap(300, 200));
        fx.view->ZoomWindow(0, 0, 6, 4, true);
        QVERIFY(fx.view->SaveBitMap(name.toStdString()));
        QImage read(name, "BMP");
        QCOMPARE(read.size(), QSize(300, 200));
        QCOMPARE(QColor(read.pixel(CaptureFixture::PicturePixel(3, 2, 0, 0, 6, 4, 300, 200))),
                 QColor(Qt::black));
    }

    void aVectorPictureHasThePhysicalSizeOfItsPixels() {
        CaptureFixture fx;
        QTemporaryDir folder;
        const QString name = folder.filePath("IMAGE2.svg");
        QVERIFY(fx.view->StartMetaFile(1000, 500) != 0);
        fx.view->ZoomWindow(0, 0, 6, 4, true);
        QVERIFY(fx.view->SaveMetaFile(name.toStdString()));

        QFile file(name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();
        QVERIFY(QSvgRenderer(svg).isValid());
        // 1000 pixels at the screen's resolution, in millimetres (at 101.6
        // dots an inch that is 250 mm).
        const double dpi = fx.view->logicalDpiX();
        const QSizeF mm = SvgSizeMm(svg);
        QVERIFY(std::abs(mm.width() - 1000 / dpi * 25.4) < 0.5);
        QVERIFY(std::abs(mm.height() - 500 / dpi * 25.4) < 0.5);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"IMAGE2.svg"});

        // Drawn, it shows the line on white.
        QImage drawn(1000, 500, QImage::Format_RGB32);
        drawn.fill(Qt::red);
        QPainter painter(&drawn);
        QSvgRenderer(svg).render(&painter);
        painter.end();
        // (smoothed by the renderer: a dark pixel next to the line's point)
        const QPoint middle = CaptureFixture::PicturePixel(3, 2, 0, 0, 6, 4, 1000, 500);
        int dark = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                dark += qGray(drawn.pixel(middle + QPoint(dx, dy))) < 128;
        QVERIFY(dark > 0);
        QCOMPARE(QColor(drawn.pixel(3, 3)), QColor(Qt::white));
    }

    void aVectorPictureOnTheClipboardComesWithABitmap() {
        CaptureFixture fx;
        QVERIFY(fx.view->StartMetaFile(400, 300) != 0);
        fx.view->ZoomWindow(0, 0, 6, 4, true);
        QVERIFY(fx.view->SaveMetaFile(""));
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data->hasFormat("image/svg+xml"));
        QVERIFY(QSvgRenderer(data->data("image/svg+xml")).isValid());
        const QImage beside = qvariant_cast<QImage>(data->imageData());
        QCOMPARE(beside.size(), QSize(400, 300));
        QCOMPARE(QColor(beside.pixel(2, 2)), QColor(Qt::white));
    }

    void savesWithoutAStartAndSecondStartsAreRefused() {
        CaptureFixture fx;
        QVERIFY(!fx.view->SaveBitMap(""));
        QVERIFY(!fx.view->SaveMetaFile(""));

        QVERIFY(fx.view->StartBitMap(200, 100));
        QVERIFY(!fx.view->StartBitMap(300, 300));
        QCOMPARE(fx.view->StartMetaFile(300, 300), 0L);
        QVERIFY(fx.messages.Has("Стоп! Започнатата картина на изгледа още не е записана."));
        QVERIFY(!fx.view->SaveMetaFile("")); // not the running kind: it keeps running
        QVERIFY(fx.view->Capturing());
        fx.view->ZoomWindow(0, 0, 6, 4, true);
        QVERIFY(fx.view->SaveBitMap(""));
        QCOMPARE(QGuiApplication::clipboard()->image().size(), QSize(200, 100));

        QVERIFY(!fx.view->StartBitMap(0, 100));
        QVERIFY(!fx.view->Capturing());
    }

    void aFileThatCannotBeWrittenStillEndsTheCapture() {
        CaptureFixture fx;
        const Colour back = fx.view->BackColor();
        QVERIFY(fx.view->StartBitMap(200, 100));
        fx.view->ZoomWindow(0, 0, 6, 4, true);
        QVERIFY(!fx.view->SaveBitMap("/nonexistent-folder/picture.bmp"));
        QVERIFY(!fx.view->Capturing());
        QCOMPARE(fx.view->BackColor(), back);
        QVERIFY(!fx.messages.boxes.empty()); // the error text was reported
        fx.view->Regen();
        QCOMPARE(fx.view->Buffer(), fx.screen);
    }
};

QTEST_MAIN(ViewCaptureTest)
#include "view_capture_test.moc"
