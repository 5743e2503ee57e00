// A plain-text label that wraps its text at blanks and, where one word is
// longer than the line, inside that word, so no part of it is cut off.
#pragma once

#include <QLabel>

class QTextLayout;

namespace quarnel::design {

class WrappingLabel final : public QLabel {
    Q_OBJECT

public:
    explicit WrappingLabel(const QString& text, QWidget* parent = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Lays the text out in lines of `width` pixels; returns the height used.
    qreal Layout(QTextLayout& layout, qreal width) const;
};

} // namespace quarnel::design
