/*
 * Paints toolbar icons with vector drawing instead of loading image files. Each icon function
 * wraps a painting function in a DrawnIconEngine, which fits the 24 × 24 grid to the rectangle Qt
 * asks for and runs the function there. The text colour is read inside the painting function, so
 * an icon takes up a changed palette the next time it is painted.
 */
#include "sections/windows/SectionShapeIcons.h"

#include <functional>

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>

namespace quarnel::sections {

namespace {

constexpr int kGrid = 24; // the pictures are drawn on a 24 × 24 grid

QPainterPath Polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

QPainterPath Outline(char shape) {
    QPainterPath path;
    // Under the odd-even rule an area inside two contours stays unfilled, so the inner rectangle
    // of B and the inner circle of P come out as holes.
    path.setFillRule(Qt::OddEvenFill);
    switch (shape) {
    case 'L': return Polygon({{5, 4}, {9, 4}, {9, 16}, {19, 16}, {19, 20}, {5, 20}});
    case 'T': return Polygon({{4, 4}, {20, 4}, {20, 8}, {14, 8}, {14, 20}, {10, 20}, {10, 8}, {4, 8}});
    case 'I':
        return Polygon({{5, 4}, {19, 4}, {19, 7}, {13.5, 7}, {13.5, 17}, {19, 17}, {19, 20}, {5, 20},
                        {5, 17}, {10.5, 17}, {10.5, 7}, {5, 7}});
    case 'C': return Polygon({{6, 4}, {18, 4}, {18, 7}, {10, 7}, {10, 17}, {18, 17}, {18, 20}, {6, 20}});
    case 'R': path.addRect(7, 4, 10, 16); break;
    case 'O': path.addEllipse(QPointF(12, 12), 8, 8); break;
    case 'B':
        path.addRect(5, 4, 14, 16);
        path.addRect(9, 8, 6, 8);
        break;
    case 'P':
        path.addEllipse(QPointF(12, 12), 8, 8);
        path.addEllipse(QPointF(12, 12), 4.5, 4.5);
        break;
    // An unknown letter leaves the path empty, and its icon paints nothing.
    default: break;
    }
    return path;
}

// An icon drawn afresh at every size it is asked for, in the palette of the
// moment.
class DrawnIconEngine : public QIconEngine {
public:
    explicit DrawnIconEngine(std::function<void(QPainter&)> draw) : draw_(std::move(draw)) {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        // A 48 × 48 rectangle gives a factor of 2, so grid point (12, 12) lands 24 units from the
        // corner. Width and height scale apart, so a rectangle that is not square stretches the
        // picture.
        painter->scale(rect.width() / double(kGrid), rect.height() / double(kGrid));
        if (mode == QIcon::Disabled) painter->setOpacity(0.4);
        draw_(*painter);
        painter->restore();
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap(size);
        // A new QPixmap has undefined contents, and the drawing covers only part of it.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }
    // The copy gets its own copy of the painting function, so neither engine depends on the
    // other's lifetime.
    QIconEngine* clone() const override { return new DrawnIconEngine(draw_); }

private:
    std::function<void(QPainter&)> draw_;
};

QColor Ink() {
    return QApplication::palette().color(QPalette::ButtonText);
}

} // namespace

QIcon ShapeIcon(char shape) {
    // The QIcon takes ownership of the engine.
    return QIcon(new DrawnIconEngine([shape](QPainter& painter) {
        QColor fill("#3584e4");
        fill.setAlphaF(0.45);
        painter.setBrush(fill);
        // The pen width is in grid units and scales with the icon: 1.5 becomes 3 at 48 × 48.
        painter.setPen(QPen(Ink(), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(Outline(shape));
    }));
}

QIcon QuitIcon() {
    return QIcon(new DrawnIconEngine([](QPainter& painter) {
        painter.setPen(QPen(QColor("#e01b24"), 2.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(6, 6), QPointF(18, 18));
        painter.drawLine(QPointF(18, 6), QPointF(6, 18));
    }));
}

QIcon HomeIcon() {
    return QIcon(new DrawnIconEngine([](QPainter& painter) {
        painter.setPen(QPen(Ink(), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(QPolygonF({QPointF(3, 12), QPointF(12, 4), QPointF(21, 12)}));
        painter.drawPolyline(
            QPolygonF({QPointF(6, 10), QPointF(6, 20), QPointF(18, 20), QPointF(18, 10)}));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor("#3584e4"));
        painter.drawRect(QRectF(10, 14, 4, 6));
    }));
}

} // namespace quarnel::sections
