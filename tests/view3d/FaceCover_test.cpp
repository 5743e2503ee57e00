// The faces found wholly painted over, checked against the rasteriser the
// view draws with: a painter's sequence of filled and edged polygons gives
// the same picture with or without the faces found hidden.
#include "view3d/FaceCover.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <random>
#include <vector>

using namespace quarnel::view3d;

Q_DECLARE_METATYPE(SceneFace)

namespace {

constexpr int Width = 400, Height = 300;
constexpr long Margin = 20; // of the area, out of the buffer to the left and top

SceneFace Face(std::vector<ScreenPoint> points, std::int32_t colour) {
    SceneFace face;
    face.Points = std::move(points);
    face.ShadeColor = colour;
    face.MinX = face.MaxX = face.Points.front().x;
    face.MinY = face.MaxY = face.Points.front().y;
    for (const ScreenPoint& p : face.Points) {
        face.MinX = std::min(face.MinX, p.x);
        face.MaxX = std::max(face.MaxX, p.x);
        face.MinY = std::min(face.MinY, p.y);
        face.MaxY = std::max(face.MaxY, p.y);
    }
    face.Size = std::min(face.MaxX - face.MinX, face.MaxY - face.MinY);
    return face;
}

SceneFace Rectangle(int x0, int y0, int x1, int y1) {
    return Face({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, 0x00FF00);
}

// As the view paints a face: a solid pen of width 1 with round ends and a
// solid brush of its colour, or an open polyline when it is a pixel thin.
void Paint(QPainter& painter, const SceneFace& face) {
    const QColor colour(face.ShadeColor & 0xFF, face.ShadeColor >> 8 & 0xFF,
                        face.ShadeColor >> 16 & 0xFF);
    painter.setPen(QPen(colour, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(colour);
    QPolygonF polygon;
    for (const ScreenPoint& p : face.Points)
        polygon << QPointF(p.x, p.y);
    if (face.Size == 1)
        painter.drawPolyline(polygon);
    else
        painter.drawPolygon(polygon);
}

QImage Picture(const std::vector<SceneFace>& faces, const std::vector<bool>& leftOut) {
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    for (std::size_t i = 0; i < faces.size(); ++i)
        if (!leftOut[i]) Paint(painter, faces[i]);
    return image;
}

// From the last face back to the first, as the scene examines its walk.
std::vector<bool> HiddenFaces(const std::vector<SceneFace>& faces) {
    FaceCover cover(-Margin, -Margin, Width, Height);
    std::vector<bool> hidden(faces.size());
    for (std::size_t i = faces.size(); i-- > 0;) {
        hidden[i] = cover.Hidden(faces[i]);
        if (!hidden[i]) cover.Add(faces[i]);
    }
    return hidden;
}

// A convex polygon of 3 to 7 corners on an ellipse, rounded to pixels; some
// a pixel thin, some reaching out of the buffer.
SceneFace RandomFace(std::mt19937& random) {
    std::uniform_real_distribution<double> unit(0, 1);
    const double cx = -30 + unit(random) * (Width + 60), cy = -30 + unit(random) * (Height + 60);
    const double rx = 1 + std::pow(unit(random), 2) * 160, ry = 0.5 + unit(random) * 120;
    const double turn = unit(random) * 6.283185307179586;
    const int corners = 3 + static_cast<int>(unit(random) * 5);
    std::vector<double> angles;
    for (int k = 0; k < corners; ++k)
        angles.push_back(unit(random) * 6.283185307179586);
    std::sort(angles.begin(), angles.end());
    if (unit(random) < 0.5) std::reverse(angles.begin(), angles.end());
    std::vector<ScreenPoint> points;
    for (double a : angles) {
        const double x = rx * std::cos(a), y = ry * std::sin(a);
        points.push_back({static_cast<std::int32_t>(std::lround(cx + x * std::cos(turn) - y * std::sin(turn))),
                          static_cast<std::int32_t>(std::lround(cy + x * std::sin(turn) + y * std::cos(turn)))});
    }
    const auto colour = static_cast<std::int32_t>(random() & 0xFFFFFF);
    return Face(std::move(points), colour);
}

} // namespace

class FaceCoverTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Hand-made cases in a 400 × 300 area: what covers, what does not.
    void coverOfRectangles_data() {
        QTest::addColumn<std::vector<SceneFace>>("nearer");
        QTest::addColumn<SceneFace>("farther");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("inside a larger one") << std::vector{Rectangle(10, 10, 50, 50)}
                                             << Rectangle(20, 20, 40, 40) << true;
        QTest::newRow("its pen a pixel out of the fill of the same box")
            << std::vector{Rectangle(20, 20, 40, 40)} << Rectangle(20, 20, 40, 40) << false;
        QTest::newRow("a pixel beyond one side") << std::vector{Rectangle(10, 10, 50, 50)}
                                                 << Rectangle(20, 20, 40, 50) << false;
        QTest::newRow("across the seam of two boxes side by side")
            << std::vector{Rectangle(10, 10, 30, 50), Rectangle(30, 10, 50, 50)}
            << Rectangle(20, 20, 40, 40) << true;
        QTest::newRow("across a column between them that only a pen paints")
            << std::vector{Rectangle(10, 10, 30, 50), Rectangle(31, 10, 50, 50)}
            << Rectangle(20, 20, 40, 40) << false;
        QTest::newRow("a triangle over the box's corner only")
            << std::vector{Face({{0, 0}, {100, 0}, {0, 100}}, 0)} << Rectangle(40, 40, 60, 60)
            << false;
        QTest::newRow("behind a face that is not convex")
            << std::vector{Face({{0, 0}, {100, 0}, {50, 10}, {100, 100}, {0, 100}}, 0)}
            << Rectangle(20, 20, 40, 40) << false;
        QTest::newRow("out of the area") << std::vector{Rectangle(-100, -100, 500, 500)}
                                         << Rectangle(-30, 20, -10, 40) << false;
    }
    void coverOfRectangles() {
        QFETCH(std::vector<SceneFace>, nearer);
        QFETCH(SceneFace, farther);
        QFETCH(bool, hidden);
        FaceCover cover(-Margin, -Margin, Width, Height);
        for (const SceneFace& face : nearer)
            cover.Add(face);
        QCOMPARE(cover.Hidden(farther), hidden);
    }

    // Sequences of random convex faces: the picture without the faces
    // found hidden is the picture of them all, pixel for pixel, and many
    // are found.
    void samePictureWithoutHiddenFaces() {
        std::mt19937 random(7);
        std::size_t found = 0, faces = 0;
        for (int run = 0; run < 20; ++run) {
            std::vector<SceneFace> sequence;
            for (int k = 0; k < 300; ++k)
                sequence.push_back(RandomFace(random));
            const std::vector<bool> hidden = HiddenFaces(sequence);
            QCOMPARE(Picture(sequence, hidden), Picture(sequence, std::vector<bool>(sequence.size())));
            found += static_cast<std::size_t>(std::count(hidden.begin(), hidden.end(), true));
            faces += sequence.size();
        }
        QVERIFY2(found > faces / 10, qPrintable(QString::number(found)));
    }
};

QTEST_MAIN(FaceCoverTest)
#include "FaceCover_test.moc"
