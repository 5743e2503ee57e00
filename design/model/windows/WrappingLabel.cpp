/*
 * Measures and paints the text with one shared line-breaking routine, so that the height reported
 * to Qt's layouts agrees with what is drawn. Layout breaks the text for a width and returns the
 * height; both size hints reach it through heightForWidth, and paintEvent repeats it at the width
 * of the contents.
 */
#include "design/model/windows/WrappingLabel.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace quarnel::design {

WrappingLabel::WrappingLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // sizePolicy returns a copy, so the changed policy has to be set back.
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

qreal WrappingLabel::Layout(QTextLayout& layout, qreal width) const {
    QTextOption option(alignment());
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setFont(font());
    qreal height = 0;
    layout.beginLayout();
    // createLine gives an invalid line once the text is used up, which ends the loop.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}

int WrappingLabel::heightForWidth(int width) const {
    const QMargins margins = contentsMargins();
    QTextLayout layout(text());
    const qreal lines = Layout(layout, width - margins.left() - margins.right());
    // Rounded up so that the last line keeps its full height: 30.2 becomes 31.
    return static_cast<int>(std::ceil(lines)) + margins.top() + margins.bottom();
}

QSize WrappingLabel::sizeHint() const {
    const int width = QLabel::sizeHint().width();
    return {width, heightForWidth(width)};
}

QSize WrappingLabel::minimumSizeHint() const {
    // As narrow as a letter; as high as the text at the width the label has.
    const int width = std::max(this->width(), fontMetrics().maxWidth());
    return {fontMetrics().maxWidth(), heightForWidth(width)};
}

void WrappingLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QRect room = contentsRect();
    QTextLayout layout(text());
    Layout(layout, room.width());
    layout.draw(&painter, room.topLeft());
}

} // namespace quarnel::design
