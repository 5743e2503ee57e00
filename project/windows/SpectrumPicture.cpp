/*
 * Draws the curve of the dynamic coefficient over the period from the numbers in seven boxes. The
 * constructor ties a change of text in each box to a repaint, and paintEvent reads the boxes
 * afresh through Spectrum, so no spectrum is kept between paintings. The curve is sampled before
 * anything is drawn on the plot, because its highest value sets the scale of the vertical axis.
 */
#include "project/windows/SpectrumPicture.h"

#include "model/Functions.h"

#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

namespace quarnel::project {

namespace {

// A number that is not finite reads 0, so that it cannot spoil the scale or the curve.
double Value(const QLineEdit& box) {
    const double value = Functions::NumVal(box.text().toStdString());
    return std::isfinite(value) ? value : 0;
}

} // namespace

SpectrumPicture::SpectrumPicture(const Boxes& boxes, QWidget& page) : QWidget(&page), boxes_(boxes) {
    setObjectName("picSpectrum");
    setMinimumSize(300, 200);
    setToolTip(QString::fromUtf8("Спектър на реагиране: β в зависимост от периода T"));
    // The picture keeps pointers to the boxes and no copies of their text, so the boxes must live
    // as long as it is painted.
    for (QLineEdit* box : {boxes.beta0, boxes.betaMin, boxes.betaMax, boxes.t1, boxes.a, boxes.n, boxes.c})
        connect(box, &QLineEdit::textChanged, this, [this] { update(); });
}

solvers::ResponseSpectrum SpectrumPicture::Spectrum() const {
    return {Value(*boxes_.beta0), Value(*boxes_.betaMin), Value(*boxes_.betaMax), Value(*boxes_.t1),
            Value(*boxes_.a),     Value(*boxes_.n),       Value(*boxes_.c)};
}

void SpectrumPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().base());

    const solvers::ResponseSpectrum spectrum = Spectrum();
    constexpr int samples = 300;
    double top = 0;
    // One entry more than the steps: 300 steps over 3 s put a sample every 0.01 s, both ends
    // included.
    std::array<double, samples + 1> beta{};
    for (int i = 0; i <= samples; ++i) {
        const double value = spectrum.DynamicCoefficient(LongestPeriod * i / samples);
        beta[static_cast<std::size_t>(i)] = std::isfinite(value) ? value : 0;
        top = std::max(top, beta[static_cast<std::size_t>(i)]);
    }
    // Rounds up to a half and leaves some room: a highest value of 2.5 gives ceil(5.5) / 2 = 3. A
    // curve that never rises above 0 gets 1, which keeps y from dividing by 0.
    top = top > 0 ? std::ceil(top * 2 + 0.5) / 2 : 1;

    const QFontMetrics metrics(font());
    const int left = metrics.horizontalAdvance("0.0") + 12, bottom = metrics.height() + 10;
    const QRectF plot(left, 10, width() - left - 16, height() - bottom - 20);
    auto x = [&](double t) { return plot.left() + plot.width() * t / LongestPeriod; };
    // Screen coordinates grow downwards, so beta is measured up from the bottom edge.
    auto y = [&](double b) { return plot.bottom() - plot.height() * b / top; };

    // The axes with their marks: every 0.5 s and every 0.5 of beta.
    painter.setPen(QPen(palette().text().color(), 1));
    painter.drawLine(QPointF(plot.left(), plot.bottom()), QPointF(plot.right(), plot.bottom()));
    painter.drawLine(QPointF(plot.left(), plot.bottom()), QPointF(plot.left(), plot.top()));
    // The small margin guards the last mark against rounding in the running sum.
    for (double t = 0; t <= LongestPeriod + 1e-9; t += 0.5) {
        painter.drawLine(QPointF(x(t), plot.bottom()), QPointF(x(t), plot.bottom() + 4));
        const QString text = QString::number(t, 'f', 1);
        painter.drawText(QPointF(x(t) - metrics.horizontalAdvance(text) / 2.0,
                                 plot.bottom() + 6 + metrics.ascent()),
                         text);
    }
    for (double b = 0; b <= top + 1e-9; b += 0.5) {
        painter.drawLine(QPointF(plot.left() - 4, y(b)), QPointF(plot.left(), y(b)));
        const QString text = QString::number(b, 'f', 1);
        painter.drawText(QPointF(plot.left() - 6 - metrics.horizontalAdvance(text),
                                 y(b) + metrics.ascent() / 2.0 - 1),
                         text);
    }
    painter.drawText(QPointF(plot.right() - metrics.horizontalAdvance("T [s]"),
                             plot.bottom() - 4),
                     "T [s]");
    painter.drawText(QPointF(plot.left() + 6, plot.top() + metrics.ascent()), QString::fromUtf8("β"));

    QPainterPath curve(QPointF(x(0), y(beta[0])));
    for (int i = 1; i <= samples; ++i)
        curve.lineTo(x(LongestPeriod * i / samples), y(beta[static_cast<std::size_t>(i)]));
    painter.setPen(QPen(QColor(0, 0, 160), 2));
    painter.drawPath(curve);
}

} // namespace quarnel::project
