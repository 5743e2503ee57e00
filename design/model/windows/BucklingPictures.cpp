/*
 * Draws small engineering sketches into transparent pixmaps with QPainter. One function draws a
 * single column from a table of cases, the other a frame with its middle column stressed; both are
 * put together from the same helpers for supports, arrows, bars and names. Coordinates are pixels
 * with y growing downwards, so the head of a column has the smaller y. The helpers leave their pen
 * set, so whatever is drawn next sets its own. Colours are read from the palette while drawing, so
 * a picture has to be drawn again after a change of palette.
 */
#include "design/model/windows/BucklingPictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

namespace quarnel::design {

namespace {

constexpr double Pi = std::numbers::pi;
const QColor Shape(0x35, 0x84, 0xe4);
const QColor Load(0xe0, 0x1b, 0x24);

QColor Ink() {
    return QApplication::palette().color(QPalette::WindowText);
}

QPixmap Blank(int width, int height) {
    QPixmap picture(width, height);
    // A new pixmap has undefined content; the fill clears it and lets the window's background show
    // through.
    picture.fill(Qt::transparent);
    return picture;
}

QPen InkPen(double width) {
    return QPen(Ink(), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Short strokes along a line from a to b, on the side the normal points to:
// the hatching of a fixed surface.
void Hatch(QPainter& p, QPointF a, QPointF b, QPointF normal) {
    p.setPen(InkPen(1.5));
    p.drawLine(a, b);
    p.setPen(InkPen(1));
    const QPointF along = b - a;
    const double length = std::hypot(along.x(), along.y());
    // One stroke about every 4 pixels, both ends included: a line of 24 gives 6 steps and 7
    // strokes. The end points must differ, as the length is divided by below.
    const int strokes = static_cast<int>(length / 4);
    for (int k = 0; k <= strokes; ++k) {
        // A line shorter than 4 has 0 steps; max keeps the division valid and one stroke is drawn
        // at `a`.
        const QPointF at = a + along * (k / static_cast<double>(std::max(strokes, 1)));
        // The stroke goes 5 pixels out along the normal, which has to be of unit length, and 4
        // back along the line, which gives the slant.
        p.drawLine(at, at + normal * 5 + along / length * -4);
    }
}

// A ground line under a support at (x, y).
void Ground(QPainter& p, double x, double y, double half) {
    Hatch(p, {x - half, y}, {x + half, y}, {0, 1});
}

void FixedBase(QPainter& p, double x, double y) {
    Ground(p, x, y, 12);
}

void HingedBase(QPainter& p, double x, double y) {
    p.setPen(InkPen(1.5));
    // The tip of the triangle is the joint itself; its foot and the ground line lie 9 pixels
    // lower.
    const QPointF corners[3] = {{x, y}, {x - 6, y + 9}, {x + 6, y + 9}};
    p.drawPolygon(corners, 3);
    Ground(p, x, y + 9, 10);
}

void Arrow(QPainter& p, QPointF from, QPointF to) {
    p.setPen(QPen(Load, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(from, to);
    // The unit direction, so the head keeps its size for any length of arrow. The two points must
    // not coincide.
    const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF side(-d.y(), d.x());
    p.setBrush(Load);
    const QPointF head[3] = {to, to - d * 5 + side * 3, to - d * 5 - side * 3};
    p.drawPolygon(head, 3);
    // Later outlines such as the roller circles would otherwise be filled with red.
    p.setBrush(Qt::NoBrush);
}

// The ways the top of a column is held.
enum class Top { Free, HingedHeld, ClampedGuided, ClampedSway };

// One row of the table below: the supports, the kind of load and the curve. The curve is a factor
// of about 1 at its peak, which EulerCasePicture turns into pixels.
struct EulerCase {
    bool fixedBase;
    Top top;
    bool spreadLoad;
    double (*shape)(double t); // sideways deflection along the column, t 0 base .. 1 top
};

// The position in the table is the case number, so the order is fixed. The curves suit their
// supports: 1 - cos(Pi t / 2) starts upright at a fixed base and reaches 1 at the free top, while
// t sin(Pi t) is zero at both ends and upright only at the base. The factor 1.4 lifts that curve's
// peak from 0.58 to about 0.8, nearer to the others.
const EulerCase Cases[8] = {
    {true, Top::Free, false, [](double t) { return 1 - std::cos(Pi * t / 2); }},
    {false, Top::HingedHeld, false, [](double t) { return std::sin(Pi * t); }},
    {true, Top::HingedHeld, false, [](double t) { return 1.4 * t * std::sin(Pi * t); }},
    {true, Top::ClampedGuided, false, [](double t) { return (1 - std::cos(2 * Pi * t)) / 2; }},
    {true, Top::ClampedSway, false, [](double t) { return (1 - std::cos(Pi * t)) / 2; }},
    {false, Top::ClampedSway, false, [](double t) { return std::sin(Pi * t / 2); }},
    {false, Top::HingedHeld, true, [](double t) { return std::sin(Pi * t); }},
    {true, Top::Free, true, [](double t) { return 1 - std::cos(Pi * t / 2); }},
};

constexpr int CaseWidth = 64, CaseHeight = 104;
constexpr double Axis = 30, Base = 86, Head = 26;

void TopSupport(QPainter& p, Top top) {
    switch (top) {
    case Top::Free:
        return;
    case Top::HingedHeld:
        p.setPen(InkPen(1.5));
        p.drawLine(QPointF(Axis, Head), QPointF(Axis + 16, Head));
        // Filled with the window colour to hide the column line behind the hinge, which works only
        // if the column is drawn first.
        p.setBrush(QApplication::palette().color(QPalette::Window));
        p.drawEllipse(QPointF(Axis, Head), 2.5, 2.5);
        p.setBrush(Qt::NoBrush);
        Hatch(p, {Axis + 16, Head - 7}, {Axis + 16, Head + 7}, {1, 0});
        return;
    case Top::ClampedGuided:
        // Hatched walls on both sides stop the head from turning and moving sideways but leave it
        // free to slide down.
        Hatch(p, {Axis - 5, Head - 12}, {Axis - 5, Head + 4}, {-1, 0});
        Hatch(p, {Axis + 5, Head - 12}, {Axis + 5, Head + 4}, {1, 0});
        return;
    case Top::ClampedSway:
        p.setPen(InkPen(3));
        p.drawLine(QPointF(Axis - 9, Head), QPointF(Axis + 9, Head));
        p.setPen(InkPen(1.5));
        // Two rollers between the head plate and the hatched surface above: the head can move
        // sideways but not turn.
        p.drawEllipse(QPointF(Axis - 6, Head - 4), 2.5, 2.5);
        p.drawEllipse(QPointF(Axis + 6, Head - 4), 2.5, 2.5);
        Hatch(p, {Axis - 12, Head - 7}, {Axis + 12, Head - 7}, {0, -1});
        return;
    }
}

// A frame bar; the column the formulas are for is drawn heavier.
void Bar(QPainter& p, QPointF a, QPointF b, bool column, bool dashed = false) {
    // Sets the pen anew each time, so a dashed bar does not affect the next one.
    QPen pen = InkPen(column ? 3.5 : 1.5);
    if (dashed) pen.setStyle(Qt::DashLine);
    p.setPen(pen);
    p.drawLine(a, b);
}

void Name(QPainter& p, QPointF at, const char* text, Qt::Alignment align) {
    QFont font = QApplication::font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    p.setFont(font);
    p.setPen(Ink());
    // A box centred on the point, wide enough for the short names. For left or right alignment it
    // is shifted so that its edge lies on the point, and the text starts or ends there.
    const QRectF box(at.x() - 60, at.y() - 9, 120, 18);
    QRectF place = box;
    if (align & Qt::AlignLeft) place.moveLeft(at.x());
    if (align & Qt::AlignRight) place.moveRight(at.x());
    p.drawText(place, static_cast<int>(align | Qt::AlignVCenter), QString::fromUtf8(text));
}

constexpr int FrameWidth = 190, FrameHeight = 150;

} // namespace

QPixmap EulerCasePicture(int index) {
    // An index out of range shows the nearest case instead of reading past the table.
    const EulerCase& c = Cases[std::clamp(index, 0, 7)];
    QPixmap picture = Blank(CaseWidth, CaseHeight);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // The hinge is 9 pixels high, so its joint is raised by as much and the ground line lies at
    // the same height in all cases.
    if (c.fixedBase) FixedBase(p, Axis, Base);
    else HingedBase(p, Axis, Base - 9);
    const double foot = c.fixedBase ? Base : Base - 9;
    // The column, then its buckled shape.
    p.setPen(InkPen(2.5));
    p.drawLine(QPointF(Axis, foot), QPointF(Axis, Head));
    QPainterPath shape;
    constexpr int Steps = 24;
    for (int k = 0; k <= Steps; ++k) {
        const double t = k / static_cast<double>(Steps);
        // t runs from the foot up to the head, with 11 pixels of sideways swing. Case 0 at t = 1
        // gives x = 30 + 11 = 41 at y = 26.
        const QPointF at(Axis + 11 * c.shape(t), foot + (Head - foot) * t);
        k == 0 ? shape.moveTo(at) : shape.lineTo(at);
    }
    p.setPen(QPen(Shape, 1.5, Qt::DashLine, Qt::RoundCap));
    p.drawPath(shape);
    TopSupport(p, c.top);
    if (c.spreadLoad) {
        // Arrows 7 long every 11 pixels, left of the column. A fixed base (foot 86) gets five,
        // from 28 to 72; a hinged one (foot 77) gets four.
        for (double y = Head + 2; y < foot - 6; y += 11)
            Arrow(p, {Axis - 9, y}, {Axis - 9, y + 7});
    } else {
        Arrow(p, {Axis, 2}, {Axis, Head - 2});
    }
    return picture;
}

QPixmap FrameColumnPicture(FramePicture kind) {
    QPixmap picture = Blank(FrameWidth, FrameHeight);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    constexpr double Left = 22, Middle = 95, Right = 168;
    if (kind == FramePicture::MultyStorey) {
        constexpr double Upper = 34, Lower = 114;
        for (const double x : {Left, Middle, Right}) {
            // Dashed stubs above and below show that the columns go on into the next storeys.
            Bar(p, {x, 6}, {x, Upper}, false, true);
            Bar(p, {x, Lower}, {x, FrameHeight - 6.0}, false, true);
            // The middle column is left out here and drawn heavier below, being the one the
            // formulas are for.
            if (x != Middle) Bar(p, {x, Upper}, {x, Lower}, false);
        }
        Bar(p, {Middle, Upper}, {Middle, Lower}, true);
        for (const double y : {Upper, Lower}) Bar(p, {Left, y}, {Right, y}, false);
        Name(p, {(Left + Middle) / 2, Upper - 9}, "ls1, Is1", Qt::AlignHCenter);
        Name(p, {(Middle + Right) / 2, Upper - 9}, "ls2, Is2", Qt::AlignHCenter);
        Name(p, {(Left + Middle) / 2, Lower + 9}, "li1, Ii1", Qt::AlignHCenter);
        Name(p, {(Middle + Right) / 2, Lower + 9}, "li2, Ii2", Qt::AlignHCenter);
        Name(p, {Middle + 6, (Upper + Lower) / 2}, "lc, Ic", Qt::AlignLeft);
        return picture;
    }
    constexpr double Eaves = 40, Foot = 118;
    // Any kind other than the fixed one that gets this far is drawn with hinged bases.
    const bool fixed = kind == FramePicture::OneStoreyFix;
    for (const double x : {Left, Middle, Right}) {
        Bar(p, {x, Eaves}, {x, Foot}, x == Middle);
        if (fixed) FixedBase(p, x, Foot);
        else HingedBase(p, x, Foot);
    }
    Bar(p, {Left, Eaves}, {Right, Eaves}, false);
    Name(p, {(Left + Middle) / 2, Eaves - 10}, "lr1, Ir1", Qt::AlignHCenter);
    Name(p, {(Middle + Right) / 2, Eaves - 10}, "lr2, Ir2", Qt::AlignHCenter);
    Name(p, {Middle + 6, (Eaves + Foot) / 2}, "lc, Ic", Qt::AlignLeft);
    return picture;
}

} // namespace quarnel::design
